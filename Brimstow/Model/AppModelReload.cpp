#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/DaySections.h"
#include "Brimstow/Model/LibraryRows.h"
#include "Brimstow/Model/LocalTimes.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/SideBySide.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <vector>

namespace app {

// One read of the library and everything derived from it, made off the main thread: the new
// values in `next`, the model's values when the read began in `before`, and which of them differ.
struct AppModel::LibraryRead {
    std::optional<QString> failure;
    ModelState before;
    ModelState next;
    bool itemsChanged = false;
    bool byIDChanged = false;
    bool waitingChanged = false;
    bool syncedChanged = false;
    bool shotInfoChanged = false;
    bool marksChanged = false;
    // The working copy read, when its order is the one patches keep, so that the next read may
    // patch what this one publishes; none when it must read everything.
    std::shared_ptr<kit::VaultLibrary> base;
    // Whether `next` is `before` patched by the shots of `keys` (those the copy's record of
    // changes named, those owed and those whose uploads changed) rather than a read of every
    // shot; a patch that is not published owes its keys to the next read.
    bool patched = false;
    QSet<QString> keys;
    // The ids of shots in `before` that a patch leaves out.
    QList<uint64_t> dropped;
    // A patch's entries of synced that differ from before's, none for a shot it leaves out. They go
    // into the model's map in place when the read is published, so that no whole copy is made;
    // next.synced is before's, patched as well only when the listings read it.
    QHash<uint64_t, std::optional<Versions>> syncedEntries;
    // Whether next's shots have the ids of before's, position by position, as when a patch changed
    // no shot's place in the order; and the positions in next.items of the changed shots it shows.
    bool samePositions = false;
    QList<qsizetype> changedPositions;
    // Whether before's table of filter fields gives every row of `next`: a patch that left the
    // shots in their positions and changed nothing the table reads of them.
    bool fieldsFit = false;
    // Whether this run looked at every path of `next` for links; a snapshot's were looked at by the
    // run that wrote it, and files may have changed since.
    bool linksLookedAt = true;

    // Blocking. Without a library (no vault, or another computer's lease) no shots; without an
    // app database no uploads. `owed`, given when `before` holds what the last read of this
    // library published, lets the read patch it; otherwise, or when the copy cannot tell what
    // changed, every shot is read. The listings, facets and statistics are made for before's
    // filter, order and cameras; the paths of a folder vault (its folder given) are looked at for
    // links, a patch's only those of the changed shots when this run looked at before's.
    static LibraryRead of(const std::shared_ptr<kit::VaultLibrary>& library, kit::AppDatabase* appDatabase,
                          ModelState before, const std::optional<QString>& folder,
                          const std::optional<QSet<QString>>& owed, bool linksLookedAt);
    // The same from rows already read (a start snapshot's), with the linked paths found when they
    // were read. `base` is the working copy they are known to match, its record of changes naming
    // every write since: the next read may then patch what this one publishes, provided the rows
    // are in the order patches keep.
    static LibraryRead ofRows(LibraryRows rows, ModelState before, QSet<QString> linkedPaths,
                              std::shared_ptr<kit::VaultLibrary> base);

private:
    using Uploads = QHash<QString, std::map<kit::Version, QString>>;

    static Uploads uploadsByKey(const QList<kit::AppDatabase::Upload>& uploads);
    // Whether the model shows a shot of the library.
    static bool isShown(const kit::CameraItem& shot, const Uploads& uploads)
    {
        return shot.onCard || !shot.localPaths.empty() || uploads.contains(shot.key);
    }
    // The keys of shots whose pending uploads differ from what `before` shows of them.
    static QSet<QString> uploadsChanged(const ModelState& before, const Uploads& uploads);
    // The paths of a folder vault are looked at for links unless they are given.
    void readWhole(LibraryRows rows, const Uploads& uploads, const std::optional<QString>& folder,
                   std::optional<QSet<QString>> linkedPaths);
    void readPatch(LibraryRows rows, const Uploads& uploads, const std::optional<QString>& folder, bool linksLookedAt);
    // The paths of next's shots and waiting copies that are links, in the vault's folder.
    QSet<QString> linksOfEveryPath(const QString& folder) const;
    // What both make of items and the other maps: card totals, month counts, listings and the rest.
    void derive(const QString& cardCamera);
    // derive's card totals, local times, month counts, every-shot listings and mark column; whether
    // the layout (times and kinds in their places) and the marks are before's.
    void deriveLayout(const QString& cardCamera, bool* layoutKept, bool* marksKept);
    // After readWhole: which of next's maps differ from before's, found while derive works.
    bool comparesWhole = false;
    void compareWhole();
    // Runs independent steps side by side, each on a thread of its own as far as there are
    // processors, the caller's among them.
    template<size_t count>
    static void sideBySide(const std::function<void()> (&steps)[count])
    {
        kit::sideBySide(count, kit::threadsFor(count), [&steps](size_t n) { steps[n](); });
    }
};

QSet<QString> AppModel::LibraryRead::uploadsChanged(const ModelState& before, const Uploads& uploads)
{
    QSet<QString> keys;
    for (auto upload = uploads.cbegin(); upload != uploads.cend(); ++upload) {
        const auto shown = before.waiting.constFind(kit::CameraItem::idFor(upload.key()));
        if (shown == before.waiting.cend() || *shown != *upload)
            keys.insert(upload.key());
    }
    for (auto shown = before.waiting.cbegin(); shown != before.waiting.cend(); ++shown) {
        const auto shot = before.byID.constFind(shown.key());
        if (shot == before.byID.cend())
            continue;
        if (!uploads.contains(shot->key))
            keys.insert(shot->key);
    }
    return keys;
}

AppModel::LibraryRead AppModel::LibraryRead::of(const std::shared_ptr<kit::VaultLibrary>& library,
                                                kit::AppDatabase* appDatabase, ModelState before,
                                                const std::optional<QString>& folder,
                                                const std::optional<QSet<QString>>& owed, bool linksLookedAt)
{
    kit::assertMayBlock();
    LibraryRead read;
    read.before = std::move(before);
    const QString cardCamera = read.before.cameras.activeKey.value_or(QStringLiteral("default"));
    LibraryRows rows;
    // Uploads that cannot be read count as none; the library read stands.
    try {
        if (appDatabase)
            rows.uploads = appDatabase->pendingUploads();
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Cannot read the pending uploads: ") + kit::errorText(error));
        rows.uploads.clear();
    }
    const Uploads uploads = uploadsByKey(rows.uploads);
    // kit::Error's what() is its message in UTF-8.
    try {
        if (library) {
            const kit::LibraryDatabase& database = library->database();
            // Taken before any row is read, so that a write after it is named at the next take.
            const std::optional<QSet<QString>> changed = library->database().takeChangedShots();
            // Past as many keys as the record of changes holds, one read of every shot is the cheaper.
            QSet<QString> keys;
            if (changed && owed)
                keys = *changed + *owed + uploadsChanged(read.before, uploads);
            if (changed && owed && keys.size() <= kit::LibraryDatabase::changedShotsLimit) {
                if (std::optional<QList<kit::CameraItem>> shots = database.itemsOf(keys)) {
                    rows.shots = std::move(*shots);
                    rows.infos = database.shotInfoOf(keys);
                    rows.marks = database.marksOf(keys);
                    read.patched = true;
                    read.keys = std::move(keys);
                    read.base = library;
                }
            }
            if (!read.patched) {
                kit::LibraryDatabase::WholeRead whole = database.readWhole();
                rows.shots = std::move(whole.items);
                rows.infos = std::move(whole.infos);
                rows.marks = std::move(whole.marks);
                if (!whole.sqlOrdered)
                    read.base = library;
            }
        }
    } catch (const std::exception& error) {
        read.failure = kit::errorText(error);
        return read;
    }
    if (read.patched)
        read.readPatch(std::move(rows), uploads, folder, linksLookedAt);
    else
        read.readWhole(std::move(rows), uploads, folder, std::nullopt);
    read.derive(cardCamera);
    return read;
}

AppModel::LibraryRead AppModel::LibraryRead::ofRows(LibraryRows rows, ModelState before, QSet<QString> linkedPaths,
                                                    std::shared_ptr<kit::VaultLibrary> base)
{
    kit::assertMayBlock();
    LibraryRead read;
    read.before = std::move(before);
    const QString cardCamera = read.before.cameras.activeKey.value_or(QStringLiteral("default"));
    // Rows a whole read left in SQL's order are not in the order a patch merges into.
    if (std::is_sorted(rows.shots.cbegin(), rows.shots.cend(), kit::LibraryDatabase::readOrder))
        read.base = std::move(base);
    const Uploads uploads = uploadsByKey(rows.uploads);
    read.readWhole(std::move(rows), uploads, std::nullopt, std::move(linkedPaths));
    read.linksLookedAt = false;
    read.derive(cardCamera);
    return read;
}

AppModel::LibraryRead::Uploads AppModel::LibraryRead::uploadsByKey(const QList<kit::AppDatabase::Upload>& uploads)
{
    Uploads byKey;
    for (const kit::AppDatabase::Upload& upload : uploads)
        byKey[upload.key][upload.version] = upload.path;
    return byKey;
}

void AppModel::LibraryRead::readWhole(LibraryRows rows, const Uploads& uploads, const std::optional<QString>& folder,
                                      std::optional<QSet<QString>> linkedPaths)
{
    next.items.reserve(rows.shots.size());
    for (kit::CameraItem& shot : rows.shots) {
        if (isShown(shot, uploads))
            next.items.append(std::move(shot));
    }
    rows.shots = {};
    // The maps by id are made side by side, each from its own rows; the rows' photo information,
    // read by no other step and keyed by the shots' unique keys, is moved rather than copied.
    const std::function<void()> steps[] = {
        [&] { next.byID = ShotsByID(next.items); },
        [&] {
            next.synced.reserve(next.items.size());
            for (const kit::CameraItem& shot : std::as_const(next.items)) {
                Versions versions;
                for (const auto& [version, path] : shot.localPaths)
                    versions.insert(version);
                if (auto upload = uploads.constFind(shot.key); upload != uploads.cend()) {
                    next.waiting.insert(shot.id, *upload);
                    for (const auto& [version, path] : *upload)
                        versions.insert(version);
                }
                next.synced.insert(shot.id, std::move(versions));
            }
        },
        [&] {
            next.shotInfo.reserve(std::min(rows.infos.size(), next.items.size()));
            for (const kit::CameraItem& shot : std::as_const(next.items)) {
                if (auto info = rows.infos.find(shot.key); info != rows.infos.end())
                    next.shotInfo.insert(shot.id, std::move(*info));
            }
        },
        [&] {
            next.marks.reserve(std::min(rows.marks.size(), next.items.size()));
            for (const kit::CameraItem& shot : std::as_const(next.items)) {
                if (auto mark = rows.marks.constFind(shot.key); mark != rows.marks.cend())
                    next.marks.insert(shot.id, *mark);
            }
        },
    };
    sideBySide(steps);
    if (linkedPaths) {
        next.linkedPaths = std::move(*linkedPaths);
    } else if (folder) {
        next.linkedPaths = linksOfEveryPath(*folder);
    }
    comparesWhole = true;
}

void AppModel::LibraryRead::compareWhole()
{
    // Each map is compared with before's on a thread of its own, alongside what derive makes.
    const std::function<void()> comparisons[] = {
        [this] { itemsChanged = !(next.items == before.items); },
        [this] { byIDChanged = !(next.byID == before.byID); },
        [this] { waitingChanged = !(next.waiting == before.waiting); },
        [this] { syncedChanged = !(next.synced == before.synced); },
        [this] { shotInfoChanged = !(next.shotInfo == before.shotInfo); },
        [this] { marksChanged = !(next.marks == before.marks); },
    };
    sideBySide(comparisons);
}

namespace {

// Whether the entries of `id` in two maps differ, an entry against none included.
template<class Map>
bool entryDiffers(const Map& a, const Map& b, uint64_t id)
{
    const auto x = a.constFind(id);
    const auto y = b.constFind(id);
    if ((x == a.cend()) != (y == b.cend()))
        return true;
    return x != a.cend() && !(*x == *y);
}

// Entries are written only where they differ, so that a map no changed shot's entry differs in
// stays shared with the one it was copied from instead of being copied whole.
template<class Map>
void putEntry(Map& map, uint64_t id, const typename Map::mapped_type& value)
{
    const auto found = map.constFind(id);
    if (found == map.cend() || !(*found == value))
        map.insert(id, value);
}

template<class Map>
void eraseEntry(Map& map, uint64_t id)
{
    if (map.contains(id))
        map.remove(id);
}

void patchSynced(QHash<uint64_t, Versions>& synced, const QHash<uint64_t, std::optional<Versions>>& entries)
{
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (*entry)
            synced.insert(entry.key(), **entry);
        else
            synced.remove(entry.key());
    }
}

} // namespace

QSet<QString> AppModel::LibraryRead::linksOfEveryPath(const QString& folder) const
{
    // The views open these paths by name, on the main thread: a link among them is found here.
    QSet<QString> paths;
    for (const kit::CameraItem& shot : std::as_const(next.items))
        for (const auto& [version, path] : shot.localPaths)
            paths.insert(path);
    for (const std::map<kit::Version, QString>& upload : std::as_const(next.waiting))
        for (const auto& [version, path] : upload)
            paths.insert(path);
    return kit::VaultFiles::linkedPaths(paths, folder);
}

void AppModel::LibraryRead::readPatch(LibraryRows rows, const Uploads& uploads, const std::optional<QString>& folder,
                                      bool linksLookedAt)
{
    QSet<uint64_t> ids;
    ids.reserve(keys.size());
    for (const QString& key : std::as_const(keys))
        ids.insert(kit::CameraItem::idFor(key));
    // The changed shots the model shows, in the read's order, merged into the others' order.
    QList<kit::CameraItem> shown;
    for (kit::CameraItem& shot : rows.shots) {
        if (isShown(shot, uploads))
            shown.append(std::move(shot));
    }
    rows.shots = {};
    // Which of before's positions the changed shots leave: found through byID's positions when they
    // are before's, else by looking at every shot.
    std::vector<bool> leaves(size_t(before.items.size()), false);
    if (before.byID.items().isSharedWith(before.items)) {
        for (const uint64_t id : std::as_const(ids)) {
            if (const auto old = before.byID.constFind(id); old != before.byID.cend())
                leaves[size_t(old.position())] = true;
        }
    } else {
        for (qsizetype position = 0; position < before.items.size(); ++position)
            leaves[size_t(position)] = ids.contains(before.items.at(position).id);
    }
    // Where the merge puts each changed shot: the read's order, with before's shots' times taken
    // from before's list of them, so that the merge reads no shot's files but the incoming ones';
    // a time the list holds clamped, and equal times, are left to readOrder itself.
    const bool timesKnown = before.localTimes.size() == before.items.size();
    const auto goesBefore = [&](const kit::CameraItem& shot, int64_t time, qsizetype position) {
        const int64_t known = timesKnown ? before.localTimes.at(position) : INT64_MAX;
        if (time != INT64_MAX && known != INT64_MAX && time != known)
            return time > known;
        return kit::LibraryDatabase::readOrder(shot, before.items.at(position));
    };
    auto incoming = shown.cbegin();
    int64_t incomingTime = incoming == shown.cend() ? 0 : localMilliseconds(*incoming);
    qsizetype size = 0;
    for (qsizetype position = 0; position < before.items.size(); ++position) {
        if (leaves[size_t(position)])
            continue;
        while (incoming != shown.cend() && goesBefore(*incoming, incomingTime, position)) {
            changedPositions.append(size++);
            if (++incoming != shown.cend())
                incomingTime = localMilliseconds(*incoming);
        }
        ++size;
    }
    for (; incoming != shown.cend(); ++incoming)
        changedPositions.append(size++);
    // Each changed shot in the place of its old self: every id stays in its place.
    samePositions = size == before.items.size();
    for (qsizetype n = 0; samePositions && n < shown.size(); ++n)
        samePositions = before.items.at(changedPositions.at(n)).id == shown.at(n).id;
    if (samePositions) {
        // Before's list with the changed shots replaced: one copy of the list, no merge.
        next.items = before.items;
        for (qsizetype n = 0; n < shown.size(); ++n)
            next.items[changedPositions.at(n)] = shown.at(n);
    } else {
        next.items.reserve(size);
        auto change = changedPositions.cbegin();
        qsizetype position = 0;
        for (qsizetype n = 0; n < size; ++n) {
            if (change != changedPositions.cend() && *change == n) {
                next.items.append(shown.at(change - changedPositions.cbegin()));
                ++change;
                continue;
            }
            while (leaves[size_t(position)])
                ++position;
            next.items.append(before.items.at(position++));
        }
    }

    // With every id in its place, the positions of before's shots hold for next's.
    if (samePositions && before.byID.items().isSharedWith(before.items))
        next.byID = before.byID.rebound(next.items);
    else
        next.byID = ShotsByID(next.items);
    next.synced = before.synced;
    next.shotInfo = before.shotInfo;
    next.marks = before.marks;
    QSet<QString> oldPaths;
    for (const uint64_t id : std::as_const(ids)) {
        if (const auto old = before.byID.constFind(id); old != before.byID.cend())
            for (const auto& [version, path] : old->localPaths)
                oldPaths.insert(path);
    }
    QHash<uint64_t, const kit::CameraItem*> shownByID;
    shownByID.reserve(shown.size());
    for (const kit::CameraItem& shot : std::as_const(shown))
        shownByID.insert(shot.id, &shot);
    QSet<QString> newPaths;
    for (const uint64_t id : std::as_const(ids)) {
        const kit::CameraItem* shot = shownByID.value(id);
        if (!shot) {
            if (before.synced.contains(id))
                syncedEntries.insert(id, std::nullopt);
            eraseEntry(next.shotInfo, id);
            eraseEntry(next.marks, id);
            continue;
        }
        Versions versions;
        for (const auto& [version, path] : shot->localPaths) {
            versions.insert(version);
            newPaths.insert(path);
        }
        if (auto upload = uploads.constFind(shot->key); upload != uploads.cend())
            for (const auto& [version, path] : *upload)
                versions.insert(version);
        if (const auto old = before.synced.constFind(id); old == before.synced.cend() || *old != versions)
            syncedEntries.insert(id, std::move(versions));
        if (auto info = rows.infos.constFind(shot->key); info != rows.infos.cend())
            putEntry(next.shotInfo, id, *info);
        else
            eraseEntry(next.shotInfo, id);
        if (auto mark = rows.marks.constFind(shot->key); mark != rows.marks.cend())
            putEntry(next.marks, id, *mark);
        else
            eraseEntry(next.marks, id);
    }
    // The waiting copies are few: made again from the uploads.
    for (auto upload = uploads.cbegin(); upload != uploads.cend(); ++upload) {
        const uint64_t id = kit::CameraItem::idFor(upload.key());
        if (next.byID.contains(id))
            next.waiting.insert(id, *upload);
    }

    if (folder && !linksLookedAt) {
        next.linkedPaths = linksOfEveryPath(*folder);
    } else if (folder) {
        // Only the paths of the changed shots and of the waiting copies are looked at again; a
        // linked path they no longer hold stays linked while another shot holds it.
        for (const std::map<kit::Version, QString>& upload : std::as_const(before.waiting))
            for (const auto& [version, path] : upload)
                oldPaths.insert(path);
        for (const std::map<kit::Version, QString>& upload : std::as_const(next.waiting))
            for (const auto& [version, path] : upload)
                newPaths.insert(path);
        next.linkedPaths = before.linkedPaths;
        QSet<QString> gone;
        for (const QString& path : std::as_const(oldPaths)) {
            if (next.linkedPaths.contains(path) && !newPaths.contains(path))
                gone.insert(path);
        }
        if (!gone.isEmpty()) {
            for (const kit::CameraItem& shot : std::as_const(next.items))
                for (const auto& [version, path] : shot.localPaths)
                    gone.remove(path);
            next.linkedPaths -= gone;
        }
        const QSet<QString> linked = kit::VaultFiles::linkedPaths(newPaths, *folder);
        for (const QString& path : std::as_const(newPaths)) {
            if (linked.contains(path))
                next.linkedPaths.insert(path);
            else
                next.linkedPaths.remove(path);
        }
    }

    for (const uint64_t id : std::as_const(ids)) {
        const bool shot = entryDiffers(before.byID, next.byID, id);
        itemsChanged = itemsChanged || shot;
        shotInfoChanged = shotInfoChanged || entryDiffers(before.shotInfo, next.shotInfo, id);
        marksChanged = marksChanged || entryDiffers(before.marks, next.marks, id);
        if (before.byID.contains(id) && !next.byID.contains(id))
            dropped.append(id);
    }
    byIDChanged = itemsChanged;
    syncedChanged = !syncedEntries.isEmpty();
    waitingChanged = !(next.waiting == before.waiting);
    fieldsFit = before.shotFields && before.shotFields->isFor(before.items, before.shotInfo, before.cameras.names)
        && next.shotInfo.isSharedWith(before.shotInfo) && samePositions;
    for (const uint64_t id : std::as_const(ids)) {
        if (!fieldsFit)
            break;
        const auto old = before.byID.constFind(id);
        const auto now = next.byID.constFind(id);
        fieldsFit = (old == before.byID.cend()) == (now == next.byID.cend())
            && (old == before.byID.cend() || ShotFields::sameRow(*old, *now));
    }
}

void AppModel::LibraryRead::derive(const QString& cardCamera)
{
    next.cardCamera = cardCamera;
    next.filter = before.filter;
    next.sortOrder = before.sortOrder;
    next.cameras = before.cameras;
    if (!syncedEntries.isEmpty() && next.filter.sync != GalleryFilter::Sync::all) {
        patchSynced(next.synced, syncedEntries);
        syncedEntries.clear();
    }
    // The table of filter fields, what derives from places and times, and a whole read's
    // comparisons need none of each other: for a whole read they are made side by side; the
    // listings need them all. A patch's are small and stay on this thread.
    bool layoutKept = false;
    bool marksKept = false;
    const std::function<void()> steps[] = {
        [&] {
            if (fieldsFit)
                next.shotFields = before.shotFields->rebound(next.items);
            else
                next.shotFields = ShotFields::of(next.items, next.shotInfo, next.cameras.names);
            next.shotStats = next.shotFields->stats();
            next.libraryModels = next.shotFields->models();
        },
        [&] { deriveLayout(cardCamera, &layoutKept, &marksKept); },
        [&] {
            if (comparesWhole)
                compareWhole();
        },
    };
    if (patched) {
        for (const std::function<void()>& step : steps)
            step();
    } else {
        sideBySide(steps);
    }
    // A patch that changed nothing the filter reads of any shot (its row of the table, marks, local
    // time and kind, all in their places; such a filter reads no synced versions) keeps before's
    // listings and facets when they were made from before's very values; otherwise every shot is
    // passed again. The table was made above for these very shots, so it fits.
    if (layoutKept && marksKept && fieldsFit && before.listingBasis && before.listingBasis->holdsFor(before)) {
        for (const auto& [scope, listing] : before.listings)
            next.listings.emplace(scope, listing.rebound(next.items));
        next.facets = before.facets;
    } else {
        next.listings = listingsOf(next, &next.facets).value();
    }
    next.listingBasis = ListingBasis::of(next);
    keepEveryShot(next);
}

void AppModel::LibraryRead::deriveLayout(const QString& cardCamera, bool* layoutKeptOut, bool* marksKeptOut)
{
    // With every shot in its place, what is derived from places and times is patched at the changed
    // shots' places, and kept where none of them changed its local time or kind.
    bool timesKept = samePositions && before.localTimes.size() == before.items.size();
    bool kindsKept = timesKept;
    if (timesKept) {
        next.localTimes = before.localTimes;
        for (const qsizetype position : std::as_const(changedPositions)) {
            const kit::CameraItem& shot = next.items.at(position);
            const int64_t time = localMilliseconds(shot);
            if (next.localTimes.at(position) != time) {
                next.localTimes[position] = time;
                timesKept = false;
            }
            kindsKept = kindsKept && shot.isVideo() == before.items.at(position).isVideo();
        }
    } else {
        next.localTimes = app::localTimes(next.items);
    }
    const bool layoutKept = timesKept && kindsKept;
    const bool marksKept = samePositions && next.marks.isSharedWith(before.marks);
    const auto countCard = [&](const kit::CameraItem& shot, bool adding) {
        if (!shot.onCard || shot.camera != cardCamera)
            return;
        for (const auto& [version, file] : shot.files) {
            next.cardBytes = adding ? next.cardBytes + file.size : next.cardBytes - file.size;
            next.cardFiles += adding ? 1 : -1;
        }
    };
    // A patch changes before's card totals by what its shots took away and brought, when those
    // count before's shots for the same camera; only the changed shots are looked at.
    if (patched && before.cardCamera == cardCamera) {
        next.cardBytes = before.cardBytes;
        next.cardFiles = before.cardFiles;
        for (const QString& key : std::as_const(keys)) {
            const uint64_t id = kit::CameraItem::idFor(key);
            if (const auto old = before.byID.constFind(id); old != before.byID.cend())
                countCard(*old, false);
            if (const auto now = next.byID.constFind(id); now != next.byID.cend())
                countCard(*now, true);
        }
    } else {
        for (const kit::CameraItem& shot : std::as_const(next.items))
            countCard(shot, true);
    }
    next.monthCounts = timesKept ? before.monthCounts : countMonths(next.localTimes);
    const bool everyShotKept = layoutKept && before.everyShotOrder == next.sortOrder;
    if (everyShotKept && before.everyShot && before.everyShot->shown.isInto(before.items))
        next.everyShot = before.everyShot->rebound(next.items);
    else
        next.everyShot = everyShotListing(next);
    next.everyShotOrder = next.sortOrder;
    if (everyShotKept && marksKept && before.everyFavorite && before.everyFavorite->shown.isInto(before.items)
        && before.everyFavoriteMarks.isSharedWith(before.marks)) {
        next.everyFavorite = before.everyFavorite->rebound(next.items);
        next.everyFavoriteMarks = next.marks;
    }
    if (marksKept && before.markColumn && before.markColumn->isFor(before.items, before.marks))
        next.markColumn = before.markColumn->rebound(next.items);
    else
        next.markColumn = std::make_shared<const MarkColumn>(next.items, next.marks);
    *layoutKeptOut = layoutKept;
    *marksKeptOut = marksKept;
}

namespace {

QCoro::Task<> reloadFor(QPointer<AppModel> model)
{
    if (model)
        co_await model->reloadLibrary();
}

} // namespace

int64_t AppModel::libraryChanges() const
{
    if (!m_vault || !m_vault->library())
        return 0;
    return m_vault->library()->shotChanges();
}

QCoro::Task<> AppModel::reloadLibrary()
{
    // Reads that keep racing writes are published on this try all the same, so that a caller
    // never waits on a stream of writes; one more reload then brings in what they missed.
    constexpr int triesBeforePublishing = 3;
    QPointer self(this);
    const uint64_t request = ++m_reloadsRequested;
    bool again = false;
    {
        std::shared_ptr<kit::AsyncMutex> reloading = m_reloading;
        auto guard = co_await reloading->scopedLock();
        // The reload that held the lock began after this call: its read answers this one too.
        for (int tries = 1; self && m_reloadsPublished < request; ++tries) {
            const uint64_t covers = m_reloadsRequested;
            const ReadOutcome outcome = co_await readAndPublish(tries >= triesBeforePublishing);
            if (self && outcome != ReadOutcome::dropped)
                m_reloadsPublished = covers;
            again = outcome == ReadOutcome::publishedRaced;
        }
    }
    // A rebuild owed while the reads ran and that no publication did.
    if (self)
        settleOwedListings();
    if (self && again)
        reloadSoon();
    if (self)
        co_await restoreQueue();
}

void AppModel::reloadSoon()
{
    kit::spawn(reloadFor, QPointer<AppModel>(this));
}

QCoro::Task<AppModel::ReadOutcome> AppModel::readAndPublish(bool evenIfRaced)
{
    QPointer self(this);
    assign(m_state.thumbnailsComplete, false, &AppModel::thumbnailsCompleteChanged);
    std::shared_ptr<kit::VaultLibrary> library;
    if (m_vault && !m_vault->leaseIsOther())
        library = m_vault->library();
    const int64_t libraryCount = libraryChanges();
    const int64_t appCount = m_appWrites->load();
    const LibrarySnapshot::Key mark = snapshotMark();
    ModelState before = stateBeforeRead();
    // What the last read of this very library published may be patched.
    std::optional<QSet<QString>> owed;
    if (library && m_readBase.library.lock() == library)
        owed = m_readBase.owed;
    // Whatever fails off the main thread fails the read, which then keeps the library as it is.
    std::optional<QString> folder = m_vault ? m_vault->url() : std::nullopt;
    auto read = [library, appDatabase = m_appDatabase, before = std::move(before), folder = std::move(folder),
                 owed = std::move(owed), linksLookedAt = m_readBase.linksLookedAt,
                 readEnded = m_services.libraryRead]() mutable {
        try {
            LibraryRead result =
                LibraryRead::of(library, appDatabase.get(), std::move(before), folder, owed, linksLookedAt);
            if (readEnded)
                readEnded();
            return result;
        } catch (const std::exception& error) {
            LibraryRead failed;
            failed.failure = kit::errorText(error);
            return failed;
        }
    };
    ++m_readsUnderWay;
    LibraryRead result = co_await kit::offMain(std::move(read));
    if (!self)
        co_return ReadOutcome::dropped;
    --m_readsUnderWay;
    const std::shared_ptr<kit::VaultLibrary> now =
        m_vault && !m_vault->leaseIsOther() ? m_vault->library() : std::shared_ptr<kit::VaultLibrary>();
    // A write recorded meanwhile may already be applied in memory; the read would undo it.
    const bool raced = libraryChanges() != libraryCount || m_appWrites->load() != appCount;
    // The reload reads again; a rebuild owed meanwhile waits for that read's table.
    if (now != library || (raced && !evenIfRaced)) {
        // What the read took of the copy's record of changes is owed to the next read.
        if (result.patched)
            m_readBase.owed += result.keys;
        else
            m_readBase.library.reset();
        co_return ReadOutcome::dropped;
    }
    const bool readSucceeded = !result.failure;
    publish(std::move(result));
    if (readSucceeded && !raced)
        saveSnapshotSoon(mark);
    co_return raced ? ReadOutcome::publishedRaced : ReadOutcome::published;
}

ModelState AppModel::stateBeforeRead() const
{
    ModelState before;
    before.cameras = m_state.cameras;
    before.filter = m_state.filter;
    before.sortOrder = m_state.sortOrder;
    before.items = m_state.items;
    before.cardBytes = m_state.cardBytes;
    before.cardFiles = m_state.cardFiles;
    before.cardCamera = m_state.cardCamera;
    // Listings owed are not those of the state's values.
    if (!m_listingsOwed) {
        before.listings = m_state.listings;
        before.listingBasis = m_state.listingBasis;
        before.facets = m_state.facets;
    }
    before.localTimes = m_state.localTimes;
    before.monthCounts = m_state.monthCounts;
    before.everyShot = m_state.everyShot;
    before.everyShotOrder = m_state.everyShotOrder;
    before.everyFavorite = m_state.everyFavorite;
    before.everyFavoriteMarks = m_state.everyFavoriteMarks;
    before.markColumn = m_state.markColumn;
    before.byID = m_state.byID;
    before.waiting = m_state.waiting;
    before.synced = m_state.synced;
    before.shotInfo = m_state.shotInfo;
    before.marks = m_state.marks;
    before.linkedPaths = m_state.linkedPaths;
    before.shotFields = m_state.shotFields;
    return before;
}

QCoro::Task<bool> AppModel::publishRows(LibraryRows rows, QSet<QString> linkedPaths, bool recorded)
{
    QPointer self(this);
    const std::shared_ptr<kit::VaultLibrary> library = m_vault ? m_vault->library() : nullptr;
    auto derive = [rows = std::move(rows), before = stateBeforeRead(), linkedPaths = std::move(linkedPaths),
                   base = recorded ? library : nullptr]() mutable {
        return LibraryRead::ofRows(std::move(rows), std::move(before), std::move(linkedPaths), std::move(base));
    };
    LibraryRead read = co_await kit::offMain(std::move(derive));
    // A reload asked for meanwhile reads the index itself; its publication is not undone here.
    if (!self || m_reloadsRequested > 0 || !m_vault || m_vault->library() != library || m_vault->leaseIsOther())
        co_return false;
    publish(std::move(read));
    co_return true;
}

void AppModel::publish(LibraryRead read)
{
    if (read.failure) {
        kit::appLog(QStringLiteral("Cannot read the vault index:"), *read.failure);
        assign(m_state.libraryReadFailed, true, &AppModel::libraryReadFailedChanged);
        // The changes the read took are not in the state: the next read reads every shot.
        m_readBase.library.reset();
        settleOwedListings();
        return;
    }
    m_readBase.library = read.base;
    m_readBase.owed.clear();
    m_readBase.linksLookedAt = read.linksLookedAt;
    assign(m_state.libraryReadFailed, false, &AppModel::libraryReadFailedChanged);
    ModelState& next = read.next;
    const ModelState& before = read.before;
    std::swap(m_state.localTimes, next.localTimes);
    std::swap(m_state.shotFields, next.shotFields);
    std::swap(m_state.everyShot, next.everyShot);
    std::swap(m_state.everyShotOrder, next.everyShotOrder);
    std::swap(m_state.everyFavorite, next.everyFavorite);
    std::swap(m_state.everyFavoriteMarks, next.everyFavoriteMarks);
    std::swap(m_state.markColumn, next.markColumn);
    swapIn(m_state.items, next.items, before.items, read.itemsChanged, &AppModel::itemsChanged);
    assign(m_state.cardBytes, next.cardBytes, &AppModel::cardBytesChanged);
    assign(m_state.cardFiles, next.cardFiles, &AppModel::cardFilesChanged);
    m_state.cardCamera = next.cardCamera;
    // When the state still holds the shots the read began with, a patch knows the ids it drops.
    const bool asRead = m_state.byID.isSharedWith(before.byID);
    swapIn(m_state.byID, next.byID, before.byID, read.byIDChanged, &AppModel::byIDChanged);
    // next.byID now holds the shots published before: the views' decoded thumbnails of those this
    // read no longer has go with them.
    if (m_services.evictThumbnails && read.patched && asRead) {
        for (const uint64_t id : std::as_const(read.dropped))
            m_services.evictThumbnails(id);
    } else if (m_services.evictThumbnails && (read.byIDChanged || !asRead)) {
        for (auto shot = next.byID.cbegin(); shot != next.byID.cend(); ++shot) {
            if (!m_state.byID.contains(shot.key()))
                m_services.evictThumbnails(shot.key());
        }
    }
    swapIn(m_state.waiting, next.waiting, before.waiting, read.waitingChanged, &AppModel::waitingChanged);
    if (read.syncedEntries.isEmpty()) {
        swapIn(m_state.synced, next.synced, before.synced, read.syncedChanged, &AppModel::syncedChanged);
    } else {
        // A map changed meanwhile is first put back to the one the read began with, as a whole
        // publication would replace it; the read's own copies are let go first, so that the patch
        // changes the model's map in place.
        if (!m_state.synced.isSharedWith(before.synced))
            m_state.synced = before.synced;
        read.before.synced = {};
        next.synced = {};
        patchSynced(m_state.synced, read.syncedEntries);
        emit syncedChanged();
    }
    std::swap(m_state.linkedPaths, next.linkedPaths);
    std::swap(m_state.monthCounts, next.monthCounts);
    emit monthCountsChanged();
    swapIn(m_state.shotInfo, next.shotInfo, before.shotInfo, read.shotInfoChanged, &AppModel::shotInfoChanged);
    ++m_shotInfoPublications;
    // The statistics, models and listings were made with the camera names of when the read
    // began; when those changed meanwhile, a table for the new ones follows, made off the main
    // thread, and a filter or order changed meanwhile waits for it.
    if (m_state.cameras == before.cameras)
        m_fieldsComingFor.reset();
    else
        remakeShotFieldsSoon();
    std::swap(m_state.shotStats, next.shotStats);
    emit shotStatsChanged();
    assign(m_state.libraryModels, std::move(next.libraryModels), &AppModel::libraryModelsChanged);
    swapIn(m_state.marks, next.marks, before.marks, read.marksChanged, &AppModel::marksChanged);
    // The listings were made for the filter and order of when the read began.
    if (!m_listingsOwed && m_state.filter == before.filter && m_state.sortOrder == before.sortOrder) {
        std::swap(m_state.listings, next.listings);
        std::swap(m_state.listingBasis, next.listingBasis);
        emit listingsChanged();
        std::swap(m_state.facets, next.facets);
        emit facetsChanged();
        pruneSelection();
    } else {
        rebuildListings();
    }
    refreshIndex();
    m_state.makeCursor = 0;
    assign(m_state.damaged, knownShots(m_state.damaged, m_state.byID), &AppModel::damagedChanged);
    startThumbnailMaker();
    // Frees the values the publication replaced, which for a large library takes longer than the
    // publication itself.
    auto drop = [replaced = std::make_shared<LibraryRead>(std::move(read))]() mutable { replaced.reset(); };
    kit::offMainDetached(std::move(drop));
}

QCoro::Task<> AppModel::loadThumbnailIndex()
{
    QPointer self(this);
    // Without a working copy, as without a vault, no shot has a thumbnail in the index.
    std::shared_ptr<kit::VaultLibrary> library = m_vault ? m_vault->library() : nullptr;
    if (!library) {
        assign(m_state.thumbnails, ItemIDs(), &AppModel::thumbnailsChanged);
        co_return;
    }
    auto prune = [library]() -> std::variant<ItemIDs, QString> {
        try {
            ItemIDs ids;
            for (const QString& key : library->pruneThumbs())
                ids.insert(kit::CameraItem::idFor(key));
            return ids;
        } catch (const std::exception& error) {
            return kit::errorText(error);
        }
    };
    std::variant<ItemIDs, QString> result = co_await kit::offMain(std::move(prune));
    if (!self)
        co_return;
    if (const QString* failure = std::get_if<QString>(&result)) {
        kit::appLog(QStringLiteral("Cannot compare the thumbnails with the vault index:"), *failure);
        co_return;
    }
    assign(m_state.thumbnails, std::get<ItemIDs>(std::move(result)), &AppModel::thumbnailsChanged);
}

void AppModel::uploadFailuresChanged(const QSet<QString>& keys)
{
    // The downloads' own text of a file in the way (Transfers' FailureText), which the model, below
    // them, cannot reach.
    const QString conflictText = QCoreApplication::translate(
        "Downloads", "A different file with this name is already in the vault, so this photo was skipped.");
    QHash<uint64_t, QString> failures = m_state.failures;
    for (const kit::CameraItem& shot : std::as_const(m_state.items)) {
        const bool was = m_state.uploadFailedKeys.contains(shot.key);
        const bool now = keys.contains(shot.key);
        if (now && !was)
            failures.insert(shot.id, conflictText);
        // Another cause may have written the shot's failure since; only the conflict's own text goes.
        else if (was && !now && failures.value(shot.id) == conflictText)
            failures.remove(shot.id);
    }
    assign(m_state.failures, std::move(failures), &AppModel::failuresChanged);
    m_state.uploadFailedKeys = keys;
}

QCoro::Task<QSet<QString>> AppModel::cloudKeepPaths() const
{
    if (!m_vault || !m_vault->isOnShare())
        co_return QSet<QString>();
    std::shared_ptr<kit::VaultLibrary> library = m_vault->library();
    if (!library)
        co_return QSet<QString>();
    auto read = [library] {
        QSet<QString> paths;
        try {
            for (const kit::LibraryDatabase::KeyedPath& backup : library->database().backupsNeedingExif())
                paths.insert(backup.path);
        } catch (const std::exception& error) {
            kit::appLog(QStringLiteral("Cannot read the cache's files still to index: ") + kit::errorText(error));
            paths.clear();
        }
        return paths;
    };
    co_return co_await kit::offMain(std::move(read));
}

} // namespace app
