/*
 * Keeps a registry entry per camera for its Bluetooth link and another for its data channel, and
 * runs the slow work on them in coroutines. A public call swaps the entry on the main thread, gets
 * a generation for it and spawns a task with that number. The tasks that use the adapter hold it
 * through a QPointer and, after waiting, check that it still exists and, before reporting an
 * outcome, usually that their generation is current. Callbacks from the Bluetooth client and the
 * sessions are posted to the main thread and pass the same check. A removed channel that still has
 * something to end stays in m_ending until leaveNetwork takes it out, so that a quit meanwhile can
 * find its Wi-Fi join.
 */
#include "Brimstow/CameraRuntime/CameraAdapter.h"

#include "Brimstow/Values/CameraLabel.h"

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/PTPSession/CameraClosedConnection.h"

#include <QPointer>

namespace app {

namespace {

// The limits the adapter passes to the link and the routes, in seconds.
constexpr double locateLimit = 30;
constexpr double connectLimit = 60;
// Passed separately to the battery subscription, the battery read, the SSH login read and the CC02
// write. The first three follow one another in connectLink, so together they may use 30 seconds,
// not 10.
constexpr double readLimit = 10;
constexpr double tunnelLimit = 15;
constexpr double hotspotLimit = 45;
constexpr double joinLimit = 40;
// Host and port go to the Wi-Fi join only; the session over the access point is made from the guid
// and the interface name.
const QString hotspotHost = QStringLiteral("192.168.122.1");
constexpr quint16 hotspotPort = 15740;

} // namespace

CameraAdapter::CameraAdapter(CameraAdapterServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
    // Both pointers are dereferenced later without another check: central for each new link, wifi
    // when a hotspot build prepares its join.
    Q_ASSERT(m_services.central && m_services.wifi);
}

CameraAdapter::~CameraAdapter() = default;

// Runs the handler synchronously, and drops the event when none is set. The handler may call back
// into the adapter and replace or remove the entry being reported on, so code that goes on after a
// report must check the generation again.
void CameraAdapter::report(const QUuid& camera, Event event)
{
    if (onEvent)
        onEvent(camera, event);
}

void CameraAdapter::report(const QUuid& camera, Event::Kind kind)
{
    Event event;
    event.kind = kind;
    report(camera, std::move(event));
}

kit::PTPSession::Log CameraAdapter::sessionLog() const
{
    return [](const QString& line) { kit::appLog(line); };
}

// Null when the camera has no link. The link is registered before its task connects it, so a
// client returned here may not be connected yet.
std::shared_ptr<kit::CameraBLE> CameraAdapter::linkClient(const QUuid& camera) const
{
    const std::optional<std::shared_ptr<Link>> link = m_links.value(camera);
    return link ? (*link)->ble : nullptr;
}

// Stays null while a channel is being built: the build stores the session only after it has
// connected and the channel has proved still current. channelGeneration, in contrast, has a value
// from registration on.
std::shared_ptr<kit::PTPSession> CameraAdapter::channelSession(const QUuid& camera) const
{
    const std::optional<std::shared_ptr<Channel>> channel = m_channels.value(camera);
    return channel ? (*channel)->session : nullptr;
}

std::optional<std::int64_t> CameraAdapter::channelGeneration(const QUuid& camera) const
{
    return m_channels.generation(camera);
}

// The Bluetooth link.

void CameraAdapter::connect(const QUuid& camera, std::optional<QUuid> identifier, QString name,
                            std::function<bool()> isActive)
{
    Q_ASSERT(kit::isMainThread());
    // The handler is cleared before the disconnect, so that replacing a link is not taken for a
    // drop. A drop posted earlier fails the generation check in linkDropped.
    if (const std::optional<std::shared_ptr<Link>> old = m_links.remove(camera)) {
        (*old)->cancel.cancel();
        (*old)->ble->onDisconnect = nullptr;
        (*old)->ble->disconnect();
    }
    auto link = std::make_shared<Link>();
    link->ble = std::make_shared<kit::CameraBLE>(*m_services.central);
    // Registered before the task starts, since the task needs the generation to tell whether its
    // link is still the camera's.
    const std::int64_t generation = m_links.put(camera, link);
    kit::spawn(connectLink, QPointer<CameraAdapter>(this), camera, generation, link->ble, std::move(identifier),
               std::move(name), std::move(isActive), link->cancel.token());
}

// Locating, connecting and subscribing to the battery must succeed, or the link is forgotten and
// the failure reported. After that come the optional reads, then linkUp. The parameters are taken
// by value because the coroutine outlives the call that spawned it.
QCoro::Task<> CameraAdapter::connectLink(QPointer<CameraAdapter> self, QUuid camera, std::int64_t generation,
                                         std::shared_ptr<kit::CameraBLE> ble, std::optional<QUuid> identifier,
                                         QString name, std::function<bool()> isActive, kit::CancellationToken token)
{
    if (!self)
        co_return;
    try {
        co_await ble->locate(std::move(identifier), std::move(name), false, locateLimit, token);
        if (!self)
            co_return;
        co_await ble->connect(connectLimit, false, token);
        if (!self)
            co_return;
        // Set once the connection stands; a failure before that arrives as an exception. The
        // generation is captured by value: if this link has 4 and a newer one 5 by the time the
        // posted call runs, linkDropped ignores it.
        ble->onDisconnect = [self, camera, generation] {
            kit::postToMain([self, camera, generation] {
                if (self)
                    self->linkDropped(camera, generation);
            });
        };
        auto onBattery = [self, camera, generation](kit::BatteryReading reading) {
            kit::postToMain([self, camera, generation, reading] {
                // Checked when the reading is delivered, not when it is posted, as the link may be
                // replaced in between. Such a reading can be reported before linkUp.
                if (!self || !self->m_links.isCurrent(camera, generation))
                    return;
                Event event;
                event.kind = Event::Kind::battery;
                event.battery = reading;
                self->report(camera, std::move(event));
            });
        };
        co_await ble->subscribeBattery(readLimit, std::move(onBattery), token);
        if (!self)
            co_return;
    } catch (const std::exception& error) {
        // Also covers cancellation: a link's token is cancelled only after the link has left the
        // registry, so the resulting exception finds the generation outdated and ends here without
        // a report.
        if (!self || !self->m_links.isCurrent(camera, generation))
            co_return;
        if (dynamic_cast<const kit::PairingLost*>(&error)) {
            kit::appLog(cameraPrefix(camera) + QStringLiteral(": the camera no longer has this computer's pairing."));
            // The link goes before the report, here and in the other branch. A handler that calls
            // connect at once registers a new link, which a later forgetLink would remove.
            self->forgetLink(camera);
            self->report(camera, Event::Kind::pairingLost);
        } else {
            kit::appLog(cameraPrefix(camera) + QStringLiteral(": Bluetooth connection failed: ") + errorText(error));
            self->forgetLink(camera);
            self->report(camera, Event::Kind::linkFailed);
        }
        co_return;
    }

    // The reads below never fail the link: a failed one leaves only its own report out. A read
    // cancelled with its link ends the task: the link is no longer current and has nothing to report.
    std::optional<kit::BatteryReading> battery;
    // The reading is kept and reported after linkUp; on failure it stays empty and no event is
    // sent for it.
    try {
        battery = co_await ble->readBattery(readLimit, token);
    } catch (const kit::CancellationError&) {
        co_return;
    } catch (const std::exception& error) {
        kit::appLog(cameraPrefix(camera) + QStringLiteral(": cannot read the battery: ") + errorText(error));
    }
    if (!self)
        co_return;
    try {
        const kit::SSHCredentials login = co_await ble->readSSHLogin(readLimit, token);
        if (!self)
            co_return;
        // The login is reported before linkUp, so a handler that starts a LAN channel on linkUp
        // has already been given it.
        if (self->m_links.isCurrent(camera, generation)) {
            Event event;
            event.kind = Event::Kind::login;
            event.login = login;
            self->report(camera, std::move(event));
        }
    } catch (const kit::CancellationError&) {
        co_return;
    } catch (const std::exception& error) {
        kit::appLog(cameraPrefix(camera) + QStringLiteral(": cannot read the SSH login: ") + errorText(error));
    }
    if (!self)
        co_return;
    // Asked only now, after the earlier reads, so the answer is the one that holds at this point.
    // An empty function counts as not active and skips the read.
    if (isActive && isActive()) {
        Event event;
        event.kind = Event::Kind::info;
        try {
            event.info = co_await ble->readInfo(token);
        } catch (const kit::CancellationError&) {
            co_return;
        } catch (const std::exception& error) {
            kit::appLog(cameraPrefix(camera) + QStringLiteral(": cannot read the camera's information: ")
                        + errorText(error));
        }
        if (!self)
            co_return;
        // Unlike the battery and the login, this event is sent after a failed read too, with
        // `info` empty.
        if (self->m_links.isCurrent(camera, generation))
            self->report(camera, std::move(event));
    }
    // The generation alone is not enough: after a disconnect it stays current until the posted
    // linkDropped has run. Asking the client as well keeps linkUp from being reported for a
    // connection that is already gone.
    if (!self || !self->m_links.isCurrent(camera, generation) || !ble->isConnected())
        co_return;
    self->report(camera, Event::Kind::linkUp);
    // The linkUp handler may have dropped or replaced the link, hence the second check.
    if (battery && self->m_links.isCurrent(camera, generation)) {
        Event event;
        event.kind = Event::Kind::battery;
        event.battery = battery;
        self->report(camera, std::move(event));
    }
}

// Like the failure path of connectLink, forgets the link first and reports second, so that the
// handler is free to connect again.
void CameraAdapter::linkDropped(const QUuid& camera, std::int64_t generation)
{
    if (!m_links.isCurrent(camera, generation))
        return;
    forgetLink(camera);
    report(camera, Event::Kind::linkDropped);
}

// Does nothing without a link. The handler is cleared before the disconnect, so a removal asked
// for by the caller is not reported as a drop.
void CameraAdapter::removeLink(const QUuid& camera, bool clearWiFiStatus)
{
    const std::optional<std::shared_ptr<Link>> link = m_links.remove(camera);
    if (!link)
        return;
    (*link)->cancel.cancel();
    (*link)->ble->onDisconnect = nullptr;
    // This handler is installed by buildHotspot for the data channel, not for the link. Clearing
    // it means that the channel no longer hears through this client that the hotspot is ending.
    if (clearWiFiStatus)
        (*link)->ble->onWiFiStatus = nullptr;
    (*link)->ble->disconnect();
}

void CameraAdapter::forgetLink(const QUuid& camera)
{
    Q_ASSERT(kit::isMainThread());
    removeLink(camera, true);
}

void CameraAdapter::drop(const QUuid& camera)
{
    Q_ASSERT(kit::isMainThread());
    removeLink(camera, false);
}

namespace {

// Holds the client itself because its link has already left the registry. The disconnect follows a
// failed write as well as a successful one.
QCoro::Task<> writeCC02(std::shared_ptr<kit::CameraBLE> ble, QUuid camera, QString label)
{
    try {
        co_await ble->sendCC02Command(readLimit);
    } catch (const std::exception& error) {
        kit::appLog(cameraPrefix(camera) + QStringLiteral(": ") + label + QStringLiteral(": ") + errorText(error));
    }
    ble->disconnect();
}

} // namespace

void CameraAdapter::sendCC02AndDrop(const QUuid& camera, bool onlyIfConnected, QString label)
{
    Q_ASSERT(kit::isMainThread());
    // Taken out of the registry before the write, so a new link can be registered while the old
    // client is still finishing.
    const std::optional<std::shared_ptr<Link>> link = m_links.remove(camera);
    if (!link)
        return;
    (*link)->cancel.cancel();
    (*link)->ble->onDisconnect = nullptr;
    // With the flag set, an unconnected client is only disconnected. Without it the write is
    // attempted in any state, and a failure is logged under the label.
    if (onlyIfConnected && !(*link)->ble->isConnected()) {
        (*link)->ble->disconnect();
        return;
    }
    kit::spawn(writeCC02, (*link)->ble, camera, std::move(label));
}

// The data channels.

std::int64_t CameraAdapter::registerChannel(const QUuid& camera, std::shared_ptr<Channel> channel)
{
    // Read before put replaces it. The old channel is ended only after the new one is registered,
    // because its end looks up the registered channel to decide about the shared hotspot and the
    // join.
    const std::optional<std::shared_ptr<Channel>> old = m_channels.value(camera);
    const std::int64_t generation = m_channels.put(camera, std::move(channel));
    if (!old)
        return generation;
    // The replaced entry's build is cancelled and closes what it opened; what the entry holds
    // already goes now, so no tunnel thread, port, hotspot or join is left behind.
    endRemoved(camera, *old);
    return generation;
}

void CameraAdapter::endRemoved(const QUuid& camera, const std::shared_ptr<Channel>& channel)
{
    // Its build, a network watch among its steps, must not act on for a newer channel.
    channel->cancel.cancel();
    // The channel holds the client weakly, so it may be gone by now.
    if (const std::shared_ptr<kit::CameraBLE> ble = channel->ble.lock())
        ble->onWiFiStatus = nullptr;
    // With an open session the tunnel is left running here, since the session's close still has to
    // travel through it; endSession stops it afterwards.
    if (channel->session) {
        channel->session->onClose = nullptr;
    } else if (channel->tunnel) {
        // A build still under way stops at once and closes what it made; its tunnel goes now.
        channel->tunnel->stop();
    }
    // A hotspot build ends its own session and join when it finds itself replaced, so a second
    // task would end them twice. In the other case the entry is added before the task is spawned,
    // because that task is what removes it.
    if (channel->building) {
        m_ending.emplace_back(camera, channel);
    } else if (channel->session || channel->wifi) {
        m_ending.emplace_back(camera, channel);
        kit::spawn(endChannel, QPointer<CameraAdapter>(this), camera, channel);
    }
}

void CameraAdapter::openLANChannel(const QUuid& camera, std::optional<QString> host,
                                   std::optional<kit::SSHCredentials> login, QString guid)
{
    Q_ASSERT(kit::isMainThread());
    auto channel = std::make_shared<Channel>();
    // Registered before the arguments are checked, so an older channel is ended even when the new
    // one cannot be built. After channelFailed the entry stays until it is closed, forgotten or
    // replaced.
    const std::int64_t generation = registerChannel(camera, channel);
    if (!host || !login) {
        kit::appLog(cameraPrefix(camera) + QStringLiteral(": no LAN address or SSH login."));
        report(camera, Event::Kind::channelFailed);
        return;
    }
    // Stored in the channel before the build starts, which lets endRemoved stop the tunnel while
    // the build is still waiting for it.
    channel->tunnel = std::make_shared<kit::SSHTunnel>(*host, *login, m_services.tunnelRoute);
    kit::spawn(buildLAN, QPointer<CameraAdapter>(this), camera, generation, channel, *host, std::move(guid));
}

// Starts the tunnel, connects a session to its local end and hands the session to the channel only
// if that is still the registered one. Until then the session belongs to this task, which has to
// close it on the other ways out.
QCoro::Task<> CameraAdapter::buildLAN(QPointer<CameraAdapter> self, QUuid camera, std::int64_t generation,
                                      std::shared_ptr<Channel> channel, QString host, QString guid)
{
    // The channel's tunnel has not started yet; it goes with the channel.
    if (!self)
        co_return;
    const kit::CancellationToken token = channel->cancel.token();
    const std::shared_ptr<kit::SSHTunnel> tunnel = channel->tunnel;
    std::shared_ptr<kit::PTPSession> session;
    try {
        const uint16_t port = co_await tunnel->start(tunnelLimit);
        if (!self)
            co_return;
        // The tunnel's start takes no token, so a cancellation during it is noticed here. The
        // throw leads to the cleanup below, which reports nothing for a channel already removed.
        token.throwIfCancelled();
        const QString local = QStringLiteral("127.0.0.1");
        session = self->m_services.lanSession ? self->m_services.lanSession(local, port, guid)
                                              : std::make_shared<kit::PTPSession>(local, port, guid);
        session->onClose = self->closeHandler(camera, generation);
        // A close while the session connects cancels it there and then.
        const kit::CancellationToken::Registration stopConnect = token.onCancel([session] { session->cancel(); });
        co_await session->connect(self->sessionLog());
        token.throwIfCancelled();
    } catch (const std::exception& error) {
        // A half-open session keeps its sockets and event task until it is cancelled.
        if (session) {
            // Cleared first, so that this cancel is not reported as a dropped channel on top of
            // the failure.
            session->onClose = nullptr;
            session->cancel();
        }
        // Done before looking at the adapter, as the tunnel has to stop even when the adapter is
        // gone.
        tunnel->stop();
        if (!self)
            co_return;
        if (self->m_channels.isCurrent(camera, generation)) {
            kit::appLog(cameraPrefix(camera) + QStringLiteral(": LAN connection failed: ") + errorText(error));
            self->report(camera, Event::Kind::channelFailed);
        }
        co_return;
    }
    // The session connected, but its channel was removed meanwhile. endRemoved could not see this
    // session, so it is closed here, and before the tunnel that carries it.
    if (!self || !self->m_channels.isCurrent(camera, generation)) {
        session->onClose = nullptr;
        co_await session->close();
        tunnel->stop();
        co_return;
    }
    channel->session = session;
    kit::appLog(cameraPrefix(camera) + QStringLiteral(": connected over the LAN at ") + host + QStringLiteral("."));
    Event event;
    event.kind = Event::Kind::channelOpened;
    event.session = session;
    self->report(camera, std::move(event));
}

void CameraAdapter::openHotspotChannel(const QUuid& camera, QString guid)
{
    Q_ASSERT(kit::isMainThread());
    auto channel = std::make_shared<Channel>();
    const std::int64_t generation = registerChannel(camera, channel);
    const std::shared_ptr<kit::CameraBLE> ble = linkClient(camera);
    if (!ble) {
        report(camera, Event::Kind::channelFailed);
        return;
    }
    // Only a weak reference stays in the channel; the build's own parameter keeps the client alive
    // until the task ends, even if the link is forgotten meanwhile.
    channel->ble = ble;
    channel->building = true;
    kit::spawn(buildHotspot, QPointer<CameraAdapter>(this), camera, generation, channel, ble, std::move(guid));
}

QCoro::Task<> CameraAdapter::buildHotspot(QPointer<CameraAdapter> self, QUuid camera, std::int64_t generation,
                                          std::shared_ptr<Channel> channel, std::shared_ptr<kit::CameraBLE> ble,
                                          QString guid)
{
    if (!self)
        co_return;
    const kit::CancellationToken token = channel->cancel.token();
    std::optional<kit::CameraWiFi> wifi;
    std::shared_ptr<kit::PTPSession> session;
    // C++ does not allow co_await inside a catch block, so the handler only sets this flag and the
    // cleanup that waits runs after it.
    bool failed = false;
    try {
        const kit::HotspotCredentials hotspot = co_await ble->startHotspot(hotspotLimit, self->sessionLog(), token);
        if (!self)
            co_return;
        // Treats an ending hotspot like a closed session. Both can come for one channel, and each
        // is reported as channelDropped while the channel stays registered.
        ble->onWiFiStatus = [self, camera, generation](kit::WiFiStatus status) {
            using State = kit::WiFiStatus::State;
            if (status.state != uint8_t(State::terminated) && status.state != uint8_t(State::terminating))
                return;
            kit::postToMain([self, camera, generation] {
                if (self)
                    self->channelClosed(camera, generation);
            });
        };
        wifi = co_await kit::CameraWiFi::make(*self->m_services.wifi, self->m_services.wifiLimits);
        if (!self)
            co_return;
        channel->overHotspot = true;
        std::function<void()> beforeJoin = [] {};
        // True when the computer was on the network without this build joining it. The build then
        // has no join of its own to undo later.
        const bool already = co_await wifi->join(hotspot.ssid, hotspot.password, hotspotHost, joinLimit, hotspotPort,
                                                 false, std::move(beforeJoin), token);
        if (!self)
            co_return;
        channel->onNetwork = true;
        // Read now because the join may be moved into the channel just below, while the session
        // still needs the interface name.
        const QString interface = wifi->interface();
        // The join this build made is the channel's from here on, so that a quit meanwhile leaves
        // it. It replaces one handed on to the channel meanwhile: that connection was no longer
        // up, or this build had not joined.
        if (!already)
            channel->wifi = std::move(wifi);
        self->report(camera, Event::Kind::wiFiApprovalSettled);
        kit::appLog(
            cameraPrefix(camera) + QStringLiteral(": joined its Wi-Fi ")
            + (already ? QStringLiteral("by the system itself (a known network)") : QStringLiteral("through Brimstow"))
            + QStringLiteral("."));
        session = self->m_services.hotspotSession ? self->m_services.hotspotSession(guid, interface)
                                                  : std::make_shared<kit::PTPSession>(guid, interface);
        session->onClose = self->closeHandler(camera, generation);
        // Takes no token, so a channel replaced during the connect is recognised by its generation
        // further down.
        co_await session->connect(self->sessionLog());
    } catch (const std::exception& error) {
        if (session)
            session->onClose = nullptr;
        if (!self) {
            if (session)
                session->cancel();
            co_return;
        }
        // Sent without a generation check, as on success, so a wait for the approval ends whatever
        // became of the channel.
        self->report(camera, Event::Kind::wiFiApprovalSettled);
        if (self->m_channels.isCurrent(camera, generation)) {
            kit::appLog(cameraPrefix(camera) + QStringLiteral(": camera Wi-Fi connection failed: ") + errorText(error));
            self->report(camera, Event::Kind::channelFailed);
        }
        failed = true;
    }
    if (failed) {
        // A camera that answered the session keeps its hotspot running until told to end it; one
        // that never answered is left as it is. A newer build may start while it is ended.
        if (session && !(self && self->accessPointTakenOver(camera, channel)) && !session->supported().isEmpty())
            co_await endSession(session, true, camera, nullptr);
        else if (session)
            session->cancel();
        // This computer does not stay on the network of a camera it could not reach.
        co_await leaveNetwork(self, camera, channel);
        // Cleared only after the network has been dealt with; until then endRemoved must leave the
        // ending to this task.
        channel->building = false;
        co_return;
    }
    // Everything succeeded, but for a channel that is no longer registered. Its hotspot is ended
    // too, unless a newer channel is already using it.
    if (!self || !self->m_channels.isCurrent(camera, generation)) {
        session->onClose = nullptr;
        co_await endSession(session, !(self && self->accessPointTakenOver(camera, channel)), camera, nullptr);
        co_await leaveNetwork(self, camera, channel);
        co_return;
    }
    // No wait lies between storing the session and clearing `building`, so endRemoved sees either
    // a running build or a finished channel. Both come before the report, whose handler may close
    // the channel at once.
    channel->session = session;
    channel->building = false;
    kit::appLog(cameraPrefix(camera) + QStringLiteral(": connected over its own Wi-Fi."));
    Event event;
    event.kind = Event::Kind::channelOpened;
    event.session = session;
    self->report(camera, std::move(event));
}

// The returned function may be called after the adapter or the channel has gone: the posted part
// checks the pointer, and channelClosed the generation.
std::function<void()> CameraAdapter::closeHandler(const QUuid& camera, std::int64_t generation)
{
    QPointer<CameraAdapter> self(this);
    return [self, camera, generation] {
        kit::postToMain([self, camera, generation] {
            if (self)
                self->channelClosed(camera, generation);
        });
    };
}

// Only reports. The entry and its session stay in place until the handler calls closeChannel or
// forgetChannel, or opens another channel.
void CameraAdapter::channelClosed(const QUuid& camera, std::int64_t generation)
{
    if (!m_channels.isCurrent(camera, generation))
        return;
    kit::appLog(cameraPrefix(camera) + QStringLiteral(": the data channel closed."));
    report(camera, Event::Kind::channelDropped);
}

// Returns once the entry is removed; ending the session and leaving the network may go on in a
// task after that.
bool CameraAdapter::closeChannel(const QUuid& camera)
{
    Q_ASSERT(kit::isMainThread());
    const std::optional<std::shared_ptr<Channel>> removed = m_channels.remove(camera);
    if (!removed)
        return false;
    endRemoved(camera, *removed);
    return true;
}

// The generation protects a newer channel: a caller that holds 7 while 8 is registered changes
// nothing. The session is merely detached, but the tunnel and the join are still released.
void CameraAdapter::forgetChannel(const QUuid& camera, std::int64_t generation)
{
    Q_ASSERT(kit::isMainThread());
    if (!m_channels.isCurrent(camera, generation))
        return;
    const std::shared_ptr<Channel> channel = *m_channels.remove(camera);
    if (const std::shared_ptr<kit::CameraBLE> ble = channel->ble.lock())
        ble->onWiFiStatus = nullptr;
    if (channel->session)
        channel->session->onClose = nullptr;
    if (channel->tunnel)
        channel->tunnel->stop();
    if (channel->wifi)
        kit::spawn(leaveNetwork, QPointer<CameraAdapter>(this), camera, channel);
}

QCoro::Task<> CameraAdapter::endChannel(QPointer<CameraAdapter> self, QUuid camera, std::shared_ptr<Channel> channel)
{
    if (channel->session) {
        // False for a LAN channel, whose session is simply closed and its tunnel stopped.
        const bool endHotspot = channel->overHotspot && !(self && self->accessPointTakenOver(camera, channel));
        co_await endSession(channel->session, endHotspot, camera, channel->tunnel);
    }
    // Must come after the session's end, which may still need the camera's network. It also runs
    // for a channel without a join, to take it out of m_ending.
    co_await leaveNetwork(self, camera, std::move(channel));
}

// False when `channel` itself is still registered, as in a failed build, so that build ends its
// own hotspot. A newer LAN channel gives false too, since only buildHotspot sets `onNetwork`.
bool CameraAdapter::accessPointTakenOver(const QUuid& camera, const std::shared_ptr<Channel>& channel) const
{
    const std::optional<std::shared_ptr<Channel>> newest = m_channels.value(camera);
    return newest && *newest != channel && (*newest)->onNetwork;
}

void CameraAdapter::leaveCameraNetworks()
{
    Q_ASSERT(kit::isMainThread());
    // Shared with the function that does the leaving, so the joins live as long as that function
    // does, even after the wait here has run out.
    auto joins = std::make_shared<std::vector<std::pair<QUuid, kit::CameraWiFi>>>();
    std::vector<std::pair<QUuid, std::shared_ptr<Channel>>> channels = m_ending;
    for (const QUuid& camera : m_channels.keys())
        channels.emplace_back(camera, *m_channels.value(camera));
    for (const auto& [camera, channel] : channels) {
        // Takes the join out of its channel, so a leaveNetwork that runs later finds none and does
        // not leave a second time.
        if (channel->wifi)
            joins->emplace_back(camera, std::move(*std::exchange(channel->wifi, std::nullopt)));
    }
    if (joins->empty())
        return;
    auto leaving = [joins] {
        // The cameras are left one after another within a single limit: if the first takes 3 of
        // the 5 seconds, 2 remain for the next. An exception is caught per camera, so the rest
        // still get their turn.
        for (auto& [camera, wifi] : *joins) {
            try {
                kit::runInline([&wifi] { return wifi.leave(); });
                kit::appLog(cameraPrefix(camera) + QStringLiteral(": left its Wi-Fi for the previous network."));
            } catch (const std::exception& error) {
                kit::appLog(cameraPrefix(camera) + QStringLiteral(": cannot leave its Wi-Fi: ") + errorText(error));
            }
        }
    };
    if (!kit::finishInline(std::move(leaving), quitWait))
        kit::appLog(QStringLiteral("Leaving the cameras' Wi-Fi took too long; quitting without it."));
}

QCoro::Task<> CameraAdapter::leaveNetwork(QPointer<CameraAdapter> self, QUuid camera, std::shared_ptr<Channel> channel)
{
    // The adapter's network service may be gone with it.
    if (!self)
        co_return;
    std::erase_if(self->m_ending, [&channel](const auto& ending) { return ending.second == channel; });
    if (!channel->wifi)
        co_return;
    // Moved out and reset before the first wait, so neither a quit nor another call finds the same
    // join again. The reset is needed because an optional still has a value after its content was
    // moved from.
    kit::CameraWiFi wifi = std::move(*channel->wifi);
    channel->wifi.reset();
    // Suppose a new hotspot build is still joining when the old channel ends. It receives the old
    // join here; if its own join then returns `already` as true, it keeps the one handed on, and
    // its own end leaves the network.
    if (const std::optional<std::shared_ptr<Channel>> other = self->m_channels.value(camera);
        other && *other != channel && (*other)->overAccessPoint()) {
        // A join of the other channel's own is the newer connection, which replaced this one.
        if (!(*other)->wifi)
            (*other)->wifi = std::move(wifi);
        co_return;
    }
    co_await wifi.leave();
    if (self)
        kit::appLog(cameraPrefix(camera) + QStringLiteral(": left its Wi-Fi for the previous network."));
}

QCoro::Task<> CameraAdapter::endSession(std::shared_ptr<kit::PTPSession> session, bool endHotspot, QUuid camera,
                                        std::shared_ptr<kit::SSHTunnel> tunnel)
{
    // Starts true when the hotspot is to be left alone. Otherwise it becomes true only if ending
    // the hotspot fails with an error other than the camera closing the connection.
    bool close = !endHotspot;
    if (endHotspot) {
        try {
            co_await session->endHotspotAndClose();
            kit::appLog(cameraPrefix(camera) + QStringLiteral(": the camera ended its hotspot."));
        } catch (const kit::CameraClosedConnection&) {
            kit::appLog(cameraPrefix(camera)
                        + QStringLiteral(": the camera closed the connection while ending its hotspot."));
            session->cancel();
        } catch (const std::exception& error) {
            kit::appLog(cameraPrefix(camera) + QStringLiteral(": ") + errorText(error));
            // Recorded rather than awaited here, since a catch block cannot co_await; the ordinary
            // close follows below.
            close = true;
        }
    }
    if (close)
        co_await session->close();
    // Last, because the session's close goes through the tunnel. The hotspot builds pass null
    // here.
    if (tunnel)
        tunnel->stop();
}

} // namespace app
