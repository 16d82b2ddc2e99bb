#include "BrimstowKit/Log/AppLog.h"

#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Log/LogFile.h"

#include <cstdio>

namespace kit {

void appendLogLine(const QString& text)
{
    // Made once and never released: the log must outlive every thread that may still write to it.
    static LogFile* const file = new LogFile(AppPaths::logFile());
    file->append(text);
}

QString countedLine(qsizetype count, const QString& one, const QString& many)
{
    return count == 1 ? one : many.arg(count);
}

namespace detail {

void printLogText(const QString& text, const QString& terminator)
{
    const QByteArray bytes = (LogFile::escaped(text) + terminator).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace detail

} // namespace kit
