/*
 * Boils the model's state down to one kind of work at a time and derives the ring, the count and
 * the tooltip from it. kind() takes the first that applies, and the other getters switch on it, so
 * that they agree with one another. Nothing is cached: setModel() joins several of the model's
 * signals into the one changed signal, which tells the views to read the values again.
 */
#include "Brimstow/Shell/SyncGlance.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include <algorithm>
#include <limits>

namespace app {

namespace {

int clampedInt(uint64_t value)
{
    // The limit is applied in 64 bits, before narrowing: 3,000,000,000 gives 2,147,483,647 and not
    // a negative number.
    return int(std::min<uint64_t>(value, uint64_t(std::numeric_limits<int>::max())));
}

int64_t clampedInt64(uint64_t value)
{
    return int64_t(std::min<uint64_t>(value, uint64_t(std::numeric_limits<int64_t>::max())));
}

} // namespace

AppModel* SyncGlance::model() const
{
    return m_model;
}

void SyncGlance::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        for (auto signal : {&AppModel::queueChanged, &AppModel::partialChanged, &AppModel::currentChanged,
                            &AppModel::pausedChanged, &AppModel::cloudProgressChanged, &AppModel::activitiesChanged})
            connect(m_model, signal, this, &SyncGlance::changed);
    }
    emit modelChanged();
    // Emitted for a null model too, since the values then fall back to their empty ones.
    emit changed();
}

SyncGlance::Kind SyncGlance::kind() const
{
    if (!m_model)
        return Kind::Nothing;
    // A paused queue still counts as downloads and hides an upload; active() is what tells it from
    // a running one.
    if (!m_model->state().queue.isEmpty())
        return Kind::Downloads;
    if (m_model->cloudSync().transfer())
        return Kind::Uploads;
    return m_model->activities().isEmpty() ? Kind::Nothing : Kind::Work;
}

double SyncGlance::fractionOf(int64_t done, int64_t total)
{
    if (total <= 0)
        return 0;
    // With a total of 100, a done count of 150 gives 1 and one of -5 gives 0.
    return std::clamp(double(done) / double(total), 0.0, 1.0);
}

int SyncGlance::leftOf(int64_t done, int64_t total)
{
    // With a total of 10, done 4 leaves 6, done 12 leaves 0, and done -5 is taken as 0 and leaves
    // 10.
    return total > done ? clampedInt(uint64_t(total) - uint64_t(std::max<int64_t>(done, 0))) : 0;
}

double SyncGlance::fraction() const
{
    switch (kind()) {
    case Kind::Downloads: {
        const auto [done, total] = m_model->queueProgress();
        return fractionOf(clampedInt64(done), clampedInt64(total));
    }
    case Kind::Uploads: {
        // kind() answers Uploads only when transfer() holds a value, so it can be dereferenced
        // here without another check.
        const CloudSync::Transfer transfer = *m_model->cloudSync().transfer();
        return fractionOf(transfer.done, transfer.total);
    }
    case Kind::Nothing:
    case Kind::Work:
        break;
    }
    return 0;
}

bool SyncGlance::active() const
{
    switch (kind()) {
    case Kind::Downloads:
        return m_model->state().current.has_value() && !m_model->state().paused;
    case Kind::Uploads:
        return true;
    case Kind::Nothing:
    case Kind::Work:
        break;
    }
    return false;
}

int SyncGlance::count() const
{
    switch (kind()) {
    case Kind::Downloads:
        return clampedInt(uint64_t(m_model->state().queue.size()));
    case Kind::Uploads: {
        const CloudSync::Transfer transfer = *m_model->cloudSync().transfer();
        return leftOf(transfer.done, transfer.total);
    }
    case Kind::Nothing:
    case Kind::Work:
        break;
    }
    return 0;
}

QString SyncGlance::toolTip() const
{
    switch (kind()) {
    case Kind::Downloads:
        // The count fills in %n and also lets a translation choose its plural form.
        return tr("%n items left", nullptr, count());
    case Kind::Uploads:
        return tr("Uploading to the cloud");
    case Kind::Work:
        return tr("Working on the vault");
    case Kind::Nothing:
        break;
    }
    return {};
}

} // namespace app
