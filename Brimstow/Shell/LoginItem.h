#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <memory>

namespace kit {
class AsyncMutex;
class SettingsWriter;
} // namespace kit

namespace app {

// The application as a login item: an XDG autostart entry that starts the running binary with
// the login argument when the user logs in. Whether it is on is never stored; it is read back
// from the entry's presence each time. Every member but the coroutines blocks on the file system.
class LoginItem {
public:
    // The argument the entry starts the program with; such a launch closes its window.
    static inline const QString atLoginArgument = QStringLiteral("--at-login");
    // The settings key that records that the first-run rule has run.
    static inline const QString defaultedKey = QStringLiteral("loginItemDefaulted");

    // The entry `file` that starts `program`.
    LoginItem(QString file, QString program);
    // ~/.config/autostart/<application id>.desktop for this binary. Main thread.
    static LoginItem standard();

    bool isEnabled() const;
    // Turns the standard entry on or off off the main thread; returns at once.
    static void setStandardLater(bool on);
    // Writes the entry (atomically, mode 0600, its folders made with mode 0700) or removes it; a
    // failure is logged ("Cannot add the login item: " or "Cannot remove the login item: ") and
    // otherwise ignored.
    void setLoginItem(bool on) const;
    // setLoginItem off the main thread, after the changes that took `turns` before: the last
    // choice made is the one that stays.
    static QCoro::Task<> setInTurn(std::shared_ptr<kit::AsyncMutex> turns, LoginItem item, bool on);
    // The first-run rule: once per account, marked in the settings file first, the item is
    // turned on unless it is on already. An entry the user removes later stays removed.
    static QCoro::Task<> defaultLoginItemOnce(LoginItem item, std::shared_ptr<kit::SettingsWriter> settings);

    // The entry's text.
    QByteArray entry() const;
    // A desktop entry's Exec value for one argument: quoted, with the characters that quoting
    // and the entry's own escapes reserve escaped.
    static QString quotedArgument(const QString& argument);

    const QString& file() const { return m_file; }

private:
    QString m_file;
    QString m_program;
};

} // namespace app
