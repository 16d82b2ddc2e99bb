/*
 * Finds a readable name for this computer: the first non-empty pretty name in the machine-info
 * file, otherwise the system's host name. A file that cannot be opened leads to the same fallback,
 * and nothing is returned only when the host name is empty too.
 */
#include "BrimstowKit/Platform/HostComputerName.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <QFile>
#include <QSysInfo>

namespace kit {

namespace {

// A value of an environment-style file: unquoted, "double-quoted" (backslash escapes) or
// 'single-quoted'.
QString unquote(const QString& value)
{
    if (value.size() >= 2 && value.front() == QLatin1Char('\'') && value.back() == QLatin1Char('\''))
        return value.mid(1, value.size() - 2);
    if (value.size() >= 2 && value.front() == QLatin1Char('"') && value.back() == QLatin1Char('"')) {
        QString out;
        for (qsizetype i = 1; i + 1 < value.size(); ++i) {
            // "a\"b" yields a"b, since the character after a backslash is copied untested. A
            // backslash right before the closing quote is kept as an ordinary character.
            if (value[i] == QLatin1Char('\\') && i + 2 < value.size())
                ++i;
            out.append(value[i]);
        }
        return out;
    }
    return value;
}

} // namespace

HostComputerName::HostComputerName(QString machineInfo) : m_machineInfo(std::move(machineInfo))
{
}

std::optional<QString> HostComputerName::localizedName() const
{
    assertMayBlock();
    QFile info(m_machineInfo);
    if (info.open(QIODevice::ReadOnly)) {
        for (const QByteArray& raw : info.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (!line.startsWith(QStringLiteral("PRETTY_HOSTNAME=")))
                continue;
            // 16 is the length of "PRETTY_HOSTNAME=". An empty value does not end the search;
            // later lines are still tried.
            const QString name = unquote(line.mid(16)).trimmed();
            if (!name.isEmpty())
                return name;
        }
    }
    const QString host = QSysInfo::machineHostName();
    if (host.isEmpty())
        return std::nullopt;
    return host;
}

const ComputerName& ComputerName::standard()
{
    static const HostComputerName name;
    return name;
}

} // namespace kit
