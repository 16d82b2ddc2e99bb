#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudCache.h"
#include "Brimstow/VaultSession/CloudEngine.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Transfer/PartialFile.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include "CameraMachine/Models/CloudWords.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace app {

namespace {

using Presence = kit::VaultFiles::Presence;

QCoro::Task<> removeTemporary(QString file)
{
    auto removing = [folder = QFileInfo(file).path()] { QDir(folder).removeRecursively(); };
    co_await kit::offMain(std::move(removing));
}

// What stood in the cache where a fetched file goes: nothing or a file that went, a download
// waiting for its upload, or a file that could not be checked or removed.
enum class Stale { none, pending, failed };

} // namespace

// One fetch in flight, the callers waiting for its value and how many of them are not cancelled;
// its transfer stops with the engine or when the last of them is cancelled.
struct CloudEngine::Fetch {
    explicit Fetch(const kit::CancellationToken& alive) : stop(alive) {}
    std::vector<kit::Completion<std::optional<QString>>> waiters;
    int waiting = 0;
    kit::CancellationSource stop;
};

QCoro::Task<std::optional<QString>> CloudEngine::fetch(QString path, uint64_t size, bool anySize,
                                                       kit::CancellationToken token)
{
    Archive* session = m_hooks.vault ? m_hooks.vault() : nullptr;
    const auto* cloud = session ? std::get_if<kit::AppDatabase::Cloud>(&session->place()) : nullptr;
    if (!cloud)
        co_return std::nullopt;
    const QString cache = cacheFolder(cloud->config);
    // The path comes from the vault's index, which another computer may have written.
    if (!kit::VaultFiles::isCleanPath(path))
        co_return std::nullopt;
    std::shared_ptr<kit::RemoteStore> store = session->remoteStore();
    const QString local = cache + QLatin1Char('/') + path;

    QPointer<CloudEngine> self(this);
    auto looking = [cache, path, local, size, anySize] {
        const Presence found = CloudCache::presence(path, cache);
        const bool fits = found.kind == Presence::Kind::present && (anySize || found.size == size);
        if (fits)
            CloudCache::touch(local);
        return fits;
    };
    const bool cached = co_await kit::offMain(std::move(looking));
    if (cached)
        co_return local;
    if (!self)
        co_return std::nullopt;

    const QString key = cache + QLatin1Char('|') + path;
    kit::OneShot<std::optional<QString>> answer;
    std::shared_ptr<Fetch> joined = m_fetching.value(key);
    if (!joined) {
        joined = std::make_shared<Fetch>(m_alive.token());
        m_fetching.insert(key, joined);
        QStringList names = m_downloading;
        names.append(path.section(QLatin1Char('/'), -1));
        setDownloading(std::move(names));
        kit::spawn(&CloudEngine::runFetch, self, joined, key, std::move(store), cache, path, size, anySize,
                   joined->stop.token());
    }
    joined->waiters.push_back(answer.completion());
    ++joined->waiting;
    try {
        co_return co_await answer.wait(token);
    } catch (const kit::CancellationError&) {
        // Without the caller's cancellation the fetch was abandoned with its engine: there is no
        // file to give.
        if (!token.isCancelled())
            co_return std::nullopt;
        if (--joined->waiting == 0) {
            if (self && self->m_fetching.value(key) == joined)
                self->m_fetching.remove(key);
            joined->stop.cancel();
        }
        throw;
    }
}

QCoro::Task<> CloudEngine::runFetch(QPointer<CloudEngine> self, std::shared_ptr<Fetch> fetch, QString key,
                                    std::shared_ptr<kit::RemoteStore> store, QString cache, QString path, uint64_t size,
                                    bool anySize, kit::CancellationToken token)
{
    std::shared_ptr<kit::AppDatabase> database = self ? self->m_hooks.appDatabase : nullptr;
    const std::optional<QString> value =
        co_await fetchWorker(std::move(store), cache, path, size, anySize, std::move(database), std::move(token));
    if (self) {
        QStringList names = self->m_downloading;
        names.removeOne(path.section(QLatin1Char('/'), -1));
        self->setDownloading(std::move(names));
        if (self->m_fetching.value(key) == fetch)
            self->m_fetching.remove(key);
        if (value)
            self->postInput(machine::CloudWords::Inputs::trim);
    }
    for (const kit::Completion<std::optional<QString>>& waiter : fetch->waiters)
        waiter.complete(value);
}

QCoro::Task<std::optional<QString>> CloudEngine::fetchWorker(std::shared_ptr<kit::RemoteStore> store, QString cache,
                                                             QString path, uint64_t size, bool anySize,
                                                             std::shared_ptr<kit::AppDatabase> appDatabase,
                                                             kit::CancellationToken token)
{
    if (!store || token.isCancelled())
        co_return std::nullopt;
    QString temporary;
    try {
        temporary = co_await store->download(path, token);
    } catch (const kit::CancellationError&) {
        // Nobody waits any more: the transfer stopped and took its temporary folder with it.
        co_return std::nullopt;
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Cannot fetch ") + path + QStringLiteral(" from the cloud: ")
                    + kit::errorText(error));
        co_return std::nullopt;
    }

    // The fetched size, checked first; then what stands at the cache file now: a file of another
    // size or one still marked unfinished goes, unless it is a download still waiting for its
    // upload or cannot be told not to be one.
    using Prepared = std::pair<std::optional<uint64_t>, Stale>;
    auto preparing = [temporary, cache, path, size, anySize, appDatabase]() -> Prepared {
        const QFileInfo fetched(temporary);
        if (!fetched.isFile() || (!anySize && uint64_t(fetched.size()) != size))
            return {std::nullopt, Stale::none};
        const uint64_t fetchedSize = uint64_t(fetched.size());
        kit::VaultFiles::makeFolders(cache);
        const Presence there = kit::VaultFiles::presence(path, cache);
        if (there.kind == Presence::Kind::absent)
            return {fetchedSize, Stale::none};
        try {
            if (!appDatabase)
                return {fetchedSize, Stale::failed};
            if (appDatabase->hasUpload(path))
                return {fetchedSize, Stale::pending};
            kit::VaultFiles::deleteFile(path, cache);
        } catch (const std::exception&) {
            return {fetchedSize, Stale::failed};
        }
        return {fetchedSize, Stale::none};
    };
    const Prepared prepared = co_await kit::offMain(std::move(preparing));
    if (!prepared.first) {
        kit::appLog(QStringLiteral("Not keeping ") + path
                    + QStringLiteral(" from the cloud: its size is not the recorded one."));
        co_await removeTemporary(temporary);
        co_return std::nullopt;
    }
    if (prepared.second != Stale::none) {
        kit::appLog(QStringLiteral("Cannot keep ") + path + QStringLiteral(" from the cloud: ")
                    + (prepared.second == Stale::pending
                           ? QStringLiteral("the cache holds another file there that is not uploaded yet.")
                           : QStringLiteral("the cache holds another file there that cannot be replaced.")));
        co_await removeTemporary(temporary);
        co_return std::nullopt;
    }

    kit::PartialFile::Writer writer = [temporary, token](kit::PartialFile& file) {
        return CloudCache::copyInChunks(temporary, file.descriptor(), token);
    };
    std::optional<QString> kept;
    try {
        kept = co_await kit::PartialFile::receive(cache, path, *prepared.first, std::move(writer), token);
    } catch (const kit::CancellationError&) {
        // The engine ends or nobody waits any more: the copy stops without a word and its
        // temporary file goes.
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Cannot keep ") + path + QStringLiteral(" from the cloud: ")
                    + kit::errorText(error));
    }
    co_await removeTemporary(temporary);
    co_return kept;
}

} // namespace app
