/*
 * Turns the listing of a camera's card into the model's set of new shots and, when asked, queues
 * them for download. The listing is gathered per card slot, capture times are read for shots at
 * the card's places, the listing is recorded in the library database, and the library is reloaded
 * before queue entries move from superseded shots to card shots. Model state is handled on the
 * main thread while database work runs through kit::offMain. Since the model or its vault can go
 * away during a wait, the import checks both again before it relies on them, and ends with
 * kit::ChannelStopped when they are gone.
 */
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/CardBackup.h"
#include "Brimstow/Values/CameraLabel.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"
#include "BrimstowKit/PTPSession/PTPSession.h"

#include <QPointer>

#include <algorithm>
#include <set>

namespace app {

namespace {

const QString timesFailed = QStringLiteral("Cannot read the capture time of the imported shots at the card's places: ");

// The superseded shots leave the app database's queue and the card shots join it at the back;
// the model's queue is the one in use, so a failure is not passed on.
QCoro::Task<> moveQueueRows(std::shared_ptr<kit::AppDatabase> database, QStringList superseded,
                            QList<kit::AppDatabase::QueuedShot> collected)
{
    // The lambda holds its own copies and a shared pointer to the database, so the work depends on
    // nothing of the model, which may be gone by the time it runs.
    auto work = [database, superseded, collected] {
        try {
            database->dequeue(superseded);
        } catch (const kit::Error& error) {
            kit::appLog(QStringLiteral("Cannot take the superseded shots off the download queue: ") + error.message());
        }
        // A separate try, so that a failed dequeue does not keep the card's shots from being
        // queued.
        try {
            database->enqueue(collected, kit::AppDatabase::End::back);
        } catch (const kit::Error& error) {
            kit::appLog(QStringLiteral("Cannot queue the card's shots: ") + error.message());
        }
    };
    co_await kit::offMain(std::move(work));
}

} // namespace

// An unknown camera gives an empty result instead of an error. A model destroyed during a wait is
// reported as kit::ChannelStopped, so the caller cannot mistake it for a card with nothing new.
QCoro::Task<CardImport> AppModel::importNewShots(QUuid camera, std::shared_ptr<kit::PTPSession> session, bool importing,
                                                 std::optional<kit::Lane> lane)
{
    Q_ASSERT(kit::isMainThread());
    QPointer self(this);
    if (!m_state.cameraList.record(camera))
        co_return CardImport {};
    std::function<void(int)> progress;
    QList<kit::ContentFile> listing = co_await session->listContents(1, 100, lane, progress);
    if (!self)
        throw kit::ChannelStopped();
    // A camera with two card slots holds shots on both: the listing covers every slot the camera
    // reports a storage for, so that the second card's shots are backed up too and the camera
    // never counts as backed up while they are not.
    const QList<uint32_t> storages = co_await session->storageIDs();
    // The upper 16 bits of a PTP storage id name the physical slot, the lower 16 the logical store
    // in it. 0x00010001 and 0x00010002 both give 1, and 0x00020001 gives 2; the set keeps one
    // entry per slot, so no slot is listed twice.
    std::set<uint32_t> cardSlots;
    for (const uint32_t storage : storages)
        cardSlots.insert(storage >> 16);
    if (!self)
        throw kit::ChannelStopped();
    for (const uint32_t slot : cardSlots) {
        // Slot 1 was listed before the storages were asked for; listing it again would double its
        // files.
        if (slot <= 1)
            continue;
        listing += co_await session->listContents(slot, 100, lane, progress);
        if (!self)
            throw kit::ChannelStopped();
    }
    CardImport result = co_await importListing(camera, std::move(listing), importing);
    co_return result;
}

// New shots are found by difference: the ids in the model before the reload are compared with the
// card's items after it. The steps depend on their order, as the recording needs the times read
// first and the queue changes need the reloaded items.
QCoro::Task<CardImport> AppModel::importListing(QUuid camera, QList<kit::ContentFile> listing, bool importing)
{
    Q_ASSERT(kit::isMainThread());
    QPointer self(this);
    std::optional<kit::CameraRecord> record = m_state.cameraList.record(camera);
    if (!record)
        co_return CardImport {};

    // Kept to tell after a wait whether the vault is still the same one. It is dereferenced only
    // after a comparison with m_vault has succeeded with no wait in between.
    Archive* const vault = m_vault.get();
    kit::CardListing::Claims hints = co_await placementHints();
    if (!self)
        throw kit::ChannelStopped();
    // Times are stored before recordListing runs below, so the recording finds them in the
    // database.
    co_await readTimesAtCardPlaces(listing, *record, std::move(hints));
    // The camera may have been removed during the reads; recording its listing then would bring in
    // shots for a camera the model no longer has.
    if (!self || !m_state.cameraList.record(camera) || m_vault.get() != vault)
        throw kit::ChannelStopped();

    // Must be filled before reloadLibrary: afterwards the card's new shots are among the items
    // too, and none would count as new.
    QSet<uint64_t> known;
    // Read through a const view: a copy of the shots detached here would no longer be the list the
    // filter's table of fields was made for.
    for (const kit::CameraItem& item : std::as_const(m_state.items))
        known.insert(item.id);

    const QString key = record->cameraKey();
    // Maps the key of a superseded shot to the key of the card shot that takes its place. It stays
    // empty when the database cannot be written, and applyImportDecisions then changes nothing.
    std::map<QString, QString> decisions;
    const bool writable = writableDatabase() != nullptr;
    if (writable) {
        std::shared_ptr<kit::VaultLibrary> library = vault->library();
        // The hints are read again, because the first set was given away and pending uploads may
        // have changed while the files were read.
        kit::CardListing::Claims fresh = co_await placementHints();
        if (!self || m_vault.get() != vault)
            throw kit::ChannelStopped();
        auto recordIt = [library, listing, key, folder = record->folder, hints = std::move(fresh)] {
            return kit::CardListing(library->database()).recordListing(listing, key, folder, hints);
        };
        decisions = co_await kit::offMain(std::move(recordIt));
        if (!self)
            throw kit::ChannelStopped();
    }

    setWaitingForTime({});
    co_await reloadLibrary();
    if (!self)
        throw kit::ChannelStopped();
    // Follows the reload, since card shots are looked up in m_state.byID; one not loaded yet would
    // lose its place in the queue.
    applyImportDecisions(decisions);

    if (writable && m_vault.get() == vault && !decisions.empty()) {
        QSet<QString> cardKeys;
        for (const auto& entry : decisions)
            cardKeys.insert(entry.second);
        std::shared_ptr<kit::VaultLibrary> library = vault->library();
        auto rated = [library, cardKeys] { return library->database().rawRatings(cardKeys); };
        try {
            QList<kit::LibraryDatabase::RatedPath> ratings = co_await kit::offMain(std::move(rated));
            if (self)
                writeRatingsBeside(std::move(ratings));
        } catch (const kit::Error& error) {
            // The ratings stay in the index; they are written beside the files another time.
            kit::appLog(QStringLiteral("Cannot read the ratings of the card's shots: ") + error.message());
        }
        if (!self)
            throw kit::ChannelStopped();
    }

    // With ids 1 and 2 known before and 2 and 3 on this camera's card after the reload, only 3 is
    // new.
    ItemIDs fresh;
    for (const kit::CameraItem& item : std::as_const(m_state.items))
        if (item.onCard && item.camera == key && !known.contains(item.id))
            fresh.insert(item.id);
    // Set even when empty, so that the new items of an earlier listing do not linger.
    setNewItems(fresh);
    if (!fresh.isEmpty())
        kit::appLog(QStringLiteral("Card has ") + QString::number(fresh.size()) + QStringLiteral(" new shots."));

    CardImport result;
    if (importing && !fresh.isEmpty()) {
        if (!m_vault || m_vault->health() != Archive::Health::consistent)
            kit::appLog(QStringLiteral("Not importing new shots: the vault is not checked against its folder yet."));
        else
            result.queued = enqueue(fresh, ModelState::format, kit::QueueSource::automatic) > 0;
    }
    // Computed after the enqueue and whether or not an import was asked for, so it describes the
    // state this call leaves behind.
    result.backlog = !cardFullyBackedUp(camera);
    co_return result;
}

// Gathers, per shot key, the paths of pending uploads by version. A failed read is logged and
// gives no upload paths, so the import can still go on.
QCoro::Task<kit::CardListing::Claims> AppModel::placementHints()
{
    QPointer self(this);
    std::shared_ptr<kit::AppDatabase> database = m_appDatabase;
    auto read = [database] {
        kit::CardListing::Claims claims;
        if (!database)
            return claims;
        try {
            for (const kit::AppDatabase::Upload& upload : database->pendingUploads())
                claims[upload.key][upload.version] = upload.path;
        } catch (const kit::Error& error) {
            kit::appLog(QStringLiteral("Cannot read the pending uploads: ") + error.message());
        }
        return claims;
    };
    kit::CardListing::Claims hints = co_await kit::offMain(std::move(read));
    if (!self)
        co_return hints;
    // The current shot gets an entry without paths, which marks its key alone. The count check
    // matters: assigning an empty map to a key that has pending uploads would wipe their paths.
    if (m_state.current) {
        const auto shot = m_state.byID.constFind(m_state.current->id);
        if (shot != m_state.byID.cend() && !hints.count(shot->key))
            hints[shot->key] = {};
    }
    co_return hints;
}

// Failures are logged and not passed on, so a file that cannot be read does not stop the import.
// The parameters are taken by value because a coroutine's references could dangle once it is
// suspended.
QCoro::Task<> AppModel::readTimesAtCardPlaces(QList<kit::ContentFile> listing, kit::CameraRecord record,
                                              kit::CardListing::Claims hints)
{
    Q_ASSERT(kit::isMainThread());
    QPointer self(this);
    if (!writableDatabase() || !m_vault)
        co_return;
    Archive* const vault = m_vault.get();
    // Compared after the reads, which can take long enough for the vault to be replaced.
    const uint64_t generation = m_vaultSession;
    kit::ShotTime::Reader reader;
    if (const std::optional<QString> root = vault->url())
        reader = kit::ShotTime::folderReader(*root);
    else if (const std::shared_ptr<kit::RemoteStore> store = vault->remoteStore())
        reader = kit::ShotTime::remoteReader(store->rangedRead());
    else
        co_return;
    // The times go into the library the read began with, and only while it is still the vault's.
    const std::shared_ptr<kit::VaultLibrary> library = vault->library();

    const QString key = record.cameraKey();
    auto query = [library, listing, key, folder = record.folder, hints] {
        return kit::CardListing(library->database()).timeReadCandidates(listing, key, folder, hints);
    };
    QList<kit::LibraryDatabase::VersionedPath> places;
    try {
        places = co_await kit::offMain(std::move(query));
    } catch (const std::exception& error) {
        kit::appLog(timesFailed + errorText(error));
        co_return;
    }
    if (!self || places.isEmpty())
        co_return;

    // Set once there is something to read. Success and failure both reach the reset at the end;
    // the early returns in between happen only when the model is gone and has no flag left to
    // clear.
    setReadingTimes(true);
    try {
        const QList<std::pair<QString, kit::ShotTime::Read>> reads = co_await importCaptureTimes(places, reader);
        if (!self)
            co_return;
        // Thrown to the catch below, which logs it and lets the flag be reset; the times read so
        // far are dropped.
        if (m_vaultSession != generation || !writableDatabase())
            throw kit::Error(QStringLiteral("The vault changed while the times were read."));
        auto save = [library, reads] {
            kit::LibraryDatabase& database = library->database();
            // One transaction for the whole set, so a failure part way leaves none of the times
            // stored.
            database.transaction([&] { saveShotTimes(reads, database); });
        };
        co_await kit::offMain(std::move(save));
        if (!self)
            co_return;
        // Counts failed reads only. Of 10 places with 2 failures and 1 file without a time, the
        // log says 10 shots, 2 unreadable.
        const auto unreadable = std::count_if(reads.cbegin(), reads.cend(), [](const auto& read) {
            return std::holds_alternative<kit::ShotTime::Failed>(read.second);
        });
        kit::appLog(QStringLiteral("Read the capture time of ") + QString::number(places.size())
                    + QStringLiteral(" imported shots at the card's places, ") + QString::number(unreadable)
                    + QStringLiteral(" unreadable."));
    } catch (const std::exception& error) {
        if (!self)
            co_return;
        kit::appLog(timesFailed + errorText(error));
    }
    setReadingTimes(false);
}

// Reads one file after the other, so the results keep the order of the places. An exception from
// the reader ends the whole run, and the caller then saves nothing.
QCoro::Task<QList<std::pair<QString, kit::ShotTime::Read>>>
AppModel::importCaptureTimes(QList<kit::LibraryDatabase::VersionedPath> places, kit::ShotTime::Reader reader)
{
    QList<std::pair<QString, kit::ShotTime::Read>> reads;
    for (const kit::LibraryDatabase::VersionedPath& place : places) {
        kit::ShotTime::Read read = co_await reader(place.path, place.version);
        reads.append({place.key, std::move(read)});
    }
    co_return reads;
}

// Blocks on the database, so it must run off the main thread. A failed read matches neither branch
// and leaves the shot's row as it was.
void AppModel::saveShotTimes(const QList<std::pair<QString, kit::ShotTime::Read>>& reads, kit::LibraryDatabase& library)
{
    kit::assertMayBlock();
    for (const auto& [key, read] : reads) {
        if (const auto* time = std::get_if<kit::ShotTime::Time>(&read))
            library.setShotTime(key, time->created, time->local);
        else if (std::holds_alternative<kit::ShotTime::None>(read))
            library.keepFileDate(key);
    }
}

// Works on copies of the queue state and sets them back together at the end. Each superseded shot
// loses its entries; its card shot inherits the versions still to be downloaded, the source and
// the place in the order.
void AppModel::applyImportDecisions(const std::map<QString, QString>& decisions)
{
    Q_ASSERT(kit::isMainThread());
    if (decisions.empty())
        return;
    QStringList superseded;
    for (const auto& entry : decisions)
        superseded.append(entry.first);
    QHash<uint64_t, Versions> queue = m_state.queue;
    QHash<uint64_t, kit::QueueSource> sources = m_state.queueSource;
    QList<uint64_t> order = m_state.queueOrder;
    QHash<uint64_t, uint64_t> partial = m_state.partial;
    QHash<uint64_t, QString> failures = m_state.failures;
    QHash<uint64_t, std::shared_ptr<const ChosenPaths>> chosen = m_state.chosenPaths;
    QList<kit::AppDatabase::QueuedShot> collected;
    for (const auto& [oldKey, cardKey] : decisions) {
        const uint64_t oldID = kit::CameraItem::idFor(oldKey);
        const std::optional<Versions> versions =
            queue.contains(oldID) ? std::optional(queue.take(oldID)) : std::nullopt;
        const kit::QueueSource source = sources.contains(oldID) ? sources.take(oldID) : kit::QueueSource::manual;
        // Taken before the removal. In the order A, B, C with B superseded by X, the position is
        // 1, the removal leaves A, C, and inserting at 1 gives A, X, C.
        const qsizetype position = order.indexOf(oldID);
        order.removeAll(oldID);
        partial.remove(oldID);
        failures.remove(oldID);
        chosen.remove(oldID);

        const uint64_t cardID = kit::CameraItem::idFor(cardKey);
        const auto card = m_state.byID.constFind(cardID);
        // A shot that was not queued, or whose card shot is not in the model, has nothing to hand
        // over; its old entries are already gone.
        if (!versions || card == m_state.byID.cend())
            continue;
        Versions remaining = *versions;
        // Versions already synced for the card shot are not fetched again: with two queued and one
        // of them synced, one stays queued.
        for (kit::Version version : m_state.synced.value(cardID))
            remaining.erase(version);
        kit::appLog(card->name() + QStringLiteral(" is the photo imported at its place; ")
                    + (remaining.empty() ? QStringLiteral("nothing is left to download")
                                         : QStringLiteral("the rest stays queued"))
                    + QLatin1Char('.'));
        if (remaining.empty())
            continue;
        queue.insert(cardID, remaining);
        sources.insert(cardID, source);
        // A shot missing from the order has position -1 and goes to the end; the minimum keeps the
        // index within the list.
        order.insert(position < 0 ? order.size() : std::min(position, order.size()), cardID);
        collected.append(kit::AppDatabase::QueuedShot {cardKey, remaining, source});
    }
    setQueue(std::move(queue));
    setQueueSource(std::move(sources));
    setQueueOrder(std::move(order));
    setPartial(std::move(partial));
    setFailures(std::move(failures));
    setChosenPaths(std::move(chosen));
    // Not waited for. The list of superseded keys also covers shots the model did not have queued,
    // so leftover rows go as well.
    if (m_appDatabase)
        kit::spawn(moveQueueRows, m_appDatabase, std::move(superseded), std::move(collected));
}

// Applies only to a writable vault with a folder of its own; for others the call does nothing. The
// spawned task gets its own copy of the pairs and the root.
void AppModel::writeRatingsBeside(QList<kit::LibraryDatabase::RatedPath> ratings)
{
    Q_ASSERT(kit::isMainThread());
    if (ratings.isEmpty() || !m_vault || !m_vault->isWritable())
        return;
    const std::optional<QString> root = m_vault->url();
    if (!root)
        return;
    QList<std::pair<QString, int>> pairs;
    for (const kit::LibraryDatabase::RatedPath& rated : ratings)
        pairs.append({rated.path, int(rated.rating)});
    kit::spawn(&AppModel::writeRatingTask, std::move(pairs), *root);
}

bool AppModel::cardFullyBackedUp(const QUuid& camera) const
{
    const std::optional<kit::CameraRecord> record = m_state.cameraList.record(camera);
    // A camera without a record counts as backed up, so it reports no backlog. The app:: prefix is
    // needed because the member of the same name would otherwise hide the free function.
    return !record || app::cardFullyBackedUp(m_state, record->cameraKey());
}

} // namespace app
