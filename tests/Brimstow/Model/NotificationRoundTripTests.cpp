// The user's answer to a notification end to end: python3-dbusmock's notification daemon on a
// private session bus reports it, the notification centre maps it back to its request and the
// model acts on it.
#include "ModelFakes.h"

#include "Brimstow/Runners/NotificationCentre.h"

#include "BrimstowKit/Platform/NotificationService.h"

#include "support/PrivateBus.h"
#include "support/RunTask.h"

#include <QDBusArgument>
#include <QFile>

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

// Serves both as the bus name to wait for and as the interface the emitted signals carry.
const QString notifications = QStringLiteral("org.freedesktop.Notifications");
// A fixed id, because the journal entries compared at the end contain its first eight digits.
const QUuid camera("{aaaaaaaa-0000-0000-0000-000000000001}");

// The daemon emits one of its signals, as it does when the user answers.
void emitFromDaemon(QDBusConnection& bus, const QString& name, const QString& signature, const QVariantList& values)
{
    // The mock's own method takes the interface, the signal's name, its signature and an array of
    // variants. The values must fit the signature: "us" goes with an unsigned number and a string.
    QDBusMessage call =
        QDBusMessage::createMethodCall(notifications, QStringLiteral("/org/freedesktop/Notifications"),
                                       QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"));
    QDBusArgument arguments;
    arguments.beginArray(QMetaType::fromType<QDBusVariant>());
    for (const QVariant& value : values)
        arguments << QDBusVariant(value);
    arguments.endArray();
    call << notifications << name << signature << QVariant::fromValue(arguments);
    // A failed assertion leaves only this helper, not the test that called it. The test then goes
    // on and fails at its own wait as well.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
}

} // namespace

TEST(NotificationRoundTrip, TheDaemonsAnswerReachesTheModelWithItsCamera)
{
    if (!QFile::exists(QStringLiteral("/usr/lib/python3/dist-packages/dbusmock/templates/notification_daemon.py")))
        SKIP_UNLESS_CI("needs python3-dbusmock (tools/packages/platform.list)");
    testsupport::PrivateBus bus;
    START_PRIVATE_BUS(bus);
    QDBusConnection connection = bus.connect(QStringLiteral("round-trip"));
    testsupport::PeerProcess daemon;
    // The daemon finds its bus through this variable; without it, it would look for the session
    // bus of the surrounding environment.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    daemon.setProcessEnvironment(environment);
    daemon.start(QStringLiteral("/usr/bin/python3"), {"-m", "dbusmock", "--template", "notification_daemon"});
    ASSERT_TRUE(daemon.waitForStarted(5000));
    // A started process has not yet taken its name on the bus, so the test waits for the name
    // before it makes the service.
    ASSERT_TRUE(testsupport::waitUntil([&] { return connection.interface()->isServiceRegistered(notifications); }))
        << daemon.readAllStandardError().toStdString();

    kit::FreedesktopNotifications service(connection);
    app::NotificationCentre* centre = nullptr;
    ModelWorld world;
    world.cameras.cameras.push_back(pairedCamera(camera, QStringLiteral("ILCE-7M4"), QStringLiteral("cam")));
    app::AppServices services = world.services();
    // The factory gives the centre away and keeps a bare pointer to it for the test. That pointer
    // owns nothing and must not be used after the model is reset.
    services.makeNotifier = [&service, &centre] {
        auto made = std::make_unique<app::NotificationCentre>(service);
        centre = made.get();
        return std::unique_ptr<app::Notifier>(std::move(made));
    };
    auto model = runTask([&] { return app::AppModel::make(std::move(services)); });
    ASSERT_TRUE(centre);
    // Whatever was written while the model was made must not count among the answers compared
    // below.
    world.journal->clear();

    const QString cameraText = camera.toString(QUuid::WithoutBraces);
    const auto show = [&](const QString& identifier, const QString& category) {
        // Waiting for the count to grow before the next one is added keeps the order, and with it
        // the numbers 1 and 2 that the signals below refer to.
        const qsizetype before = centre->shown().size();
        centre->add(
            {identifier, QStringLiteral("Title"), QString(), category, {{QStringLiteral("camera"), cameraText}}});
        ASSERT_TRUE(testsupport::waitUntil([&] { return centre->shown().size() > before; }));
    };
    // The daemon numbers its notifications from 1 in the order they are shown.
    show(QStringLiteral("left-on-") + cameraText, QStringLiteral("left-on"));
    show(QStringLiteral("camera-on-") + cameraText, QStringLiteral("camera-on"));

    // Number 1 is the left-on notification, and the string is the key of the chosen action.
    emitFromDaemon(connection, QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                   {QVariant::fromValue(1u), QStringLiteral("switch-off")});
    // Dismissed by the user (reason 2): the switch-on prompt is answered "not now".
    emitFromDaemon(connection, QStringLiteral("NotificationClosed"), QStringLiteral("uu"),
                   {QVariant::fromValue(2u), QVariant::fromValue(2u)});
    const QStringList expected {"camera aaaaaaaa 再试关机", "camera aaaaaaaa 取消"};
    // The wait ends at two or more entries, so a surplus one already written shows up as a
    // difference in the comparison rather than as a timeout.
    EXPECT_TRUE(testsupport::waitUntil([&] { return world.journal->size() >= expected.size(); }));
    EXPECT_EQ(*world.journal, expected);
    model.reset();
    daemon.kill();
    daemon.waitForFinished(5000);
}
