#pragma once

// What a piece of code writes to standard output or standard error (the log's lines go to
// standard output), caught at the file descriptor so that writes from C libraries count too.

#include <QByteArray>
#include <QFile>

#include <cstdio>

#include <unistd.h>

namespace testsupport {

template<typename Work>
QByteArray writtenTo(FILE* stream, Work work)
{
    const int descriptor = ::fileno(stream);
    std::fflush(stream);
    FILE* capture = std::tmpfile();
    const int saved = ::dup(descriptor);
    ::dup2(::fileno(capture), descriptor);
    work();
    std::fflush(stream);
    ::dup2(saved, descriptor);
    ::close(saved);
    QByteArray said;
    std::rewind(capture);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, capture)) > 0;)
        said.append(buffer, qsizetype(got));
    std::fclose(capture);
    return said;
}

// What has been written to the stream so far; inside writtenTo's work, what the work has written,
// so a test can wait for a line that comes after the condition it waits on.
inline QByteArray writtenSoFar(FILE* stream)
{
    std::fflush(stream);
    QFile written(QStringLiteral("/proc/self/fd/%1").arg(::fileno(stream)));
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

template<typename Work>
QByteArray standardOutputOf(Work work)
{
    return writtenTo(stdout, std::move(work));
}

template<typename Work>
QByteArray standardErrorOf(Work work)
{
    return writtenTo(stderr, std::move(work));
}

} // namespace testsupport
