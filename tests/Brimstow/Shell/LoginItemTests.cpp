// The login item's autostart entry: written atomically and privately, read back from the file,
// removed again, with an Exec line that the desktop's own launcher parses back into the program's
// path whatever characters it holds; and the first-run rule that turns it on once per account.
#include "Brimstow/Shell/LoginItem.h"

#include "BrimstowKit/Async/AsyncMutex.h"
#include "BrimstowKit/Async/SettingsWriter.h"

#include "tests/support/RunTask.h"
#include "tests/support/SkipUnlessCI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

TEST(LoginItem, TheEntryIsWrittenPrivatelyAndRemovedAgain)
{
    QTemporaryDir root;
    const QString file = root.path() + "/config/autostart/app.brimstow.desktop";
    const app::LoginItem item(file, "/opt/brimstow/bin/brimstow");
    EXPECT_FALSE(item.isEnabled());

    item.setLoginItem(true);
    ASSERT_TRUE(item.isEnabled());
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(root.path() + "/config/autostart"), 0700u);
    EXPECT_EQ(modeOf(root.path() + "/config"), 0700u);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/brimstow/bin/brimstow\" --at-login\n"));
    // Nothing but the entry is left in the folder: the temporary was renamed into place.
    EXPECT_EQ(QDir(root.path() + "/config/autostart").entryList(QDir::Files | QDir::Hidden).size(), 1);

    // Turning it on again keeps one entry; off removes it; off again is no error.
    item.setLoginItem(true);
    EXPECT_TRUE(item.isEnabled());
    item.setLoginItem(false);
    EXPECT_FALSE(item.isEnabled());
    item.setLoginItem(false);
    EXPECT_FALSE(item.isEnabled());
}

TEST(LoginItem, AFolderThatCannotBeMadeLeavesTheItemOff)
{
    QTemporaryDir root;
    // A file where the autostart folder should be.
    QFile blocker(root.path() + "/autostart");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const app::LoginItem item(root.path() + "/autostart/app.brimstow.desktop", "/usr/bin/brimstow");
    item.setLoginItem(true);
    EXPECT_FALSE(item.isEnabled());
    EXPECT_TRUE(QFileInfo(root.path() + "/autostart").isFile());
}

TEST(LoginItem, TheLauncherReadsTheProgramBackWhateverItsPathHolds)
{
    // The system's python3, where Debian's python3-gi is.
    const QString python = "/usr/bin/python3";
    QProcess probe;
    probe.start(python, {"-c", "from gi.repository import GLib"});
    if (!probe.waitForFinished(10'000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        SKIP_UNLESS_CI("python3-gi is needed to parse desktop entries as the desktop does");

    QTemporaryDir root;
    const QStringList programs {
        "/usr/bin/brimstow",
        "/home/a user/My Apps/brimstow",
        "/tmp/quote\"d/brimstow",
        "/tmp/back\\slash/brimstow",
        "/tmp/dollar$HOME/`tick`/brimstow",
        "/tmp/100%/brimstow",
        "/tmp/it's/brimstow",
        "/tmp/grüße/brimstow",
        "/tmp/new\nline/brimstow",
        "/tmp/tab\tbed/brimstow",
        "/tmp/carriage\rreturn/brimstow",
    };
    for (const QString& program : programs) {
        const QString file = root.path() + "/autostart/app.brimstow.desktop";
        app::LoginItem(file, program).setLoginItem(true);
        // GLib's key file reader undoes the entry's escapes; its launcher splits the command line
        // and then expands the field codes (%% is a %), as the autostart launcher does.
        QProcess parse;
        parse.start(python,
                    {"-c",
                     "import sys\n"
                     "from gi.repository import GLib\n"
                     "keys = GLib.KeyFile()\n"
                     "keys.load_from_file(sys.argv[1], GLib.KeyFileFlags.NONE)\n"
                     "ok, argv = GLib.shell_parse_argv(keys.get_string('Desktop Entry', 'Exec'))\n"
                     "argv = [a.replace('%%', '%') for a in argv]\n"
                     "print(argv == [sys.argv[2], '--at-login'], argv)\n",
                     file, program});
        ASSERT_TRUE(parse.waitForFinished(10'000));
        const QString out = QString::fromUtf8(parse.readAllStandardOutput().trimmed());
        EXPECT_TRUE(out.startsWith("True")) << program.toStdString() << " came back as " << out.toStdString() << " "
                                            << parse.readAllStandardError().toStdString();
    }
}

TEST(LoginItem, TheFirstRunRuleRunsOncePerAccount)
{
    struct Case {
        const char* name;
        QVariant defaulted; // the flag before the launch; invalid: absent
        bool enabledBefore; // the entry before the launch
        bool enabledAfter;
    };
    const std::vector<Case> cases {
        {"a first launch turns the item on", QVariant(), false, true},
        {"a first launch with the item on leaves it on", QVariant(), true, true},
        {"a later launch leaves an entry the user removed removed", QVariant(true), false, false},
        {"a later launch leaves the item on", QVariant(true), true, true},
        {"a flag of false counts as a first launch", QVariant(false), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString settings = root.path() + "/config/Brimstow/app.brimstow.conf";
        const app::LoginItem item(root.path() + "/config/autostart/app.brimstow.desktop", "/usr/bin/brimstow");
        if (c.defaulted.isValid()) {
            QDir().mkpath(root.path() + "/config/Brimstow");
            QSettings(settings, QSettings::IniFormat).setValue(app::LoginItem::defaultedKey, c.defaulted);
        }
        if (c.enabledBefore)
            item.setLoginItem(true);

        const auto writer = std::make_shared<kit::SettingsWriter>(settings);
        runTask([&] { return app::LoginItem::defaultLoginItemOnce(item, writer); });
        EXPECT_EQ(item.isEnabled(), c.enabledAfter);
        EXPECT_TRUE(QSettings(settings, QSettings::IniFormat).value(app::LoginItem::defaultedKey).toBool());
        // The rule wrote the flag: the settings file is the user's alone.
        if (!c.defaulted.toBool()) {
            EXPECT_EQ(modeOf(settings), 0600u);
        }

        // Removed by the user after the first run, it stays removed at the next launch.
        item.setLoginItem(false);
        runTask([&] { return app::LoginItem::defaultLoginItemOnce(item, writer); });
        EXPECT_FALSE(item.isEnabled());
    }
}

TEST(LoginItem, QuickChoicesEndWithTheLastOne)
{
    QTemporaryDir root;
    const app::LoginItem item(root.path() + "/config/autostart/app.brimstow.desktop", "/usr/bin/brimstow");
    const auto turns = std::make_shared<kit::AsyncMutex>();
    // The user flips the menu's check mark fast: the writes run off the main thread, and without
    // their turns a later one could land before an earlier one.
    for (const bool last : {false, true, false}) {
        SCOPED_TRACE(last);
        std::vector<testsupport::StartedTask<void>> changes;
        for (int i = 0; i < 20; ++i)
            changes.push_back(startTask([&] { return app::LoginItem::setInTurn(turns, item, i % 2 == 0); }));
        changes.push_back(startTask([&] { return app::LoginItem::setInTurn(turns, item, last); }));
        for (auto& change : changes)
            runTask(std::move(change));
        EXPECT_EQ(item.isEnabled(), last);
    }
}

} // namespace
