#pragma once

// The scripted camera (tests/peers/ble_camera.py) on a private system bus, for the link's tests
// against Qt Bluetooth's real BlueZ client. The bus is started once per test program, before
// anything opens the system bus; each test starts its own camera, which owns org.bluez.

#include "tests/support/PeerProcess.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/SkipUnlessCI.h"
#include "tests/support/WaitUntil.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace testsupport {

// The private bus, for the whole program. Made with `onFirstUse`, it starts when a test first
// asks whether it is ready rather than with the program: a program with death tests re-runs itself
// for each, and a bus started there would outlive the dying copy and hold its report pipe open.
class PrivateSystemBus : public ::testing::Environment {
public:
    explicit PrivateSystemBus(bool onFirstUse = false) : m_onFirstUse(onFirstUse) { s_bus = this; }

    void SetUp() override
    {
        if (!m_onFirstUse)
            start();
    }
    void TearDown() override
    {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

    static bool ready()
    {
        if (!s_ready && s_bus && s_bus->m_onFirstUse && !s_bus->m_tried)
            s_bus->start();
        return s_ready;
    }

private:
    void start()
    {
        m_tried = true;
        const QString address = startDBusDaemon(m_daemon);
        if (address.isEmpty()) {
            return;
        }
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
        // Qt 6.4 cannot ask the mock for BlueZ's version and would fall back to the kernel's socket.
        qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
        s_ready = true;
    }

    PeerProcess m_daemon;
    bool m_onFirstUse = false;
    bool m_tried = false;
    static inline bool s_ready = false;
    static inline PrivateSystemBus* s_bus = nullptr;
};

// One scripted camera: commands go to its standard input, and the lines it prints tell what the
// client did to it.
class CameraPeer {
public:
    static constexpr const char* address = "11:22:33:44:55:66";

    // False (after failing or skipping the test) when the peer cannot run here.
    bool start(QStringList arguments = {})
    {
        const QString script = QStringLiteral(TEST_SOURCE_DIR "/../../peers/ble_camera.py");
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral("/usr/bin/python3"), QStringList {script} + arguments);
        if (!m_process.waitForStarted(5000)) {
            return false;
        }
        return waitFor(QStringLiteral("READY"));
    }

    ~CameraPeer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(2000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    void send(const QString& command)
    {
        m_process.write(command.toUtf8() + '\n');
        m_process.waitForBytesWritten(2000);
        EXPECT_TRUE(waitFor(QStringLiteral("did "))) << command.toStdString();
    }

    // A command sent without waiting for the peer, from inside the event loop.
    void post(const QString& command) { m_process.write(command.toUtf8() + '\n'); }

    // Every line the peer printed so far.
    QStringList lines()
    {
        collect();
        return m_lines;
    }

    bool saw(const QString& line) { return lines().contains(line); }

    // Waits, with the event loop running so the program under test answers the peer, for a line
    // after the last one waited for that starts with `prefix`.
    ::testing::AssertionResult waitFor(const QString& prefix, std::chrono::milliseconds limit = waitLimit)
    {
        return waitUntil(
                   [&] {
                       collect();
                       for (qsizetype i = m_seen; i < m_lines.size(); ++i) {
                           if (m_lines[i].startsWith(prefix)) {
                               m_seen = i + 1;
                               return true;
                           }
                       }
                       return false;
                   },
                   limit)
            << " (a line of the camera peer starting \"" << prefix.toStdString() << "\")";
    }

    QString errors() { return QString::fromUtf8(m_process.readAllStandardError()); }

private:
    void collect()
    {
        m_buffer += m_process.readAllStandardOutput();
        for (qsizetype end; (end = m_buffer.indexOf('\n')) >= 0;) {
            m_lines.append(QString::fromUtf8(m_buffer.left(end)));
            m_buffer.remove(0, end + 1);
        }
    }

    PeerProcess m_process;
    QByteArray m_buffer;
    QStringList m_lines;
    qsizetype m_seen = 0;
};

} // namespace testsupport

// Starts the camera peer or ends the test: skipped on a machine without the bus or dbusmock,
// failed in CI.
#define START_CAMERA_PEER(peer, ...)                                                                                   \
    do {                                                                                                               \
        if (!testsupport::PrivateSystemBus::ready())                                                                   \
            SKIP_UNLESS_CI("dbus-daemon is not installed (tools/packages/cameralink.list)");                           \
        if (!(peer).start(__VA_ARGS__))                                                                                \
            SKIP_UNLESS_CI("the scripted camera does not start: python3-dbusmock, python3-dbus and python3-gi are "    \
                           "needed (tools/packages/cameralink.list): "                                                 \
                           + (peer).errors().toStdString());                                                           \
    } while (false)
