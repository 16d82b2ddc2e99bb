#include "BrimstowKit/Async/OffMain.h"

#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QDeadlineTimer>
#include <QThreadPool>

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <memory>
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

bool endWorkerThreads(std::chrono::milliseconds limit)
{
    std::vector<QThreadPool*> pools {&detail::pool()};
    // Qt's pool goes with the application object.
    if (QThreadPool* qtPool = QThreadPool::globalInstance())
        pools.push_back(qtPool);
    {
        const QMutexLocker locked(&detail::workPoolsLock);
        pools.insert(pools.end(), detail::workPools().begin(), detail::workPools().end());
    }
    const QDeadlineTimer deadline(limit);
    bool ended = true;
    for (QThreadPool* each : pools)
        ended = each->waitForDone(int(std::max<qint64>(deadline.remainingTime(), 0))) && ended;
    return ended;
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
    std::thread worker([work = std::move(work), done] {
        {
            const InlineWork scope;
            work();
        }
        done->release();
    });
    worker.detach();
    return done->try_acquire_for(limit);
}

} // namespace kit
