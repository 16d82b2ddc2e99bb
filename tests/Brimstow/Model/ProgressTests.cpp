/*
 * Checks how the model turns its state into what the user sees, and how clicks change the
 * selection. The progress and tile tests fill a plain state and pass it to static functions, so
 * they need no running model. The other tests make a model over fake services, drive it through
 * its setters and click methods, and read the result back from its state. In the click tests the
 * vault listing links the two sides, because positions in a case are turned into ids through it.
 */
#include "ModelFakes.h"
#include "Shots.h"

#include "support/RunTask.h"

#include <gtest/gtest.h>

using namespace modeltest;
using app::AppModel;
using app::ModelState;
using app::TileState;
using app::Versions;
using kit::Version;

namespace {

// The queue, the synced versions and the partial bytes are keyed by id, so the cases need the same
// id that the shot made from this key carries.
uint64_t idOf(const char* key)
{
    return kit::CameraItem::idFor(QString::fromLatin1(key));
}

// A: raw 1000 and still 200; B: raw 500; C: raw 300; "gone" is queued but not in the library.
ModelState smallQueue()
{
    // Only the library is filled; the queue and the current download stay at their defaults until
    // a case sets them.
    ModelState state;
    state.byID =
        app::ShotsByID({shot("A", 1, {{Version::raw, "A.ARW", 1000}, {Version::still, "A.JPG", 200}}),
                        shot("B", 2, {{Version::raw, "B.ARW", 500}}), shot("C", 3, {{Version::raw, "C.ARW", 300}})});
    return state;
}

} // namespace

TEST(QueueProgress, SumsTheBatchOverSmallQueues)
{
    // The function changes a fresh state, and the pair is bytes done and bytes in total.
    struct Case {
        const char* name;
        std::function<void(ModelState&)> set;
        std::pair<uint64_t, uint64_t> progress;
    };
    const uint64_t a = idOf("A");
    const uint64_t b = idOf("B");
    const uint64_t c = idOf("C");
    const Case cases[] = {
        {"nothing", [](ModelState&) {}, {0, 0}},
        {"the current file less its base",
         [&](ModelState& s) {
             // The base is taken off both sides: 600 - 100 = 500 done out of 1000 - 100 = 900.
             s.current = app::ActiveDownload {a, "A", 600, 1000};
             s.currentBase = 100;
         },
         {500, 900}},
        {"a base above the bytes received",
         [&](ModelState& s) {
             // 50 - 100 would wrap around in unsigned arithmetic, so the bytes done stop at 0.
             s.current = app::ActiveDownload {a, "A", 50, 1000};
             s.currentBase = 100;
         },
         {0, 900}},
        {"a base above the size",
         [&](ModelState& s) {
             // The size 80 is below the base too, so the total needs the same floor at 0 as the
             // bytes done.
             s.current = app::ActiveDownload {a, "A", 50, 80};
             s.currentBase = 100;
         },
         {0, 0}},
        {"queued with partial bytes",
         [&](ModelState& s) {
             s.queue = {{b, {Version::raw}}};
             s.partial = {{b, 200}};
         },
         {200, 500}},
        {"only the versions still to come",
         [&](ModelState& s) {
             // Raw is synced, which leaves the still with its 200 bytes as the whole total.
             s.queue = {{a, {Version::raw, Version::still}}};
             s.synced = {{a, {Version::raw}}};
         },
         {0, 200}},
        {"every queued version synced, partial bytes left over",
         [&](ModelState& s) {
             // With no version left the shot adds nothing to either side, so its 300 leftover
             // bytes must not count as done.
             s.queue = {{c, {Version::raw}}};
             s.synced = {{c, {Version::raw}}};
             s.partial = {{c, 300}};
         },
         {0, 0}},
        // A shot's partial bytes count whole; only the sum is held to the total.
        {"partial bytes above the shot's own size",
         [&](ModelState& s) {
             // The total is 500 + 300 = 800 and the partial bytes are 800. Holding each shot to
             // its own size would give 500 instead.
             s.queue = {{b, {Version::raw}}, {c, {Version::raw}}};
             s.partial = {{b, 800}};
         },
         {800, 800}},
        {"partial bytes above the total",
         [&](ModelState& s) {
             // Now the total is just 500, so the sum of 800 is cut down to it.
             s.queue = {{b, {Version::raw}}};
             s.partial = {{b, 800}};
         },
         {500, 500}},
        {"the current shot's own entries counted once",
         [&](ModelState& s) {
             // The current download gives 300 of 1000, and the queue and partial entries of the
             // same shot are passed over. The other shot adds 100 of 500, which makes 400 of 1500.
             s.current = app::ActiveDownload {a, "A", 300, 1000};
             s.queue = {{a, {Version::raw, Version::still}}, {b, {Version::raw}}};
             s.partial = {{a, 300}, {b, 100}};
         },
         {400, 1500}},
        {"a queued shot missing from the library",
         [&](ModelState& s) {
             // No size is known for the missing shot, so its 70 partial bytes are left out along
             // with it.
             s.queue = {{idOf("gone"), {Version::raw}}, {b, {Version::raw}}};
             s.partial = {{idOf("gone"), 70}};
         },
         {0, 500}},
        {"the batch's finished bytes on both sides",
         [&](ModelState& s) {
             // 4000 finished bytes raise both sides: 4000 + 0 done and 4000 + 500 in total.
             s.queue = {{b, {Version::raw}}};
             s.batchDone = 4000;
         },
         {4000, 4500}},
    };
    // The loop variable hides the id c from above; the functions in the table still refer to that
    // id, which they captured by reference.
    for (const Case& c : cases) {
        ModelState state = smallQueue();
        c.set(state);
        const auto [done, total] = AppModel::queueProgressOf(state);
        EXPECT_EQ(std::make_pair(done, total), c.progress) << c.name;
        EXPECT_LE(done, total) << c.name;
    }
}

TEST(TileStates, FollowTheCurrentDownloadAndTheQueue)
{
    struct Case {
        const char* name;
        const char* shot;
        std::function<void(ModelState&)> set;
        TileState tile;
    };
    const uint64_t a = idOf("A");
    const uint64_t b = idOf("B");
    const Case cases[] = {
        {"neither", "B", [](ModelState&) {}, TileState::idle()},
        {"the current shot, whatever its base", "A",
         [&](ModelState& s) {
             // 250 / 1000 = 0.25. Unlike the batch progress, the tile does not take off the base,
             // which at 900 would leave nothing. The shot is queued as well, and the current
             // download takes precedence.
             s.current = app::ActiveDownload {a, "A", 250, 1000};
             s.currentBase = 900;
             s.queue = {{a, {Version::raw}}};
         },
         TileState::syncing(0.25)},
        {"the current shot before its size is known", "A",
         [&](ModelState& s) {
             // A size of 0 must not be divided by, so the tile shows the start of the download.
             s.current = app::ActiveDownload {a, "A", 250, 0};
         },
         TileState::syncing(0)},
        {"queued without partial bytes", "B",
         [&](ModelState& s) {
             s.queue = {{b, {Version::raw}}};
         },
         TileState::queued(0)},
        {"queued with partial bytes", "B",
         [&](ModelState& s) {
             // 100 partial bytes of the 500 byte raw give 0.2.
             s.queue = {{b, {Version::raw}}};
             s.partial = {{b, 100}};
         },
         TileState::queued(0.2)},
        {"partial bytes above the size left", "A",
         [&](ModelState& s) {
             // Only the still's 200 bytes are left to come, so 900 / 200 would be 4.5; the
             // fraction is held at 1.
             s.queue = {{a, {Version::raw, Version::still}}};
             s.synced = {{a, {Version::raw}}};
             s.partial = {{a, 900}};
         },
         TileState::queued(1)},
        {"every queued version synced, with partial bytes", "B",
         [&](ModelState& s) {
             // Nothing is left to download, so the size to divide by is 0. The tile stays queued,
             // at 0 despite the partial bytes, since the shot still has its entry in the queue.
             s.queue = {{b, {Version::raw}}};
             s.synced = {{b, {Version::raw}}};
             s.partial = {{b, 100}};
         },
         TileState::queued(0)},
    };
    for (const Case& c : cases) {
        ModelState state = smallQueue();
        c.set(state);
        EXPECT_EQ(AppModel::tileStateOf(state, state.byID.value(idOf(c.shot))), c.tile) << c.name;
    }
}

TEST(ProgressCounts, SyncedShotsUnsyncedVersionsAndTheCameraName)
{
    ModelWorld world;
    const QUuid camera = QUuid::createUuid();
    world.cameras.cameras = {pairedCamera(camera, QStringLiteral("ILCE-7M4"), QStringLiteral("cam"))};
    auto model = world.make();
    // The list has a camera but no active one, and the name goes by the active one.
    EXPECT_EQ(model->activeCameraName(), "No Camera");
    kit::CameraList list = model->cameraList();
    list.active = camera;
    model->setCameraList(list);
    EXPECT_EQ(model->activeCameraName(), "α7 IV");
    // A nickname takes the place of the name derived from the model code.
    list.cameras[0].nickname = QStringLiteral("Street");
    model->setCameraList(list);
    EXPECT_EQ(model->activeCameraName(), "Street");

    kit::CameraItem onCard = shot("A", 1, {{Version::raw, "A.ARW"}, {Version::still, "A.JPG"}});
    kit::CameraItem offCard = onCard;
    offCard.onCard = false;
    // The entry with an empty set does not count as a synced shot, so three entries give 2.
    model->setSynced({{onCard.id, {Version::still}}, {idOf("B"), {}}, {idOf("C"), {Version::raw}}});
    EXPECT_EQ(model->syncedIDs(), 2);
    // The still is synced already, so asking for both formats leaves raw and asking for stills
    // leaves nothing.
    EXPECT_EQ(model->unsyncedVersions(onCard, kit::SyncFormat::both), Versions {Version::raw});
    EXPECT_EQ(model->unsyncedVersions(onCard, kit::SyncFormat::still), Versions {});
    EXPECT_EQ(model->unsyncedVersions(onCard, kit::SyncFormat::raw), Versions {Version::raw});
    // Files that are not on the card cannot be fetched, so no format finds anything to sync,
    // although raw is missing here too.
    for (kit::SyncFormat format : {kit::SyncFormat::raw, kit::SyncFormat::both, kit::SyncFormat::still})
        EXPECT_EQ(model->unsyncedVersions(offCard, format), Versions {});
}

namespace {

// Ten card shots of the active camera, listed newest first: position n holds "S<9 - n>".
struct ClickWorld {
    // Declared before the model, so that it is destroyed after it.
    ModelWorld world;
    std::unique_ptr<AppModel> model;

    ClickWorld()
    {
        world.cameras.cameras = {pairedCamera(QUuid::createUuid(), QStringLiteral("ILCE-7M4"), QStringLiteral("cam"))};
        world.cameras.active = world.cameras.cameras[0].identifier;
        // The shots are recorded before the model is made, so they are in the index when it
        // starts. Each is a day later than the one before, from 1 to 10 May, which puts S9 at
        // position 0.
        for (int n = 0; n < 10; ++n) {
            const QString key = QStringLiteral("S%1").arg(n);
            world.index().recordCardShot(key, "cam", shot(key, wallClock(2024, 5, 1 + n), {{Version::raw, "S.ARW"}}));
        }
        model = world.make();
    }

    // The reference points into the listing of the model's state. Copy the shot if it is needed
    // after a change that rebuilds the listing.
    const kit::CameraItem& at(int position) const
    {
        return model->state().listings.at(app::Scope::vault).shown.at(position);
    }
    uint64_t idAt(int position) const { return at(position).id; }
};

} // namespace

TEST(ClickTile, RulesOfTheModifiers)
{
    constexpr quint64 ctrl = AppModel::commandFlag;
    constexpr quint64 shift = AppModel::shiftFlag;
    struct Case {
        const char* name;
        quint64 modifiers;
        bool selectMode;
        QList<int> selected; // positions
        std::optional<int> anchor;
        int clicked;
        bool preview;
        QList<int> selection;
        std::optional<int> anchorAfter;
    };
    // A toggle moves the anchor to the clicked shot, while a Shift range leaves it where it was so
    // that the next range starts there again. Shift from 7 back to 3 adds 3 to 7 to the selected
    // 9. Ctrl is looked at before Shift, so both together toggle one shot. Shift opens the preview
    // when there is no anchor, or when nothing is selected outside select mode.
    const Case cases[] = {
        {"a plain click", 0, false, {}, std::nullopt, 4, true, {}, std::nullopt},
        {"a plain click in select mode selects", 0, true, {1}, 1, 4, false, {1, 4}, 4},
        {"a plain click in select mode deselects", 0, true, {1, 4}, 1, 4, false, {1}, 4},
        {"a plain click in select mode with nothing selected", 0, true, {}, std::nullopt, 4, false, {4}, 4},
        {"Ctrl selects", ctrl, false, {}, std::nullopt, 4, false, {4}, 4},
        {"Ctrl deselects", ctrl, true, {4, 5}, 5, 4, false, {5}, 4},
        {"Ctrl with Shift toggles", ctrl | shift, true, {2}, 2, 6, false, {2, 6}, 6},
        {"Shift outside select mode with nothing selected", shift, false, {}, 2, 6, true, {}, 2},
        {"Shift without an anchor", shift, true, {2}, std::nullopt, 6, true, {2}, std::nullopt},
        {"Shift from 7 back to 3", shift, true, {9}, 7, 3, false, {3, 4, 5, 6, 7, 9}, 7},
        {"Shift from 3 on to 7", shift, true, {}, 3, 7, false, {3, 4, 5, 6, 7}, 3},
        {"Shift with a selection outside select mode", shift, false, {1}, 1, 2, false, {1, 2}, 1},
    };
    for (const Case& c : cases) {
        ClickWorld w;
        AppModel& model = *w.model;
        app::ItemIDs selected;
        for (int position : c.selected)
            selected.insert(w.idAt(position));
        model.setSelectMode(c.selectMode);
        model.setSelection(selected);
        model.setAnchor(c.anchor ? std::optional(w.idAt(*c.anchor)) : std::nullopt);

        model.clickTile(w.at(c.clicked), c.modifiers);

        app::ItemIDs expected;
        for (int position : c.selection)
            expected.insert(w.idAt(position));
        EXPECT_EQ(model.state().selection, expected) << c.name;
        EXPECT_EQ(model.state().previewID, c.preview ? std::optional(w.idAt(c.clicked)) : std::nullopt) << c.name;
        EXPECT_EQ(model.state().anchor, c.anchorAfter ? std::optional(w.idAt(*c.anchorAfter)) : std::nullopt) << c.name;
        // A click that does not open the preview ends in select mode, also where the case began
        // outside it.
        if (!c.preview) {
            EXPECT_TRUE(model.state().selectMode) << c.name;
        }
    }
}

TEST(ClickTile, ShiftWithAnAnchorFilteredAwayOpensThePreview)
{
    ClickWorld w;
    AppModel& model = *w.model;
    const uint64_t anchor = w.idAt(0);
    model.setSelectMode(true);
    model.setSelection({anchor});
    model.setAnchor(anchor);
    // Only the clicked shot is in the vault, and the filter keeps only the shots in the vault.
    const kit::CameraItem clicked = w.at(3);
    model.setSynced({{clicked.id, {Version::raw}}});
    app::GalleryFilter filter;
    filter.sync = app::GalleryFilter::Sync::synced;
    model.setFilter(filter);
    // Makes sure the anchor has really left the listing; otherwise the click would test an
    // ordinary range.
    ASSERT_EQ(model.state().listings.at(app::Scope::vault).shown.size(), 1);
    // A range needs both ends in the listing. The anchor is still set but no longer listed, so the
    // click opens the preview as if there were none.
    model.clickTile(clicked, AppModel::shiftFlag);
    EXPECT_EQ(model.state().previewID, clicked.id);
    EXPECT_TRUE(model.state().selection.isEmpty()) << "the filter took the anchor out of the selection";
    EXPECT_EQ(model.state().anchor, anchor);
}

TEST(ToggleSelection, TheOnlySelectedShotLeavesAnEmptySelectionInSelectMode)
{
    ClickWorld w;
    AppModel& model = *w.model;
    // The first call selects the shot and turns select mode on, the second takes it out again.
    // Emptying the selection this way does not leave select mode, and the anchor stays on the shot
    // toggled last.
    model.toggleSelection(w.idAt(2));
    model.toggleSelection(w.idAt(2));
    EXPECT_TRUE(model.state().selection.isEmpty());
    EXPECT_TRUE(model.state().selectMode);
    EXPECT_EQ(model.state().anchor, w.idAt(2));
}
