#pragma once

#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Values/ShotInfo.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace app {

// The file work of library indexing: which vault files still lack their photo summary, the
// summary of one of them, and a chunk of summaries stored in the index in one transaction. The
// paths come from the index, which another computer may have written: each file is reached
// through VaultFiles below the folder, without following links. Blocking: off the main thread.
struct IndexChunk {
    static constexpr qsizetype size = 200;
    static constexpr int parallelReads = 8;

    using Row = kit::LibraryDatabase::KeyedPath;
    using Result = std::pair<QString, kit::ShotInfo>; // the shot's key and its summary

    // The rows to index; for a vault on a share (the folder is this computer's cache of it) only
    // those whose file is in the cache. Rows that cannot be read are no rows.
    static QList<Row> rowsToIndex(kit::LibraryDatabase& index, const QString& folder, bool onShare);
    // The summary of the row's file, or none when its path is not clean or the file gives none.
    static std::optional<Result> read(const Row& row, const QString& folder);
    // Stores the summaries in one transaction; a failed store is passed over (the shots come back
    // in the next pass).
    static void store(const QList<Result>& results, kit::LibraryDatabase& index);
};

} // namespace app
