#include "BrimstowKit/Async/TaskGroup.h"

#include "BrimstowKit/Async/MainThread.h"

namespace kit {

namespace detail {

struct GroupState {
    GroupState(const CancellationToken& parent, std::size_t limit) : cancellation(parent), limit(limit) {}

    bool idle() const { return waiting.empty() && starting == 0 && running == 0; }

    CancellationSource cancellation;
    const std::size_t limit;
    std::deque<std::unique_ptr<GroupChild>> waiting;
    std::size_t starting = 0; // posted to start on a later turn
    std::size_t running = 0;
    std::exception_ptr firstError;
    std::optional<Completion<>> joiner;
};

namespace {

void startWaiting(const std::shared_ptr<GroupState>& state);

QCoro::Task<> runChild(std::shared_ptr<GroupState> state, std::unique_ptr<GroupChild> child)
{
    try {
        co_await child->start(state->cancellation.token());
    } catch (...) {
        if (!state->firstError) {
            state->firstError = std::current_exception();
            state->cancellation.cancel();
        }
    }
    child.reset();
    --state->running;
    startWaiting(state);
}

// Starts waiting children up to the limit; a cancelled group starts none. Tells a joiner when
// nothing is left.
void startWaiting(const std::shared_ptr<GroupState>& state)
{
    if (state->cancellation.isCancelled()) {
        state->waiting.clear();
    }
    while (!state->waiting.empty() && state->running + state->starting < state->limit) {
        ++state->starting;
        postToMain([state, child = std::move(state->waiting.front())]() mutable {
            --state->starting;
            if (state->cancellation.isCancelled()) {
                child.reset();
                startWaiting(state);
                return;
            }
            ++state->running;
            runChild(state, std::move(child));
        });
        state->waiting.pop_front();
    }
    if (state->idle() && state->joiner) {
        const Completion<> joiner = std::move(*state->joiner);
        state->joiner.reset();
        joiner.complete();
    }
}

} // namespace

} // namespace detail

TaskGroup::TaskGroup(CancellationToken parent, std::size_t limit)
    : m_state(std::make_shared<detail::GroupState>(parent, limit == 0 ? 1 : limit))
{
}

TaskGroup::~TaskGroup()
{
    m_state->waiting.clear();
    m_state->cancellation.cancel();
}

void TaskGroup::addChild(std::unique_ptr<detail::GroupChild> child)
{
    Q_ASSERT(isMainThread());
    m_state->waiting.push_back(std::move(child));
    detail::startWaiting(m_state);
}

QCoro::Task<> TaskGroup::join()
{
    const std::shared_ptr<detail::GroupState> state = m_state;
    Q_ASSERT_X(!state->joiner, "TaskGroup::join", "one join at a time");
    if (!state->idle()) {
        const OneShot<> ended;
        state->joiner = ended.completion();
        co_await ended.wait();
    }
    if (state->firstError) {
        std::rethrow_exception(std::exchange(state->firstError, nullptr));
    }
}

void TaskGroup::cancel()
{
    m_state->cancellation.cancel();
    m_state->waiting.clear();
    detail::startWaiting(m_state);
}

CancellationToken TaskGroup::token() const
{
    return m_state->cancellation.token();
}

std::size_t TaskGroup::running() const
{
    return m_state->running;
}

std::size_t TaskGroup::waiting() const
{
    return m_state->waiting.size() + m_state->starting;
}

} // namespace kit
