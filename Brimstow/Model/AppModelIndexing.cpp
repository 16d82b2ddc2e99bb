/*
 * Fills the model's photo summaries by reading the vault's files in chunks, storing each chunk in
 * the library database and merging it into the model. refreshIndex starts a pass and allows one at
 * a time; a request made meanwhile is remembered and served when the pass ends. The session number
 * ties a pass to its vault, so a replaced vault stops it at the next chunk.
 */
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/IndexChunk.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Async/TaskGroup.h"

#include <QPointer>

namespace app {

namespace {

QCoro::Task<> passFor(QPointer<AppModel> model, std::shared_ptr<kit::VaultLibrary> library, uint64_t session,
                      QString folder, bool onShare)
{
    if (model)
        co_await model->indexPass(std::move(library), session, std::move(folder), onShare);
}

// A row that yields no result is skipped. The list is shared, so it lives until the last read of
// the chunk has ended.
QCoro::Task<> readRow(IndexChunk::Row row, QString folder, std::shared_ptr<QList<IndexChunk::Result>> results)
{
    auto read = [row = std::move(row), folder = std::move(folder)] { return IndexChunk::read(row, folder); };
    if (std::optional<IndexChunk::Result> result = co_await kit::offMain(std::move(read)))
        results->append(std::move(*result));
}

// Whether the filter narrows by something the photo summaries hold.
bool readsSummaries(const GalleryFilter& filter)
{
    return filter.location.kind != GalleryFilter::Location::Kind::any || !filter.models.empty()
        || !filter.lenses.empty() || !filter.looks.empty() || filter.aperture || filter.exposure || filter.iso
        || filter.focal;
}

} // namespace

void AppModel::refreshIndex()
{
    // However many requests arrive during a pass, they lead to one further pass.
    if (m_state.indexing) {
        setIndexAgain(true);
        return;
    }
    if (!m_vault || !m_vault->isWritable())
        return;
    std::optional<QString> folder = m_vault->url();
    // A vault without a folder of its own is indexed from its cache folder.
    if (!folder)
        folder = m_vault->cacheFolder();
    std::shared_ptr<kit::VaultLibrary> library = m_vault->library();
    if (!folder || !library)
        return;
    // Set before the spawn, so a second call finds it and does not start a pass beside this one.
    setIndexing(true);
    kit::spawn(passFor, QPointer<AppModel>(this), std::move(library), m_vaultSession, *folder, m_vault->isOnShare());
}

QCoro::Task<> AppModel::indexPass(std::shared_ptr<kit::VaultLibrary> library, uint64_t session, QString folder,
                                  bool onShare)
{
    QPointer self(this);
    auto read = [library, folder, onShare] { return IndexChunk::rowsToIndex(library->database(), folder, onShare); };
    const QList<IndexChunk::Row> rows = co_await kit::offMain(std::move(read));
    if (!self)
        co_return;
    // With a chunk size of 100, say, 250 rows give starts 0, 100 and 200, and mid cuts the last
    // chunk to 50.
    for (qsizetype start = 0; start < rows.size(); start += IndexChunk::size) {
        // The chunk's files are read a few at a time; their summaries come back in the order the
        // reads ended and are stored in one transaction.
        auto results = std::make_shared<QList<IndexChunk::Result>>();
        kit::TaskGroup reads({}, IndexChunk::parallelReads);
        for (const IndexChunk::Row& row : rows.mid(start, IndexChunk::size))
            reads.add(readRow, row, folder, results);
        // The store below needs the finished list, and the reads append to it until they are
        // joined.
        co_await reads.join();
        auto store = [library, results] { IndexChunk::store(*results, library->database()); };
        co_await kit::offMain(std::move(store));
        if (!self)
            co_return;
        // Another vault's summaries never reach the model: the pass ends with its vault.
        if (!isVaultSession(session))
            break;
        co_await mergeShotInfo(*results);
        if (!self)
            co_return;
    }
    // Reached after a vault change too, so a remembered request then starts a pass for the vault
    // now in use. The flag must be cleared first, or refreshIndex would merely note the request
    // again.
    setIndexing(false);
    if (m_state.indexAgain) {
        setIndexAgain(false);
        refreshIndex();
    }
}

QCoro::Task<> AppModel::mergeShotInfo(QList<std::pair<QString, kit::ShotInfo>> results)
{
    if (results.isEmpty())
        co_return;
    QPointer self(this);
    // A new summary replaces the older one of the same shot; the others are kept.
    QHash<uint64_t, kit::ShotInfo> merged = m_state.shotInfo;
    for (const auto& [key, info] : results)
        merged.insert(kit::CameraItem::idFor(key), info);
    // The listings are filtered with the table the assignment makes, so they follow it.
    co_await setShotInfo(std::move(merged));
    if (!self)
        co_return;
    // New summaries can change which shots pass the filter only if it reads them. Any other
    // non-default filter needs just its facets again, and the default filter needs neither.
    if (readsSummaries(m_state.filter))
        rebuildListings();
    else if (!m_state.filter.isDefault())
        recomputeFacets();
}

} // namespace app
