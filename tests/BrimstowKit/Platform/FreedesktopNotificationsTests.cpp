// FreedesktopNotifications against python3-dbusmock's notification_daemon template on a private
// session bus: what Notify is sent, an action the user answers, a close.
#include "BrimstowKit/Platform/NotificationService.h"

#include "support/PrivateBus.h"
#include "support/RunTask.h"
#include "support/SkipUnlessCI.h"
#include "support/WaitUntil.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using kit::FreedesktopNotifications;
using testsupport::waitUntil;

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

class FreedesktopNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(QStringLiteral("/usr/lib/python3/dist-packages/dbusmock/templates/notification_daemon.py")))
            SKIP_UNLESS_CI("needs python3-dbusmock");
        const QString address = testsupport::startDBusDaemon(m_daemon);
        if (address.isEmpty())
            SKIP_UNLESS_CI("needs dbus-daemon");
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("notify-%1").arg(quintptr(this))));
        ASSERT_TRUE(m_bus->isConnected());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        m_mock.setProcessEnvironment(environment);
        m_mock.start(QStringLiteral("/usr/bin/python3"),
                     {"-m", "dbusmock", "--template", "notification_daemon", "-l", m_calls.filePath("calls.log")});
        ASSERT_TRUE(m_mock.waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return m_bus->interface()->isServiceRegistered(service); }))
            << m_mock.readAllStandardError().toStdString();
    }

    void TearDown() override
    {
        m_mock.kill();
        m_mock.waitForFinished(5000);
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

    // The user's answer, as the service would send it: the mock emits the signal from its name.
    void emitSignal(const QString& name, const QString& signature, const QVariantList& values)
    {
        QDBusMessage call =
            QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Mock"), "EmitSignal");
        QDBusArgument arguments;
        arguments.beginArray(QMetaType::fromType<QDBusVariant>());
        for (const QVariant& value : values)
            arguments << QDBusVariant(value);
        arguments.endArray();
        call << service << name << signature << QVariant::fromValue(arguments);
        const QDBusMessage reply = m_bus->call(call, QDBus::Block, 5000);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

    QByteArray calls() const
    {
        QFile file(m_calls.filePath("calls.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    testsupport::PeerProcess m_daemon;
    testsupport::PeerProcess m_mock;
    QTemporaryDir m_calls;
    std::unique_ptr<QDBusConnection> m_bus;
};

TEST_F(FreedesktopNotificationsTest, showsReplacesAndReportsTheUsersAction)
{
    FreedesktopNotifications notifications(*m_bus);
    std::vector<std::pair<uint, QString>> actions;
    QObject::connect(&notifications, &kit::NotificationService::actionInvoked,
                     [&](uint id, const QString& key) { actions.emplace_back(id, key); });

    kit::DesktopNotification shown {
        QStringLiteral("Camera is on"), QStringLiteral("Connect now?"), {"default", "", "connect", "Connect"}};
    const std::optional<uint> id = runTask([&] { return notifications.notify(shown, 0); });
    ASSERT_TRUE(id);
    const std::optional<uint> again = runTask([&] { return notifications.notify(shown, *id); });
    EXPECT_EQ(again, id);
    const QByteArray logged = calls();
    EXPECT_TRUE(logged.contains("Notify \"Brimstow\" 0 \"\" \"Camera is on\" \"Connect now?\""))
        << logged.toStdString();
    EXPECT_TRUE(logged.contains("[\"default\", \"\", \"connect\", \"Connect\"]")) << logged.toStdString();
    EXPECT_TRUE(logged.contains("message-new-instant")) << logged.toStdString();

    emitSignal(QStringLiteral("ActionInvoked"), QStringLiteral("us"),
               {QVariant::fromValue(*id), QStringLiteral("connect")});
    ASSERT_TRUE(waitUntil([&] { return !actions.empty(); }));
    EXPECT_EQ(actions, (std::vector<std::pair<uint, QString>> {{*id, "connect"}}));
}

TEST_F(FreedesktopNotificationsTest, closeIsReportedBackAsClosed)
{
    FreedesktopNotifications notifications(*m_bus);
    std::vector<std::pair<uint, uint>> closed;
    QObject::connect(&notifications, &kit::NotificationService::notificationClosed,
                     [&](uint id, uint reason) { closed.emplace_back(id, reason); });
    const std::optional<uint> id = runTask([&] {
        return notifications.notify({QStringLiteral("Downloads stopped"), QString(), {}}, 0);
    });
    ASSERT_TRUE(id);
    notifications.close(*id);
    ASSERT_TRUE(waitUntil([&] { return !closed.empty(); }));
    EXPECT_EQ(closed.front().first, *id);
}

TEST_F(FreedesktopNotificationsTest, noServiceGivesNoNumber)
{
    m_mock.kill();
    m_mock.waitForFinished(5000);
    ASSERT_TRUE(waitUntil([&] { return !m_bus->interface()->isServiceRegistered(service); }));
    FreedesktopNotifications notifications(*m_bus);
    EXPECT_FALSE(runTask([&] { return notifications.notify({QStringLiteral("Lost"), QString(), {}}, 0); }));
}

} // namespace
