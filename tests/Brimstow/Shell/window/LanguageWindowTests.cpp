// The interface language in the application's own window: the brimstow program started as a user
// starts it, on this test's X display (Xvfb) with a fresh home whose settings name German, its
// menus read from the window's accessibility tree and clicked where the tree places them, and
// looked at through screenshots of the display (written to the build folder's screenshots/ as
// well). The application menu shows its German texts; picking Japanese asks, in German, whether
// to restart; "Restart Now" opens a new copy and ends this one, so that exactly one copy runs,
// whose menus are Japanese.
#include "tests/support/AccessibleTree.h"
#include "tests/support/AppWindow.h"
#include "tests/support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <sys/types.h>

#include <csignal>

namespace {

using namespace std::chrono_literals;

using testsupport::pause;

// The process ids of every running copy of the program with this home (other tests start the
// program too, with homes of their own).
QList<qint64> runningCopies(const QString& home)
{
    const QByteArray homeEntry = QByteArrayLiteral("HOME=") + QFile::encodeName(home);
    const QString program = QFileInfo(QStringLiteral(BRIMSTOW_PROGRAM)).canonicalFilePath();
    QList<qint64> copies;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 id = entry.toLongLong(&number);
        if (!number)
            continue;
        const QString exe = QFileInfo(QStringLiteral("/proc/") + entry + QStringLiteral("/exe")).symLinkTarget();
        QFile environ(QStringLiteral("/proc/") + entry + QStringLiteral("/environ"));
        if (exe == program && environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(homeEntry))
            copies.append(id);
    }
    return copies;
}

class LanguageWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(QFileInfo(preferences()).path());
        QSettings settings(preferences(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("AppleLanguages"), QStringList {QStringLiteral("de")});
        settings.sync();

        const QString accessibility = m_tree.start();
        ASSERT_TRUE(accessibility.isEmpty()) << accessibility.toStdString();
        QProcessEnvironment environment = m_app.environment();
        testsupport::AccessibleTree::expose(environment);
        // No system bus: this computer has no Bluetooth for the application.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + m_app.path(QStringLiteral("no-bus")));
        const QString failure = m_app.start(QStringLiteral(BRIMSTOW_PROGRAM), environment, QProcess::ForwardedChannels);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        m_tree.follow(m_app.process().processId());
    }

    void TearDown() override
    {
        // The new copy is no child of this test: it is ended by its id.
        for (const qint64 copy : runningCopies(home()))
            if (copy != m_app.process().processId())
                ::kill(pid_t(copy), SIGTERM);
    }

    QString home() const { return m_app.path(QStringLiteral("home")); }
    QString preferences() const { return m_app.path(QStringLiteral("config/Brimstow/app.brimstow.conf")); }

    // Opens the application menu, the menu bar's first, and waits for its entry `first`.
    void openAppMenu(const QString& first)
    {
        m_app.click(QPoint(40, testsupport::AppWindow::menuBarHeight / 2));
        ASSERT_TRUE(m_tree.waitFor(QString(), first));
    }

    // Clicks the item showing `text` where the accessibility tree places it.
    void press(const QString& text)
    {
        const std::optional<testsupport::AccessibleElement> found = m_tree.find(QString(), text);
        ASSERT_TRUE(found) << "no item " << text.toStdString() << "; what showed:\n" << m_tree.list().toStdString();
        m_app.click(found->extents.center() - m_app.frame().topLeft());
    }

    // Whether each of the texts shows.
    void expectShowing(const QStringList& texts)
    {
        for (const QString& text : texts)
            EXPECT_TRUE(m_tree.find(QString(), text)) << text.toStdString() << "; what showed:\n"
                                                      << m_tree.list().toStdString();
    }

    testsupport::AccessibleTree m_tree;
    testsupport::AppWindow m_app;
};

TEST_F(LanguageWindow, AStoredLanguageShowsAndRestartNowLeavesOneCopyInTheNewOne)
{
    // The menu bar and the application menu in German, the language picker with its names.
    expectShowing({QStringLiteral("Kamera"), QStringLiteral("Mediathek"), QStringLiteral("Darstellung")});
    ASSERT_NO_FATAL_FAILURE(openAppMenu(QStringLiteral("Über Brimstow")));
    expectShowing({QStringLiteral("Geräte und Speicher verwalten …"), QStringLiteral("Bei der Anmeldung öffnen"),
                   QStringLiteral("Sprache"), QStringLiteral("Brimstow beenden")});
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("Sprache")));
    ASSERT_TRUE(m_tree.waitFor(QString(), QStringLiteral("System")));
    expectShowing({QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Українська")});
    pause(300ms);
    m_app.shot(QStringLiteral("language-window-menu-german"));

    // Another language, reached with the keys (the list scrolls in a window of this height):
    // stored at once, and the question asked in the language still shown.
    const auto keys = [](const QString& name, int times) {
        QStringList arguments {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150")};
        for (int step = 0; step < times; ++step)
            arguments.append(name);
        testsupport::xdotool(arguments);
        pause(500ms);
    };
    const auto focused = [this](const QString& name) {
        const std::optional<testsupport::AccessibleElement> found = m_tree.find(QString(), name);
        return found && found->focused;
    };
    // The last entry is the twentieth language, below System.
    keys(QStringLiteral("Down"), 20);
    EXPECT_TRUE(focused(QStringLiteral("繁體中文（香港）"))) << m_tree.list().toStdString();
    expectShowing({QStringLiteral("日本語"), QStringLiteral("简体中文"), QStringLiteral("繁體中文")});
    m_app.shot(QStringLiteral("language-window-menu-german-end"));
    keys(QStringLiteral("Up"), 3);
    ASSERT_TRUE(focused(QStringLiteral("日本語"))) << m_tree.list().toStdString();
    testsupport::xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(
        m_tree.waitFor(QStringLiteral("label"), QStringLiteral("Brimstow neu starten, um die Sprache zu ändern?")));
    expectShowing({QStringLiteral("Die neue Sprache wird beim nächsten Öffnen von Brimstow verwendet."),
                   QStringLiteral("Später")});
    EXPECT_TRUE(testsupport::waitUntil(
        [this] {
            return QSettings(preferences(), QSettings::IniFormat).value(QStringLiteral("AppleLanguages"))
                == QVariant(QStringLiteral("ja"));
        },
        10s));
    m_app.shot(QStringLiteral("language-window-restart-alert"));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("Jetzt neu starten")));

    // This copy ends once the new one runs; exactly one copy runs then, in Japanese.
    ASSERT_TRUE(m_app.process().waitForFinished(30000)) << "the first copy did not end";
    const QList<qint64> copies = runningCopies(home());
    ASSERT_EQ(copies.size(), 1) << "copies running: " << copies.size();
    m_tree.follow(copies.first());
    ASSERT_TRUE(m_tree.waitFor(QString(), QStringLiteral("カメラ"), 60s));
    // Its window shows where the first one's did, on the same screen.
    pause(2s);
    ASSERT_NO_FATAL_FAILURE(openAppMenu(QStringLiteral("Brimstowについて")));
    expectShowing({QStringLiteral("デバイスとストレージを管理…"), QStringLiteral("ログイン時に開く"),
                   QStringLiteral("言語"), QStringLiteral("Brimstowを終了")});
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("言語")));
    ASSERT_TRUE(m_tree.waitFor(QString(), QStringLiteral("システム")));
    pause(300ms);
    m_app.shot(QStringLiteral("language-window-menu-japanese"));
    EXPECT_EQ(runningCopies(home()).size(), 1);
}

} // namespace

int main(int argc, char** argv)
{
    // The screenshots are grabbed from the display the application is shown on.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
