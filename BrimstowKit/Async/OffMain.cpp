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

// Every WorkPool made, for endWorkerThreads.
QMutex workPoolsLock;
std::vector<QThreadPool*>& workPools()
{
    static auto* pools = new std::vector<QThreadPool*>;
    return *pools;
}

// The threads of workerThread still running, by what they do.
struct WorkerThreads {
    std::mutex lock;
    std::condition_variable ended;
    std::map<uint64_t, QString> running;
    uint64_t lastId = 0;
};

// Never destroyed: a detached thread may end while the program's statics go.
WorkerThreads& workerThreads()
{
    static auto* threads = new WorkerThreads;
    return *threads;
}

// A pool endWorkerThreads waits for, with what the log calls it.
struct NamedPool {
    QThreadPool* pool;
    QString name;
};

// What is still at work in `pools` and on threads of its own.
QStringList stillRunning(const std::vector<NamedPool>& pools)
{
    QStringList running;
    for (const NamedPool& each : pools) {
        if (const int active = each.pool->activeThreadCount())
            running.append(QStringLiteral("%1 jobs on %2").arg(active).arg(each.name));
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

WorkPool::WorkPool(int threads) : m_pool(new QThreadPool)
{
    m_pool->setMaxThreadCount(threads);
    const QMutexLocker locked(&detail::workPoolsLock);
    detail::workPools().push_back(m_pool);
}

std::thread workerThread(QString name, std::function<void()> work, std::function<void()> stop)
{
    detail::WorkerThreads& threads = detail::workerThreads();
    uint64_t id = 0;
    {
        const std::lock_guard locked(threads.lock);
        id = ++threads.lastId;
        threads.running.emplace(id, std::move(name));
    }
    auto told = stop ? std::make_unique<StopOnExit>(std::move(stop)) : nullptr;
    return std::thread([id, work = std::move(work), told = std::move(told)]() mutable {
        work();
        // What the work holds goes before its end is counted: none of it outlives the wait.
        work = {};
        told.reset();
        detail::WorkerThreads& threads = detail::workerThreads();
        const std::lock_guard locked(threads.lock);
        threads.running.erase(id);
        threads.ended.notify_all();
    });
}

void startWorkerThread(QString name, std::function<void()> work, std::function<void()> stop)
{
    workerThread(std::move(name), std::move(work), std::move(stop)).detach();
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
        for (QThreadPool* each : detail::workPools())
            pools.push_back({each, QStringLiteral("a pool of its own")});
    }
    const QDeadlineTimer deadline(limit);
    const auto remaining = [&deadline] { return std::max<qint64>(deadline.remainingTime(), 0); };
    bool ended = true;
    for (const detail::NamedPool& each : pools)
        ended = each.pool->waitForDone(int(remaining())) && ended;
    {
        detail::WorkerThreads& threads = detail::workerThreads();
        std::unique_lock locked(threads.lock);
        ended = threads.ended.wait_for(locked, std::chrono::milliseconds(remaining()), [&threads] {
            return threads.running.empty();
        }) && ended;
    }
    if (!ended)
        appLog(QStringLiteral("Work still running after %1 ms: ").arg(qint64(limit.count()))
               + detail::stillRunning(pools).join(QStringLiteral(", ")));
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
