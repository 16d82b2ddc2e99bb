// Choosing the next camera work over the model's state: a table of situations, the library walk,
// the fresh shot, and the pass-over of work that failed in this session.
#include "TransfersWorld.h"

#include "Brimstow/Transfers/WorkChooser.h"

#include "BrimstowKit/PTPSession/PTPSession.h"

#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"

#include <gtest/gtest.h>

// The situations name only the fields that matter to each.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace transferstest;
using Source = kit::QueueSource;

namespace {

// cam-a's shots a, b, c, d on the card (a newest), "off" off its card, "bee" on cam-b's card.
TransfersWorld chooserWorld()
{
    return TransfersWorld([](kit::LibraryDatabase& index) {
        int minute = 50;
        // The minute falls with each key: a is taken at 12:50, b at 12:49, c at 12:48 and d at
        // 12:47. The expected answers for the fresh shots and the library walk rest on these
        // times.
        for (const char* key : {"a", "b", "c", "d"})
            index.recordCardShot(key, "cam-a", pair(key, wallClock(2024, 5, 1, 12, minute--), "X.ARW", "X.JPG"));
        index.recordCardShot("off", "cam-a", pair("off", wallClock(2024, 4, 1), "O.ARW", "O.JPG"));
        // The list names the shots still on the card. "off" was recorded for cam-a just before and
        // is left out here, which is what takes it off the card, so this call has to come after
        // its recording.
        index.markOffCard("cam-a", {"a", "b", "c", "d"});
        index.recordCardShot("bee", "cam-b", pair("bee", wallClock(2024, 3, 1), "B.ARW", "B.JPG", 100, "cam-b"));
    });
}

// A field that a situation leaves out keeps its default: nothing queued, not paused, the vault
// writable, and no work expected. A row without .expected therefore checks that the chooser
// answers nothing.
struct Situation {
    const char* name;
    // key → source; queued in this order
    QList<std::pair<const char*, std::optional<Source>>> queued;
    QStringList thumbnails; // shots that have one
    std::optional<const char*> previewed;
    QStringList onScreen;
    QStringList fresh;
    bool paused = false;
    // This goes to the archive, while the text below goes to the runtime's 写入 node. Either one
    // alone is enough to keep full files from being offered, so the table varies them separately.
    bool writable = true;
    const char* writing = "可写";
    QStringList waitingForTime;
    // shots whose last index row is being written
    QStringList recording;
    // the answer: key, full files, rank; none for no work
    std::optional<std::tuple<QString, bool, int>> expected;
};

// Writes each input field into the model or its world, the empty ones too, so that one world can
// serve the situations one after another without a queue, pause or preview left over from the row
// before.
void apply(TransfersWorld& w, const Situation& s)
{
    AppModel& model = *w.model;
    QHash<uint64_t, app::Versions> queue;
    QHash<uint64_t, Source> sources;
    QList<uint64_t> order;
    for (const auto& [key, source] : s.queued) {
        // Each queued shot asks for its raw only. The answer doesn't show versions, just whether
        // full files or a thumbnail were picked.
        queue.insert(idOf(key), {Version::raw});
        // A shot without a source is still queued and ordered but gets no entry here, which is the
        // state behind "a missing source counts as manual".
        if (source)
            sources.insert(idOf(key), *source);
        // The queue is a hash and has no order of its own, so the order of the situation's list is
        // kept separately.
        order.append(idOf(key));
    }
    model.setQueue(queue);
    model.setQueueSource(sources);
    model.setQueueOrder(order);
    const auto ids = [](const QStringList& keys) {
        ItemIDs set;
        for (const QString& key : keys)
            set.insert(idOf(key));
        return set;
    };
    QList<uint64_t> screen;
    for (const QString& key : s.onScreen)
        screen.append(idOf(key));
    model.setThumbnails(ids(s.thumbnails));
    model.setPreviewID(s.previewed ? std::optional<uint64_t>(idOf(*s.previewed)) : std::nullopt);
    model.setOnScreen(screen);
    model.setNewItems(ids(s.fresh));
    model.setPaused(s.paused);
    w.world.archive->writable = s.writable;
    w.world.runtime->globalNodes.insert(QStringLiteral("写入"), QString::fromUtf8(s.writing));
    model.setWaitingForTime(ids(s.waitingForTime));
    // The set is replaced, not added to, so a shot marked as recording in one situation is free
    // again in the next.
    model.editState(&app::ModelState::recording, nullptr, [&](ItemIDs& recording) {
        recording = ids(s.recording);
        return true;
    });
    // Turns the library walk off. Without this, a shot on the card with no thumbnail could be
    // answered at rank 5 where a situation expects nothing. The walk's own test sets it back to
    // false after calling apply.
    model.setThumbnailsComplete(true);
}

// Flattens the pick into a tuple that compares and prints in one piece. The bool is true for full
// files and false for a thumbnail.
std::optional<std::tuple<QString, bool, int>> answer(AppModel& model, const QUuid& camera = cameraA)
{
    const std::optional<app::CameraWorkPick> pick = model.nextCameraWork(camera);
    if (!pick)
        return std::nullopt;
    return std::tuple<QString, bool, int>(pick->shot.key, pick->original, pick->rank);
}

using Answer = std::tuple<QString, bool, int>;

QCoro::Task<> failing()
{
    // The short sleep makes the work suspend first, so the error comes out of a resumed coroutine,
    // as it would from a real exchange with a camera.
    co_await kit::sleepFor(std::chrono::milliseconds(1));
    throw kit::ProtocolError(QStringLiteral("The camera refused."));
}

QCoro::Task<> succeeding()
{
    co_await kit::sleepFor(std::chrono::milliseconds(1));
}

QCoro::Task<> stopping()
{
    co_await kit::sleepFor(std::chrono::milliseconds(1));
    throw kit::ChannelStopped();
}
// With these set no thumbnail is left to fetch, so whatever the chooser still answers must be full
// files.
const QStringList allThumbnails {"a", "b", "c", "d", "off", "bee"};

} // namespace

TEST(Chooser, AnswersEachSituation)
{
    // The ranks expected below: 1 for the previewed shot and those on screen, 2 for now, 3 for
    // manual or no source, 4 for fresh shots and those queued as backup. Rank 5, the library walk,
    // has its own test.
    const Situation situations[] = {
        {.name = "nothing", .thumbnails = allThumbnails},
        {.name = "previewed first",
         .queued = {{"a", Source::now}},
         .previewed = "b",
         .onScreen = {"c"},
         .expected = Answer {"b", false, 1}},
        {.name = "a previewed shot with its thumbnail passes on",
         .thumbnails = {"b"},
         .previewed = "b",
         .onScreen = {"off", "c"},
         .expected = Answer {"c", false, 1}},
        {.name = "now before manual even later in the queue",
         .queued = {{"b", Source::manual}, {"a", Source::now}},
         .thumbnails = {"b"},
         .expected = Answer {"a", true, 2}},
        {.name = "manual's thumbnail first", .queued = {{"b", Source::manual}}, .expected = Answer {"b", false, 3}},
        {.name = "a missing source counts as manual",
         .queued = {{"b", std::nullopt}},
         .thumbnails = allThumbnails,
         .expected = Answer {"b", true, 3}},
        {.name = "fresh before auto",
         .queued = {{"b", Source::automatic}},
         .thumbnails = {"b"},
         .fresh = {"c", "d"},
         .expected = Answer {"c", false, 4}},
        {.name = "a queued new shot is not fresh",
         .queued = {{"c", Source::backup}},
         .thumbnails = {"c"},
         .fresh = {"c"},
         .expected = Answer {"c", true, 4}},
        {.name = "off the card never",
         .queued = {{"off", Source::now}},
         .thumbnails = {"a", "b", "c", "d"},
         .previewed = "off"},
        {.name = "another camera's shots never", .queued = {{"bee", Source::now}}, .thumbnails = {"a", "b", "c", "d"}},
        {.name = "paused: a queued shot with its thumbnail is left out",
         .queued = {{"a", Source::manual}},
         .thumbnails = {"a"},
         .paused = true},
        // Downloads cannot run: a shot is offered its thumbnail, never full files it cannot start.
        {.name = "paused: now gives its thumbnail",
         .queued = {{"a", Source::now}},
         .paused = true,
         .expected = Answer {"a", false, 2}},
        {.name = "not writable: now gives its thumbnail",
         .queued = {{"a", Source::now}},
         .writable = false,
         .expected = Answer {"a", false, 2}},
        {.name = "no space: manual gives its thumbnail",
         .queued = {{"a", Source::manual}},
         .writing = "空间不足",
         .expected = Answer {"a", false, 3}},
        {.name = "cannot write: nothing once thumbnailed",
         .queued = {{"a", Source::now}},
         .thumbnails = {"a"},
         .writing = "写不进去"},
        {.name = "waiting for its time, thumbnailed: passed over",
         .queued = {{"a", Source::manual}, {"b", Source::manual}},
         .thumbnails = allThumbnails,
         .waitingForTime = {"a"},
         .expected = Answer {"b", true, 3}},
        {.name = "its last row being written: the next shot's files follow",
         .queued = {{"a", Source::manual}, {"b", Source::manual}},
         .thumbnails = allThumbnails,
         .recording = {"a"},
         .expected = Answer {"b", true, 3}},
        {.name = "its last row being written and the only one queued: nothing",
         .queued = {{"a", Source::manual}},
         .thumbnails = allThumbnails,
         .recording = {"a"}},
        {.name = "waiting for its time: now gives its thumbnail",
         .queued = {{"a", Source::now}},
         .waitingForTime = {"a"},
         .expected = Answer {"a", false, 2}},
    };
    TransfersWorld w = chooserWorld();
    for (const Situation& s : situations) {
        apply(w, s);
        EXPECT_EQ(answer(*w.model), s.expected) << s.name;
    }
}

TEST(Chooser, OnlyTheSessionCameraGetsWork)
{
    TransfersWorld w = chooserWorld();
    apply(w, {.queued = {{"bee", Source::now}}});
    EXPECT_EQ(answer(*w.model, cameraB), std::nullopt) << "cam-b has no session";
    w.model->setSessionCamera(cameraB);
    // "bee" has no thumbnail here and still gets its full files: now goes straight to them when
    // downloads can run, while a manual shot gets its thumbnail first.
    EXPECT_EQ(answer(*w.model, cameraB), (Answer {"bee", true, 2}));
    EXPECT_EQ(answer(*w.model, QUuid::createUuid()), std::nullopt);
}

TEST(Chooser, TheFreshShotIsTheNewestThenTheGreatestKey)
{
    TransfersWorld w = chooserWorld();
    using app::WorkChooser;
    kit::CameraItem early = shot("k1", 100, {{Version::still, "A.JPG"}});
    // The later shot has the smallest key, so an order that looked at keys before times would fail
    // the next two checks.
    kit::CameraItem late = shot("k0", 200, {{Version::still, "B.JPG"}});
    kit::CameraItem tie = shot("k2", 100, {{Version::still, "C.JPG"}});
    EXPECT_TRUE(WorkChooser::freshOrder(early, late));
    EXPECT_FALSE(WorkChooser::freshOrder(late, early));
    EXPECT_TRUE(WorkChooser::freshOrder(early, tie)) << "equal times: the smaller key first";
    // A shot never comes before itself: the standard algorithms need a strict order.
    EXPECT_FALSE(WorkChooser::freshOrder(early, early));
}

TEST(Chooser, TheLibraryWalkRunsUntilItFindsNothing)
{
    TransfersWorld w = chooserWorld();
    AppModel& model = *w.model;
    apply(w, {.thumbnails = {"a"}});
    // Has to follow apply, which sets the flag to true.
    model.setThumbnailsComplete(false);
    EXPECT_EQ(answer(model), (Answer {"b", false, 5}));
    model.setThumbnails(idsOf({"a", "b", "c", "d"}));
    // "off" and "bee" still lack thumbnails, but one is off the card and the other is cam-b's, so
    // the walk finds nothing. Asking has a side effect: this empty answer is what sets
    // thumbnailsComplete, checked next.
    EXPECT_EQ(answer(model), std::nullopt);
    EXPECT_TRUE(model.state().thumbnailsComplete);
    model.setThumbnails({});
    EXPECT_EQ(answer(model), std::nullopt) << "complete until the next library reload";
}

// The channel runner posts a piece's end after a failed piece: the chooser must not pick the same
// work at once again, or the session spins on it.
TEST(Chooser, WorkThatFailedIsPassedOverUntilAnotherPieceHasRun)
{
    TransfersWorld w = chooserWorld();
    AppModel& model = *w.model;
    apply(w, {.queued = {{"a", Source::now}, {"b", Source::manual}}, .thumbnails = allThumbnails, .onScreen = {}});
    const auto fails = [] { return failing(); };
    EXPECT_EQ(answer(model), (Answer {"a", true, 2}));
    // runCameraWork notes the failure and also passes the error on to its caller. The shot stays
    // queued.
    EXPECT_THROW(runTask([&] { return model.runCameraWork(idOf("a"), fails); }), kit::ProtocolError);
    EXPECT_EQ(model.workSnapshot(cameraA)->failed, idOf("a")) << "the snapshot carries the model's record";
    EXPECT_EQ(answer(model), (Answer {"b", true, 3})) << "the failed download is passed over";

    // A channel that stops the work is no failure of the shot's.
    const auto stopped = [] { return stopping(); };
    EXPECT_THROW(runTask([&] { return model.runCameraWork(idOf("b"), stopped); }), kit::ChannelStopped);
    // The answer would be "a" if the stop had been recorded against "b", and also if it had
    // cleared the record of "a". Getting "b" rules out both.
    EXPECT_EQ(answer(model), (Answer {"b", true, 3}));

    // Only the last failure is passed over, so one failing shot never holds up the rest.
    EXPECT_THROW(runTask([&] { return model.runCameraWork(idOf("b"), fails); }), kit::ProtocolError);
    // The record holds one shot: the failure of "b" has replaced that of "a", so "a" is offered
    // again at rank 2.
    EXPECT_EQ(answer(model), (Answer {"a", true, 2}));

    // Another piece that runs to its end lets it come back.
    const auto works = [] { return succeeding(); };
    // The work that succeeds is for "a" while the record names "b", so a success clears the record
    // whichever shot it was for.
    runTask([&] { return model.runCameraWork(idOf("a"), works); });
    EXPECT_EQ(model.workSnapshot(cameraA)->failed, std::nullopt);

    // A new session forgets what failed in the last one.
    EXPECT_THROW(runTask([&] { return model.runCameraWork(idOf("a"), fails); }), kit::ProtocolError);
    model.sessionStarted(std::make_shared<kit::PTPSession>(QStringLiteral("127.0.0.1"), 9, QStringLiteral("g")),
                         cameraA);
    // Had the record outlived the old session, "a" would be passed over and the answer would be
    // "b" at rank 3.
    EXPECT_EQ(answer(model), (Answer {"a", true, 2}));
}
