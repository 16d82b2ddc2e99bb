/*
 * Drives the setup machine for one camera: an input posted to m_run comes back through react(),
 * which performs the actions, tidies up the links and then publishes the new state to the host.
 * Actions that have to wait start coroutines, and their outcome returns as another input. Each
 * coroutine holds a weak pointer to the runner and the generation it started with, and after a
 * wait it checks both before touching the runner. SetupAction::stop raises the generation, so
 * results of an ended setup are dropped even when their task finishes later. A borrowed link in
 * m_shared takes precedence over the runner's own in m_own, and the coroutines keep their link
 * alive through a shared pointer.
 */
#include "Brimstow/Runners/SetupRunner.h"

#include "Brimstow/Values/CameraLabel.h"

#include "Brimstow/Runners/CameraMachines.h"

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/CameraLink/CameraBLE.h"
#include "BrimstowKit/CameraLink/CameraSearch.h"
#include "BrimstowKit/Log/AppLog.h"

#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/SetupModel.h"
#include "CameraMachine/Models/SetupWords.h"

#include <algorithm>
#include <set>

namespace app {

using machine::SetupAction;
using Words = machine::SetupWords;
using In = machine::SetupWords::Inputs;

namespace {

// Text for the log only. The last form quotes the result's text; joinTask puts the message of a
// thrown error there, so a call that failed prints as other("...") too.
QString printed(const kit::AccessPointResult& result)
{
    switch (result.kind) {
    case kit::AccessPointResult::Kind::joined:
        return QStringLiteral("joined");
    case kit::AccessPointResult::Kind::notFound:
        return QStringLiteral("notFound");
    case kit::AccessPointResult::Kind::wrongPassword:
        return QStringLiteral("wrongPassword");
    case kit::AccessPointResult::Kind::other:
        break;
    }
    return QStringLiteral("other(\"") + result.bytes + QStringLiteral("\")");
}

// Fills the line callback that the client's scan and join calls take; the setup has no use for
// those lines.
void discardLine(const QString&)
{
}

} // namespace

// Locating comes first, and when it throws, the connect is skipped and the error goes straight to
// the caller. With both limits used up the call lasts about 35 s (15 + 20).
QCoro::Task<> BLESetupLink::connect(kit::CameraRecord record, kit::CancellationToken token)
{
    co_await m_ble->locate(record.identifier, record.name, false, 15, token);
    co_await m_ble->connect(20, false, token);
}

QCoro::Task<> BLESetupLink::scanNetworks(std::function<void(const kit::ScannedNetwork&)> onFound, double duration,
                                         kit::CancellationToken token)
{
    co_await m_ble->scanNetworks(discardLine, std::move(onFound), duration, token);
}

// Not a coroutine itself: it hands out the client's own task, so errors surface where the caller
// awaits it. The caller must keep this link, and with it the client, alive until then.
QCoro::Task<kit::AccessPointResult> BLESetupLink::joinNetwork(QString ssid, QString password, QByteArray options,
                                                              double answerLimit, kit::CancellationToken token)
{
    return m_ble->joinNetwork(std::move(ssid), std::move(password), std::move(options), discardLine, answerLimit,
                              token);
}

QCoro::Task<bool> BLESetupLink::readWiFiFunction(kit::CancellationToken token)
{
    return m_ble->readWiFiFunction(token);
}

QCoro::Task<> BLESetupLink::turnOnWiFi(double timeout, kit::CancellationToken token)
{
    return m_ble->turnOnWiFi(timeout, token);
}

void BLESetupLink::disconnect()
{
    m_ble->disconnect();
}

// The client has one handler slot, so a second call replaces the first handler.
void BLESetupLink::onDisconnect(std::function<void()> handler)
{
    m_ble->onDisconnect = std::move(handler);
}

// The makeLink closure keeps a reference to `central`, which must therefore outlive the returned
// services and every copy of them, including the copy a running findRoundTask holds.
SetupRunner::Services SetupRunner::systemServices(kit::BluetoothCentral& central)
{
    Services services;
    services.makeLink = [&central]() -> std::shared_ptr<SetupLink> {
        return std::make_shared<BLESetupLink>(std::make_shared<kit::CameraBLE>(central));
    };
    services.borrow = [](std::shared_ptr<kit::CameraBLE> ble) -> std::shared_ptr<SetupLink> {
        return std::make_shared<BLESetupLink>(std::move(ble));
    };
    services.search = [](double timeout) { return kit::CameraSearch::search(timeout); };
    services.canLogIn = [](QString host, kit::SSHCredentials credentials, double timeout) {
        return kit::SSHTunnel::canLogIn(std::move(host), std::move(credentials), timeout);
    };
    return services;
}

SetupRunner::SetupRunner(std::unique_ptr<SetupHost> host, Services services)
    : m_run(machine::SetupModel::machine(), QStringLiteral("Setup")), m_host(std::move(host)),
      m_services(std::move(services))
{
    // The callback captures the bare `this`; the destructor stops the machine before the members
    // it uses go away.
    m_run.react = [this](const std::vector<SetupAction>& actions, machine::MachineState old,
                         machine::MachineState now) { react(actions, old, now); };
}

// The coroutines are not waited for. They are asked to end here, and whatever still resumes later
// finds its QPointer null and leaves the runner alone.
SetupRunner::~SetupRunner()
{
    for (std::unique_ptr<kit::CancellationSource>* task : {&m_stepTask, &m_scanTask})
        if (*task)
            (*task)->cancel();
    m_run.stop();
}

// Empty without a camera, so the coroutines read it once at their start: by the time they log, the
// setup may have ended and m_camera may be cleared.
QString SetupRunner::uuid8() const
{
    return m_camera ? cameraShortID(*m_camera) : QString();
}

void SetupRunner::start(const QUuid& camera)
{
    Q_ASSERT(kit::isMainThread());
    // Ends a setup already under way before m_camera changes, since endSetup is sent to the camera
    // in m_camera and publish() clears that member when a setup ends.
    m_run.post(In::cancel);
    m_camera = camera;
    m_run.setLabel(QStringLiteral("Setup ") + uuid8());
    // Needs m_camera set, because it ignores other cameras. It comes before setUpNetwork so that
    // the machine has the power state when the setup begins.
    cameraPowerChanged(camera);
    m_run.post(In::setUpNetwork);
}

bool SetupRunner::post(const QString& word)
{
    return m_run.post(word.toStdString());
}

void SetupRunner::join(const QString& ssid, const QString& password)
{
    // A late request, for example a second one while the first is still joining, must not
    // overwrite the network and password in use.
    if (m_run.nodeName(Words::Domains::step) != Words::Step::networks)
        return;
    // Stored before the input is posted, because the join action takes both from here.
    m_joining = std::pair(ssid, password);
    m_run.post(In::join);
}

void SetupRunner::cameraPowerChanged(const QUuid& camera)
{
    if (m_camera != camera)
        return;
    const std::optional<QString> node =
        m_host->runtime().nodeID(camera, QString::fromUtf8(machine::CameraWords::Domains::camera));
    // A camera without a node gives an empty optional, which compares unequal to the word and so
    // counts as not on.
    m_run.post(node == QLatin1String(machine::CameraWords::Camera::on) ? In::cameraOn : In::cameraNotOn);
}

void SetupRunner::cameraLinkConnected(const QUuid& camera)
{
    if (m_camera == camera)
        takeSharedLink();
}

void SetupRunner::cameraStatesChanged()
{
    // Runs for changes that have nothing to do with the setup, so it leaves at once unless the
    // setup is using a borrowed link.
    if (!m_camera || m_run.nodeID(Words::Domains::link) != Words::Link::shared)
        return;
    const std::optional<QString> node =
        m_host->runtime().nodeID(*m_camera, QString::fromUtf8(machine::CameraWords::Domains::bluetoothLink));
    // A missing node also differs from the connected word, so a camera that has left the runtime
    // counts as a lost link.
    if (node != QLatin1String(machine::CameraWords::BluetoothLink::connected)) {
        kit::appLog(QStringLiteral("Setup: camera ") + uuid8()
                    + QStringLiteral(": the camera runner's Bluetooth link went; waiting for a link again."));
        m_run.post(In::sharedLinkLost);
    }
}

void SetupRunner::watchOwnLink()
{
    // Weak, because the link itself stores the handler: a shared pointer would make the link keep
    // itself alive.
    const std::weak_ptr<SetupLink> watched = m_own;
    m_own->onDisconnect([self = QPointer(this), watched] {
        // On a later turn: the link's own waits end first, with the drop's text, so that the
        // operation that was waiting logs why it failed.
        kit::postToMain([self, watched] {
            const std::shared_ptr<SetupLink> link = watched.lock();
            // By this later turn the runner may be gone or the link replaced. A link that dropOwn
            // closed on purpose is no longer in m_own either, so its drop is not reported as a
            // loss.
            if (!self || !link || self->m_own != link)
                return;
            kit::appLog(QStringLiteral("Setup: camera ") + self->uuid8()
                        + QStringLiteral(": the setup's own Bluetooth link dropped; waiting for a link again."));
            self->m_run.post(In::ownLinkLost);
        });
    });
}

// Reached from two sides: the machine asks when it begins to wait, and cameraLinkConnected asks
// when a link comes up. Without a link nothing is posted, and the machine stays in waitShared
// until the next call.
void SetupRunner::takeSharedLink()
{
    if (!m_camera || m_run.nodeName(Words::Domains::step) != Words::Step::waitShared)
        return;
    std::shared_ptr<kit::CameraBLE> ble = m_host->runtime().sharedLink(*m_camera);
    if (!ble)
        return;
    // Set before the input, since the actions that follow it get their link through link().
    m_shared = m_services.borrow(std::move(ble));
    m_run.post(In::sharedLinkUp);
}

// Overwriting the slot gives up the handle on the earlier task, which can then no longer be
// cancelled from here. A caller that wants it ended cancels first, as dropOwn does before a new
// connection.
kit::CancellationToken SetupRunner::newTask(std::unique_ptr<kit::CancellationSource>& slot)
{
    slot = std::make_unique<kit::CancellationSource>();
    return slot->token();
}

// The order matters: actions first, while m_camera and the links are still in place, then the
// clean-up, and publish() last because it may clear m_camera.
void SetupRunner::react(const std::vector<SetupAction>& actions, machine::MachineState old, machine::MachineState now)
{
    for (const SetupAction action : actions)
        perform(action);
    // A borrowed link the setup no longer uses is forgotten, with a scan still running over it.
    const int linkDomain = m_run.domainIndex(Words::Domains::link);
    // Looks for a change of the node, not just its value: takeSharedLink fills m_shared before the
    // machine's link node says shared, and a step that leaves that node alone must not drop the
    // fresh link.
    if (m_shared && now.node(linkDomain) != old.node(linkDomain)
        && m_run.nodeID(Words::Domains::link) != Words::Link::shared) {
        // Only the reference is let go. There is no disconnect, because the connection belongs to
        // the camera runner.
        m_shared.reset();
        if (m_scanTask) {
            m_scanTask->cancel();
            m_scanTask.reset();
        }
    }
    // A search that starts over forgets the logins that failed in the one before.
    const int deadline = m_run.domainIndex(Words::Domains::findDeadline);
    if (now.node(deadline) != old.node(deadline)
        && m_run.nodeID(Words::Domains::findDeadline) == Words::FindDeadline::none)
        m_failedLogins.clear();
    publish(old);
}

void SetupRunner::perform(SetupAction action)
{
    if (!m_camera)
        return;
    // The coroutines can outlive the runner, so they get a pointer that turns null with it.
    const QPointer<SetupRunner> self(this);
    switch (action) {
    case SetupAction::checkShared:
        takeSharedLink();
        return;
    case SetupAction::connectOwn: {
        const std::optional<kit::CameraRecord> record = m_host->cameraRecord(*m_camera);
        if (!record)
            return;
        // The pointer in m_connecting also identifies the attempt: connectOwnTask compares it with
        // its own link to see whether it is still the one wanted.
        m_connecting = m_services.makeLink();
        kit::spawn(&SetupRunner::connectOwnTask, self, m_generation, m_connecting, *record, newTask(m_stepTask));
        return;
    }
    case SetupAction::dropOwn:
        if (m_stepTask)
            m_stepTask->cancel();
        // Covers both an attempt still connecting and a finished link. Emptying the slot makes a
        // connectOwnTask that succeeds afterwards close its link instead of installing it.
        for (std::shared_ptr<SetupLink>* held : {&m_connecting, &m_own})
            if (*held) {
                (*held)->disconnect();
                held->reset();
            }
        return;
    case SetupAction::scan: {
        const std::shared_ptr<SetupLink> camera = link();
        if (!camera)
            return;
        const std::optional<NetworkSetup>& shown = m_host->networkSetup();
        // A new scan closes the entry being edited. It has to happen here, because publish() keeps
        // a networks step as it finds it.
        if (shown && shown->step.kind == NetworkSetup::Step::Kind::networks && shown->step.editing) {
            NetworkSetup closed = *shown;
            closed.step = NetworkSetup::Step::networks();
            m_host->setNetworkSetup(std::move(closed));
        }
        kit::spawn(&SetupRunner::scanNetworksTask, self, m_generation, camera, newTask(m_scanTask));
        return;
    }
    case SetupAction::join: {
        const std::shared_ptr<SetupLink> camera = link();
        if (!camera || !m_joining)
            return;
        // Clears the failure of the previous attempt, so that it is not shown beside the new one.
        if (std::optional<NetworkSetup> shown = m_host->networkSetup()) {
            shown->failed.reset();
            shown->failure.reset();
            m_host->setNetworkSetup(std::move(shown));
        }
        kit::spawn(&SetupRunner::joinTask, self, m_generation, camera, m_joining->first, m_joining->second,
                   newTask(m_stepTask));
        return;
    }
    case SetupAction::checkFunction:
        if (const std::shared_ptr<SetupLink> camera = link())
            kit::spawn(&SetupRunner::checkFunctionTask, self, m_generation, camera, newTask(m_stepTask));
        return;
    case SetupAction::enableFunction:
        if (const std::shared_ptr<SetupLink> camera = link())
            kit::spawn(&SetupRunner::enableFunctionTask, self, m_generation, camera, newTask(m_stepTask));
        return;
    case SetupAction::findRound:
        if (const std::optional<kit::CameraRecord> record = m_host->cameraRecord(*m_camera))
            kit::spawn(&SetupRunner::findRoundTask, self, m_generation, *record, newTask(m_stepTask));
        return;
    case SetupAction::stop:
        // Makes every running task stale at once, even one that has not noticed its cancellation:
        // a task started in generation 3 fails isCurrent(3) once this is 4.
        ++m_generation;
        for (std::unique_ptr<kit::CancellationSource>* task : {&m_stepTask, &m_scanTask})
            if (*task) {
                (*task)->cancel();
                task->reset();
            }
        // The borrowed link and the password are forgotten here; m_connecting and m_own are left
        // to dropOwn.
        m_shared.reset();
        m_joining.reset();
        return;
    // These three go to the camera's own machine, where the action's raw value serves as the input
    // word. Renaming one side alone would break the connection.
    case SetupAction::beginSetup:
    case SetupAction::networkReady:
    case SetupAction::endSetup:
        m_host->runtime().post(*m_camera, QString::fromUtf8(machine::rawValue(action)));
        return;
    }
}

void SetupRunner::publish(machine::MachineState old)
{
    const int stepDomain = m_run.domainIndex(Words::Domains::step);
    const std::string& step = m_run.nodeName(Words::Domains::step);
    if (step == Words::Step::none) {
        // Only a step that has just become none ends the setup. start() sets m_camera and posts
        // the power state while the step is still none; clearing the camera on that publish would
        // leave the setup without one.
        const bool ended = old.node(stepDomain) != m_run.state().node(stepDomain);
        if (ended && m_camera) {
            kit::appLog(QStringLiteral("Setup: camera ") + uuid8() + QStringLiteral(" setup ended."));
            m_camera.reset();
        }
        m_host->setSetupCamera(std::nullopt);
        m_host->setNetworkSetup(std::nullopt);
        return;
    }
    m_host->setSetupCamera(m_camera);
    // Builds on what the host shows now, so the networks found and the last failure survive a
    // change of step.
    NetworkSetup setup = m_host->networkSetup().value_or(NetworkSetup {});
    setup.scanning = m_run.nodeName(Words::Domains::scan) == Words::Scan::yes;
    const QString network = m_joining ? m_joining->first : QString();
    if (step == Words::Step::waitOn || step == Words::Step::waitShared || step == Words::Step::own
        || step == Words::Step::retry)
        setup.step = NetworkSetup::Step::waitingForCamera();
    else if (step == Words::Step::networks) {
        // A networks step already shown stays as it is, since it may name the network being
        // edited, for example the one joinTask reopens after a wrong password.
        if (setup.step.kind != NetworkSetup::Step::Kind::networks)
            setup.step = NetworkSetup::Step::networks();
    } else if (step == Words::Step::joining)
        setup.step = NetworkSetup::Step::joining(network);
    else if (step == Words::Step::notFound)
        setup.step = NetworkSetup::Step::notFound(network);
    else
        setup.step = NetworkSetup::Step::remote(network);
    m_host->setNetworkSetup(std::move(setup));
}

// Runs on the main thread for each report. A newer report replaces the one with the same name,
// then the list is sorted by bars, most first: Home with 2 bars and Cafe with 4 become Cafe, Home.
// Equal bars keep their order, so a network reported again lands behind its equals.
void SetupRunner::addNetwork(std::int64_t generation, kit::ScannedNetwork network)
{
    std::optional<NetworkSetup> setup = m_host->networkSetup();
    // A report can arrive after the setup ended or another began, and must not enter that list.
    if (!isCurrent(generation) || !setup)
        return;
    setup->networks.removeIf([&network](const kit::ScannedNetwork& each) { return each.ssid == network.ssid; });
    setup->networks.append(std::move(network));
    std::stable_sort(setup->networks.begin(), setup->networks.end(),
                     [](const kit::ScannedNetwork& a, const kit::ScannedNetwork& b) { return a.bars() > b.bars(); });
    m_host->setNetworkSetup(std::move(setup));
}

bool SetupRunner::loginFailedBefore(const QString& host, const QUuid& camera) const
{
    return std::find(m_failedLogins.begin(), m_failedLogins.end(), std::pair(host, camera)) != m_failedLogins.end();
}

void SetupRunner::rememberFailedLogin(const QString& host, const QUuid& camera)
{
    if (loginFailedBefore(host, camera))
        return;
    // At 64 pairs the oldest makes room for the 65th, and that host may then be tried again.
    if (m_failedLogins.size() >= failedLoginLimit)
        m_failedLogins.pop_front();
    m_failedLogins.emplace_back(host, camera);
}

// Owns the link until it either installs it in m_own or disconnects it; each way out does one of
// the two.
QCoro::Task<> SetupRunner::connectOwnTask(QPointer<SetupRunner> self, std::int64_t generation,
                                          std::shared_ptr<SetupLink> link, kit::CameraRecord record,
                                          kit::CancellationToken token)
{
    const QString uuid8 = cameraShortID(record.identifier);
    std::optional<QString> failure;
    try {
        co_await link->connect(record, token);
    } catch (const kit::CancellationError&) {
        // Called off with its setup: the link goes without a word.
        link->disconnect();
        co_return;
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    if (failure) {
        link->disconnect();
        kit::appLog(QStringLiteral("Setup: no Bluetooth link to camera ") + uuid8 + QStringLiteral(": ") + *failure);
        // An attempt that was dropped meanwhile fails no newer one.
        if (self && self->isCurrent(generation) && self->m_connecting == link)
            self->m_run.post(In::ownLinkFailed);
        co_return;
    }
    // The connection came up, but nobody wants it any more. Left open, it would have no holder to
    // close it.
    if (!self || !self->isCurrent(generation) || self->m_connecting != link) {
        link->disconnect();
        co_return;
    }
    // The link sits in one slot at a time, so dropOwn disconnects it once. The watch reads m_own
    // and therefore follows the assignment, and it is in place before the machine starts to use
    // the link.
    self->m_connecting.reset();
    self->m_own = std::move(link);
    self->watchOwnLink();
    self->m_run.post(In::ownLinkUp);
}

QCoro::Task<> SetupRunner::scanNetworksTask(QPointer<SetupRunner> self, std::int64_t generation,
                                            std::shared_ptr<SetupLink> link, kit::CancellationToken token)
{
    const QString uuid8 = self ? self->uuid8() : QString();
    // Each network reaches the main thread on its own and is judged there by its generation.
    auto found = [self, generation](const kit::ScannedNetwork& network) {
        kit::postToMain([self, generation, network] {
            if (self)
                self->addNetwork(generation, network);
        });
    };
    try {
        co_await link->scanNetworks(std::move(found), 15, token);
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Setup: camera ") + uuid8 + QStringLiteral(" did not scan for networks: ")
                    + errorText(error));
    }
    // Posted after a failed scan as well, so the machine does not go on showing a scan that is
    // over. Only the generation is checked: react() can cancel a scan without ending the setup.
    if (self && self->isCurrent(generation))
        self->m_run.post(In::scanDone);
}

// Every failure, whether answered by the camera or thrown by the link, becomes an
// AccessPointResult, so one path below logs it and reports it.
QCoro::Task<> SetupRunner::joinTask(QPointer<SetupRunner> self, std::int64_t generation,
                                    std::shared_ptr<SetupLink> link, QString ssid, QString password,
                                    kit::CancellationToken token)
{
    const QString uuid8 = self ? self->uuid8() : QString();
    // One byte for each of the three trailing join characteristics.
    QByteArray options = QByteArray::fromHex("000001");
    kit::AccessPointResult answer;
    try {
        // The name is copied because it is needed again for the failure; the password is moved on
        // and not kept in this coroutine.
        answer = co_await link->joinNetwork(ssid, std::move(password), std::move(options), 60, token);
    } catch (const std::exception& error) {
        const QString description = errorText(error);
        kit::appLog(QStringLiteral("Setup: camera ") + uuid8 + QStringLiteral(" did not take the network: ")
                    + description);
        answer = kit::AccessPointResult {kit::AccessPointResult::Kind::other, description};
    }
    if (!self || !self->isCurrent(generation))
        co_return;
    kit::appLog(QStringLiteral("Setup: camera ") + uuid8 + QStringLiteral(" answered ") + printed(answer)
                + QStringLiteral(" for the network."));
    if (answer.kind == kit::AccessPointResult::Kind::joined) {
        self->m_run.post(In::joined);
        co_return;
    }
    // Written to the host before joinFailed is posted, since publish() then starts from this
    // value. A wrong password for Home sets failed to Home and opens Home again for editing; the
    // other failures go back to the plain list.
    if (std::optional<NetworkSetup> setup = self->m_host->networkSetup()) {
        setup->failed = ssid;
        switch (answer.kind) {
        case kit::AccessPointResult::Kind::wrongPassword:
            setup->failure = NetworkSetup::Failure::wrongPassword;
            setup->step = NetworkSetup::Step::networks(ssid);
            break;
        case kit::AccessPointResult::Kind::notFound:
            setup->failure = NetworkSetup::Failure::notFound;
            setup->step = NetworkSetup::Step::networks();
            break;
        // Already handled above; listed so that the switch names every kind.
        case kit::AccessPointResult::Kind::joined:
        case kit::AccessPointResult::Kind::other:
            setup->failure = NetworkSetup::Failure::other;
            setup->step = NetworkSetup::Step::networks();
            break;
        }
        self->m_host->setNetworkSetup(std::move(setup));
    }
    self->m_run.post(In::joinFailed);
}

// Three outcomes: true posts functionOn, false posts functionOff, and a read that failed leaves
// `on` empty and posts functionUnknown, so a failure is not mistaken for a function that is off.
QCoro::Task<> SetupRunner::checkFunctionTask(QPointer<SetupRunner> self, std::int64_t generation,
                                             std::shared_ptr<SetupLink> link, kit::CancellationToken token)
{
    const QString uuid8 = self ? self->uuid8() : QString();
    std::optional<bool> on;
    try {
        on = co_await link->readWiFiFunction(token);
    } catch (const kit::CancellationError&) {
        // Called off with its setup step: it ends without a word.
        co_return;
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Setup: cannot read the Wi-Fi function of camera ") + uuid8 + QStringLiteral(": ")
                    + errorText(error));
        on.reset();
    }
    if (!self || !self->isCurrent(generation))
        co_return;
    self->m_run.post(!on ? In::functionUnknown : (*on ? In::functionOn : In::functionOff));
}

QCoro::Task<> SetupRunner::enableFunctionTask(QPointer<SetupRunner> self, std::int64_t generation,
                                              std::shared_ptr<SetupLink> link, kit::CancellationToken token)
{
    const QString uuid8 = self ? self->uuid8() : QString();
    try {
        co_await link->turnOnWiFi(15, token);
    } catch (const kit::CancellationError&) {
        // Called off with its setup step: it ends without a word.
        co_return;
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Setup: cannot turn on the Wi-Fi function of camera ") + uuid8 + QStringLiteral(": ")
                    + errorText(error));
    }
    // Says that the attempt is over, not that it worked: an error other than a cancellation is
    // logged and the same input follows.
    if (self && self->isCurrent(generation))
        self->m_run.post(In::functionEnabled);
}

// One round: a 3 s search, then a look at each host that answered. A camera with a known serial is
// recognised by it alone, without a login; otherwise an accepted SSH login identifies it. With
// four logins of 8 s at most, a round takes about 35 s (3 + 4 × 8).
QCoro::Task<> SetupRunner::findRoundTask(QPointer<SetupRunner> self, std::int64_t generation, kit::CameraRecord record,
                                         kit::CancellationToken token)
{
    if (!self)
        co_return;
    // A copy, because the runner may be destroyed during a wait while the functions are still
    // needed.
    const Services services = self->m_services;
    const std::vector<kit::LANCamera> answers = co_await services.search(3);
    bool found = false;
    int logins = 0;
    std::set<QString> hosts;
    for (const kit::LANCamera& answer : answers) {
        // Checked for each answer, since the search or the login of the previous pass may have
        // outlasted the runner or the setup.
        if (!self || !self->isCurrent(generation) || token.isCancelled())
            co_return;
        // One host answers once per round, whatever it sent.
        if (!hosts.insert(answer.host).second)
            continue;
        if (record.serial) {
            if (answer.matches(record.serial)) {
                found = true;
                break;
            }
            continue;
        }
        // Hosts skipped here use up no login. With six unknown hosts that refuse, the first round
        // tries four; the next passes over those four and reaches the other two.
        if (!record.ssh || logins >= loginsPerRound || self->loginFailedBefore(answer.host, record.identifier))
            continue;
        ++logins;
        const kit::SSHLogin login = co_await services.canLogIn(answer.host, *record.ssh, 8);
        if (!self || !self->isCurrent(generation))
            co_return;
        if (login == kit::SSHLogin::accepted) {
            found = true;
            break;
        }
        // Only a refusal is remembered; any other failed login leaves the host open for the next
        // round.
        if (login == kit::SSHLogin::refused)
            self->rememberFailedLogin(answer.host, record.identifier);
    }
    // Needed even after the checks in the loop: with no answers the loop body does not run, and
    // the search itself was a wait. A cancelled round posts neither result.
    if (self && self->isCurrent(generation) && !token.isCancelled())
        self->m_run.post(found ? In::onNetwork : In::roundNotFound);
}

} // namespace app
