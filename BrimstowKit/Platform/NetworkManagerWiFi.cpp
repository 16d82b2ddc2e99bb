#include "BrimstowKit/Platform/WiFiNetwork.h"

#include <QCoroDBusPendingCall>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMap>

namespace kit {

namespace {

constexpr const char* service = "org.freedesktop.NetworkManager";
constexpr const char* managerPath = "/org/freedesktop/NetworkManager";
constexpr const char* managerInterface = "org.freedesktop.NetworkManager";
constexpr int answerLimit = 5000; // milliseconds
constexpr uint wifiDeviceType = 2;

QCoro::Task<std::optional<QVariant>> call(QDBusConnection bus, QString path, QString interface, QString method,
                                          QVariantList arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(service), path, interface, method);
    message.setArguments(arguments);
    const QDBusPendingCall pending = bus.asyncCall(message, answerLimit);
    const QDBusMessage reply = co_await pending;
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
    co_return value->value<QDBusVariant>().variant();
}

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
    co_return type && type->typeId() == QMetaType::UInt && type->toUInt() == wifiDeviceType;
}

} // namespace

NetworkManagerWiFi::NetworkManagerWiFi(QDBusConnection bus) : m_bus(std::move(bus))
{
}

QCoro::Task<std::optional<QString>> NetworkManagerWiFi::wifiInterface()
{
    const std::optional<QVariant> devices = co_await call(
        m_bus, QString::fromLatin1(managerPath), QString::fromLatin1(managerInterface), QStringLiteral("GetDevices"));
    if (!devices)
        co_return std::nullopt;
    for (const QDBusObjectPath& device : objectPaths(*devices)) {
        if (!co_await isWiFiDevice(m_bus, device.path()))
            continue;
        const std::optional<QVariant> name = co_await property(
            m_bus, device.path(), QStringLiteral("org.freedesktop.NetworkManager.Device"), QStringLiteral("Interface"));
        if (name && name->typeId() == QMetaType::QString && !name->toString().isEmpty())
            co_return name->toString();
    }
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
    if (path.isEmpty() || path == u"/")
        co_return false;
    const std::optional<QVariant> devices = co_await property(
        m_bus, path, QStringLiteral("org.freedesktop.NetworkManager.Connection.Active"), QStringLiteral("Devices"));
    if (!devices)
        co_return false;
    for (const QDBusObjectPath& device : objectPaths(*devices)) {
        if (co_await isWiFiDevice(m_bus, device.path()))
            co_return true;
    }
    co_return false;
}

QCoro::Task<WiFiApproval> NetworkManagerWiFi::approval()
{
    const std::optional<QVariant> answer =
        co_await call(m_bus, QString::fromLatin1(managerPath), QString::fromLatin1(managerInterface),
                      QStringLiteral("GetPermissions"));
    if (!answer || !answer->canConvert<QDBusArgument>())
        co_return WiFiApproval::notAsked;
    const auto permissions = qdbus_cast<QMap<QString, QString>>(answer->value<QDBusArgument>());
    const QString control = permissions.value(QStringLiteral("org.freedesktop.NetworkManager.network-control"));
    const QString modify = permissions.value(QStringLiteral("org.freedesktop.NetworkManager.settings.modify.own"));
    if (control == u"no" || modify == u"no")
        co_return WiFiApproval::refused;
    if (control == u"yes" && modify == u"yes")
        co_return WiFiApproval::approved;
    co_return WiFiApproval::notAsked;
}

} // namespace kit
