/*
 * Drives an AppModel, built over the fakes in a ModelWorld, through its camera actions: choosing,
 * approving, pairing, network setup, removing and answering the switch-on prompt. A typical test
 * fills the world, calls make(), clears the journal of what the setup wrote, acts, and then
 * compares the journal, the model's state or what was stored. State and posted entries are read
 * straight after the call, while saving and vault work finish later and are polled with waitUntil.
 * That something does not happen can only be checked after a fixed pause, which settle() gives.
 */
#include "ModelFakes.h"
#include "Shots.h"

#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/PTPSession/PTPSession.h"

#include "support/RunTask.h"
#include "support/StandardStreams.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace modeltest;
using app::AppModel;
using kit::Version;
using testsupport::waitUntil;

namespace {

// The ids differ within their first eight digits because journal entries carry just those, as in
// "camera bbbbbbbb".
const QUuid first("{aaaaaaaa-0000-0000-0000-000000000001}");
const QUuid second("{bbbbbbbb-0000-0000-0000-000000000002}");
const QUuid third("{cccccccc-0000-0000-0000-000000000003}");

// Order and keys both matter: the removal tests expect a neighbour by its position, and card shots
// are recorded under "cam-a" and "cam-b". The active id is stored as given, without a check that
// it is in the list.
kit::CameraList threeCameras(std::optional<QUuid> active)
{
    kit::CameraList list;
    list.cameras = {
        pairedCamera(first, QStringLiteral("ILCE-7M4"), QStringLiteral("cam-a")),
        pairedCamera(second, QStringLiteral("ZV-E10"), QStringLiteral("cam-b"), QStringLiteral("Vlog"), std::nullopt),
        pairedCamera(third, QStringLiteral("ILCE-6700"), QStringLiteral("cam-c"))};
    list.active = active;
    return list;
}

// Runs 50 ms of waiting so that pending work can show itself before a test claims that nothing
// happened. An effect slower than that goes unnoticed, so use waitUntil for anything that is
// expected to happen.
void settle()
{
    auto wait = [] { return kit::sleepFor(std::chrono::milliseconds(50)); };
    runTask(wait);
}

// Keeps the order of the entries, so comparing the result with a list also checks the sequence.
// The pattern is anchored and ends in a space; an entry that merely mentions one of these words
// further on is left out.
QStringList posts(const ModelWorld& world)
{
    return world.journal->filter(QRegularExpression("^(camera|pairing|setup|permissions|forget) "));
}

} // namespace

TEST(ChooseCamera, OnlyAnotherPairedCameraBecomesActive)
{
    ModelWorld world;
    world.cameras = threeCameras(first);
    auto model = world.make();
    // Gives the later switch something to clear; otherwise the check for empty new items would
    // hold from the start.
    model->setNewItems({7});
    world.journal->clear();
    // Two choices that must do nothing: the camera that is already active, and an id that is not
    // in the list.
    model->chooseCamera(first);
    model->chooseCamera(QUuid::createUuid());
    // Nothing to wait for: nothing may be posted or saved.
    settle();
    EXPECT_TRUE(world.journal->isEmpty()) << world.journal->join(", ").toStdString();
    EXPECT_FALSE(world.savedCameras);

    model->chooseCamera(second);
    // The new active camera is visible as soon as the call returns; only the saved copy needs
    // waiting for.
    EXPECT_EQ(model->cameraList().active, second);
    EXPECT_EQ(model->state().cameras.activeKey, "cam-b");
    EXPECT_TRUE(model->state().newItems.isEmpty());
    EXPECT_EQ(posts(world), QStringList {"camera bbbbbbbb 点连接"});
    ASSERT_TRUE(waitUntil([&] { return world.savedCameras.has_value(); }));
    EXPECT_EQ(world.savedCameras->active, second);
}

TEST(RequestApproval, RefreshesThenTellsTheSessionsThenAsks)
{
    struct Case {
        bool user;
        bool session;
        QStringList posts;
    };
    // The session flag decides the second entry and the user flag the third. The refresh comes
    // first in both cases.
    const Case cases[] = {
        {false, false, {"permissions refresh on", "permissions 没有相机在会话", "permissions 自动请求批准"}},
        {true, true, {"permissions refresh on", "permissions 有相机在会话", "permissions 用户请求批准"}},
    };
    for (const Case& c : cases) {
        ModelWorld world;
        auto model = world.make();
        model->setAllowHotspot(true);
        world.runtime->session = c.session;
        world.journal->clear();
        model->requestApproval(c.user);
        // Whole lists are compared, so a swapped order fails just as a missing entry does.
        EXPECT_EQ(world.journal->filter("permissions"), c.posts);
    }
    // The permissions side's request is the user's.
    ModelWorld world;
    auto model = world.make();
    world.journal->clear();
    // Calls the callback on the fake directly, in place of a call to requestApproval. The request
    // is the final entry of the sequence, so looking at the last one is enough.
    world.permissions->onRequestWiFi();
    EXPECT_EQ(world.journal->last(), "permissions 用户请求批准");
}

TEST(StartPairing, AVaultComesFirst)
{
    for (const bool withVault : {false, true}) {
        ModelWorld world;
        // Has to be set before make(), so that the model starts out with or without a vault.
        world.withVault = withVault;
        auto model = world.make();
        world.journal->clear();
        model->startPairing();
        EXPECT_TRUE(model->showManage());
        // Both cases open the manage view. Without a vault it lands on the vault tab and no
        // pairing is posted; with one it lands on the devices tab and pairing starts.
        EXPECT_EQ(model->state().manageTab, withVault ? app::ManageTab::devices : app::ManageTab::vault);
        EXPECT_EQ(posts(world), withVault ? QStringList {"pairing 开始配对"} : QStringList {});
    }
}

// Every pairing step, a failure too, is the model's pairing state (what the Devices page's row
// shows), and none raises the window's alert.
TEST(StartPairing, AFailureIsTheRowsNotTheAlerts)
{
    ModelWorld world;
    auto model = world.make();
    // Connected before the first step, so the count at the end covers the whole sequence.
    QSignalSpy shown(model.get(), &AppModel::errorShown);
    // The empty step sits between a failure and a stale bond, which shows that the state can be
    // cleared and then set again.
    const std::optional<app::PairingStep> steps[] = {
        app::PairingStep::searching(),
        app::PairingStep::found(QStringLiteral("ILCE-7M4")),
        app::PairingStep::failed(QStringLiteral("No Bluetooth here.")),
        app::PairingStep::failed(QStringLiteral("Pairing did not work. Try again.")),
        std::nullopt,
        app::PairingStep::staleBond(QStringLiteral("ILCE-7M4")),
    };
    for (const std::optional<app::PairingStep>& step : steps) {
        model->setPairing(step);
        EXPECT_EQ(model->state().pairing, step) << (step ? step->text.toStdString() : "none");
    }
    EXPECT_EQ(shown.count(), 0);
}

// The unknown id goes first, so a single entry for the third camera proves it was ignored. The
// third camera is not the active one: being paired is enough.
TEST(StartNetworkSetup, OnlyForAPairedCamera)
{
    ModelWorld world;
    world.cameras = threeCameras(first);
    auto model = world.make();
    world.journal->clear();
    model->startNetworkSetup(QUuid::createUuid());
    model->startNetworkSetup(third);
    EXPECT_EQ(posts(world), QStringList {"setup start cccccccc"});
}

// A session whose camera was removed while its channel opened is none of the model's: no session
// without a session camera, and the session of another camera stays.
TEST(SessionStarted, ASessionOfACameraRemovedMeanwhileIsDropped)
{
    ModelWorld world;
    world.cameras = threeCameras(first);
    auto model = world.make();
    // Every call makes a new object, so the pointer comparisons below tell one session from
    // another even though their arguments are equal.
    const auto session = [] {
        return std::make_shared<kit::PTPSession>(QStringLiteral("127.0.0.1"), 9, QStringLiteral("g"));
    };
    // An id that was never in the list stands in for the removed camera; either way the model
    // finds no record of it.
    const QUuid removed = QUuid::createUuid();
    model->sessionStarted(session(), removed);
    EXPECT_EQ(model->state().session, nullptr);
    EXPECT_EQ(model->state().sessionCamera, std::nullopt);

    const std::shared_ptr<kit::PTPSession> kept = session();
    model->sessionStarted(kept, first);
    model->sessionStarted(session(), removed);
    // Compares pointers: the refused session must neither replace nor clear the one already held.
    EXPECT_EQ(model->state().session, kept);
    EXPECT_EQ(model->state().sessionCamera, first);
    // Lets work begun by the accepted session run while the model and the world still exist.
    settle();
}

// An unconfirmed removal only notes the id as pending, and only if the camera is paired. The list
// keeps its three cameras and nothing reaches the journal.
TEST(RemoveCamera, UnconfirmedOnlyParksTheCamera)
{
    ModelWorld world;
    world.cameras = threeCameras(first);
    auto model = world.make();
    world.journal->clear();
    model->removeCamera(QUuid::createUuid(), false);
    EXPECT_EQ(model->state().pendingCameraRemoval, std::nullopt);
    model->removeCamera(second, false);
    EXPECT_EQ(model->state().pendingCameraRemoval, second);
    EXPECT_EQ(model->cameraList().cameras.size(), 3);
    EXPECT_TRUE(world.journal->isEmpty());
}

TEST(RemoveCamera, ConfirmedInOrderAndTheNextCameraBecomesActive)
{
    struct Case {
        const char* name;
        kit::CameraList list;
        QUuid removed;
        std::optional<QUuid> active;
    };
    kit::CameraList one;
    one.cameras = {threeCameras(first).cameras[0]};
    one.active = first;
    // The camera that moves into the freed position becomes active, or the new last one if there
    // is none. Removing position 2 of three leaves the third camera there; removing position 3
    // falls back to the second. A camera that was not active leaves the choice alone, and an empty
    // list has no active camera.
    const Case cases[] = {
        {"the active camera at position 2", threeCameras(second), second, third},
        {"the active camera at the end", threeCameras(third), third, second},
        {"another camera", threeCameras(first), third, first},
        {"the only camera", one, first, std::nullopt},
    };
    for (const Case& c : cases) {
        ModelWorld world;
        world.cameras = c.list;
        auto model = world.make();
        // Setup camera, info and pending removal are all filled beforehand, so that the checks
        // below see them being cleared. The info goes in every case, even when another camera than
        // the active one is removed.
        model->setSetupCamera(c.removed);
        model->setInfo(kit::CameraInfo {"ILCE-7M4", "2.0", std::nullopt});
        model->removeCamera(c.removed, false);
        world.journal->clear();
        model->removeCamera(c.removed, true);
        const QString removed = c.removed.toString(QUuid::WithoutBraces).left(8);
        // The running setup is cancelled before the camera is forgotten.
        EXPECT_EQ(posts(world), (QStringList {"setup 取消", "forget " + removed})) << c.name;
        EXPECT_EQ(model->state().pendingCameraRemoval, std::nullopt) << c.name;
        EXPECT_EQ(model->cameraList().record(c.removed), std::nullopt) << c.name;
        EXPECT_EQ(model->cameraList().active, c.active) << c.name;
        EXPECT_EQ(model->state().info, std::nullopt) << c.name;
        // Waits for the shorter list rather than for any save, since a save with the full list
        // would not count.
        ASSERT_TRUE(waitUntil([&] {
            return world.savedCameras && world.savedCameras->cameras.size() == c.list.cameras.size() - 1;
        })) << c.name;
        EXPECT_EQ(world.savedCameras->cameras.size(), c.list.cameras.size() - 1) << c.name;
    }
}

namespace {

// Reads the index, not the model's state. An unknown key gives false as well, so a missing shot
// looks the same as one that has left the card.
bool onCard(const ModelWorld& world, const QString& key)
{
    for (const kit::CameraItem& item : world.index().allItems()) {
        if (item.key == key)
            return item.onCard;
    }
    return false;
}

} // namespace

// Follows one removal through three models over the same world. The scopes end the first two
// models, so what the third knows of the removal has to come from the app database.
TEST(RemoveCamera, ItsShotsLeaveTheCardOnceTheVaultCanBeWritten)
{
    ModelWorld world;
    world.cameras = threeCameras(first);
    // One shot for each of two cameras: b1 has to leave the card, while a1 shows that the other
    // camera's shots are not touched.
    world.index().recordCardShot("b1", "cam-b", still("b1", wallClock(2024, 5, 1)));
    world.index().recordCardShot("a1", "cam-a", still("a1", wallClock(2024, 5, 2)));
    world.leaseIsOther = true;
    const QString folder = world.dir.filePath("vault");
    // Removals are kept per vault, under this prefix and the folder's path.
    const QString vault = "folder:" + folder;
    {
        auto model = world.make();
        world.archive->folder = folder;
        world.archive->writable = false;
        // Captures standard output, because postponing the marking is normal and must not be
        // logged.
        QByteArray said = testsupport::standardOutputOf([&] {
            model->removeCamera(second, true);
            // Nothing to wait for: the removal must say nothing.
            settle();
        });
        EXPECT_TRUE(said.isEmpty()) << said.toStdString();
        EXPECT_TRUE(onCard(world, "b1")) << "another computer holds the lease";
        // The entry holds the camera's key, not its id, since the key is what the shots are
        // recorded under.
        EXPECT_EQ(world.appDatabase->removedCameras(vault), QStringList {"cam-b"});
    }
    {
        // Another vault's index is not this camera's to mark, even over the same working copy.
        auto model = world.make();
        // Changing the folder changes the vault's name while the index stays the same, so the kept
        // entry no longer matches.
        world.archive->folder = world.dir.filePath("other");
        world.archive->hooks.onWritable();
        // Nothing to wait for: the shots must stay on the card.
        settle();
        EXPECT_TRUE(onCard(world, "b1"));
        EXPECT_EQ(world.appDatabase->removedCameras(vault), QStringList {"cam-b"});
    }
    // After a restart, the first time the vault becomes writable.
    auto model = world.make();
    world.archive->folder = folder;
    world.archive->writable = false;
    // The callback alone must not be enough: the vault still reports that it cannot be written, so
    // the entry stays for the next time.
    world.archive->hooks.onWritable();
    // Nothing to wait for: the shots must stay on the card.
    settle();
    EXPECT_TRUE(onCard(world, "b1"));
    world.archive->writable = true;
    world.archive->hooks.onWritable();
    // Waits for both effects, the marked shot and the dropped entry, as they need not become
    // visible together.
    ASSERT_TRUE(waitUntil([&] { return !onCard(world, "b1") && world.appDatabase->removedCameras(vault).isEmpty(); }));
    EXPECT_TRUE(onCard(world, "a1"));
    EXPECT_TRUE(world.appDatabase->removedCameras(vault).isEmpty());
    EXPECT_FALSE(model->state().byID.value(kit::CameraItem::idFor(u"b1")).onCard) << "the library was reloaded";

    // With the vault writable, the shots leave the card at once and nothing is kept.
    model->removeCamera(first, true);
    ASSERT_TRUE(waitUntil([&] { return !onCard(world, "a1"); }));
    EXPECT_TRUE(world.appDatabase->removedCameras(vault).isEmpty());
}

TEST(RemoveCamera, AFailureToKeepTheRemovedCameraIsLogged)
{
    ModelWorld world;
    world.cameras = threeCameras(first);
    world.leaseIsOther = true;
    auto model = world.make();
    world.archive->folder = world.dir.filePath("vault");
    world.archive->writable = false;
    // Makes the later write fail. The table goes only after make(), so the model is built on a
    // complete database.
    world.appDatabase->sql().execute("DROP TABLE removed_cameras");
    const QByteArray said = testsupport::standardOutputOf([&] {
        model->removeCamera(second, true);
        // The wait belongs inside the capture: the message may come after removeCamera returns,
        // and would be missed once the capture has ended.
        EXPECT_TRUE(waitUntil(
            [] { return testsupport::writtenSoFar(stdout).contains("Cannot keep the removed camera for later: "); }));
    });
    EXPECT_TRUE(said.contains("Cannot keep the removed camera for later: ")) << said.toStdString();
}

TEST(RemoveCamera, PairedAgainItsRemovalIsForgotten)
{
    ModelWorld world;
    world.cameras = threeCameras(first);
    world.index().recordCardShot("b1", "cam-b", still("b1", wallClock(2024, 5, 1)));
    world.leaseIsOther = true;
    auto model = world.make();
    world.archive->folder = world.dir.filePath("vault");
    world.archive->writable = false;
    model->removeCamera(second, true);
    const QString vault = "folder:" + world.dir.filePath("vault");
    ASSERT_TRUE(waitUntil([&] { return world.appDatabase->removedCameras(vault) == QStringList {"cam-b"}; }));
    // A second vault's entry for the same camera, to show that pairing again clears the removal
    // for every vault and not just the open one.
    world.appDatabase->addRemovedCamera("cam-b", "folder:/elsewhere");
    ASSERT_EQ(world.appDatabase->removedCameras(vault), QStringList {"cam-b"});
    // The full list brings the second camera back, which counts as pairing it again.
    model->setCameraList(threeCameras(first));
    ASSERT_TRUE(waitUntil([&] {
        return world.appDatabase->removedCameras(vault).isEmpty()
            && world.appDatabase->removedCameras("folder:/elsewhere").isEmpty();
    }));
    EXPECT_TRUE(world.appDatabase->removedCameras(vault).isEmpty());
    EXPECT_TRUE(world.appDatabase->removedCameras("folder:/elsewhere").isEmpty());
    // A leftover entry would now take b1 off the card, as in the test of the postponed removal
    // above.
    world.archive->writable = true;
    world.archive->hooks.onWritable();
    // Nothing to wait for: the shots must stay on the card.
    settle();
    EXPECT_TRUE(onCard(world, "b1")) << "a paired camera's shots stay on its card";
}

TEST(CameraPrompts, AskingAndStuckCamerasAndTheSwitchOnAnswer)
{
    ModelWorld world;
    world.cameras = threeCameras(first);
    auto model = world.make();
    FakeRuntime& runner = *world.runtime;
    runner.tracked = {first, second};
    // The first camera comes earlier in the tracked list but only has WANT, which is not asking,
    // so the search must pass over it.
    runner.nodes[first] = {{"用户", "WANT"}};
    runner.nodes[second] = {{"用户", "ASKING"}, {"软件·欠账", "STUCK"}, {"相机", "OFF"}};
    EXPECT_EQ(model->askingCamera(), second);
    EXPECT_EQ(model->stuckCamera(), second);
    // Replaces the whole map, so the STUCK node goes too and both questions lose their answer.
    runner.nodes[second] = {{"用户", "IDLE"}};
    EXPECT_EQ(model->askingCamera(), std::nullopt);
    EXPECT_EQ(model->stuckCamera(), std::nullopt);

    // A yes needs the camera's own node to be ON. A no is posted regardless: the second camera has
    // no such node here, and the third has no nodes at all.
    runner.nodes[first] = {{"相机", "ON"}};
    world.journal->clear();
    model->answerSwitchOnPrompt(first, true);
    model->answerSwitchOnPrompt(second, false);
    model->answerSwitchOnPrompt(third, false);
    EXPECT_EQ(posts(world), (QStringList {"camera aaaaaaaa 点连接", "camera bbbbbbbb 取消", "camera cccccccc 取消"}));

    world.journal->clear();
    // The second camera is not switched on any more, so a late yes posts nothing and leaves only a
    // log line, which writes the id in capitals.
    const QByteArray said = testsupport::standardOutputOf([&] { model->answerSwitchOnPrompt(second, true); });
    EXPECT_TRUE(posts(world).isEmpty());
    EXPECT_TRUE(said.contains("Camera BBBBBBBB: the switch-on prompt was answered after the camera left switched-on; "
                              "ignored."))
        << said.toStdString();
}
