// The pixel size a tile asks of the thumbnail cache for its side, and which tiles announce a
// change of the model: only those whose values it changed, and a tile not drawn once it is drawn.
#include "Brimstow/Gallery/Tile.h"
#include "Brimstow/Model/AppModel.h"

#include "Brimstow/Model/ModelFakes.h"
#include "Brimstow/Model/Shots.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using namespace modeltest;

TEST(Tile, ThePixelSizeFollowsTheSideInSteps)
{
    const struct {
        double points;
        int pixels;
    } cases[] = {
        {0, 400},
        {80, 400},
        {150, 400},
        {200, 400},
        {200.5, 600},
        {201, 600},
        {250, 600},
        {300, 600},
        {301, 800},
        {360, 800},
        {400, 800},
        {401, 1000},
        {2000, 1000},
        {-5, 400},
        {std::numeric_limits<double>::quiet_NaN(), 400},
        {std::numeric_limits<double>::infinity(), 1000},
        {-std::numeric_limits<double>::infinity(), 400},
    };
    for (const auto& [points, pixels] : cases)
        EXPECT_EQ(app::Tile::thumbnailPixelSize(points), pixels) << points;
}

TEST(Tile, AChangeOfTheModelIsAnnouncedByTheTilesItChanges)
{
    ModelWorld world;
    for (const QString key : {"A", "B"}) {
        world.index().addImported(key, QString(), wallClock(2024, 5, 1), wallClock(2024, 5, 1),
                                  {{kit::Version::still, key + ".JPG", 1000}});
        world.index().recordBackup(key, kit::Version::still, key + ".JPG", 1000);
    }
    auto model = world.make();
    ASSERT_EQ(model->state().items.size(), 2);
    const uint64_t a = kit::CameraItem::idFor(u"A");
    const uint64_t b = kit::CameraItem::idFor(u"B");
    model->setQueue({{a, {kit::Version::still}}, {b, {kit::Version::still}}});
    model->setCurrent(app::ActiveDownload {a, "A", 100, 1000});

    using Step = std::function<void(app::AppModel&)>;
    struct Case {
        const char* name;
        Step step;
        bool first;  // the tile of A announced a change
        bool second; // the tile of B
    };
    const Case cases[] = {
        {"a progress report of the running download",
         [](app::AppModel& m) { m.editCurrent([](app::ActiveDownload& d) { d.received = 500; }); }, true, false},
        {"a progress report that changes no value shown",
         [](app::AppModel& m) { m.editCurrent([](app::ActiveDownload&) {}); }, false, false},
        {"the other shot becomes a favourite",
         [b](app::AppModel& m) {
             m.setMarks({{b, kit::PhotoMark {true, 0}}});
         },
         false, true},
        {"the other shot is selected", [b](app::AppModel& m) { m.setSelection({b}); }, false, true},
        {"the select mode, which every tile shows", [](app::AppModel& m) { m.setSelectMode(true); }, true, true},
        {"an unrelated field", [](app::AppModel& m) { m.setShowDisplay(true); }, false, false},
    };
    for (const Case& c : cases) {
        app::Tile first, second;
        first.setModel(model.get());
        first.setShotId(QString::number(a));
        second.setModel(model.get());
        second.setShotId(QString::number(b));
        QSignalSpy firstChanged(&first, &app::Tile::changed);
        QSignalSpy secondChanged(&second, &app::Tile::changed);
        c.step(*model);
        EXPECT_EQ(firstChanged.count(), c.first ? 1 : 0) << c.name;
        EXPECT_EQ(secondChanged.count(), c.second ? 1 : 0) << c.name;
        // Back to where the next case starts.
        model->setSelectMode(false);
        model->setMarks({});
        model->editCurrent([](app::ActiveDownload& d) { d.received = 100; });
    }
}

TEST(Tile, ATileNotDrawnAnnouncesOnlyOnceDrawnAndOnlyWhatChanged)
{
    ModelWorld world;
    world.index().addImported("A", QString(), wallClock(2024, 5, 1), wallClock(2024, 5, 1),
                              {{kit::Version::still, "A.JPG", 1000}});
    world.index().recordBackup("A", kit::Version::still, "A.JPG", 1000);
    auto model = world.make();
    ASSERT_EQ(model->state().items.size(), 1);
    const uint64_t a = kit::CameraItem::idFor(u"A");
    app::Tile tile;
    tile.setModel(model.get());
    tile.setShotId(QString::number(a));
    tile.setDrawn(false);
    QSignalSpy changed(&tile, &app::Tile::changed);
    model->setMarks({{a, kit::PhotoMark {true, 2}}});
    model->setMarks({{a, kit::PhotoMark {true, 3}}});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(tile.rating(), 3); // read afresh, only not announced
    tile.setDrawn(true);
    EXPECT_EQ(changed.count(), 1);
    // Hidden and drawn again with nothing changed meanwhile: nothing to announce.
    tile.setDrawn(false);
    model->setShowDisplay(true);
    tile.setDrawn(true);
    EXPECT_EQ(changed.count(), 1);
    // A change undone before the tile is drawn again leaves it as it was announced.
    tile.setDrawn(false);
    model->setMarks({{a, kit::PhotoMark {false, 3}}});
    model->setMarks({{a, kit::PhotoMark {true, 3}}});
    tile.setDrawn(true);
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
