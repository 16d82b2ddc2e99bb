/*
 * Finds out how far the unfinished files of queued shots had come. The paths and sources are
 * collected from the model on the main thread, the files are measured off it, and the sums are
 * written back only where they still apply.
 */
#include "Brimstow/Transfers/ResumableBytes.h"

#include "Brimstow/Model/AppModel.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Transfer/PartialFile.h"

#include <QPointer>

#include <utility>

namespace app {

ResumableBytes::ResumableBytes(AppModel& model) : m_model(model), m_tasks(std::make_unique<kit::TaskGroup>())
{
}

QCoro::Task<> ResumableBytes::measured()
{
    co_await m_tasks->join();
}

void ResumableBytes::resumableBytesOfQueue(QList<uint64_t> ids)
{
    const std::optional<QString> folder = m_model.vaultFolderURL();
    if (!folder || !m_model.vault())
        return;
    const ModelState& state = m_model.state();
    Probes probes;
    for (uint64_t id : ids) {
        const auto shot = state.byID.constFind(id);
        const auto queued = state.queue.constFind(id);
        if (shot == state.byID.cend() || queued == state.queue.cend())
            continue;
        const Versions synced = state.synced.value(id);
        QList<Probe> own;
        for (kit::Version version : *queued) {
            // A version already synced has nothing left to resume. Of two queued versions with one
            // synced, only the other is probed.
            if (synced.contains(version))
                continue;
            const auto file = shot->files.find(version);
            if (file == shot->files.end())
                continue;
            if (std::optional<QString> path = m_model.vaultPath(*shot, version))
                own.append({std::move(*path), file->second.downloadSource()});
        }
        if (!own.isEmpty())
            probes.append({id, std::move(own)});
    }
    // The task gets values and a weak model pointer, so it does not depend on this object or on
    // later changes to the queue.
    if (!probes.isEmpty())
        m_tasks->add(measure, QPointer<AppModel>(&m_model), m_model.vaultSession(), std::move(probes), *folder);
}

QCoro::Task<> ResumableBytes::measure(QPointer<AppModel> model, uint64_t generation, Probes probes, QString root)
{
    auto sumUp = [probes = std::move(probes), root = std::move(root)] {
        QList<std::pair<uint64_t, uint64_t>> sums;
        for (const auto& [id, own] : probes) {
            uint64_t sum = 0;
            for (const Probe& probe : own)
                sum += kit::PartialFile::resumableBytes(probe.path, root, probe.source);
            // A shot with nothing to resume gets no entry. Probes of 3000 and 0 bytes give one sum
            // of 3000; two of 0 give none.
            if (sum > 0)
                sums.append({id, sum});
        }
        return sums;
    };
    const QList<std::pair<uint64_t, uint64_t>> sums = co_await kit::offMain(std::move(sumUp));
    if (!model || model->vaultSession() != generation)
        co_return;
    for (const auto& [id, sum] : sums) {
        // The state is read afresh for each shot, since the edit for the one before may have
        // changed it. A shot that has left the queue, is being downloaded or already has a count
        // is passed over.
        const ModelState& now = model->state();
        if (!now.queue.contains(id) || (now.current && now.current->id == id) || now.partial.contains(id))
            continue;
        model->editState(&ModelState::partial, &AppModel::partialChanged,
                         [id, sum](QHash<uint64_t, uint64_t>& partial) {
                             partial.insert(id, sum);
                             return true;
                         });
    }
}

} // namespace app
