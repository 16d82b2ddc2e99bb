#include "BrimstowKit/Log/LogFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

LogFile::LogFile(QString path)
    : m_path(std::move(path))
{
}

LogFile::~LogFile()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

QString LogFile::timeStamp(const QDateTime& time)
{
    QString stamp = time.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    const int offset = time.offsetFromUtc();
    if (offset == 0) {
        return stamp + QLatin1Char('Z');
    }
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return stamp + QLatin1Char(offset < 0 ? '-' : '+') + QStringLiteral("%1%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

void LogFile::open()
{
    const QByteArray path = QFile::encodeName(m_path);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    struct stat status {};
    if (::stat(path.constData(), &status) == 0 && status.st_size > sizeLimit) {
        ::unlink(path.constData());
    }
    m_descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

void LogFile::append(const QString& text)
{
    // The time is read before the lock, so lines of different threads may land slightly out of order.
    const QByteArray line = (timeStamp(QDateTime::currentDateTime()) + QLatin1Char(' ') + text + QLatin1Char('\n')).toUtf8();
    const std::lock_guard guard(m_lock);
    if (!m_opened) {
        m_opened = true;
        open();
    } else if (m_descriptor >= 0) {
        struct stat status {};
        if (::fstat(m_descriptor, &status) == 0 && status.st_size > sizeLimit) {
            ::close(m_descriptor);
            open();
        }
    }
    if (m_descriptor >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(m_descriptor, line.constData(), static_cast<size_t>(line.size()));
    }
}

} // namespace kit
