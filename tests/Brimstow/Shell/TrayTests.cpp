// The application as a user meets it on a desktop with a tray: the program on a virtual X
// display with a session bus of its own, where our StatusNotifierWatcher stands in for the
// desktop's tray host. The tests read and click the tray item's menu as the host would, and look
// at the main window through the X server: the menu's entries with and without a camera, "Open
// at Login" adding and removing the autostart entry, "Open Brimstow" bringing the window back
// after a launch at login closed it, and "Quit Brimstow" ending the program with status 0 and
// its vault's lease given back.
#include "Brimstow/Road/RunningApp.h"

#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/CameraLink/CameraStore.h"
#include "BrimstowKit/Platform/FakeSecretStore.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Vault/Vault.h"
#include "support/PrivateBus.h"
#include "support/QtPrinters.h"
#include "support/SkipUnlessCI.h"
#include "support/TrayHost.h"
#include "support/VirtualDisplay.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

class Tray : public ::testing::Test {
protected:
    void SetUp() override
    {
        START_PRIVATE_BUS(m_bus);
        if (!m_display.start())
            SKIP_UNLESS_CI("Xvfb does not start here (tools/packages/shell.list)");

        if (const QString failure = m_tray.start(m_bus.address()); !failure.isEmpty())
            SKIP_UNLESS_CI(failure.toStdString());
    }

    // The desktop the program runs on: the X display and the session bus with the watcher.
    QProcessEnvironment desktop() const
    {
        QProcessEnvironment environment;
        m_display.enter(environment);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        return environment;
    }

    // Waits until the program's tray item is registered with the watcher.
    ::testing::AssertionResult waitForItem(road::RunningApp& app)
    {
        return app.waitUntil([this] { return !m_tray.items().isEmpty(); }, 60s);
    }

    // The item's menu as the host shows it when it opens.
    QJsonArray menu()
    {
        const QDBusMessage reply = m_tray.probe(QStringLiteral("Menu"));
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return QJsonDocument::fromJson(reply.arguments().value(0).toString().toUtf8()).array();
    }

    void click(const QString& label)
    {
        const QString failure = m_tray.click(label);
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    // The program's main window on the X server: its window of class "Brimstow" named "Brimstow"
    // (Qt's other windows of the program carry no class); empty when there is none.
    QString mainWindowID()
    {
        QProcess tree;
        tree.start(QStringLiteral("xwininfo"), {"-display", m_display.name(), "-root", "-tree"});
        tree.waitForFinished(10'000);
        for (const QByteArray& line : tree.readAllStandardOutput().split('\n'))
            if (line.contains("\"Brimstow\": (\"brimstow\" \"Brimstow\")"))
                return QString::fromLatin1(line.trimmed().split(' ').value(0));
        return QString();
    }

    // Whether the X server shows the program's main window.
    bool windowShown()
    {
        const QString id = mainWindowID();
        if (id.isEmpty())
            return false;
        QProcess info;
        info.start(QStringLiteral("xwininfo"), {"-display", m_display.name(), "-id", id});
        info.waitForFinished(10'000);
        return info.readAllStandardOutput().contains("Map State: IsViewable");
    }

    // Closes the main window as a window manager's close button does.
    void closeWindow()
    {
        QProcess close;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display.name());
        close.setProcessEnvironment(environment);
        close.setProcessChannelMode(QProcess::ForwardedChannels);
        const QString id = mainWindowID();
        if (id.isEmpty())
            return;
        close.start(QStringLiteral(CLOSE_WINDOW), {id});
        ASSERT_TRUE(close.waitForFinished(10'000));
    }

    // Draws the menu as a host would show it, as the screenshot <name>.png.
    static void drawMenu(const QJsonArray& menu, const QString& name)
    {
        QDir().mkpath(QStringLiteral(SCREENSHOTS_DIR));
        QProcess draw;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        draw.setProcessEnvironment(environment);
        draw.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        draw.start(QStringLiteral(MENU_PICTURE), {QStringLiteral(SCREENSHOTS_DIR "/") + name + QStringLiteral(".png")});
        draw.write(QJsonDocument(menu).toJson());
        draw.closeWriteChannel();
        EXPECT_TRUE(draw.waitForFinished(30'000));
        EXPECT_EQ(draw.exitCode(), 0) << "the menu could not be drawn";
    }

    static QString autostartEntry(const road::Computer& computer)
    {
        return computer.config() + QStringLiteral("/autostart/app.brimstow.desktop");
    }

    // Starts the program with an active camera and a vault, checks the menu, then quits through
    // the menu, SIGTERM or both: the program ends with 0, once, having given the lease back.
    void quitHoldingTheVault(bool byMenu, bool terminate);

    QTemporaryDir m_root;
    testsupport::PrivateBus m_bus;
    testsupport::VirtualDisplay m_display;
    testsupport::TrayHost m_tray;
};

// One entry of the menu, as the test expects it.
struct Entry {
    QString label;
    QString type;
    bool enabled;
    int state; // the check mark: -1 no check box, 0 off, 1 on
    QString shortcut;
};

void expectMenu(const QJsonArray& menu, const std::vector<Entry>& expected)
{
    ASSERT_EQ(menu.size(), qsizetype(expected.size())) << QJsonDocument(menu).toJson().toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QJsonObject entry = menu.at(qsizetype(i)).toObject();
        SCOPED_TRACE("entry " + std::to_string(i + 1) + ": " + QJsonDocument(entry).toJson().toStdString());
        EXPECT_EQ(entry["type"].toString(), expected[i].type);
        if (expected[i].type == QLatin1String("separator"))
            continue;
        EXPECT_EQ(entry["label"].toString(), expected[i].label);
        EXPECT_EQ(entry["enabled"].toBool(), expected[i].enabled);
        EXPECT_EQ(entry["state"].toInt(), expected[i].state);
        if (expected[i].state >= 0) {
            EXPECT_EQ(entry["toggle"].toString(), "checkmark");
        }
        const QJsonArray shortcut = entry["shortcut"].toArray();
        QStringList keys;
        for (const QJsonValue& chord : shortcut)
            for (const QJsonValue& key : chord.toArray())
                keys << key.toString();
        EXPECT_EQ(keys.join('+'), expected[i].shortcut);
    }
}

std::vector<Entry> menuWith(const QString& camera, bool loginItem)
{
    const QString standard = QStringLiteral("standard");
    const QString separator = QStringLiteral("separator");
    return {{camera, standard, false, -1, {}},
            {{}, separator, true, -1, {}},
            {QStringLiteral("Open Brimstow"), standard, true, -1, {}},
            {QStringLiteral("Open at Login"), standard, true, loginItem ? 1 : 0, {}},
            {{}, separator, true, -1, {}},
            {QStringLiteral("Quit Brimstow"), standard, true, -1, QStringLiteral("Control+Q")}};
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST_F(Tray, TheMenuTogglesTheLoginItemAndQuits)
{
    road::Computer computer(m_root.filePath(QStringLiteral("computer")));
    road::RunningApp app(computer, m_bus.address(), desktop());
    ASSERT_TRUE(waitForItem(app)) << app.output().toStdString();
    ASSERT_TRUE(app.waitUntil([this] { return windowShown(); }, 30s)) << "a launch by the user shows the window";

    // The first run registered the login item: a private entry that starts this binary at login.
    EXPECT_TRUE(QFileInfo(autostartEntry(computer)).isFile());
    EXPECT_EQ(modeOf(autostartEntry(computer)), 0600u);
    EXPECT_EQ(modeOf(QFileInfo(autostartEntry(computer)).path()), 0700u);
    QFile entry(autostartEntry(computer));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        entry.readAll().contains("Exec=\"" + QFile::encodeName(QStringLiteral(BRIMSTOW_APP)) + "\" --at-login"));
    EXPECT_EQ(modeOf(computer.preferences()), 0600u) << "the settings are the user's alone";
    EXPECT_EQ(modeOf(QFileInfo(computer.preferences()).path()), 0700u) << "the settings' folder is the user's alone";

    const QJsonArray shown = menu();
    expectMenu(shown, menuWith(QStringLiteral("No Camera"), true));
    drawMenu(shown, QStringLiteral("tray-menu-no-camera"));
    click(QStringLiteral("Open at Login"));
    ASSERT_TRUE(app.waitUntil([&] { return !QFileInfo::exists(autostartEntry(computer)); }, 10s));
    expectMenu(menu(), menuWith(QStringLiteral("No Camera"), false));
    click(QStringLiteral("Open at Login"));
    ASSERT_TRUE(app.waitUntil([&] { return QFileInfo::exists(autostartEntry(computer)); }, 10s));
    expectMenu(menu(), menuWith(QStringLiteral("No Camera"), true));

    click(QStringLiteral("Quit Brimstow"));
    EXPECT_EQ(app.waitForExit(40s), 0) << app.output().toStdString();
    EXPECT_TRUE(app.output().contains("Quitting.")) << app.output().toStdString();
}

TEST_F(Tray, ClosingTheWindowHidesItAndTheItemBringsItBack)
{
    road::Computer computer(m_root.filePath(QStringLiteral("computer")));
    road::RunningApp app(computer, m_bus.address(), desktop());
    ASSERT_TRUE(waitForItem(app)) << app.output().toStdString();
    ASSERT_TRUE(app.waitUntil([this] { return windowShown(); }, 30s));
    ASSERT_TRUE(app.waitUntil([this] { return !windowShown(); }, 10s, [this] { closeWindow(); }));
    EXPECT_TRUE(app.running()) << "the tray item keeps the program";
    // A left click on the item, as the host sends it.
    const QString failure = m_tray.activate();
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_TRUE(app.waitUntil([this] { return windowShown(); }, 30s));
    app.quit();
}

TEST_F(Tray, WithoutATrayHostClosingTheWindowQuits)
{
    // The watcher leaves the bus: the desktop has no tray host.
    m_tray.stop();
    road::Computer computer(m_root.filePath(QStringLiteral("computer")));
    road::RunningApp app(computer, m_bus.address(), desktop());
    ASSERT_TRUE(app.waitFor("The desktop has no tray: closing the window quits.", 60s)) << app.output().toStdString();
    ASSERT_TRUE(app.waitUntil([this] { return windowShown(); }, 30s));
    // Closed as a user would; a close that comes before the program reads its window's messages
    // is sent again.
    EXPECT_TRUE(app.waitUntil([this] { return !windowShown(); }, 10s, [this] { closeWindow(); }))
        << app.output().toStdString();
    EXPECT_EQ(app.waitForExit(40s), 0) << app.output().toStdString();
    EXPECT_TRUE(app.output().contains("Quitting.")) << app.output().toStdString();
}

TEST_F(Tray, ALaunchAtLoginClosesTheWindowAndOpenBrimstowBringsItBack)
{
    road::Computer computer(m_root.filePath(QStringLiteral("computer")));
    road::RunningApp app(computer, m_bus.address(), desktop(), {QStringLiteral("--at-login")});
    ASSERT_TRUE(app.waitFor("Started at login: the window is closed and the tray item stays.", 60s))
        << app.output().toStdString();
    ASSERT_TRUE(waitForItem(app)) << app.output().toStdString();
    EXPECT_FALSE(windowShown());
    EXPECT_TRUE(app.running());

    click(QStringLiteral("Open Brimstow"));
    EXPECT_TRUE(app.waitUntil([this] { return windowShown(); }, 30s)) << app.output().toStdString();
    app.quit();
}

// How the user quits while holding the vault: the menu; the menu and then the session's SIGTERM
// while quitting, which does nothing more; the SIGTERM alone, which quits as the menu does.
TEST_F(Tray, TheMenuNamesTheActiveCameraAndQuitGivesTheVaultBack)
{
    quitHoldingTheVault(true, false);
}

TEST_F(Tray, ASecondQuitWhileQuittingDoesNothingMore)
{
    quitHoldingTheVault(true, true);
}

TEST_F(Tray, TheSessionsTerminationQuitsAsTheMenuDoes)
{
    quitHoldingTheVault(false, true);
}

void Tray::quitHoldingTheVault(bool byMenu, bool terminate)
{
    road::Computer computer(m_root.filePath(QStringLiteral("computer")));
    // A paired camera, active, and a vault in a folder.
    const QUuid identifier = QUuid::createUuid();
    kit::CameraRecord record =
        kit::CameraRecord::make(QStringLiteral("ILCE-7M4"), identifier, kit::CameraRecord::makePTPGUID());
    // A name of the user's own, with the characters a menu could take for mnemonics.
    record.nickname = QStringLiteral("Kai & Mo_1");
    kit::CameraList list;
    list.cameras = {record};
    list.active = identifier;
    ASSERT_EQ(list.displayName(record), "Kai & Mo_1");
    kit::FakeSecretStore secrets;
    QDir().mkpath(computer.support());
    kit::CameraStore::saveNow(list, computer.support(), secrets);
    const QString vault = m_root.filePath(QStringLiteral("vault"));
    QDir().mkpath(vault);
    kit::openAppDatabase(computer.support() + QStringLiteral("/app.sqlite"))
        ->saveVault(kit::AppDatabase::Folder {kit::Vault::open(vault).url(), {}, {}});

    road::RunningApp app(computer, m_bus.address(), desktop());
    ASSERT_TRUE(app.waitFor("Holding the lease of the vault.", 60s)) << app.output().toStdString();
    ASSERT_TRUE(waitForItem(app)) << app.output().toStdString();
    EXPECT_TRUE(QFileInfo::exists(vault + QStringLiteral("/.brimstow/lease.json")));
    // The camera's name as it is: no character of it marks a mnemonic. Qt hands the host its &&
    // (a literal &) as "_&", which the host shows as "&"; the _ comes doubled, as dbusmenu
    // writes a literal _.
    const QJsonArray shown = menu();
    expectMenu(shown, menuWith(QStringLiteral("Kai _& Mo__1"), true));
    drawMenu(shown, QStringLiteral("tray-menu-camera"));

    if (byMenu)
        click(QStringLiteral("Quit Brimstow"));
    if (terminate)
        app.requestTermination();
    EXPECT_EQ(app.waitForExit(40s), 0) << app.output().toStdString();
    EXPECT_FALSE(QFileInfo::exists(vault + QStringLiteral("/.brimstow/lease.json"))) << app.output().toStdString();
    const QByteArray output = app.output();
    EXPECT_TRUE(output.contains("Gave the vault's lease back.")) << output.toStdString();
    EXPECT_EQ(output.count("Quitting."), 1) << output.toStdString();
    // Whatever work was still running as it quit (the camera's start-up, maybe) ended within the
    // quit's limit; that a worker that does not end is named here, EndProgramTests shows.
    EXPECT_FALSE(output.contains("Work still running")) << output.toStdString();
}

} // namespace
