#include "BrimstowKit/Async/OffMain.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <QThreadPool>

#include <utility>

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

} // namespace

void runOnPool(std::function<void()> job)
{
    pool().start(std::move(job));
}

namespace {
thread_local bool inlineWork = false;
} // namespace

bool runsInline()
{
    return inlineWork;
}

} // namespace kit::detail

namespace kit {

InlineWork::InlineWork() : m_outer(std::exchange(detail::inlineWork, true))
{
    Q_ASSERT(!isMainThread());
}

InlineWork::~InlineWork()
{
    detail::inlineWork = m_outer;
}

} // namespace kit
