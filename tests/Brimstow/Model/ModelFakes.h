/*
 * Lets a test build a real application model and read back, as plain strings, what that model
 * asked of its surroundings and in which order. ModelWorld::services fills an app::AppServices
 * with factories; the model calls them and owns what they return, while the world keeps raw
 * pointers to several of the objects so that a test can steer them. State goes in through public
 * fields that the getters answer from, and comes out through the shared journal and the callbacks
 * the model installed. Fields that a factory reads must be set before that factory runs. The
 * factories capture the world by pointer, so it must outlive the model.
 */
#pragma once

// Fakes of the services the model starts, each writing what it is asked into one shared journal,
// and a small real library in a temporary folder.

#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/CloudSetup.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Transfers/Downloads.h"
#include "Brimstow/Values/UserMessage.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/CameraLink/CameraWatcher.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Platform/FakeBluetoothCentral.h"
#include "BrimstowKit/Platform/FakeFileManager.h"
#include "BrimstowKit/Platform/FakeSystemEvents.h"
#include "BrimstowKit/Platform/SecretStore.h"
#include "BrimstowKit/Platform/Trash.h"
#include "BrimstowKit/Remote/RemotePasswords.h"
#include "BrimstowKit/Remote/RemoteStore.h"
#include "BrimstowKit/Storage/AppDatabase.h"

#include "CameraMachine/Models/VaultWords.h"

#include "support/MainWork.h"
#include "support/RunTask.h"
#include "support/WaitUntil.h"

#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>

namespace modeltest {

using Journal = std::shared_ptr<QStringList>;

// A paired camera whose shots are recorded under `key` (its serial).
inline kit::CameraRecord pairedCamera(const QUuid& id, const QString& name, const QString& key,
                                      std::optional<QString> nickname = {}, std::optional<QString> folder = {})
{
    // The nickname stays empty unless given, and the camera is then called after its model code:
    // "ILCE-7M4" appears as "α7 IV" in the notice tests.
    kit::CameraRecord record = kit::CameraRecord::make(name, id, kit::CameraRecord::makePTPGUID(), std::move(folder));
    record.serial = key;
    record.nickname = std::move(nickname);
    return record;
}

// A vault session whose answers are plain fields, so a test puts it into a state by assignment.
// Assignment alone tells the model nothing: the one hook called here is onWritable, from post. A
// test that changes another field must call the fitting hook itself if the model is to hear of it.
struct FakeArchive : app::Archive {
    // Null until makeArchive fills it, so an archive made by hand needs a journal before its first
    // journalled call.
    Journal journal;
    // Shared with the ModelWorld, whose destructor closes it; the fake itself neither opens nor
    // closes a library.
    std::shared_ptr<kit::VaultLibrary> copy;
    bool other = false;
    QString holder;
    std::optional<QString> checkFailure;
    bool writable = true;
    bool onShare = false;
    // Starts as a folder with empty fields, so place() has something to refer to before a test or
    // makeArchive sets it.
    kit::AppDatabase::Place at = kit::AppDatabase::Folder {};
    bool answers = true;
    bool looking = false;
    bool notFound = false;
    bool stillOpening = false;
    bool passwordWanted = false;
    std::optional<QString> folder;
    std::optional<QString> cache;
    Hooks hooks;
    Health state = Health::unknown;
    // Keeps the last value the model passed. It is not journalled, so a test reads the field
    // instead.
    bool waitOnLeave = false;

    void install(Hooks installed) override
    {
        // Journalled so that a test can see where the installation falls among the steps of the
        // model's start.
        journal->append(QStringLiteral("vault hooks"));
        hooks = std::move(installed);
    }
    Health health() const override { return state; }
    void wake() override { journal->append(QStringLiteral("vault wake")); }
    void setWaitOnLeave(bool wait) override { waitOnLeave = wait; }
    std::shared_ptr<kit::VaultLibrary> library() const override { return copy; }
    bool leaseIsOther() const override { return other; }
    // The holder is named only while the lease is another's: with other false the answer is empty
    // even if holder is set.
    QString holderName() const override { return other ? holder : QString(); }
    std::optional<QString> failure() const override { return checkFailure; }
    bool isWritable() const override { return writable; }
    bool isOnShare() const override { return onShare; }
    // A reference to the field itself, so one kept across setPlace shows the new place afterwards.
    const kit::AppDatabase::Place& place() const override { return at; }
    void setPlace(kit::AppDatabase::Place place) override { at = std::move(place); }
    // Null in every state, also with onShare set or a Cloud as the place. The answers a test can
    // fill for a share are location and shareStore.
    std::shared_ptr<kit::RemoteStore> remoteStore() const override { return nullptr; }
    bool reachable() const override { return answers; }
    bool finding() const override { return looking; }
    bool missed() const override { return notFound; }
    bool opening() const override { return stillOpening; }
    bool needsPassword() const override { return passwordWanted; }
    // Sets the flag that needsPassword reads. It stays set until the test clears it, and nothing
    // is journalled.
    void refuseSignIn() override { passwordWanted = true; }
    QString locationText() const override
    {
        // Host "nas", share "photos" and path "cams" give "nas/photos/cams", with no scheme in
        // front.
        if (const auto* cloud = std::get_if<kit::AppDatabase::Cloud>(&at))
            return cloud->config.host + u'/' + cloud->config.share + u'/' + cloud->config.path;
        // Reached when the place is not a Cloud. std::get throws std::bad_variant_access for
        // anything but a Folder, so a further kind of place would need its own branch above.
        return std::get<kit::AppDatabase::Folder>(at).path;
    }
    std::optional<QString> url() const override { return folder; }
    std::optional<QString> cacheFolder() const override { return cache; }
    // The lost word drops only the fake's own reference. Whoever took a grant through writeGrant
    // earlier still holds a live object, while a new call gets null.
    std::shared_ptr<kit::LeaseGrant> grant;
    std::shared_ptr<kit::VaultLocation> located;
    std::shared_ptr<kit::VaultStore> store; // of a vault on a share
    std::shared_ptr<const kit::LeaseGrant> writeGrant() const override { return grant; }
    std::shared_ptr<kit::VaultLocation> location() const override { return located; }
    std::shared_ptr<kit::VaultStore> shareStore() const override { return store; }
    bool post(const QString& word) override
    {
        // Written before the state changes, so lines that the hook causes come after the word that
        // caused it.
        journal->append(QStringLiteral("vault ") + word);
        // Told it is lost, the vault stops answering and taking writes, gives up its grant and
        // says so before the post returns, as the session does when its machine takes the input.
        if (word == QString::fromUtf8(machine::VaultWords::Inputs::lost) && answers) {
            // All three change before the hook runs, because a handler that asks isWritable or
            // writeGrant from inside it must find the new state. With answers now false, a second
            // lost word is journalled but does not call the hook again.
            answers = false;
            writable = false;
            grant.reset();
            if (hooks.onWritable)
                hooks.onWritable();
        }
        // Every word counts as taken, whatever state the fake is in.
        return true;
    }
};

// A sync service that moves nothing by itself. What it reports comes from fields, a fetch is
// answered from the tables fetchable and stalled, and a hold is given at once unless uploading is
// set.
struct FakeCloud : app::CloudSync {
    Journal journal;
    Hooks hooks;
    QStringList fetching;
    QHash<QString, double> fractions;
    std::optional<Transfer> upload;
    int64_t waitingUploads = 0;
    // Nothing here calls it: after changing fractions, fetching or upload, a test calls it to let
    // the model look again.
    std::function<void()> onProgress;
    void clearSkipped() override { journal->append(QStringLiteral("cloud skipped cleared")); }
    void retry(const QSet<QString>& keys) override
    {
        // A QSet has no fixed order, so the keys are sorted to make the journal line comparable:
        // the set of b and a gives "cloud retry a,b".
        QStringList sorted(keys.begin(), keys.end());
        sorted.sort();
        journal->append(QStringLiteral("cloud retry ") + sorted.join(QLatin1Char(',')));
    }
    int64_t pendingUploads() const override { return waitingUploads; }
    QStringList downloading() const override { return fetching; }
    QHash<QString, double> progress() const override { return fractions; }
    std::optional<Transfer> transfer() const override { return upload; }
    void setOnProgress(std::function<void()> changed) override { onProgress = std::move(changed); }
    // What a fetch of a vault path answers (the cached file's path); none for a path not listed.
    QHash<QString, QString> fetchable;
    // Vault paths whose fetch is under way until its caller cancels it, which is journalled.
    QSet<QString> stalled;
    // While set, holds wait until the test ends it, as for an upload of a held path that runs.
    struct Upload {
        // The order of these two matters: members are initialised as declared, and end is made
        // from done.
        kit::OneShot<> done;
        kit::Completion<> end = done.completion();
    };
    // Null by default, so that holds do not wait. Setting it affects later calls of waitUntilIdle,
    // not a hold already given.
    std::shared_ptr<Upload> uploading;
    // Sorted for the same reason as in retry. An empty set gives an empty text, which leaves the
    // journal line ending in a space.
    static QString pathsText(const QSet<QString>& paths)
    {
        QStringList sorted(paths.cbegin(), paths.cend());
        sorted.sort();
        return sorted.join(u',');
    }
    QCoro::Task<std::optional<QString>> fetch(QString path, uint64_t size, bool anySize,
                                              kit::CancellationToken token) override
    {
        // Written before any waiting, so the line shows that a fetch was asked for, not that it
        // ended. The size is noted only when it matters to the caller: path p with size 5 gives
        // "cloud fetch p 5", and with anySize just "cloud fetch p".
        journal->append(QStringLiteral("cloud fetch ") + path
                        + (anySize ? QString() : QStringLiteral(" ") + QString::number(size)));
        if (stalled.contains(path)) {
            // The coroutine keeps its own reference to the journal, because the fake may have been
            // destroyed with the model by the time a cancellation resumes it, and the member could
            // then no longer be read.
            const Journal written = journal;
            kit::OneShot<> transfer;
            // Kept in the frame but never completed, so the wait below ends through the token.
            const kit::Completion<> underWay = transfer.completion();
            try {
                co_await transfer.wait(std::move(token));
            } catch (const kit::CancellationError&) {
                written->append(QStringLiteral("cloud fetch cancelled ") + path);
                // Passed on so that the caller sees its cancellation; swallowing it would fall
                // through to the table and answer as if the fetch had run its course.
                throw;
            }
        }
        // The size is not compared with anything, and an entry with an empty text is still an
        // answer, distinct from none.
        const auto found = fetchable.constFind(path);
        co_return found == fetchable.cend() ? std::nullopt : std::optional<QString>(*found);
    }
    QCoro::Task<Hold> waitUntilIdle(QSet<QString> paths) override
    {
        Hold hold;
        // Keys are upper case, so "a/b.jpg" is held and journalled as "A/B.JPG", and two paths
        // that differ only in case become one key.
        for (const QString& path : paths)
            hold.keys.insert(path.toUpper());
        // Stands for the request, not the grant: with uploading set the line is there while the
        // caller still waits.
        journal->append(QStringLiteral("cloud hold ") + pathsText(hold.keys));
        if (uploading) {
            // A local reference keeps the Upload alive during the wait, even if the test resets
            // uploading in the meantime.
            std::shared_ptr<Upload> upload = uploading;
            co_await upload->done.wait();
        }
        co_return hold;
    }
    void release(const Hold& hold) override
    {
        // Same text as the hold's line, so a test can pair the two. No state changes, as the fake
        // does not track which holds are open.
        journal->append(QStringLiteral("cloud release ") + pathsText(hold.keys));
    }
    void install(Hooks installed) override
    {
        journal->append(QStringLiteral("cloud hooks"));
        hooks = std::move(installed);
    }
    bool post(const QString& word) override
    {
        journal->append(QStringLiteral("cloud ") + word);
        return true;
    }
};

// The three statuses are what the test sets. refresh, recheck and post only write to the journal,
// so none of them changes an answer.
struct FakePermissions : app::Permissions {
    Journal journal;
    std::function<void()> onBluetoothAllowed;
    std::function<void()> onRequestWiFi;
    void install(std::function<void()> bluetoothAllowed, std::function<void()> requestWiFi) override
    {
        journal->append(QStringLiteral("permission callbacks"));
        // The fake does not call these itself; a test calls them to play a granted Bluetooth
        // permission or a request for Wi-Fi.
        onBluetoothAllowed = std::move(bluetoothAllowed);
        onRequestWiFi = std::move(requestWiFi);
    }
    void refresh(bool allowHotspot) override
    {
        journal->append(QStringLiteral("permissions refresh ")
                        + (allowHotspot ? QStringLiteral("on") : QStringLiteral("off")));
    }
    bool post(const QString& word) override
    {
        journal->append(QStringLiteral("permissions ") + word);
        return true;
    }
    void recheck() override { journal->append(QStringLiteral("permissions recheck")); }
    Status bluetooth() const override { return bluetoothStatus; }
    Status localNetwork() const override { return localNetworkStatus; }
    Status notifications() const override { return notificationStatus; }
    // makePermissions sets this one from the world's bluetooth field. The other two stay at
    // notAsked until the test changes them, which it can do only once the model has made the
    // object.
    Status bluetoothStatus = Status::notAsked;
    Status localNetworkStatus = Status::notAsked;
    Status notificationStatus = Status::notAsked;
};

struct FakeNotifier : app::Notifier {
    Journal journal;
    app::NotificationAnswerHandler onAnswer;
    // Grows with each add and is not shortened by withdraw, so its last entry is the latest
    // request posted, even if that was withdrawn since.
    QList<app::NotificationRequest> added;
    void add(app::NotificationRequest request) override
    {
        // The title is read before the request is moved into the list on the next line.
        journal->append(QStringLiteral("notify ") + request.title);
        added.append(std::move(request));
    }
    void withdraw(const QString& identifier) override { journal->append(QStringLiteral("withdraw ") + identifier); }
    void install(app::NotificationAnswerHandler handler) override
    {
        journal->append(QStringLiteral("notification answers"));
        // A test calls this to play the user's click on a notice.
        onAnswer = std::move(handler);
    }
};

// The camera runner: its table of states is the nodes the test sets per camera.
struct FakeRuntime : app::CameraRuntime {
    Journal journal;
    // Filled by the test: track only journals the request and does not add the camera, whereas
    // remove does take it out.
    QList<QUuid> tracked;
    QHash<QUuid, QHash<QString, QString>> nodes;
    QHash<QUuid, QString> failures;
    bool session = false;
    QHash<QUuid, std::shared_ptr<kit::CameraBLE>> links;
    std::function<void()> onStates;

    void setRunnerModel(app::CameraRunnerModel*, QObject*) override { journal->append(QStringLiteral("runner model")); }
    void start() override { journal->append(QStringLiteral("runner start")); }
    void watcherReport(const QUuid& camera, const kit::AdvertisementState&) override
    {
        // Cameras appear by the first eight digits of their id, in lower case: {aaaaaaaa-0000-...}
        // gives "report aaaaaaaa". Test cameras therefore need ids that differ within those eight.
        journal->append(QStringLiteral("report ") + camera.toString(QUuid::WithoutBraces).left(8));
    }
    void createGlobal() override { journal->append(QStringLiteral("global run")); }
    // The two stops of the app-wide machine's writing domain hold until the test lifts them.
    bool postGlobal(const QString& word) override
    {
        journal->append(QStringLiteral("global ") + word);
        // The word itself becomes the node's name. Any other word, such as "继续", is journalled and
        // leaves the node as it was, so lifting a stop means changing the entry in globalNodes.
        if (word == QStringLiteral("空间不足") || word == QStringLiteral("写不进去"))
            globalNodes.insert(QStringLiteral("写入"), word);
        return true;
    }
    void broadcast(const QString& word) override { journal->append(QStringLiteral("cameras ") + word); }
    // The node names of the app-wide run, by domain; the "写入" domain stands at "可写" unless set.
    QHash<QString, QString> globalNodes;
    std::optional<QString> globalNode(const QString& domain) const override
    {
        // The default holds for every domain without an entry, so the answer is never nullopt.
        return globalNodes.value(domain, QStringLiteral("可写"));
    }
    void stopCurrentWork() override { journal->append(QStringLiteral("channels 停下当前")); }
    void leaveCameraNetworks() override { journal->append(QStringLiteral("leave camera networks")); }
    void queueChanged(const QUuid& camera) override
    {
        journal->append(QStringLiteral("queue changed ") + camera.toString(QUuid::WithoutBraces).left(8));
    }
    QList<QUuid> trackedCameras() const override { return tracked; }
    std::optional<QString> nodeID(const QUuid& camera, const QString& domain) const override
    {
        const auto state = nodes.constFind(camera);
        // A camera needs both a row in nodes and a place in tracked; with either missing there is
        // no run to ask about.
        if (state == nodes.cend() || !tracked.contains(camera))
            return std::nullopt;
        // With only "相机" set to "ON", that domain answers "ON" and any other answers "IDLE".
        return state->value(domain, QStringLiteral("IDLE"));
    }
    std::optional<QString> failure(const QUuid& camera) const override
    {
        // Unlike nodeID, this does not look at tracked, so a failure is still answered after the
        // camera was removed.
        const auto found = failures.constFind(camera);
        return found == failures.cend() ? std::nullopt : std::optional<QString>(*found);
    }
    void post(const QUuid& camera, const QString& word) override
    {
        journal->append(QStringLiteral("camera ") + camera.toString(QUuid::WithoutBraces).left(8) + u' ' + word);
    }
    void track(const QUuid& camera) override
    {
        journal->append(QStringLiteral("track ") + camera.toString(QUuid::WithoutBraces).left(8));
    }
    void remove(const QUuid& camera) override
    {
        journal->append(QStringLiteral("forget ") + camera.toString(QUuid::WithoutBraces).left(8));
        // The rows in nodes, failures and links stay, but nodeID answers none from here on because
        // it checks tracked.
        tracked.removeAll(camera);
    }
    // A camera without an entry gets a null link.
    std::shared_ptr<kit::CameraBLE> sharedLink(const QUuid& camera) const override { return links.value(camera); }
    bool inSession() const override { return session; }
    // No channel runner: a video read takes the session's own lock.
    std::optional<kit::Lane> videoLane(std::optional<QUuid>) override { return std::nullopt; }
    // To be called by the test after it changes nodes, since writing to the table notifies no one.
    void setOnStatesChanged(std::function<void()> changed) override { onStates = std::move(changed); }
};

// The world keeps no pointer to this flow or to FakeSetup below, so their journal lines are all a
// test sees of them.
struct FakePairing : app::PairingFlow {
    Journal journal;
    bool post(const QString& word) override
    {
        journal->append(QStringLiteral("pairing ") + word);
        return true;
    }
};

struct FakeSetup : app::NetworkSetupFlow {
    Journal journal;
    void start(const QUuid& camera) override
    {
        journal->append(QStringLiteral("setup start ") + camera.toString(QUuid::WithoutBraces).left(8));
    }
    bool post(const QString& word) override
    {
        journal->append(QStringLiteral("setup ") + word);
        return true;
    }
    // The password is noted as typed, so that a test sees that it was not trimmed.
    void join(const QString& ssid, const QString& password) override
    {
        // The brackets make outer spaces visible: a password " pw " for the network net reads
        // "setup join [net] [ pw ]". The two-argument form of arg fills both places in one pass,
        // so a "%2" within the network's name is left as it is.
        journal->append(QStringLiteral("setup join [%1] [%2]").arg(ssid, password));
    }
    void cameraPowerChanged(const QUuid& camera) override
    {
        journal->append(QStringLiteral("setup power ") + camera.toString(QUuid::WithoutBraces).left(8));
    }
    void cameraLinkConnected(const QUuid& camera) override
    {
        journal->append(QStringLiteral("setup link ") + camera.toString(QUuid::WithoutBraces).left(8));
    }
};

// The lifecycle events, noting when the model installs its handlers.
struct RecordedEvents : kit::FakeSystemEvents {
    Journal journal;
    void install(Handlers handlers) override
    {
        journal->append(QStringLiteral("system events"));
        // The base class must get the handlers too, or events played through the fake would reach
        // no one.
        kit::FakeSystemEvents::install(std::move(handlers));
    }
};

// The share store as the application opens it, for the tests that leave shares alone.
inline QCoro::Task<std::shared_ptr<kit::VaultLocation>> openShareStore(kit::RemoteConfig config, QString password)
{
    // Both arguments are taken by value so that they live in the coroutine's frame while the
    // opening is awaited. If open throws, the exception leaves through the task and no location is
    // made.
    kit::RemoteStore store = co_await kit::RemoteStore::open(std::move(config), std::move(password));
    co_return std::make_shared<kit::RemoteStore>(std::move(store));
}

// The session's keyring of share passwords, as the application keeps it.
inline kit::SecretStore& sharePasswords()
{
    // Made at the first call and then shared by every world in the process, unlike the databases,
    // which each world has to itself.
    static const std::unique_ptr<kit::SecretStore> keyring = kit::RemotePasswords::keyring();
    return *keyring;
}

// A working copy and an app database in a temporary folder, and the services built on them.
struct ModelWorld {
    // Declared first and so destroyed last: the folder is removed only after the database and the
    // library below have been let go.
    QTemporaryDir dir;
    Journal journal = std::make_shared<QStringList>();
    std::shared_ptr<kit::AppDatabase> appDatabase;
    std::shared_ptr<kit::VaultLibrary> library;
    // Owned by the model and replaced whenever another archive is made. It must not be used once
    // the model has let that archive go; the same goes for the other service pointers below.
    FakeArchive* archive = nullptr; // the one the model made, if any
    // False leaves the app database as it is, so a test can save a place of its own before calling
    // services.
    bool withVault = true;
    // Read when the factory runs, so it can be switched between one opening of the vault and the
    // next.
    bool archiveFails = false;
    bool vaultOpening = false; // the sessions made are still opening their vault
    bool bluetooth = false;
    bool leaseIsOther = false;
    bool onShare = false;
    std::optional<QString> vaultFolder; // what the archives made answer as their folder
    kit::CameraList cameras;
    kit::FakeBluetoothCentral central;
    // The services the model made, once it made them.
    FakePermissions* permissions = nullptr;
    FakeCloud* cloud = nullptr;
    FakeRuntime* runtime = nullptr;
    FakeNotifier* notifier = nullptr;
    kit::FakeSystemEvents* events = nullptr;
    kit::FakeFileManager* files = nullptr;
    std::optional<QString> chosenFolder;  // what the folder panel answers
    std::optional<QString> panelStart;    // where it was opened
    std::function<void()> libraryRead;    // the model's seam after a reload's read
    std::function<void()> shotFieldsMade; // and after a table of filter fields is made off the main thread
    std::function<void()> sealing;        // and as the run's end seals the start snapshot
    // None until the model first saves its cameras; each save replaces the one before.
    std::optional<kit::CameraList> savedCameras;

    // The world comes in as an argument, which is copied into the coroutine's frame. Captures of a
    // coroutine lambda would live in the lambda object instead.
    static QCoro::Task<std::optional<QString>> answerPanel(ModelWorld* world, std::optional<QString> start)
    {
        world->panelStart = std::move(start);
        world->journal->append(QStringLiteral("folder panel"));
        co_return world->chosenFolder;
    }

    ModelWorld()
    {
        // The database and library are opened once per world and handed to each model made from
        // it, so a second model finds what the first one left.
        appDatabase = kit::openAppDatabase(dir.filePath(QStringLiteral("app.sqlite")));
        library = kit::VaultLibrary::open(QStringLiteral("folder-T"), dir.filePath(QStringLiteral("copies")));
    }

    // Lets the work the model left running (a reload's freeing of the replaced values, preference
    // writes) end first: it posts to the application when it ends, which may be gone by then.
    ~ModelWorld()
    {
        EXPECT_TRUE(testsupport::waitUntil(testsupport::mainWorkDone));
        // Comes after the wait, since work still running may use the library. The model itself
        // must be gone before the world is.
        library->close();
    }

    kit::LibraryDatabase& index() const { return library->database(); }
    // The same path at every call, so models made one after another in one world share their
    // preferences.
    QString settingsFile() const { return dir.filePath(QStringLiteral("prefs.conf")); }

    app::AppServices services()
    {
        // Only the path is recorded here; the folder itself is not created. This runs at every
        // call of services and writes over the place saved before.
        if (withVault)
            appDatabase->saveVault(kit::AppDatabase::Folder {dir.filePath(QStringLiteral("vault")), {}, {}});
        app::AppServices services;
        services.settings = std::make_shared<kit::SettingsWriter>(settingsFile());
        services.loadCameras = [this] { return cameras; };
        services.saveCameras = [this](const kit::CameraList& list) { savedCameras = list; };
        services.openAppDatabase = [this] { return appDatabase; };
        services.makeArchive = [this](kit::AppDatabase::Place place,
                                      std::shared_ptr<kit::AppDatabase>) -> QCoro::Task<std::unique_ptr<app::Archive>> {
            journal->append(QStringLiteral("archive"));
            // The attempt is journalled first, so a failed opening shows too. The error leaves
            // through the task, and the archive pointer keeps its former value.
            if (archiveFails)
                throw kit::Error(QStringLiteral("no session"));
            auto made = std::make_unique<FakeArchive>();
            made->journal = journal;
            made->at = place;
            // The end of an earlier run leaves the copy read-only; a new run opens it anew.
            library->setReadOnly(false);
            made->copy = library;
            made->other = leaseIsOther;
            made->onShare = onShare;
            made->folder = vaultFolder;
            made->stillOpening = vaultOpening;
            // Taken before the move below, which leaves made empty; the other factories do the
            // same.
            archive = made.get();
            co_return std::unique_ptr<app::Archive>(std::move(made));
        };
        services.makePermissions = [this](app::AppModel&, bool) {
            journal->append(QStringLiteral("permissions made"));
            auto made = std::make_unique<FakePermissions>();
            made->journal = journal;
            made->bluetoothStatus = bluetooth ? app::Permissions::Status::allowed : app::Permissions::Status::notAsked;
            permissions = made.get();
            return std::unique_ptr<app::Permissions>(std::move(made));
        };
        services.makeCloudSync = [this] {
            journal->append(QStringLiteral("cloud made"));
            auto made = std::make_unique<FakeCloud>();
            made->journal = journal;
            cloud = made.get();
            return std::unique_ptr<app::CloudSync>(std::move(made));
        };
        // The real download side, so downloads run through the application's own code on top of
        // the fakes.
        services.makeDownloadSide = [](app::AppModel& model) {
            return std::unique_ptr<app::DownloadSide>(std::make_unique<app::Downloads>(model));
        };
        services.makeRuntime = [this] {
            journal->append(QStringLiteral("runner made"));
            auto made = std::make_unique<FakeRuntime>();
            made->journal = journal;
            runtime = made.get();
            return std::unique_ptr<app::CameraRuntime>(std::move(made));
        };
        services.makeNotifier = [this] {
            journal->append(QStringLiteral("notifier made"));
            auto made = std::make_unique<FakeNotifier>();
            made->journal = journal;
            notifier = made.get();
            return std::unique_ptr<app::Notifier>(std::move(made));
        };
        services.makePairingFlow = [this](app::AppModel&) {
            auto made = std::make_unique<FakePairing>();
            made->journal = journal;
            return std::unique_ptr<app::PairingFlow>(std::move(made));
        };
        services.makeNetworkSetupFlow = [this](app::AppModel&) {
            auto made = std::make_unique<FakeSetup>();
            made->journal = journal;
            return std::unique_ptr<app::NetworkSetupFlow>(std::move(made));
        };
        services.makeSystemEvents = [this] {
            auto made = std::make_unique<RecordedEvents>();
            made->journal = journal;
            events = made.get();
            return std::unique_ptr<kit::SystemEvents>(std::move(made));
        };
        // This fake gets no journal, so its calls have to be checked through files.
        services.makeFileManager = [this] {
            auto made = std::make_unique<kit::FakeFileManager>();
            files = made.get();
            return std::unique_ptr<kit::FileManager>(std::move(made));
        };
        // A real watcher listening to the world's fake Bluetooth central: what a test plays there
        // reaches the model by way of the watcher's report.
        services.makeWatcher = [this](kit::CameraWatcher::Report report) {
            journal->append(QStringLiteral("watcher"));
            return std::make_unique<kit::CameraWatcher>(std::move(report), central);
        };
        // The share store, the keyring and the trash are not fakes, so a test that makes the model
        // use them acts on the library's real implementations.
        services.openShare = openShareStore;
        services.secrets = sharePasswords;
        services.trash = &kit::Trash::standard();
        services.chooseFolder = [this](std::optional<QString> start) { return answerPanel(this, std::move(start)); };
        services.userMessage = [](const std::exception& error) { return app::userMessage(error); };
        // The field is looked up when the seam is reached, not now, so a test may set or clear it
        // after the model was made. The two seams below work alike.
        services.libraryRead = [this] {
            if (libraryRead)
                libraryRead();
        };
        services.shotFieldsMade = [this] {
            if (shotFieldsMade)
                shotFieldsMade();
        };
        services.sealing = [this] {
            if (sealing)
                sealing();
        };
        return services;
    }

    std::unique_ptr<app::AppModel> make()
    {
        // A test that needs another service calls services itself, replaces the member and passes
        // the result to AppModel::make, as the notification daemon test does.
        app::AppServices made = services();
        // The lambda moves the services out, so it can run only once.
        return runTask([&] { return app::AppModel::make(std::move(made)); });
    }
};

} // namespace modeltest
