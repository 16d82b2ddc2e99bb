/*
 * Finds, joins and leaves Wi-Fi networks by asking NetworkManager over D-Bus. The coroutines call
 * and property carry nearly all requests and turn a failed one into an empty result; the methods
 * above them follow object paths from the manager to a device, its active connection and its
 * access point. join notes the connection in use, activates a temporary one and returns both as a
 * WiFiJoin, which is what leave needs to end the one and bring back the other. When an activation
 * fails or goes unanswered, join cleans up through leave or undoActivations before it throws. The
 * methods share only the bus and look up the device anew each time.
 */
#include "BrimstowKit/Platform/WiFiNetwork.h"

#include "BrimstowKit/Platform/NetworkManagerActivations.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Base/ProtocolError.h"

#include <QCoroDBusPendingCall>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMap>
#include <QSet>
#include <QUuid>

namespace kit {

namespace {

constexpr const char* service = "org.freedesktop.NetworkManager";
constexpr const char* managerPath = "/org/freedesktop/NetworkManager";
constexpr const char* managerInterface = "org.freedesktop.NetworkManager";
constexpr int answerLimit = 5000; // milliseconds
constexpr uint wifiDeviceType = 2;
const QString deviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString wirelessInterface = QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless");
const QString activeInterface = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString connectionInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
constexpr uint volatileFlag = 0x4; // NM_SETTINGS_CONNECTION_FLAG_VOLATILE: gone once deactivated

using Settings = QMap<QString, QVariantMap>;

// Calls a method and gives the first value of its reply. A method that returns no value gives
// nothing even when it succeeds, just as an error or a timeout does, so join and leave ignore the
// result of such calls. The parameters are taken by value because a coroutine keeps its own
// copies, while references to a caller's temporaries could dangle after a suspension.
QCoro::Task<std::optional<QVariant>> call(QDBusConnection bus, QString path, QString interface, QString method,
                                          QVariantList arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(service), path, interface, method);
    message.setArguments(arguments);
    QDBusMessage reply;
    if (runsInline()) {
        // Nothing would deliver the answer of an asynchronous call there (the leave at quit).
        reply = bus.call(message, QDBus::Block, answerLimit);
    } else {
        const QDBusPendingCall pending = bus.asyncCall(message, answerLimit);
        reply = co_await pending;
    }
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        co_return std::nullopt;
    co_return reply.arguments().first();
}

QCoro::Task<std::optional<QVariant>> property(QDBusConnection bus, QString path, QString interface, QString name)
{
    QVariantList arguments {interface, name};
    const std::optional<QVariant> value = co_await call(bus, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                        QStringLiteral("Get"), std::move(arguments));
    if (!value)
        co_return std::nullopt;
    // Get answers with a variant inside the reply's value; callers receive what is in it and check
    // its type themselves.
    co_return value->value<QDBusVariant>().variant();
}

// Takes the list either still in D-Bus form or already converted. A value of another type gives an
// empty list, so callers can loop over the result without a check.
QList<QDBusObjectPath> objectPaths(const QVariant& value)
{
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<QList<QDBusObjectPath>>(value.value<QDBusArgument>());
    return value.value<QList<QDBusObjectPath>>();
}

QCoro::Task<bool> isWiFiDevice(QDBusConnection bus, QString path)
{
    const std::optional<QVariant> type = co_await property(
        bus, path, QStringLiteral("org.freedesktop.NetworkManager.Device"), QStringLiteral("DeviceType"));
    // The type is compared first because toUInt would also convert other values, such as the
    // string "2".
    co_return type && type->typeId() == QMetaType::UInt && type->toUInt() == wifiDeviceType;
}

} // namespace

NetworkManagerWiFi::NetworkManagerWiFi(QDBusConnection bus) : m_bus(std::move(bus))
{
}

// The first Wi-Fi device in the service's order, found by asking one device after another for its
// type; with two adapters the second is not reached. Nothing stands for both no such device and no
// answer.
QCoro::Task<std::optional<QString>> NetworkManagerWiFi::wifiDevice()
{
    const std::optional<QVariant> devices = co_await call(
        m_bus, QString::fromLatin1(managerPath), QString::fromLatin1(managerInterface), QStringLiteral("GetDevices"));
    if (!devices)
        co_return std::nullopt;
    for (const QDBusObjectPath& device : objectPaths(*devices)) {
        if (co_await isWiFiDevice(m_bus, device.path()))
            co_return device.path();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> NetworkManagerWiFi::wifiInterface()
{
    const std::optional<QString> device = co_await wifiDevice();
    if (!device)
        co_return std::nullopt;
    const std::optional<QVariant> name =
        co_await property(m_bus, *device, deviceInterface, QStringLiteral("Interface"));
    if (name && name->typeId() == QMetaType::QString && !name->toString().isEmpty())
        co_return name->toString();
    co_return std::nullopt;
}

QCoro::Task<bool> NetworkManagerWiFi::isWiFiPrimary()
{
    const std::optional<QVariant> primary =
        co_await property(m_bus, QString::fromLatin1(managerPath), QString::fromLatin1(managerInterface),
                          QStringLiteral("PrimaryConnection"));
    if (!primary || !primary->canConvert<QDBusObjectPath>())
        co_return false;
    const QString path = primary->value<QDBusObjectPath>().path();
    // NetworkManager writes "/" for no object, here when there is no primary connection.
    if (path.isEmpty() || path == u"/")
        co_return false;
    const std::optional<QVariant> devices = co_await property(
        m_bus, path, QStringLiteral("org.freedesktop.NetworkManager.Connection.Active"), QStringLiteral("Devices"));
    if (!devices)
        co_return false;
    // A connection can run over several devices; one Wi-Fi device among them is enough.
    for (const QDBusObjectPath& device : objectPaths(*devices)) {
        if (co_await isWiFiDevice(m_bus, device.path()))
            co_return true;
    }
    co_return false;
}

// Reads the two permissions that joining needs, to control networks and to add a connection of
// one's own, and always leaves a note of what was told, for every outcome.
QCoro::Task<WiFiApprovalAnswer> NetworkManagerWiFi::approval()
{
    const std::optional<QVariant> answer =
        co_await call(m_bus, QString::fromLatin1(managerPath), QString::fromLatin1(managerInterface),
                      QStringLiteral("GetPermissions"));
    WiFiApprovalAnswer result;
    if (!answer || !answer->canConvert<QDBusArgument>()) {
        result.note = QStringLiteral("NetworkManager did not tell its permissions");
        co_return result;
    }
    const auto permissions = qdbus_cast<QMap<QString, QString>>(answer->value<QDBusArgument>());
    const QString control = permissions.value(QStringLiteral("org.freedesktop.NetworkManager.network-control"));
    const QString modify = permissions.value(QStringLiteral("org.freedesktop.NetworkManager.settings.modify.own"));
    // One "no" refuses, whatever the other says, and only two "yes" approve. With "yes" and "auth"
    // neither branch applies, and approval keeps its initial value.
    if (control == u"no" || modify == u"no")
        result.approval = WiFiApproval::refused;
    else if (control == u"yes" && modify == u"yes")
        result.approval = WiFiApproval::approved;
    // A permission missing from the map reads as an empty string, which the note shows as
    // "absent".
    const auto told = [](const QString& value) { return value.isEmpty() ? QStringLiteral("absent") : value; };
    result.note = QStringLiteral("NetworkManager permits network-control %1, settings.modify.own %2")
                      .arg(told(control), told(modify));
    co_return result;
}

namespace {

// The object a path property names; nothing for none or "/".
QCoro::Task<std::optional<QString>> pathProperty(QDBusConnection bus, QString path, QString interface, QString name)
{
    const std::optional<QVariant> value = co_await property(bus, path, interface, name);
    if (!value || !value->canConvert<QDBusObjectPath>())
        co_return std::nullopt;
    const QString target = value->value<QDBusObjectPath>().path();
    if (target.isEmpty() || target == u"/")
        co_return std::nullopt;
    co_return target;
}

QCoro::Task<std::optional<QString>> accessPointSSID(QDBusConnection bus, QString accessPoint)
{
    const std::optional<QVariant> ssid = co_await property(
        bus, accessPoint, QStringLiteral("org.freedesktop.NetworkManager.AccessPoint"), QStringLiteral("Ssid"));
    // The name arrives as raw bytes; a value of any other type counts as not told.
    if (!ssid || ssid->typeId() != QMetaType::QByteArray)
        co_return std::nullopt;
    co_return QString::fromUtf8(ssid->toByteArray());
}

} // namespace

// Follows device, active connection and access point, one request each; the first missing link,
// such as a device that is not connected, ends the search with nothing.
QCoro::Task<std::optional<QString>> NetworkManagerWiFi::currentSSID()
{
    const std::optional<QString> device = co_await wifiDevice();
    if (!device)
        co_return std::nullopt;
    const std::optional<QString> active =
        co_await pathProperty(m_bus, *device, deviceInterface, QStringLiteral("ActiveConnection"));
    if (!active)
        co_return std::nullopt;
    // For a Wi-Fi connection the specific object is the access point in use.
    const std::optional<QString> accessPoint =
        co_await pathProperty(m_bus, *active, activeInterface, QStringLiteral("SpecificObject"));
    if (!accessPoint)
        co_return std::nullopt;
    co_return co_await accessPointSSID(m_bus, *accessPoint);
}

namespace {

// The network name of the settings connection at `path`; nothing when it is not told.
QCoro::Task<std::optional<QByteArray>> connectionSSID(QDBusConnection bus, QString path)
{
    qDBusRegisterMetaType<Settings>();
    const std::optional<QVariant> settings =
        co_await call(bus, path, connectionInterface, QStringLiteral("GetSettings"));
    if (!settings || !settings->canConvert<QDBusArgument>())
        co_return std::nullopt;
    const Settings parsed = qdbus_cast<Settings>(settings->value<QDBusArgument>());
    // A connection without the Wi-Fi section, such as a wired one, gives an empty name rather than
    // nothing, because value() falls back to empty maps and variants.
    co_return parsed.value(QStringLiteral("802-11-wireless")).value(QStringLiteral("ssid")).toByteArray();
}

} // namespace

// Whether a lasting settings connection for the network exists. It goes through all of them, as a
// temporary and a lasting one may carry the same name.
QCoro::Task<bool> NetworkManagerWiFi::remembers(QString ssid)
{
    const QString settingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
    const std::optional<QVariant> connections =
        co_await call(m_bus, settingsPath, QStringLiteral("org.freedesktop.NetworkManager.Settings"),
                      QStringLiteral("ListConnections"));
    if (!connections)
        co_return false;
    const QByteArray wanted = ssid.toUtf8();
    for (const QDBusObjectPath& connection : objectPaths(*connections)) {
        // Compared as bytes, the form in which the settings hold the name; a connection whose
        // settings could not be read never matches.
        if (co_await connectionSSID(m_bus, connection.path()) != wanted)
            continue;
        const std::optional<QVariant> flags =
            co_await property(m_bus, connection.path(), connectionInterface, QStringLiteral("Flags"));
        // A volatile connection, such as the one join makes, goes away with its activation and
        // does not count: flags 0x4 skip it, flags 0x1 do not. When the flags are not told, the
        // connection counts as remembered.
        if (!flags || (flags->toUInt() & volatileFlag) == 0)
            co_return true;
    }
    co_return false;
}

namespace {

// How long a scan for one network may take to show it, and how often its outcome is looked at.
constexpr std::chrono::milliseconds scanWait {4000};
constexpr std::chrono::milliseconds scanLook {250};
// How long an activation may take to be activated or to fail, and how often it is looked at.
constexpr std::chrono::milliseconds activationWait {30000};
constexpr std::chrono::milliseconds activationLook {200};

// NetworkManager's state of an active connection that is up; the ones above it are its end.
constexpr uint activated = 2;

// The access point of the device's that carries `ssid`; nothing when it sees none.
QCoro::Task<std::optional<QString>> accessPointNamed(QDBusConnection bus, QString device, QString ssid)
{
    const std::optional<QVariant> seen =
        co_await property(bus, device, wirelessInterface, QStringLiteral("AccessPoints"));
    for (const QDBusObjectPath& candidate : seen ? objectPaths(*seen) : QList<QDBusObjectPath>()) {
        // Several access points can carry one name; the first in the service's order is taken,
        // whatever its signal.
        if (co_await accessPointSSID(bus, candidate.path()) == ssid)
            co_return candidate.path();
    }
    co_return std::nullopt;
}

// The text of NetworkManager's reason for ending an activation.
QString activationFailure(uint reason)
{
    // The number stays in the text, so that a reason without words of its own can still be told
    // apart. join passes 0 when no ending was signalled, which gives "NetworkManager ended the
    // connection (reason 0)".
    QString text;
    switch (reason) {
    case 3:
        text = QStringLiteral("The Wi-Fi device disconnected");
        break;
    case 6:
        text = QStringLiteral("The connection timed out");
        break;
    case 9:
        text = QStringLiteral("The network's password was missing or not accepted");
        break;
    case 10:
        text = QStringLiteral("The network refused the login");
        break;
    case 11:
        text = QStringLiteral("The connection was removed");
        break;
    case 14:
        text = QStringLiteral("The Wi-Fi device was removed");
        break;
    default:
        text = QStringLiteral("NetworkManager ended the connection");
        break;
    }
    return text + QStringLiteral(" (reason %1)").arg(reason);
}

} // namespace

// Cleans up after a request whose reply never came. It looks at the active connections again and
// again and leaves each one for the network, until it has left the request's own, `until` is
// reached or the token is cancelled. Connections are matched by network name; `uuid` only tells
// when the search is over.
QCoro::Task<> NetworkManagerWiFi::undoActivations(QString ssid, QString uuid, QString previous, CancellationToken token,
                                                  BootTime::time_point until)
{
    const QByteArray wanted = ssid.toUtf8();
    // An ended connection may stay listed for a while. Without this set the next look would leave
    // it again and activate the previous connection once more.
    QSet<QString> undone;
    for (bool last = false; !last;) {
        // Decided before the look, so that one full look still follows the limit or the
        // cancellation, even when the token is already cancelled on entry.
        last = token.isCancelled() || Clock::current().now() >= until;
        const std::optional<QVariant> actives =
            co_await property(m_bus, QString::fromLatin1(managerPath), QString::fromLatin1(managerInterface),
                              QStringLiteral("ActiveConnections"));
        for (const QDBusObjectPath& active : actives ? objectPaths(*actives) : QList<QDBusObjectPath>()) {
            if (undone.contains(active.path()))
                continue;
            const std::optional<QString> connection =
                co_await pathProperty(m_bus, active.path(), activeInterface, QStringLiteral("Connection"));
            // Not added to `undone`: a connection whose settings cannot be read yet gets another
            // chance at the next look.
            if (!connection || co_await connectionSSID(m_bus, *connection) != wanted)
                continue;
            undone.insert(active.path());
            // Read before leaving, since the active connection's object goes away once it is
            // deactivated.
            const std::optional<QVariant> id =
                co_await property(m_bus, active.path(), activeInterface, QStringLiteral("Uuid"));
            // join had no reply to take the path from, so the record leave needs is put together
            // from the path found and the connection noted earlier.
            WiFiJoin unanswered {active.path(), previous};
            co_await leave(std::move(unanswered));
            // The request's own activation: it was carried out, and nothing more will come of it.
            if (id && id->toString() == uuid)
                co_return;
        }
        if (!last) {
            try {
                co_await sleepFor(activationLook, token);
            } catch (const CancellationError&) {
                // The caller's limit: one more look, then no more.
            }
        }
    }
}

// Joins the network with a temporary WPA connection. Nothing means that no access point of that
// name was seen; a missing device, a refused request, a failed activation and one that takes too
// long all throw ProtocolError. The token limits only the cleaning up after a missing reply; the
// other waits have limits of their own.
QCoro::Task<std::optional<WiFiJoin>> NetworkManagerWiFi::join(QString ssid, QString password, CancellationToken token)
{
    const std::optional<QString> device = co_await wifiDevice();
    if (!device)
        throw ProtocolError(QStringLiteral("No Wi-Fi interface found."));
    // A scan for the network by name, since a camera's access point that has just come up may
    // not be among the ones the device saw last; the service may refuse a scan right after
    // another, which leaves the ones it has.
    qDBusRegisterMetaType<QList<QByteArray>>();
    QVariantMap scanOptions {{QStringLiteral("ssids"), QVariant::fromValue(QList<QByteArray> {ssid.toUtf8()})}};
    QVariantList scanArguments {scanOptions};
    co_await call(m_bus, *device, wirelessInterface, QStringLiteral("RequestScan"), std::move(scanArguments));
    std::optional<QString> accessPoint = co_await accessPointNamed(m_bus, *device, ssid);
    // Counts the sleeps, not the time the requests take: 4000 / 250 allows 16 sleeps and, with the
    // look before the loop, 17 looks.
    for (auto waited = std::chrono::milliseconds(0); !accessPoint && waited < scanWait; waited += scanLook) {
        co_await sleepFor(scanLook);
        accessPoint = co_await accessPointNamed(m_bus, *device, ssid);
    }
    if (!accessPoint)
        co_return std::nullopt;

    WiFiJoin joined;
    // Has to be noted before the activation below replaces it. The path of the settings connection
    // is kept, not that of the active one, because only the former can be activated again.
    if (const std::optional<QString> active =
            co_await pathProperty(m_bus, *device, deviceInterface, QStringLiteral("ActiveConnection")))
        joined.previous =
            (co_await pathProperty(m_bus, *active, activeInterface, QStringLiteral("Connection"))).value_or(QString());

    qDBusRegisterMetaType<Settings>();
    // Ours alone: the activation of a request without a reply is told by it.
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Sections of keys, as the service expects them. The name appears twice: as text for the
    // connection's label and as bytes for the network itself.
    const Settings settings {
        {QStringLiteral("connection"),
         {{QStringLiteral("type"), QStringLiteral("802-11-wireless")},
          {QStringLiteral("id"), ssid},
          {QStringLiteral("uuid"), uuid}}},
        {QStringLiteral("802-11-wireless"), {{QStringLiteral("ssid"), ssid.toUtf8()}}},
        {QStringLiteral("802-11-wireless-security"),
         {{QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk")}, {QStringLiteral("psk"), password}}},
    };
    // A volatile connection goes away once it is deactivated, so joining leaves no lasting entry,
    // and remembers does not count it.
    const QVariantMap options {{QStringLiteral("persist"), QStringLiteral("volatile")}};
    QDBusMessage message = QDBusMessage::createMethodCall(
        QString::fromLatin1(service), QString::fromLatin1(managerPath), QString::fromLatin1(managerInterface),
        QStringLiteral("AddAndActivateConnection2"));
    // The order is fixed by the method: settings, device, access point, options. The paths are
    // wrapped because D-Bus tells object paths from plain strings and would not match the method
    // otherwise.
    message.setArguments({QVariant::fromValue(settings), QVariant::fromValue(QDBusObjectPath(*device)),
                          QVariant::fromValue(QDBusObjectPath(*accessPoint)), options});
    const ActivationReasons reasons(m_bus);
    // Taken before the request, so the wait for the reply counts too: when it is given up after 5
    // s, about 25 of the 30 s are left for undoing.
    const BootTime::time_point asked = Clock::current().now();
    const QDBusPendingCall pending = m_bus.asyncCall(message, answerLimit);
    const QDBusMessage reply = co_await pending;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        // Without a reply the activation may have begun all the same, or begin later: every one
        // for the network is undone until the caller's limit, or the activation's own.
        if (reply.errorName() == u"org.freedesktop.DBus.Error.NoReply")
            co_await undoActivations(ssid, uuid, joined.previous, token, asked + activationWait);
        throw ProtocolError(reply.errorMessage().isEmpty()
                                ? reply.errorName()
                                : reply.errorMessage() + QStringLiteral(" (") + reply.errorName() + u')');
    }
    // The reply's first value is the new settings connection, the second the active connection,
    // which is the one to watch and to leave.
    if (reply.arguments().size() < 2 || !reply.arguments().at(1).canConvert<QDBusObjectPath>())
        throw ProtocolError(QStringLiteral("NetworkManager gave no connection for the network."));
    joined.active = reply.arguments().at(1).value<QDBusObjectPath>().path();

    // The reply only says the activation began; it is joined once activated, and failed once it
    // is deactivating, deactivated or gone.
    for (auto waited = std::chrono::milliseconds(0);; waited += activationLook) {
        const std::optional<QVariant> state =
            co_await property(m_bus, joined.active, activeInterface, QStringLiteral("State"));
        const std::optional<std::pair<uint, uint>> signalled = reasons.last(joined.active);
        // The property can no longer be read once the connection is gone. Then the last signalled
        // state stands in, and without a signal 4, which counts as ended. With no property and a
        // signal of state 4, reason 9, the failure names the password.
        const uint now = state ? state->toUInt() : (signalled ? signalled->first : 4);
        if (now == activated)
            co_return joined;
        if (now > activated) {
            // The device is left on no network: the previous connection comes back for the
            // next try to find, and for the computer to stay online.
            WiFiJoin failed = joined;
            co_await leave(std::move(failed));
            // A reason counts only when it was signalled with an ending state; one that came with
            // an earlier state would not explain the failure.
            throw ProtocolError(activationFailure(signalled && signalled->first > activated ? signalled->second : 0));
        }
        // Tested after the state, so an activation that completes by the last look still counts.
        // 30000 / 200 gives 150 sleeps, and the 151st look is the last.
        if (waited >= activationWait) {
            WiFiJoin unfinished = joined;
            co_await leave(std::move(unfinished));
            throw ProtocolError(QStringLiteral("NetworkManager did not complete the connection in time"));
        }
        co_await sleepFor(activationLook);
    }
}

// Ends the joined connection, then asks for the previous one again. The first answer is not
// checked, so an activation that is already gone does not keep the previous connection from coming
// back.
QCoro::Task<> NetworkManagerWiFi::leave(WiFiJoin joined)
{
    const QString manager = QString::fromLatin1(managerPath);
    const QString interface = QString::fromLatin1(managerInterface);
    QVariantList ending {QVariant::fromValue(QDBusObjectPath(joined.active))};
    co_await call(m_bus, manager, interface, QStringLiteral("DeactivateConnection"), std::move(ending));
    // Empty when the device had no connection before the join, or none was told: there is nothing
    // to bring back.
    if (joined.previous.isEmpty())
        co_return;
    const std::optional<QString> device = co_await wifiDevice();
    if (!device)
        co_return;
    // The "/" names no access point and leaves the choice to NetworkManager.
    QVariantList again {QVariant::fromValue(QDBusObjectPath(joined.previous)),
                        QVariant::fromValue(QDBusObjectPath(*device)),
                        QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))};
    // Only the request is awaited, not its completion: the previous connection may still be coming
    // up when this returns.
    co_await call(m_bus, manager, interface, QStringLiteral("ActivateConnection"), std::move(again));
}

} // namespace kit
