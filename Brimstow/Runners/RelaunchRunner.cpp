#include "Brimstow/Runners/RelaunchRunner.h"

#include "Brimstow/Runners/SystemPrimitives.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Platform/InstanceLock.h"

#include "CameraMachine/Models/RelaunchModel.h"
#include "CameraMachine/Models/RelaunchWords.h"

#include <QCoreApplication>
#include <QProcess>

#include <atomic>

namespace app {

using machine::RelaunchAction;
using Words = machine::RelaunchWords;
using namespace std::chrono_literals;

RelaunchRunner::Services RelaunchRunner::systemServices(kit::InstanceLock& lock, QString program)
{
    Services services;
    services.markEnding = [&lock](bool ending) { lock.markEnding(ending); };
    // The process the last open started; the open runs off the main thread, the watch on it.
    auto started = std::make_shared<std::atomic<qint64>>(0);
    services.openNewCopy = [started, program]() -> std::optional<QString> {
        QProcess process;
        process.setProgram(program);
        qint64 pid = 0;
        if (process.startDetached(&pid)) {
            started->store(pid);
            return std::nullopt;
        }
        return process.errorString();
    };
    services.newCopyRunning = [started] {
        const qint64 pid = started->load();
        return pid > 0 && SystemPrimitives::copyRunning(pid);
    };
    services.quit = [] { QCoreApplication::quit(); };
    return services;
}

RelaunchRunner::RelaunchRunner(Services services)
    : m_stepper(machine::RelaunchModel::machine(), QStringLiteral("Relaunch")), m_services(std::move(services))
{
    m_stepper.react = [this](const std::vector<RelaunchAction>& actions, machine::MachineState old,
                             machine::MachineState now) { react(actions, old, now); };
}

RelaunchRunner::~RelaunchRunner()
{
    if (m_watch)
        m_watch->cancel();
}

bool RelaunchRunner::isWaiting() const
{
    return m_stepper.nodeName(Words::Domains::relaunch) == Words::Relaunch::waiting;
}

void RelaunchRunner::react(const std::vector<RelaunchAction>& actions, machine::MachineState old,
                           machine::MachineState now)
{
    if (now != old) {
        if (isWaiting()) {
            ++m_waits;
            m_copyOpened = false;
            if (!m_watch) {
                m_watch = std::make_unique<kit::CancellationSource>();
                kit::spawn(&RelaunchRunner::watch, QPointer(this), m_watch->token());
            }
        } else if (m_watch) {
            m_watch->cancel();
            m_watch.reset();
        }
    }
    for (const RelaunchAction action : actions) {
        switch (action) {
        case RelaunchAction::open:
            kit::spawn(&RelaunchRunner::open, QPointer(this), m_services, m_marks, m_opens, m_waits);
            break;
        case RelaunchAction::quit:
            m_quitting = true;
            kit::spawn(&RelaunchRunner::quit, m_services, m_marks);
            break;
        case RelaunchAction::giveUp:
            kit::appLog(QStringLiteral("No new copy of Brimstow appeared within 10 seconds; this one stays open."));
            kit::spawn(&RelaunchRunner::writeMark, m_services, m_marks, false);
            break;
        }
    }
}

QCoro::Task<> RelaunchRunner::watch(QPointer<RelaunchRunner> self, kit::CancellationToken token)
{
    while (self && !token.isCancelled()) {
        if (!self->m_opening && self->m_services.newCopyRunning()) {
            self->m_stepper.post(Words::Inputs::newCopyUp);
            co_return;
        }
        try {
            co_await kit::sleepFor(100ms, token);
        } catch (const kit::CancellationError&) {
            // The watch is called off: it ends without a word.
            co_return;
        }
    }
}

QCoro::Task<> RelaunchRunner::open(QPointer<RelaunchRunner> self, Services services,
                                   std::shared_ptr<kit::AsyncMutex> marks, std::shared_ptr<kit::AsyncMutex> opens,
                                   std::uint64_t wait)
{
    // An earlier wait's open still under way is waited for: a copy it makes is the one this wait
    // looks for, and only its failure leaves this wait to open one.
    const kit::AsyncMutex::Guard opening = co_await opens->scopedLock();
    // The newcomer must find this copy marked ending before it looks at the single-instance file.
    co_await writeMark(services, marks, true);
    std::optional<QString> failure;
    if (self && self->isWaiting() && !self->m_copyOpened) {
        // QProcess::startDetached returns once the new copy runs the program, or failed to.
        self->m_opening = true;
        auto start = [services] { return services.openNewCopy(); };
        failure = co_await kit::offMain(std::move(start));
        if (self) {
            self->m_opening = false;
            self->m_copyOpened = !failure && self->isWaiting();
        }
        if (failure)
            kit::appLog(QStringLiteral("Could not open a new copy of Brimstow: ") + *failure);
    }
    // A copy that stays (it gave up meanwhile, or the open failed) must not stay marked.
    if (!self || (!self->isWaiting() && !self->m_quitting) || failure)
        co_await writeMark(services, marks, false);
    // The failure ends only its own wait: a later one opens a copy of its own once this is over.
    if (failure && self && self->m_waits == wait)
        self->m_stepper.post(Words::Inputs::openFailed);
}

QCoro::Task<> RelaunchRunner::quit(Services services, std::shared_ptr<kit::AsyncMutex> marks)
{
    // Marked before it goes, also when the other copy was there before this one opened any.
    co_await writeMark(services, marks, true);
    services.quit();
}

QCoro::Task<> RelaunchRunner::writeMark(Services services, std::shared_ptr<kit::AsyncMutex> marks, bool ending)
{
    // The lock goes to its waiters in the order they asked, which is the order of the calls.
    const kit::AsyncMutex::Guard guard = co_await marks->scopedLock();
    auto write = [services, ending] { services.markEnding(ending); };
    co_await kit::offMain(std::move(write));
}

} // namespace app
