#pragma once

#include "Brimstow/Values/RemoteFrame.h"

#include "BrimstowKit/Async/SettingsWriter.h"
#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/CameraLink/CameraWatcher.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Values/RemoteConfig.h"

#include <QCoroTask>

#include <QHash>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace kit {
class SecretStore;
class VaultLocation;
class Trash;
class FileManager;
class SystemEvents;
} // namespace kit

namespace app {

class AppModel;
class Archive;
class CameraRuntime;
class CloudSetup;
class CloudSync;
class DownloadSide;
class NetworkSetupFlow;
class Notifier;
class PairingFlow;
class Permissions;

// The paired cameras as far as the model's listings need them: the active camera's key and each
// camera's name by camera key.
struct PairedCameras {
    std::optional<QString> activeKey;
    QHash<QString, QString> names;

    static PairedCameras of(const kit::CameraList& list);

    friend bool operator==(const PairedCameras&, const PairedCameras&) = default;
};

// What the model is built with: the application passes the real services, tests their fakes.
// Every service is required except those marked "may be empty". The blocking ones (loadCameras,
// openAppDatabase) are called off the main thread.
struct AppServices {
    std::shared_ptr<kit::SettingsWriter> settings; // the preferences file (modelSettingsFile()) and its one writer
    std::function<kit::CameraList()> loadCameras;
    // Blocking; throws when the list cannot be written.
    std::function<void(const kit::CameraList&)> saveCameras;
    // None when the file cannot be opened.
    std::function<std::shared_ptr<kit::AppDatabase>()> openAppDatabase;
    // Makes the session on the main thread; its blocking part (opening the working copy) runs off
    // it. Throws when the session cannot be made.
    std::function<QCoro::Task<std::unique_ptr<Archive>>(kit::AppDatabase::Place, std::shared_ptr<kit::AppDatabase>)>
        makeArchive;
    // The workflows, each always called: the application passes the real ones. The permissions,
    // pairing and network setup work on the model they are made for (the permissions started with
    // whether the local network was asked before).
    std::function<std::unique_ptr<Permissions>(AppModel& model, bool localNetworkAsked)> makePermissions;
    // The upload engine.
    std::function<std::unique_ptr<CloudSync>()> makeCloudSync;
    std::function<std::unique_ptr<CameraRuntime>()> makeRuntime;
    std::function<std::unique_ptr<Notifier>()> makeNotifier;
    // Made on first use.
    std::function<std::unique_ptr<PairingFlow>(AppModel& model)> makePairingFlow;
    std::function<std::unique_ptr<NetworkSetupFlow>(AppModel& model)> makeNetworkSetupFlow;
    // The download side (DownloadSide.h), made once by the model for itself. Always called.
    std::function<std::unique_ptr<DownloadSide>(AppModel& model)> makeDownloadSide;
    std::function<std::unique_ptr<kit::SystemEvents>()> makeSystemEvents;
    std::function<std::unique_ptr<kit::FileManager>()> makeFileManager;
    // The advertisement watcher, reporting each paired camera's advertisements; made once Bluetooth
    // is allowed.
    std::function<std::unique_ptr<kit::CameraWatcher>(kit::CameraWatcher::Report report)> makeWatcher;
    // The one sentence the user reads for an error (the shell's userMessage); the model's alert
    // shows it. Always called.
    std::function<QString(const std::exception&)> userMessage;
    // The modal folder panel, started at the given folder or where the system puts it; the
    // chosen folder, none when cancelled.
    std::function<QCoro::Task<std::optional<QString>>(std::optional<QString> start)> chooseFolder;
    // The share wizard, prefilled from a share's configuration (none: empty) and cache limit.
    std::function<std::unique_ptr<CloudSetup>(std::optional<kit::RemoteConfig> config, uint64_t cacheLimit)>
        makeCloudSetup;
    // Signs into a share with a password and answers its vault location; throws when it cannot.
    std::function<QCoro::Task<std::shared_ptr<kit::VaultLocation>>(kit::RemoteConfig config, QString password)>
        openShare;
    // The keyring that keeps the shares' passwords, called off the main thread.
    std::function<kit::SecretStore&()> secrets;
    // Where removed files go.
    const kit::Trash* trash = nullptr;
    // The first frame of a video on the vault's share (the vault-relative path, the file's size),
    // read in ranges and bounded by the edge. Empty: such a video waits for its file to reach the
    // cache.
    std::function<QCoro::Task<RemoteFrame>(Archive& vault, QString path, quint64 size, int edge)> remotePosterFrame;
    // Called off the main thread when a reload's read has ended, before it is checked against the
    // writes made meanwhile; tests hold a read there. May be empty.
    std::function<void()> libraryRead;
    // Called off the main thread when a table of filter fields has been made for new photo
    // information or new camera names; tests hold it there. May be empty.
    std::function<void()> shotFieldsMade;
    // Called off the main thread as the run's end seals the start snapshot, holding the index's
    // connection, once it is read-only; tests write there. May be empty.
    std::function<void()> sealing;
    // Drops the decoded thumbnails the views keep of a shot, called on the main thread when a
    // reload of the library no longer has the shot (after a deletion, once its thumbnail file is
    // gone). May be empty.
    std::function<void(uint64_t id)> evictThumbnails;
    // The folder of this computer's start snapshots of the library (LibrarySnapshot); empty: the
    // model keeps none and every start reads the index.
    QString snapshotFolder;
};

} // namespace app
