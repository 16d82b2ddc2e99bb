#include "BrimstowKit/Async/OffMain.h"

#include "BrimstowKit/Async/StopOnExit.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"

#include <QDeadlineTimer>
#include <QThreadPool>

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <semaphore>
#include <thread>
#include <utility>
#include <vector>

namespace kit::detail {

namespace {

// Blocking work waits on disks and networks more than it computes, so the pool grows well past
// the number of cores before work queues up, as the system's own queue for such work does.
constexpr int poolThreads = 64;

QThreadPool& pool()
{
    static QThreadPool* instance = [] {
        auto* created = new QThreadPool;
        created->setMaxThreadCount(poolThreads);
        return created;
    }();
    return *instance;
}

// A pool endWorkerThreads waits for, with what the log calls it.
struct NamedPool {
    QThreadPool* pool;
    QString name;
};

// Every WorkPool made, for endWorkerThreads.
QMutex workPoolsLock;
std::vector<NamedPool>& workPools()
{
    static auto* pools = new std::vector<NamedPool>;
    return *pools;
}

// The threads of workerThread still running, by what they do, and the threads of
// startWorkerThread not yet joined: endWorkerThreads joins them, so that none is still ending
// (its thread's own data going) while the program's end runs.
struct WorkerThreads {
    std::mutex lock;
    std::condition_variable ended;
    std::map<uint64_t, QString> running;
    std::map<uint64_t, std::thread> unjoined;
    uint64_t lastId = 0;
};

// Never destroyed: a detached thread may end while the program's statics go.
WorkerThreads& workerThreads()
{
    static auto* threads = new WorkerThreads;
    return *threads;
}

// The threads of startWorkerThread whose work has ended, taken out of `threads` to be joined;
// with `all`, the others too.
std::vector<std::thread> takeUnjoined(WorkerThreads& threads, bool all)
{
    std::vector<std::thread> taken;
    const std::lock_guard locked(threads.lock);
    for (auto each = threads.unjoined.begin(); each != threads.unjoined.end();) {
        if (all || !threads.running.contains(each->first)) {
            taken.push_back(std::move(each->second));
            each = threads.unjoined.erase(each);
        } else {
            ++each;
        }
    }
    return taken;
}

// A new thread counted as running under `id`.
std::thread countedThread(uint64_t* counted, QString name, std::function<void()> work, std::function<void()> stop)
{
    WorkerThreads& threads = workerThreads();
    {
        const std::lock_guard locked(threads.lock);
        *counted = ++threads.lastId;
        threads.running.emplace(*counted, std::move(name));
    }
    auto told = stop ? std::make_unique<StopOnExit>(std::move(stop)) : nullptr;
    return std::thread([id = *counted, work = std::move(work), told = std::move(told)]() mutable {
        work();
        // What the work holds goes before its end is counted: none of it outlives the wait.
        work = {};
        told.reset();
        WorkerThreads& threads = workerThreads();
        const std::lock_guard locked(threads.lock);
        threads.running.erase(id);
        threads.ended.notify_all();
    });
}

// What is still at work in `pools` and on threads of its own.
QStringList stillRunning(const std::vector<NamedPool>& pools)
{
    QStringList running;
    for (const NamedPool& each : pools) {
        if (const int active = each.pool->activeThreadCount())
            running.append(countedLine(active, QStringLiteral("1 job on "), QStringLiteral("%1 jobs on ")) + each.name);
    }
    WorkerThreads& threads = workerThreads();
    const std::lock_guard locked(threads.lock);
    for (const auto& [id, name] : threads.running)
        running.append(name);
    return running;
}

} // namespace

void runOnPool(std::function<void()> job)
{
    pool().start(std::move(job));
}

void runOnPool(std::function<void()> job, QThreadPool* pool)
{
    pool->start(std::move(job));
}

namespace {
thread_local bool inlineWork = false;
} // namespace

} // namespace kit::detail

namespace kit {

WorkPool::WorkPool(QString name, int threads) : m_pool(new QThreadPool)
{
    m_pool->setMaxThreadCount(threads);
    const QMutexLocker locked(&detail::workPoolsLock);
    detail::workPools().push_back({m_pool, std::move(name)});
}

std::thread workerThread(QString name, std::function<void()> work, std::function<void()> stop)
{
    uint64_t id = 0;
    return detail::countedThread(&id, std::move(name), std::move(work), std::move(stop));
}

void startWorkerThread(QString name, std::function<void()> work, std::function<void()> stop)
{
    detail::WorkerThreads& threads = detail::workerThreads();
    // The threads that have ended since the last start are joined here, so that they do not pile up.
    for (std::thread& ended : detail::takeUnjoined(threads, false))
        ended.join();
    uint64_t id = 0;
    std::thread thread = detail::countedThread(&id, std::move(name), std::move(work), std::move(stop));
    const std::lock_guard locked(threads.lock);
    threads.unjoined.emplace(id, std::move(thread));
}

bool endWorkerThreads(std::chrono::milliseconds limit)
{
    StopOnExit::stopAll();
    std::vector<detail::NamedPool> pools {{&detail::pool(), QStringLiteral("the blocking-work pool")}};
    // Qt's pool goes with the application object.
    if (QThreadPool* qtPool = QThreadPool::globalInstance())
        pools.push_back({qtPool, QStringLiteral("Qt's pool")});
    {
        const QMutexLocker locked(&detail::workPoolsLock);
        for (const detail::NamedPool& each : detail::workPools())
            pools.push_back(each);
    }
    const QDeadlineTimer deadline(limit);
    const auto remaining = [&deadline] { return std::max<qint64>(deadline.remainingTime(), 0); };
    bool ended = true;
    for (const detail::NamedPool& each : pools)
        ended = each.pool->waitForDone(int(remaining())) && ended;
    detail::WorkerThreads& threads = detail::workerThreads();
    {
        std::unique_lock locked(threads.lock);
        ended = threads.ended.wait_for(locked, std::chrono::milliseconds(remaining()), [&threads] {
            return threads.running.empty();
        }) && ended;
    }
    // A thread whose work has ended is joined; one still at work past the limit is let go.
    for (std::thread& each : detail::takeUnjoined(threads, false))
        each.join();
    if (!ended) {
        appLog(QStringLiteral("Work still running after %1 ms: ").arg(qint64(limit.count()))
               + detail::stillRunning(pools).join(QStringLiteral(", ")));
        for (std::thread& each : detail::takeUnjoined(threads, true))
            each.detach();
    }
    return ended;
}

int endProgram(int status, std::chrono::milliseconds limit, const std::function<int(int status)>& pastLimit)
{
    if (endWorkerThreads(limit))
        return status;
    appLog(QStringLiteral("Ending at once, without waiting for it."));
    const int end = pastLimit ? pastLimit(status) : status;
    std::fflush(nullptr);
    std::_Exit(end);
}

bool runsInline()
{
    return detail::inlineWork;
}

// On the main thread the work would run without the event loop that resumes what it waits for,
// and every task the loop runs meanwhile would do its blocking work in place: refused in every build.
InlineWork::InlineWork() : m_outer(detail::inlineWork)
{
    if (isMainThread())
        throw Error(QStringLiteral("Work done in place may not run on the main thread."));
    detail::inlineWork = true;
}

InlineWork::~InlineWork()
{
    detail::inlineWork = m_outer;
}

bool finishInline(std::function<void()> work, std::chrono::milliseconds limit)
{
    auto done = std::make_shared<std::binary_semaphore>(0);
    startWorkerThread(QStringLiteral("work that ends before the quit"), [work = std::move(work), done] {
        {
            const InlineWork scope;
            work();
        }
        done->release();
    });
    return done->try_acquire_for(limit);
}

} // namespace kit
