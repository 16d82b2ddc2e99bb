#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace app {

// This computer's cache of a vault on a share: the cache folder mirrors the vault, each cached
// file at the vault-relative path of the share's file.
namespace CloudCache {

// Files changed within this time are never trimmed.
inline constexpr std::chrono::seconds trimGrace {600};
// The largest piece a chunked copy holds in memory.
inline constexpr int64_t chunkBytes = 8'388'608;

// What the cache holds at a vault path: a regular file reached without following links, and not
// carrying the unfinished mark (a file still being written counts as absent). A mark that cannot
// be read is unknown. Blocking.
kit::VaultFiles::Presence presence(const QString& path, const QString& cache);

// Keeps the cache within `limit` bytes: deletes regular files, oldest change first, until the
// total is within the limit, sparing files changed within trimGrace, the paths in `keep`, paths
// whose first component begins with "." and every file with an uploads row. The walk stays inside
// the cache folder (opened once, no link followed below it) and takes each file's relative path
// from the walk itself; a file whose name does not read back as text is spared. Stops when
// `cancel` is cancelled, and altogether when the uploads table cannot be read. Answers the
// relative paths it deleted. Blocking.
QStringList trim(const QString& cache, uint64_t limit, const QSet<QString>& keep, const kit::AppDatabase& uploads,
                 const kit::CancellationToken& cancel = {});

// Copies the whole file at `source` into the open file `destination` (whose position and
// lifetime belong to the caller) in pieces of chunkBytes, each read and write off the main thread.
// Throws the open, read and write failures as ProtocolError, and CancellationError when `cancel`
// is cancelled between pieces; the source is closed on every way out.
QCoro::Task<> copyInChunks(QString source, int destination, kit::CancellationToken cancel = {});

// Sets the file's modification time to now; a failure is ignored. Blocking.
void touch(const QString& path);

// The fractions done by file name (the last component of "name") of the synchronisation
// library's "core/stats" reply: for each object of "transferring" with a text "name", a number
// "bytes" and a number "size" above 0, bytes / size capped at 1. None when "transferring" is not a
// list of objects.
std::optional<QHash<QString, double>> transferFractions(const nlohmann::json& stats);

} // namespace CloudCache

} // namespace app
