/*
 * Keeps a growing list of network services by asking avahi-daemon for a browser object and
 * collecting the ItemNew signals that object sends. The constructor launches start, which
 * subscribes, creates the browser and learns its path; until then itemNew parks signals in
 * m_early, and afterwards start replays them through the same slot. resolve is independent of any
 * browser and turns one listed service into an address.
 */
#include "BrimstowKit/Platform/ServiceBrowser.h"

#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Log/AppLog.h"

#include <QCoroDBusPendingCall>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QHostAddress>
#include <QNetworkInterface>

#include <cmath>

namespace kit {

namespace {

const QString avahi = QStringLiteral("org.freedesktop.Avahi");
const QString serverInterface = QStringLiteral("org.freedesktop.Avahi.Server");
const QString browserInterface = QStringLiteral("org.freedesktop.Avahi.ServiceBrowser");
constexpr int anyInterface = -1;  // AVAHI_IF_UNSPEC
constexpr int anyProtocol = -1;   // AVAHI_PROTO_UNSPEC
constexpr int answerLimit = 5000; // milliseconds, for the calls that only set up browsing

QDBusConnection bus()
{
    return QDBusConnection::systemBus();
}

// A D-Bus error comes back as a message too, so callers check for ReplyMessage before they read
// arguments.
QCoro::Task<QDBusMessage> call(QString path, QString interface, QString method, QVariantList arguments, int limit)
{
    QDBusMessage message = QDBusMessage::createMethodCall(avahi, path, interface, method);
    message.setArguments(arguments);
    const QDBusPendingCall pending = bus().asyncCall(message, limit);
    co_return co_await pending;
}

} // namespace

ServiceBrowser::ServiceBrowser(QString type, QObject* parent) : QObject(parent), m_type(std::move(type))
{
    // The coroutine can outlast the browser, so it gets a guarded pointer and tests it again after
    // waiting.
    spawn(start, QPointer<ServiceBrowser>(this));
}

ServiceBrowser::~ServiceBrowser()
{
    if (!m_path.isEmpty()) {
        // The daemon drops the browser with its client too; freeing it at once ends its traffic.
        bus().asyncCall(QDBusMessage::createMethodCall(avahi, m_path, browserInterface, QStringLiteral("Free")));
    }
}

QCoro::Task<> ServiceBrowser::start(QPointer<ServiceBrowser> self)
{
    if (!self)
        co_return;
    // Listened to before the browser exists, so that no early service is missed; the signals of
    // other browsers are told apart by their path once it is known.
    bus().connect(avahi, QString(), browserInterface, QStringLiteral("ItemNew"), self.data(),
                  SLOT(itemNew(QDBusMessage)));
    // The D-Bus types follow from the C++ ones: two ints, two strings and, for the flags, an
    // unsigned 0u. A plain 0 would be sent as a signed int and not match the method's signature.
    const QVariantList arguments {anyInterface, anyProtocol, self->m_type, QString(), 0u};
    const QDBusMessage made = co_await call(QStringLiteral("/"), serverInterface, QStringLiteral("ServiceBrowserNew"),
                                            arguments, answerLimit);
    if (!self)
        co_return;
    if (made.type() != QDBusMessage::ReplyMessage || made.arguments().isEmpty()) {
        appLog(QStringLiteral("Cannot browse the network for ") + self->m_type + QStringLiteral(": ")
               + made.errorMessage());
        self->m_early.clear();
        co_return;
    }
    self->m_path = made.arguments().first().value<QDBusObjectPath>().path();
    // The path has to be set before this replay, or itemNew would park the signals again. The
    // exchange empties m_early and lets the loop run over its own list.
    for (const QDBusMessage& early : std::exchange(self->m_early, {}))
        self->itemNew(early);
}

void ServiceBrowser::itemNew(const QDBusMessage& message)
{
    if (m_path.isEmpty()) {
        m_early.append(message);
        return;
    }
    const QVariantList arguments = message.arguments();
    // With no path given to connect, signals for other browsers arrive here as well; the first
    // five arguments are interface, protocol, name, type and domain.
    if (message.path() != m_path || arguments.size() < 5)
        return;
    const Service service {arguments[2].toString(), arguments[3].toString(), arguments[4].toString(),
                           arguments[0].toInt(), arguments[1].toInt()};
    // Interface and protocol count in the comparison, so a printer seen over IPv4 and IPv6 is
    // listed twice, while an exact repeat neither grows the list nor emits.
    if (m_services.contains(service))
        return;
    m_services.append(service);
    emit servicesChanged();
}

QCoro::Task<std::optional<QString>> ServiceBrowser::resolve(Service service, double timeout)
{
    const QVariantList arguments {
        service.interface, service.protocol, service.name, service.type, service.domain, anyProtocol, 0u};
    // Seconds become milliseconds: 2.5 gives 2500, and 7200 is capped to 3600000, which fits an
    // int. NaN, infinities and values not above zero give 0, as converting a non-finite double to
    // int is undefined.
    const int limit = std::isfinite(timeout) && timeout > 0 ? int(std::min(timeout, 3600.0) * 1000) : 0;
    const QDBusMessage reply =
        co_await call(QStringLiteral("/"), serverInterface, QStringLiteral("ResolveService"), arguments, limit);
    // interface, protocol, name, type, domain, host, address protocol, address, port, txt, flags
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 8)
        co_return std::nullopt;
    QHostAddress address(reply.arguments()[7].toString());
    if (address.isNull())
        co_return std::nullopt;
    // A link-local address is only meaningful on one link, so the interface index from the reply
    // becomes a name: fe80::1 on eth0 gives "fe80::1%eth0". An index that no longer has a name
    // gives no address.
    if (address.protocol() == QAbstractSocket::IPv6Protocol && address.isLinkLocal()) {
        const QString zone = QNetworkInterface::interfaceNameFromIndex(reply.arguments()[0].toInt());
        if (zone.isEmpty())
            co_return std::nullopt;
        address.setScopeId(zone);
    }
    co_return address.toString();
}

} // namespace kit
