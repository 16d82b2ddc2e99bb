/*
 * Builds the AppServices from which a benchmark's model is made, mixing empty sessions with some
 * of the program's own parts. The vault, cloud sync, permissions, notifier and camera runtime are
 * the structs below, which answer with constants or with fields the benchmark sets. The pairing
 * and network setup runners, the downloads, the camera watcher, the share opener, the keyring and
 * the trash are the application's, reached only through their factories or members. services()
 * makes the settings writer at once and leaves the rest to closures, so a part that the model
 * never asks for is never made.
 */
#pragma once

// Services of the application model that do nothing, for the benchmarks that make a model.

#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Shell/SystemWorkflows.h"
#include "Brimstow/Transfers/Downloads.h"
#include "Brimstow/Values/UserMessage.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Async/SettingsWriter.h"
#include "BrimstowKit/CameraLink/CameraWatcher.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Platform/BluetoothCentral.h"
#include "BrimstowKit/Platform/FakeFileManager.h"
#include "BrimstowKit/Platform/FakeSystemEvents.h"
#include "BrimstowKit/Platform/SecretStore.h"
#include "BrimstowKit/Platform/Trash.h"
#include "BrimstowKit/Remote/RemotePasswords.h"
#include "BrimstowKit/Remote/RemoteStore.h"
#include "BrimstowKit/Storage/AppDatabase.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace benchstubs {

// A vault session over a working copy, writable unless told otherwise, in `folder` when one is given.
struct Vault : app::Archive {
    // The benchmark may hold the same library and write through it, as a download step does, and
    // then have the model reload. Null until makeVault sets it.
    std::shared_ptr<kit::VaultLibrary> copy;
    std::optional<QString> folder;
    // Starts as an empty Folder and changes only by setPlace() or by direct assignment; place()
    // hands out a reference to it, so an earlier reference sees the new value.
    kit::AppDatabase::Place where = kit::AppDatabase::Folder {};
    // Read by isWritable() alone. Setting it to false gives a read-only vault whose lease is still
    // not reported as another's.
    bool writable = true;
    std::shared_ptr<kit::VaultLibrary> library() const override { return copy; }
    bool leaseIsOther() const override { return false; }
    QString holderName() const override { return {}; }
    std::optional<QString> failure() const override { return std::nullopt; }
    bool isWritable() const override { return writable; }
    bool isOnShare() const override { return false; }
    const kit::AppDatabase::Place& place() const override { return where; }
    // Only the recorded place changes: the working copy, the folder and the answers about shares
    // stay as they were, even if the new place is not a folder.
    void setPlace(kit::AppDatabase::Place place) override { where = std::move(place); }
    std::shared_ptr<kit::RemoteStore> remoteStore() const override { return nullptr; }
    // Together with the four answers below, this describes a vault that is already found and open,
    // so no state of searching, opening or signing in is ever reported.
    bool reachable() const override { return true; }
    bool finding() const override { return false; }
    bool missed() const override { return false; }
    bool opening() const override { return false; }
    bool needsPassword() const override { return false; }
    void refuseSignIn() override {} // a vault in a folder signs in nowhere
    // An unset folder becomes an empty text here, while url() keeps the difference and returns
    // nullopt.
    QString locationText() const override { return folder.value_or(QString()); }
    std::optional<QString> url() const override { return folder; }
    std::optional<QString> cacheFolder() const override { return std::nullopt; }
    std::shared_ptr<const kit::LeaseGrant> writeGrant() const override { return nullptr; }
    std::shared_ptr<kit::VaultLocation> location() const override { return nullptr; }
    std::shared_ptr<kit::VaultStore> shareStore() const override { return nullptr; }
    bool post(const QString&) override { return true; }
    // The hooks are dropped, so the session never calls back into the model; a benchmark asks for
    // a reload itself.
    void install(Hooks) override {}
    Health health() const override { return Health::consistent; }
    void wake() override {}
    void setWaitOnLeave(bool) override {}
};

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
    // The token is not looked at: the task awaits nothing and has ended by the time the call
    // returns, so there is no moment at which it could be cancelled.
    QCoro::Task<std::optional<QString>> fetch(QString, uint64_t, bool, kit::CancellationToken) override
    {
        co_return std::nullopt;
    }
    // Idle from the start, whichever names are passed. The default Hold claims nothing, and
    // release() has nothing to give back.
    QCoro::Task<Hold> waitUntilIdle(QSet<QString>) override { co_return Hold {}; }
    void release(const Hold&) override {}
};

// Each state is a constant, so no sequence of refresh(), recheck() or post() moves it from
// notAsked.
struct Permissions : app::Permissions {
    void install(std::function<void()>, std::function<void()>) override {}
    void refresh(bool) override {}
    bool post(const QString&) override { return true; }
    void recheck() override {}
    Status bluetooth() const override { return Status::notAsked; }
    Status localNetwork() const override { return Status::notAsked; }
    Status notifications() const override { return Status::notAsked; }
};

// Requests are dropped and the answer handler is not kept, so no notification is shown through it
// and no answer arrives.
struct Notifier : app::Notifier {
    void add(app::NotificationRequest) override {}
    void withdraw(const QString&) override {}
    void install(app::NotificationAnswerHandler) override {}
};

// Remembers nothing between calls: a camera passed to track() does not appear in trackedCameras(),
// and an event posted to it has no effect on nodeID() or failure().
struct Runtime : app::CameraRuntime {
    // Neither pointer is kept, so the runtime puts no demand on how long the model lives.
    void setRunnerModel(app::CameraRunnerModel*, QObject*) override {}
    void start() override {}
    void watcherReport(const QUuid&, const kit::AdvertisementState&) override {}
    void createGlobal() override {}
    bool postGlobal(const QString&) override { return true; }
    void broadcast(const QString&) override {}
    std::optional<QString> globalNode(const QString&) const override { return std::nullopt; }
    void stopCurrentWork() override {}
    void leaveCameraNetworks() override {}
    void queueChanged(const QUuid&) override {}
    QList<QUuid> trackedCameras() const override { return {}; }
    std::optional<QString> nodeID(const QUuid&, const QString&) const override { return std::nullopt; }
    std::optional<QString> failure(const QUuid&) const override { return std::nullopt; }
    void post(const QUuid&, const QString&) override {}
    void track(const QUuid&) override {}
    void remove(const QUuid&) override {}
    bool inSession() const override { return false; }
    // No channel runner: a video read takes the session's own lock.
    std::optional<kit::Lane> videoLane(std::optional<QUuid>) override { return std::nullopt; }
    void setOnStatesChanged(std::function<void()>) override {}
    std::shared_ptr<kit::CameraBLE> sharedLink(const QUuid&) const override { return nullptr; }
};

// The model's services over the app database, each vault session made by `makeVault`.
inline app::AppServices services(const QString& settingsFile, std::shared_ptr<kit::AppDatabase> appDatabase,
                                 std::function<std::unique_ptr<Vault>()> makeVault)
{
    app::AppServices services;
    // Made here and not in a closure, so every copy of these services shares one writer for the
    // file. The caller picks the path; a benchmark gives one in its temporary directory.
    services.settings = std::make_shared<kit::SettingsWriter>(settingsFile);
    services.loadCameras = [] { return kit::CameraList(); };
    services.openAppDatabase = [appDatabase] { return appDatabase; };
    // The return type must be written out, since a coroutine lambda cannot deduce it. The body
    // reads makeVault through the lambda object, which the coroutine frame does not copy; that
    // holds because the task starts at once and awaits nothing. With an await before makeVault(),
    // the lambda would have to outlive the wait.
    services.makeArchive = [makeVault](kit::AppDatabase::Place, std::shared_ptr<kit::AppDatabase>)
        -> QCoro::Task<std::unique_ptr<app::Archive>> { co_return std::unique_ptr<app::Archive>(makeVault()); };
    services.makePermissions = [](app::AppModel&, bool) {
        return std::unique_ptr<app::Permissions>(std::make_unique<Permissions>());
    };
    services.makeCloudSync = [] { return std::unique_ptr<app::CloudSync>(std::make_unique<Cloud>()); };
    // The system's Bluetooth central is asked for only when this factory runs, not when the
    // services are built. The setup runner and the watcher below do the same.
    services.makePairingFlow = [](app::AppModel& model) {
        return app::makePairingRunner(model, kit::BluetoothCentral::system());
    };
    services.makeNetworkSetupFlow = [](app::AppModel& model) {
        return app::makeSetupRunner(model, kit::BluetoothCentral::system());
    };
    // Downloads is the application's own class, working on the model passed in, so queue calls
    // made through it are not empty as those of the structs above are.
    services.makeDownloadSide = [](app::AppModel& model) {
        return std::unique_ptr<app::DownloadSide>(std::make_unique<app::Downloads>(model));
    };
    services.makeRuntime = [] { return std::unique_ptr<app::CameraRuntime>(std::make_unique<Runtime>()); };
    services.makeNotifier = [] { return std::unique_ptr<app::Notifier>(std::make_unique<Notifier>()); };
    services.makeSystemEvents = [] {
        return std::unique_ptr<kit::SystemEvents>(std::make_unique<kit::FakeSystemEvents>());
    };
    services.makeFileManager = [] {
        return std::unique_ptr<kit::FileManager>(std::make_unique<kit::FakeFileManager>());
    };
    services.userMessage = [](const std::exception& error) { return app::userMessage(error); };
    // No folder chosen, as when a chooser is closed without a choice; the task ends at once and no
    // window is opened.
    services.chooseFolder = [](std::optional<QString>) -> QCoro::Task<std::optional<QString>> {
        co_return std::nullopt;
    };
    services.makeWatcher = [](kit::CameraWatcher::Report report) {
        return std::make_unique<kit::CameraWatcher>(std::move(report), kit::BluetoothCentral::system());
    };
    // Both parameters are taken by value so that they live in the coroutine frame across the
    // await; references could outlast the caller's objects. An error thrown while opening passes
    // through the task to whoever awaits it, so a store is returned only after a successful open.
    services.openShare = [](kit::RemoteConfig config,
                            QString password) -> QCoro::Task<std::shared_ptr<kit::VaultLocation>> {
        kit::RemoteStore store = co_await kit::RemoteStore::open(std::move(config), std::move(password));
        co_return std::make_shared<kit::RemoteStore>(std::move(store));
    };
    // The keyring is made on the first call and then shared by every model in the process. The
    // reference return type is spelled out because a deduced one would try to return the store by
    // value.
    services.secrets = []() -> kit::SecretStore& {
        static const std::unique_ptr<kit::SecretStore> keyring = kit::RemotePasswords::keyring();
        return *keyring;
    };
    // A plain address: the trash belongs to its class, and these services do not free it.
    services.trash = &kit::Trash::standard();
    return services;
}

} // namespace benchstubs
