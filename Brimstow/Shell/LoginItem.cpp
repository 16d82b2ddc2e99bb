#include "Brimstow/Shell/LoginItem.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/PrivateSettings.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>

namespace app {

LoginItem::LoginItem(QString file, QString program) : m_file(std::move(file)), m_program(std::move(program))
{
}

LoginItem LoginItem::standard()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return LoginItem(config + QStringLiteral("/autostart/") + kit::AppPaths::appID() + QStringLiteral(".desktop"),
                     QCoreApplication::applicationFilePath());
}

bool LoginItem::isEnabled() const
{
    return QFileInfo(m_file).isFile();
}

QString LoginItem::quotedArgument(const QString& argument)
{
    // Inside the quotes the Exec key escapes ", `, $ and \ with a backslash; the entry's string
    // escapes then double every backslash, and a literal % is written %%.
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            quoted += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\\'))
            quoted += QStringLiteral("\\\\\\");
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray LoginItem::entry() const
{
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Brimstow\n"
                                        "Exec=%1 %2\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(quotedArgument(m_program), atLoginArgument);
    return text.toUtf8();
}

void LoginItem::setLoginItem(bool on) const
{
    kit::assertMayBlock();
    const QString folder = QFileInfo(m_file).absolutePath();
    if (!on) {
        if (QFile::exists(m_file) && !QFile::remove(m_file))
            kit::appLog(QStringLiteral("Cannot remove the login item: ") + kit::systemErrorText(errno));
        return;
    }
    if (!kit::PrivateSettings::makeFolders(folder)) {
        kit::appLog(QStringLiteral("Cannot add the login item: ") + kit::systemErrorText(errno));
        return;
    }
    const kit::FileDescriptor directory(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
    if (!directory.isOpen()) {
        kit::appLog(QStringLiteral("Cannot add the login item: ") + kit::systemErrorText(errno));
        return;
    }
    const QByteArray name = QFile::encodeName(QFileInfo(m_file).fileName());
    const QByteArray temporary =
        "." + name + "." + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
    const kit::DurableWrite::Outcome outcome =
        kit::DurableWrite::write(directory.get(), name, temporary, entry(), true, 0600);
    if (!outcome.ok())
        kit::appLog(QStringLiteral("Cannot add the login item: ") + kit::systemErrorText(outcome.error));
}

void LoginItem::defaultLoginItemOnce(const QString& settingsFile) const
{
    kit::assertMayBlock();
    if (QSettings(settingsFile, QSettings::IniFormat).value(defaultedKey).toBool())
        return;
    try {
        kit::PrivateSettings::write(settingsFile, defaultedKey, true);
    } catch (const std::exception& error) {
        kit::appLog(kit::errorText(error));
    }
    if (!isEnabled())
        setLoginItem(true);
}

void LoginItem::setStandardLater(bool on)
{
    auto change = [on] { standard().setLoginItem(on); };
    kit::spawn([](decltype(change) work) -> QCoro::Task<> { co_await kit::offMain(std::move(work)); },
               std::move(change));
}

} // namespace app
