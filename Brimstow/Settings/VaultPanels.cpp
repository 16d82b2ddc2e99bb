/*
 * Builds the top of the Vault page and its problem rows from the vault's state, the model's
 * problem list and this object's own record of repairs. A repair moves through that record:
 * repair() marks the problem busy and starts the coroutine repaired(), which waits for the model's
 * task and then files the problem as unrepaired, or as repaired for a short while. Each of these
 * steps emits changed, on which the page reads rows() again.
 */
#include "Brimstow/Settings/VaultPanels.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/Spawn.h"

#include "CameraMachine/Models/VaultWords.h"

#include <QDir>

#include <algorithm>
#include <chrono>
#include <variant>

namespace app {

namespace {

// The problems that concern single items. Only these can be ignored, and only their repair button
// changes its text after a failure.
bool countsItems(VaultProblem problem)
{
    return problem == VaultProblem::thumbnails || problem == VaultProblem::damaged;
}

} // namespace

AppModel* VaultPanels::model() const
{
    return m_model;
}

void VaultPanels::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        // One coarse signal serves all properties here, so a new getter that reads other model
        // state needs that state's signal in this list.
        for (auto signal : {&AppModel::vaultWritableChanged, &AppModel::vaultReplaced, &AppModel::vaultHealthChanged,
                            &AppModel::vaultOpeningChanged, &AppModel::makingThumbnailsChanged,
                            &AppModel::thumbnailsChanged, &AppModel::damagedChanged, &AppModel::syncedChanged,
                            &AppModel::ignoredChanged, &AppModel::failedThumbnailsChanged})
            connect(m_model, signal, this, &VaultPanels::changed);
    }
    emit modelChanged();
    emit changed();
}

bool VaultPanels::hasVault() const
{
    return m_model && m_model->vault();
}

bool VaultPanels::onShare() const
{
    return hasVault() && std::holds_alternative<kit::AppDatabase::Cloud>(m_model->vault()->place());
}

QString VaultPanels::fullLocation() const
{
    return hasVault() ? m_model->vault()->locationText() : QString();
}

// With the home folder "/home/anna", "/home/anna/Vault/" becomes "~/Vault" and "/home/anna/"
// becomes "~". A home of "/" is left out, as it would turn the root folder into "~".
QString VaultPanels::shortened(const QString& location, const QString& home)
{
    QString shown = location;
    // Only the home folder itself or what lies inside it: /home/annabel is not inside /home/anna.
    if (!home.isEmpty() && home != QStringLiteral("/") && (shown == home || shown.startsWith(home + QLatin1Char('/'))))
        shown = QStringLiteral("~") + shown.mid(home.size());
    if (shown.size() > 1 && shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    return shown;
}

QString VaultPanels::location() const
{
    return shortened(fullLocation(), QDir::homePath());
}

bool VaultPanels::writable() const
{
    return hasVault() && m_model->vault()->isWritable();
}

// The tests run from the most basic state to the finest, and the first that fits decides. The
// check mark is what remains when none did, so a new state belongs above it.
QString VaultPanels::glyph() const
{
    if (!hasVault())
        return {};
    const Archive& vault = *m_model->vault();
    // Out of reach, the vault shows the spinner until it counts as missed; after that there is no
    // glyph.
    if (!vault.reachable())
        return vault.missed() ? QString() : QStringLiteral("spinner");
    // Tested before the health, so a vault held elsewhere shows the lock even while its health is
    // unknown.
    if (vault.leaseIsOther())
        return QStringLiteral("lock");
    const Archive::Health health = vault.health();
    if (health == Archive::Health::unknown || health == Archive::Health::checking
        || health == Archive::Health::repairing || m_model->makingThumbnails())
        return QStringLiteral("spinner");
    // No glyph here, since the problem rows tell the state.
    if (!m_model->vaultProblems().isEmpty())
        return {};
    return QStringLiteral("check");
}

QString VaultPanels::lockHelp() const
{
    if (!hasVault() || !m_model->vault()->leaseIsOther())
        return {};
    return tr("In use on “%1”. The vault opens here when that computer stops using it.")
        .arg(m_model->vault()->holderName());
}

void VaultPanels::checkAndRepair()
{
    if (!hasVault())
        return;
    // Both inputs are only posted, find before check, and nothing is awaited; the page follows the
    // outcome through the signals connected in setModel.
    m_model->vault()->post(QString::fromUtf8(machine::VaultWords::Inputs::find));
    m_model->vault()->post(QString::fromUtf8(machine::VaultWords::Inputs::check));
}

int VaultPanels::countOf(VaultProblem problem) const
{
    if (!m_model)
        return 0;
    if (problem == VaultProblem::damaged)
        return int(m_model->damageProblem().size());
    if (problem == VaultProblem::thumbnails)
        return int(m_model->thumbnailProblem().size());
    // The titles of the other problems use no count.
    return 0;
}

bool VaultPanels::isRepaired(VaultProblem problem) const
{
    return std::any_of(m_repaired.cbegin(), m_repaired.cend(),
                       [problem](const auto& entry) { return entry.first == problem; });
}

QList<VaultProblem> VaultPanels::shownProblems() const
{
    // The model's list comes first. A repaired problem is added only if the model has dropped it,
    // so one the model still lists does not get two rows.
    QList<VaultProblem> shown = m_model ? m_model->vaultProblems() : QList<VaultProblem>();
    for (const auto& [problem, count] : m_repaired) {
        if (!shown.contains(problem))
            shown.append(problem);
    }
    return shown;
}

QString VaultPanels::titleOf(VaultProblem problem, int count, const QString& location)
{
    switch (problem) {
    case VaultProblem::notFound: {
        QString name = location;
        // Without this, "/mnt/photos/" would have an empty last section; with it the title names
        // "photos". The size test leaves "/" itself whole.
        while (name.size() > 1 && name.endsWith(QLatin1Char('/')))
            name.chop(1);
        // The folder's own name; the root folder has none but "/".
        const QString last = name.section(QLatin1Char('/'), -1);
        return tr("“%1” Not Found").arg(last.isEmpty() ? name : last);
    }
    case VaultProblem::unreachable:
        return tr("Unable to reach the cloud");
    case VaultProblem::noPassword:
        return tr("No password is saved for the cloud");
    case VaultProblem::unchecked:
        return tr("The vault could not be checked");
    case VaultProblem::noSpace:
        return tr("Not enough space in the vault");
    case VaultProblem::cannotWrite:
        return tr("Can’t write to the vault");
    case VaultProblem::thumbnails:
        return tr("%Ln photos have no thumbnails", nullptr, count);
    case VaultProblem::damaged:
        return tr("%Ln files are damaged", nullptr, count);
    }
    // Reached only by a value that is none of the cases above.
    return {};
}

QVariantList VaultPanels::rows() const
{
    QVariantList rows;
    for (const VaultProblem problem : shownProblems()) {
        const auto repairedEntry = std::find_if(m_repaired.cbegin(), m_repaired.cend(),
                                                [problem](const auto& entry) { return entry.first == problem; });
        const bool done = repairedEntry != m_repaired.cend();
        // After a repair the model's own count may already be 0, so the row keeps the one taken at
        // the start: 12 repaired files still read as 12.
        const int count = done ? repairedEntry->second : countOf(problem);
        QString help;
        if (problem == VaultProblem::unchecked && hasVault())
            help = m_model->vault()->failure().value_or(QString());
        // A failure is remembered until the next repair of the same problem starts.
        const bool stillFailing = countsItems(problem) && m_unrepaired.contains(problem);
        rows.append(QVariantMap {
            {QStringLiteral("problem"), int(problem)},
            {QStringLiteral("title"), titleOf(problem, count, fullLocation())},
            {QStringLiteral("help"), help},
            {QStringLiteral("repaired"), done},
            {QStringLiteral("busy"), m_busy.contains(problem)},
            {QStringLiteral("showPhotos"), !done && problem == VaultProblem::damaged},
            {QStringLiteral("ignore"), !done && countsItems(problem)},
            {QStringLiteral("repairTitle"), stillFailing ? tr("These files still cannot be read.") : tr("Repair")},
        });
    }
    return rows;
}

void VaultPanels::repair(int value)
{
    // The number comes from QML, so its range is checked before it becomes a VaultProblem.
    if (!m_model || value < 0 || value >= int(allVaultProblems.size()))
        return;
    const auto problem = VaultProblem(value);
    // Taken before the task starts, since a successful repair empties the list it is counted from.
    const int count = countOf(problem);
    m_busy.insert(problem);
    m_unrepaired.erase(problem);
    emit changed();
    // The coroutine outlives this call and perhaps the panel, so it gets a QPointer instead of a
    // bare this. The busy mark is already set and announced by now.
    kit::spawn(repaired, QPointer(this), m_model, problem, count);
}

QCoro::Task<> VaultPanels::repaired(QPointer<VaultPanels> self, QPointer<AppModel> model, VaultProblem problem,
                                    int count)
{
    bool worked = false;
    // A model that is gone counts as a failed repair, because worked stays false.
    if (model)
        worked = co_await model->watchVaultTask(problem);
    // The panel can be destroyed during any co_await, so self is tested after each one before its
    // members are touched.
    if (!self)
        co_return;
    self->m_busy.erase(problem);
    if (!worked) {
        self->m_unrepaired.insert(problem);
        emit self->changed();
        co_return;
    }
    self->m_repaired.emplace_back(problem, count);
    emit self->changed();
    try {
        co_await kit::sleepFor(
            std::chrono::duration_cast<kit::BootTime::duration>(std::chrono::duration<double>(repairedShown)));
    } catch (const kit::CancellationError&) {
        // The check goes at once.
    }
    if (!self)
        co_return;
    // Searched afresh after the sleep: other repairs may have added or removed entries meanwhile,
    // which makes an older iterator or index into the vector invalid.
    const auto entry = std::find_if(self->m_repaired.begin(), self->m_repaired.end(),
                                    [problem](const auto& repaired) { return repaired.first == problem; });
    if (entry != self->m_repaired.end())
        self->m_repaired.erase(entry);
    emit self->changed();
}

void VaultPanels::ignore(int value)
{
    if (!m_model)
        return;
    // Only the two problems with item lists do anything here; the others have nothing to ignore.
    const auto problem = VaultProblem(value);
    if (problem == VaultProblem::damaged)
        m_model->ignoreProblem(m_model->damageProblem());
    else if (problem == VaultProblem::thumbnails)
        m_model->ignoreProblem(m_model->thumbnailProblem());
}

void VaultPanels::showPhotos()
{
    if (!m_model)
        return;
    // A damaged file's id need not be among the items the model holds now, so only those found in
    // byID are selected.
    ItemIDs present;
    for (const uint64_t id : m_model->damageProblem()) {
        if (m_model->state().byID.contains(id))
            present.insert(id);
    }
    // With none of them present, the selection and the select mode stay as they were; the manage
    // view closes either way.
    if (!present.isEmpty()) {
        m_model->setSelection(std::move(present));
        m_model->setSelectMode(true);
    }
    m_model->setShowManage(false);
}

} // namespace app
