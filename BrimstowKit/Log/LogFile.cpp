/*
 * Keeps a size-limited text log through a raw POSIX descriptor. Each append builds its whole line
 * first, then takes the lock, opens or restarts the file if needed and hands the line to the
 * system in one write. The opened flag and the descriptor are shared between threads and change
 * only under that lock.
 */
#include "BrimstowKit/Log/LogFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

bool isEscaped(QChar c)
{
    const char16_t code = c.unicode();
    return (code < 0x20 && code != u'\t') || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029;
}

} // namespace

LogFile::LogFile(QString path) : m_path(std::move(path))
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
    // Works on the magnitude so the sign is written once: an offset of -12600 seconds gives 210
    // minutes and so -0330.
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return stamp + QLatin1Char(offset < 0 ? '-' : '+')
        + QStringLiteral("%1%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString LogFile::escaped(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c == u'\\' || isEscaped(c); }))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            const bool last = i + 1 == text.size();
            const QChar next = last ? QChar() : text[i + 1];
            // A trailing backslash stays single. In C:\new the backslash stands before n and is
            // doubled; in C:\Temp it is left alone.
            const bool ambiguous =
                !last && (next == u'\\' || next == u'n' || next == u'r' || next == u'u' || isEscaped(next));
            out += ambiguous ? QStringLiteral("\\\\") : QStringLiteral("\\");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else if (isEscaped(c)) {
            out += QStringLiteral("\\u{") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0') + u'}';
        } else {
            out += c;
        }
    }
    return out;
}

void LogFile::open()
{
    const QByteArray path = QFile::encodeName(m_path);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    struct stat status {};
    // Removing the name makes the open below create a new file; one of exactly sizeLimit bytes is
    // kept.
    if (::stat(path.constData(), &status) == 0 && status.st_size > sizeLimit) {
        ::unlink(path.constData());
    }
    m_descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

void LogFile::append(const QString& text)
{
    // The time is read before the lock, so lines of different threads may land slightly out of order.
    const QByteArray line =
        (timeStamp(QDateTime::currentDateTime()) + QLatin1Char(' ') + escaped(text) + QLatin1Char('\n')).toUtf8();
    const std::lock_guard guard(m_lock);
    if (!m_opened) {
        // Set before the attempt, so after a failed open the descriptor stays -1 and no later
        // append tries again.
        m_opened = true;
        open();
    } else if (m_descriptor >= 0) {
        struct stat status {};
        if (::fstat(m_descriptor, &status) == 0 && status.st_size > sizeLimit) {
            ::close(m_descriptor);
            // Replaces the closed descriptor, with -1 on failure, so the old number is neither
            // written to nor closed again.
            open();
        }
    }
    if (m_descriptor >= 0) {
        [[maybe_unused]] const ssize_t written =
            ::write(m_descriptor, line.constData(), static_cast<size_t>(line.size()));
    }
}

} // namespace kit
