// The Devices page in the application's own window: the brimstow program started as a user starts
// it, on this test's X display (Xvfb) with a fresh home, beside the scripted Bluetooth camera
// (BlueZ's part on python3-dbusmock) and NetworkManager's mock on a private system bus and a
// keyring on a private session bus. Driven with xdotool as a new user: the guide's vault folder
// chooser makes a folder of the home the vault, the guide's "Pair Camera…" opens the Devices page
// and pairs the advertising camera, and the camera is put on a network from the list it scanned:
// a wrong password first, then the right one typed straight into the row that opens again. What
// the views did is read from the camera's own account of what was asked of it, the application's
// log, its camera list and the keyring; screenshots of each step go to the build folder.
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Platform/SecretStore.h"
#include "BrimstowKit/Vault/Vault.h"

#include "tests/BrimstowKit/CameraLink/BlueZMock.h"
#include "tests/support/AppWindow.h"
#include "tests/support/NetworkManagerMock.h"
#include "tests/support/SessionKeyring.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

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

        QProcessEnvironment environment = m_app.environment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_systemBus);
        environment.insert(QStringLiteral("BLUETOOTH_FORCE_DBUS_LE_VERSION"), QStringLiteral("5.66"));

        // The home holds the folder the user makes the vault.
        QDir().mkpath(vault());

        const QString failure = m_app.start(QStringLiteral(BRIMSTOW_PROGRAM), environment, QProcess::MergedChannels);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        m_frame = m_app.frame();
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

    // The sheet, centred in the window; the Devices page's content starts 20 points inside it,
    // below the tab control.
    QRect sheet() const { return QRect(m_frame.width() / 2 - 300, m_frame.height() / 2 - 300, 600, 600); }
    QPoint content(int x, int y) const { return QPoint(sheet().x() + 20 + x, sheet().y() + 77 + y); }
    QPoint guideButton() const { return QPoint(m_frame.width() / 2, m_frame.height() / 2); }
    // A point of the vault folder's chooser, centred in the window, from its centre.
    QPoint chooser(int x, int y) const { return QPoint(m_frame.width() / 2 + x, m_frame.height() / 2 + y); }

    testsupport::PeerProcess m_busDaemon;
    QString m_systemBus;
    testsupport::CameraPeer m_camera;
    NetworkManagerMock m_networkManager;
    testsupport::AppWindow m_app;
    QString m_output;
    QRect m_frame;
};

TEST_F(DevicesWindow, pairsTheAdvertisingCameraAndPutsItOnANetwork)
{
    // A new user: the guide's "Choose Vault…" opens the chooser of a vault folder over the sheet;
    // the home folder opened, its folder Vault is picked and used. The guide's second page (after
    // the permissions') is the vault's.
    click(QPoint(m_frame.width() / 2 + 224, m_frame.height() / 2 - 59));
    pause(1s);
    click(guideButton());
    pause(1s);
    shot(QStringLiteral("devices-window-choose-vault"));
    click(chooser(-170, -148), 2);
    pause(1s);
    shot(QStringLiteral("devices-window-vault-home"));
    click(chooser(-170, -116));
    shot(QStringLiteral("devices-window-vault-picked"));
    click(chooser(147, 115));
    ASSERT_TRUE(waitFor([this] { return log().contains(QLatin1String("Holding the lease of the vault.")); }, 30s))
        << "the chosen folder did not become the vault: " << log().toStdString();
    {
        const kit::BlockingAllowed blocking;
        EXPECT_TRUE(kit::Vault::isVault(vault()));
    }
    // The sheet closed while the vault opened; the guide, now on pairing: its "Pair Camera…"
    // opens the sheet's Devices page and starts looking for the camera.
    pause(1s);
    shot(QStringLiteral("devices-window-vault-chosen"));
    m_camera.send(pairingMode);
    click(guideButton());
    ASSERT_TRUE(
        waitFor([this] { return log().contains(QStringLiteral("Pairing startPairing: pairing NONE→SEARCHING")); }, 20s))
        << "the pairing did not start searching: " << log().toStdString();
    shot(QStringLiteral("devices-window-searching"));
    ASSERT_TRUE(
        waitFor([this] { return log().contains(QRegularExpression(QStringLiteral("\\bFOUND\\b"))); }, 60s, pairingMode))
        << log().toStdString();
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
    pause(1s);
    shot(QStringLiteral("devices-window-paired"));

    // The pairing starts the camera's network setup: it scans, and the list shows its networks,
    // "home" first (four bars, 5 GHz).
    // The camera is switched on: it advertises so until it scans.
    ASSERT_TRUE(waitFor([this] { return m_camera.saw(QStringLiteral("write CCA8 03000000")); }, 90s, switchedOn))
        << log().toStdString();
    pause(2s);
    shot(QStringLiteral("devices-window-networks"));

    // The block: name, details and battery rows, then the list in its well.
    click(content(80, 93));
    shot(QStringLiteral("devices-window-password-row"));
    type(QStringLiteral("not-the-password"));
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([this] { return log().contains(QLatin1String("answered wrongPassword")); }, 30s))
        << log().toStdString();
    pause(1s);
    shot(QStringLiteral("devices-window-wrong-password"));

    // The row opened again, empty and with the focus in its password field: the right password
    // typed straight away joins.
    type(QStringLiteral("wifi-secret"));
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([this] { return log().contains(QLatin1String("answered joined")); }, 30s))
        << log().toStdString();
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
