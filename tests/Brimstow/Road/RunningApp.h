#pragma once

// The application binary as a user runs it, offscreen unless the test gives it a display, on one
// "computer": a home, data, configuration, cache, state and runtime folder of its own (so its own
// holder id, app database, camera list and instance lock). The test reads what it prints (its
// log) and its files.

#include "BrimstowKit/CameraLink/BlueZMock.h"
#include "support/PeerProcess.h"
#include "support/WaitUntil.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <chrono>
#include <functional>

namespace road {

using namespace std::chrono_literals;

class Computer {
public:
    explicit Computer(const QString& root) : m_root(root)
    {
        for (const QString& folder : {home(), data(), config(), cache(), state(), runtime()})
            QDir().mkpath(folder);
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString home() const { return m_root + QStringLiteral("/home"); }
    QString data() const { return m_root + QStringLiteral("/data"); }
    QString config() const { return m_root + QStringLiteral("/config"); }
    QString cache() const { return m_root + QStringLiteral("/cache"); }
    QString state() const { return m_root + QStringLiteral("/state"); }
    QString runtime() const { return m_root + QStringLiteral("/runtime"); }
    // The application's own folders in them.
    QString support() const { return data() + QStringLiteral("/Brimstow"); }
    QString preferences() const { return config() + QStringLiteral("/Brimstow/app.brimstow.conf"); }
    QString logFile() const { return state() + QStringLiteral("/Brimstow/Brimstow.log"); }

    QProcessEnvironment environment(const QString& systemBus) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache());
        environment.insert(QStringLiteral("XDG_STATE_HOME"), state());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), systemBus);
        environment.insert(QStringLiteral("BLUETOOTH_FORCE_DBUS_LE_VERSION"), QStringLiteral("5.66"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // The model lives until the process ends, on purpose, so the leak check at exit has
        // nothing to say about the application.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        return environment;
    }

private:
    QString m_root;
};

class RunningApp {
public:
    // `overrides` go over the computer's environment (a display, a session bus), `arguments` to
    // the program, the application's binary unless another path of it is given.
    RunningApp(const Computer& computer, const QString& systemBus, const QProcessEnvironment& overrides = {},
               const QStringList& arguments = {}, const QString& program = QStringLiteral(BRIMSTOW_APP))
    {
        QProcessEnvironment environment = computer.environment(systemBus);
        for (const QString& key : overrides.keys())
            environment.insert(key, overrides.value(key));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setWorkingDirectory(computer.home());
        m_process.start(program, arguments);
        EXPECT_TRUE(m_process.waitForStarted(10'000));
    }
    ~RunningApp()
    {
        if (m_process.state() != QProcess::NotRunning)
            kill();
    }
    RunningApp(const RunningApp&) = delete;
    RunningApp& operator=(const RunningApp&) = delete;

    // Everything it printed so far.
    const QByteArray& output()
    {
        m_output += m_process.readAll();
        return m_output;
    }

    bool running() const { return m_process.state() == QProcess::Running; }
    qint64 processId() const { return m_process.processId(); }

    // Waits for the program to end by itself; its exit status, or -1 when it did not end in time
    // or crashed.
    int waitForExit(std::chrono::milliseconds limit)
    {
        const bool ended = waitUntil([this] { return !running(); }, limit);
        output();
        return ended && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    // Waits, with the event loop running and the application's output collected, until `done`
    // holds; `tick` runs every half second meanwhile.
    ::testing::AssertionResult waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                                         const std::function<void()>& tick = {})
    {
        auto nextTick = std::chrono::steady_clock::now();
        return testsupport::waitUntil(
            [&] {
                output();
                if (tick && std::chrono::steady_clock::now() >= nextTick) {
                    tick();
                    nextTick = std::chrono::steady_clock::now() + 500ms;
                }
                return done();
            },
            limit);
    }

    // Waits for a printed line that holds `text`.
    ::testing::AssertionResult waitFor(const QByteArray& text, std::chrono::milliseconds limit,
                                       const std::function<void()>& tick = {})
    {
        return waitUntil([&] { return output().contains(text); }, limit, tick)
            << " (for \"" << text.toStdString() << "\" in the output)";
    }

    // The user's quit: the window system's termination request.
    void quit()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(20'000))
            kill();
        output();
    }

    // SIGTERM, as the session sends at logout, without waiting for the end.
    void requestTermination() { m_process.terminate(); }

    // kill -9: nothing of the application runs after it.
    void kill()
    {
        // A pid of 0 would be this whole process group.
        if (const qint64 pid = m_process.processId(); pid > 0)
            ::kill(pid_t(pid), SIGKILL);
        m_process.waitForFinished(10'000);
        output();
    }

private:
    testsupport::PeerProcess m_process;
    QByteArray m_output;
};

} // namespace road
