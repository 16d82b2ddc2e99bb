#pragma once

// The peers of the roads, all started by the test: two network namespaces joined by a veth pair
// (this computer's and the camera's), the camera's SSH server, PTP/IP emulator and SSDP responder
// inside the camera's, and on this computer's side a private system bus with the scripted
// Bluetooth camera (and NetworkManager's mock when asked) and a keyring on a private session bus.
//
// The test's main thread moves into this computer's namespace before it starts anything, so the
// buses (whose sockets are abstract, and so belong to a namespace), the application and every
// thread they start live there. Needs root.

#include "BrimstowKit/CameraLink/BlueZMock.h"
#include "BrimstowKit/Transfer/SSHServer.h"
#include "support/NetworkNamespace.h"
#include "support/PeerProcess.h"
#include "support/PrivateBus.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace road {

inline bool run(const QStringList& command)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(command.first(), command.mid(1));
    return process.waitForFinished(30'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The camera's LAN: the camera at 10.77.0.1, this computer at 10.77.0.2, nothing else and no
// default route, so every search and connection stays between the two namespaces.
class Namespaces {
public:
    static inline const QString cameraAddress = QStringLiteral("10.77.0.1");
    static inline const QString appAddress = QStringLiteral("10.77.0.2");

    bool up()
    {
        m_camera.emplace(QStringLiteral("bs-road-cam"));
        m_app.emplace(QStringLiteral("bs-road-app"));
        // The main thread goes into this computer's namespace and stays there until the end.
        return m_camera->made() && m_app->made()
            && m_app->link(QStringLiteral("lan0"), appAddress + QStringLiteral("/24"), *m_camera,
                           QStringLiteral("eth0"), cameraAddress + QStringLiteral("/24"))
            && m_app->moveIn();
    }

    // The camera's own access point beside its LAN, on a second veth pair: the camera at
    // 192.168.122.1 on "ap0", this computer at 192.168.122.2 on "wlan0", the interface that
    // NetworkManager's mock names as the Wi-Fi device.
    static inline const QString accessPointAddress = QStringLiteral("192.168.122.1");
    static inline const QString wifiInterface = QStringLiteral("wlan0");
    bool addAccessPoint() const
    {
        return m_app->link(wifiInterface, QStringLiteral("192.168.122.2/24"), *m_camera, QStringLiteral("ap0"),
                           accessPointAddress + QStringLiteral("/24"));
    }

    // Takes the camera's side of the link down or up, as a camera leaving and coming back does.
    bool setLink(bool up) const { return m_camera->setLink(QStringLiteral("eth0"), up); }

    ~Namespaces()
    {
        // This computer's keyring and its bus stay with the test program, which ends them; the
        // camera's processes go now.
        if (m_app)
            m_app->leave();
        if (m_camera)
            m_camera->killProcessesInside();
    }

    const testsupport::NetworkNamespace& camera() const { return *m_camera; }

private:
    std::optional<testsupport::NetworkNamespace> m_camera;
    std::optional<testsupport::NetworkNamespace> m_app;
};

// The camera's side on its LAN: sshd on port 22 of its address (and its own test port on
// loopback), the PTP/IP emulator on its loopback port 15740 behind it, and the SSDP responder
// that answers with the tail of the serial the emulator reports.
class CameraSide {
public:
    // How the emulator answers a shot's preview: with the JPEG's (or HEIF's) own bytes, a picture as
    // a camera's is, or with a short text naming the file, which the program takes for no picture.
    enum class Previews { pictures, named };

    CameraSide(const Namespaces& spaces, const QStringList& cards, const QStringList& misbehaviours = {},
               Previews previews = Previews::pictures)
        : m_spaces(spaces), m_cards(cards), m_misbehaviours(misbehaviours), m_previews(previews)
    {
    }

    bool start(const QString& log)
    {
        bool started = false;
        const bool entered = m_spaces.camera().enter([&] {
            server = std::make_unique<testsupport::SSHServer>(
                QStringLiteral("ed25519"),
                QStringList {QStringLiteral("Port 22"), QStringLiteral("ListenAddress ") + Namespaces::cameraAddress});
            started = server->running && startEmulator(log)
                && m_responder.startUntil(
                    {QStringLiteral("/usr/bin/python3"), QStringLiteral(TEST_SOURCE_DIR "/../../peers/ssdp_camera.py"),
                     QStringLiteral("--join"), Namespaces::cameraAddress, QStringLiteral("--persona"),
                     Namespaces::cameraAddress + QStringLiteral("=good:0EMU0001")},
                    "ready");
        });
        return entered && started;
    }

    // The camera switched off, its SSH server still answering: channels fail at the PTP step.
    void stopEmulator() { stop(m_emulator); }

    // The emulator again, as a camera that was switched off and on (same cards).
    bool restartEmulator(const QString& log, const QStringList& misbehaviours)
    {
        stop(m_emulator);
        m_misbehaviours = misbehaviours;
        bool started = false;
        m_spaces.camera().enter([&] { started = startEmulator(log); });
        return started;
    }

    // The emulator on the same cards at the camera's address on its access point, misbehaving as
    // told.
    bool startOnAccessPoint(const QString& log, const QStringList& misbehaviours)
    {
        m_misbehaviours = misbehaviours;
        bool started = false;
        m_spaces.camera().enter(
            [&] { started = startEmulator(log, m_accessPointEmulator, Namespaces::accessPointAddress); });
        return started;
    }

    std::unique_ptr<testsupport::SSHServer> server;

private:
    bool startEmulator(const QString& log) { return startEmulator(log, m_emulator, QStringLiteral("127.0.0.1")); }
    static void stop(testsupport::PeerProcess& peer)
    {
        peer.kill();
        peer.waitForFinished(5000);
    }
    bool startEmulator(const QString& log, testsupport::PeerProcess& emulator, const QString& host)
    {
        QStringList command {QStringLiteral("/usr/bin/python3"),
                             QStringLiteral(TEST_SOURCE_DIR "/../../peers/camera_emulator.py"),
                             QStringLiteral("--host"),
                             host,
                             QStringLiteral("--port"),
                             QStringLiteral("15740"),
                             QStringLiteral("--log"),
                             log};
        for (const QString& card : m_cards)
            command << QStringLiteral("--card") << card;
        // The previews are pictures, as a camera's are: a preview that is none never becomes a
        // thumbnail, so each shot's would wait for its file in the vault.
        if (m_previews == Previews::pictures)
            command << QStringLiteral("--misbehave") << QStringLiteral("jpeg-previews");
        for (const QString& misbehaviour : m_misbehaviours)
            command << QStringLiteral("--misbehave") << misbehaviour;
        return emulator.startUntil(command, "PORT ");
    }

    const Namespaces& m_spaces;
    QStringList m_cards;
    QStringList m_misbehaviours;
    Previews m_previews;
    testsupport::PeerProcess m_emulator;
    testsupport::PeerProcess m_accessPointEmulator;
    testsupport::PeerProcess m_responder;
};

// This computer's system bus: BlueZ's part played by the scripted camera, and NetworkManager's
// mock when a road needs it. The bus's address goes into this process's environment, so that the
// test reads the adapter's address through Qt Bluetooth as the application does. A road whose
// peer brings a system bus of its own (Avahi's) gives its address, and that bus is used instead
// of a new one.
class SystemBus {
public:
    bool start(const QString& existing = {})
    {
        m_address = existing.isEmpty() ? testsupport::startDBusDaemon(m_daemon) : existing;
        if (m_address.isEmpty())
            return false;
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
        // Qt 6.4 cannot ask the mock for BlueZ's version and would fall back to the kernel's socket.
        qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
        return true;
    }
    const QString& address() const { return m_address; }

private:
    testsupport::PeerProcess m_daemon;
    QString m_address;
};

} // namespace road
