// The map page in the application's own window: the brimstow program started as a user starts it,
// on this test's X display (Xvfb) with a fresh home and its own session bus, over a folder vault of
// three located photos, A and B a few metres apart in Tokyo and C near Osaka, its tiles from a tile
// server of the test's own (each tile filled with a colour drawn from its z/x/y). Ctrl+2 shows
// the map with two pins, "2 items" and "1 item", each standing on the tile of its place; a click
// on the first shows the grid with the "Map Area" chip and A and B only. Over photos either side
// of the 180° meridian and one near Osaka, the map dragged to the meridian, zoomed in and
// filtered to its area lists the two beside the meridian only. With the tile server stopped before
// the program starts, the map draws the coastline base under the same pins. The
// pins are read from the window's accessibility tree; screenshots of each step go to the build
// folder.
#include "Brimstow/Map/Coastlines.h"
#include "Brimstow/Map/WebMercator.h"

#include "tests/support/AccessibleTree.h"
#include "tests/support/AppWindow.h"
#include "tests/support/PhotoVault.h"
#include "tests/support/TileServer.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>

namespace {

using namespace std::chrono_literals;

using testsupport::pause;

struct Place {
    double latitude;
    double longitude;
};
// A, B and C, oldest first.
constexpr Place places[] = {{35.6586, 139.7454}, {35.6590, 139.7458}, {34.0, 135.0}};
// East and west of the 180° meridian in Fiji, and C.
constexpr Place acrossTheMeridian[] = {{-17.7, 179.9}, {-17.8, -179.9}, {34.0, 135.0}};

// The tile server on a thread of its own: the test's main thread sleeps while the program works.
class ServedTiles {
public:
    ServedTiles()
    {
        m_thread.start();
        QMetaObject::invokeMethod(
            m_context.get(), [this] { m_server = std::make_unique<testsupport::TileServer>(); },
            Qt::BlockingQueuedConnection);
    }
    ~ServedTiles()
    {
        QMetaObject::invokeMethod(
            m_context.get(), [this] { m_server.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    QString urlTemplate() const { return m_server->urlTemplate(); }
    void stop()
    {
        QMetaObject::invokeMethod(
            m_context.get(), [this] { m_server->stop(); }, Qt::BlockingQueuedConnection);
    }
    qsizetype asked()
    {
        qsizetype count = 0;
        QMetaObject::invokeMethod(
            m_context.get(), [this, &count] { count = m_server->asked().size(); }, Qt::BlockingQueuedConnection);
        return count;
    }

private:
    QThread m_thread;
    std::unique_ptr<QObject> m_context = [this] {
        auto context = std::make_unique<QObject>();
        context->moveToThread(&m_thread);
        return context;
    }();
    std::unique_ptr<testsupport::TileServer> m_server;
};

class MapWindow : public ::testing::Test {
protected:
    // The vault of the three photos, each tagged with its place, and the preferences naming the
    // test's tile server; the server stopped first when `online` is false.
    void start(bool online, std::span<const Place, 3> where = places)
    {
        m_vault = testsupport::PhotoVault::make(m_app.path(QStringLiteral("home/Pictures/Vault")), m_app.support(), 3,
                                                QSize(800, 600));
        ASSERT_EQ(m_vault.photos.size(), 3) << "the vault's photos could not be written";
        for (int n = 0; n < 3; ++n) {
            const Place& place = where[n];
            QProcess exiftool;
            exiftool.start(QStringLiteral("exiftool"),
                           {QStringLiteral("-q"), QStringLiteral("-P"), QStringLiteral("-overwrite_original"),
                            QStringLiteral("-GPSLatitude=%1").arg(std::abs(place.latitude), 0, 'f', 4),
                            QStringLiteral("-GPSLatitudeRef=") + (place.latitude < 0 ? 'S' : 'N'),
                            QStringLiteral("-GPSLongitude=%1").arg(std::abs(place.longitude), 0, 'f', 4),
                            QStringLiteral("-GPSLongitudeRef=") + (place.longitude < 0 ? 'W' : 'E'),
                            m_vault.photos.at(n)});
            ASSERT_TRUE(exiftool.waitForFinished(30000) && exiftool.exitCode() == 0)
                << "exiftool (tools/packages/test.list): " << exiftool.readAllStandardError().toStdString();
        }
        {
            QSettings preferences(m_app.path(QStringLiteral("config/Brimstow/app.brimstow.conf")),
                                  QSettings::IniFormat);
            preferences.setValue(QStringLiteral("mapStandardTiles"), m_tiles.urlTemplate());
            preferences.setValue(QStringLiteral("mapStandardAttribution"), QStringLiteral("Tiles of the test"));
        }
        if (!online)
            m_tiles.stop();

        const QString accessibility = m_tree.start();
        ASSERT_TRUE(accessibility.isEmpty()) << accessibility.toStdString();
        QProcessEnvironment environment = m_app.environment();
        testsupport::AccessibleTree::expose(environment);
        // No system bus: this computer has no Bluetooth for the application.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + m_app.path(QStringLiteral("no-bus")));
        const QString failure = m_app.start(QStringLiteral(BRIMSTOW_PROGRAM), environment, QProcess::ForwardedChannels);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        m_tree.follow(m_app.process().processId());
        m_frame = m_app.frame();
    }

    static bool within(std::chrono::milliseconds limit, const std::function<bool()>& holds)
    {
        for (auto waited = 0ms; waited < limit; waited += 200ms) {
            if (holds())
                return true;
            pause(200ms);
        }
        return holds();
    }

    // The pin of this many items; its rectangle in the window, its tip at the bottom's middle.
    std::optional<QRect> pin(int count)
    {
        const QList<QRect> found = pins(count);
        return found.isEmpty() ? std::nullopt : std::optional<QRect>(found.front());
    }
    // Every pin of this many items.
    QList<QRect> pins(int count)
    {
        const QString name = count == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(count);
        QList<QRect> found;
        for (const testsupport::AccessibleElement& element : m_tree.showing()) {
            if (element.role == QStringLiteral("push button") && element.name == name)
                found.append(element.extents.translated(-m_frame.topLeft()));
        }
        return found;
    }
    // A control of the window by its role and name, in the window's coordinates.
    std::optional<QRect> control(const QString& role, const QString& name)
    {
        const std::optional<testsupport::AccessibleElement> found = m_tree.find(role, name);
        if (!found)
            return std::nullopt;
        return found->extents.translated(-m_frame.topLeft());
    }

    // Shows the map page once its pins are there (two pins of 2 and 1 items, or three of one):
    // the program reads the photos' positions after it has added them to the index.
    void showMap(bool threeAlone = false)
    {
        ASSERT_TRUE(within(60s,
                           [this, threeAlone] {
                               m_app.key(QStringLiteral("ctrl+2"));
                               return threeAlone ? pins(1).size() == 3 : pin(2) && pin(1);
                           }))
            << "the pins never showed; what showed:\n"
            << m_tree.list().toStdString();
        // Let the pins' thumbnails and the tiles in view come.
        pause(2s);
    }

    // Whether the colour under the tip of a pin is the tile server's fill of the tile holding its
    // place at one zoom, the same for every pin.
    static std::optional<int> zoomUnder(const QImage& image, const std::vector<std::pair<QRect, Place>>& pins)
    {
        for (int zoom = 0; zoom <= app::WebMercator::largestZoom; ++zoom) {
            bool all = true;
            for (const auto& [rect, place] : pins) {
                const QPointF world = app::WebMercator::worldPoint(place.latitude, place.longitude, zoom);
                const app::TileKey key {zoom, int(world.x() / app::WebMercator::tileSize),
                                        int(world.y() / app::WebMercator::tileSize)};
                const QColor fill = testsupport::TileServer::tile(key).pixelColor(128, 128);
                // Beside the tip, on either side, clear of a tile's edge line on one of them.
                bool matched = false;
                for (const QPoint beside : {QPoint(-12, 4), QPoint(12, 4), QPoint(0, 10)}) {
                    const QColor drawn = image.pixelColor(QPoint(rect.center().x(), rect.bottom()) + beside);
                    matched = matched
                        || (std::abs(drawn.red() - fill.red()) < 6 && std::abs(drawn.green() - fill.green()) < 6
                            && std::abs(drawn.blue() - fill.blue()) < 6);
                }
                all = all && matched;
            }
            if (all)
                return zoom;
        }
        return std::nullopt;
    }

    // The share of the map's pixels drawn in a colour.
    double share(const QImage& image, const QColor& colour) const
    {
        int near = 0;
        int all = 0;
        for (int y = testsupport::AppWindow::menuBarHeight + 60; y < image.height() - 60; y += 3)
            for (int x = 0; x < image.width(); x += 3, ++all) {
                const QColor drawn = image.pixelColor(x, y);
                near += std::abs(drawn.red() - colour.red()) < 8 && std::abs(drawn.green() - colour.green()) < 8
                    && std::abs(drawn.blue() - colour.blue()) < 8;
            }
        return all ? near / double(all) : 0;
    }

    // The share of a grid tile's middle drawn in photo n's colour (a thumbnail is a little
    // lighter where it blends the picture's white lines in).
    static double photoShare(const QImage& image, QRect area, int n)
    {
        const QColor target = testsupport::PhotoVault::colourOf(n);
        int near = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                near += std::abs(colour.red() - target.red()) < 40 && std::abs(colour.green() - target.green()) < 40
                    && std::abs(colour.blue() - target.blue()) < 40;
            }
        return near / double(area.width() * area.height());
    }
    // The middle of the grid's tile at this position in its first row.
    static QRect tileArea(int index)
    {
        return QRect(QPoint(85 + 171 * index, testsupport::AppWindow::menuBarHeight + 180) - QPoint(30, 30),
                     QSize(60, 60));
    }
    // The photo shown in a tile of the grid's first row, if any.
    std::optional<int> tileShows(const QImage& image, int index) const
    {
        for (int n = 0; n < 3; ++n) {
            if (photoShare(image, tileArea(index), n) > 0.4)
                return n;
        }
        return std::nullopt;
    }

    ServedTiles m_tiles;
    testsupport::AccessibleTree m_tree;
    testsupport::AppWindow m_app;
    testsupport::PhotoVault m_vault;
    QRect m_frame;
};

TEST_F(MapWindow, twoPinsOnTheirTilesAndAClickFiltersTheGridToTheirArea)
{
    ASSERT_NO_FATAL_FAILURE(start(true));
    ASSERT_NO_FATAL_FAILURE(showMap());
    const QImage map = m_app.shot(QStringLiteral("map-window-online"));
    const QRect near = *pin(2);
    const QRect far = *pin(1);
    EXPECT_GT(std::abs(near.center().x() - far.center().x()), 100) << "the pins are apart";
    // The pin of A and B stands at their mean place, C's at C's, each on its own place's tile.
    const Place middle {(places[0].latitude + places[1].latitude) / 2, (places[0].longitude + places[1].longitude) / 2};
    const std::optional<int> zoom = zoomUnder(map, {{near, middle}, {far, places[2]}});
    EXPECT_TRUE(zoom.has_value()) << "the tiles under the pins are not those of their places";
    EXPECT_GT(m_tiles.asked(), 0);
    EXPECT_LT(share(map, app::Coastlines::sea), 0.05) << "the served tiles cover the base";

    // The pin of A and B: the grid, filtered to their area.
    m_app.click(near.center());
    EXPECT_TRUE(m_tree.waitFor(QStringLiteral("push button"), QStringLiteral("Remove Map Area"), 20s));
    EXPECT_FALSE(pin(2)) << "the map page is still shown";
    pause(1s);
    const QImage grid = m_app.shot(QStringLiteral("map-window-area-filtered"));
    // A and B, and no third tile.
    const std::set<std::optional<int>> shown {tileShows(grid, 0), tileShows(grid, 1)};
    EXPECT_EQ(shown, (std::set<std::optional<int>> {0, 1}));
    EXPECT_EQ(tileShows(grid, 2), std::nullopt);
}

TEST_F(MapWindow, filterThisAreaAcrossTheMeridianListsThePhotosEitherSide)
{
    ASSERT_NO_FATAL_FAILURE(start(true, acrossTheMeridian));
    ASSERT_NO_FATAL_FAILURE(showMap(true));
    // The whole world is framed: the pin furthest east is the one just east of the meridian.
    const QList<QRect> all = pins(1);
    const QRect east =
        *std::max_element(all.begin(), all.end(), [](QRect a, QRect b) { return a.center().x() < b.center().x(); });
    // The map below the pin's tip dragged to the middle of the map, then zoomed in about it.
    const QPoint middle(m_frame.width() / 2,
                        testsupport::AppWindow::menuBarHeight
                            + (m_frame.height() - testsupport::AppWindow::menuBarHeight) / 2);
    const QPoint below(0, 40);
    m_app.drag(QPoint(east.center().x(), east.bottom()) + below, middle + below);
    const std::optional<QRect> zoomIn = control(QStringLiteral("push button"), QStringLiteral("Zoom In"));
    ASSERT_TRUE(zoomIn.has_value()) << m_tree.list().toStdString();
    for (int step = 0; step < 7; ++step)
        m_app.click(zoomIn->center());
    pause(1s); // the move ends
    m_app.shot(QStringLiteral("map-window-meridian"));
    const std::optional<QRect> filter = control(QStringLiteral("push button"), QStringLiteral("Filter This Area"));
    ASSERT_TRUE(filter.has_value()) << m_tree.list().toStdString();
    m_app.click(filter->center());
    EXPECT_TRUE(m_tree.waitFor(QStringLiteral("push button"), QStringLiteral("Remove Map Area"), 20s));
    pause(1s);
    const QImage grid = m_app.shot(QStringLiteral("map-window-meridian-filtered"));
    // The area runs from west of the meridian over it to its east: the two beside it, not C.
    const std::set<std::optional<int>> shown {tileShows(grid, 0), tileShows(grid, 1)};
    EXPECT_EQ(shown, (std::set<std::optional<int>> {0, 1}));
    EXPECT_EQ(tileShows(grid, 2), std::nullopt);
}

TEST_F(MapWindow, withTheTileServerStoppedTheMapShowsTheCoastlineBase)
{
    ASSERT_NO_FATAL_FAILURE(start(false));
    ASSERT_NO_FATAL_FAILURE(showMap());
    const QImage map = m_app.shot(QStringLiteral("map-window-offline"));
    EXPECT_GT(share(map, app::Coastlines::sea), 0.2) << "no sea of the base";
    EXPECT_GT(share(map, app::Coastlines::shore), 0.001) << "no coastline of the base";
    EXPECT_EQ(m_tiles.asked(), 0);
}

} // namespace

int main(int argc, char** argv)
{
    // The screenshots are grabbed from the display the application is shown on.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
