/*
 * Tells which problems the vault has and runs the repair for one of them. vaultProblems builds its
 * list afresh from the archive and the model's state, with shots whose keys are ignored left out
 * of the thumbnail and damage lists. watchVaultTask starts the work, polls through waitWhile until
 * it ends or the vault session changes, and then judges the result from the session in place by
 * then. Problems that need the user's hand open a management tab instead and give false at once.
 */
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/CloudSetup.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Log/AppLog.h"

#include "CameraMachine/Models/VaultWords.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace app {

namespace {

// How often a repair looks whether its work has ended.
constexpr std::chrono::milliseconds repairPoll(200);

// A share's place when the wizard opens for a vault that is none: no configuration, 64 GiB.
constexpr uint64_t defaultCacheLimit = uint64_t(64) << 30;

// Sleeps while `busy` holds and the session installed as `generation` is the model's. A session
// that was replaced is gone: `busy` must not read it after a switch.
QCoro::Task<> waitWhile(QPointer<AppModel> model, uint64_t generation, std::function<bool()> busy)
{
    while (model && model->vaultSession() == generation && busy())
        co_await kit::sleepFor(repairPoll);
}

} // namespace

QList<VaultProblem> AppModel::vaultProblems() const
{
    QList<VaultProblem> problems;
    if (!m_vault)
        return problems;
    // An unreachable vault is reported once the archive counts it as missed; until then the list
    // stays empty. The checks further down are for a reachable vault, so this branch returns
    // before them.
    if (!m_vault->reachable()) {
        if (!m_vault->missed())
            return problems;
        if (!m_vault->isOnShare())
            problems.append(VaultProblem::notFound);
        else
            problems.append(m_vault->needsPassword() ? VaultProblem::noPassword : VaultProblem::unreachable);
        return problems;
    }
    // With the lease held elsewhere, this computer reports none of the problems below.
    if (m_vault->leaseIsOther())
        return problems;
    if (m_vault->health() == Archive::Health::failed)
        problems.append(VaultProblem::unchecked);
    if (m_state.downloadStop == DownloadStop::cannotWrite)
        problems.append(VaultProblem::cannotWrite);
    else if (m_state.downloadStop == DownloadStop::noSpace)
        problems.append(VaultProblem::noSpace);
    if (!thumbnailProblem().isEmpty())
        problems.append(VaultProblem::thumbnails);
    if (!damageProblem().isEmpty())
        problems.append(VaultProblem::damaged);
    return problems;
}

// Empty while thumbnails are being made, so the problem does not show during the work that may end
// it.
QList<uint64_t> AppModel::thumbnailProblem() const
{
    if (!m_vault || !m_vault->isWritable() || m_vault->health() != Archive::Health::consistent
        || m_state.makingThumbnails)
        return {};
    return lackingThumbnails();
}

QList<uint64_t> AppModel::lackingThumbnails() const
{
    QList<uint64_t> ids;
    const QSet<QString> ignored = ignoredKeys();
    for (const kit::CameraItem& shot : m_state.items) {
        if (m_state.thumbnails.contains(shot.id))
            continue;
        // A damaged shot is left to damageProblem, unless it is being read again and may still get
        // its thumbnail.
        if (m_state.damaged.contains(shot.id) && !m_state.rereading.contains(shot.id))
            continue;
        const auto synced = m_state.synced.constFind(shot.id);
        if (synced == m_state.synced.cend() || synced->empty() || ignored.contains(shot.key))
            continue;
        ids.append(shot.id);
    }
    return ids;
}

QList<uint64_t> AppModel::damageProblem() const
{
    const QSet<QString> ignored = ignoredKeys();
    QList<uint64_t> ids;
    for (uint64_t id : m_state.damaged) {
        const auto shot = m_state.byID.constFind(id);
        if (shot != m_state.byID.cend() && !ignored.contains(shot->key))
            ids.append(id);
    }
    // The set has no fixed order; sorting gives the same list for the same damage.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Ignored shots are kept by the vault's location, so each location has its own list.
QSet<QString> AppModel::ignoredKeys() const
{
    if (!m_vault)
        return {};
    const QStringList keys = m_state.ignored.value(m_vault->locationText());
    return QSet<QString>(keys.cbegin(), keys.cend());
}

void AppModel::ignoreProblem(const QList<uint64_t>& ids)
{
    if (!m_vault)
        return;
    // Starts from the keys already ignored, because the insert below replaces the whole list for
    // this location.
    QSet<QString> keys = ignoredKeys();
    for (uint64_t id : ids) {
        const auto shot = m_state.byID.constFind(id);
        if (shot != m_state.byID.cend())
            keys.insert(shot->key);
    }
    QStringList sorted(keys.cbegin(), keys.cend());
    sorted.sort();
    QHash<QString, QStringList> ignored = m_state.ignored;
    ignored.insert(m_vault->locationText(), sorted);
    setIgnored(std::move(ignored));
}

// False means there is no wizard to make. A vault that is not a cloud one still gets a wizard,
// with no configuration and the default limit.
bool AppModel::openCloudSetup()
{
    const auto* cloud = m_vault ? std::get_if<kit::AppDatabase::Cloud>(&m_vault->place()) : nullptr;
    const std::optional<kit::RemoteConfig> config =
        cloud ? std::optional<kit::RemoteConfig>(cloud->config) : std::nullopt;
    const uint64_t limit = cloud ? cloud->cacheLimit : defaultCacheLimit;
    if (!m_services.makeCloudSetup)
        return false;
    setCloudSetup(m_services.makeCloudSetup(config, limit));
    return true;
}

QCoro::Task<bool> AppModel::watchVaultTask(VaultProblem problem)
{
    Q_ASSERT(kit::isMainThread());
    QPointer self(this);
    Archive* const vault = m_vault.get();
    if (!vault)
        co_return false;
    // waitWhile compares this with the model's session before it calls `busy`, which is what lets
    // the lambdas below hold the bare `vault` pointer.
    const uint64_t generation = m_vaultSession;
    // What a repair reports is read from the model's session when the wait ends, which is another
    // one (or none) when the vault was switched meanwhile.
    auto current = [self]() -> Archive* { return self ? self->vault() : nullptr; };

    switch (problem) {
    case VaultProblem::notFound:
    case VaultProblem::unreachable: {
        vault->post(QString::fromUtf8(machine::VaultWords::Inputs::find));
        std::function<bool()> finding = [vault] { return vault->finding(); };
        co_await waitWhile(self, generation, std::move(finding));
        Archive* const now = current();
        co_return now && now->reachable();
    }
    case VaultProblem::noPassword: {
        // A missing wizard is logged, and the vault tab opens all the same.
        if (!openCloudSetup())
            kit::appLog(QStringLiteral("No share wizard to open for the vault's password."));
        openManage(ManageTab::vault);
        co_return false;
    }
    case VaultProblem::unchecked: {
        vault->post(QString::fromUtf8(machine::VaultWords::Inputs::check));
        // A check may pass into a repair, so both states count as busy.
        std::function<bool()> checking = [vault] {
            const Archive::Health health = vault->health();
            return health == Archive::Health::checking || health == Archive::Health::repairing;
        };
        co_await waitWhile(self, generation, std::move(checking));
        Archive* const now = current();
        co_return now && now->health() == Archive::Health::consistent;
    }
    case VaultProblem::noSpace:
    case VaultProblem::cannotWrite:
        openManage(ManageTab::sync);
        co_return false;
    case VaultProblem::thumbnails: {
        resetThumbnailWaits();
        // `self` is read here without a check: waitWhile tests its own pointer to the same model
        // first, in the same pass.
        std::function<bool()> making = [self] { return self->state().makingThumbnails; };
        co_await waitWhile(self, generation, std::move(making));
        // Done only when nothing lacks its thumbnail, not when the problem merely went with the
        // vault's writability.
        co_return self && self->lackingThumbnails().isEmpty();
    }
    case VaultProblem::damaged: {
        const QList<uint64_t> ids = damageProblem();
        // While these ids are in rereading, lackingThumbnails counts the damaged shots among them
        // again. The set is emptied after the wait, whether the shots were mended or not.
        setRereading(ItemIDs(ids.cbegin(), ids.cend()));
        setWanted(m_state.wanted + ids);
        resetThumbnailWaits();
        std::function<bool()> making = [self] { return self->state().makingThumbnails; };
        co_await waitWhile(self, generation, std::move(making));
        if (!self)
            co_return false;
        setRereading({});
        // The ids taken at the start are judged, so a shot found damaged during the wait does not
        // count against the repair. An empty list gives true.
        co_return std::none_of(ids.cbegin(), ids.cend(), [this](uint64_t id) { return m_state.damaged.contains(id); });
    }
    }
    co_return false;
}

} // namespace app
