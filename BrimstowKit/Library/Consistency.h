#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Shots/ConsistencyTimes.h"
#include "BrimstowKit/Shots/ShotTime.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/Version.h"
#include "BrimstowKit/Vault/FileListing.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>

#include <QCoroTask>

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>

namespace kit {

// A backups row hashes over its key, its version's raw text, its path and its size, in that order.
inline size_t qHash(const LibraryDatabase::Backup& backup, size_t seed = 0)
{
    return qHashMulti(seed, backup.key, rawValue(backup.version), backup.path, backup.size);
}

// The vault check: list what the vault folder really holds, compare it with the files the index
// records, and bring the index in line (forget what is gone, match or import what is new, then
// read the capture times of imported shots from their files).
namespace Consistency {

// One media file of the vault.
struct Listed {
    QString path; // relative to the vault folder, "/"-separated
    Version version = Version::raw;
    uint64_t size = 0;  // never 0 in a listing
    QDateTime modified; // UTC; distantPast() when the source gives none

    friend bool operator==(const Listed&, const Listed&) = default;
};

// One backups row of the index.
using Record = LibraryDatabase::Backup;

// The walked folder is not a vault (any more): no marker, or a mount point with nothing mounted.
// It carries no text: the caller reports it in its own words.
class FolderGone : public std::exception {
public:
    const char* what() const noexcept override { return "The vault folder is gone."; }
};

// What the listing and the index disagree on.
struct Diff {
    QList<Listed> added;   // files the index lacks at that path with that size
    QList<Record> missing; // rows whose path the vault lacks with that size

    bool isEmpty() const { return added.isEmpty() && missing.isEmpty(); }
    friend bool operator==(const Diff&, const Diff&) = default;
};

// What a repair did.
struct Repaired {
    int matched = 0;
    int imported = 0;
    int forgotten = 0;

    friend bool operator==(const Repaired&, const Repaired&) = default;
};

QDateTime distantPast();

// The rules both listings apply to a vault-relative path: no part begins with "."; at the top, a
// card's "PRIVATE" folder counts only below "PRIVATE/M4ROOT/CLIP/"; the extension must name a
// version. The file's version, or none when it is skipped.
std::optional<Version> mediaVersion(QStringView path);

// Every media file below the vault folder, breadth first, never following a link. Left out:
// hidden files and folders, side files of downloads in progress and the files they stand for
// (in any letter case), empty files, files carrying the unfinished mark or whose mark cannot be
// read, folders that are vaults of their own, and every file whose path differs only in letter
// case from a file listed before it. With `expectMount` (the vault place is remounted from a
// server), a folder on the same device as its parent is an empty mount point. Throws FolderGone
// for that or when the folder holds no vault marker after the walk, and CancellationError when
// `token` is cancelled (tested once per level). Blocking.
QList<Listed> listVaultFiles(const QString& folder, bool expectMount, const CancellationToken& token = {});

// The media files of a vault on a share, by the same path rules, leaving out empty files and
// files whose paths are not clean (VaultFiles::isCleanPath) or hold a ":" (logged); a file without
// a time gets distantPast(). Throws what the listing throws.
QCoro::Task<QList<Listed>> listRemoteFiles(const FileListing& store);

// Listed files the records lack (by upper-cased path and size) and records the listing lacks.
Diff diff(const QList<Listed>& listed, const QList<Record>& records);

// Tests each missing record once more on disk below `root`: it stays missing only when its file
// is known to be gone or to have another size. Throws CancellationError (tested before each
// record). Blocking.
Diff recheckMissing(const Diff& diff, const QString& root, const CancellationToken& token = {});

// Forgets the missing records, then matches each added file to a known shot whose camera file
// would lie there (size and capture time agreeing) or imports it as a new shot, 500 files per
// transaction. `items` are the index's shots read before the repair (their vault paths are read
// again after the forget step: a shot with a vault file takes only a file of that file's stem);
// `cameraFolders` maps a camera to its folder in the vault. Throws what the index throws and CancellationError (tested
// before each chunk). The library must outlive the task; its work runs off the main thread.
QCoro::Task<Repaired> repair(QList<Listed> added, QList<Record> missing, LibraryDatabase& library,
                             QList<CameraItem> items, std::map<QString, QString> cameraFolders,
                             ShotTime::Reader readTime, CancellationToken token = {});

// Reads the capture time of every shot whose time is still to be read from its file below
// `root` (16 at once, 500 shots per transaction) and stores it, or keeps the file date when the
// file has none; a file that cannot be read is tried again next time. Each file is read with the
// photo reader, then the video reader; a recorded path that is refused, or a file that cannot be
// opened or read, is Failed. Throws what the index throws and CancellationError (tested before
// each chunk). The library must outlive the task.
QCoro::Task<> completeShotTimes(QString root, LibraryDatabase& library, CancellationToken token = {});

// How completeShotTimes reads the capture time of one recorded path.
using FileTimeReader = std::function<QCoro::Task<ShotTime::Read>(QString path)>;

// completeShotTimes with its own reader of each recorded path.
QCoro::Task<> completeShotTimes(LibraryDatabase& library, FileTimeReader read, CancellationToken token = {});

} // namespace Consistency

} // namespace kit
