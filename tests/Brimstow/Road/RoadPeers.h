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
#include "support/PrivateBus.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <memory>

namespace road {

inline bool run(const QStringList& command)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(command.first(), command.mid(1));
    return process.waitForFinished(30'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Opens the named namespace's handle, or -1.
inline int namespaceHandle(const QString& space)
{
    return ::open(QFile::encodeName(QStringLiteral("/run/netns/") + space).constData(), O_RDONLY | O_CLOEXEC);
}

// Runs `work` with this thread in the named namespace, so that what it starts lives there too.
template<typename Work>
bool inNamespace(const QString& space, Work work)
{
    const int home = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    const int target = namespaceHandle(space);
    const bool entered = home >= 0 && target >= 0 && ::setns(target, CLONE_NEWNET) == 0;
    if (entered) {
        work();
        ::setns(home, CLONE_NEWNET);
    }
    if (target >= 0)
        ::close(target);
    if (home >= 0)
        ::close(home);
    return entered;
}

// The camera's LAN: the camera at 10.77.0.1, this computer at 10.77.0.2, nothing else and no
// default route, so every search and connection stays between the two namespaces.
class Namespaces {
public:
    static inline const QString cameraAddress = QStringLiteral("10.77.0.1");
    static inline const QString appAddress = QStringLiteral("10.77.0.2");

    bool up()
    {
        const QString tag = QString::number(::getpid());
        m_camera = QStringLiteral("bs-road-cam-") + tag;
        m_app = QStringLiteral("bs-road-app-") + tag;
        const QList<QStringList> steps {
            {"ip", "netns", "add", m_camera},
            {"ip", "netns", "add", m_app},
            {"ip", "-n", m_camera, "link", "set", "lo", "up"},
            {"ip", "-n", m_app, "link", "set", "lo", "up"},
            {"ip", "-n", m_app, "link", "add", "lan0", "type", "veth", "peer", "name", "eth0", "netns", m_camera},
            {"ip", "-n", m_camera, "addr", "add", cameraAddress + "/24", "dev", "eth0"},
            {"ip", "-n", m_app, "addr", "add", appAddress + "/24", "dev", "lan0"},
            {"ip", "-n", m_camera, "link", "set", "eth0", "up"},
            {"ip", "-n", m_app, "link", "set", "lan0", "up"},
        };
        for (const QStringList& step : steps)
            if (!run(step))
                return false;
        // The main thread goes into this computer's namespace and stays there until the end.
        m_home = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
        const int target = namespaceHandle(m_app);
        const bool entered = m_home >= 0 && target >= 0 && ::setns(target, CLONE_NEWNET) == 0;
        if (target >= 0)
            ::close(target);
        return entered;
    }

    // The camera's own access point beside its LAN, on a second veth pair: the camera at
    // 192.168.122.1 on "ap0", this computer at 192.168.122.2 on "wlan0", the interface that
    // NetworkManager's mock names as the Wi-Fi device.
    static inline const QString accessPointAddress = QStringLiteral("192.168.122.1");
    static inline const QString wifiInterface = QStringLiteral("wlan0");
    bool addAccessPoint() const
    {
        const QList<QStringList> steps {
            {"ip", "-n", m_app, "link", "add", wifiInterface, "type", "veth", "peer", "name", "ap0", "netns", m_camera},
            {"ip", "-n", m_camera, "addr", "add", accessPointAddress + "/24", "dev", "ap0"},
            {"ip", "-n", m_app, "addr", "add", "192.168.122.2/24", "dev", wifiInterface},
            {"ip", "-n", m_camera, "link", "set", "ap0", "up"},
            {"ip", "-n", m_app, "link", "set", wifiInterface, "up"},
        };
        for (const QStringList& step : steps)
            if (!run(step))
                return false;
        return true;
    }

    // Takes the camera's side of the link down or up, as a camera leaving and coming back does.
    bool setLink(bool up) const { return run({"ip", "-n", m_camera, "link", "set", "eth0", up ? "up" : "down"}); }

    ~Namespaces()
    {
        if (m_home >= 0) {
            ::setns(m_home, CLONE_NEWNET);
            ::close(m_home);
        }
        for (const QString& space : {m_app, m_camera}) {
            if (space.isEmpty())
                continue;
            // A namespace with processes left in it outlives its deletion: the camera's go now;
            // this computer's keyring and its bus stay with the test program, which ends them.
            if (space == m_app) {
                run({"ip", "netns", "del", space});
                continue;
            }
            QProcess pids;
            pids.start(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("pids"), space});
            pids.waitForFinished(5000);
            for (const QByteArray& pid : pids.readAllStandardOutput().split('\n'))
                if (const int process = pid.trimmed().toInt(); process > 0 && process != ::getpid())
                    ::kill(process, SIGKILL);
            run({"ip", "netns", "del", space});
        }
    }

    const QString& camera() const { return m_camera; }
    const QString& app() const { return m_app; }

private:
    QString m_camera;
    QString m_app;
    int m_home = -1;
};

// A peer script run to its end by the test; killed with the object.
class PeerProcess {
public:
    ~PeerProcess() { stop(); }
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // Starts it and waits for a line of standard output that starts with `ready`.
    bool start(const QStringList& command, const QByteArray& ready)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(command.first(), command.mid(1));
        if (!m_process.waitForStarted(10'000))
            return false;
        while (m_process.waitForReadyRead(15'000)) {
            while (m_process.canReadLine())
                if (m_process.readLine().startsWith(ready))
                    return true;
        }
        return false;
    }

private:
    QProcess m_process;
};

// The camera's side on its LAN: sshd on port 22 of its address (and its own test port on
// loopback), the PTP/IP emulator on its loopback port 15740 behind it, and the SSDP responder
// that answers with the tail of the serial the emulator reports.
class CameraSide {
public:
    CameraSide(const Namespaces& spaces, const QStringList& cards, const QStringList& misbehaviours = {})
        : m_spaces(spaces), m_cards(cards), m_misbehaviours(misbehaviours)
    {
    }

    bool start(const QString& log)
    {
        bool started = false;
        const bool entered = inNamespace(m_spaces.camera(), [&] {
            server = std::make_unique<testsupport::SSHServer>(
                QStringLiteral("ed25519"),
                QStringList {QStringLiteral("Port 22"), QStringLiteral("ListenAddress ") + Namespaces::cameraAddress});
            started = server->running && startEmulator(log)
                && m_responder.start({QStringLiteral("/usr/bin/python3"),
                                      QStringLiteral(TEST_SOURCE_DIR "/../../peers/ssdp_camera.py"),
                                      QStringLiteral("--join"), Namespaces::cameraAddress, QStringLiteral("--persona"),
                                      Namespaces::cameraAddress + QStringLiteral("=good:0EMU0001")},
                                     "ready");
        });
        return entered && started;
    }

    // The camera switched off, its SSH server still answering: channels fail at the PTP step.
    void stopEmulator() { m_emulator.stop(); }

    // The emulator again, as a camera that was switched off and on (same cards).
    bool restartEmulator(const QString& log, const QStringList& misbehaviours)
    {
        m_emulator.stop();
        m_misbehaviours = misbehaviours;
        bool started = false;
        inNamespace(m_spaces.camera(), [&] { started = startEmulator(log); });
        return started;
    }

    // The emulator on the same cards at the camera's address on its access point.
    bool startOnAccessPoint(const QString& log)
    {
        bool started = false;
        inNamespace(m_spaces.camera(),
                    [&] { started = startEmulator(log, m_accessPointEmulator, Namespaces::accessPointAddress); });
        return started;
    }

    std::unique_ptr<testsupport::SSHServer> server;

private:
    bool startEmulator(const QString& log) { return startEmulator(log, m_emulator, QStringLiteral("127.0.0.1")); }
    bool startEmulator(const QString& log, PeerProcess& emulator, const QString& host)
    {
        QStringList command {QStringLiteral("/usr/bin/python3"),
                             QStringLiteral(TEST_SOURCE_DIR "/../../peers/camera_emulator.py"),
                             QStringLiteral("--host"), host, QStringLiteral("--port"), QStringLiteral("15740"),
                             QStringLiteral("--log"), log,
                             // Ends with this program, also when it dies without cleaning up.
                             QStringLiteral("--exit-with-stdin")};
        for (const QString& card : m_cards)
            command << QStringLiteral("--card") << card;
        for (const QString& misbehaviour : m_misbehaviours)
            command << QStringLiteral("--misbehave") << misbehaviour;
        return emulator.start(command, "PORT ");
    }

    const Namespaces& m_spaces;
    QStringList m_cards;
    QStringList m_misbehaviours;
    PeerProcess m_emulator;
    PeerProcess m_accessPointEmulator;
    PeerProcess m_responder;
};

// This computer's system bus: BlueZ's part played by the scripted camera, and NetworkManager's
// mock when a road needs it. The bus's address goes into this process's environment, so that the
// test reads the adapter's address through Qt Bluetooth as the application does.
class SystemBus {
public:
    bool start()
    {
        m_address = testsupport::startDBusDaemon(m_daemon);
        if (m_address.isEmpty())
            return false;
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
        // Qt 6.4 cannot ask the mock for BlueZ's version and would fall back to the kernel's socket.
        qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
        return true;
    }
    ~SystemBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    const QString& address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace road
