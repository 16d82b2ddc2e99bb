#pragma once

// python3-dbusmock's networkmanager template on a private bus that stands in for the system bus,
// and the mock's control calls that tests shape it with. Each start is a fresh bus and mock.

#include "tests/support/PrivateBus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

class NetworkManagerMock {
public:
    static inline const QString nm = QStringLiteral("org.freedesktop.NetworkManager");
    static inline const QString managerPath = QStringLiteral("/org/freedesktop/NetworkManager");

    // Whether dbus-daemon and the template are installed.
    static bool available()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
            && QFile::exists(QStringLiteral("/usr/lib/python3/dist-packages/dbusmock/templates/networkmanager.py"));
    }

    ~NetworkManagerMock() { stop(); }

    // Starts the mock on the bus at `address`, or on a bus of its own when none is given; check
    // with ASSERT_NO_FATAL_FAILURE.
    void start(QString address = {})
    {
        if (address.isEmpty())
            address = testsupport::startDBusDaemon(m_daemon);
        ASSERT_FALSE(address.isEmpty());
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("nm-%1").arg(quintptr(this))));
        ASSERT_TRUE(m_bus->isConnected());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
        m_mock.setProcessEnvironment(environment);
        m_mock.start(QStringLiteral("/usr/bin/python3"),
                     {"-m", "dbusmock", "--template", "networkmanager", "--system"});
        ASSERT_TRUE(m_mock.waitForStarted(5000));
        ASSERT_TRUE(testsupport::waitUntil([&] { return m_bus->interface()->isServiceRegistered(nm); }))
            << m_mock.readAllStandardError().toStdString();
    }

    // Ends the mock only: NetworkManager is gone from the bus.
    void stopService()
    {
        m_mock.kill();
        m_mock.waitForFinished(5000);
    }

    void stop()
    {
        stopService();
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

    QDBusConnection& bus() { return *m_bus; }

    // Calls the mock's control method on `path`; fails the test when it does not answer.
    QVariant control(const QString& method, const QVariantList& arguments, const QString& path = managerPath)
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(nm, path, QStringLiteral("org.freedesktop.DBus.Mock"), method);
        message.setArguments(arguments);
        const QDBusMessage reply = m_bus->call(message, QDBus::Block, 5000);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << method.toStdString() << ": " << reply.errorMessage().toStdString();
        return reply.arguments().value(0);
    }

    QString addWiFi(const QString& interface = QStringLiteral("wlan0"))
    {
        return control(QStringLiteral("AddWiFiDevice"), {QStringLiteral("mock_WiFi"), interface, 100}).toString();
    }

    void addAccessPoint(const QString& wifiDevice, const QString& name, const QString& ssid)
    {
        control(QStringLiteral("AddAccessPoint"),
                {wifiDevice, name, ssid, QStringLiteral("11:22:33:44:55:66"), 2u, 2437u, 54000u,
                 QVariant::fromValue(uchar(80)), 0x100u}); // WPA with a password
    }

    // NetworkManager's call for a connection that is never saved, which the template lacks; it
    // refuses any other kind of connection. `before` runs in the mock first (Python).
    // `after` runs once the activation is made, with `ret` its reply.
    void addVolatileActivation(const QString& before = QString(), const QString& after = QString())
    {
        control(
            QStringLiteral("AddMethod"),
            {nm, QStringLiteral("AddAndActivateConnection2"), QStringLiteral("a{sa{sv}}ooa{sv}"),
             QStringLiteral("ooa{sv}"),
             before
                 + QStringLiteral("if args[3].get('persist') != 'volatile':\n"
                                  "    raise dbus.exceptions.DBusException('saved', "
                                  "name='org.freedesktop.NetworkManager.Failed')\n"
                                  "ret = (*self.add_and_activate_connection(self, args[0], args[1], args[2]), {})\n")
                 + after});
    }

    // The volatile-connection call whose activations start in the activating state and end
    // `delay` milliseconds later in the next of `endings` (state, reason), the last one over and
    // over, announced as NetworkManager does with StateChanged; a deactivated one goes.
    void addActivationEnding(const QList<std::pair<uint, uint>>& endings, int delay)
    {
        QStringList listed;
        for (const auto& [state, reason] : endings)
            listed.append(QStringLiteral("(%1, %2)").arg(state).arg(reason));
        addVolatileActivation(
            QString(),
            QStringLiteral("active = get_object(ret[1])\n"
                           "face = 'org.freedesktop.NetworkManager.Connection.Active'\n"
                           "active.Set(face, 'State', dbus.UInt32(1))\n"
                           "if not hasattr(self, 'endings'):\n"
                           "    self.endings = [%1]\n"
                           "state, reason = self.endings.pop(0) if len(self.endings) > 1 else self.endings[0]\n"
                           "end = lambda manager=self, device=args[1], path=ret[1], active=active, face=face, "
                           "state=state, reason=reason: (\n"
                           "    active.Set(face, 'State', dbus.UInt32(state)),\n"
                           "    active.EmitSignal(face, 'StateChanged', 'uu', [dbus.UInt32(state), "
                           "dbus.UInt32(reason)]),\n"
                           "    manager.RemoveActiveConnection(device, path) if state == 4 else None,\n"
                           "    False)[-1]\n"
                           "__import__('gi.repository.GLib', fromlist=['GLib']).timeout_add(%2, end)\n")
                .arg(listed.join(QStringLiteral(", ")))
                .arg(delay));
    }

    // How often the mock's object at `path` was called with `method`.
    int callCount(const QString& method, const QString& path = managerPath)
    {
        const std::optional<QList<QVariantList>> made = calls(method, path);
        return made ? int(made->size()) : -1;
    }

    // The arguments of each call of `method` on the mock's object at `path`, oldest first; an
    // argument of a container type is left as its QDBusArgument. Nothing when the mock does not
    // answer.
    std::optional<QList<QVariantList>> calls(const QString& method, const QString& path = managerPath)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(nm, path, QStringLiteral("org.freedesktop.DBus.Mock"),
                                                              QStringLiteral("GetMethodCalls"));
        message.setArguments({method});
        const QDBusMessage reply = m_bus->call(message, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        const QDBusArgument listed = reply.arguments().first().value<QDBusArgument>();
        QList<QVariantList> made;
        listed.beginArray();
        while (!listed.atEnd()) {
            listed.beginStructure();
            qulonglong time = 0;
            listed >> time;
            QVariantList arguments;
            listed >> arguments;
            listed.endStructure();
            made.append(std::move(arguments));
        }
        listed.endArray();
        return made;
    }

    // The network name and password of each join through a connection that is never saved.
    QList<std::pair<QByteArray, QString>> volatileJoins()
    {
        QList<std::pair<QByteArray, QString>> joins;
        for (const QVariantList& arguments :
             calls(QStringLiteral("AddAndActivateConnection2")).value_or(QList<QVariantList>())) {
            const auto settings = qdbus_cast<QMap<QString, QVariantMap>>(arguments.value(0));
            joins.append(
                {settings.value(QStringLiteral("802-11-wireless")).value(QStringLiteral("ssid")).toByteArray(),
                 settings.value(QStringLiteral("802-11-wireless-security")).value(QStringLiteral("psk")).toString()});
        }
        return joins;
    }

    // A settings connection for a network "home" that the Wi-Fi device sees.
    QString homeConnection(const QString& wifiDevice)
    {
        addAccessPoint(wifiDevice, QStringLiteral("homeAP"), QStringLiteral("home"));
        return control(QStringLiteral("AddWiFiConnection"),
                       {wifiDevice, QStringLiteral("home"), QStringLiteral("home"), QStringLiteral("wpa-psk")})
            .toString();
    }

    // An active connection of `connection` over `device` to `accessPoint`, named `name`.
    QString activeOver(const QString& device, const QString& connection, const QString& name,
                       const QString& accessPoint = QStringLiteral("/"))
    {
        return control(QStringLiteral("AddActiveConnection"), {QStringList {device}, connection, accessPoint, name, 2u})
            .toString();
    }

    // The settings connection active on `device`, read straight from the mock.
    QString activeSettings(const QString& device)
    {
        const auto get = [&](const QString& path, const QString& interface, const QString& name) {
            QDBusMessage message = QDBusMessage::createMethodCall(
                nm, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            message.setArguments({interface, name});
            const QDBusMessage reply = m_bus->call(message, QDBus::Block, 5000);
            return reply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
        };
        const QString active =
            get(device, QStringLiteral("org.freedesktop.NetworkManager.Device"), QStringLiteral("ActiveConnection"));
        if (active.isEmpty() || active == u"/")
            return QString();
        return get(active, QStringLiteral("org.freedesktop.NetworkManager.Connection.Active"),
                   QStringLiteral("Connection"));
    }

private:
    testsupport::PeerProcess m_daemon;
    testsupport::PeerProcess m_mock;
    std::unique_ptr<QDBusConnection> m_bus;
};
