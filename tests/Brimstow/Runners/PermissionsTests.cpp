// The permissions and their runner: the statuses the machine's nodes show, and what this system's
// services answer (BlueZ's adapter on the mock, a notification server that is there or not, the
// local network's probe).
#include "Brimstow/Runners/SystemPermissions.h"

#include "tests/BrimstowKit/CameraLink/BlueZMock.h"

#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/Platform/BlueZCentral.h"
#include "BrimstowKit/Platform/FakeBluetoothCentral.h"
#include "BrimstowKit/Platform/FakeNotificationService.h"
#include "BrimstowKit/Platform/FakeWiFiNetwork.h"
#include "BrimstowKit/Platform/NotificationService.h"

#include "CameraMachine/Models/PermissionsWords.h"

#include "tests/support/PrivateBus.h"

#include <gtest/gtest.h>

#include <string>

using app::PermissionsRunner;
using app::SystemPermissions;
using Status = app::Permissions::Status;
using Item = SystemPermissions::Item;
using testsupport::CameraPeer;
using namespace std::chrono_literals;

// The private system bus of the BlueZ mock is started once for the program, by the pairing
// runner's tests.

namespace {

struct World {
    kit::FakeBluetoothCentral fakeCentral;
    std::shared_ptr<kit::FakeNotificationService> notifications = std::make_shared<kit::FakeNotificationService>();
    std::string_view probeAnswer = machine::PermissionsWords::Inputs::probeSent;
    int probes = 0;
    int marks = 0;

    PermissionsRunner::Services services(kit::BluetoothCentral* central = nullptr)
    {
        PermissionsRunner::Services made;
        made.central = central ? central : &fakeCentral;
        made.notifications = notifications;
        made.wifi = std::make_shared<kit::FakeWiFiNetwork>();
        made.probe = [this] {
            ++probes;
            return probeAnswer;
        };
        made.markLocalNetworkAsked = [this] { ++marks; };
        return made;
    }
};

TEST(Permissions, nodeIDsShowAsTheirStatus)
{
    const std::vector<std::pair<std::string, Status>> cases {
        {"ASKING", Status::asking},      {"RECHECK_WAIT", Status::asking},     {"RECHECK", Status::asking},
        {"ALLOWED", Status::allowed},    {"DENIED", Status::denied},           {"DENIED_WAIT", Status::denied},
        {"REFUSED", Status::denied},     {"APPROVED", Status::allowedThisRun}, {"UNKNOWN", Status::unknown},
        {"NOT_ASKED", Status::notAsked}, {"CHECKING", Status::notAsked},       {"allowed", Status::notAsked},
    };
    for (const auto& [node, status] : cases)
        EXPECT_EQ(SystemPermissions::status(node), status) << node;
    EXPECT_EQ(SystemPermissions::pageItems(false),
              (QList<Item> {Item::bluetooth, Item::localNetwork, Item::notifications}));
    EXPECT_EQ(SystemPermissions::pageItems(true),
              (QList<Item> {Item::bluetooth, Item::localNetwork, Item::notifications, Item::location}));
}

// Bluetooth follows BlueZ's adapter: powered is allowed, switched off or missing is refused, and
// switching it on lets the watcher start.
TEST(Permissions, bluetoothFollowsTheAdapterOnTheMock)
{
    if (!testsupport::PrivateSystemBus::ready())
        SKIP_UNLESS_CI("dbus-daemon is not installed (tools/packages/cameralink.list)");
    {
        // No BlueZ on the bus: no adapter.
        kit::BlueZCentral central;
        World world;
        SystemPermissions permissions(world.services(&central), false);
        EXPECT_EQ(permissions.bluetooth(), Status::denied);
    }
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    kit::BlueZCentral central;
    World world;
    SystemPermissions permissions(world.services(&central), false);
    int watching = 0;
    permissions.install([&watching] { ++watching; }, {});
    EXPECT_EQ(permissions.bluetooth(), Status::allowed);
    EXPECT_EQ(permissions.location(), Status::allowed);

    peer.send(QStringLiteral("power off"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return permissions.bluetooth() == Status::denied; }));
    peer.send(QStringLiteral("power on"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return permissions.bluetooth() == Status::allowed; }));
    EXPECT_EQ(watching, 1);
}

TEST(Permissions, theAdaptersStateBeforeItIsKnownIsUndecidedAndAskingPostsIt)
{
    World world;
    world.fakeCentral.setPower(kit::BluetoothPower::unknown);
    SystemPermissions permissions(world.services(), false);
    EXPECT_EQ(permissions.bluetooth(), Status::notAsked);
    permissions.request(Item::bluetooth);
    EXPECT_EQ(permissions.bluetooth(), Status::asking);
    int watching = 0;
    permissions.install([&watching] { ++watching; }, {});
    world.fakeCentral.setPower(kit::BluetoothPower::poweredOn);
    EXPECT_EQ(permissions.bluetooth(), Status::allowed);
    EXPECT_EQ(watching, 1);
}

// Notifications are allowed while a server answers and stay open while none does: asking finds
// out again rather than counting as a refusal.
TEST(Permissions, notificationsFollowTheServersPresence)
{
    {
        World world;
        SystemPermissions permissions(world.services(), false);
        EXPECT_EQ(permissions.notifications(), Status::notAsked);
        EXPECT_TRUE(testsupport::waitUntil([&] { return permissions.notifications() == Status::allowed; }));
    }
    testsupport::PrivateBus bus;
    START_PRIVATE_BUS(bus);
    World world;
    world.notifications.reset();
    PermissionsRunner::Services services = world.services();
    services.notifications = std::make_shared<kit::FreedesktopNotifications>(bus.connect(QStringLiteral("missing")));
    SystemPermissions permissions(std::move(services), false);
    // Nothing may be asked on its own: only time can show it.
    testsupport::spin(200ms);
    EXPECT_EQ(permissions.notifications(), Status::notAsked);
    permissions.request(Item::notifications);
    EXPECT_EQ(permissions.notifications(), Status::asking);
    EXPECT_TRUE(testsupport::waitUntil([&] { return permissions.notifications() == Status::notAsked; }));
}

TEST(Permissions, theLocalNetworkIsProbedOnlyOnceAsked)
{
    {
        World world;
        SystemPermissions permissions(world.services(), false);
        EXPECT_EQ(permissions.localNetwork(), Status::notAsked);
        EXPECT_EQ(world.probes, 0);
        permissions.request(Item::localNetwork);
        EXPECT_EQ(world.marks, 1);
        EXPECT_EQ(world.probes, 1);
        EXPECT_EQ(permissions.localNetwork(), Status::allowed);
    }
    // An earlier run asked: the probe decides at once.
    World world;
    SystemPermissions permissions(world.services(), true);
    EXPECT_EQ(world.probes, 1);
    EXPECT_EQ(world.marks, 0);
    EXPECT_EQ(permissions.localNetwork(), Status::allowed);
}

// An unreachable gateway is probed again a second later; the re-check shows as asking throughout,
// and its second node notifies no observer.
TEST(Permissions, anUnreachableProbeIsCheckedAgainWithoutANewNotice)
{
    kit::VirtualClock clock;
    kit::Clock::use(&clock);
    World world;
    world.probeAnswer = machine::PermissionsWords::Inputs::probeUnreachable;
    {
        SystemPermissions permissions(world.services(), true);
        int notices = 0;
        QObject::connect(&permissions, &SystemPermissions::localNetworkChanged, [&notices] { ++notices; });
        EXPECT_EQ(permissions.localNetwork(), Status::asking);
        clock.advance(1s);
        EXPECT_EQ(world.probes, 2);
        EXPECT_EQ(permissions.localNetwork(), Status::denied);
        EXPECT_EQ(notices, 1);
    }
    clock.settle();
    kit::Clock::use(nullptr);
}

TEST(Permissions, theWiFiRowAsksThroughTheModelOnly)
{
    World world;
    SystemPermissions permissions(world.services(), false);
    permissions.request(Item::wifi);
    int asked = 0;
    permissions.install({}, [&asked] { ++asked; });
    permissions.request(Item::wifi);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(permissions.wifi(), Status::notAsked);
}

} // namespace
