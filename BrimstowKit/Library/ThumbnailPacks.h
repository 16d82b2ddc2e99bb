#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Vault/VaultLocation.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <optional>

namespace kit::ThumbnailPacks {

// The vault's folder of packs. A pack is thumbnails back to back, with no header; the thumbs rows
// that name it are its only index.
inline const QString folder = QStringLiteral(".brimstow/thumbs");

// Packs merged only while more than this many are in use, and only those whose rows add up to
// less than smallPack bytes, and only two or more of them.
constexpr qsizetype mergeAbove = 20;
constexpr int64_t smallPack = int64_t(1) << 26;

// No thumbnail is larger: a row of a peer's index that says more is not read.
constexpr int64_t thumbnailLimit = 16 * 1024 * 1024;

// The name of a shot's loose thumbnail: its key with "/" written as "|", so that a key's folders
// become one file name. A literal "%", "|", "#" or NUL in the key is written as "%25", "%7C", "%23"
// or "%00", so no two keys share a name. A name that would pass the file system's 255 bytes is "#"
// and the key's FNV-1a 64 in hexadecimal instead, which no written-out key begins with.
QString localName(const QString& key);

// The loose thumbnail file of the key in the folder.
QString localFile(const QString& key, const QString& folder);

// The key whose loose thumbnail has this file name; none for a name that no key's written-out
// name gives (a hashed name among them, which cannot be turned back: compare with localName).
std::optional<QString> keyOfLocalFile(const QString& fileName);

// A new pack's name: the UTC time as yyyyMMdd-HHmmss, "-", 8 lower-case hexadecimal digits and
// ".pack"; such names sort in time order to the second.
QString newPackName();
// Whether a name from an index or a listing is a pack name as newPackName makes them; any other
// name (one with "/" or "..", say) is treated as a pack that is not there.
bool isPackName(const QString& name);

// Whether a row's bytes lie inside a pack of `packSize` bytes and are of a thumbnail's size.
bool isReadable(const LibraryDatabase::PackedThumbnail& row, int64_t packSize);

// Writes a new pack at `path` with `body`, which writes into the open file descriptor it is given
// and throws on failure: under a temporary name, flushed, named, and its folder flushed. A failure
// leaves no file and is passed on. Blocking.
void writePack(const QString& path, const std::function<void(int descriptor)>& body);

// The rows of each pack, in the order of the input.
QMap<QString, QList<LibraryDatabase::PackedThumbnail>> groupByPack(const QList<LibraryDatabase::PackedThumbnail>& rows);

// Packs every loose thumbnail of the index (in key order) into one new pack in `outgoing` and
// records where each lies; a loose row whose file is missing or empty is deleted. Nothing is made
// when there is no loose row. Blocking.
void packLoose(LibraryDatabase& database, const QString& thumbs, const QString& outgoing);

// A local file that holds the pack: the one in `preferred`, else the vault's own file where the
// location has local files, else a copy fetched into `scratch`. Throws ProtocolError
// "Pack <name> is not in the vault." when a vault with local files lacks it.
QCoro::Task<QString> localPack(QString pack, std::optional<QString> preferred, VaultLocation& location,
                               QString scratch);

// Deletes the files of `fetched` (pack name → local file) that lie inside `folder`: copies made
// for this work, never the vault's own files. Blocking; never fails.
void dropFetchedCopies(const QMap<QString, QString>& fetched, const QString& folder);

// Writes the loose files of the packed thumbnails that have none, pack by pack (the pack of the
// latest shot first), calling `onPack` with the keys written after each pack. A pack's files are
// made durable together (DurableWrite::Batch, under this computer's temporary names) before they
// are named and reported, so a crash leaves only thumbnails that the next unpack writes again. A
// pack that cannot be had is reported and passed over; rows that do not lie inside their pack are
// skipped.
QCoro::Task<> unpack(LibraryDatabase& database, QString thumbs, VaultLocation& location, QString scratch,
                     std::function<void(const QStringList&)> onPack, CancellationToken token = {});

// Turns the pack's rows loose again, so that the next publication packs their loose files anew.
// Blocking.
void forgetPack(LibraryDatabase& database, const QString& pack);

// Merges the small packs into one new pack in `outgoing` once more than mergeAbove are in use.
// Thumbnails of a pack that is nowhere, or that lie past the end of a pack cut short, become loose
// (the pack is reported), so such a pack holds up no publication. `folder` is the scratch folder
// of packs fetched from a vault without local files.
QCoro::Task<> repack(LibraryDatabase& database, QString outgoing, VaultLocation& location, QString folder);

// Puts every pack the index needs and the vault lacks from `outgoing` into the vault, in name
// order; one that is in neither is reported and forgotten.
QCoro::Task<> uploadMissing(LibraryDatabase& database, QString outgoing, VaultLocation& location);

// Removes the vault's packs that `referenced` does not name, asking `stillHolds` before each
// removal and stopping when it answers false. Never fails.
QCoro::Task<> removeUnreferenced(QSet<QString> referenced, VaultLocation& location,
                                 std::function<QCoro::Task<bool>()> stillHolds);

} // namespace kit::ThumbnailPacks
