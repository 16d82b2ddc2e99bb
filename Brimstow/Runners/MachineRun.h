#pragma once

#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Log/AppLog.h"

#include "CameraMachine/Engine/Machine.h"
#include "CameraMachine/Engine/MachineAction.h"
#include "CameraMachine/Engine/MachineState.h"
#include "CameraMachine/Engine/Stuck.h"

#include <QString>

#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

// Stops a debug build, and so every test, on an input word that `machine` does not take at all:
// such a word is misspelt or meant for another machine, a fault of the code that posts it. A
// release build goes on, and the step that cannot be made is logged as any other. A word the
// machine takes passes, whatever its during conditions say in the current state. `label` gives
// the run's name for the message; it is called only when the check fails.
template<machine::MachineAction A, std::invocable Label>
void checkTaken(const machine::Machine<A>& machine, std::string_view input, const Label& label)
{
#ifndef QT_NO_DEBUG
    if (!machine.takes(input))
        qFatal("%s: the machine does not take the input %.*s", qUtf8Printable(QString(label())), int(input.size()),
               input.data());
#else
    Q_UNUSED(machine);
    Q_UNUSED(input);
    Q_UNUSED(label);
#endif
}

// How many routine steps a run made, and the longest one.
struct RoutineSteps {
    std::int64_t count = 0;
    kit::BootTime::duration slowest {};
};

// The driver of one compiled workflow machine: it holds the current state, steps the machine one
// input at a time, logs the interesting steps, keeps the machine's timers armed on the program's
// clock and hands each successful step's actions to its owner. Inputs posted while a step is
// being applied (from the owner's reaction) wait in a queue and are applied in order after it, so
// steps never nest. Main thread only.
template<machine::MachineAction A>
class MachineRun {
public:
    using Machine = machine::Machine<A>;
    using Actions = std::vector<A>;
    // Called once with the input's own result: true when it was stepped, false when it was
    // refused, dropped, could not be stepped, or was discarded by a stop while it waited.
    using Completion = std::function<void(bool)>;
    using React = std::function<void(const Actions& actions, machine::MachineState old, machine::MachineState now)>;
    using Restarts = std::function<std::set<std::string, std::less<>>(const Actions& actions)>;

    // Starts at the machine's settled start state; no timer is armed and nothing is logged.
    // The machines are fixed declarations whose start settles: a start that does not is a fault
    // of the declaration and stops the program.
    MachineRun(const Machine& machine, QString label) : m_machine(&machine), m_label(std::move(label))
    {
        try {
            m_state = machine.start();
        } catch (const machine::Stuck& stuck) {
            qFatal("%s: the machine's start does not settle: %s", qUtf8Printable(m_label), stuck.what());
        }
    }
    ~MachineRun() { disarmAll(); }
    MachineRun(const MachineRun&) = delete;
    MachineRun& operator=(const MachineRun&) = delete;

    // Set by the owner right after construction, before the first post.
    std::set<std::string, std::less<>> routine;  // inputs counted instead of logged
    std::set<std::string, std::less<>> unlogged; // domains (display names) left out of step lines
    React react;
    Restarts restarts;

    const Machine& machine() const { return *m_machine; }
    const machine::MachineState& state() const { return m_state; }
    const QString& label() const { return m_label; }
    void setLabel(QString label) { m_label = std::move(label); }
    const RoutineSteps& routineSteps() const { return m_routineSteps; }
    bool isStopped() const { return m_stopped; }
    // The display name of the node that the named domain holds; the owner names only domains of
    // its own machine, so a missing one is a programming fault.
    const std::string& nodeName(std::string_view domain) const
    {
        return m_machine->nodeName(m_state, domainIndex(domain));
    }
    const std::string& nodeID(std::string_view domain) const { return m_machine->nodeID(m_state, domainIndex(domain)); }
    int domainIndex(std::string_view domain) const
    {
        const std::optional<int> index = m_machine->domainIndex(domain);
        if (!index)
            qFatal("%s: the machine has no domain %.*s", qUtf8Printable(m_label), int(domain.size()), domain.data());
        return *index;
    }

    // Offers one input. False when the run is stopped, or when the input was applied at once and
    // was dropped by its during conditions or could not be stepped; true when it was stepped or
    // waits behind the step being applied. `completion` learns the input's own result in either
    // case. A word the machine does not take fails checkTaken.
    bool post(std::string_view input, Completion completion = {})
    {
        checkTaken(*m_machine, input, [this] { return m_label; });
        if (m_stopped) {
            if (completion)
                completion(false);
            return false;
        }
        if (m_draining) {
            m_pending.push_back({std::string(input), std::move(completion)});
            return true;
        }
        m_draining = true;
        const bool result = apply(input);
        if (completion)
            completion(result);
        while (!m_pending.empty() && !m_stopped) {
            Pending next = std::move(m_pending.front());
            m_pending.pop_front();
            const bool applied = apply(next.input);
            if (next.completion)
                next.completion(applied);
        }
        discardPending();
        m_draining = false;
        return result;
    }

    // Ends the run for good: no more inputs, no timer fires; what still waits in the queue is
    // discarded when the running drain ends. The state stays readable.
    void stop()
    {
        m_stopped = true;
        disarmAll();
    }

private:
    struct Pending {
        std::string input;
        Completion completion;
    };
    struct ArmedTimer {
        kit::Clock* clock = nullptr;
        kit::Clock::TimerID id = 0;
    };

    bool apply(std::string_view input)
    {
        if (!Machine::holds(m_machine->duringConditions(input), m_state))
            return false;
        kit::Clock& clock = kit::Clock::current();
        m_emitted.clear();
        const kit::BootTime::time_point began = clock.now();
        machine::MachineState next;
        try {
            next = m_machine->step(m_state, input, nullptr, &m_emitted);
        } catch (const machine::Stuck& stuck) {
            kit::appLog(m_label + QStringLiteral(": ") + text(m_machine->englishName(input))
                        + QStringLiteral(" cannot be stepped: ") + text(stuck.description));
            return false;
        }
        const kit::BootTime::duration took = clock.now() - began;
        Actions actions;
        actions.reserve(m_emitted.size());
        for (const auto& [domain, action] : m_emitted)
            actions.push_back(action);
        const machine::MachineState old = m_state;
        logStep(input, old, next, actions, took);
        m_state = next;
        upkeepTimers(old, next, actions);
        if (react)
            react(actions, old, next);
        return true;
    }

    void logStep(std::string_view input, const machine::MachineState& old, const machine::MachineState& next,
                 const Actions& actions, kit::BootTime::duration took)
    {
        if (routine.find(input) != routine.end()) {
            ++m_routineSteps.count;
            if (took > m_routineSteps.slowest)
                m_routineSteps.slowest = took;
            return;
        }
        std::set<int> skipped;
        for (const std::string& domain : unlogged)
            if (const std::optional<int> index = m_machine->domainIndex(domain))
                skipped.insert(*index);
        const std::vector<std::string> changes = m_machine->changes(old, next, skipped);
        if (changes.empty())
            return;
        QString line = m_label + QLatin1Char(' ') + text(m_machine->englishName(input)) + QStringLiteral(": ");
        for (size_t k = 0; k < changes.size(); ++k) {
            if (k > 0)
                line += QStringLiteral("; ");
            line += text(changes[k]);
        }
        for (size_t k = 0; k < actions.size(); ++k) {
            line += k == 0 ? QStringLiteral(" do: ") : QStringLiteral(", ");
            line += text(machine::actionCaseName(actions[k]));
        }
        kit::appLog(line);
    }

    void upkeepTimers(const machine::MachineState& old, const machine::MachineState& next, const Actions& actions)
    {
        const std::vector<machine::MachineTimer>& timers = m_machine->timers;
        if (timers.empty())
            return;
        const std::set<std::string, std::less<>> restarted =
            restarts ? restarts(actions) : std::set<std::string, std::less<>> {};
        for (size_t index = 0; index < timers.size(); ++index) {
            const machine::MachineTimer& timer = timers[index];
            const bool wasAt = old.node(timer.domain) == timer.state;
            const bool isAt = next.node(timer.domain) == timer.state;
            const bool running = m_timers.contains(index);
            if (!isAt) {
                if (wasAt && running)
                    disarm(index);
            } else if (!wasAt || !running || restarted.contains(timer.input)) {
                arm(index, timer.seconds(next));
            }
        }
    }

    void arm(size_t index, double seconds)
    {
        disarm(index);
        kit::Clock& clock = kit::Clock::current();
        const auto length = std::chrono::duration_cast<kit::BootTime::duration>(std::chrono::duration<double>(seconds));
        // The run disarms its timers when it stops or goes, so a timer that fires finds it.
        const kit::Clock::TimerID id = clock.arm(clock.now() + length, [this, index] {
            m_timers.erase(index);
            post(m_machine->timers[index].input);
        });
        m_timers[index] = {&clock, id};
    }

    void disarm(size_t index)
    {
        const auto found = m_timers.find(index);
        if (found == m_timers.end())
            return;
        found->second.clock->disarm(found->second.id);
        m_timers.erase(found);
    }

    void disarmAll()
    {
        for (const auto& [index, armed] : m_timers)
            armed.clock->disarm(armed.id);
        m_timers.clear();
    }

    void discardPending()
    {
        while (!m_pending.empty()) {
            Pending dropped = std::move(m_pending.front());
            m_pending.pop_front();
            if (dropped.completion)
                dropped.completion(false);
        }
    }

    static QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

    const Machine* m_machine;
    machine::MachineState m_state;
    QString m_label;
    RoutineSteps m_routineSteps;
    std::deque<Pending> m_pending;
    bool m_draining = false;
    std::map<size_t, ArmedTimer> m_timers;
    bool m_stopped = false;
    typename Machine::Actions m_emitted;
};

} // namespace app
