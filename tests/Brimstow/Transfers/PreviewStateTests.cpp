/*
 * Checks the preview's opening and closing, the steps to neighbouring shots and the selection, all
 * on the model's state without a real window. The flight geometry comes from callbacks set by the
 * fixture, and the test plays the window's part by clearing a landed flight with
 * setFlight(std::nullopt). That call matters, because the model ignores opening and closing while
 * a flight is set. A close finishes later, so the tests wait on closing().
 */
#include "VaultWorld.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace transferstest;
using app::ItemIDs;
using modeltest::still;
using modeltest::wallClock;

namespace {

// Three shots on the vault page, newest first: c, b, a; a window of 1200 × 800 in which
// only b's tile is laid out, with a tall 2 × 3 thumbnail of it decoded.
struct PreviewWorld : VaultWorld {
    PreviewWorld()
    {
        for (const auto& [key, day] : {std::pair {"a", 1}, std::pair {"b", 2}, std::pair {"c", 3}})
            index().recordCardShot(key, "cam", still(key, wallClock(2024, 5, day)));
        make();
        m().setPage(app::Page::vault);
        app::FlightGeometry& geometry = m().flightGeometry();
        geometry.windowSize = QSizeF(1200, 800);
        // No frame for a and c means a preview of them has no tile to fly from.
        geometry.tileFrame = [](uint64_t id) -> std::optional<QRectF> {
            if (id != idOf("b"))
                return std::nullopt;
            return QRectF(10, 20, 150, 150);
        };
        // The image's proportions, 200 to 300, shape the rectangle the flight ends in.
        geometry.largestCached = [](uint64_t id) {
            return id == idOf("b") ? QImage(200, 300, QImage::Format_RGB32) : QImage();
        };
    }
    kit::CameraItem item(const char* key) const { return m().state().byID.value(idOf(key)); }
};

} // namespace

TEST(Preview, FliesInFromItsTileAndBackOnce)
{
    PreviewWorld w;
    app::AppModel& model = w.m();
    model.openPreview(w.item("b"));
    ASSERT_TRUE(model.state().flight);
    const app::Flight in = *model.state().flight;
    EXPECT_EQ(in.from, QRectF(10, 20, 150, 150));
    // The 200 × 300 image is fitted into 1200 × 800: height is the limit, so the scale is 800 /
    // 300 and the width 200 × 800 / 300 = 533.33, centred in the window.
    EXPECT_NEAR(in.to.width(), 533.33, 0.01);
    EXPECT_EQ(in.to.height(), 800);
    EXPECT_EQ(in.to.center(), QPointF(600, 400));
    // The preview's ID is set as the flight begins, not when it lands.
    EXPECT_EQ(model.state().previewID, idOf("b"));

    // While it flies, nothing else opens or closes.
    model.openPreview(w.item("a"));
    model.closePreview();
    EXPECT_EQ(model.state().previewID, idOf("b"));
    EXPECT_FALSE(model.closing());

    // The window clears the landed flight; two quick closes close once, flying back to the tile.
    model.setFlight(std::nullopt);
    model.closePreview();
    model.closePreview();
    EXPECT_TRUE(model.closing());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !model.closing(); }));
    EXPECT_EQ(model.state().previewID, std::nullopt);
    ASSERT_TRUE(model.state().flight);
    EXPECT_EQ(model.state().flight->from, in.to);
    EXPECT_EQ(model.state().flight->to, in.from);
    // One step up from the first flight: neither the ignored calls nor the second close used a
    // serial.
    EXPECT_EQ(model.state().flight->serial, in.serial + 1);
}

TEST(Preview, AShotWithoutItsTileOpensAtOnce)
{
    PreviewWorld w;
    w.m().openPreview(w.item("a"));
    EXPECT_EQ(w.m().state().flight, std::nullopt);
    EXPECT_EQ(w.m().state().previewID, idOf("a"));
    // No flight was set on opening, so the close is accepted without clearing one first.
    w.m().closePreview();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().closing(); }));
    EXPECT_EQ(w.m().state().flight, std::nullopt);
    EXPECT_EQ(w.m().state().previewID, std::nullopt);
}

TEST(Preview, NeighboursOnThePage)
{
    PreviewWorld w;
    const app::AppModel& model = w.m();
    // The page runs c, b, a, so +1 steps towards the older shot and -1 towards the newer.
    EXPECT_EQ(model.neighbourID(idOf("b"), 1), idOf("a"));
    EXPECT_EQ(model.neighbourID(idOf("b"), -1), idOf("c"));
    EXPECT_EQ(model.neighbourID(idOf("a"), 1), std::nullopt) << "the last shown";
    EXPECT_EQ(model.neighbourID(idOf("c"), -1), std::nullopt);
    EXPECT_EQ(model.neighbourID(idOf("gone"), 1), std::nullopt);
}

TEST(Selection, OnlyARangeAndAll)
{
    PreviewWorld w;
    app::AppModel& model = w.m();
    model.selectOnly(w.item("b"));
    EXPECT_EQ(model.state().selection, ItemIDs {idOf("b")});
    EXPECT_EQ(model.state().anchor, idOf("b"));
    EXPECT_TRUE(model.selectMode());
    model.setSelection({idOf("a"), idOf("b")});
    model.selectOnly(w.item("b"));
    EXPECT_EQ(model.state().selection, (ItemIDs {idOf("a"), idOf("b")})) << "already selected: unchanged";

    // A swipe from c down to a and back up to b.
    const ItemIDs before;
    model.extendSelection(true, before, idOf("c"), idOf("c"));
    EXPECT_EQ(model.state().selection, ItemIDs {idOf("c")});
    model.extendSelection(true, before, idOf("c"), idOf("a"));
    EXPECT_EQ(model.state().selection, (ItemIDs {idOf("a"), idOf("b"), idOf("c")}));
    model.extendSelection(true, before, idOf("c"), idOf("b"));
    EXPECT_EQ(model.state().selection, (ItemIDs {idOf("b"), idOf("c")}));
    // The anchor follows the moving end of the range, not its start at c.
    EXPECT_EQ(model.state().anchor, idOf("b"));
    // With false the range is taken out of the given set: {b, c} without b leaves {c}.
    model.extendSelection(false, model.state().selection, idOf("b"), idOf("b"));
    EXPECT_EQ(model.state().selection, ItemIDs {idOf("c")});
    // The base set is empty here, so a selection still holding c shows that the call did nothing
    // at all.
    model.extendSelection(true, {}, idOf("gone"), idOf("a"));
    EXPECT_EQ(model.state().selection, ItemIDs {idOf("c")}) << "an unlisted end changes nothing";

    // Select mode is switched off first so that selectAll() has to turn it on again.
    model.setSelectMode(false);
    model.selectAll();
    EXPECT_EQ(model.state().selection, (ItemIDs {idOf("a"), idOf("b"), idOf("c")}));
    EXPECT_TRUE(model.selectMode());
}
