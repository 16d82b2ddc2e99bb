#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudCache.h"
#include "Brimstow/VaultSession/CloudEngine.h"
#include "Brimstow/VaultSession/UploadRecords.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/TaskGroup.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Remote/Rclone.h"
#include "BrimstowKit/Shots/CloudPlacement.h"
#include "BrimstowKit/Shots/ShotTime.h"
#include "BrimstowKit/Vault/Vault.h"

#include "CameraMachine/Models/CloudWords.h"

#include <QStringList>

#include <algorithm>

namespace app {

namespace {

using Words = machine::CloudWords;
using Upload = kit::AppDatabase::Upload;
using Decision = kit::CloudPlacement::Decision;

QString lastComponent(const QString& path)
{
    return path.section(QLatin1Char('/'), -1);
}

const QString unreadableLine =
    QStringLiteral("The uploads waiting on this computer cannot be read. Retrying in a minute.");

// The uploads table could not be read: the round ends as failed, and the count stays.
class UploadsUnreadable : public std::exception {
public:
    const char* what() const noexcept override { return "The uploads waiting on this computer cannot be read."; }
};

// The line of a round that failed: what the share's failure says, told plainly where the share
// is full or gone; an error text that ends its own sentence gets no second full stop.
QString failedRoundLine(std::optional<kit::Rclone::Failure::Cause> cause, QString failure)
{
    using Cause = kit::Rclone::Failure::Cause;
    const QString retrying = QStringLiteral(" Retrying in a minute.");
    if (cause == Cause::shareFull)
        return QStringLiteral("Cannot upload to the vault in the cloud: its share is full.") + retrying;
    if (cause == Cause::shareGone)
        return QStringLiteral("Cannot reach the vault in the cloud: its share is no longer on the server.") + retrying;
    while (failure.endsWith(QLatin1Char('.')))
        failure.chop(1);
    return QStringLiteral("Cannot reach the vault in the cloud: ") + failure + QLatin1Char('.') + retrying;
}

// The vault a round works in is where the session found it for as long as its manifest is:
// copies make missing folders, so a vault folder moved away on the server would otherwise be
// made again, file by file.
QCoro::Task<> expectManifest(std::shared_ptr<kit::RemoteStore> store)
{
    const kit::VaultFiles::Presence manifest = co_await store->fileStat(kit::Vault::markerFile);
    if (manifest.kind == kit::VaultFiles::Presence::Kind::absent)
        throw kit::VaultFiles::Failure(kit::VaultFiles::Failure::Kind::notOnRemote,
                                       QStringLiteral("the vault's manifest is no longer in its folder on the share"));
}

// Uploads the cached file. A copy that fails where the vault's folder no longer holds its
// manifest failed for that: the folder was moved or removed while copies were under way beside it.
QCoro::Task<kit::RemoteStore::Upload> uploadInVault(std::shared_ptr<kit::RemoteStore> store, QString local, Upload row)
{
    std::exception_ptr failure;
    try {
        co_return co_await store->upload(std::move(local), qint64(row.size), row.path);
    } catch (const kit::Rclone::Failure& error) {
        if (error.cause() != kit::Rclone::Failure::Cause::other)
            throw;
        failure = std::current_exception();
    }
    co_await expectManifest(store);
    std::rethrow_exception(failure);
}

// Whether an error tells what became of the share: it is told rather than what the uploads beside
// it met for it.
bool tellsOfTheShare(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const kit::Rclone::Failure& failure) {
        return failure.cause() != kit::Rclone::Failure::Cause::other;
    } catch (...) {
        return false;
    }
}

} // namespace

struct CloudEngine::RoundPlace {
    std::shared_ptr<kit::RemoteStore> store;
    std::shared_ptr<kit::VaultLibrary> library;
    std::shared_ptr<kit::AppDatabase> appDatabase;
    QString cache;
    // How the placement decisions ask the share.
    kit::CloudPlacement::Cloud cloud;
    // The paths not settled again in this round.
    QSet<QString> tried;
    std::shared_ptr<UploadRecords> records = std::make_shared<UploadRecords>();

    // Lets the working copy go off the main thread: the last reference closes its database.
    static QCoro::Task<> letGo(std::shared_ptr<RoundPlace> place)
    {
        auto dropping = [place = std::move(place)]() mutable { place.reset(); };
        co_await kit::offMain(std::move(dropping));
    }
};

QCoro::Task<> CloudEngine::round(QPointer<CloudEngine> self, int64_t generation, kit::CancellationToken token)
{
    if (!self)
        co_return;
    Archive* session = self->m_hooks.vault ? self->m_hooks.vault() : nullptr;
    const auto* cloud = session ? std::get_if<kit::AppDatabase::Cloud>(&session->place()) : nullptr;
    std::shared_ptr<kit::RemoteStore> store = session ? session->remoteStore() : nullptr;
    if (!cloud || !session->isWritable() || !store || !session->library()) {
        // Nothing to write: the count only.
        const bool counted = (co_await recount(self)).has_value();
        if (!self || self->m_generation != generation)
            co_return;
        if (!counted) {
            self->failRound(unreadableLine);
            co_return;
        }
        self->setTransfer(std::nullopt);
        self->postInput(Words::Inputs::roundIdle);
        co_return;
    }
    auto place = std::make_shared<RoundPlace>();
    place->store = std::move(store);
    place->library = session->library();
    place->appDatabase = self->m_hooks.appDatabase;
    place->cache = cacheFolder(cloud->config);

    enum class End { done, cancelled, failed, unreadable };
    End end = End::done;
    QString failure;
    std::optional<kit::Rclone::Failure::Cause> cause;
    try {
        co_await roundBody(self, generation, token, place);
    } catch (const kit::CancellationError&) {
        end = End::cancelled;
    } catch (const UploadsUnreadable&) {
        end = End::unreadable;
    } catch (const kit::Rclone::Failure& error) {
        end = End::failed;
        failure = kit::errorText(error);
        cause = error.cause();
    } catch (const std::exception& error) {
        end = End::failed;
        failure = kit::errorText(error);
    }
    co_await RoundPlace::letGo(std::move(place));
    if (!self || self->m_generation != generation || end == End::cancelled)
        co_return;
    if (end == End::done) {
        const bool counted = (co_await recount(self)).has_value();
        if (!self || self->m_generation != generation)
            co_return;
        if (!counted) {
            self->failRound(unreadableLine);
            co_return;
        }
        self->setTransfer(std::nullopt);
        self->postInput(Words::Inputs::roundUploaded);
        co_return;
    }
    if (token.isCancelled())
        co_return;
    self->failRound(end == End::failed ? failedRoundLine(cause, failure) : unreadableLine);
    // The password was changed on the server: the session asks for it, as its find would. Only
    // the session the round worked for, should the vault have changed meanwhile.
    if (self && cause == kit::Rclone::Failure::Cause::signInRefused && self->m_hooks.vault
        && self->m_hooks.vault() == session)
        session->refuseSignIn();
}

void CloudEngine::failRound(const QString& line)
{
    kit::appLog(line);
    setTransfer(std::nullopt);
    postInput(Words::Inputs::roundFailed);
}

// The uploads of one pass that are being settled at once, and what their ends tell the pass.
struct CloudEngine::Pass {
    // The settlements under way.
    int running = 0;
    // The settlements (by their row's place in the pass) whose copy may still run: each holds one
    // of the copies in flight. A settlement gives its copy's place back when the copy has ended,
    // so that the next copy starts while its index rows are written; at most as many settlements
    // again as there are copies in flight wait for their rows.
    QSet<qsizetype> copying;
    // The shots being settled: two decisions on one shot never run at once.
    QSet<QString> keys;
    // The first error a settlement met; the pass starts no other and ends with it.
    std::exception_ptr error;
    // The rows changed (a move in the cache, a name taken since the decision): a new pass reads
    // them again once the settlements under way have ended.
    bool again = false;
    // Wakes the pass waiting for a settlement to end.
    std::optional<kit::Completion<>> ended;

    // Waits until a settlement under way ends or gives its copy's place back.
    static QCoro::Task<> nextEnd(std::shared_ptr<Pass> pass)
    {
        kit::OneShot<> ending;
        pass->ended = ending.completion();
        co_await ending.wait();
    }

    bool full() const { return copying.size() >= uploadsInFlight || running >= 2 * uploadsInFlight; }

    // The settlement of the row at `index` copies no more; it wakes the pass the first time.
    void copied(qsizetype index)
    {
        if (copying.remove(index) && ended)
            std::exchange(ended, std::nullopt)->complete();
    }
};

QCoro::Task<> CloudEngine::roundBody(QPointer<CloudEngine> self, int64_t generation, kit::CancellationToken token,
                                     std::shared_ptr<RoundPlace> place)
{
    if (!place->appDatabase)
        co_return;
    // What cut-off uploads and writes left on the share goes first, once in each vault session:
    // the sweep lists the whole vault.
    if (self->m_swept.lock() != place->library) {
        self->m_swept = place->library;
        co_await place->store->removeStaleTemporaries();
        if (!self)
            throw kit::CancellationError();
    }
    co_await expectManifest(place->store);

    place->cloud.presence = [store = place->store](QString path) { return store->fileStat(std::move(path)); };
    place->cloud.time = kit::ShotTime::remoteReader(place->store->rangedRead());
    place->cloud.range = place->store->rangedRead();

    auto stillCurrent = [&self, generation, &token] {
        if (!self || self->m_generation != generation || token.isCancelled())
            throw kit::CancellationError();
    };

    for (;;) {
        stillCurrent();
        const std::optional<QList<Upload>> rows = co_await recount(self);
        stillCurrent();
        if (!rows)
            throw UploadsUnreadable();
        QList<Upload> batch;
        for (const Upload& row : *rows)
            if (!self->m_skipped.contains(row.path) && !place->tried.contains(row.path)
                && !self->m_holds.contains(row.path.toUpper()))
                batch.append(row);
        if (batch.isEmpty())
            co_return;

        // The rows start in their order, up to uploadsInFlight copies at once; whatever ends the pass
        // early waits for those under way, which finish their copies and record them.
        auto pass = std::make_shared<Pass>();
        kit::TaskGroup settlements;
        bool writable = true;
        try {
            for (qsizetype i = 0; i < batch.size(); ++i) {
                const Upload& row = batch[i];
                while (!pass->error && !pass->again && (pass->full() || pass->keys.contains(row.key)))
                    co_await Pass::nextEnd(pass);
                if (pass->error || pass->again)
                    break;
                stillCurrent();
                Archive* session = self->m_hooks.vault ? self->m_hooks.vault() : nullptr;
                if (!session || !session->isWritable() || session->library() != place->library) {
                    writable = false;
                    break;
                }
                ++pass->running;
                pass->copying.insert(i);
                pass->keys.insert(row.key);
                settlements.add(&CloudEngine::settleOne, self, generation, token, place, pass, row, i, batch.size());
            }
        } catch (...) {
            if (!pass->error)
                pass->error = std::current_exception();
        }
        co_await settlements.join();
        if (pass->error)
            std::rethrow_exception(pass->error);
        if (!self)
            throw kit::CancellationError();
        if (!writable)
            co_return;
    }
}

QCoro::Task<> CloudEngine::settleOne(QPointer<CloudEngine> self, int64_t generation, kit::CancellationToken token,
                                     std::shared_ptr<RoundPlace> place, std::shared_ptr<Pass> pass, Upload row,
                                     qsizetype index, qsizetype total)
{
    try {
        co_await settle(self, generation, token, place, pass, row, index, total);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!pass->error || (!tellsOfTheShare(pass->error) && tellsOfTheShare(error)))
            pass->error = error;
    }
    --pass->running;
    pass->copying.remove(index);
    pass->keys.remove(row.key);
    if (pass->ended)
        std::exchange(pass->ended, std::nullopt)->complete();
}

QCoro::Task<> CloudEngine::settle(QPointer<CloudEngine> self, int64_t generation, kit::CancellationToken token,
                                  std::shared_ptr<RoundPlace> place, std::shared_ptr<Pass> pass, Upload row,
                                  qsizetype index, qsizetype total)
{
    auto stillCurrent = [&self, generation, &token] {
        if (!self || self->m_generation != generation || token.isCancelled())
            throw kit::CancellationError();
    };
    stillCurrent();
    using Checked = std::pair<kit::VaultFiles::Presence, std::optional<QString>>;
    auto checking = [cache = place->cache, path = row.path]() -> Checked {
        const kit::VaultFiles::Presence found = CloudCache::presence(path, cache);
        return {found, kit::VaultFiles::fileURL(path, cache)};
    };
    const Checked checked = co_await kit::offMain(std::move(checking));
    stillCurrent();
    const kit::VaultFiles::Presence& cached = checked.first;
    const bool safe = checked.second.has_value();
    if (cached.kind == kit::VaultFiles::Presence::Kind::unknown)
        throw kit::VaultFiles::Failure(kit::VaultFiles::Failure::Kind::other,
                                       row.path + QStringLiteral(" cannot be checked on this computer."));
    if (cached.kind != kit::VaultFiles::Presence::Kind::present || cached.size != row.size || !safe) {
        kit::appLog(QStringLiteral("Not uploading ") + row.path
                    + QStringLiteral(": the file here is missing or changed."));
        auto removing = [database = place->appDatabase, path = row.path] {
            try {
                database->removeUpload(path);
            } catch (const std::exception& error) {
                kit::appLog(QStringLiteral("Cannot remove the upload of ") + path + QStringLiteral(": ")
                            + kit::errorText(error));
            }
        };
        co_await kit::offMain(std::move(removing));
        co_return;
    }
    const QString upper = row.path.toUpper();
    if (self->m_holds.contains(upper))
        co_return;

    self->setTransfer(Transfer {lastComponent(row.path), int64_t(index), int64_t(total)});
    const QUuid id = QUuid::createUuid();
    self->m_active.insert(id, upper);
    struct Settling {
        QPointer<CloudEngine> self;
        QUuid id;
        ~Settling()
        {
            if (self)
                self->m_active.remove(id);
        }
    } settling {self, id};

    auto reading = [library = place->library, key = row.key]() -> std::optional<kit::CameraItem> {
        try {
            return library->database().item(key);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    std::optional<kit::CameraItem> item = co_await kit::offMain(std::move(reading));
    stillCurrent();
    const Decision decision = co_await kit::CloudPlacement::decide(
        row, std::move(item), place->cache, place->library->database(), *place->appDatabase, place->cloud);
    if (!self)
        throw kit::CancellationError();
    // The decisions that write to the share or the index go ahead only in a round still
    // current; the others have done their work already or only tell.
    if (decision.kind == Decision::Kind::upload || decision.kind == Decision::Kind::record
        || decision.kind == Decision::Kind::adopt)
        stillCurrent();

    switch (decision.kind) {
    case Decision::Kind::upload: {
        const QString local = *checked.second;
        co_await expectManifest(place->store);
        stillCurrent();
        const kit::RemoteStore::Upload stored = co_await uploadInVault(place->store, local, row);
        pass->copied(index);
        stillCurrent();
        if (stored.kind == kit::RemoteStore::Upload::Kind::conflict && stored.existing == qint64(row.size)) {
            // Another file of the same size took the name since the decision: the next
            // pass tells whether it is this shot's file.
            pass->again = true;
            break;
        }
        if (stored.kind == kit::RemoteStore::Upload::Kind::conflict) {
            kit::appLog(QStringLiteral("Not uploading ") + row.path
                        + QStringLiteral(": the cloud has another file there (%1 bytes); it is left alone.")
                              .arg(stored.existing));
            self->m_skipped.insert(row.path);
            break;
        }
        co_await recordUpload(self, place, row);
        break;
    }
    case Decision::Kind::record:
        kit::appLog(row.path + QStringLiteral(" is in the cloud already; recording it."));
        co_await recordUpload(self, place, row);
        break;
    case Decision::Kind::adopt: {
        kit::appLog(row.path
                    + QStringLiteral(" is in the cloud already as an imported photo; it becomes this shot's."));
        auto adopting = [library = place->library, database = place->appDatabase, row,
                         decision]() -> std::optional<QString> {
            try {
                if (!library->database().moveBackups(decision.importKey, row.key, decision.paths)) {
                    QStringList expected;
                    for (const auto& [version, path] : decision.paths)
                        expected.append(path);
                    expected.sort();
                    throw kit::Error(QStringLiteral("The import at ") + expected.join(QStringLiteral(", "))
                                     + QStringLiteral(" has changed; it is not taken back."));
                }
                database->removeUpload(row.path);
            } catch (const std::exception& error) {
                return kit::errorText(error);
            }
            return std::nullopt;
        };
        const std::optional<QString> error = co_await kit::offMain(std::move(adopting));
        if (!self)
            throw kit::CancellationError();
        if (error) {
            kit::appLog(QStringLiteral("Uploaded ") + row.path + QStringLiteral(", but cannot record it yet: ")
                        + *error);
            place->tried.insert(row.path);
        } else {
            self->setPendingUploads(std::max<int64_t>(0, self->m_pendingUploads - 1));
        }
        if (self->m_hooks.onChange)
            self->m_hooks.onChange();
        break;
    }
    case Decision::Kind::moved: {
        QStringList paths;
        for (const auto& [version, path] : decision.paths)
            paths.append(path);
        paths.sort();
        kit::appLog(QStringLiteral("Another photo holds ") + row.path
                    + QStringLiteral(" in the cloud; the shot waits at ") + paths.join(QStringLiteral(", "))
                    + QStringLiteral(" now."));
        if (self->m_hooks.onChange)
            self->m_hooks.onChange();
        // A row that stays where it was is not settled again in this round.
        const auto own = decision.paths.find(row.version);
        if (own != decision.paths.end() && own->second == row.path)
            place->tried.insert(row.path);
        pass->again = true;
        break;
    }
    case Decision::Kind::failed: {
        kit::appLog(QStringLiteral("Not uploading ") + row.path
                    + QStringLiteral(": the cloud holds this shot's file of another size there; it is left "
                                     "alone."));
        kit::UploadFailures failed = self->m_failed;
        failed.record(row);
        self->setFailed(std::move(failed));
        self->setPendingUploads(std::max<int64_t>(0, self->m_pendingUploads - 1));
        break;
    }
    case Decision::Kind::retry:
        throw kit::VaultFiles::Failure(kit::VaultFiles::Failure::Kind::other,
                                       QStringLiteral("Cannot tell what the cloud holds at ") + row.path
                                           + QStringLiteral("."));
    case Decision::Kind::wait:
        kit::appLog(QStringLiteral("Not uploading ") + row.path
                    + QStringLiteral(" yet: an imported photo whose capture time is not read yet holds the "
                                     "place it would move to."));
        self->m_skipped.insert(row.path);
        break;
    }
    if (!self)
        throw kit::CancellationError();
}

QCoro::Task<> CloudEngine::recordUpload(QPointer<CloudEngine> self, std::shared_ptr<RoundPlace> place, Upload upload)
{
    auto recording = [library = place->library, database = place->appDatabase, records = place->records, upload] {
        return records->record(library->database(), *database, upload);
    };
    const std::optional<QString> error = co_await kit::offMain(std::move(recording));
    if (!self)
        throw kit::CancellationError();
    if (error) {
        kit::appLog(QStringLiteral("Uploaded ") + upload.path + QStringLiteral(", but cannot record it yet: ")
                    + *error);
        place->tried.insert(upload.path);
    } else {
        self->setPendingUploads(std::max<int64_t>(0, self->m_pendingUploads - 1));
    }
    if (self->m_hooks.onChange)
        self->m_hooks.onChange();
}

} // namespace app
