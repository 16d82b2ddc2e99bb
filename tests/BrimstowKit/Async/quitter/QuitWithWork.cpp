// A program that quits while its worker threads are still at work, as the application's main
// does: the event loop returns, then endProgram. Each worker, told to stop, winds down for a
// while and posts to the main thread, which must still have its application object. The work
// of the shared pool, of Qt's pool and of a thread of its own says when it starts and ends.
//   QuitWithWork LIMIT_MS          every worker stops when told
//   QuitWithWork LIMIT_MS stuck    a thread of its own and a job of a WorkPool that do not stop
//                                  hold up the quit
// The event loop ends with status 7, which the program must end with.
#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Async/StopOnExit.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int loopStatus = 7;
int workers = 3;

void say(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Tells the main thread that one more worker is at work; the last one ends the event loop.
void started()
{
    kit::postToMain([] {
        static int count = 0;
        if (++count == workers)
            QCoreApplication::exit(loopStatus);
    });
}

// Works until told to stop, winds down, and posts to the main thread at the very end.
void work(const std::shared_ptr<std::atomic<bool>>& stop, const char* ended)
{
    started();
    while (!stop->load())
        std::this_thread::sleep_for(5ms);
    std::this_thread::sleep_for(300ms);
    say(ended);
    kit::postToMain([] { say("a posted call ran after the quit"); });
}

// A job of a pool of its own that never ends.
QCoro::Task<> stuckListing()
{
    static const kit::WorkPool pool(QStringLiteral("the stuck listings"), 1);
    auto listing = [] {
        started();
        std::this_thread::sleep_for(60s);
    };
    co_await pool.offMain(std::move(listing));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const std::chrono::milliseconds limit(arguments.value(1).toLongLong());
    const bool stuck = arguments.value(2) == QStringLiteral("stuck");

    auto stop = std::make_shared<std::atomic<bool>>(false);
    const kit::StopOnExit told([stop] { stop->store(true); });
    kit::offMainDetached([stop] { work(stop, "the shared pool's work ended"); });
    QThreadPool::globalInstance()->start([stop] { work(stop, "Qt's pool's work ended"); });
    if (stuck) {
        ++workers;
        kit::spawn(stuckListing);
        kit::startWorkerThread(QStringLiteral("a read that never ends"), [] {
            started();
            std::this_thread::sleep_for(60s);
            kit::postToMain([] {});
        });
    } else {
        auto own = std::make_shared<std::atomic<bool>>(false);
        kit::startWorkerThread(
            QStringLiteral("a worker of its own"), [own] { work(own, "the own thread's work ended"); },
            [own] { own->store(true); });
    }
    const int status = kit::endProgram(QCoreApplication::exec(), limit);
    say("the workers ended");
    return status;
}
