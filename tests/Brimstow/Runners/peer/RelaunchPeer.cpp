// A stand-in for the application in the relaunch hand-over test: it takes the single-instance
// lock at start as the application does (waiting a short while for a running copy, 45 s for one
// marked ending), and with --relaunch it restarts itself (or the program $BRIMSTOW_PEER_PROGRAM)
// through the relaunch runner and takes a while to quit, as the vault's give-back does; with
// --stay it goes on running until it is ended. Each step is one line "<pid> <step>" appended
// to the file $BRIMSTOW_PEER_LOG; the lock file is $BRIMSTOW_PEER_LOCK.
#include "Brimstow/Runners/RelaunchRunner.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Platform/InstanceLock.h"

#include "CameraMachine/Models/RelaunchWords.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <memory>

#include <unistd.h>

namespace {

void say(const char* step)
{
    QFile log(qEnvironmentVariable("BRIMSTOW_PEER_LOG"));
    if (log.open(QIODevice::Append))
        log.write(QByteArray::number(::getpid()) + ' ' + step + '\n');
}

std::chrono::milliseconds setting(const char* name, int fallback)
{
    bool number = false;
    const int value = qEnvironmentVariableIntValue(name, &number);
    return std::chrono::milliseconds(number ? value : fallback);
}

// Takes the lock, then runs or relaunches; the lock lives until the program ends.
QCoro::Task<> start(QCoreApplication* app, std::optional<kit::InstanceLock>* lock,
                    std::unique_ptr<app::RelaunchRunner>* runner)
{
    *lock = co_await kit::InstanceLock::take(qEnvironmentVariable("BRIMSTOW_PEER_LOCK"),
                                             setting("BRIMSTOW_PEER_PATIENCE_MS", 1000), std::chrono::seconds(45));
    if (!*lock) {
        say("gave way");
        app->exit(0);
        co_return;
    }
    say("running");
    if (app->arguments().contains(QStringLiteral("--stay")))
        co_return;
    if (!app->arguments().contains(QStringLiteral("--relaunch"))) {
        app->exit(0);
        co_return;
    }
    app::RelaunchRunner::Services services = app::RelaunchRunner::systemServices(
        **lock, qEnvironmentVariable("BRIMSTOW_PEER_PROGRAM", QCoreApplication::applicationFilePath()));
    const std::chrono::milliseconds quitting = setting("BRIMSTOW_PEER_QUIT_MS", 3000);
    services.quit = [app, quitting] {
        say("quitting");
        QTimer::singleShot(quitting, app, [app] {
            say("ended");
            app->exit(0);
        });
    };
    *runner = std::make_unique<app::RelaunchRunner>(services);
    (*runner)->stepper().post(machine::RelaunchWords::Inputs::relaunch);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    say("start");
    std::optional<kit::InstanceLock> lock;
    std::unique_ptr<app::RelaunchRunner> runner;
    kit::spawn(start, &app, &lock, &runner);
    return kit::endProgram(app.exec(), std::chrono::seconds(10));
}
