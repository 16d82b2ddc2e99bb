#pragma once

// An avahi-daemon of the test's own: in a network namespace with a veth pair (loopback carries no
// multicast) that its configuration allows alone, on a private D-Bus daemon that this program
// takes as its system bus, with a writable /run of its own in a private mount namespace. Services
// are announced through it with avahi-publish. Needs root, avahi-daemon and avahi-utils; start()
// comes before anything of this program opens the system or the session bus (libdbus reads both
// addresses at the first opening of either).

#include "tests/support/NetworkNamespace.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <list>
#include <string>

#include <unistd.h>

namespace testsupport {

class AvahiPeer {
public:
    // The interface the daemon announces on.
    static constexpr const char* device = "brimav0";

    // Whether the daemon answers on the bus; otherwise why() says what is missing.
    bool start()
    {
        if (::geteuid() != 0)
            return fail("avahi-daemon in a network namespace needs root");
        for (const char* program : {"avahi-daemon", "avahi-publish", "dbus-daemon", "ip"}) {
            if (QStandardPaths::findExecutable(program, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}).isEmpty())
                return fail(std::string(program) + " is not installed");
        }
        if (!m_here.made() || !m_far.made() || !m_here.link(device, "10.77.9.1/24", m_far, "brimav1", "10.77.9.2/24"))
            return fail("cannot make the network namespaces");
        m_address = startDBusDaemon(m_bus);
        if (!m_address.startsWith("unix:path="))
            return fail("no bus with a socket file, which a network namespace can reach");
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());

        QFile config(m_folder.filePath("avahi-daemon.conf"));
        if (!config.open(QIODevice::WriteOnly))
            return fail("cannot write the daemon's configuration");
        config.write(QStringLiteral("[server]\n"
                                    "host-name=brimstow-avahi-test\n"
                                    "use-ipv4=yes\n"
                                    "use-ipv6=yes\n"
                                    "allow-interfaces=%1\n"
                                    "enable-dbus=yes\n"
                                    "[wide-area]\n"
                                    "enable-wide-area=no\n"
                                    "[publish]\n"
                                    "publish-hinfo=no\n"
                                    "publish-workstation=no\n")
                         .arg(device)
                         .toUtf8());
        config.close();
        m_daemon.setProcessEnvironment(environment());
        m_daemon.setProcessChannelMode(QProcess::ForwardedChannels);
        // `ip netns exec` gives the command a mount namespace of its own, where a fresh /run holds
        // the daemon's pid file and socket.
        const QString command = QStringLiteral("mount -t tmpfs none /run && mkdir /run/avahi-daemon && exec "
                                               "avahi-daemon --no-chroot --no-drop-root --no-rlimits -f ")
            + config.fileName();
        m_daemon.start("ip", m_here.inside({"sh", "-c", command}).mid(1));
        if (!m_daemon.waitForStarted(10'000))
            return fail("avahi-daemon did not start");
        // Watched over a connection of its own: libdbus reads the addresses of both its buses
        // once, at the first opening of either, so neither is opened here.
        const QString watcher = QStringLiteral("avahi-peer-watcher");
        const QDBusConnection bus = QDBusConnection::connectToBus(m_address, watcher);
        const bool onBus =
            waitUntil([&] { return bus.interface()->isServiceRegistered("org.freedesktop.Avahi").value(); },
                      std::chrono::seconds(20));
        QDBusConnection::disconnectFromBus(watcher);
        if (!onBus)
            return fail("avahi-daemon did not come onto the bus");
        return true;
    }

    const std::string& why() const { return m_why; }

    // Moves this thread into the daemon's network namespace, where its interface indexes mean
    // the same as to the daemon, until the peer ends.
    bool moveIn() { return m_here.moveIn(); }

    // Announces the address record host → address, and the SMB service `name` on that host.
    bool publish(const QString& name, const QString& host, const QString& address)
    {
        PeerProcess& record = m_publishers.emplace_back();
        record.setProcessEnvironment(environment());
        record.start("avahi-publish", {"-a", "-R", host, address});
        PeerProcess& service = m_publishers.emplace_back();
        service.setProcessEnvironment(environment());
        service.start("avahi-publish", {"-s", "-H", host, name, "_smb._tcp", "445"});
        return record.waitForStarted(5000) && service.waitForStarted(5000);
    }

private:
    bool fail(std::string why)
    {
        m_why = std::move(why);
        return false;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", m_address);
        return environment;
    }

    NetworkNamespace m_here {"brimavahi"};
    NetworkNamespace m_far {"brimavahp"};
    QTemporaryDir m_folder;
    PeerProcess m_bus;
    QString m_address;
    PeerProcess m_daemon;
    std::list<PeerProcess> m_publishers;
    std::string m_why;
};

} // namespace testsupport
