#include "Brimstow/Model/IndexChunk.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Shots/PhotoMetadata.h"
#include "BrimstowKit/Vault/VaultFiles.h"

namespace app {

QList<IndexChunk::Row> IndexChunk::rowsToIndex(kit::LibraryDatabase& index, const QString& folder, bool onShare)
{
    kit::assertMayBlock();
    QList<Row> rows;
    try {
        rows = index.backupsNeedingExif();
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Cannot read the shots still to index: ") + kit::errorText(error));
        return {};
    }
    // A path that is not clean is never read; on a share, files not in the cache wait for a later
    // pass.
    QList<Row> kept;
    for (const Row& row : rows)
        if (kit::VaultFiles::isCleanPath(row.path)
            && (!onShare
                || kit::VaultFiles::presence(row.path, folder).kind == kit::VaultFiles::Presence::Kind::present))
            kept.append(row);
    return kept;
}

std::optional<IndexChunk::Result> IndexChunk::read(const Row& row, const QString& folder)
{
    kit::assertMayBlock();
    if (!kit::VaultFiles::isCleanPath(row.path))
        return std::nullopt;
    std::optional<kit::ShotInfo> info = kit::readShotInfo(row.path, folder);
    if (!info)
        return std::nullopt;
    return Result {row.key, std::move(*info)};
}

void IndexChunk::store(const QList<Result>& results, kit::LibraryDatabase& index)
{
    kit::assertMayBlock();
    if (results.isEmpty())
        return;
    try {
        index.transaction([&] {
            for (const auto& [key, info] : results)
                index.saveShotInfo(info, key);
        });
    } catch (const std::exception& error) {
        // The summaries are merged all the same; the shots come back in the next pass.
        kit::appLog(QStringLiteral("Cannot save the photo summaries: ") + kit::errorText(error));
    }
}

} // namespace app
