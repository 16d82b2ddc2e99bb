/*
 * Keeps a second copy of the application from running beside the first, through an flock on a
 * small file that also tells who holds it. Taking the lock writes the process id, and waiting
 * repeats the non-blocking attempt off the main thread, reading the holder's line after each
 * refusal. The lock decides ownership; the text only tells a waiting copy how long to be patient.
 */
#include "BrimstowKit/Platform/InstanceLock.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kit {

QString InstanceLock::defaultPath()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/brimstow-") + QString::number(::getuid());
    return folder + QStringLiteral("/Brimstow/instance");
}

std::optional<InstanceLock> InstanceLock::tryTake(const QString& path)
{
    assertMayBlock();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // O_TRUNC is left out because opening happens before locking and would wipe the holder's line.
    // O_CLOEXEC matters because a program started from here would otherwise inherit the descriptor
    // and keep the lock after this process ends.
    FileDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!fd.isOpen() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return std::nullopt;
    InstanceLock lock(std::move(fd));
    // Replaces the line a former holder left behind, including its ending mark.
    lock.write(false);
    return lock;
}

QCoro::Task<std::optional<InstanceLock>> InstanceLock::take(QString path, BootTime::duration patience,
                                                            BootTime::duration endingPatience)
{
    const BootTime::time_point start = Clock::current().now();
    std::optional<BootTime::time_point> endingSince;
    for (;;) {
        auto attempt = [path] {
            std::pair<std::optional<InstanceLock>, std::optional<Holder>> seen {tryTake(path), std::nullopt};
            if (!seen.first)
                seen.second = holder(path);
            return seen;
        };
        auto [lock, held] = co_await offMain(std::move(attempt));
        if (lock)
            co_return std::move(lock);
        const BootTime::time_point now = Clock::current().now();
        // Set once and kept even if the mark is cleared again. With a patience of 3 s and an
        // endingPatience of 60 s, a mark first seen at 2 s moves the end of waiting from 3 s to 62
        // s.
        if (held && held->ending && !endingSince)
            endingSince = now;
        if (endingSince ? now - *endingSince >= endingPatience : now - start >= patience)
            co_return std::nullopt;
        co_await sleepFor(std::chrono::milliseconds(100));
    }
}

std::optional<InstanceLock::Holder> InstanceLock::holder(const QString& path)
{
    assertMayBlock();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.read(64);
    // Reading stops at the first newline because a shorter line may briefly have old text after
    // it: "4711\n" written over "4711 ending\n" leaves "4711\nending\n" until the file is cut.
    const QList<QByteArray> words = text.left(text.indexOf('\n')).trimmed().split(' ');
    bool number = false;
    const qint64 pid = words.value(0).toLongLong(&number);
    if (!number || pid <= 0)
        return std::nullopt;
    return Holder {pid, words.value(1) == "ending"};
}

void InstanceLock::markEnding(bool ending)
{
    assertMayBlock();
    write(ending);
}

void InstanceLock::write(bool ending)
{
    const QByteArray text = QByteArray::number(::getpid()) + (ending ? " ending\n" : "\n");
    // The new line over the old one, then the file cut to its length: a reader of the first line
    // sees the old or the new text, never an empty file.
    ssize_t written = 0;
    do
        written = ::pwrite(m_fd.get(), text.constData(), size_t(text.size()), 0);
    while (written < 0 && errno == EINTR);
    // The file is cut only after a complete write.
    if (written == text.size())
        (void)::ftruncate(m_fd.get(), text.size());
}

} // namespace kit
