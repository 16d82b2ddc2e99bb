// The progress report's bookkeeping, the urgency check and the end of the current download, and
// the session callbacks around them.
#include "TransfersWorld.h"

#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/PTPSession/PTPSession.h"

#include <gtest/gtest.h>

using namespace transferstest;
using namespace std::chrono_literals;

namespace {

// Records two raw and JPEG pairs on the card of cam-a and no backup of either, so a test starts
// with nothing downloaded and sets the queue, the current download and the session itself.
TransfersWorld speedWorld()
{
    return TransfersWorld([](kit::LibraryDatabase& index) {
        index.recordCardShot("s", "cam-a", pair("s", wallClock(2024, 5, 1), "S.ARW", "S.JPG"));
        index.recordCardShot("t", "cam-a", pair("t", wallClock(2024, 5, 2), "T.ARW", "T.JPG"));
    });
}

} // namespace

TEST(TransferSpeed, FollowsTheReportsOfTheCurrentShotOverFiveSeconds)
{
    // Made before the world: the model's minute ticker sleeps on it until the model goes.
    kit::VirtualClock clock;
    kit::Clock::use(&clock);
    TransfersWorld w = speedWorld();
    AppModel& model = *w.model;
    const uint64_t s = idOf("s");
    model.setCurrent(app::ActiveDownload {s, "S", 0, 20'000'000});
    w.world.journal->clear();

    // The report names t while s is current. Reports are matched by shot id, so neither the
    // received count nor the samples may move.
    model.updateTransferSpeed(idOf("t"), 500);
    EXPECT_EQ(model.state().current->received, 0u) << "another shot's report changes nothing";
    // A report of 0 bytes still becomes the first sample. It is the baseline the next report is
    // measured against, though nothing is posted for it.
    model.updateTransferSpeed(s, 0);
    EXPECT_TRUE(w.journal("^global").isEmpty()) << "no more bytes: nothing posted";
    EXPECT_EQ(model.state().samples.size(), 1);
    // 10,000,000 bytes in the 2 seconds since the baseline give 5,000,000 bytes per second.
    clock.advance(2s);
    model.updateTransferSpeed(s, 10'000'000);
    EXPECT_EQ(model.bytesPerSecond(), 5'000'000.0);
    EXPECT_EQ(w.journal("^global"), (QStringList {"global 写进去了"}));
    // The clock now stands at 8 seconds, so the samples taken at 0 and 2 seconds are 8 and 6
    // seconds old, both outside the five-second window. A speed needs two samples, so the last one
    // computed stays.
    clock.advance(6s);
    model.updateTransferSpeed(s, 12'000'000);
    EXPECT_EQ(model.state().samples.size(), 1) << "the older ones are dropped";
    EXPECT_EQ(model.bytesPerSecond(), 5'000'000.0) << "one sample leaves the speed as it was";
    model.setCurrent(std::nullopt);
    model.updateTransferSpeed(s, 13'000'000);
    EXPECT_EQ(model.state().samples.size(), 1) << "a late report is dropped";
    // The order matters: the model goes while the clock its ticker sleeps on is still installed,
    // and the global pointer is cleared before the local clock is destroyed, so no later test
    // finds a dangling one.
    w.model.reset();
    kit::Clock::use(nullptr);
}

// A lower rank is more urgent. The second argument is the rank of the work under way, and waiting
// work must rank strictly below it: 3 interrupts 4, but not another 3.
TEST(UrgencyCheck, OnlyStrictlyMoreUrgentWorkOfTheCameraInterrupts)
{
    TransfersWorld w = speedWorld();
    AppModel& model = *w.model;
    // With both thumbnails present no tile is waiting, so the answers below come from the manually
    // queued raw of t alone.
    model.setThumbnails(idsOf({"s", "t"}));
    model.setQueue({{idOf("t"), {Version::raw}}});
    model.setQueueOrder({idOf("t")});
    model.setQueueSource({{idOf("t"), kit::QueueSource::manual}});
    EXPECT_TRUE(model.moreUrgentWork(cameraA, 4)) << "manual work ranks 3";
    EXPECT_FALSE(model.moreUrgentWork(cameraA, 3)) << "equal ranks never interrupt";
    EXPECT_FALSE(model.moreUrgentWork(cameraB, 4)) << "no session: no snapshot";
    // Now s lacks its thumbnail and is on screen, which ranks 1 and so interrupts even work of
    // rank 2.
    model.setThumbnails(idsOf({"t"}));
    model.setOnScreen({idOf("s")});
    EXPECT_TRUE(model.moreUrgentWork(cameraA, 2)) << "a tile on screen ranks 1";
}

TEST(ClearCurrent, KeepsThePartialBytesOfAShotStillQueued)
{
    TransfersWorld w = speedWorld();
    AppModel& model = *w.model;
    model.setQueue({{idOf("s"), {Version::raw}}});
    model.setQueueOrder({idOf("s")});
    model.setCurrent(app::ActiveDownload {idOf("s"), "S", 5'000, 9'000});
    // The base of 8,000 is above the 5,000 bytes received. The shot keeps an entry of 0, where an
    // unsigned 5,000 - 8,000 would wrap to a huge count.
    model.setCurrentBase(8'000);
    model.clearCurrent();
    EXPECT_FALSE(model.state().current);
    EXPECT_EQ(model.state().partial, (QHash<uint64_t, uint64_t> {{idOf("s"), 0}}));
    // The second case starts from an empty map, and its base of 0 leaves 5,000 bytes that could be
    // kept. The map stays empty because t is not in the queue.
    model.setPartial({});
    model.setCurrent(app::ActiveDownload {idOf("t"), "T", 5'000, 9'000});
    model.setCurrentBase(0);
    model.clearCurrent();
    EXPECT_TRUE(model.state().partial.isEmpty()) << "a shot that left the queue keeps nothing";
}

TEST(SessionCallbacks, StartAndEndOfACameraSession)
{
    TransfersWorld w = speedWorld();
    AppModel& model = *w.model;
    auto session = std::make_shared<kit::PTPSession>(QStringLiteral("127.0.0.1"), 9, QStringLiteral("g"));
    // A failure from before the session must not outlast its start: the set is emptied when the
    // new session begins.
    model.setFailedThumbnails(idsOf({"s"}));
    model.sessionStarted(session, cameraB);
    EXPECT_EQ(model.state().sessionCamera, cameraB);
    EXPECT_TRUE(model.state().failedThumbnails.isEmpty());
    EXPECT_EQ(model.state().session, session);

    w.world.journal->clear();
    // The end of a session is matched by camera. A late end from cameraA must not tear down the
    // session that cameraB holds, nor write anything.
    model.sessionEnded(cameraA);
    EXPECT_EQ(model.state().session, session) << "another camera's end changes nothing";
    EXPECT_TRUE(w.world.journal->isEmpty());
    // A download is under way when the session ends, so the end has to clear it along with the
    // session and its camera.
    model.setCurrent(app::ActiveDownload {idOf("s"), "S", 1, 2});
    model.sessionEnded(cameraB);
    EXPECT_FALSE(model.state().session);
    EXPECT_FALSE(model.state().sessionCamera);
    EXPECT_FALSE(model.state().current);
    EXPECT_EQ(w.journal("^vault "), (QStringList {"vault 写回"}));
}

TEST(CameraCallbacks, PresenceDisconnectAndTheCameraList)
{
    TransfersWorld w = speedWorld();
    AppModel& model = *w.model;
    FakeRuntime& runtime = *w.world.runtime;
    runtime.tracked = {cameraA};
    // Presence has three answers: WOKEN counts as absent just like OFF, while IDLE means not
    // known, which differs from absent. An untracked camera, as cameraB below, is not known
    // either.
    const struct {
        const char* node;
        std::optional<bool> presence;
    } presences[] = {{"ON", true}, {"OFF", false}, {"WOKEN", false}, {"IDLE", std::nullopt}};
    for (const auto& p : presences) {
        runtime.nodes[cameraA][QStringLiteral("相机")] = QString::fromLatin1(p.node);
        EXPECT_EQ(model.presence(cameraA), p.presence) << p.node;
    }
    EXPECT_EQ(model.presence(cameraB), std::nullopt);

    w.world.journal->clear();
    model.disconnectActiveCamera();
    EXPECT_TRUE(w.journal("^camera").isEmpty()) << "neither in a session nor wanted";
    // A camera that is wanted but not yet in a session has its request cancelled. Once it is in a
    // user session the same call ends that session instead, although the node set here still says
    // WANT.
    runtime.nodes[cameraA][QStringLiteral("用户")] = QStringLiteral("WANT");
    model.disconnectActiveCamera();
    runtime.nodes[cameraA][QStringLiteral("软件·连接")] = QStringLiteral("USER_SESSION");
    model.disconnectActiveCamera();
    EXPECT_EQ(w.journal("^camera"), (QStringList {"camera aaaaaaaa 取消", "camera aaaaaaaa 用户断开"}));

    // The name is trimmed before it is stored, and one that is nothing but white space leaves the
    // camera without a nickname.
    model.renameCamera(cameraA, QStringLiteral("  \n "));
    EXPECT_FALSE(model.cameraList().record(cameraA)->nickname);
    model.renameCamera(cameraA, QStringLiteral(" Trip "));
    EXPECT_EQ(model.cameraList().record(cameraA)->nickname, QStringLiteral("Trip"));

    const kit::SSHCredentials login {QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("f1")};
    model.updateLogin(login, cameraA);
    EXPECT_EQ(model.cameraList().record(cameraA)->ssh, login);
    kit::SSHCredentials newer = login;
    // Only the fingerprint differs, which is enough for the whole login to be replaced.
    newer.fingerprint = QStringLiteral("f2");
    model.updateLogin(newer, cameraA);
    EXPECT_EQ(model.cameraList().record(cameraA)->ssh, newer) << "a new fingerprint replaces the login";
    EXPECT_TRUE(model.isSetupCamera(cameraA) == false);
}

TEST(CameraCallbacks, SavingRefreshesTheProfilesAndTheActiveCameraDropsItsInfo)
{
    TransfersWorld w = speedWorld();
    AppModel& model = *w.model;
    model.renameCamera(cameraB, QStringLiteral("Trip"));
    // Finds a profile by its serial in either list, the model's or the saved one, and returns
    // nothing if no profile has it.
    const auto profile = [](const kit::CameraList& list, const char* serial) -> std::optional<kit::CameraProfile> {
        for (const kit::CameraProfile& kept : list.profiles) {
            if (kept.serial == QLatin1String(serial))
                return kept;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(profile(model.cameraList(), "cam-b"));
    EXPECT_EQ(profile(model.cameraList(), "cam-b")->nickname, QStringLiteral("Trip"));
    // The model's list changes at once but the save arrives later, so it is awaited. The first
    // condition guards the dereference until something has been saved.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return w.world.savedCameras && profile(*w.world.savedCameras, "cam-b")
            && profile(*w.world.savedCameras, "cam-b")->nickname == QStringLiteral("Trip");
    }));
    EXPECT_EQ(profile(*w.world.savedCameras, "cam-b")->nickname, QStringLiteral("Trip")) << "saved with the list";

    // The info describes the camera that was active, so switching to another must drop it.
    model.setInfo(kit::CameraInfo {});
    model.setActiveCamera(cameraB);
    EXPECT_EQ(model.cameraList().active, cameraB);
    EXPECT_FALSE(model.state().info);
}

TEST(CameraCallbacks, PairingAgain)
{
    // Pairing needs a vault: without one the manage window opens at the vault tab and no pairing
    // is posted. With one, pairing starts in each case, but B becomes active only if A is idle,
    // since a user or backup session keeps A active.
    const struct Case {
        const char* name;
        bool vault;
        const char* activeLink; // the active camera A's "软件·连接" node
        QUuid active;           // after pairing B again
        app::ManageTab tab;
        QStringList posted;
    } cases[] = {
        {"without a vault", false, "IDLE", cameraA, app::ManageTab::vault, {}},
        {"A idle", true, "IDLE", cameraB, app::ManageTab::devices, {"pairing 开始配对"}},
        {"A in a user session", true, "USER_SESSION", cameraA, app::ManageTab::devices, {"pairing 开始配对"}},
        {"A in a backup session", true, "BACKUP_SESSION", cameraA, app::ManageTab::devices, {"pairing 开始配对"}},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps the active camera and the open tab of one case from
        // deciding the next.
        TransfersWorld w = speedWorld();
        AppModel& model = *w.model;
        w.world.runtime->tracked = {cameraA};
        w.world.runtime->nodes[cameraA][QStringLiteral("软件·连接")] = QString::fromLatin1(c.activeLink);
        if (!c.vault)
            model.setVault(nullptr);
        w.world.journal->clear();
        model.pairAgain(cameraB);
        EXPECT_EQ(model.cameraList().active, c.active) << c.name;
        EXPECT_TRUE(model.state().showManage) << c.name;
        EXPECT_EQ(model.state().manageTab, c.tab) << c.name;
        EXPECT_EQ(w.journal("^pairing "), c.posted) << c.name;
    }
}
