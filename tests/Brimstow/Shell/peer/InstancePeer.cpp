// A stand-in for the application in the single-instance tests: it starts as the application does
// (SingleInstance::ensureSingleInstance on the lock file $BRIMSTOW_PEER_LOCK) and, while it runs, shows its
// window when a newcomer asks. Each step is one line "<pid> <step>" appended to $BRIMSTOW_PEER_LOG:
// "start", "running", "shown" (asked by a newcomer), "gave way" (it quit for a running copy),
// "ending" (it marked itself ending after $BRIMSTOW_PEER_END_MS), "ended". It runs for
// $BRIMSTOW_PEER_RUN_MS, then quits; a copy marked ending takes $BRIMSTOW_PEER_QUIT_MS to quit.
#include "Brimstow/Shell/SingleInstance.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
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

int setting(const char* name, int fallback)
{
    bool number = false;
    const int value = qEnvironmentVariableIntValue(name, &number);
    return number ? value : fallback;
}

QCoro::Task<> start(QCoreApplication* app, std::unique_ptr<app::SingleInstance>* instance)
{
    *instance = co_await app::SingleInstance::ensureSingleInstance(
        qEnvironmentVariable("BRIMSTOW_PEER_LOCK"),
        std::chrono::milliseconds(setting("BRIMSTOW_PEER_PATIENCE_MS", 10000)));
    if (!*instance) {
        say("gave way");
        app->exit(0);
        co_return;
    }
    say("running");
    QObject::connect(instance->get(), &app::SingleInstance::showRequested, [] { say("shown"); });
    const int end = setting("BRIMSTOW_PEER_END_MS", -1);
    if (end >= 0) {
        QTimer::singleShot(end, app, [app, instance] {
            (*instance)->endNow();
            say("ending");
            // Quitting that takes a while, the main thread blocked as it is while the vault is
            // given back.
            QTimer::singleShot(0, app, [app] {
                QThread::msleep(setting("BRIMSTOW_PEER_QUIT_MS", 0));
                say("ended");
                app->exit(0);
            });
        });
    }
    QTimer::singleShot(setting("BRIMSTOW_PEER_RUN_MS", 3000), app, [app] {
        say("ended");
        app->exit(0);
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    say("start");
    std::unique_ptr<app::SingleInstance> instance;
    kit::spawn(start, &app, &instance);
    return kit::endProgram(app.exec(), std::chrono::seconds(10));
}
