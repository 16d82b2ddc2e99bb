#pragma once

#include "BrimstowKit/Shots/ShotTime.h"
#include "BrimstowKit/Shots/StemChoice.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <map>
#include <optional>

namespace kit {

// Where this computer's cached downloads go on a vault share: for each pending upload (a file in
// the cache folder under its vault path, and its uploads row), whether it is uploaded, recorded
// as already there, adopted from an imported photo, moved to another name in the cache, given up
// or held back. The cache folder mirrors the vault.
namespace CloudPlacement {

struct Decision {
    enum class Kind { upload, record, adopt, moved, failed, retry, wait };
    Kind kind = Kind::failed;
    QString path;                     // upload, record
    QString importKey;                // adopt
    std::map<Version, QString> paths; // adopt: the imported shot's paths; moved: where each waits now

    static Decision upload(QString path) { return {Kind::upload, std::move(path), {}, {}}; }
    static Decision record(QString path) { return {Kind::record, std::move(path), {}, {}}; }
    static Decision adopt(QString key, std::map<Version, QString> paths)
    {
        return {Kind::adopt, {}, std::move(key), std::move(paths)};
    }
    static Decision moved(std::map<Version, QString> paths) { return {Kind::moved, {}, {}, std::move(paths)}; }
    static Decision failed() { return {Kind::failed, {}, {}, {}}; }
    static Decision retry() { return {Kind::retry, {}, {}, {}}; }
    static Decision wait() { return {Kind::wait, {}, {}, {}}; }
    bool operator==(const Decision&) const = default;
};

// How a decision asks the share, from any thread; none of them throws.
struct Cloud {
    std::function<QCoro::Task<VaultFiles::Presence>(QString path)> presence;
    ShotTime::Reader time;
    // The capture time of a cached file; none: the folder reader rooted at the cache folder.
    std::optional<ShotTime::Reader> cacheTime;
    // A ranged read of a file on the share; without it a file whose time cannot be read is never
    // taken for the shot's own.
    ShotTime::RangedRead range;
};

// How much of each end of a file is compared where capture times cannot tell.
inline constexpr uint64_t endCompareBytes = 65'536;

// Whether the share's file at `path` holds the same first and last endCompareBytes as the cached
// file at `local` of `size` bytes: true, false, or none when either cannot be read.
QCoro::Task<std::optional<bool>> sameEnds(QString path, QString local, uint64_t size, QString cache,
                                          ShotTime::RangedRead range);

// The share's capture-time reader for placing a shot with cached uploads (by version): a file
// without a time reads as without one only when its ends are the cached upload's, as another
// time than the camera file's when they are not, and as failed when they cannot be compared. A
// name and a size alone never make another photo this shot's.
ShotTime::Reader endsChecked(Cloud cloud, QString cache, std::map<Version, AppDatabase::Upload> cached,
                             std::map<Version, ContentFile> files);

// The records that claim the stem on the share: the library's vault files at the stem, then
// every pending upload at it as a record of its own shot with an exact, zero capture time.
// Throws what the library lookup throws.
QList<LibraryDatabase::StemRecord> stemRecords(const QString& stem, const LibraryDatabase& library,
                                               const QList<AppDatabase::Upload>& uploads);

// Whether a file extension may go into a cache or share path: one to eight ASCII letters and
// digits. A camera's reply is outside input.
bool isSafeExtension(QStringView extension);

// The lowest of the shot's vault paths without its extension; none without vault paths.
std::optional<QString> existingStem(const CameraItem& item);
// The stem with the path's extension; the stem alone when the path has none; none when the
// extension is not safe.
std::optional<QString> withExtension(const QString& path, const QString& stem);
// Per version, the camera file's cleaned path's extension on the stem; a version whose path is
// refused or whose extension is not safe is left out.
std::map<Version, QString> namesAtStem(const std::map<Version, ContentFile>& files, const QString& stem);
// The same, but a refused camera path still lends its extension when that is safe.
std::map<Version, QString> candidateNames(const std::map<Version, ContentFile>& files, const QString& stem);

// The decision for one pending upload. Throws the library's and the app database's errors.
// Blocking parts (databases, cache files) run off the main thread; the databases must outlive
// the task, and two decisions on one shot must not run at once.
QCoro::Task<Decision> decide(AppDatabase::Upload upload, std::optional<CameraItem> item, QString cache,
                             LibraryDatabase& library, AppDatabase& appDatabase, Cloud cloud);

// Gives a shot without vault files a new stem for all its pending uploads.
QCoro::Task<Decision> renumber(QString path, CameraItem item, QString cache, LibraryDatabase& library,
                               AppDatabase& appDatabase, Cloud cloud);

// Moves one pending upload within the cache: the file (never onto another file) and its uploads
// row together, or neither. A clash with this upload's twin (same size, matching capture time)
// drops the upload's own copy and points the row at the twin. moved, failed, or a thrown error.
QCoro::Task<Decision> moveInCache(QString from, QString to, Version version, uint64_t size, CameraItem item,
                                  QString cache, AppDatabase& appDatabase, Cloud cloud);

} // namespace CloudPlacement

} // namespace kit
