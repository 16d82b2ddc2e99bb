// The Devices page in the application's own window: the brimstow program started as a user starts
// it, on this test's X display (Xvfb) with a fresh home, beside the scripted Bluetooth camera
// (BlueZ's part on python3-dbusmock) and NetworkManager's mock on a private system bus and a
// keyring on a private session bus. Driven with xdotool as a new user: the Manage sheet's Vault
// page makes a new folder, named by typing into the field that opens with the focus, and makes a
// folder of the home the vault, the guide's "Pair Camera…" opens the Devices page
// and pairs the advertising camera, and the camera is put on a network from the list it scanned:
// a wrong password first, then the right one typed straight into the row that opens again. What
// the views show is read from the window's accessibility tree, as a screen reader reads it; what
// they did, from the camera's own account of what was asked of it, the application's camera list
// and the keyring; screenshots of each step go to the build folder.
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Platform/SecretStore.h"
#include "BrimstowKit/Vault/Vault.h"

#include "tests/BrimstowKit/CameraLink/BlueZMock.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/AppWindow.h"
#include "tests/support/NetworkManagerMock.h"
#include "tests/support/SessionKeyring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

namespace {

using namespace std::chrono_literals;
using testsupport::pause;

// The display this test and the application draw on; the keyring's start takes it out of this
// process's environment for a moment.
QByteArray& display()
{
    static QByteArray value;
    return value;
}

// The scripted camera's advertisements: in pairing mode, and switched on.
const QString pairingMode = QStringLiteral("advertise 2d01030005000000214000224000");
const QString switchedOn = QStringLiteral("advertise 2d01030005000000214000232000");

class DevicesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testsupport::SessionKeyring::shared().ready())
            << "gnome-keyring-daemon does not start (tools/packages/test.list)";
        // xdotool and the application draw on this test's display again.
        qputenv("DISPLAY", display());
        ASSERT_TRUE(NetworkManagerMock::available()) << "python3-dbusmock is not installed";
        m_systemBus = testsupport::startDBusDaemon(m_busDaemon);
        ASSERT_FALSE(m_systemBus.isEmpty()) << "dbus-daemon is not installed";
        // The camera and the mock find the private system bus in this process's environment.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_systemBus.toUtf8());
        ASSERT_TRUE(m_camera.start()) << m_camera.errors().toStdString();
        ASSERT_NO_FATAL_FAILURE(m_networkManager.start(m_systemBus));
        m_camera.send(switchedOn);

        // The accessibility bus is on the keyring's session bus, before the application starts.
        const QString accessibility = m_tree.start();
        ASSERT_TRUE(accessibility.isEmpty()) << accessibility.toStdString();
        QProcessEnvironment environment = m_app.environment();
        testsupport::AccessibleTree::expose(environment);
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_systemBus);
        environment.insert(QStringLiteral("BLUETOOTH_FORCE_DBUS_LE_VERSION"), QStringLiteral("5.66"));

        // The home holds the folder the user makes the vault.
        QDir().mkpath(vault());

        const QString failure = m_app.start(QStringLiteral(BRIMSTOW_PROGRAM), environment, QProcess::MergedChannels);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        m_tree.follow(m_app.process().processId());
    }

    void TearDown() override
    {
        m_app.stop();
        m_busDaemon.kill();
        m_busDaemon.waitForFinished(5000);
    }

    QString support() const { return m_app.support(); }
    QString vault() const { return m_app.path(QStringLiteral("home/Vault")); }
    // What the application printed so far: its log lines.
    QString log()
    {
        m_output += QString::fromUtf8(m_app.process().readAll());
        return m_output;
    }
    // Whether an item with this role and text shows in the window.
    bool shows(const QString& role, const QString& text) { return m_tree.find(role, text).has_value(); }
    // The names of the buttons that show, in the window's order, composed (the camera names one
    // of its networks both decomposed and composed).
    QStringList buttons()
    {
        QStringList names;
        for (const testsupport::AccessibleElement& element : m_tree.showing())
            if (element.role == QLatin1String("push button"))
                names.append(element.name.normalized(QString::NormalizationForm_C));
        return names;
    }
    // What the text field with the focus holds; none when the focus is on no text field.
    std::optional<QString> focusedField()
    {
        for (const testsupport::AccessibleElement& element : m_tree.showing())
            if (element.focused && element.role == QLatin1String("text"))
                return element.text;
        return std::nullopt;
    }
    // Whether the field with the focus is an empty text field.
    bool emptyFieldFocused() { return focusedField() == QString(); }

    // Waits for `done`, with the camera's lines read and the camera advertising as `advertising`
    // says meanwhile.
    bool waitFor(const std::function<bool()>& done, std::chrono::seconds limit, const QString& advertising = {})
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            m_camera.lines();
            if (done())
                return true;
            if (!advertising.isEmpty())
                m_camera.post(advertising);
            QCoreApplication::processEvents();
            pause(250ms);
        }
        return done();
    }

    QImage shot(const QString& name) const { return m_app.shot(name); }
    void click(QPoint at, int times = 1) const { m_app.click(at, times); }
    void key(const QString& name) const { m_app.key(name); }
    void type(const QString& text) const { m_app.type(text); }

    // A point of the Devices page's content, which starts 20 points inside the sheet, below the
    // tab control.
    QPoint content(int x, int y) const { return QPoint(m_app.sheet().x() + 20 + x, m_app.sheet().y() + 77 + y); }

    testsupport::PeerProcess m_busDaemon;
    QString m_systemBus;
    testsupport::CameraPeer m_camera;
    NetworkManagerMock m_networkManager;
    testsupport::AccessibleTree m_tree;
    testsupport::AppWindow m_app;
    QString m_output;
};

TEST_F(DevicesWindow, pairsTheAdvertisingCameraAndPutsItOnANetwork)
{
    // A new user: the guide's second page (after the permissions') is the vault's; its "Choose
    // Vault…" opens the sheet on the Vault page. The home folder, the first of the places, is
    // opened, its folder Vault picked and used.
    click(m_app.guideButton() + QPoint(224, -59));
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("label"), QStringLiteral("Choose a Vault")));
    click(m_app.guideButton());
    // Each click waits for the picker's listing to show: a loaded machine lists slowly.
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("label"), QStringLiteral("home")));
    pause(300ms);
    shot(QStringLiteral("devices-window-choose-vault"));
    click(m_app.listRow(0).center(), 2);
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("label"), QStringLiteral("Vault")));
    pause(300ms);
    shot(QStringLiteral("devices-window-vault-home"));
    // New Folder makes a folder of that name in the home and opens its name field with the focus,
    // as a screen reader follows it: what the user types then names the folder.
    const std::optional<testsupport::AccessibleElement> newFolder =
        m_tree.find(QStringLiteral("push button"), QStringLiteral("New Folder"));
    ASSERT_TRUE(newFolder) << m_tree.list().toStdString();
    click(newFolder->extents.translated(-m_app.frame().topLeft()).center());
    ASSERT_TRUE(waitFor([this] { return focusedField() == QStringLiteral("New Folder"); }, 10s))
        << m_tree.list().toStdString();
    shot(QStringLiteral("devices-window-new-folder"));
    type(QStringLiteral("Wedding"));
    key(QStringLiteral("Return"));
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("label"), QStringLiteral("Wedding"))) << log().toStdString();
    EXPECT_FALSE(focusedField()) << m_tree.list().toStdString();
    EXPECT_TRUE(QFileInfo(m_app.path(QStringLiteral("home/Wedding"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(m_app.path(QStringLiteral("home/New Folder"))));
    click(m_app.listRow(1).center());
    shot(QStringLiteral("devices-window-vault-picked"));
    click(m_app.useButton());
    // The Vault page shows the vault in use, inside the home folder as "~/".
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("label"), QStringLiteral("~/Vault"))) << log().toStdString();
    {
        const kit::BlockingAllowed blocking;
        EXPECT_TRUE(kit::Vault::isVault(vault()));
    }
    // The sheet stays open on the new vault; Escape closes it, and the guide, now on pairing:
    // its "Pair Camera…" opens the sheet's Devices page and starts looking for the camera.
    pause(1s);
    shot(QStringLiteral("devices-window-vault-chosen"));
    key(QStringLiteral("Escape"));
    pause(1s);
    // The pairing row looks for a camera in pairing mode: it goes on looking while the camera is
    // only switched on, and finds it once the camera advertises pairing mode.
    click(m_app.guideButton());
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("label"), QStringLiteral("Looking for Camera"), 20s))
        << log().toStdString();
    shot(QStringLiteral("devices-window-searching"));
    ASSERT_TRUE(
        waitFor([this] { return shows(QStringLiteral("push button"), QStringLiteral("Pair")); }, 60s, pairingMode))
        << m_tree.list().toStdString() << "\n"
        << log().toStdString();
    // The found camera by its catalogue name.
    EXPECT_TRUE(shows(QStringLiteral("label"), QStringLiteral("α7 IV"))) << m_tree.list().toStdString();
    EXPECT_FALSE(shows(QStringLiteral("label"), QStringLiteral("Looking for Camera")));
    pause(1s);
    shot(QStringLiteral("devices-window-found"));

    // Return presses "Pair".
    key(QStringLiteral("Return"));
    ASSERT_TRUE(m_camera.waitFor(QStringLiteral("pair"), 20s)) << "Pair asked nothing of the camera";
    const QString list = support() + QStringLiteral("/cameras.json");
    ASSERT_TRUE(waitFor([&] { return QFile::exists(list); }, 60s)) << log().toStdString();
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray cameras =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("cameras")).toArray();
    ASSERT_EQ(cameras.size(), 1) << file.fileName().toStdString();
    const QJsonObject record = cameras.first().toObject();
    EXPECT_EQ(record.value(QStringLiteral("name")).toString(), QStringLiteral("ILCE-7M4"));
    const QString identifier = record.value(QStringLiteral("identifier")).toString();
    const kit::BlockingAllowed blocking;
    const kit::SecretStore::Reading password =
        kit::SecretStore::keyring()->read(QStringLiteral("camera/") + identifier);
    EXPECT_EQ(password.secret, QStringLiteral("campass")) << identifier.toStdString();
    // The camera's block: its catalogue name and the firmware it reported; the pairing row is
    // back to its start.
    EXPECT_TRUE(waitFor([this] { return shows(QStringLiteral("label"), QStringLiteral("α7 IV · Firmware 2.01")); }, 30s,
                        switchedOn))
        << m_tree.list().toStdString();
    EXPECT_TRUE(shows(QStringLiteral("push button"), QStringLiteral("Pair New Camera…")));
    EXPECT_FALSE(shows(QStringLiteral("push button"), QStringLiteral("Pair")));
    pause(1s);
    shot(QStringLiteral("devices-window-paired"));

    // The pairing starts the camera's network setup: the camera is asked to scan (it advertises
    // being switched on until then), and the list shows its networks strongest first, then the
    // row for a network typed by name.
    const QStringList networks {QStringLiteral("home"), QStringLiteral("Café"), QStringLiteral("guest"),
                                QStringLiteral("Other Network…")};
    ASSERT_TRUE(waitFor([&] { return buttons().join(u'\n').contains(networks.join(u'\n')); }, 90s, switchedOn))
        << m_tree.list().toStdString() << "\n"
        << log().toStdString();
    // The camera prints the write once it has answered it, which can come after the list shows.
    EXPECT_TRUE(waitFor([this] { return m_camera.saw(QStringLiteral("write CCA8 03000000")); }, 10s));
    pause(1s);
    shot(QStringLiteral("devices-window-networks"));

    // The block: name, details and battery rows, then the list in its well. A click on "home"
    // opens its password row: the network's name, an empty password field with the focus, Join.
    click(content(80, 93));
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("push button"), QStringLiteral("Join")));
    EXPECT_TRUE(shows(QStringLiteral("label"), QStringLiteral("home"))) << m_tree.list().toStdString();
    EXPECT_TRUE(emptyFieldFocused()) << m_tree.list().toStdString();
    EXPECT_FALSE(buttons().contains(QStringLiteral("home")));
    shot(QStringLiteral("devices-window-password-row"));
    type(QStringLiteral("not-the-password"));
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([this] { return shows(QStringLiteral("label"), QStringLiteral("Incorrect password")); }, 30s))
        << m_tree.list().toStdString() << "\n"
        << log().toStdString();

    // The row opened again, empty and with the focus in its password field: the right password
    // typed straight away joins, and the list gives way to the joined network and the prompt
    // for PC Remote.
    EXPECT_TRUE(emptyFieldFocused()) << m_tree.list().toStdString();
    EXPECT_TRUE(shows(QStringLiteral("push button"), QStringLiteral("Join")));
    pause(1s);
    shot(QStringLiteral("devices-window-wrong-password"));
    type(QStringLiteral("wifi-secret"));
    key(QStringLiteral("Return"));
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("label"), QStringLiteral("Turn on PC Remote on the camera")))
        << log().toStdString();
    EXPECT_TRUE(shows(QStringLiteral("label"), QStringLiteral("home")));
    EXPECT_FALSE(shows(QStringLiteral("label"), QStringLiteral("Incorrect password")));
    EXPECT_FALSE(shows(QStringLiteral("push button"), QStringLiteral("Join")));
    for (const QString& network : networks)
        EXPECT_FALSE(buttons().contains(network)) << network.toStdString();
    pause(1s);
    shot(QStringLiteral("devices-window-joined"));
}

} // namespace

int main(int argc, char** argv)
{
    // The screenshots are grabbed from the display the application is shown on.
    qputenv("QT_QPA_PLATFORM", "xcb");
    display() = qgetenv("DISPLAY");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
