/*
 * Changes hearts and ratings in memory at once, then stores them in the library database off the
 * main thread. changeMarks edits the marks and records each shot's mark before and after;
 * storeMarks writes the change under a lock and, on failure, uses that record to put the marks
 * back. A rating goes one step further: after the store, setRating writes it beside the vault's
 * raw files, under a second lock.
 */
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Shots/XMPSidecar.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QPointer>

#include <algorithm>

namespace app {

namespace {

QCoro::Task<> storeHearts(QPointer<AppModel> model, AppModel::MarkChange changed, bool favorite)
{
    auto write = [favorite](kit::LibraryDatabase& index, const QStringList& keys) {
        index.setFavorite(keys, favorite);
    };
    if (model)
        co_await model->storeMarks(std::move(changed), std::move(write));
}

} // namespace

ItemIDs AppModel::hover() const
{
    return m_state.hoveredID ? ItemIDs {*m_state.hoveredID} : ItemIDs {};
}

void AppModel::toggleFavorite(const ItemIDs& ids)
{
    // Decided from the marks as they are now: they change at once, so a second toggle made before
    // the first is stored clears what the first set.
    const bool allHearted = std::all_of(ids.cbegin(), ids.cend(), [this](uint64_t id) {
        const auto mark = m_state.marks.constFind(id);
        return mark != m_state.marks.cend() && mark->favorite;
    });
    // Example: with one of two shots hearted, the toggle hearts both; a second toggle finds both
    // hearted and clears both. A shot without a mark counts as not hearted.
    const bool favorite = !allHearted;
    auto change = [favorite](kit::PhotoMark& mark) { mark.favorite = favorite; };
    std::optional<MarkChange> changed = changeMarks(ids, change);
    if (changed)
        kit::spawn(storeHearts, QPointer<AppModel>(this), std::move(*changed), favorite);
}

QCoro::Task<> AppModel::saveFavorites(ItemIDs ids, bool favorite)
{
    auto change = [favorite](kit::PhotoMark& mark) { mark.favorite = favorite; };
    auto write = [favorite](kit::LibraryDatabase& index, const QStringList& keys) {
        index.setFavorite(keys, favorite);
    };
    co_await saveMarks(std::move(ids), std::move(change), std::move(write));
}

QCoro::Task<> AppModel::saveRatings(ItemIDs ids, int rating)
{
    // Clamped before both lambdas copy it, so memory and database get the same value; -1 becomes
    // 0.
    rating = std::clamp(rating, 0, kit::PhotoMark::maxRating);
    auto change = [rating](kit::PhotoMark& mark) { mark.rating = rating; };
    auto write = [rating](kit::LibraryDatabase& index, const QStringList& keys) { index.setRating(keys, rating); };
    co_await saveMarks(std::move(ids), std::move(change), std::move(write));
}

QCoro::Task<> AppModel::setRating(int rating, ItemIDs ids)
{
    QPointer self(this);
    // The task's own share keeps the mutex alive while it waits, even if the model goes.
    std::shared_ptr<kit::AsyncMutex> sidecars = m_sidecarWrites;
    co_await saveRatings(ids, rating);
    if (!self)
        co_return;
    // The sidecars are written in the order of the ratings given.
    auto guard = co_await sidecars->scopedLock();
    if (!self)
        co_return;
    QList<kit::CameraItem> shots;
    for (uint64_t id : ids)
        if (const auto shot = m_state.byID.constFind(id); shot != m_state.byID.cend())
            shots.append(*shot);
    // ratingTarget reads the marks as they are now, not `rating`: when two calls overlap, both may
    // write the newer rating, and after a failed save the rating put back is the one written.
    co_await writePendingRatings(std::move(shots));
}

QCoro::Task<bool> AppModel::saveMarks(ItemIDs ids, std::function<void(kit::PhotoMark&)> change, MarkWrite write)
{
    std::optional<MarkChange> changed = changeMarks(ids, change);
    if (!changed)
        co_return false;
    co_return co_await storeMarks(std::move(*changed), std::move(write));
}

// Gives nothing when the database is not writable or no id is known, and then the marks stay
// untouched.
std::optional<AppModel::MarkChange> AppModel::changeMarks(const ItemIDs& ids,
                                                          const std::function<void(kit::PhotoMark&)>& change)
{
    QList<kit::CameraItem> shots;
    for (uint64_t id : ids)
        if (const auto shot = m_state.byID.constFind(id); shot != m_state.byID.cend())
            shots.append(*shot);
    if (!writableDatabase() || shots.isEmpty())
        return std::nullopt;
    // Holds the library itself, so storeMarks writes to the vault the marks were changed for even
    // if another is opened meanwhile.
    MarkChange changed {m_vaultSession, m_vault->library(), {}, {}, {}};
    QHash<uint64_t, kit::PhotoMark> marks = m_state.marks;
    for (const kit::CameraItem& shot : shots) {
        changed.keys.append(shot.key);
        kit::PhotoMark mark = marks.value(shot.id);
        changed.before.insert(shot.id, mark);
        change(mark);
        changed.after.insert(shot.id, mark);
        // An emptied mark is removed rather than stored; reading a missing id gives a default mark
        // again.
        if (mark.isEmpty())
            marks.remove(shot.id);
        else
            marks.insert(shot.id, mark);
    }
    setMarks(std::move(marks));
    rebuildListings();
    return changed;
}

QCoro::Task<bool> AppModel::storeMarks(MarkChange changed, MarkWrite write)
{
    QPointer self(this);
    std::shared_ptr<kit::AsyncMutex> writes = m_markWrites;
    // Held to the end of the task, so stores run one after another and a failed one restores its
    // marks before the next begins.
    auto guard = co_await writes->scopedLock();
    auto store = [library = changed.library, keys = changed.keys, write = std::move(write)] {
        // One transaction: either all the keys get the change or none do.
        library->database().transaction([&] { write(library->database(), keys); });
    };
    try {
        co_await kit::offMain(std::move(store));
        co_return true;
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Cannot save hearts or ratings:"), error);
    }
    // After a switch of vault the marks in memory belong to another session and are left alone.
    if (!self || !isVaultSession(changed.session))
        co_return false;
    // The marks go back to what they were, where no later change has come since.
    QHash<uint64_t, kit::PhotoMark> marks = m_state.marks;
    for (const auto& [id, mark] : changed.before.asKeyValueRange()) {
        // Example: a rating goes from 3 to 5 and then to 2 before the store of 5 fails. The mark
        // is now 2, not the 5 in `after`, so it stays 2.
        if (marks.value(id) != changed.after.value(id))
            continue;
        if (mark.isEmpty())
            marks.remove(id);
        else
            marks.insert(id, mark);
    }
    setMarks(std::move(marks));
    rebuildListings();
    co_return false;
}

// Gives nothing unless the raw version is synced and has a path in the vault; a shot without a
// mark gives the rating of a default one.
std::optional<std::pair<QString, int>> AppModel::ratingTarget(const kit::CameraItem& shot) const
{
    if (!m_state.synced.value(shot.id).count(kit::Version::raw))
        return std::nullopt;
    const std::optional<QString> path = vaultPath(shot, kit::Version::raw);
    if (!path)
        return std::nullopt;
    return std::pair(*path, m_state.marks.value(shot.id).rating);
}

QCoro::Task<> AppModel::writePendingRatings(QList<kit::CameraItem> shots)
{
    QList<std::pair<QString, int>> ratings;
    for (const kit::CameraItem& shot : shots)
        if (std::optional<std::pair<QString, int>> target = ratingTarget(shot))
            ratings.append(*target);
    // Sidecars only in a folder vault this computer may write.
    const std::optional<QString> folder = m_vault ? m_vault->url() : std::nullopt;
    if (ratings.isEmpty() || !folder || !m_vault->isWritable())
        co_return;
    co_await writeRatingTask(std::move(ratings), *folder);
}

QCoro::Task<> AppModel::writeRatingTask(QList<std::pair<QString, int>> ratings, QString root)
{
    auto write = [ratings = std::move(ratings), root = std::move(root)] {
        // Each file has its own try, so one that fails is logged and the rest are still attempted.
        for (const auto& [path, rating] : ratings) {
            try {
                // Only a file of the vault reached without a link gets a sidecar beside it.
                if (kit::VaultFiles::presence(path, root).kind != kit::VaultFiles::Presence::Kind::present)
                    throw kit::Error(QStringLiteral("It is no file of the vault."));
                kit::XMPSidecar::writeRating(rating, path, root);
            } catch (const std::exception& error) {
                kit::appLog(QStringLiteral("Cannot write the rating beside ") + path + QLatin1Char(':'), error);
            }
        }
    };
    co_await kit::offMain(std::move(write));
}

} // namespace app
