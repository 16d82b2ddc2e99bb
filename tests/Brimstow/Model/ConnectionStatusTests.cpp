/*
 * Checks what the model tells the views about the camera connection and the work in progress. Most
 * tests make a fresh ModelWorld, put a state into its fake runner, archive or cloud or into the
 * model's own setters, and compare the model's answer with a table of cases. Others count the
 * signals the model sends when a fake calls its hooks or a thumbnail changes. The number of shots
 * lacking a thumbnail, which the model keeps up to date between changes, is checked against a
 * plain recount of its state.
 */
#include "ModelFakes.h"
#include "Shots.h"

#include <gtest/gtest.h>

#include <utility>

using namespace modeltest;
using app::Activity;
using app::AppModel;
using app::Connection;
using app::ConnectStep;
using app::Wait;

namespace {

const QUuid camera("{aaaaaaaa-0000-0000-0000-000000000001}");

// The camera is in the list either way; without active the list names no active camera, which is
// different from having no camera at all.
kit::CameraList oneCamera(bool active)
{
    kit::CameraList list;
    list.cameras = {pairedCamera(camera, QStringLiteral("ILCE-7M4"), QStringLiteral("cam"))};
    if (active)
        list.active = camera;
    return list;
}

} // namespace

TEST(ConnectionStatus, FromTheActiveCamerasNodes)
{
    using Nodes = QHash<QString, QString>;
    struct Case {
        const char* name;
        bool active;
        // Whether the runner lists the camera as tracked. If not, its nodes and its failure are
        // ignored.
        bool tracked;
        // The current node of each domain of the camera's state machine, keyed by the domain's
        // name. A domain left out has no node.
        Nodes nodes;
        bool hotspot;
        std::optional<QString> failure;
        Connection status;
        // Has a value only in the cases where a tracked camera is wanted: ON gives true, while OFF
        // and also WOKEN give false, since a camera that was only woken still has to be switched
        // on. Elsewhere it is empty, which is not the same as false.
        std::optional<bool> woken;
        // Follows the 传输链路 domain: true while the camera's own access point is being built
        // (BUILD_AP) or is up (UP_AP), but only for an active camera that is tracked.
        bool usingHotspot;
    };
    const Nodes session {{"软件·连接", "USER_SESSION"}};
    // Takes the nodes by value, so session itself stays as it is and each case gets its own copy.
    // Calls can be nested to set more than one domain.
    const auto with = [](Nodes nodes, const QString& domain, const QString& node) {
        nodes.insert(domain, node);
        return nodes;
    };
    // The rows go by precedence. The first two set nodes, a failure and the hotspot and still
    // expect offline, so a missing or untracked camera beats everything else. A lost pairing beats
    // a running session, and a session is judged by its phase, where EXPIRED still counts as
    // connected. Without a session, a wanted camera is waited for or connected to: OFF waits for
    // the switch if the hotspot is not allowed, but goes on connecting if it is. A failure shows
    // only when none of these applies.
    const Case cases[] = {
        {"no active camera",
         false,
         true,
         {{"相机", "ON"}, {"传输链路", "UP_AP"}},
         true,
         "x",
         Connection::offline(),
         std::nullopt,
         false},
        {"not tracked yet", true, false, {{"用户", "WANT"}}, true, "x", Connection::offline(), std::nullopt, false},
        {"pairing lost wins over a session",
         true,
         true,
         with(session, "软件·配对", "LOST"),
         false,
         {},
         Connection::pairingLost(),
         std::nullopt,
         false},
        {"session working",
         true,
         true,
         with(session, "软件·会话阶段", "WORK"),
         false,
         {},
         Connection::connected(),
         std::nullopt,
         false},
        {"backup session expired",
         true,
         true,
         {{"软件·连接", "BACKUP_SESSION"}, {"软件·会话阶段", "EXPIRED"}},
         false,
         {},
         Connection::connected(),
         std::nullopt,
         false},
        {"session ready",
         true,
         true,
         with(session, "软件·会话阶段", "READY"),
         false,
         {},
         Connection::connecting(ConnectStep::card),
         std::nullopt,
         false},
        {"session listing",
         true,
         true,
         with(session, "软件·会话阶段", "LISTING"),
         false,
         {},
         Connection::connecting(ConnectStep::card),
         std::nullopt,
         false},
        {"session building",
         true,
         true,
         with(with(session, "软件·会话阶段", "BUILD"), "传输链路", "BUILD_AP"),
         false,
         {},
         Connection::connecting(ConnectStep::wifi),
         std::nullopt,
         true},
        {"session at another phase",
         true,
         true,
         with(session, "软件·会话阶段", "OPEN"),
         false,
         {},
         Connection::connecting(ConnectStep::camera),
         std::nullopt,
         false},
        {"wanted, off, no hotspot",
         true,
         true,
         {{"用户", "WANT"}, {"相机", "OFF"}},
         false,
         {},
         Connection::waiting(Wait::switchOn),
         false,
         false},
        {"wanted, off, hotspot allowed",
         true,
         true,
         {{"用户", "WANT"}, {"相机", "OFF"}},
         true,
         {},
         Connection::connecting(ConnectStep::camera),
         false,
         false},
        {"wanted, woken",
         true,
         true,
         {{"用户", "WANT"}, {"相机", "WOKEN"}},
         false,
         {},
         Connection::waiting(Wait::switchOn),
         false,
         false},
        {"wanted, on, first search",
         true,
         true,
         {{"用户", "WANT"}, {"相机", "ON"}, {"局域网", "FIRST_SEARCH"}},
         false,
         {},
         Connection::waiting(Wait::network),
         true,
         false},
        {"wanted, on, never seen",
         true,
         true,
         {{"用户", "WANT"}, {"相机", "ON"}, {"局域网", "NEVER"}},
         false,
         {},
         Connection::waiting(Wait::network),
         true,
         false},
        {"wanted, on, just on",
         true,
         true,
         {{"用户", "WANT"}, {"相机", "ON"}, {"局域网", "JUST_ON"}},
         false,
         {},
         Connection::waiting(Wait::network),
         true,
         false},
        {"wanted, on, waiting",
         true,
         true,
         {{"用户", "WANT"}, {"相机", "ON"}, {"局域网", "WAITING"}},
         false,
         {},
         Connection::waiting(Wait::network),
         true,
         false},
        {"wanted, on, found",
         true,
         true,
         {{"用户", "WANT"}, {"相机", "ON"}, {"局域网", "FOUND"}, {"传输链路", "UP_AP"}},
         false,
         {},
         Connection::connecting(ConnectStep::camera),
         true,
         true},
        {"not wanted, failed",
         true,
         true,
         {{"相机", "SLEEP"}},
         false,
         "The camera did not answer.",
         Connection::failed(ConnectStep::wifi, "The camera did not answer."),
         std::nullopt,
         false},
        {"not wanted, nothing going on", true, true, {}, true, {}, Connection::offline(), std::nullopt, false},
    };
    for (const Case& c : cases) {
        ModelWorld world;
        world.cameras = oneCamera(c.active);
        auto model = world.make();
        model->setAllowHotspot(c.hotspot);
        FakeRuntime& runner = *world.runtime;
        // The fake is filled after the model was made and no change is announced, so the three
        // answers have to be worked out from the runner at the time of the call.
        runner.nodes[camera] = c.nodes;
        if (c.tracked)
            runner.tracked = {camera};
        if (c.failure)
            runner.failures[camera] = *c.failure;
        EXPECT_EQ(model->connectionStatus(), c.status) << c.name;
        EXPECT_EQ(model->activeCameraWoken(), c.woken) << c.name;
        EXPECT_EQ(model->usingCameraHotspot(), c.usingHotspot) << c.name;
    }
}

TEST(ConnectionStatus, TheRunnersChangesReachTheViews)
{
    ModelWorld world;
    auto model = world.make();
    int changes = 0;
    QObject::connect(model.get(), &AppModel::cameraStatesChanged, [&changes] { ++changes; });
    // The weight of 10 tells the two signals apart: 11 is one of each, while two state changes and
    // no progress would give 2.
    QObject::connect(model.get(), &AppModel::cloudProgressChanged, [&changes] { changes += 10; });
    world.runtime->onStates();
    world.cloud->onProgress();
    EXPECT_EQ(changes, 11);
}

TEST(Activities, TheVaultsCheckUpdatesTheRows)
{
    using Health = app::Archive::Health;
    ModelWorld world;
    auto model = world.make();
    // The model has to set this hook while it is made; the steps below call it in the archive's
    // place.
    ASSERT_TRUE(world.archive->hooks.onHealth);
    int changes = 0;
    QObject::connect(model.get(), &AppModel::vaultHealthChanged, [&changes] { ++changes; });
    const std::pair<Health, QList<Activity>> steps[] = {
        {Health::checking, {Activity::checking()}},
        {Health::consistent, {}},
        {Health::repairing, {Activity::repairing()}},
    };
    for (const auto& [health, rows] : steps) {
        // The hook carries no value, so the new state must be in place before the call: a view
        // that hears the signal asks for the rows at once. Each call sends exactly one signal,
        // also when the rows become empty.
        world.archive->state = health;
        const int before = changes;
        world.archive->hooks.onHealth();
        EXPECT_EQ(changes, before + 1);
        EXPECT_EQ(model->activities(), rows);
    }
    // Once the model is gone, the hook does nothing.
    const app::Archive::Hooks hooks = world.archive->hooks;
    // The hooks were copied beforehand, because the archive they are read from is not to be
    // touched once the model is gone. An archive's late call may come after that, so the hook must
    // not reach into the model. The count stays at the 3 of the steps above.
    model.reset();
    hooks.onHealth();
    EXPECT_EQ(changes, 3);
}

TEST(Activities, RowsInTheirOrder)
{
    using Health = app::Archive::Health;
    struct Case {
        const char* name;
        bool withVault;
        Health health;
        // Reading times is shown as a repair. It adds no second row to a running check: with
        // checking, only the checking row appears.
        bool readingTimes;
        bool making;
        // How many shots lacked a thumbnail when the making began, the base of the fraction: 4 at
        // the start and 1 left give (4 - 1) / 4 = 0.75. If more are left than at the start, as
        // with 0 and 1, the fraction is 0 and neither negative nor a division by zero.
        int atStart;
        QStringList fetching;
        // Keyed by file name and shared by downloads and uploads. In the last case only c.JPG has
        // an entry, so the upload shows 0.5 and the download of a.ARW has no fraction.
        QHash<QString, double> progress;
        std::optional<app::CloudSync::Transfer> upload;
        QList<Activity> rows;
        bool noneLeft = false; // every shot with a downloaded version has its thumbnail
    };
    // The rows have a fixed order: check or repair, thumbnails, download, upload. Of several
    // fetches only the last is shown. A failed check gives no row of its own, as the case with one
    // of four left shows.
    const Case cases[] = {
        {"nothing", true, Health::consistent, false, false, 0, {}, {}, {}, {}},
        {"reading times while consistent",
         true,
         Health::consistent,
         true,
         false,
         0,
         {},
         {},
         {},
         {Activity::repairing()}},
        {"reading times while checking", true, Health::checking, true, false, 0, {}, {}, {}, {Activity::checking()}},
        {"repairing", true, Health::repairing, false, false, 0, {}, {}, {}, {Activity::repairing()}},
        {"reading times without a vault", false, Health::unknown, true, false, 0, {}, {}, {}, {Activity::repairing()}},
        {"thumbnails from nothing",
         true,
         Health::consistent,
         false,
         true,
         0,
         {},
         {},
         {},
         {Activity::thumbnails(0, 0)},
         true},
        {"thumbnails, one of four left",
         true,
         Health::failed,
         false,
         true,
         4,
         {},
         {},
         {},
         {Activity::thumbnails(1, 0.75)}},
        {"thumbnails, more left than at the start",
         true,
         Health::consistent,
         false,
         true,
         0,
         {},
         {},
         {},
         {Activity::thumbnails(1, 0)}},
        {"two fetches: the last one",
         true,
         Health::consistent,
         false,
         false,
         0,
         {"a.ARW", "b.ARW"},
         {{"a.ARW", 0.5}, {"b.ARW", 0.25}},
         {},
         {Activity::downloading("b.ARW", 0.25)}},
        {"a fetch without progress",
         true,
         Health::consistent,
         false,
         false,
         0,
         {"a.ARW"},
         {},
         {},
         {Activity::downloading("a.ARW", std::nullopt)}},
        {"an upload without progress",
         true,
         Health::consistent,
         false,
         false,
         0,
         {},
         {},
         app::CloudSync::Transfer {"c.JPG", 3, 9},
         {Activity::uploading("c.JPG", 3, 9, std::nullopt)}},
        {"everything at once",
         true,
         Health::checking,
         true,
         true,
         2,
         {"a.ARW"},
         {{"c.JPG", 0.5}},
         app::CloudSync::Transfer {"c.JPG", 1, 2},
         {Activity::checking(), Activity::thumbnails(1, 0.5), Activity::downloading("a.ARW", std::nullopt),
          Activity::uploading("c.JPG", 1, 2, 0.5)}},
    };
    for (const Case& c : cases) {
        ModelWorld world;
        world.withVault = c.withVault;
        auto model = world.make();
        // Without a vault there is no archive to set a state on; the health in that case is only
        // there to fill the field.
        if (world.archive)
            world.archive->state = c.health;
        model->setReadingTimes(c.readingTimes);
        model->setMakingThumbnails(c.making);
        model->setThumbnailsAtStart(c.atStart);
        // One shot with a downloaded version lacks a thumbnail; one has it; a damaged one counts
        // only while it is read again.
        model->setSynced({{1, {kit::Version::raw}}, {2, {kit::Version::raw}}, {3, {kit::Version::raw}}, {4, {}}});
        // With {2} shot 1 is the one left, with {1, 2} none is. Shot 4 has an empty set of
        // versions, so there is nothing to make a thumbnail from and it does not count.
        model->setThumbnails(c.noneLeft ? app::ItemIDs {1, 2} : app::ItemIDs {2});
        model->setDamaged({3});
        world.cloud->fetching = c.fetching;
        world.cloud->fractions = c.progress;
        world.cloud->upload = c.upload;
        EXPECT_EQ(model->activities(), c.rows) << c.name;
    }
}

TEST(Activities, ADamagedShotCountsWhileItIsReadAgain)
{
    ModelWorld world;
    auto model = world.make();
    model->setSynced({{3, {kit::Version::raw}}});
    model->setDamaged({3});
    // A damaged file would fail again, so its missing thumbnail is not counted as work to do until
    // a new read is under way.
    EXPECT_EQ(model->thumbnailProblemCounts(), 0);
    model->setRereading({3});
    EXPECT_EQ(model->thumbnailProblemCounts(), 1);
}

namespace {

// The shots lacking a thumbnail, counted afresh from the state.
int lackingCount(const app::ModelState& state)
{
    int count = 0;
    for (auto entry = state.synced.cbegin(); entry != state.synced.cend(); ++entry) {
        const uint64_t id = entry.key();
        // A shot counts if it has a version, has no thumbnail, and is either undamaged or being
        // read again. The model's own count must change whenever one of these four inputs does:
        // synced, thumbnails, damaged or rereading.
        if (!entry->empty() && !state.thumbnails.contains(id)
            && (!state.damaged.contains(id) || state.rereading.contains(id)))
            ++count;
    }
    return count;
}

} // namespace

// The thumbnail maker changes thumbnails and damaged one shot at a time, in place: each change that
// changes something notifies once, one that changes nothing not at all, and the count of shots
// lacking a thumbnail, kept between changes, is always the count made afresh from the state.
TEST(Activities, InPlaceThumbnailChangesNotifyOnceAndKeepTheCount)
{
    ModelWorld world;
    auto model = world.make();
    model->setSynced({{1, {kit::Version::raw}}, {2, {kit::Version::raw}}, {3, {kit::Version::raw}}, {4, {}}});
    model->setMakingThumbnails(true);
    int thumbnails = 0;
    int revisions = 0;
    int damaged = 0;
    int activities = 0;
    QObject::connect(model.get(), &AppModel::thumbnailsChanged, [&] { ++thumbnails; });
    QObject::connect(model.get(), &AppModel::thumbnailRevisionChanged, [&] { ++revisions; });
    QObject::connect(model.get(), &AppModel::damagedChanged, [&] { ++damaged; });
    QObject::connect(model.get(), &AppModel::activitiesChanged, [&] { ++activities; });
    // Recounts at each call, so it follows the steps and is not a number fixed at the start.
    const auto counted = [&] { return lackingCount(model->state()); };
    struct Step {
        const char* name;
        std::function<void()> change;
        // How often each signal is expected during this step alone. A stored thumbnail always
        // raises the revision, since its picture may be new, but thumbnailsChanged comes only if
        // the set of shots changes.
        int thumbnails, revisions, damaged;
    };
    // The steps build on each other and cannot be reordered. The count starts at 3 (shots 1, 2,
    // 3), falls to 2 when 1 is stored and to 1 when 2 is damaged, and rises to 2 when 2 is read
    // again. The new synced map leaves 3 and 5, damage to 5 makes it 1, and the set {3} makes it
    // 0. Storing 5 does not clear its damage, so healing it afterwards still notifies.
    const Step steps[] = {
        {"store 1", [&] { model->storeThumbnail(1); }, 1, 1, 0},
        {"store 1 again: a new revision only", [&] { model->storeThumbnail(1); }, 0, 1, 0},
        {"damage 2", [&] { model->markDamaged(2, true); }, 0, 0, 1},
        {"damage 2 again", [&] { model->markDamaged(2, true); }, 0, 0, 0},
        {"damage 4, which has no version", [&] { model->markDamaged(4, true); }, 0, 0, 1},
        {"reread 2", [&] { model->setRereading({2}); }, 0, 0, 0},
        {"heal 2 while read again", [&] { model->markDamaged(2, false); }, 0, 0, 1},
        {"heal 2 again", [&] { model->markDamaged(2, false); }, 0, 0, 0},
        {"store 4, which has no version", [&] { model->storeThumbnail(4); }, 1, 1, 0},
        {"a new synced map",
         [&] {
             model->setSynced({{3, {kit::Version::raw}}, {5, {kit::Version::still}}});
         },
         0, 0, 0},
        {"damage 5", [&] { model->markDamaged(5, true); }, 0, 0, 1},
        {"a new thumbnail set", [&] { model->setThumbnails({3}); }, 1, 0, 0},
        {"store 5, damaged", [&] { model->storeThumbnail(5); }, 1, 1, 0},
        {"heal 5", [&] { model->markDamaged(5, false); }, 0, 0, 1},
    };
    // The starting count is checked first, so a mismatch further down comes from a step and not
    // from the setup.
    ASSERT_EQ(model->thumbnailProblemCounts(), counted());
    for (const Step& step : steps) {
        thumbnails = revisions = damaged = 0;
        step.change();
        EXPECT_EQ(thumbnails, step.thumbnails) << step.name;
        EXPECT_EQ(revisions, step.revisions) << step.name;
        EXPECT_EQ(damaged, step.damaged) << step.name;
        EXPECT_EQ(model->thumbnailProblemCounts(), counted()) << step.name;
    }
    // activitiesChanged is only required to come at all; how often it comes is left open.
    EXPECT_GT(activities, 0);
}

// A listener of an in-place change may change the count's inputs itself, as a whole set or in
// place: what it changes is counted too.
TEST(Activities, ChangesMadeWhileAnInPlaceChangeIsNotifiedAreCounted)
{
    struct Case {
        const char* name;
        // The signal the listener hears, which the in-place change sends while it is still
        // running.
        void (AppModel::*heard)();
        std::function<void(AppModel&)> change; // the in-place change
        std::function<void(AppModel&)> inside; // the listener's, once
    };
    // Each pair would go wrong if the first change wrote down its own count after the signal. In
    // the first case storing 1 leaves 2 and 3, and the listener's damage to 2 leaves only 3: the
    // count must be 1, not 2. In the third, damage to 1 leaves 2 and 3, and their thumbnails bring
    // it to 0.
    const Case cases[] = {
        {"a stored thumbnail, then a whole damaged set", &AppModel::thumbnailsChanged,
         [](AppModel& m) { m.storeThumbnail(1); }, [](AppModel& m) { m.setDamaged({2}); }},
        {"a stored thumbnail, then a damaged mark", &AppModel::thumbnailsChanged,
         [](AppModel& m) { m.storeThumbnail(1); }, [](AppModel& m) { m.markDamaged(2, true); }},
        {"a damaged mark, then a whole thumbnail set", &AppModel::damagedChanged,
         [](AppModel& m) { m.markDamaged(1, true); },
         [](AppModel& m) {
             m.setThumbnails({2, 3});
         }},
        {"a damaged mark, then a whole damaged set", &AppModel::damagedChanged,
         [](AppModel& m) { m.markDamaged(1, true); },
         [](AppModel& m) {
             m.setDamaged({1, 3});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelWorld world;
        auto model = world.make();
        model->setSynced({{1, {kit::Version::raw}}, {2, {kit::Version::raw}}, {3, {kit::Version::raw}}});
        ASSERT_EQ(model->thumbnailProblemCounts(), 3);
        bool done = false;
        QObject::connect(model.get(), c.heard, model.get(), [&] {
            // The listener's change can send the same signal again, as in the last case, so the
            // flag is set before that change is made and it runs only once.
            if (!std::exchange(done, true))
                c.inside(*model);
        });
        c.change(*model);
        // Without this the test could pass although the signal never came and nothing was changed
        // from inside.
        ASSERT_TRUE(done);
        EXPECT_EQ(model->thumbnailProblemCounts(), lackingCount(model->state()));
    }
}
