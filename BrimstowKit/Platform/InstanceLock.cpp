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
    return folder + QStringLiteral("/Brimstow/instance.lock");
}

std::optional<InstanceLock> InstanceLock::tryTake(const QString& path)
{
    assertMayBlock();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::nullopt;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    InstanceLock lock(fd);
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
    const QList<QByteArray> words = file.read(64).trimmed().split(' ');
    bool number = false;
    const qint64 pid = words.value(0).toLongLong(&number);
    if (!number || pid <= 0)
        return std::nullopt;
    return Holder {pid, words.value(1) == "ending"};
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1))
{
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void InstanceLock::markEnding(bool ending)
{
    assertMayBlock();
    write(ending);
}

void InstanceLock::write(bool ending)
{
    const QByteArray text = QByteArray::number(::getpid()) + (ending ? " ending\n" : "\n");
    // One write from the start after cutting the file, so a reader sees the old or the new text.
    if (::ftruncate(m_fd, 0) == 0)
        while (::pwrite(m_fd, text.constData(), size_t(text.size()), 0) < 0 && errno == EINTR) {}
}

} // namespace kit
