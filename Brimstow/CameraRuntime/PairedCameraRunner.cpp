/*
 * Runs one state machine per tracked camera and carries out its decisions on the link and channel
 * adapter, the session channels, the app-wide run and the model. Words from timers, adapter
 * events, channels and the LAN search enter one queue through enqueue; step advances the stored
 * state one word at a time, and react turns the emitted actions and the node changes into calls,
 * which may queue further words. The tables are keyed by camera UUID, and a count of removals per
 * camera lets work that resumes late see that its camera has gone. The model is reached through a
 * guarded pointer, so setRunnerModel has to come before track, which does nothing without a model;
 * start then launches the loops that judge presence and search the LAN.
 */
#include "Brimstow/CameraRuntime/PairedCameraRunner.h"

#include "Brimstow/CameraRuntime/CameraRunnerModel.h"
#include "Brimstow/Runners/GlobalRunner.h"
#include "Brimstow/Runners/MachineRun.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Values/CameraLabel.h"

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"

#include "CameraMachine/Engine/Stuck.h"
#include "CameraMachine/Models/CameraModel.h"
#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/ChannelWords.h"
#include "CameraMachine/Models/GlobalModel.h"
#include "CameraMachine/Models/GlobalWords.h"
#include "CameraMachine/Models/PermissionsWords.h"

#include <utility>

namespace app {

using machine::CameraAction;
using machine::MachineState;
using Words = machine::CameraWords;
using In = machine::CameraWords::Inputs;

namespace {

// The machine library speaks UTF-8 string views and Qt speaks QString. The size is passed along
// because a string view need not end in a null character.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Resolves a domain name to its index once, at construction, so that later lookups go by number. A
// machine that lacks the domain ends the program here, where the missing name can still be logged.
int requireDomain(const machine::Machine<CameraAction>& machine, std::string_view name)
{
    const std::optional<int> index = machine.domainIndex(name);
    if (!index)
        qFatal("The camera machine has no domain %.*s", int(name.size()), name.data());
    return *index;
}

// How often the camera was removed, as `lives` counts it.
std::uint64_t lifeIn(const std::map<QUuid, std::uint64_t>& lives, const QUuid& camera)
{
    // A camera that was never removed has no entry and counts as 0, so its first removal, which
    // makes the count 1, already shows as a different life.
    const auto found = lives.find(camera);
    return found == lives.end() ? 0 : found->second;
}

// One piece of work of an open session, run through the lane it was picked with.
QCoro::Task<> runPick(QPointer<QObject> owner, CameraRunnerModel* model, CameraWorkPick pick,
                      std::shared_ptr<kit::PTPSession> session, kit::Lane lane)
{
    // The model is a raw pointer, so the guarded owner is what tells whether it still exists. A
    // model that went before the piece began ends the piece as a stopped channel, not as a failed
    // shot.
    if (!owner)
        throw kit::ChannelStopped();
    if (pick.original)
        co_await model->downloadOriginal(std::move(pick.shot), pick.rank, std::move(session), std::move(lane));
    else
        co_await model->fetchThumbnail(std::move(pick.shot), std::move(session), std::move(lane));
}

// The piece, wrapped by the model so that a failed one is passed over by the chooser.
QCoro::Task<> runWork(QPointer<QObject> owner, CameraRunnerModel* model, CameraWorkPick pick,
                      std::shared_ptr<kit::PTPSession> session, kit::Lane lane)
{
    if (!owner)
        throw kit::ChannelStopped();
    // The id is read first because the next statement moves the pick, shot included, into the job.
    const uint64_t id = pick.shot.id;
    std::function<QCoro::Task<>()> job = [owner, model, pick = std::move(pick), session = std::move(session),
                                          lane = std::move(lane)] {
        // The lambda is not a coroutine itself: it calls runPick, which takes its arguments by
        // value. The piece therefore keeps its own copies of the pick, session and lane even if
        // the function object is destroyed while the piece waits.
        return runPick(owner, model, pick, session, lane);
    };
    co_await model->runCameraWork(id, std::move(job));
}

QCoro::Task<SessionChannelRunner::Listed> runListing(QPointer<QObject> owner, CameraRunnerModel* model, QUuid camera,
                                                     std::shared_ptr<kit::PTPSession> session, bool withImport,
                                                     kit::Lane lane)
{
    // The same guard as for a piece of work: without the owner the model pointer must not be
    // followed.
    if (!owner)
        throw kit::ChannelStopped();
    co_return co_await model->importNewShots(camera, std::move(session), withImport, std::move(lane));
}

} // namespace

// A machine handed in with the services takes the place of the built-in camera model. m_machine
// reads services before m_services moves from it, and members are initialised in the order the
// class declares them, not in the order written here, so m_machine has to stay declared first.
PairedCameraRunner::PairedCameraRunner(CameraRunnerServices services, QObject* parent)
    : QObject(parent), m_machine(services.machine ? *services.machine : machine::CameraModel::machine()),
      m_services(std::move(services))
{
    Q_ASSERT(kit::isMainThread());
    Q_ASSERT(m_services.transport && m_services.search && m_services.canLogIn);
    // From here on the adapter is reached through m_adapter alone; the pointer in m_services has
    // been moved from.
    m_adapter = std::move(m_services.transport);
    // Any handler the adapter came with is taken off while the domain indices are still being
    // looked up. The runner's own handler goes on last, when an event can be handled.
    m_adapter->setOnEvent({});
    m_domains.camera = requireDomain(m_machine, Words::Domains::camera);
    m_domains.lan = requireDomain(m_machine, Words::Domains::lan);
    m_domains.transport = requireDomain(m_machine, Words::Domains::transport);
    m_domains.user = requireDomain(m_machine, Words::Domains::user);
    m_domains.link = requireDomain(m_machine, Words::Domains::bluetoothLink);
    m_domains.debt = requireDomain(m_machine, Words::Domains::debt);
    m_domains.pairing = requireDomain(m_machine, Words::Domains::pairing);
    m_domains.connection = requireDomain(m_machine, Words::Domains::connection);
    m_domains.phase = requireDomain(m_machine, Words::Domains::sessionPhase);
    m_domains.userItems = requireDomain(m_machine, Words::Domains::userItems);
    m_domains.backupItems = requireDomain(m_machine, Words::Domains::backupItems);
    m_domains.backlog = requireDomain(m_machine, Words::Domains::backlog);
    m_domains.readback = requireDomain(m_machine, Words::Domains::queueReadback);
    // A user session and a backup session both count as being in session; isInSession tests the
    // connection node against this set.
    m_sessionNodes = {Words::Connection::userSession, Words::Connection::backupSession};
    QPointer<PairedCameraRunner> self(this);
    m_adapter->setOnEvent([self](const QUuid& camera, const CameraEvent& event) {
        if (self)
            self->handleEvent(camera, event);
    });
}

PairedCameraRunner::~PairedCameraRunner()
{
    // Wakes the ticker and discovery loops from their sleep with a cancellation, on which they
    // return.
    m_loops.cancel();
    // The timer callbacks hold a plain pointer to this runner, so each one has to be disarmed
    // before the runner goes.
    for (auto& [camera, timers] : m_timers)
        for (const auto& [index, armed] : timers)
            armed.clock->disarm(armed.id);
    m_adapter->setOnEvent({});
    // What the ending runners report back finds no camera and no model.
    m_model = nullptr;
    // With no states left, a word that still arrives is dropped by step, which looks the camera up
    // first.
    m_states.clear();
    // Ending a runner can call back into channelEnded, which erases from m_channels, and the
    // guarded pointers to this object are still valid during its destructor. The map is moved
    // aside so that the loop below walks a table nobody alters.
    const std::map<QUuid, Channel> open = std::move(m_channels);
    m_channels.clear();
    for (const auto& [camera, channel] : open)
        if (!channel.runner->isEnded())
            channel.runner->end();
}

// The model.

void PairedCameraRunner::setRunnerModel(CameraRunnerModel* model, QObject* owner)
{
    m_model = model;
    m_modelOwner = owner;
}

// Hands out the model only while its owner lives. The answer holds just for the moment, so code
// that waited on a co_await or called out has to ask again before it uses the model.
CameraRunnerModel* PairedCameraRunner::liveModel() const
{
    return m_modelOwner ? m_model : nullptr;
}

DownloadHolds* PairedCameraRunner::model()
{
    return liveModel();
}

void PairedCameraRunner::setOnStatesChanged(std::function<void()> changed)
{
    m_onStatesChanged = std::move(changed);
}

void PairedCameraRunner::statesChanged()
{
    if (m_onStatesChanged)
        m_onStatesChanged();
}

// Reads.

QList<QUuid> PairedCameraRunner::trackedCameras() const
{
    // The result is a copy of the keys. Callers enqueue words while walking it, and the reactions
    // to those words may add or remove cameras, which would break a walk over m_states itself.
    QList<QUuid> cameras;
    for (const auto& [camera, state] : m_states)
        cameras.append(camera);
    return cameras;
}

// An untracked camera has no node at all. Compared with a node name, the empty result is then
// unequal to every one of them, so a test with == fails and a test with != succeeds.
std::optional<std::string> PairedCameraRunner::nodeID(const QUuid& camera, int domain) const
{
    Q_ASSERT(kit::isMainThread());
    const auto found = m_states.find(camera);
    if (found == m_states.end())
        return std::nullopt;
    return m_machine.nodeID(found->second, domain);
}

std::optional<std::string> PairedCameraRunner::nodeName(const QUuid& camera, int domain) const
{
    Q_ASSERT(kit::isMainThread());
    const auto found = m_states.find(camera);
    if (found == m_states.end())
        return std::nullopt;
    return m_machine.nodeName(found->second, domain);
}

// Unlike the lookups at construction, a domain name unknown to the machine gives no value here and
// does not end the program.
std::optional<QString> PairedCameraRunner::nodeID(const QUuid& camera, const QString& domain) const
{
    const std::optional<int> index = m_machine.domainIndex(utf8(domain));
    if (!index)
        return std::nullopt;
    const std::optional<std::string> id = nodeID(camera, *index);
    if (!id)
        return std::nullopt;
    return text(*id);
}

std::optional<QString> PairedCameraRunner::failure(const QUuid& camera) const
{
    const auto found = m_failures.find(camera);
    if (found == m_failures.end())
        return std::nullopt;
    return found->second;
}

bool PairedCameraRunner::isInSession(const MachineState& state) const
{
    return m_sessionNodes.contains(m_machine.nodeID(state, m_domains.connection));
}

bool PairedCameraRunner::inSession() const
{
    Q_ASSERT(kit::isMainThread());
    for (const auto& [camera, state] : m_states)
        if (isInSession(state))
            return true;
    return false;
}

// The shared pointer keeps the runner alive for the caller even if its entry is erased meanwhile.
// The runner found may have ended already, so callers that post to it test isEnded first.
std::shared_ptr<SessionChannelRunner> PairedCameraRunner::channelRunner(const QUuid& camera) const
{
    const auto found = m_channels.find(camera);
    return found == m_channels.end() ? nullptr : found->second.runner;
}

// The pointers are borrowed from m_channels and hold only as long as their entries stay there.
std::vector<ChannelRunner*> PairedCameraRunner::channels()
{
    std::vector<ChannelRunner*> open;
    for (const auto& [camera, channel] : m_channels)
        open.push_back(channel.runner.get());
    return open;
}

// Made by whichever use comes first, be it createGlobal, a posted word, a tracked camera or a
// channel request or release. globalNode looks at m_global directly, so a mere read never creates
// the run.
GlobalRunner& PairedCameraRunner::global()
{
    if (!m_global)
        m_global = std::make_unique<GlobalRunner>(*this);
    return *m_global;
}

void PairedCameraRunner::createGlobal()
{
    global();
}

bool PairedCameraRunner::postGlobal(const QString& word)
{
    return global().run().post(utf8(word));
}

// The queue and the steps.

void PairedCameraRunner::post(const QUuid& camera, const QString& word)
{
    enqueue(camera, utf8(word));
}

void PairedCameraRunner::post(const QUuid& camera, std::string_view input)
{
    enqueue(camera, input);
}

void PairedCameraRunner::broadcast(const QString& word)
{
    // The temporary string lives until the end of this statement, which covers the whole call that
    // views it.
    broadcast(std::string_view(utf8(word)));
}

void PairedCameraRunner::broadcast(std::string_view input)
{
    for (const QUuid& camera : trackedCameras())
        enqueue(camera, input);
}

std::optional<QString> PairedCameraRunner::globalNode(const QString& domain) const
{
    Q_ASSERT(kit::isMainThread());
    if (!m_global)
        return std::nullopt;
    return text(m_global->run().nodeName(utf8(domain)));
}

void PairedCameraRunner::stopCurrentWork()
{
    Q_ASSERT(kit::isMainThread());
    for (const auto& [camera, channel] : m_channels)
        if (channel.runner && !channel.runner->isEnded())
            channel.runner->run().post(machine::ChannelWords::Inputs::stopCurrent);
}

void PairedCameraRunner::enqueue(const QUuid& camera, std::string_view input)
{
    Q_ASSERT(kit::isMainThread());
    checkTaken(m_machine, input, [&camera] { return cameraPrefix(camera); });
    // The word is copied, because it may wait in the queue longer than the text the caller's view
    // points to.
    m_pending.emplace_back(camera, std::string(input));
    // A word queued during a step only joins the queue, and the loop further up the call stack
    // takes it later. So a reaction runs to its end before the next word is stepped, and a caller
    // inside a reaction must not expect the state to have moved when enqueue returns.
    if (m_draining)
        return;
    m_draining = true;
    while (!m_pending.empty()) {
        // The entry is moved into locals before it is popped, since step takes references and its
        // reactions may append to the queue.
        const auto [next, word] = std::move(m_pending.front());
        m_pending.pop_front();
        step(next, word);
    }
    m_draining = false;
}

void PairedCameraRunner::step(const QUuid& camera, const std::string& input)
{
    // Words for a camera that is not tracked are dropped, including those queued before it was
    // removed.
    const auto found = m_states.find(camera);
    if (found == m_states.end())
        return;
    const MachineState old = found->second;
    // An input whose conditions do not hold in the present state is ignored without a log line.
    if (!Machine::holds(m_machine.duringConditions(input), old))
        return;
    m_emitted.clear();
    MachineState now;
    try {
        now = m_machine.step(old, input, nullptr, &m_emitted);
    } catch (const machine::Stuck& stuck) {
        // The stored state is left as it was: the word is lost after this log line, and the camera
        // goes on from where it stood.
        kit::appLog(cameraPrefix(camera) + QStringLiteral(": ") + text(m_machine.englishName(input))
                    + QStringLiteral(" cannot be stepped: ") + text(stuck.description));
        return;
    }
    // Even a step without effect tends the timers. A timer that just fired has taken its own entry
    // out, so if its word changes nothing and the camera stays in the timer's state, this call
    // arms it for another round.
    if (now == old && m_emitted.empty()) {
        rearmTimers(camera, old, old, {});
        return;
    }
    // Only a step that is written down is stepped again for its trace: the routine steps that
    // change nothing stay cheap.
    Machine::Trace trace;
    m_machine.step(old, input, &trace, nullptr);
    const Actions actions = m_emitted;
    // The new state is stored before anyone is told, so that listeners and the reaction read the
    // node the step led to.
    found->second = now;
    statesChanged();
    logStep(camera, input, old, now, trace);
    react(camera, old, now, actions);
}

void PairedCameraRunner::logStep(const QUuid& camera, std::string_view input, const MachineState& old,
                                 const MachineState& now, const Machine::Trace& trace) const
{
    // The line reads "Camera 1A2B3C4D word [items]: changes". Steps with neither a change nor an
    // action never get this far, so "no change" marks a step that only emitted actions.
    QString line = cameraPrefix(camera) + QLatin1Char(' ') + text(m_machine.englishName(input));
    QStringList items;
    for (const std::string& traced : trace)
        if (std::optional<QString> item = traceItem(traced))
            items.append(*item);
    if (!items.isEmpty())
        line += QStringLiteral(" [") + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    line += QStringLiteral(": ");
    const std::vector<std::string> changes = m_machine.changes(old, now);
    if (changes.empty())
        line += QStringLiteral("no change");
    for (size_t k = 0; k < changes.size(); ++k) {
        if (k > 0)
            line += QStringLiteral("; ");
        line += text(changes[k]);
    }
    kit::appLog(line);
}

std::optional<QString> PairedCameraRunner::traceItem(const std::string& line) const
{
    // Only trace lines indented by four blanks and opening with a bracket yield an item; the
    // others give none and are left out of the log.
    static constexpr std::string_view opening = "    [";
    if (!line.starts_with(opening))
        return std::nullopt;
    const size_t open = opening.size() - 1;
    const size_t close = line.find(']', open);
    if (close == std::string::npos)
        return std::nullopt;
    // For "    [abc 3] more" the brackets stand at 4 and 10, so this takes 5 characters from
    // position 5: "abc 3". The last blank, at 3 within it, splits the domain "abc" from the rest.
    const std::string_view bracketed = std::string_view(line).substr(open + 1, close - open - 1);
    const size_t blank = bracketed.rfind(' ');
    if (blank == std::string_view::npos)
        return text(bracketed);
    const std::optional<int> domain = m_machine.domainIndex(bracketed.substr(0, blank));
    if (!domain)
        return text(bracketed);
    // The part after the domain still begins with its blank, which separates it from the English
    // name put in front.
    return text(m_machine.englishDomains[size_t(*domain)]) + text(bracketed.substr(blank));
}

// Timers.

void PairedCameraRunner::rearmTimers(const QUuid& camera, const MachineState& old, const MachineState& now,
                                     const Actions& actions)
{
    // Each timer belongs to one node of one domain. Entering the node arms it, leaving the node
    // disarms it, and staying there lets it run on, unless the step asked for a restart in that
    // domain or the timer is not running.
    const std::vector<machine::MachineTimer>& timers = m_machine.timers;
    if (timers.empty())
        return;
    std::set<int> restarted;
    for (const auto& [domain, action] : actions)
        if (action == CameraAction::restartTimer)
            restarted.insert(domain);
    // With a timer of 30 seconds, a step after 20 seconds that keeps the node leaves 10 to go; if
    // the step also emitted restartTimer for the domain, the full 30 begin again.
    for (size_t index = 0; index < timers.size(); ++index) {
        const machine::MachineTimer& timer = timers[index];
        const bool wasAt = old.node(timer.domain) == timer.state;
        const bool isAt = now.node(timer.domain) == timer.state;
        const auto cameraTimers = m_timers.find(camera);
        const bool running = cameraTimers != m_timers.end() && cameraTimers->second.contains(index);
        if (!isAt) {
            if (wasAt && running)
                disarmTimer(camera, index);
        } else if (!wasAt || !running || restarted.contains(timer.domain)) {
            armTimer(camera, index, now);
        }
    }
}

void PairedCameraRunner::armTimer(const QUuid& camera, size_t index, const MachineState& state)
{
    // Clears an earlier run of the same timer first, so that a camera has at most one clock entry
    // per timer index.
    disarmTimer(camera, index);
    const machine::MachineTimer& timer = m_machine.timers[index];
    kit::Clock& clock = kit::Clock::current();
    // The length is worked out from the state, so one timer can run for different times. It comes
    // as fractional seconds and is cut to whole ticks of the boot clock.
    const auto length =
        std::chrono::duration_cast<kit::BootTime::duration>(std::chrono::duration<double>(timer.seconds(state)));
    // The runner disarms a camera's timers when it forgets the camera or goes, so a timer that
    // fires finds both.
    const kit::Clock::TimerID id = clock.arm(clock.now() + length, [this, camera, index] {
        // The entry goes before the word is queued. Otherwise the step would take the fired timer
        // for a running one and not arm it again when the camera stays in the same node.
        const auto cameraTimers = m_timers.find(camera);
        if (cameraTimers != m_timers.end())
            cameraTimers->second.erase(index);
        enqueue(camera, m_machine.timers[index].input);
    });
    // The clock is kept beside the id, so that disarming goes to the clock that armed the timer
    // and not to whichever one is current by then.
    m_timers[camera][index] = {&clock, id};
}

void PairedCameraRunner::disarmTimer(const QUuid& camera, size_t index)
{
    const auto cameraTimers = m_timers.find(camera);
    if (cameraTimers == m_timers.end())
        return;
    const auto found = cameraTimers->second.find(index);
    if (found == cameraTimers->second.end())
        return;
    // The clock is told first, as erasing the entry loses the id needed to disarm it.
    found->second.clock->disarm(found->second.id);
    cameraTimers->second.erase(found);
}

void PairedCameraRunner::disarmAll(const QUuid& camera)
{
    const auto cameraTimers = m_timers.find(camera);
    if (cameraTimers == m_timers.end())
        return;
    for (const auto& [index, armed] : cameraTimers->second)
        armed.clock->disarm(armed.id);
    m_timers.erase(cameraTimers);
}

std::vector<std::string> PairedCameraRunner::armedTimers(const QUuid& camera) const
{
    std::vector<std::string> inputs;
    const auto found = m_timers.find(camera);
    if (found != m_timers.end())
        for (const auto& [index, armed] : found->second)
            inputs.push_back(m_machine.timers[index].input);
    return inputs;
}

void PairedCameraRunner::restartActivityTimers(const QUuid& camera)
{
    const auto found = m_states.find(camera);
    if (found == m_states.end())
        return;
    // Activity in a channel gives the timers marked for it their full length again, provided the
    // camera is in the node they belong to. This goes past step, so the state does not move and
    // nothing is logged.
    for (size_t index = 0; index < m_machine.timers.size(); ++index) {
        const machine::MachineTimer& timer = m_machine.timers[index];
        if (timer.restartsOnActivity && found->second.node(timer.domain) == timer.state)
            armTimer(camera, index, found->second);
    }
}

// Reactions and actions.

void PairedCameraRunner::react(const QUuid& camera, const MachineState& old, const MachineState& now,
                               const Actions& actions)
{
    // Without a model neither actions nor timers are carried out, although the step's state is
    // already stored.
    CameraRunnerModel* model = liveModel();
    if (!model)
        return;
    // Noted before the first callback: a camera that is removed and tracked again meanwhile is
    // present in m_states, yet its count has gone up by one, which tells the two apart.
    const std::uint64_t life = lifeOf(camera);
    // A start-over waits until this step is fully reacted to: the actions after it, the node
    // changes and the timers belong to the state the step made, and the start-over then reacts
    // once from that state to the fresh one.
    bool startingOver = false;
    // The actions run before the node changes are looked at. A closeChannel that precedes a
    // requestChannel in the list is therefore carried out before the new request goes out.
    for (const auto& [domain, action] : actions) {
        if (action == CameraAction::resetCameras)
            startingOver = true;
        else
            perform(camera, action);
    }
    // A model callback may have removed the camera meanwhile.
    if (lifeOf(camera) != life || !m_states.contains(camera) || !liveModel())
        return;
    const Domains& d = m_domains;
    const auto id = [&](const MachineState& state, int domain) -> const std::string& {
        return m_machine.nodeID(state, domain);
    };
    const auto changed = [&](int domain) { return old.node(domain) != now.node(domain); };
    const QString uuid = kit::uuidText(camera);

    // The link opens whenever the camera is connecting without one.
    const MachineState& stored = m_states.at(camera);
    // This looks at where the link stands, not at whether it changed. If openLink found no record
    // and left the adapter without a client, the next step that is reacted to tries again.
    if (id(stored, d.link) == Words::BluetoothLink::connecting && !m_adapter->linkClient(camera))
        openLink(camera);
    if (changed(d.link) && id(now, d.link) == Words::BluetoothLink::none)
        m_adapter->forgetLink(camera);
    if (changed(d.transport) && id(now, d.transport) == Words::Transport::none)
        releaseChannel(camera);
    if (changed(d.phase)) {
        // The channel follows the session phase: entering the work node starts its work, and
        // leaving it for any other node stops it.
        if (id(now, d.phase) == Words::SessionPhase::work)
            tellChannel(camera, machine::ChannelWords::Inputs::startWork);
        if (id(old, d.phase) == Words::SessionPhase::work)
            tellChannel(camera, machine::ChannelWords::Inputs::stopWork);
    }
    if (changed(d.backupItems)) {
        if (id(now, d.backupItems) == Words::BackupItems::pending) {
            model->startBackupBatch(camera);
            // If the batch put nothing into the queue, this at once queues the word that the
            // backup items are cleared, and the machine does not sit in pending.
            checkItems(camera);
        }
        // The queue is dropped only on the direct way from pending to unqueued; leaving pending
        // for another node keeps it.
        if (id(old, d.backupItems) == Words::BackupItems::pending
            && id(now, d.backupItems) == Words::BackupItems::unqueued)
            model->dropBackupQueue(camera);
    }
    if (changed(d.readback) && id(now, d.readback) == Words::QueueReadback::reading) {
        if (!model->restoredQueue()) {
            model->setRestoredQueue(true);
            // The list is made before the rebuild is spawned. Its presence means that a rebuild is
            // under way and that read-backs have to wait for it.
            m_readBacksWaiting.emplace();
            kit::spawn(reloadThenReadBack, QPointer<PairedCameraRunner>(this));
        }
        // If the rebuild has finished already, the list is gone again and the camera is told
        // directly.
        if (m_readBacksWaiting)
            m_readBacksWaiting->append({camera, lifeOf(camera)});
        else
            tellReadBack(camera);
    }
    // Setup hears only of steps to or from the on node; moves between two other nodes of the
    // camera domain do not concern it.
    if (changed(d.camera) && (id(now, d.camera) == Words::Camera::on || id(old, d.camera) == Words::Camera::on))
        model->setup().cameraPowerChanged(camera);
    if (changed(d.link) && id(now, d.link) == Words::BluetoothLink::connected)
        model->setup().cameraLinkConnected(camera);
    if (changed(d.user)) {
        if (id(now, d.user) == Words::User::asking)
            model->notifyCameraOn(camera);
        if (id(old, d.user) == Words::User::asking)
            model->withdrawNotification(QStringLiteral("camera-on-") + uuid);
        // A new wish of the user clears the failure text of the last attempt. Listeners are called
        // only if there was a text to clear.
        if (id(now, d.user) == Words::User::want && m_failures.erase(camera) > 0)
            statesChanged();
    }
    // The notice applies only while the debt is stuck, so it is taken back whichever node comes
    // next.
    if (changed(d.debt) && id(old, d.debt) == Words::Debt::stuck)
        model->withdrawNotification(QStringLiteral("left-on-") + uuid);
    if (changed(d.pairing) && id(old, d.pairing) == Words::Pairing::lost)
        model->withdrawNotification(QStringLiteral("pairing-lost-") + uuid);
    // A change from a user session straight to a backup session is no edge, since both are in
    // session: the other cameras hear nothing. Only the first entry and the final exit are
    // announced.
    const bool wasInSession = isInSession(old);
    const bool isNowInSession = isInSession(now);
    if (wasInSession != isNowInSession) {
        if (isNowInSession)
            model->cameraConnected(camera);
        announce(camera, isNowInSession ? In::otherSessionStarted : In::otherSessionEnded);
    }
    // The timers come after the callbacks, from the same pair of states. A start-over follows
    // them, so that its own reaction finds these timers in place and disarms the ones the fresh
    // state has left.
    rearmTimers(camera, old, now, actions);
    if (startingOver)
        startOver(camera);
}

void PairedCameraRunner::announce(const QUuid& camera, std::string_view word)
{
    for (const QUuid& other : trackedCameras())
        if (other != camera)
            enqueue(other, word);
}

void PairedCameraRunner::perform(const QUuid& camera, CameraAction action)
{
    CameraRunnerModel* model = liveModel();
    if (!model)
        return;
    switch (action) {
    case CameraAction::clearAnswers:
        // Without the remembered answer the camera counts as silent at the next tick once a search
        // has been completed, and a LAN channel is opened without a known host until a search
        // finds the camera again.
        m_answers.erase(camera);
        return;
    case CameraAction::withdrawNotice:
    case CameraAction::resetCameras: // the reaction starts over once it is done
    case CameraAction::restartTimer:
    case CameraAction::connect:
    case CameraAction::watch:
    case CameraAction::hangUp:
    case CameraAction::startWork:
    case CameraAction::stopWork:
        // Carried out by the node changes the reaction looks at, or by the timer upkeep.
        return;
    case CameraAction::closeChannel:
        // Usually released by the transport's node change below. A channel lost and asked for
        // again within one step leaves the transport off its idle node, so that change never
        // shows: release the old channel here, before the request that follows it.
        if (nodeID(camera, m_domains.transport) != Words::Transport::none)
            releaseChannel(camera);
        return;
    case CameraAction::notifyNotFound:
        model->notifyNotFound(camera);
        return;
    case CameraAction::notifyLeftOn:
        model->notifyLeftOn(camera);
        return;
    case CameraAction::sendSleep:
        m_adapter->sendCC02AndDrop(camera, false, QStringLiteral("CC02 failed"));
        return;
    case CameraAction::notifyConnectFailed:
        // The text stays until the user domain enters want again or the camera is removed; a
        // start-over does not clear it.
        m_failures[camera] = tr("Could not connect to the camera.");
        statesChanged();
        return;
    case CameraAction::notifyNoLAN:
        model->notifyNoLAN(camera);
        return;
    case CameraAction::notifyPairingLost:
        model->notifyPairingLost(camera);
        return;
    case CameraAction::listWithImport:
    case CameraAction::list:
        // The raw text of these two actions is posted as the channel's input word, so the action
        // names and the channel machine's words have to stay the same.
        tellChannel(camera, machine::rawValue(action));
        return;
    case CameraAction::notifyPaused:
        model->finishBackupBatch(camera, BackupReport::Outcome::paused);
        return;
    case CameraAction::notifyIncomplete:
        model->finishBackupBatch(camera, BackupReport::Outcome::incomplete);
        return;
    case CameraAction::notifyDone:
        model->finishBackupBatch(camera, BackupReport::Outcome::done);
        return;
    case CameraAction::requestChannel: {
        // The step's state is stored by now, so the transport node already says which way to
        // build: buildAP asks for the camera's hotspot, any other node does not.
        const std::optional<std::string> transport = nodeID(camera, m_domains.transport);
        global().requestChannel(camera, transport == Words::Transport::buildAP);
        return;
    }
    }
}

void PairedCameraRunner::tellChannel(const QUuid& camera, std::string_view input)
{
    // A word for a channel that is missing or has ended is dropped silently.
    const std::shared_ptr<SessionChannelRunner> runner = channelRunner(camera);
    if (runner && !runner->isEnded())
        runner->run().post(input);
}

void PairedCameraRunner::startOver(const QUuid& camera)
{
    const auto found = m_states.find(camera);
    if (found == m_states.end())
        return;
    MachineState fresh;
    // If the machine cannot produce a start state, the camera keeps its old one and none of the
    // steps below happen.
    try {
        fresh = m_machine.start();
    } catch (const machine::Stuck& stuck) {
        kit::appLog(cameraPrefix(camera) + QStringLiteral(": camera model cannot start over: ")
                    + text(stuck.description));
        return;
    }
    const MachineState old = found->second;
    // The debt is the one node carried over. remove reads it to decide whether the camera still
    // has to be sent CC02, so a reset must not lose it.
    fresh.setNode(m_domains.debt, old.node(m_domains.debt));
    found->second = fresh;
    statesChanged();
    kit::appLog(cameraPrefix(camera) + QStringLiteral(": another vault; starting over."));
    // With no actions given, this reaction works from the differences between the states alone,
    // for instance releasing the channel if the transport has gone back to none. It cannot lead to
    // another start-over, because only an action does that.
    react(camera, old, fresh, {});
    if (CameraRunnerModel* model = liveModel()) {
        // The fresh machine knows nothing of the settings, so they are fed to it again. Each word
        // is the on or off prefix joined to the name of the fact.
        for (const auto& [fact, on] : model->preferenceFacts())
            enqueue(camera,
                    utf8(QString::fromUtf8(on ? Words::Settings::switchOn : Words::Settings::switchOff) + fact));
        if (model->isSetupCamera(camera))
            enqueue(camera, In::beginSetup);
    }
    // The sessions of other cameras were announced to the old state only. A start-over runs inside
    // the queue loop, so enqueue merely appends here and m_states does not change under this walk.
    for (const auto& [other, state] : m_states)
        if (other != camera && isInSession(state))
            enqueue(camera, In::otherSessionStarted);
}

void PairedCameraRunner::releaseChannel(const QUuid& camera)
{
    // The app-wide run is told first, whether or not a channel turns out to exist.
    global().run().post(machine::GlobalWords::Inputs::closeChannel);
    // A channel with a runner is asked to close through its own run, and one that has ended is
    // left alone. The adapter closes the channel directly only if there is no runner, as while it
    // is still being built; if it reports nothing closed, the model is not told of an ended
    // session.
    if (const std::shared_ptr<SessionChannelRunner> runner = channelRunner(camera)) {
        if (!runner->isEnded())
            runner->run().post(machine::ChannelWords::Inputs::closeChannel);
    } else if (!m_adapter->closeChannel(camera)) {
        return;
    }
    if (CameraRunnerModel* model = liveModel())
        model->sessionEnded(camera);
}

void PairedCameraRunner::checkItems(const QUuid& camera)
{
    CameraRunnerModel* model = liveModel();
    if (!model)
        return;
    // Each of the three words is queued only while the machine still believes in work that the
    // model no longer has, so a call that finds both in agreement does nothing.
    if (nodeID(camera, m_domains.backlog) == Words::Backlog::some && model->cardFullyBackedUp(camera))
        enqueue(camera, In::filled);
    if (nodeID(camera, m_domains.userItems) == Words::UserItems::pending && !model->hasQueuedUserWork(camera))
        enqueue(camera, In::userItemsCleared);
    if (nodeID(camera, m_domains.backupItems) == Words::BackupItems::pending && !model->hasQueuedBackupWork(camera))
        enqueue(camera, In::backupItemsCleared);
}

void PairedCameraRunner::openLink(const QUuid& camera)
{
    CameraRunnerModel* model = liveModel();
    if (!model)
        return;
    const std::optional<kit::CameraRecord> record = model->cameraList().record(camera);
    if (!record)
        return;
    QPointer<PairedCameraRunner> self(this);
    // The adapter can ask this later and gets the answer of that moment, not of the connection
    // attempt: true only while this camera is the active record and both runner and model exist.
    std::function<bool()> isActive = [self, camera] {
        CameraRunnerModel* live = self ? self->liveModel() : nullptr;
        if (!live)
            return false;
        const std::optional<kit::CameraRecord> active = live->cameraList().activeRecord();
        return active && active->identifier == camera;
    };
    m_adapter->connect(camera, record->identifier, record->name, std::move(isActive));
}

// Presence, the ticker and LAN discovery.

void PairedCameraRunner::start()
{
    // The loops hold guarded pointers and a token, so neither keeps the runner alive, and the
    // destructor ends both through m_loops.
    kit::spawn(tickerLoop, QPointer<PairedCameraRunner>(this), m_loops.token());
    kit::spawn(discoveryLoop, QPointer<PairedCameraRunner>(this), m_loops.token());
}

void PairedCameraRunner::watcherReport(const QUuid& camera, const kit::AdvertisementState& state)
{
    notePresence(camera, state);
}

void PairedCameraRunner::notePresence(const QUuid& camera, const kit::AdvertisementState& state)
{
    // Reports about untracked cameras leave no entry in m_frames, which would otherwise outlive
    // the removal of the camera.
    if (!m_states.contains(camera))
        return;
    kit::CameraPresence& presence = m_frames[camera];
    // The time of the frame is recorded before the word is queued, because tick judges from it
    // whether the camera has gone quiet.
    presence.record(state, kit::Clock::current().now());
    enqueue(camera, utf8(kit::CameraPresence::word(kit::CameraPresence::frameOf(state))));
}

void PairedCameraRunner::tellReadBack(const QUuid& camera)
{
    CameraRunnerModel* model = liveModel();
    if (!model)
        return;
    // The word about user items goes in ahead of the one that ends the reading, so the machine
    // knows of them when it leaves the reading node.
    if (model->hasQueuedUserWork(camera))
        enqueue(camera, In::readBackUserItems);
    enqueue(camera, In::readBackDone);
}

// The first read-back of the run rebuilds the queue from this computer's database: what a camera
// is told of its user work is read from the rebuilt queue, so every read-back made while the
// rebuild runs waits for it. A camera removed meanwhile is not told.
QCoro::Task<> PairedCameraRunner::reloadThenReadBack(QPointer<PairedCameraRunner> self)
{
    try {
        if (CameraRunnerModel* model = self ? self->liveModel() : nullptr)
            co_await model->reloadQueue();
    } catch (const std::exception& error) {
        // The cameras are told what the queue holds as it stands.
        kit::appLog(QStringLiteral("Cannot read the download queue back:"), error);
    }
    if (!self)
        co_return;
    const QList<std::pair<QUuid, std::uint64_t>> waiting =
        self->m_readBacksWaiting.value_or(QList<std::pair<QUuid, std::uint64_t>>());
    // The list is reset before the cameras are told. A read-back that begins because of one of
    // these words then goes straight to tellReadBack and does not join a list that nobody reads
    // any more.
    self->m_readBacksWaiting.reset();
    // Telling one camera can remove another or end the runner, so everything is checked again on
    // each round. A camera noted at life 0, then removed and tracked again, stands at life 1 and
    // is passed over.
    for (const auto& [camera, life] : waiting)
        if (self && self->lifeOf(camera) == life && self->m_states.contains(camera))
            self->tellReadBack(camera);
}

QCoro::Task<> PairedCameraRunner::tickerLoop(QPointer<PairedCameraRunner> self, kit::CancellationToken token)
{
    while (!token.isCancelled()) {
        try {
            // The sleep comes first, so the first tick falls one interval after the start.
            co_await kit::sleepFor(tickEvery, token);
        } catch (const kit::CancellationError&) {
            // The runner's end stops its ticker without a word.
            co_return;
        }
        if (!self)
            co_return;
        self->tick(kit::Clock::current().now());
    }
}

void PairedCameraRunner::tick(kit::BootTime::time_point now)
{
    const QString away = kit::CameraPresence::awayWord();
    for (const QUuid& camera : trackedCameras()) {
        // The list was copied before the loop, and a word queued for an earlier camera may have
        // removed this one.
        if (!m_states.contains(camera))
            continue;
        const bool connected = nodeID(camera, m_domains.link) == Words::BluetoothLink::connected;
        const auto frame = m_frames.find(camera);
        // A camera not heard from yet has no frame and is judged like a presence that never
        // recorded one. Whether its Bluetooth link is up is part of the judgement.
        const std::optional<QString> input =
            frame == m_frames.end() ? kit::CameraPresence().input(now, connected) : frame->second.input(now, connected);
        // Only the away word is acted on here; other presence words come in with the
        // advertisements. The comparison with the present node keeps a camera that is already away
        // from being told again at every tick.
        if (input == away && nodeName(camera, m_domains.camera) != utf8(away))
            enqueue(camera, In::away);
        updateAnswer(camera, now);
    }
}

void PairedCameraRunner::updateAnswer(const QUuid& camera, kit::BootTime::time_point now)
{
    // Before the first search has been completed a missing answer says nothing, so no camera is
    // called silent yet.
    if (!m_searched || !m_states.contains(camera))
        return;
    const auto answer = m_answers.find(camera);
    // The limit is inclusive: an answer exactly answerWindow old is still fresh, and one tick
    // later it is not.
    const bool fresh = answer != m_answers.end() && answer->second.at + answerWindow >= now;
    const std::string_view word = fresh ? std::string_view(In::answering) : std::string_view(In::silent);
    // The LAN domain has nodes named like these two words, so comparing name and word shows
    // whether the camera needs telling.
    if (nodeName(camera, m_domains.lan) != word)
        enqueue(camera, word);
}

bool PairedCameraRunner::searchWanted() const
{
    for (const auto& [camera, state] : m_states) {
        // In these three nodes a camera is waiting for the result of a search, so the loop does
        // not hold out for the regular interval.
        const std::string& lan = m_machine.nodeID(state, m_domains.lan);
        if (lan == Words::Lan::justOn || lan == Words::Lan::firstSearch || lan == Words::Lan::waiting)
            return true;
    }
    return false;
}

QCoro::Task<> PairedCameraRunner::discoveryLoop(QPointer<PairedCameraRunner> self, kit::CancellationToken token)
{
    std::optional<kit::BootTime::time_point> last;
    while (!token.isCancelled() && self) {
        const kit::BootTime::time_point now = kit::Clock::current().now();
        // Nothing is searched while no camera is tracked. Otherwise a pass runs if a camera waits
        // for one, if none has run yet, or if searchAtLeastEvery has gone by since the last.
        if (!self->m_states.empty() && (self->searchWanted() || !last || now - *last >= searchAtLeastEvery)) {
            // Taken before the search, so the interval is counted from the start of one pass to
            // the start of the next.
            last = now;
            co_await self->searchLAN();
            if (!self || token.isCancelled())
                co_return;
        }
        try {
            co_await kit::sleepFor(discoveryEvery, token);
        } catch (const kit::CancellationError&) {
            // The runner's end stops the search without a word.
            co_return;
        }
    }
}

QCoro::Task<> PairedCameraRunner::searchLAN()
{
    // This coroutine runs on a plain pointer to the runner, so after each wait the guard has to be
    // tested before any member is touched.
    QPointer self(this);
    broadcast(std::string_view(In::searchStarted));
    const std::vector<kit::LANCamera> found = co_await m_services.search(searchSeconds);
    if (!self || !liveModel())
        co_return;
    const kit::BootTime::time_point at = kit::Clock::current().now();
    // Shared with matchAnswer across its calls: the set grows as hosts are matched, and the count
    // limits the login attempts of the whole pass, not those of one host.
    auto answered = std::make_shared<std::set<QUuid>>();
    auto probes = std::make_shared<int>(0);
    std::set<QString> hosts;
    for (const kit::LANCamera& answer : found) {
        // A host answers once per pass: a second answer from it changes nothing but costs probes.
        if (!hosts.insert(answer.host).second)
            continue;
        // All counts are copied, because which camera the host belongs to is known only after the
        // wait.
        const std::map<QUuid, std::uint64_t> lives = m_lives;
        const std::optional<QUuid> camera = co_await matchAnswer(answer, answered, probes);
        if (!self || !liveModel())
            co_return;
        // A camera removed while its answer was matched keeps nothing of it.
        if (!camera || lifeIn(m_lives, *camera) != lifeIn(lives, *camera))
            continue;
        // Logged for a first answer or a new host only; a camera that keeps answering from the
        // same host adds no lines.
        const auto known = m_answers.find(*camera);
        if (known == m_answers.end() || known->second.host != answer.host)
            kit::appLog(cameraPrefix(*camera) + QStringLiteral(" answers on the LAN at ") + answer.host
                        + QLatin1Char('.'));
        // Every answer of the pass gets the time at which the search returned, however long the
        // matching took.
        m_answers[*camera] = {answer.host, at};
        answered->insert(*camera);
    }
    // The tracked cameras are listed afresh, since the set may have changed during the waits.
    for (const QUuid& camera : trackedCameras())
        enqueue(camera, answered->contains(camera) ? In::searchAnswered : In::searchSilent);
    // Has to be set before the calls below, as updateAnswer does nothing until it is. A camera
    // missed by this pass still counts as answering while its earlier answer lies within the
    // window.
    m_searched = true;
    for (const QUuid& camera : trackedCameras())
        updateAnswer(camera, at);
}

QCoro::Task<std::optional<QUuid>> PairedCameraRunner::matchAnswer(kit::LANCamera answer,
                                                                  std::shared_ptr<std::set<QUuid>> matched,
                                                                  std::shared_ptr<int> probes)
{
    QPointer self(this);
    CameraRunnerModel* model = liveModel();
    if (!model)
        co_return std::nullopt;
    // A copy, because the paired cameras may change during the login attempts and the loop holds
    // references to the records across those waits.
    const std::vector<kit::CameraRecord> cameras = model->cameraList().cameras;
    // A known serial settles the match without a login attempt. The length check matters because
    // every string ends with an empty one: an empty tail would match the first camera that has a
    // serial.
    if (answer.serialTail.size() == 8) {
        for (const kit::CameraRecord& record : cameras)
            if (record.serial && record.serial->endsWith(answer.serialTail))
                co_return record.identifier;
    }
    for (const kit::CameraRecord& record : cameras) {
        // A camera found earlier in this pass is not looked for at another host.
        if (record.serial || !record.ssh || matched->contains(record.identifier))
            continue;
        // Once the pass has used up its attempts, the remaining hosts can be matched by serial
        // only.
        if (*probes >= loginProbesPerSearch)
            co_return std::nullopt;
        // Counted before the wait, so a refused or failed attempt uses up its share as well.
        ++*probes;
        const kit::SSHLogin login = co_await m_services.canLogIn(answer.host, *record.ssh, loginSeconds);
        if (!self)
            co_return std::nullopt;
        if (login == kit::SSHLogin::accepted)
            co_return record.identifier;
    }
    co_return std::nullopt;
}

// Adapter events, channels and the camera set.

void PairedCameraRunner::track(const QUuid& camera)
{
    CameraRunnerModel* model = liveModel();
    if (m_states.contains(camera) || !model)
        return;
    MachineState state;
    try {
        state = m_machine.start();
    } catch (const machine::Stuck& stuck) {
        kit::appLog(QStringLiteral("Camera model cannot start: ") + text(stuck.description));
        return;
    }
    // The state has to be stored before any word is queued, since step drops words for cameras it
    // does not find.
    m_states.emplace(camera, state);
    statesChanged();
    for (const auto& [fact, on] : model->preferenceFacts())
        enqueue(camera, utf8(QString::fromUtf8(on ? Words::Settings::switchOn : Words::Settings::switchOff) + fact));
    // The name of the app-wide run's vault node is itself a word the camera machine takes, so a
    // new camera learns the present vault state this way.
    enqueue(camera, global().run().nodeName(machine::GlobalWords::Domains::vault));
    for (const auto& [other, otherState] : m_states) {
        if (other != camera && isInSession(otherState)) {
            enqueue(camera, In::otherSessionStarted);
            // The walk must not go on after the enqueue: outside the queue loop that call steps at
            // once, and its reactions may alter m_states. One word is sent however many other
            // cameras are in session.
            break;
        }
    }
}

void PairedCameraRunner::remove(const QUuid& camera)
{
    // The debt is read while the state still exists. Both branches drop the link, but a camera
    // that is owed is sent CC02 on the way.
    if (nodeID(camera, m_domains.debt) == Words::Debt::owed)
        m_adapter->sendCC02AndDrop(camera, true, QStringLiteral("CC02 on removal failed"));
    else
        m_adapter->drop(camera);
    releaseChannel(camera);
    disarmAll(camera);
    // Looked up only after releaseChannel, which calls into the model and may have changed the
    // table.
    const auto found = m_states.find(camera);
    const bool wasInSession = found != m_states.end() && isInSession(found->second);
    if (found != m_states.end())
        m_states.erase(found);
    m_frames.erase(camera);
    m_answers.erase(camera);
    m_failures.erase(camera);
    // Work that noted the old count, such as a waiting read-back or a LAN match, finds it changed
    // and leaves this camera alone, even if it is tracked again by then.
    ++m_lives[camera];
    statesChanged();
    // The removed camera is out of the table already, so a plain broadcast reaches just the
    // others.
    if (wasInSession)
        broadcast(std::string_view(In::otherSessionEnded));
}

void PairedCameraRunner::handleEvent(const QUuid& camera, const CameraEvent& event)
{
    using Kind = CameraEvent::Kind;
    // Without a model only the calls into it are skipped; the words for the camera's machine are
    // queued all the same.
    CameraRunnerModel* model = liveModel();
    switch (event.kind) {
    case Kind::battery:
        if (model)
            model->updateBattery(event.battery, camera);
        // A reading need not say whether the camera is plugged in, and then neither word is
        // queued.
        if (event.battery && event.battery->pluggedIn)
            enqueue(camera, *event.battery->pluggedIn ? In::charging : In::notCharging);
        return;
    case Kind::login:
        if (model && event.login)
            model->updateLogin(*event.login, camera);
        return;
    case Kind::info:
        if (model)
            model->setInfo(event.info);
        return;
    case Kind::channelOpened:
        if (model)
            model->sessionOpened(event.session, camera);
        // This must precede the built word. startChannel reads from the transport node whether the
        // channel came over the hotspot, and stepping built may move that node; the runner must
        // also exist for the reaction to reach it.
        startChannel(camera);
        enqueue(camera, In::built);
        return;
    case Kind::linkUp:
        enqueue(camera, In::linkUp);
        return;
    case Kind::linkFailed:
        enqueue(camera, In::linkFailed);
        return;
    case Kind::pairingLost:
        enqueue(camera, In::pairingLost);
        return;
    case Kind::linkDropped:
        // A link lost while it was still connecting counts as a failed attempt; at any other node
        // it is a hang-up.
        enqueue(camera,
                nodeID(camera, m_domains.link) == Words::BluetoothLink::connecting ? In::linkFailed : In::hangUp);
        return;
    case Kind::awaitingWiFiApproval:
        if (model)
            model->notifyWiFiApproval(camera);
        return;
    case Kind::wiFiApprovalSettled:
        if (model)
            model->withdrawNotification(QStringLiteral("wifi-approval-") + kit::uuidText(camera));
        return;
    case Kind::wiFiApproved:
        if (model)
            model->postPermissions(QString::fromUtf8(machine::PermissionsWords::Inputs::approvedInSession));
        return;
    case Kind::wiFiNotApproved:
        if (model)
            model->notifyWiFiDenied(camera);
        return;
    case Kind::channelFailed:
        enqueue(camera, In::buildFailed);
        return;
    case Kind::channelDropped:
        // With a runner, the drop goes to the channel's own run, and a run that has ended is told
        // nothing. The camera's machine gets the word directly only if no runner is in the table.
        if (const std::shared_ptr<SessionChannelRunner> runner = channelRunner(camera)) {
            if (!runner->isEnded())
                runner->run().post(machine::ChannelWords::Inputs::cameraDropped);
        } else {
            enqueue(camera, In::dropped);
        }
        return;
    }
}

void PairedCameraRunner::buildChannel(const QUuid& camera, bool hotspot)
{
    CameraRunnerModel* model = liveModel();
    if (!model)
        return;
    const std::optional<kit::CameraRecord> record = model->cameraList().record(camera);
    if (!record)
        return;
    // The hotspot way needs neither a LAN host nor an SSH login, so the remembered answer is not
    // consulted.
    if (hotspot) {
        m_adapter->openHotspotChannel(camera, record->ptpGUID);
        return;
    }
    // If no search has found the camera, the adapter is given no host and is still asked to open
    // the channel.
    const auto answer = m_answers.find(camera);
    std::optional<QString> host;
    if (answer != m_answers.end())
        host = answer->second.host;
    m_adapter->openLANChannel(camera, host, record->ssh, record->ptpGUID);
}

void PairedCameraRunner::startChannel(const QUuid& camera)
{
    const std::shared_ptr<kit::PTPSession> session = m_adapter->channelSession(camera);
    const std::optional<std::int64_t> generation = m_adapter->channelGeneration(camera);
    // Both are needed: the runner works on the session, and its end is matched by the generation.
    // Without either there is no channel to run.
    if (!session || !generation)
        return;
    const bool overHotspot = nodeID(camera, m_domains.transport) == Words::Transport::buildAP;
    // An earlier runner that is still going has its session cancelled and is ended before the new
    // one takes its place in the table.
    if (const std::shared_ptr<SessionChannelRunner> earlier = channelRunner(camera); earlier && !earlier->isEnded()) {
        earlier->session()->cancel();
        earlier->end();
    }
    QPointer<PairedCameraRunner> self(this);
    // The work callbacks guard the model through its owner and not through this runner, so they
    // depend on the model alone. They also share the session, which stays alive as long as they
    // do.
    QPointer<QObject> owner = m_modelOwner;
    CameraRunnerModel* model = m_model;
    SessionChannelRunner::Work work;
    // No value means there is nothing to do at present or the model has gone. A job carries its
    // pick, session and lane with it, so it can run after this call has returned.
    work.next = [owner, model, camera, session](kit::Lane lane) -> std::optional<SessionChannelRunner::Job> {
        if (!owner)
            return std::nullopt;
        std::optional<CameraWorkPick> next = model->nextCameraWork(camera);
        if (!next)
            return std::nullopt;
        return SessionChannelRunner::Job([owner, model, pick = std::move(*next), session, lane] {
            return runWork(owner, model, pick, session, lane);
        });
    };
    work.list = [owner, model, camera, session](bool withImport, kit::Lane lane) {
        return runListing(owner, model, camera, session, withImport, std::move(lane));
    };
    work.tell = [self, camera](std::string_view input) {
        if (self)
            self->enqueue(camera, input);
    };
    work.activity = [self, camera] {
        if (self)
            self->restartActivityTimers(camera);
    };
    // Fixed when the runner is made, so that a late end names its own channel at the adapter and
    // not one opened since.
    const std::int64_t made = *generation;
    // The runner's own callback names it: filled once the runner is made.
    auto itself = std::make_shared<std::weak_ptr<SessionChannelRunner>>();
    // The pointer to the runner is weak, as a strong one in the runner's own callback would keep
    // it alive for good. The locked copy lasts through the call, so erasing the table entry cannot
    // destroy the runner midway; if the lock fails, the table is left as it is.
    work.ended = [self, camera, made, itself] {
        if (self)
            self->channelEnded(camera, itself->lock().get(), made);
    };
    std::shared_ptr<SessionChannelRunner> runner =
        SessionChannelRunner::make(camera, session, overHotspot, std::move(work));
    *itself = runner;
    // Replaces the entry of an earlier runner, whose own ended callback then no longer matches
    // what the table holds.
    m_channels[camera] = {std::move(runner)};
}

void PairedCameraRunner::channelEnded(const QUuid& camera, const SessionChannelRunner* runner, std::int64_t generation)
{
    // A replaced runner ends after its successor was stored: its late end leaves the successor
    // in place, and the adapter keeps a newer channel registered under another generation.
    const auto found = m_channels.find(camera);
    if (found != m_channels.end() && runner && found->second.runner.get() == runner)
        m_channels.erase(found);
    m_adapter->forgetChannel(camera, generation);
}

std::uint64_t PairedCameraRunner::lifeOf(const QUuid& camera) const
{
    return lifeIn(m_lives, camera);
}

std::shared_ptr<kit::CameraBLE> PairedCameraRunner::sharedLink(const QUuid& camera) const
{
    // The client is shared only once the link is connected; while it is still connecting the
    // caller gets null, even if the adapter already has a client.
    if (nodeID(camera, m_domains.link) != Words::BluetoothLink::connected)
        return nullptr;
    return m_adapter->linkClient(camera);
}

std::optional<kit::Lane> PairedCameraRunner::videoLane(std::optional<QUuid> camera)
{
    if (!camera)
        return std::nullopt;
    const std::shared_ptr<SessionChannelRunner> runner = channelRunner(*camera);
    if (!runner)
        return std::nullopt;
    return runner->lane(SessionChannelRunner::Line::video);
}

} // namespace app
