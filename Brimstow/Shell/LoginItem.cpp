/*
 * Turns starting at login on and off by writing or removing one desktop entry, whose presence is
 * the only record of the state. The text is built from the program's path, quoted for the Exec
 * key, and goes through a temporary name in the opened folder. The blocking work sits in
 * setLoginItem; the coroutines carry it off the main thread, one after another for user choices
 * and once per settings file for the first-run default.
 */
#include "Brimstow/Shell/LoginItem.h"

#include "BrimstowKit/Async/AsyncMutex.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/SettingsWriter.h"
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
    // The path goes into the entry when it is written, so a binary moved later is not followed
    // until the item is turned on again.
    return LoginItem(config + QStringLiteral("/autostart/") + kit::AppPaths::appID() + QStringLiteral(".desktop"),
                     QCoreApplication::applicationFilePath());
}

bool LoginItem::isEnabled() const
{
    // Looks only at the file's presence, not its text: an entry that starts another program also
    // counts as on.
    return QFileInfo(m_file).isFile();
}

QString LoginItem::quotedArgument(const QString& argument)
{
    // Inside the quotes the Exec key escapes ", `, $ and \ with a backslash; the entry's string
    // escapes then double every backslash, write a newline, tab or carriage return as \n, \t or
    // \r (a raw one would end or bend the line), and a literal % is written %%.
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\n'))
            quoted += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            quoted += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            quoted += QStringLiteral("\\r");
        else {
            // A dollar sign leaves here as two backslashes and the sign: reading the entry's
            // string makes that one backslash and the sign, and unquoting Exec leaves the sign. A
            // backslash becomes four in all, halved twice on the way back.
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
                quoted += QStringLiteral("\\\\");
            else if (c == QLatin1Char('\\'))
                quoted += QStringLiteral("\\\\\\");
            else if (c == QLatin1Char('%'))
                quoted += QLatin1Char('%');
            quoted += c;
        }
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray LoginItem::entry() const
{
    // Both values go in with one arg call, so a path holding %1 or %2 is not taken for a
    // placeholder; two chained calls would substitute inside the path.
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
        // Turning off an item that has no entry is no failure and logs nothing.
        if (QFile::exists(m_file) && !QFile::remove(m_file))
            kit::appLog(QStringLiteral("Cannot remove the login item: ") + kit::systemErrorText(errno));
        return;
    }
    if (!kit::PrivateSettings::makeFolders(folder)) {
        kit::appLog(QStringLiteral("Cannot add the login item: ") + kit::systemErrorText(errno));
        return;
    }
    // O_NOFOLLOW makes the open fail when the folder's last component is a symbolic link; that
    // ends in the log line below, with no entry written.
    const kit::FileDescriptor directory(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
    if (!directory.isOpen()) {
        kit::appLog(QStringLiteral("Cannot add the login item: ") + kit::systemErrorText(errno));
        return;
    }
    const QByteArray name = QFile::encodeName(QFileInfo(m_file).fileName());
    // The random part keeps two writers off the same temporary file, and the .tmp ending keeps a
    // leftover from being read as an autostart entry.
    const QByteArray temporary =
        "." + name + "." + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
    const kit::DurableWrite::Outcome outcome =
        kit::DurableWrite::write(directory.get(), name, temporary, entry(), true, 0600);
    if (!outcome.ok())
        kit::appLog(QStringLiteral("Cannot add the login item: ") + kit::systemErrorText(outcome.error));
}

QCoro::Task<> LoginItem::setInTurn(std::shared_ptr<kit::AsyncMutex> turns, LoginItem item, bool on)
{
    // The guard lives until the coroutine ends, so the next change waits for this one's file work,
    // not just its start.
    auto guard = co_await turns->scopedLock();
    auto change = [item = std::move(item), on] { item.setLoginItem(on); };
    co_await kit::offMain(std::move(change));
}

QCoro::Task<> LoginItem::defaultLoginItemOnce(LoginItem item, std::shared_ptr<kit::SettingsWriter> settings)
{
    auto defaulted = [file = settings->file()] {
        // A missing key reads as false, which is what makes a first run go on.
        return QSettings(file, QSettings::IniFormat).value(defaultedKey).toBool();
    };
    if (co_await kit::offMain(std::move(defaulted)))
        co_return;
    // Marked before the entry is written: a stop in between leaves the item off for good, while
    // the other order could bring back an entry the user had removed.
    co_await settings->write(defaultedKey, true);
    auto turnOn = [item = std::move(item)] {
        if (!item.isEnabled())
            item.setLoginItem(true);
    };
    co_await kit::offMain(std::move(turnOn));
}

void LoginItem::setStandardLater(bool on)
{
    // One line of turns for every caller (the tray and the menus), so that quick choices end with
    // the last; the item (the running program's path) is made here, on the main thread.
    static const auto turns = std::make_shared<kit::AsyncMutex>();
    kit::spawn(LoginItem::setInTurn, turns, standard(), on);
}

} // namespace app
