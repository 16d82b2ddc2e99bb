/*
 * Carries out what the app-wide machine decides. The run hands the actions of each successful step
 * to react, which performs them in order and then brings the model's held flag into line with the
 * vault-write domain. Channel requests wait in m_waiting until a grant takes the oldest or the
 * machine refuses their input.
 */
#include "Brimstow/Runners/GlobalRunner.h"

#include "Brimstow/Runners/CameraRunner.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/ChannelWords.h"
#include "CameraMachine/Models/GlobalModel.h"
#include "CameraMachine/Models/GlobalWords.h"

#include <algorithm>

namespace app {

using machine::GlobalAction;
using machine::GlobalWords;

GlobalRunner::GlobalRunner(CameraRunner& runner)
    : m_run(machine::GlobalModel::machine(), QStringLiteral("Global")), m_runner(&runner)
{
    m_run.react = [this](const std::vector<GlobalAction>& actions, machine::MachineState, machine::MachineState) {
        react(actions);
    };
}

void GlobalRunner::requestChannel(const QUuid& camera, bool hotspot)
{
    Q_ASSERT(kit::isMainThread());
    const std::uint64_t number = m_nextNumber++;
    // Queued before the post, because the post can perform buildChannel before it returns, and
    // that action takes its request from this queue.
    m_waiting.push_back({camera, hotspot, number});
    // The completion can come later, when the input waits behind a running step. By then the queue
    // may have moved, so the request is found by number and not by position.
    m_run.post(GlobalWords::Inputs::requestChannel, [this, number](bool taken) {
        if (!taken)
            answerRefused(number);
    });
}

void GlobalRunner::answerRefused(std::uint64_t number)
{
    const auto found = std::find_if(m_waiting.begin(), m_waiting.end(),
                                    [number](const Request& request) { return request.number == number; });
    if (found == m_waiting.end())
        return;
    // Copied out because the erase destroys the request.
    const QUuid camera = found->camera;
    m_waiting.erase(found);
    m_runner->post(camera, machine::CameraWords::Inputs::buildFailed);
}

void GlobalRunner::react(const std::vector<GlobalAction>& actions)
{
    for (const GlobalAction action : actions)
        perform(action);
    DownloadHolds* model = m_runner->model();
    if (!model)
        return;
    // The run stores its new state before it calls react, so this reads the node after the step.
    // It is also checked after a step without actions.
    const std::string& write = m_run.nodeName(GlobalWords::Domains::vaultWrite);
    const bool held = write == GlobalWords::VaultWrite::full || write == GlobalWords::VaultWrite::failed;
    if (model->downloadsHeld() != held)
        model->setDownloadsHeld(held);
}

void GlobalRunner::perform(GlobalAction action)
{
    switch (action) {
    case GlobalAction::buildChannel:
        if (!m_waiting.empty()) {
            // Taken off the queue before the build starts, so a request made from inside that call
            // finds the queue up to date.
            const Request request = m_waiting.front();
            m_waiting.pop_front();
            m_runner->buildChannel(request.camera, request.hotspot);
        }
        return;
    case GlobalAction::notifyStopped:
        if (DownloadHolds* model = m_runner->model())
            model->notifyDownloadStop(m_run.nodeName(GlobalWords::Domains::vaultWrite) == GlobalWords::VaultWrite::full
                                          ? DownloadStop::noSpace
                                          : DownloadStop::cannotWrite);
        return;
    case GlobalAction::withdrawNotice:
        if (DownloadHolds* model = m_runner->model())
            model->clearDownloadStop();
        return;
    case GlobalAction::available:
        // The action's raw value is itself the input word for the cameras, so changing that value
        // changes what they are sent.
        m_runner->broadcast(machine::rawValue(GlobalAction::available));
        return;
    case GlobalAction::unavailable:
        m_runner->broadcast(machine::rawValue(GlobalAction::unavailable));
        return;
    case GlobalAction::stopCurrent:
        for (ChannelRunner* channel : m_runner->channels())
            if (!channel->isEnded())
                channel->run().post(machine::ChannelWords::Inputs::stopCurrent);
        return;
    }
}

} // namespace app
