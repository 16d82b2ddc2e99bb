/*
 * Fills an AppServices with factories, so that a benchmark can make a model over a database and a
 * vault of its own choosing. Calling services() only stores closures; the sessions come into being
 * when a factory is called, a new object each time, while the app database is one object shared by
 * every call. Vault alone carries data: makeVault sets its fields and the overrides read them
 * back. The other types hold no state, so callbacks given to them are dropped and whatever the
 * model should see change must be changed by the benchmark itself.
 */
#pragma once

// The services of an application model for benchmarks: the vault session given, and the rest
// answering at once with nothing to do.

#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Transfers/Transfers.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Platform/FakeFileManager.h"
#include "BrimstowKit/Platform/FakeSystemEvents.h"
#include "BrimstowKit/Storage/AppDatabase.h"

#include <functional>
#include <memory>

namespace benchmodel {

// A folder vault always in reach: its working copy, and its folder when files are read from it.
struct Vault : app::Archive {
    // Shared ownership lets the benchmark keep writing to the same library that the model reads.
    // Until makeVault sets it, library() returns null.
    std::shared_ptr<kit::VaultLibrary> copy;
    // Left unset, url() returns nullopt, although library() may still give a working copy.
    std::optional<QString> folder;
    bool writable = true;
    // place() returns a reference to this field, so it is valid only as long as the Vault. It
    // stays an empty Folder unless makeVault fills it in.
    kit::AppDatabase::Place where = kit::AppDatabase::Folder {};
    std::shared_ptr<kit::VaultLibrary> library() const override { return copy; }
    bool leaseIsOther() const override { return false; }
    bool isWritable() const override { return writable; }
    bool isOnShare() const override { return false; }
    const kit::AppDatabase::Place& place() const override { return where; }
    std::shared_ptr<kit::RemoteStore> remoteStore() const override { return nullptr; }
    std::optional<QString> url() const override { return folder; }
    std::optional<QString> cacheFolder() const override { return std::nullopt; }
    // Null even while isWritable() is true: the flag and the grant are not tied to each other
    // here.
    std::shared_ptr<const kit::LeaseGrant> writeGrant() const override { return nullptr; }
    std::shared_ptr<kit::VaultLocation> location() const override { return nullptr; }
    std::shared_ptr<kit::VaultStore> shareStore() const override { return nullptr; }
    // True tells the sender that the event was taken, but nothing follows from it: health() and
    // the fields stay as they were.
    bool post(const QString&) override { return true; }
    void install(Hooks) override {}
    Health health() const override { return Health::consistent; }
    void wake() override {}
    void setWaitOnLeave(bool) override {}
};

// A sync with nothing pending and nothing under way, whatever is posted to it.
struct Cloud : app::CloudSync {
    void install(Hooks) override {}
    bool post(const QString&) override { return true; }
    void clearSkipped() override {}
    void retry(const QSet<QString>&) override {}
    int64_t pendingUploads() const override { return 0; }
    QStringList downloading() const override { return {}; }
    QHash<QString, double> progress() const override { return {}; }
    std::optional<Transfer> transfer() const override { return std::nullopt; }
    void setOnProgress(std::function<void()>) override {}
    // A QCoro task starts running when it is called, and this one awaits nothing, so it has
    // already finished when the caller gets it.
    QCoro::Task<std::optional<QString>> fetch(QString, uint64_t, bool) override { co_return std::nullopt; }
    // The Hold is a default one that stands for no claim, which is why release() can ignore it.
    QCoro::Task<Hold> waitUntilIdle(QSet<QString>) override { co_return Hold {}; }
    void release(const Hold&) override {}
};

// Both callbacks are discarded and the states are constants, so recheck() and refresh() never lead
// to another answer.
struct Permissions : app::Permissions {
    void install(std::function<void()>, std::function<void()>) override {}
    void refresh(bool) override {}
    bool post(const QString&) override { return true; }
    void recheck() override {}
    Status bluetooth() const override { return Status::notAsked; }
    Status localNetwork() const override { return Status::notAsked; }
};

struct Notifier : app::Notifier {
    void install(app::NotificationAnswerHandler) override {}
};

// Keeps no cameras: after track() the list from trackedCameras() is still empty, and inSession()
// remains false.
struct Runtime : app::CameraRuntime {
    void setModel(app::AppModel*) override {}
    void start() override {}
    void watcherReport(const QUuid&, const kit::AdvertisementState&) override {}
    void createGlobal() override {}
    bool postGlobal(const QString&) override { return true; }
    void broadcast(const QString&) override {}
    QList<QUuid> trackedCameras() const override { return {}; }
    std::optional<QString> nodeID(const QUuid&, const QString&) const override { return std::nullopt; }
    std::optional<QString> failure(const QUuid&) const override { return std::nullopt; }
    void post(const QUuid&, const QString&) override {}
    void track(const QUuid&) override {}
    void remove(const QUuid&) override {}
    bool inSession() const override { return false; }
    void setOnStatesChanged(std::function<void()>) override {}
};

// The downloads, which the benchmarks do not reach.
struct Transfers : app::Transfers {
    // Zero shots taken on, whatever the set holds; nothing is recorded for dequeue() to undo.
    int enqueue(const QSet<uint64_t>&, kit::SyncFormat, kit::QueueSource) override { return 0; }
    void dequeue(const QSet<uint64_t>&, bool, bool) override {}
    void vaultWritable() override {}
    void vaultChecked() override {}
    void useVaultFolder(const QString&) override {}
};

// The model's services over the app database, each vault session made by `makeVault`.
inline app::AppServices services(const QString& settingsFile, std::shared_ptr<kit::AppDatabase> appDatabase,
                                 std::function<std::unique_ptr<Vault>()> makeVault)
{
    app::AppServices services;
    services.settingsFile = settingsFile;
    services.loadCameras = [] { return kit::CameraList(); };
    // The closure's shared pointer keeps the database open to the model for as long as these
    // services or a copy of them exist.
    services.openAppDatabase = [appDatabase] { return appDatabase; };
    // The place and the database passed in are ignored: the session is the one makeVault builds,
    // whichever place the model asks for.
    services.makeArchive = [makeVault](const kit::AppDatabase::Place&, std::shared_ptr<kit::AppDatabase>) {
        return std::unique_ptr<app::Archive>(makeVault());
    };
    // Unqualified, Permissions is the struct above; app::Permissions is the interface it is handed
    // out as. The same pairing of names holds for the notifier and the transfers.
    services.makePermissions = [] { return std::unique_ptr<app::Permissions>(std::make_unique<Permissions>()); };
    services.makeCloudSync = [] { return std::unique_ptr<app::CloudSync>(std::make_unique<Cloud>()); };
    services.makeRuntime = [] { return std::unique_ptr<app::CameraRuntime>(std::make_unique<Runtime>()); };
    services.makeNotifier = [] { return std::unique_ptr<app::Notifier>(std::make_unique<Notifier>()); };
    services.makeTransfers = [] { return std::unique_ptr<app::Transfers>(std::make_unique<Transfers>()); };
    services.makeSystemEvents = [] {
        return std::unique_ptr<kit::SystemEvents>(std::make_unique<kit::FakeSystemEvents>());
    };
    services.makeFileManager = [] {
        return std::unique_ptr<kit::FileManager>(std::make_unique<kit::FakeFileManager>());
    };
    return services;
}

} // namespace benchmodel
