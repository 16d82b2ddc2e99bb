/*
 * Puts an app model on a world of fakes, pushes events into it from outside (vault hooks, system
 * events, the Bluetooth permission, notification answers) and checks what it does. The effects
 * show in two places: the world's journal, one ordered list of texts that the fakes write to, and
 * the model's own state. What the model reads at its start, such as cameras, shots and whether
 * there is a vault, has to be set before it is made. Tests that compare the whole journal clear it
 * after that, so that entries from the start don't count.
 */
#include "ModelFakes.h"
#include "Shots.h"

#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Platform/DesktopSystemEvents.h"

#include "support/PrivateBus.h"
#include "support/RunTask.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace modeltest;
using app::AppModel;
using app::NotificationAnswer;
using kit::Version;

namespace {

// The two differ from the first digit on, because the journal names a camera by its first eight:
// "camera aaaaaaaa 取消" can only mean this one.
const QUuid first("{aaaaaaaa-0000-0000-0000-000000000001}");
const QUuid second("{bbbbbbbb-0000-0000-0000-000000000002}");

// Gives the first camera a fifth argument, "A7", and the second none; the folder check in the
// hooks test relies on that difference.
kit::CameraList twoCameras(std::optional<QUuid> active)
{
    kit::CameraList list;
    list.cameras = {
        pairedCamera(first, QStringLiteral("ILCE-7M4"), QStringLiteral("cam-a"), std::nullopt, QStringLiteral("A7")),
        pairedCamera(second, QStringLiteral("ZV-E10"), QStringLiteral("cam-b"))};
    list.active = active;
    return list;
}

// Lets the event loop run the spawned tasks.
void settle()
{
    // A fixed pause instead of a condition, for answers that should cause nothing: a wait for "at
    // least zero entries" would be over at once and prove nothing.
    auto wait = [] { return kit::sleepFor(std::chrono::milliseconds(50)); };
    runTask(wait);
}

} // namespace

// Calls the hooks as the vault would, in an order where later steps build on earlier ones: the
// vault first turns unwritable, then writable again, then ready, and at last the model is
// destroyed.
TEST(VaultHooks, EachHookDoesItsPart)
{
    ModelWorld world;
    world.cameras = twoCameras(first);
    auto model = world.make();
    FakeArchive& vault = *world.archive;
    // The hooks are called directly below, so the test must end here if one was not set.
    ASSERT_TRUE(vault.hooks.onChange && vault.hooks.onWritable && vault.hooks.onReady && vault.hooks.onHealth
                && vault.hooks.cameraFolders);

    // Just one entry for two paired cameras: cam-b has no folder name and is left out.
    EXPECT_EQ(vault.hooks.cameraFolders(), (QHash<QString, QString> {{"cam-a", "A7"}}));

    // Written straight to the index, so the model can learn of the shot only through the hook. The
    // reload finishes later, hence the wait.
    world.index().recordCardShot("new", "cam-a", still("new", wallClock(2024, 5, 1)));
    vault.hooks.onChange();
    EXPECT_TRUE(testsupport::waitUntil([&] { return model->state().byID.contains(kit::CameraItem::idFor(u"new")); }));

    world.journal->clear();
    // The hook carries no value; the flag has to change before the call, since the model reads it
    // from the vault.
    vault.writable = false;
    vault.hooks.onWritable();
    EXPECT_EQ(*world.journal, (QStringList {"global 不可用", "cloud 戳"}));
    // The thumbnail index is read again before the upkeep starts the thumbnail maker.
    model->setThumbnails({7});
    // Writes the signal into the same journal as the fakes, so that its place among their entries
    // can be compared. Connected after setThumbnails, so that a signal from that call is not
    // recorded.
    QObject::connect(model.get(), &AppModel::thumbnailsChanged, [&] { world.journal->append("thumbnails"); });
    // A shot recorded under the paired camera's identifier moves to the camera's key.
    world.index().recordCardShot("early", kit::uuidText(first), still("early", wallClock(2024, 4, 1)));
    world.journal->clear();
    vault.writable = true;
    vault.hooks.onWritable();
    // The thumbnails entry may come after the hook has returned, so the count is awaited first and
    // the exact order compared afterwards.
    EXPECT_TRUE(testsupport::waitUntil([&] { return world.journal->size() >= 3; }))
        << world.journal->join(", ").toStdString();
    EXPECT_EQ(*world.journal, (QStringList {"global 可用", "cloud 戳", "thumbnails"}));
    // Recorded under the first camera's UUID text, the shot now carries that camera's key, cam-a.
    // There is no further wait: the move must be done by the time the third entry is there.
    EXPECT_EQ(world.index().item("early")->camera, QStringLiteral("cam-a"));

    // The ready vault refreshes the index and lets the thumbnail maker run again.
    model->setWaitingForCheck(true);
    world.journal->clear();
    vault.hooks.onReady();
    // Compared without a wait: both entries must be written before the hook returns.
    EXPECT_EQ(*world.journal, (QStringList {"cloud skipped cleared", "cloud 戳"}));
    EXPECT_FALSE(model->state().waitingForCheck);

    // Once the model is gone, the hooks do nothing.
    const app::Archive::Hooks hooks = vault.hooks;
    // The hooks were copied before this, so the calls below reach the very functions the model
    // handed out, now without a model behind them. The folder map that held cam-a must come back
    // empty.
    model.reset();
    hooks.onChange();
    hooks.onWritable();
    hooks.onReady();
    EXPECT_TRUE(hooks.cameraFolders().isEmpty());
}

TEST(SystemEvents, WakeTerminateAndBecomeActive)
{
    // Without a vault the wake leaves no entry at all, and ending the run still leaves the camera
    // networks.
    for (const bool withVault : {false, true}) {
        SCOPED_TRACE(withVault ? "with a vault" : "without a vault");
        ModelWorld world;
        world.withVault = withVault;
        auto model = world.make();
        world.journal->clear();
        world.events->wake();
        world.events->terminate();
        // The camera networks are left first, so that the vault is given back over this
        // computer's own network.
        if (withVault) {
            EXPECT_EQ(*world.journal, (QStringList {"vault wake", "leave camera networks", "vault 离开"}));
            EXPECT_TRUE(world.archive->waitOnLeave);
        } else {
            EXPECT_EQ(*world.journal, QStringList {"leave camera networks"});
        }
    }

    ModelWorld world;
    auto model = world.make();
    world.journal->clear();
    world.events->activate();
    EXPECT_EQ(*world.journal, (QStringList {"permissions 回到前台", "permissions recheck", "permissions 查本地网络"}));
    EXPECT_FALSE(model->showManage());

    // While pairing, becoming active reopens the closed sheet on its devices tab, and leaves an
    // open one as it is.
    model->setPairing(app::PairingStep::searching());
    // Starts from another tab, so that the devices tab seen below can only come from the
    // activation.
    model->setManageTab(app::ManageTab::sync);
    world.events->activate();
    EXPECT_TRUE(model->showManage());
    EXPECT_EQ(model->state().manageTab, app::ManageTab::devices);
    model->setManageTab(app::ManageTab::sync);
    world.journal->clear();
    world.events->activate();
    EXPECT_EQ(model->state().manageTab, app::ManageTab::sync);
    // The three permission steps ran again, which shows that the activation did arrive and left
    // the tab alone on purpose.
    EXPECT_EQ(world.journal->size(), 3);
}

// Replaces the fake events with the real desktop class on a private bus, so the path from the
// D-Bus signal to the vault is covered too.
TEST(SystemEvents, TheWakeFromLogindReachesTheVault)
{
    testsupport::LogindBus setup;
    START_LOGIND_BUS(setup);
    QDBusConnection& control = setup.control;
    ModelWorld world;
    app::AppServices services = world.services();
    QDBusConnection events = setup.bus.connect(QStringLiteral("events"));
    // The connection is captured by value because the services, and this function with them, are
    // moved into the model.
    services.makeSystemEvents = [events] {
        return std::unique_ptr<kit::SystemEvents>(std::make_unique<kit::DesktopSystemEvents>(events));
    };
    auto model = runTask([&] { return AppModel::make(std::move(services)); });
    world.journal->clear();
    testsupport::LogindMock::prepareForSleep(control, true);
    // logind sends the signal twice per sleep: true before it, false after it. Only the second is
    // a wake, so the journal must hold one entry and not two.
    testsupport::LogindMock::prepareForSleep(control, false);
    EXPECT_TRUE(testsupport::waitUntil([&] { return world.journal->contains("vault wake"); }));
    EXPECT_EQ(world.journal->count("vault wake"), 1);
}

// The callback only says that the permission may have changed; the status decides. Once made, the
// watcher stays the same object through repeated calls and even a later denial.
TEST(Watcher, MadeByTheFirstBluetoothPermissionOnly)
{
    ModelWorld world;
    world.cameras = twoCameras(first);
    auto model = world.make();
    EXPECT_EQ(model->watcher(), nullptr);
    world.permissions->onBluetoothAllowed();
    EXPECT_EQ(model->watcher(), nullptr) << "Bluetooth is not allowed yet";
    world.permissions->bluetoothStatus = app::Permissions::Status::allowed;
    world.permissions->onBluetoothAllowed();
    kit::CameraWatcher* made = model->watcher();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(world.central.scanHolders, 1) << "it watches the paired cameras";
    world.permissions->onBluetoothAllowed();
    world.permissions->bluetoothStatus = app::Permissions::Status::denied;
    world.permissions->onBluetoothAllowed();
    EXPECT_EQ(model->watcher(), made);
    // The journal is not cleared in this test, so the count covers the model's start as well.
    EXPECT_EQ(world.journal->count("watcher"), 1);
}

// Each row is one answer with the state before and after it. The start of the request identifier
// picks the kind of answer and the action picks what is done, except that "download-stop" must
// match as a whole.
TEST(NotificationAnswers, TheRequestIdentifierDecides)
{
    const QString a = first.toString(QUuid::WithoutBraces);
    const QString open = app::defaultNotificationAction;
    const uint64_t twelve = kit::CameraItem::idFor(u"A");
    const uint64_t thirtyFour = kit::CameraItem::idFor(u"B");
    // Mixes the two known shots with an empty part, a text that is no number, and numbers that
    // belong to no shot. Only A and B may end up selected.
    const QString shots = QString::number(twelve) + ",,x1," + QString::number(thirtyFour) + ", 56,-7";
    struct Case {
        const char* name;
        NotificationAnswer answer;
        // The camera nodes: the second camera's machine is in a session.
        bool secondInSession;
        // Compare with the active camera expected afterwards: a "left-on" answer for the first
        // camera moves it from second to first, but with the second in a session it stays second
        // and only the sheet opens.
        std::optional<QUuid> activeBefore;
        // Holds just the entries that begin with "camera " or "pairing "; others are filtered out
        // before comparing.
        QStringList journal;
        std::optional<QUuid> active;
        bool sheet;
        app::ManageTab tab;
        app::ItemIDs selection; // empty: the selection from before stays
    };
    using Tab = app::ManageTab;
    const Case cases[] = {
        {"camera-on clicked",
         {"camera-on-1", open, {{"camera", a}}},
         false,
         second,
         {"camera aaaaaaaa 点连接"},
         second,
         false,
         Tab::sync,
         {}},
        {"camera-on connect",
         {"camera-on-1", "connect", {{"camera", a}}},
         false,
         second,
         {"camera aaaaaaaa 点连接"},
         second,
         false,
         Tab::sync,
         {}},
        {"camera-on not now",
         {"camera-on-1", "not-now", {{"camera", a}}},
         false,
         second,
         {"camera aaaaaaaa 取消"},
         second,
         false,
         Tab::sync,
         {}},
        {"camera-on without a camera",
         {"camera-on-1", open, {{"camera", "not a uuid"}}},
         false,
         second,
         {},
         second,
         false,
         Tab::sync,
         {}},
        {"left-on switch off",
         {"left-on-1", "switch-off", {{"camera", a}}},
         false,
         second,
         {"camera aaaaaaaa 再试关机"},
         second,
         false,
         Tab::sync,
         {}},
        {"left-on of the active camera",
         {"left-on-1", open, {{"camera", a}}},
         false,
         first,
         {},
         first,
         true,
         Tab::devices,
         {}},
        {"left-on of another camera",
         {"left-on-1", open, {{"camera", a}}},
         false,
         second,
         {},
         first,
         true,
         Tab::devices,
         {}},
        {"left-on while the active camera is in a session",
         {"left-on-1", open, {{"camera", a}}},
         true,
         second,
         {},
         second,
         true,
         Tab::devices,
         {}},
        {"left-on without an active camera",
         {"left-on-1", open, {{"camera", a}}},
         false,
         std::nullopt,
         {},
         first,
         true,
         Tab::devices,
         {}},
        {"left-on another action",
         {"left-on-1", "later", {{"camera", a}}},
         false,
         second,
         {},
         second,
         false,
         Tab::sync,
         {}},
        {"pairing-lost clicked",
         {"pairing-lost-1", open, {{"camera", a}}},
         false,
         second,
         {"pairing 开始配对"},
         first,
         true,
         Tab::devices,
         {}},
        {"download-stop clicked", {"download-stop", open, {}}, false, second, {}, second, true, Tab::sync, {}},
        {"download-stop only as a prefix",
         {"download-stop-2", open, {}},
         false,
         second,
         {},
         second,
         false,
         Tab::sync,
         {}},
        {"backup shots",
         {"backup-1", open, {{"shots", shots}}},
         false,
         second,
         {},
         second,
         false,
         Tab::sync,
         {twelve, thirtyFour}},
        {"backup with only unknown shots",
         {"backup-1", open, {{"shots", "56,78"}}},
         false,
         second,
         {},
         second,
         false,
         Tab::sync,
         {}},
        {"backup without shots", {"backup-1", open, {}}, false, second, {}, second, false, Tab::sync, {}},
        {"backup another action",
         {"backup-1", "other", {{"shots", QString::number(twelve)}}},
         false,
         second,
         {},
         second,
         false,
         Tab::sync,
         {}},
        {"an unknown request", {"other-1", open, {{"camera", a}}}, false, second, {}, second, false, Tab::sync, {}},
    };
    for (const Case& c : cases) {
        ModelWorld world;
        world.cameras = twoCameras(c.activeBefore);
        // The keys match the identifiers computed above, and the shots must be in the index before
        // the model is made for the answers to find them.
        for (const char* key : {"A", "B"}) {
            world.index().addImported(key, QString(), 1, 1, {{Version::still, QString(key) + ".JPG", 5}});
            world.index().recordBackup(key, Version::still, QString(key) + ".JPG", 5);
        }
        auto model = world.make();
        world.runtime->tracked = {first, second};
        // Only this value varies between rows; it is what keeps the second camera active when
        // another one is asked for.
        world.runtime->nodes[second] = {{"软件·连接", c.secondInSession ? "USER_SESSION" : "IDLE"}};
        world.runtime->nodes[first] = {{"相机", "ON"}};
        model->setManageTab(Tab::sync);
        // A selection from before, so that an answer that leaves it shows apart from one that clears it.
        const app::ItemIDs before {thirtyFour};
        model->setSelection(before);
        world.journal->clear();

        world.notifier->onAnswer(c.answer);
        // An answer that posts nothing has nothing to wait for: only time shows none comes.
        settle();
        // Returns at once for rows that expect no entry, which is why the fixed pause comes first.
        // The exact comparison below then catches entries too many.
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return world.journal->filter(QRegularExpression("^(camera|pairing) ")).size() >= c.journal.size();
        })) << c.name;

        QStringList posts = world.journal->filter(QRegularExpression("^(camera|pairing) "));
        EXPECT_EQ(posts, c.journal) << c.name;
        EXPECT_EQ(model->cameraList().active, c.active) << c.name;
        EXPECT_EQ(model->showManage(), c.sheet) << c.name;
        EXPECT_EQ(model->state().manageTab, c.tab) << c.name;
        EXPECT_EQ(model->state().selection, c.selection.isEmpty() ? before : c.selection) << c.name;
        // Select mode goes on only when an answer selects shots; the selection set beforehand does
        // not turn it on by itself.
        EXPECT_EQ(model->state().selectMode, !c.selection.isEmpty()) << c.name;
    }
}
