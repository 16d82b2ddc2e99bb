// The shell's rules over plain values: the user text of each kind of error, where a new main
// window is placed, and the settings import that runs once.
#include "Brimstow/Shell/MainWindowPlacement.h"
#include "Brimstow/Shell/SettingsMigration.h"
#include "Brimstow/Values/UserError.h"
#include "Brimstow/Values/UserMessage.h"

#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Remote/Rclone.h"
#include "BrimstowKit/Remote/SMBBrowser.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <stdexcept>

namespace {

using Kind = kit::VaultFiles::Failure::Kind;

// Each case throws a real exception and reads its text back through the same catch-all path, so
// the table fixes both which error types are told apart and which fall back to the generic
// sentence.
TEST(UserMessage, EachKindOfErrorHasItsText)
{
    // Expected for errors whose own wording is not meant for the user: two of the vault kinds, a
    // plain kit error, a standard exception and a thrown value that is no exception object at all.
    const QString generic = "The operation could not be completed.";
    struct Case {
        // A callable rather than a stored exception, because the cases throw unrelated types, down
        // to a bare int, that share no base class.
        std::function<void()> raise;
        QString text;
    };
    const std::vector<Case> cases {
        {[] { throw kit::VaultFiles::Failure(Kind::notAVaultMarker, "detail"); },
         "The vault’s identifying file in this folder cannot be read."},
        {[] { throw kit::VaultFiles::Failure(Kind::keychain, "detail"); },
         "The password could not be saved in the keyring."},
        {[] { throw kit::VaultFiles::Failure(Kind::notOnRemote, "detail"); },
         "The file could not be found on the remote."},
        {[] { throw kit::VaultFiles::Failure(Kind::insideAppData, "detail"); },
         "This folder is part of Brimstow’s own data and cannot hold a vault."},
        // The fixed sentence, whatever the failure's own description says.
        {[] { throw kit::VaultFiles::Failure(Kind::insideVault, "/a/b is inside the vault /a"); },
         "This folder is inside another vault. Choose that vault’s folder, or a folder outside it."},
        {[] { throw kit::VaultFiles::Failure(Kind::libraryChanged, "detail"); }, generic},
        {[] { throw kit::VaultFiles::Failure(Kind::other, "detail"); }, generic},
        // Refused wins over unreachable.
        {[] { throw kit::SMBBrowser::SignInFailure(true, true, "logon failure"); },
         "The user name or password is incorrect."},
        {[] { throw kit::SMBBrowser::SignInFailure(false, true, "dial tcp"); },
         "The server did not respond. Make sure it is turned on and on the same network as this computer."},
        {[] { throw kit::SMBBrowser::SignInFailure(false, false, "odd"); }, "Unable to sign in to this server."},
        {[] { throw kit::Rclone::Failure("operations/list", 500, "boom"); }, "Unable to reach the remote."},
        // The system's errors show the system's own description of their number, without the
        // kit's English sentence around it.
        {[] { throw kit::SystemError("Cannot open /x: No such file or directory.", ENOENT); },
         "No such file or directory"},
        // The application's own errors carry their user text; the kit's other errors are English
        // texts for the log.
        {[] { throw app::UserError("Die Cache-Größe passt nicht."); }, "Die Cache-Größe passt nicht."},
        {[] { throw kit::Error("Database error in index.sqlite: disk I/O error."); }, generic},
        {[] { throw std::runtime_error("unknown"); }, generic},
        {[] { throw 42; }, generic},
    };
    for (const Case& c : cases) {
        // FAIL returns from the test, so a case that throws nothing also ends the cases after it.
        try {
            c.raise();
            FAIL() << "nothing thrown";
        } catch (...) {
            // std::current_exception is null outside a handler, so the call has to stay inside
            // this catch block.
            EXPECT_EQ(app::userMessage(std::current_exception()), c.text);
        }
    }
}

// The expected sizes fit 85% of the visible height, with the width 1.5 times that. For 1440×875,
// 743.75 rounds to 744 and 1115.625 to 1116, and the margins halve to 162 and 65.5. On the upright
// 1080×1920 display the width is the limit instead: 918 is 85% of 1080, and 918 / 1.5 gives 612.
TEST(MainWindowPlacement, TheWindowIsCentredAtThreeToTwo)
{
    struct Case {
        QRectF visible;
        QRectF placed;
    };
    // Sizes are whole numbers, but positions may end in .5, as 287.5 does from (1920 − 1345) / 2.
    for (const Case& c : std::vector<Case> {
             {{0, 0, 1440, 875}, {162, 65.5, 1116, 744}},
             // 1.5 × 896.75 = 1345.125, not 1.5 × 897.
             {{0, 0, 1920, 1055}, {287.5, 79, 1345, 897}},
             {{0, 0, 3440, 1415}, {818, 106, 1804, 1203}},
             {{0, 0, 1080, 1920}, {81, 654, 918, 612}},
             // A display whose visible area does not start at the origin (a top panel).
             {{0, 32, 1440, 875}, {162, 97.5, 1116, 744}},
         })
        EXPECT_EQ(app::mainWindowPlacement(c.visible), c.placed) << c.visible.width() << "×" << c.visible.height();
}

// GoogleTest builds a new fixture for each test, so each starts with an empty folder and no import
// flag left by another.
class SettingsMigration : public ::testing::Test {
protected:
    QString preferences() const { return m_folder.filePath("config/Brimstow/app.brimstow.conf"); }
    QString sandboxed() const { return m_folder.filePath("flatpak/config/Brimstow/app.brimstow.conf"); }

    // Reads the user's own file, never the sandboxed one. A missing key gives an invalid QVariant,
    // which the tests use to show that nothing was imported.
    QVariant value(const QString& key) const { return QSettings(preferences(), QSettings::IniFormat).value(key); }
    void write(const QString& file, const QString& key, const QVariant& value)
    {
        // Other keys already in the file stay, so repeated calls build up one settings file.
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(key, value);
        // Puts the value on disk before the import opens the file.
        settings.sync();
    }

private:
    // Deletes both settings files along with the folder when the fixture ends.
    QTemporaryDir m_folder;
};

TEST_F(SettingsMigration, TheSandboxedSettingsAreImportedOnceAndNeverOverLaterChanges)
{
    write(sandboxed(), "sortOrder", "oldestFirst");
    write(sandboxed(), "tileSize", 200);
    // The same key with a different value in both files: the first import must replace 150 with
    // 200.
    write(preferences(), "tileSize", 150);
    app::migrateSettings(preferences(), sandboxed());
    EXPECT_EQ(value("sortOrder").toString(), "oldestFirst");
    EXPECT_EQ(value("tileSize").toInt(), 200);
    EXPECT_TRUE(value(app::settingsImportedKey).toBool());

    // The user's change after the import stays at the next launches.
    write(preferences(), "tileSize", 90);
    // The sandboxed file still holds 200, so a second import would show as 200 in place of 90.
    app::migrateSettings(preferences(), sandboxed());
    app::migrateSettings(preferences(), sandboxed());
    EXPECT_EQ(value("tileSize").toInt(), 90);
}

TEST_F(SettingsMigration, AFirstLaunchWithoutSandboxedSettingsRecordsTheImportToo)
{
    // No sandboxed file is given, yet the flag must be set; the second call below depends on it.
    app::migrateSettings(preferences(), std::nullopt);
    EXPECT_TRUE(value(app::settingsImportedKey).toBool());
    // A sandboxed run's settings that appear later are not taken over the user's own.
    write(sandboxed(), "sortOrder", "oldestFirst");
    app::migrateSettings(preferences(), sandboxed());
    EXPECT_FALSE(value("sortOrder").isValid());
}

// A vault in the user's own settings blocks the whole import, not just the vault key: sortOrder
// has no value there to protect and still must not arrive.
TEST_F(SettingsMigration, SettingsThatNameAVaultTakeNothingOver)
{
    write(preferences(), "vault", "/home/anna/Vault");
    write(sandboxed(), "sortOrder", "oldestFirst");
    write(sandboxed(), "vault", "/home/anna/Old");
    app::migrateSettings(preferences(), sandboxed());
    EXPECT_FALSE(value("sortOrder").isValid());
    EXPECT_EQ(value("vault").toString(), "/home/anna/Vault");
}

TEST_F(SettingsMigration, ASandboxedFileThatIsTheSettingsFileItselfIsLeftAlone)
{
    write(preferences(), "tileSize", 120);
    // Source and destination are one file here, so the value must survive while the import still
    // counts as done.
    app::migrateSettings(preferences(), preferences());
    EXPECT_EQ(value("tileSize").toInt(), 120);
    EXPECT_TRUE(value(app::settingsImportedKey).toBool());
}

} // namespace
