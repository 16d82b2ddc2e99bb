/*
 * Carries out Bluetooth pairing by performing the actions a state machine hands out and feeding it
 * the results as words. A posted word leads through react to perform, which may start a search or
 * a pair coroutine; that coroutine awaits the camera link and posts how it ended. Both coroutines
 * work on the link kept in m_ble, and the generation number tells them whether their pairing is
 * still the current one. The pair task stores its record in m_paired before it posts success,
 * because the actions that hand the camera to the host read it from there.
 */
#include "Brimstow/Runners/PairingRunner.h"

#include "Brimstow/Values/CameraLabel.h"

#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/CameraLink/BluetoothUnsupported.h"
#include "BrimstowKit/CameraLink/CameraBLE.h"
#include "BrimstowKit/Log/AppLog.h"

#include "CameraMachine/Models/PairingModel.h"
#include "CameraMachine/Models/PairingWords.h"

#include <QCoreApplication>

namespace app {

using machine::PairingAction;
using Words = machine::PairingWords;
using In = machine::PairingWords::Inputs;

namespace {

// How a failed connect, pairing or identifier read ends.
enum class Outcome { cancelled, stale, notConfirmed, failed };

} // namespace

PairingRunner::MakeLink PairingRunner::systemLinks(kit::BluetoothCentral& central)
{
    // The factory keeps a reference, so the central must outlive every copy of it.
    return [&central] { return std::make_shared<kit::CameraBLE>(central); };
}

PairingRunner::PairingRunner(std::unique_ptr<PairingHost> host, MakeLink makeLink)
    : m_run(machine::PairingModel::machine(), QStringLiteral("Pairing")), m_host(std::move(host)),
      m_makeLink(std::move(makeLink))
{
    m_run.react = [this](const std::vector<PairingAction>& actions, machine::MachineState, machine::MachineState) {
        react(actions);
    };
}

PairingRunner::~PairingRunner()
{
    if (m_task)
        m_task->cancel();
    // A running task holds its own share of the link, so dropping m_ble alone would not end the
    // connection.
    if (m_ble)
        m_ble->disconnect();
    m_run.stop();
}

bool PairingRunner::post(const QString& word)
{
    Q_ASSERT(kit::isMainThread());
    return m_run.post(word.toStdString());
}

void PairingRunner::react(const std::vector<PairingAction>& actions)
{
    // Publishing waits until every action is done, so the step shows their effect: after a search,
    // for example, the name is asked of the new link and not of the old one.
    for (const PairingAction action : actions)
        perform(action);
    publish();
}

void PairingRunner::reset()
{
    // Raising the generation outdates every task started so far. A search begun under generation 3
    // finds 4 when it resumes and posts nothing, even if it had finished before the cancel reached
    // it.
    ++m_generation;
    if (m_task) {
        m_task->cancel();
        m_task.reset();
    }
    if (m_ble) {
        m_ble->disconnect();
        m_ble.reset();
    }
}

void PairingRunner::perform(PairingAction action)
{
    switch (action) {
    case PairingAction::search:
        reset();
        // The new link belongs to the generation that reset has just raised, and the task below
        // carries that number until the next reset.
        m_ble = m_makeLink();
        m_task = std::make_unique<kit::CancellationSource>();
        kit::spawn(&PairingRunner::searchTask, QPointer(this), m_ble, m_generation, m_task->token());
        return;
    case PairingAction::pair:
        if (!m_ble)
            return;
        // Pairing goes on with the link the search located, so there is no reset here: the
        // generation stays the same and only the cancellation source is new.
        m_task = std::make_unique<kit::CancellationSource>();
        kit::spawn(&PairingRunner::pairTask, QPointer(this), m_ble, m_generation, m_task->token());
        return;
    case PairingAction::stop:
        reset();
        m_host->updateWatchedCameras();
        return;
    case PairingAction::addCamera:
        // The record is copied to the host and not moved, since the paired and setUpNetwork
        // actions still need its identifier.
        if (m_paired)
            m_host->cameraAdded(m_paired->identifier, m_paired->name, m_paired->info, m_paired->login);
        return;
    case PairingAction::paired:
        // The action's own raw value serves as the word for the camera's machine, so renaming it
        // changes what that machine receives.
        if (m_paired)
            m_host->postToCamera(m_paired->identifier, QString::fromUtf8(machine::rawValue(action)));
        return;
    case PairingAction::setUpNetwork:
        if (m_paired)
            m_host->startNetworkSetup(m_paired->identifier);
        // The record is let go only after its last use. A successful pair task has already
        // disconnected the link, so here it is just dropped.
        m_paired.reset();
        m_ble.reset();
        return;
    }
}

QString PairingRunner::cameraName() const
{
    if (m_ble)
        if (const std::optional<QString> name = m_ble->peripheralName(); name && !name->isEmpty())
            return *name;
    return QStringLiteral("Camera");
}

void PairingRunner::publish()
{
    const std::string& node = m_run.nodeName(Words::Domains::pairing);
    // A node without a branch below leaves the step empty, and the host is then given no pairing
    // step. The notFound branch with m_noBluetooth must stay ahead of the plain one, which would
    // otherwise take both cases.
    std::optional<PairingStep> step;
    if (node == Words::Pairing::searching)
        step = PairingStep::searching();
    else if (node == Words::Pairing::found)
        step = PairingStep::found(cameraName());
    else if (node == Words::Pairing::confirming)
        step = PairingStep::confirming();
    else if (node == Words::Pairing::notFound && m_noBluetooth)
        step = PairingStep::failed(
            QCoreApplication::translate("PairingRunner",
                                        "This computer has no Bluetooth adapter, or its Bluetooth service is not "
                                        "running, so a camera cannot be paired."));
    else if (node == Words::Pairing::notFound)
        step = PairingStep::failed(
            QCoreApplication::translate("PairingRunner",
                                        "No camera in pairing mode was found. On the camera, open MENU → Network → "
                                        "Cnct./PC Remote → Smartphone Connection, then try again."));
    else if (node == Words::Pairing::stale)
        step = PairingStep::staleBond(cameraName());
    else if (node == Words::Pairing::notConfirmed)
        step = PairingStep::failed(
            QCoreApplication::translate("PairingRunner",
                                        "Pairing timed out or was cancelled on the camera. Open Smartphone Connection "
                                        "on the camera again, then try again."));
    else if (node == Words::Pairing::failed)
        step = PairingStep::failed(QCoreApplication::translate("PairingRunner", "Pairing did not work. Try again."));
    m_host->setPairing(std::move(step));
}

// Static, with a guarded pointer and its own share of the link, because the runner may be
// destroyed while the coroutine is suspended.
QCoro::Task<> PairingRunner::searchTask(QPointer<PairingRunner> self, std::shared_ptr<kit::CameraBLE> ble,
                                        std::int64_t generation, kit::CancellationToken token)
{
    std::optional<QString> failure;
    bool noBluetooth = false;
    try {
        co_await ble->locate(std::nullopt, QString(), true, 120, token);
    } catch (const kit::CancellationError&) {
        // The search was called off with its pairing: it ends without a word.
        co_return;
    } catch (const kit::BluetoothUnsupported& error) {
        // This ending differs only in its wording: both failures post notFound, and the flag lets
        // publish choose the message about the adapter.
        failure = errorText(error);
        noBluetooth = true;
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    if (failure)
        kit::appLog(QStringLiteral("Pairing: no camera found: ") + *failure);
    if (self && self->isCurrent(generation)) {
        // Set before the post, since publish reads the flag when it words the notFound step. Each
        // current search overwrites it, so an earlier true does not linger.
        self->m_noBluetooth = noBluetooth;
        self->m_run.post(failure ? In::notFound : In::found);
    }
}

QCoro::Task<> PairingRunner::pairTask(QPointer<PairingRunner> self, std::shared_ptr<kit::CameraBLE> ble,
                                      std::int64_t generation, kit::CancellationToken token)
{
    // The handlers only note how the attempt ended; the disconnect and the generation check they
    // share follow once, after the try block. Starting from failed means the general handler has
    // only the text to fill in.
    Outcome outcome = Outcome::failed;
    QString failure;
    try {
        co_await ble->connect(60, false, token);
        auto log = [](const QString& line) { kit::appLog(line); };
        co_await ble->pair(90, std::move(log), token);
        std::optional<kit::CameraInfo> info;
        try {
            info = co_await ble->readInfo(token);
        } catch (const kit::Error& error) {
            // The camera is added without its information.
            kit::appLog(QStringLiteral("Pairing: cannot read the camera's information: ") + error.message());
        }
        std::optional<kit::SSHCredentials> login;
        try {
            login = co_await ble->readSSHLogin(10, token);
        } catch (const kit::Error& error) {
            // The camera is added without its login; the camera runner reads it later.
            kit::appLog(QStringLiteral("Pairing: cannot read the camera's SSH login: ") + error.message());
        }
        // The link is closed before success is posted, so the network setup that may follow does
        // not find it still connected.
        ble->disconnect();
        const std::optional<QUuid> identifier = ble->peripheralIdentifier();
        // The host knows cameras by this identifier, so a pairing without one cannot be recorded
        // and is thrown to the handlers below.
        if (!identifier)
            throw kit::Error(QStringLiteral("The camera has no Bluetooth identifier."));
        // Checked after the last await, so that an abandoned pairing neither replaces m_paired nor
        // posts a word.
        if (!self || !self->isCurrent(generation))
            co_return;
        const std::optional<QString> name = ble->peripheralName();
        self->m_paired = Paired {*identifier, name && !name->isEmpty() ? *name : QStringLiteral("Camera"),
                                 std::move(info), std::move(login)};
        self->m_run.post(In::pairingSucceeded);
        co_return;
    } catch (const kit::CancellationError&) {
        outcome = Outcome::cancelled;
    } catch (const kit::PairingLost&) {
        outcome = Outcome::stale;
    } catch (const kit::PairingNotConfirmed&) {
        outcome = Outcome::notConfirmed;
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    // Only the exception paths come here. The task's own pointer is used, so the link is closed
    // even when the runner is gone or has moved on to another one.
    ble->disconnect();
    if (!self || !self->isCurrent(generation))
        co_return;
    switch (outcome) {
    // A cancelled attempt posts nothing, as its ending was asked for and is no result for the
    // machine.
    case Outcome::cancelled:
        co_return;
    case Outcome::stale:
        self->m_run.post(In::staleBond);
        co_return;
    case Outcome::notConfirmed:
        self->m_run.post(In::notConfirmed);
        co_return;
    // The error text goes to the log only; the user sees the fixed sentence publish has for this
    // node.
    case Outcome::failed:
        kit::appLog(QStringLiteral("Pairing failed: ") + failure);
        self->m_run.post(In::pairingFailed);
        co_return;
    }
}

} // namespace app
