#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/QueueStore.h"
#include "Brimstow/Model/ThumbnailMaking.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/TaskGroup.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Vault/LocalStore.h"

#include <QPointer>

namespace app {

namespace {

// The wish list holds the tiles on screen, the newest last.
constexpr qsizetype mostWanted = 120;

QCoro::Task<> runMaker(QPointer<AppModel> model, Archive* vault, uint64_t session, kit::CancellationToken token)
{
    if (model)
        co_await model->makeThumbnailsTask(vault, session, std::move(token));
}

} // namespace

bool AppModel::thumbnailEligible(const kit::CameraItem& shot) const
{
    if (m_state.thumbnails.contains(shot.id) || m_state.notNow.contains(shot.id))
        return false;
    if (m_state.damaged.contains(shot.id) && !m_state.rereading.contains(shot.id))
        return false;
    const auto synced = m_state.synced.constFind(shot.id);
    return synced != m_state.synced.cend() && !synced->empty();
}

void AppModel::wantThumbnails(const kit::CameraItem& shot)
{
    if (m_state.thumbnails.contains(shot.id))
        return;
    QList<uint64_t> wanted = m_state.wanted;
    wanted.removeAll(shot.id);
    wanted.append(shot.id);
    if (wanted.size() > mostWanted)
        wanted.remove(0, wanted.size() - mostWanted);
    setWanted(std::move(wanted));
    startThumbnailMaker();
}

void AppModel::startThumbnailMaker()
{
    if (m_state.making || m_state.waitingForCheck || !m_vault || !m_vault->isWritable())
        return;
    setMakeCursor(0);
    setThumbnailsAtStart(thumbnailProblemCounts());
    setMakingThumbnails(true);
    auto making = std::make_shared<kit::TaskGroup>();
    making->add(runMaker, QPointer<AppModel>(this), m_vault.get(), m_vaultSession);
    setMaking(std::move(making));
}

void AppModel::resetThumbnailWaits()
{
    setNotNow({});
    setWaitingForCheck(false);
    setMakeCursor(0);
    setCheckedMeanwhile(m_state.making != nullptr);
    startThumbnailMaker();
}

void AppModel::resetThumbnailMaker()
{
    if (m_state.making)
        m_state.making->cancel();
    setMaking(nullptr);
    setMakingThumbnails(false);
    setWanted({});
    setFetched({});
    setNotNow({});
    setDamaged({});
    setWaitingForCheck(false);
    setCheckedMeanwhile(false);
    setMakeCursor(0);
}

void AppModel::storeThumbnail(uint64_t id)
{
    editThumbnailSet(&ModelState::thumbnails, &AppModel::thumbnailsChanged, id, true);
    editState(&ModelState::thumbnailRevision, &AppModel::thumbnailRevisionChanged,
              [id](QHash<uint64_t, int>& revisions) {
                  ++revisions[id];
                  return true;
              });
}

std::optional<kit::CameraItem> AppModel::nextThumbnailItem()
{
    while (!m_state.wanted.isEmpty()) {
        const uint64_t id = m_state.wanted.takeLast();
        const auto shot = m_state.byID.constFind(id);
        if (shot != m_state.byID.cend() && thumbnailEligible(*shot))
            return *shot;
    }
    while (m_state.makeCursor < m_state.items.size()) {
        const kit::CameraItem& shot = m_state.items.at(m_state.makeCursor);
        setMakeCursor(m_state.makeCursor + 1);
        if (thumbnailEligible(shot))
            return shot;
    }
    return std::nullopt;
}

QCoro::Task<> AppModel::makeThumbnailsTask(Archive* vault, uint64_t session, kit::CancellationToken token)
{
    QPointer self(this);
    // The vault is used only while it is still the session in use.
    const auto stillValid = [&] { return self && isVaultSession(session) && !token.isCancelled(); };
    // The marks kept from earlier starts come in before the first shot is chosen: a file that
    // proved damaged then and has not changed since is neither read nor fetched again. They are
    // matched against the library's shots, so they wait for a library that holds some.
    if (m_damageRestoredFor != session && !m_state.items.isEmpty())
        co_await restoreDamaged(session);
    while (stillValid()) {
        const std::optional<kit::CameraItem> shot = nextThumbnailItem();
        if (!shot)
            break;
        const MadeThumbnail made = co_await makeThumbnail(*shot, vault, token);
        if (!stillValid())
            break;
        if (made.made == Made::made) {
            storeThumbnail(shot->id);
            noteDamaged(*shot, made);
            continue;
        }
        if (made.made == Made::damaged) {
            if (m_state.byID.contains(shot->id))
                noteDamaged(*shot, made);
            continue;
        }
        addNotNow(shot->id);
        // Did the file fail, or the whole vault? A vault that does not answer stops the run.
        std::shared_ptr<kit::VaultStore> store;
        if (const std::optional<QString> folder = vault->url())
            store = std::make_shared<kit::LocalStore>(*folder);
        else
            store = vault->shareStore();
        bool answered = false;
        if (store)
            answered = co_await store->hasVault();
        if (!stillValid())
            break;
        if (answered || m_state.checkedMeanwhile)
            continue;
        setWaitingForCheck(true);
        kit::appLog(QStringLiteral("The vault does not answer; thumbnails wait for the next check."));
        break;
    }
    if (self && !token.isCancelled())
        thumbnailMakerFinished(session);
}

void AppModel::noteDamaged(const kit::CameraItem& shot, const MadeThumbnail& made)
{
    const bool damaged = made.made == Made::damaged;
    const bool was = m_state.damaged.contains(shot.id);
    markDamaged(shot.id, damaged);
    const std::optional<QString> vault = vaultIdentity();
    if (!vault)
        return;
    // A mark is kept with the size and modification time of the file read (made.damaged); a clip
    // read over the share has none and keeps no mark across starts.
    if (made.damaged)
        m_queueStore->markDamaged(*vault, *made.damaged);
    else if (was && !damaged)
        m_queueStore->forgetDamaged(*vault, {shot.key});
}

QCoro::Task<> AppModel::restoreDamaged(uint64_t session)
{
    QPointer self(this);
    m_damageRestoredFor = session;
    const std::optional<QString> identity = vaultIdentity();
    if (!identity)
        co_return;
    const QString vault = *identity;
    std::optional<QList<kit::AppDatabase::DamagedFile>> kept = co_await m_queueStore->damagedFiles(vault);
    if (!self || !isVaultSession(session) || !kept || kept->isEmpty())
        co_return;
    // A file counts as unchanged while it opens with the size and modification time it had.
    auto check = [files = std::move(*kept)] {
        QList<kit::AppDatabase::DamagedFile> unchanged;
        QStringList changed;
        for (const kit::AppDatabase::DamagedFile& file : files) {
            const std::optional<ThumbnailMaking::Stamp> now = ThumbnailMaking::stampOf({file.root, file.path});
            if (now == ThumbnailMaking::Stamp {file.size, file.modified})
                unchanged.append(file);
            else
                changed.append(file.key);
        }
        return std::pair(std::move(unchanged), std::move(changed));
    };
    auto [unchanged, changed] = co_await kit::offMain(std::move(check));
    if (!self || !isVaultSession(session))
        co_return;
    // The marks of shots the library no longer holds go too.
    ItemIDs damaged = m_state.damaged;
    for (const kit::AppDatabase::DamagedFile& file : std::as_const(unchanged)) {
        const uint64_t id = kit::CameraItem::idFor(file.key);
        if (m_state.byID.contains(id))
            damaged.insert(id);
        else
            changed.append(file.key);
    }
    m_queueStore->forgetDamaged(vault, std::move(changed));
    setDamaged(std::move(damaged));
    // The shots marked again were never to be made in this run.
    if (m_state.makingThumbnails)
        setThumbnailsAtStart(thumbnailProblemCounts());
}

void AppModel::thumbnailMakerFinished(uint64_t session)
{
    // After a vault switch the switch has reset the maker already, and a newer run may be going.
    if (!isVaultSession(session))
        return;
    setMaking(nullptr);
    setMakingThumbnails(false);
    if (m_state.checkedMeanwhile) {
        setCheckedMeanwhile(false);
        startThumbnailMaker();
    }
}

} // namespace app
