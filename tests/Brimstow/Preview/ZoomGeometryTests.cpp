// The zoom arithmetic of the preview's photo: the fit and the limits, double clicks, Ctrl with the
// wheel and the trackpad, pinches, pans, a sharper picture of the same photo and a picture of
// another, window resizes and the centring of a picture smaller than the view.
#include "Brimstow/Preview/ZoomGeometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using app::ZoomGeometry;

namespace {

// Every test starts from a picture at its fit in a view of 1200 by 800 unless it passes another
// size. The false given to show marks the picture as another photo, so no zoom is carried over.
ZoomGeometry shown(QSize picture, QSizeF view = QSizeF(1200, 800))
{
    ZoomGeometry zoom;
    zoom.resize(view);
    zoom.show(picture, false);
    return zoom;
}

// A failure here is reported at these lines and not at the caller's, so `what` has to name the
// case that failed.
void expectNear(QPointF actual, QPointF expected, const std::string& what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6) << what;
}

} // namespace

TEST(ZoomGeometry, TheFitAndTheLimitsFollowThePicture)
{
    // The fit is the smaller of the two ratios of view to picture: the tall picture gets min(1200
    // / 4000, 800 / 6000), so its height decides. The maxima expected here equal the larger of 2
    // and eight times the fit: 8 * 0.2 stays below 2, while 8 * 2 gives 16.
    struct Case {
        const char* what;
        QSize picture;
        double fit;
        double maximum;
    };
    const Case cases[] = {
        {"a 24 MP photo", QSize(6000, 4000), 0.2, 2},
        {"a picture smaller than the view", QSize(600, 400), 2, 16},
        {"a tall picture", QSize(4000, 6000), 800.0 / 6000, 2},
    };
    for (const Case& tried : cases) {
        const ZoomGeometry zoom = shown(tried.picture);
        EXPECT_DOUBLE_EQ(zoom.fit(), tried.fit) << tried.what;
        EXPECT_DOUBLE_EQ(zoom.maximum(), tried.maximum) << tried.what;
        EXPECT_DOUBLE_EQ(zoom.magnification(), tried.fit) << tried.what;
        EXPECT_DOUBLE_EQ(zoom.relativeZoom(), 1) << tried.what;
        EXPECT_FALSE(zoom.zoomedIn()) << tried.what;
    }
    ZoomGeometry empty;
    EXPECT_DOUBLE_EQ(empty.fit(), 1) << "no picture, no division by zero";
    // Zero sizes on both sides would make the fit 0 / 0, and a NaN would fail this comparison.
    empty.resize(QSizeF(0, 0));
    empty.show(QSize(0, 0), false);
    EXPECT_DOUBLE_EQ(empty.relativeZoom(), 1);
}

TEST(ZoomGeometry, GesturesGiveTheirScaleAndOffset)
{
    // Gestures take their point in the picture's pixels, while a pan's distance and the expected
    // position are in the view's points. The pixel under the gesture keeps its place: at the fit
    // (3000, 2000) lies at (600, 400) in the view, so at magnification 1 the top left moves to 600
    // - 3000 = -2400 and 400 - 2000 = -1600.
    struct Case {
        const char* what;
        QSize picture;
        std::function<void(ZoomGeometry&)> gesture;
        double magnification;
        QPointF position; // of the picture's top left in the view
    };
    const QSize photo(6000, 4000);
    // The last two cases show that each axis is placed on its own. At magnification 10 the picture
    // is 1000 points square: across it still fits and is centred at (1200 - 1000) / 2 = 100, while
    // down it overflows and keeps pixel 50 at 400, giving 400 - 500 = -100.
    const Case cases[] = {
        {"a double click at the fit zooms to one pixel a point, about the click", photo,
         [](ZoomGeometry& zoom) { zoom.doubleClick(QPointF(3000, 2000)); }, 1, QPointF(-2400, -1600)},
        {"a double click near a corner stays inside the picture", photo,
         [](ZoomGeometry& zoom) { zoom.doubleClick(QPointF(0, 0)); }, 1, QPointF(0, 0)},
        {"a second double click returns to the fit", photo,
         [](ZoomGeometry& zoom) {
             zoom.doubleClick(QPointF(3000, 2000));
             zoom.doubleClick(QPointF(100, 100));
         },
         0.2, QPointF(0, 0)},
        {"a double click on a small picture doubles the fit", QSize(600, 400),
         [](ZoomGeometry& zoom) { zoom.doubleClick(QPointF(300, 200)); }, 4, QPointF(-600, -400)},
        {"a wheel notch with Ctrl zooms by 1.1", photo,
         [](ZoomGeometry& zoom) { zoom.wheel(1, false, QPointF(3000, 2000)); }, 0.22, QPointF(-60, -40)},
        {"a trackpad delta of 5 with Ctrl zooms by 1.05", photo,
         [](ZoomGeometry& zoom) { zoom.wheel(5, true, QPointF(3000, 2000)); }, 0.21, QPointF(-30, -20)},
        {"a negative delta zooms out, never below the fit", photo,
         [](ZoomGeometry& zoom) { zoom.wheel(-3, false, QPointF(3000, 2000)); }, 0.2, QPointF(0, 0)},
        {"zooming never passes the maximum", photo,
         [](ZoomGeometry& zoom) {
             // From 0.2 the limit of 2 is a factor of 10 away, which notches of 1.1 pass at the
             // 25th, so the remaining turns push against the limit and must not shift the picture.
             for (int turn = 0; turn < 60; ++turn)
                 zoom.wheel(1, false, QPointF(3000, 2000));
         },
         2, QPointF(-5400, -3600)},
        {"a pinch zooms about its centre", photo, [](ZoomGeometry& zoom) { zoom.magnify(2.5, QPointF(0, 0)); }, 0.5,
         QPointF(0, 0)},
        {"the zoom command zooms about the middle of the view", photo, [](ZoomGeometry& zoom) { zoom.magnify(1.5); },
         0.3, QPointF(-300, -200)},
        {"a drag pans a zoomed photo", photo,
         [](ZoomGeometry& zoom) {
             zoom.doubleClick(QPointF(3000, 2000));
             zoom.pan(QPointF(100, -50));
         },
         1, QPointF(-2300, -1650)},
        {"a pan stops at the picture's edge", photo,
         [](ZoomGeometry& zoom) {
             // The double click leaves the top left at (-2400, -1600). The drag would carry it far
             // to the right and down, but it stops at 0, where the picture's edge meets the
             // view's.
             zoom.doubleClick(QPointF(3000, 2000));
             zoom.pan(QPointF(100000, 100000));
         },
         1, QPointF(0, 0)},
        {"a pan at the fit does not move the photo", photo, [](ZoomGeometry& zoom) { zoom.pan(QPointF(40, 40)); }, 0.2,
         QPointF(0, 0)},
        {"a picture smaller than the view is centred", QSize(100, 100), [](ZoomGeometry&) {}, 8, QPointF(200, 0)},
        {"and stays centred zoomed in across", QSize(100, 100),
         [](ZoomGeometry& zoom) { zoom.magnify(1.25, QPointF(50, 50)); }, 10, QPointF(100, -100)},
    };
    for (const Case& tried : cases) {
        ZoomGeometry zoom = shown(tried.picture);
        tried.gesture(zoom);
        // Products such as 0.2 * 1.1 are rounded, hence a tolerance here instead of the near-exact
        // comparison used for the fit.
        EXPECT_NEAR(zoom.magnification(), tried.magnification, 1e-9) << tried.what;
        expectNear(zoom.position(), tried.position, tried.what);
    }
}

TEST(ZoomGeometry, ASharperPictureOfTheSamePhotoKeepsTheZoomAndTheSpot)
{
    ZoomGeometry zoom = shown(QSize(400, 267));
    zoom.magnify(3, QPointF(100, 100));
    ASSERT_NEAR(zoom.relativeZoom(), 3, 1e-9);
    // Taken before the picture is replaced, and as a share of its size, because the same spot has
    // other pixel coordinates in the sharper one.
    const QPointF middle = zoom.pictureAt(QPointF(600, 400));
    const QPointF share(middle.x() / 400, middle.y() / 267);

    // This picture is exactly eight times as large each way, so its fit is an eighth of the former
    // one. Keeping the relative zoom at 3 therefore means an eighth of the magnification, and the
    // photo looks the same size on screen.
    zoom.show(QSize(3200, 2136), true);
    EXPECT_NEAR(zoom.relativeZoom(), 3, 1e-9);
    const QPointF after = zoom.pictureAt(QPointF(600, 400));
    EXPECT_NEAR(after.x() / 3200, share.x(), 1e-6) << "the same spot in the middle of the view";
    EXPECT_NEAR(after.y() / 2136, share.y(), 1e-6);

    zoom.show(QSize(6000, 4000), false);
    EXPECT_DOUBLE_EQ(zoom.relativeZoom(), 1) << "another photo starts at its fit";

    zoom.show(QSize(3000, 2000), true);
    EXPECT_DOUBLE_EQ(zoom.relativeZoom(), 1) << "a sharper picture at the fit stays fitted";
}

TEST(ZoomGeometry, ResizingKeepsAFittedPhotoFittedAndAZoomedOneItsMagnification)
{
    ZoomGeometry fitted = shown(QSize(6000, 4000));
    fitted.resize(QSizeF(600, 400));
    EXPECT_DOUBLE_EQ(fitted.magnification(), 0.1);
    EXPECT_DOUBLE_EQ(fitted.relativeZoom(), 1);

    // Halving the view halves the fit to 0.1, so a kept magnification of 1 means that the relative
    // zoom grows from 5 to 10. The middle of the view is now (300, 200) and must still show the
    // pixel that was at (600, 400).
    ZoomGeometry zoomed = shown(QSize(6000, 4000));
    zoomed.doubleClick(QPointF(3000, 2000));
    zoomed.resize(QSizeF(600, 400));
    EXPECT_DOUBLE_EQ(zoomed.magnification(), 1);
    expectNear(zoomed.pictureAt(QPointF(300, 200)), QPointF(3000, 2000), "the middle stays");
}

TEST(ZoomGeometry, TheStepsOfTheRelativeZoom)
{
    ZoomGeometry zoom = shown(QSize(6000, 4000));
    zoom.magnify(1.01);
    EXPECT_FALSE(zoom.zoomedIn()) << "1.01 times the fit is not zoomed in yet";
    // Factors multiply: 1.01 * 1.001 = 1.01101 is just enough to count as zoomed in, yet still
    // below originalAbove. The next step of 1.5 reaches about 1.517 and passes it.
    zoom.magnify(1.001);
    EXPECT_TRUE(zoom.zoomedIn());
    EXPECT_LT(zoom.relativeZoom(), ZoomGeometry::originalAbove);
    zoom.magnify(1.5);
    EXPECT_GT(zoom.relativeZoom(), ZoomGeometry::originalAbove);
}
