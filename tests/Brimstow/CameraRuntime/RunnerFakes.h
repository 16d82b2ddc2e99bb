/*
 * Stands in for both neighbours of the camera runner, turning its commands into short text lines
 * in a shared vector. A command to the fake transport changes at most its maps of links and
 * channels and is never answered unprompted: a test sends events in through report or openChannel,
 * which reach the runner by the handler given to setOnEvent. Card work goes through coroutines
 * that wait for a turn on the lane, end it, and then succeed or throw as the model's public fields
 * say. With the real adapter the same model is used, and the builder at the end wires and starts
 * the runner.
 */
#pragma once

// Fakes of what the camera runner drives: the camera transports, which record every call and
// report what the test tells them to, and the application model, which records every call and
// answers from its fields. Both write into one journal, so a test reads the order of effects.
// For the tests against real peers, the runner over the real camera adapter.

#include "Brimstow/CameraRuntime/CameraAdapter.h"
#include "Brimstow/CameraRuntime/CameraRunnerModel.h"
#include "Brimstow/CameraRuntime/PairedCameraRunner.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Values/CameraLabel.h"

#include "BrimstowKit/Async/Current.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"
#include "BrimstowKit/Platform/FakeBluetoothCentral.h"
#include "BrimstowKit/Transfer/CameraWork.h"

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace runnertest {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Names a camera in journal lines. Tests build their expected lines with it too, as in "notify
// pairing-lost " + shortOf(camera), so a change of the short form reaches both sides.
inline std::string shortOf(const QUuid& camera)
{
    return app::cameraShortID(camera).toStdString();
}

// Links and channels are independent state here: dropping a link leaves a registered channel in
// place, and closing a channel leaves the link.
class FakeTransport final : public app::CameraTransport {
public:
    explicit FakeTransport(Journal journal) : m_journal(std::move(journal)) {}

    void setOnEvent(std::function<void(const QUuid&, const app::CameraEvent&)> handler) override
    {
        m_onEvent = std::move(handler);
    }
    void connect(const QUuid& camera, std::optional<QUuid>, QString name, std::function<bool()> isActive) override
    {
        note("connect " + shortOf(camera) + " " + name.toStdString());
        // The link exists as soon as connect is called, before any event is reported, so
        // linkClient answers with a client straight away. A second connect for the same camera
        // replaces the client in the map; holders of the earlier one keep theirs.
        links[camera] = std::make_shared<kit::CameraBLE>(central);
        // Kept, not called, so that a test can ask later whether the attempt still counts as
        // active. The entry outlives forgetLink and drop and is replaced by the next connect.
        activeTest[camera] = std::move(isActive);
    }
    void forgetLink(const QUuid& camera) override
    {
        note("forget link " + shortOf(camera));
        links.erase(camera);
    }
    void drop(const QUuid& camera) override
    {
        note("drop " + shortOf(camera));
        links.erase(camera);
    }
    void sendCC02AndDrop(const QUuid& camera, bool onlyIfConnected, QString label) override
    {
        // The flag changes only the wording, "CC02 <camera> if connected <label>" against "CC02
        // <camera> <label>"; the link is erased in both cases, and erasing a missing one does
        // nothing.
        note("CC02 " + shortOf(camera) + (onlyIfConnected ? " if connected " : " ") + label.toStdString());
        links.erase(camera);
    }
    void openLANChannel(const QUuid& camera, std::optional<QString> host, std::optional<kit::SSHCredentials> login,
                        QString) override
    {
        // Only the presence of a login is written, not its contents. No channel is registered by
        // this call: hasChannel stays as it was until the test calls openChannel.
        note("LAN channel " + shortOf(camera) + " " + (host ? host->toStdString() : "no host")
             + (login ? " with login" : " without login"));
    }
    void openHotspotChannel(const QUuid& camera, QString) override { note("hotspot channel " + shortOf(camera)); }
    bool closeChannel(const QUuid& camera) override
    {
        // The removed entry tells whether there was a channel. Closing twice therefore returns
        // true and then false, with "(none)" on the second line.
        const bool had = m_channels.remove(camera).has_value();
        note("close channel " + shortOf(camera) + (had ? "" : " (none)"));
        return had;
    }
    void forgetChannel(const QUuid& camera, std::int64_t generation) override
    {
        // A generation that is no longer current gets "(stale)" and removes nothing, so a late
        // message about a replaced channel cannot take out its successor.
        const bool current = m_channels.isCurrent(camera, generation);
        note("forget channel " + shortOf(camera) + (current ? "" : " (stale)"));
        if (current)
            m_channels.remove(camera);
    }
    std::shared_ptr<kit::CameraBLE> linkClient(const QUuid& camera) const override
    {
        // Looked up with find, since indexing would insert an empty client and is not possible in
        // a const method. The result is null for a camera without a link.
        const auto found = links.find(camera);
        return found == links.end() ? nullptr : found->second;
    }
    std::shared_ptr<kit::PTPSession> channelSession(const QUuid& camera) const override
    {
        return m_channels.value(camera).value_or(nullptr);
    }
    std::optional<std::int64_t> channelGeneration(const QUuid& camera) const override
    {
        return m_channels.generation(camera);
    }
    void leaveCameraNetworks() override { note("leave camera networks"); }

    // Reports an event as the adapter would.
    void report(const QUuid& camera, app::CameraEvent event)
    {
        // The handler runs inside this call, so what it does before returning is already in the
        // journal when report returns. Without a handler the event is dropped silently.
        if (m_onEvent)
            m_onEvent(camera, event);
    }
    // For kinds that need no more than the kind, with the other fields at their defaults. An
    // opened channel also carries its session and goes through openChannel.
    void report(const QUuid& camera, app::CameraEvent::Kind kind)
    {
        app::CameraEvent event;
        event.kind = kind;
        report(camera, std::move(event));
    }
    // Registers a channel with an unconnected session and reports it opened.
    std::shared_ptr<kit::PTPSession> openChannel(const QUuid& camera)
    {
        auto session = std::make_shared<kit::PTPSession>(QStringLiteral("127.0.0.1"), 9, QStringLiteral("guid"));
        // Registered before the report, because the handler runs within it and may ask for
        // channelSession or channelGeneration at once.
        m_channels.put(camera, session);
        app::CameraEvent event;
        event.kind = app::CameraEvent::Kind::channelOpened;
        event.session = session;
        report(camera, std::move(event));
        return session;
    }
    bool hasChannel(const QUuid& camera) const { return m_channels.value(camera).has_value(); }

    // Declared ahead of links, so that at destruction the map lets go of its clients before the
    // central they were built on goes away.
    kit::FakeBluetoothCentral central;
    std::map<QUuid, std::shared_ptr<kit::CameraBLE>> links;
    std::map<QUuid, std::function<bool()>> activeTest;

private:
    void note(std::string line) { m_journal->push_back(std::move(line)); }

    Journal m_journal;
    std::function<void(const QUuid&, const app::CameraEvent&)> m_onEvent;
    kit::Current<QUuid, std::shared_ptr<kit::PTPSession>> m_channels;
};

// Writes to the same journal as the model that holds it, with "setup" at the start of each line,
// so setup steps can be ordered against the model's and the transport's.
class FakeSetup final : public app::NetworkSetupFlow {
public:
    explicit FakeSetup(Journal journal) : m_journal(std::move(journal)) {}
    void start(const QUuid& camera) override { m_journal->push_back("setup start " + shortOf(camera)); }
    bool post(const QString& word) override
    {
        m_journal->push_back("setup " + word.toStdString());
        return true;
    }
    void join(const QString& ssid, const QString&) override
    {
        m_journal->push_back("setup join " + ssid.toStdString());
    }
    void cameraPowerChanged(const QUuid& camera) override
    {
        m_journal->push_back("setup power " + shortOf(camera));
        // Called after the line is written, so lines caused by the hook follow the "setup power"
        // line.
        if (onPower)
            onPower(camera);
    }
    std::function<void(const QUuid&)> onPower;
    void cameraLinkConnected(const QUuid& camera) override { m_journal->push_back("setup link " + shortOf(camera)); }

private:
    Journal m_journal;
};

// Public fields are the answers a test prepares or reads back. The QObject base is needed for the
// QPointer that running work uses to notice that the model is gone.
class FakeModel final : public QObject, public app::CameraRunnerModel {
public:
    // The journal is copied into m_journal first and moved into m_setup second. This relies on
    // m_journal being declared before m_setup: members are initialised in declaration order, and
    // the other way round m_journal would be left null.
    explicit FakeModel(Journal journal) : m_journal(journal), m_setup(std::move(journal)) {}

    const kit::CameraList& cameraList() const override { return cameras; }
    QList<std::pair<QString, bool>> preferenceFacts() const override { return facts; }
    // An empty setupCamera equals no camera, so by default the answer is false throughout.
    bool isSetupCamera(const QUuid& camera) const override { return setupCamera == camera; }
    app::NetworkSetupFlow& setup() override { return m_setup; }
    FakeSetup& setupFake() { return m_setup; }

    void updateBattery(std::optional<kit::BatteryReading> reading, const QUuid& camera) override
    {
        note("battery " + shortOf(camera) + (reading ? "" : " (none)"));
    }
    void updateLogin(kit::SSHCredentials login, const QUuid& camera) override
    {
        note("login " + shortOf(camera) + " " + login.user.toStdString());
    }
    void setInfo(std::optional<kit::CameraInfo> value) override
    {
        note(std::string("info") + (value ? " " + value->model.toStdString() : " (none)"));
    }
    void cameraConnected(const QUuid& camera) override
    {
        note("connected " + shortOf(camera));
        // Changed after the line is noted, so an onNote hook reacting to "connected" still sees
        // the previous active camera.
        cameras.active = camera;
    }
    void sessionOpened(std::shared_ptr<kit::PTPSession>, const QUuid& camera) override
    {
        note("session opened " + shortOf(camera));
    }
    void sessionEnded(const QUuid& camera) override { note("session ended " + shortOf(camera)); }

    std::optional<app::CameraWorkPick> nextCameraWork(const QUuid& camera) override
    {
        note("next work " + shortOf(camera));
        if (work.empty())
            return std::nullopt;
        const kit::CameraWork next = work.front();
        // Handed out once: a piece that fails later does not come back unless the test queues it
        // again. The front piece goes to whichever camera asks. For a queued original with item 7,
        // the pick has shot id 7 and true as its second value; another kind gives false.
        work.erase(work.begin());
        kit::CameraItem shot;
        shot.id = next.item;
        return app::CameraWorkPick {shot, next.kind == kit::CameraWork::Kind::original, 3};
    }
    QCoro::Task<> runCameraWork(uint64_t id, std::function<QCoro::Task<>()> job) override
    {
        // The coroutine is static and owns its arguments, so it never reaches through a dangling
        // model after a suspension, and the job with its captures lives until the work ends.
        return failureNoted(QPointer<FakeModel>(this), id, std::move(job));
    }
    QCoro::Task<> fetchThumbnail(kit::CameraItem shot, std::shared_ptr<kit::PTPSession>, kit::Lane lane) override
    {
        note("thumbnail " + std::to_string(shot.id));
        // The failing set is consulted now, not when the lane grants the turn; changing it
        // afterwards does not affect this piece.
        return transaction(std::move(lane), failing.contains(shot.id));
    }
    QCoro::Task<> downloadOriginal(kit::CameraItem shot, int, std::shared_ptr<kit::PTPSession>, kit::Lane lane) override
    {
        note("original " + std::to_string(shot.id));
        return transaction(std::move(lane), failing.contains(shot.id));
    }
    QCoro::Task<app::SessionChannelRunner::Listed>
    importNewShots(QUuid camera, std::shared_ptr<kit::PTPSession> session, bool withImport, kit::Lane lane) override
    {
        note("list " + shortOf(camera) + (withImport ? " with import" : ""));
        // When a lister is set it replaces the whole exchange, lane turn included, and the listed
        // field is ignored.
        if (lister)
            return lister(std::move(session), std::move(lane));
        return listing(std::move(lane), listed);
    }

    void startBackupBatch(const QUuid& camera) override { note("backup batch " + shortOf(camera)); }
    void finishBackupBatch(const QUuid& camera, app::BackupReport::Outcome outcome) override
    {
        // Indexed by the numeric value of the outcome, so the names must keep the order of the
        // enum and cover each of its values.
        static const char* const names[] = {"done", "paused", "incomplete"};
        note("backup finished " + shortOf(camera) + " " + names[int(outcome)]);
    }
    void dropBackupQueue(const QUuid& camera) override { note("drop backup queue " + shortOf(camera)); }
    bool hasQueuedUserWork(const QUuid& camera) const override { return userWork.contains(camera); }
    bool hasQueuedBackupWork(const QUuid& camera) const override { return backupWork.contains(camera); }
    // The answer is the reverse of membership: with the default empty backlog, every card counts
    // as backed up, and a test adds a camera to give it something left to do.
    bool cardFullyBackedUp(const QUuid& camera) const override { return !backlog.contains(camera); }
    bool restoredQueue() const override { return restored; }
    void setRestoredQueue(bool value) override { restored = value; }
    QCoro::Task<> reloadQueue() override
    {
        note("reload queue");
        if (reload)
            co_await reload();
    }

    void notifyCameraOn(const QUuid& camera) override { note("notify camera-on " + shortOf(camera)); }
    void notifyNotFound(const QUuid& camera) override { note("notify not-found " + shortOf(camera)); }
    void notifyLeftOn(const QUuid& camera) override { note("notify left-on " + shortOf(camera)); }
    void notifyNoLAN(const QUuid& camera) override { note("notify no-lan " + shortOf(camera)); }
    void notifyPairingLost(const QUuid& camera) override { note("notify pairing-lost " + shortOf(camera)); }
    void notifyWiFiApproval(const QUuid& camera) override { note("notify wifi-approval " + shortOf(camera)); }
    void notifyWiFiDenied(const QUuid& camera) override { note("notify wifi-denied " + shortOf(camera)); }
    void withdrawNotification(const QString& identifier) override { note("withdraw " + identifier.toStdString()); }
    void postPermissions(const QString& word) override { note("permissions " + word.toStdString()); }

    bool downloadsHeld() const override { return held; }
    // Leaves no line in the journal; a test checks the held field instead.
    void setDownloadsHeld(bool value) override { held = value; }
    void notifyDownloadStop(app::DownloadStop) override { note("download stop"); }
    void clearDownloadStop() override { note("clear download stop"); }

    kit::CameraList cameras;
    // By default both connection preferences are on, while backup during charging, automatic
    // import and the hotspot are off. A test of one of those has to switch it on here.
    QList<std::pair<QString, bool>> facts {{QStringLiteral("相机变成开机时连接"), true},
                                           {QStringLiteral("按需连接"), true},
                                           {QStringLiteral("充电时备份"), false},
                                           {QStringLiteral("自动导入新照片"), false},
                                           {QStringLiteral("允许热点"), false}};
    std::optional<QUuid> setupCamera;
    std::vector<kit::CameraWork> work;
    // Item ids whose transfer is refused, for thumbnails and originals alike.
    std::set<uint64_t> failing;
    // The default is a successful listing with default contents; setting it to nullopt makes the
    // listing throw a ProtocolError instead.
    std::optional<app::SessionChannelRunner::Listed> listed = app::SessionChannelRunner::Listed {};
    std::set<QUuid> userWork;
    std::set<QUuid> backupWork;
    std::set<QUuid> backlog;
    bool restored = false;
    bool held = false;
    // Lists the card through the session in place of the fixed answer, when set.
    std::function<QCoro::Task<app::SessionChannelRunner::Listed>(std::shared_ptr<kit::PTPSession>, kit::Lane)> lister;
    // The rebuild of the queue, when it is to take its time.
    std::function<QCoro::Task<>()> reload;
    // Told of every line noted, after it was written.
    std::function<void(const std::string&)> onNote;

private:
    void note(std::string line)
    {
        // Copied, not moved, because the hook still needs the text. The hook runs inside the noted
        // call, so one reacting to "next work" can fill the work field in time for that same call.
        // Lines from FakeSetup go straight to the journal and do not reach the hook.
        m_journal->push_back(line);
        if (onNote)
            onNote(line);
    }

    // Notes a piece that failed other than by the channel stopping it, which the model's chooser
    // would pass over.
    static QCoro::Task<> failureNoted(QPointer<FakeModel> self, uint64_t id, std::function<QCoro::Task<>()> job)
    {
        try {
            co_await job();
        } catch (const kit::ChannelStopped&) {
            // Passed on without a "work failed" line, which keeps a stopped channel distinct from
            // a piece that went wrong.
            throw;
        } catch (const std::exception&) {
            // The model may have been destroyed while the job was suspended; the failure is then
            // passed on without a line.
            if (self)
                self->note("work failed " + std::to_string(id));
            // Thrown again so that whoever awaits the work still learns of the failure.
            throw;
        }
    }
    static QCoro::Task<> transaction(kit::Lane lane, bool fails)
    {
        // Suspends until the lane decides. A refusal ends the piece as ChannelStopped, before any
        // transfer is played and without calling finished.
        const bool granted = co_await lane.request();
        if (!granted)
            throw kit::ChannelStopped();
        // The camera answers, with a failure for a failing piece.
        co_await lane.finished(true);
        // Thrown only after the turn has been finished, so a refused piece uses the lane just as a
        // successful one does and the failure belongs to the piece alone.
        if (fails)
            throw kit::ProtocolError(QStringLiteral("The camera refused the read."));
    }
    // Takes its turn as transaction does, but returns a value. The answer is copied in at the
    // call, so a later change of the listed field applies to the next listing.
    static QCoro::Task<app::SessionChannelRunner::Listed>
    listing(kit::Lane lane, std::optional<app::SessionChannelRunner::Listed> listed)
    {
        const bool granted = co_await lane.request();
        if (!granted)
            throw kit::ChannelStopped();
        co_await lane.finished(true);
        if (!listed)
            throw kit::ProtocolError(QStringLiteral("The listing does not add up."));
        co_return *listed;
    }

    Journal m_journal;
    FakeSetup m_setup;
};

// The camera runner over the real camera adapter on `central` and `wifi`, with a LAN channel's
// tunnel going to `tunnelRoute` and the search and login check of `services`, whose transport is
// made here: it serves `model` with the vault available, tracks `camera` and is started.
inline std::unique_ptr<app::PairedCameraRunner>
runnerOverTheAdapter(kit::BluetoothCentral& central, kit::WiFiNetwork& wifi, app::CameraRunnerServices services,
                     FakeModel& model, const QUuid& camera, kit::SSHRoute tunnelRoute = {})
{
    // The central and the network are passed by address and stay the caller's, as does the model
    // below; keep all three alive for as long as the runner.
    app::CameraAdapterServices transports;
    transports.central = &central;
    transports.wifi = &wifi;
    transports.tunnelRoute = std::move(tunnelRoute);
    // Replaces whatever transport the caller had put into services.
    services.transport = std::make_unique<app::CameraAdapter>(std::move(transports));
    auto runner = std::make_unique<app::PairedCameraRunner>(std::move(services));
    // The model is set first and start comes last, so the runner begins with its model, the vault
    // state and the tracked camera already in place.
    runner->setRunnerModel(&model, &model);
    runner->postGlobal(QStringLiteral("可用"));
    runner->track(camera);
    runner->start();
    return runner;
}

} // namespace runnertest
