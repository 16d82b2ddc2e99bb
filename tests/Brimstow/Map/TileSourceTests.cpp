// The map's tiles: the projection's arithmetic, and the source that fetches tiles from a loopback
// server of the test's own, two at a time, through a disk cache that honours the cache headers
// and keeps showing what it holds once the server is gone.
#include "Brimstow/Map/TileSource.h"
#include "Brimstow/Map/WebMercator.h"

#include "support/StandardStreams.h"
#include "support/TileServer.h"
#include "support/WaitUntil.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace app;
using testsupport::TileServer;

namespace {

// What a source delivered, by tile.
struct Deliveries {
    explicit Deliveries(TileSource& source)
    {
        QObject::connect(&source, &TileSource::arrived, [this](const QString&, TileKey key, const QImage& image) {
            arrived.append({key, image});
        });
        QObject::connect(&source, &TileSource::failed, [this](const QString&, TileKey key, const QString& reason) {
            failed.append({key, reason});
        });
    }
    qsizetype count() const { return arrived.size() + failed.size(); }

    QList<std::pair<TileKey, QImage>> arrived;
    QList<std::pair<TileKey, QString>> failed;
};

class TileSourceTest : public testing::Test {
protected:
    std::unique_ptr<TileSource> makeSource()
    {
        return std::make_unique<TileSource>(TileSource::Templates {}, cache.path(), "Brimstow/1.2.3");
    }
    // Asks for a tile and waits until the source answers for it.
    void fetch(TileSource& source, Deliveries& seen, const TileServer& server, TileKey key)
    {
        const qsizetype before = seen.count();
        source.request(&view, server.urlTemplate(), key);
        ASSERT_TRUE(testsupport::waitUntil([&] { return seen.count() > before; }));
    }

    QTemporaryDir cache;
    QObject view; // the view the tiles are asked for
};

} // namespace

TEST(WebMercator, ProjectsAndWrapsAsWebMapsDo)
{
    EXPECT_EQ(WebMercator::worldPoint(0, 0, 0), QPointF(128, 128));
    EXPECT_EQ(WebMercator::worldPoint(0, -180, 1), QPointF(0, 256));
    EXPECT_NEAR(WebMercator::worldPoint(WebMercator::largestLatitude, 0, 0).y(), 0, 1e-9);
    EXPECT_NEAR(WebMercator::worldPoint(-90, 0, 0).y(), 256, 1e-9) << "cut where the map ends";
    // Tokyo Tower lies in tile 14551/6452 at zoom 14, as the tile servers number it.
    const QPointF tower = WebMercator::worldPoint(35.6586, 139.7454, 14);
    EXPECT_EQ(int(tower.x()) / WebMercator::tileSize, 14551);
    EXPECT_EQ(int(tower.y()) / WebMercator::tileSize, 6452);
    // Back again, east and west of the world wrapped into ±180°.
    for (const double shift : {0.0, 1.0, -1.0, 3.0}) {
        const QPointF back = WebMercator::coordinate(tower + QPointF(shift * WebMercator::worldSize(14), 0), 14);
        EXPECT_NEAR(back.x(), 139.7454, 1e-9) << shift;
        EXPECT_NEAR(back.y(), 35.6586, 1e-9) << shift;
    }
    EXPECT_NEAR(WebMercator::metresPerPixel(0, 0), 156543.03, 0.01);
    EXPECT_NEAR(WebMercator::metresPerPixel(60, 1), 156543.03 / 4, 0.01);

    struct Case {
        int x;
        int zoom;
        int wrapped;
    };
    for (const Case& item : {Case {0, 0, 0}, Case {-1, 2, 3}, Case {4, 2, 0}, Case {-9, 2, 3}, Case {5, 3, 5}})
        EXPECT_EQ(WebMercator::wrappedColumn(item.x, item.zoom), item.wrapped) << item.x << " at " << item.zoom;
}

TEST(WebMercator, TheTilesCoveringAViewKeepTheirPlacesAndStayOnTheMap)
{
    struct Case {
        const char* name;
        QRectF world;
        int zoom;
        QList<TileKey> tiles;
    };
    const Case cases[] = {
        {"inside one tile", {10, 10, 100, 100}, 1, {{1, 0, 0}}},
        {"across a corner", {200, 200, 100, 100}, 1, {{1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}}},
        {"west of the world's first column", {-100, 10, 200, 100}, 1, {{1, -1, 0}, {1, 0, 0}}},
        {"above the map's top is left out", {10, -300, 100, 400}, 1, {{1, 0, 0}}},
        {"wider than the world: each column once", {-10, 10, 2000, 100}, 1, {{1, -1, 0}, {1, 0, 0}}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(WebMercator::tilesCovering(item.world, item.zoom), item.tiles);
    }
}

TEST(TileSource, TemplatesComeFromThePreferencesOrTheirDefaults)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("prefs.conf"));
    const TileSource::Templates defaults = TileSource::Templates::read(file);
    EXPECT_EQ(defaults, TileSource::Templates {});
    EXPECT_EQ(defaults.standard, QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png"));
    EXPECT_TRUE(defaults.imagery.isEmpty()) << "no imagery unless one is set";
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("mapImageryTiles"), QStringLiteral("https://imagery.example/{z}/{y}/{x}"));
        settings.setValue(QStringLiteral("mapImageryAttribution"), QStringLiteral("Imagery Example"));
    }
    const TileSource::Templates set = TileSource::Templates::read(file);
    EXPECT_EQ(set.standard, defaults.standard);
    EXPECT_EQ(set.imagery, QStringLiteral("https://imagery.example/{z}/{y}/{x}"));
    EXPECT_EQ(set.imageryAttribution, QStringLiteral("Imagery Example"));
    EXPECT_EQ(TileSource::address(set.imagery, {3, -1, 2}), QUrl(QStringLiteral("https://imagery.example/3/2/7")));
}

TEST_F(TileSourceTest, FetchesTilesTwoAtATimeNamingTheProgram)
{
    TileServer server;
    server.setDelay(30);
    const auto source = makeSource();
    Deliveries seen(*source);
    QList<TileKey> keys;
    for (int x = 0; x < 8; ++x)
        keys.append({3, x, 2});
    for (const TileKey& key : keys)
        source->request(&view, server.urlTemplate(), key);
    source->request(&view, server.urlTemplate(), keys[5]); // asked twice, fetched once
    ASSERT_TRUE(testsupport::waitUntil([&] { return seen.count() == keys.size(); }));
    EXPECT_TRUE(seen.failed.isEmpty());
    EXPECT_EQ(server.asked().size(), keys.size());
    EXPECT_LE(server.mostAtOnce(), TileSource::connections);
    EXPECT_EQ(server.mostAtOnce(), TileSource::connections) << "the two connections are used";
    for (const TileServer::Asked& asked : server.asked())
        EXPECT_EQ(asked.userAgent, "Brimstow/1.2.3");
    for (const auto& [key, image] : seen.arrived)
        EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), TileServer::tile(key)) << key.x;
}

TEST_F(TileSourceTest, DropsWaitingTilesNoLongerInView)
{
    TileServer server;
    server.setDelay(30);
    const auto source = makeSource();
    Deliveries seen(*source);
    for (int x = 0; x < 6; ++x)
        source->request(&view, server.urlTemplate(), {3, x, 2});
    // Two are under way; of the four waiting only the one still wanted stays. A column west of
    // the world is the same tile as its wrapped one.
    source->keepOnly(&view, server.urlTemplate(), {{3, 5 - 8, 2}});
    EXPECT_EQ(source->waiting(), 1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return seen.count() == 3; }));
    QList<int> columns;
    for (const auto& [key, image] : seen.arrived)
        columns.append(key.x);
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(columns, (QList<int> {0, 1, 5}));
}

TEST_F(TileSourceTest, HonoursTheCacheHeadersAndShowsCachedTilesOffline)
{
    struct Case {
        const char* name;
        QByteArray cacheHeaders;
        int askedAgain; // requests the server sees for the second look at the same tile
        bool offline;   // the tile still shows once the server is gone
    };
    const Case cases[] = {
        {"fresh for an hour: the cache answers", "Cache-Control: max-age=3600", 0, true},
        {"expired: the server is asked again",
         "Expires: Thu, 01 Jan 2015 00:00:00 GMT\r\nLast-Modified: Wed, 01 Jan 2014 00:00:00 GMT", 1, true},
        {"to be checked each time: the server is asked again", "Cache-Control: no-cache", 1, false},
        {"not to be stored: the server is asked again", "Cache-Control: no-store", 1, false},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        QTemporaryDir folder;
        TileServer server(item.cacheHeaders);
        TileSource source(TileSource::Templates {}, folder.path(), "Brimstow/1.2.3");
        Deliveries seen(source);
        const TileKey key {5, 28, 12};
        fetch(source, seen, server, key);
        fetch(source, seen, server, key);
        EXPECT_EQ(server.asked().size(), 1 + item.askedAgain);
        ASSERT_EQ(seen.arrived.size(), 2);
        EXPECT_EQ(seen.arrived[1].second.convertToFormat(QImage::Format_RGB32), TileServer::tile(key));

        // With the server gone a stored tile still shows, however stale; one never fetched fails.
        server.stop();
        fetch(source, seen, server, key);
        fetch(source, seen, server, {5, 29, 12});
        EXPECT_EQ(seen.arrived.size(), item.offline ? 3 : 2);
        ASSERT_FALSE(seen.failed.isEmpty());
        EXPECT_EQ(seen.failed.back().first, (TileKey {5, 29, 12}));
        EXPECT_EQ(seen.failed.back().second, QStringLiteral("out of reach and not in the cache"));
    }
}

TEST_F(TileSourceTest, AMissingTileFailsWithTheServersStatus)
{
    TileServer server;
    const auto source = makeSource();
    Deliveries seen(*source);
    const qsizetype before = seen.count();
    source->request(&view, server.urlTemplate().replace(QStringLiteral(".png"), QStringLiteral(".jpg")), {1, 0, 0});
    ASSERT_TRUE(testsupport::waitUntil([&] { return seen.count() > before; }));
    ASSERT_EQ(seen.failed.size(), 1);
    EXPECT_EQ(seen.failed[0].second, QStringLiteral("the server answered with status 404"));
}

TEST_F(TileSourceTest, AViewDropsOnlyTheTilesItWaitsFor)
{
    TileServer server;
    server.setDelay(30);
    const auto source = makeSource();
    Deliveries seen(*source);
    const QString standard = server.urlTemplate();
    const QString imagery = server.urlTemplate() + QStringLiteral("?imagery");
    const QObject page;  // the map page, shown
    const QObject panel; // the info panel's small map, hidden
    // Two under way; the rest wait: the page's and the panel's, one of them asked by both.
    source->request(&page, standard, {3, 0, 2});
    source->request(&page, standard, {3, 1, 2});
    for (int x = 2; x < 5; ++x)
        source->request(&page, standard, {3, x, 2});
    source->request(&panel, standard, {3, 4, 2});
    source->request(&panel, standard, {3, 6, 2});
    source->request(&panel, imagery, {3, 7, 2});
    ASSERT_EQ(source->waiting(), 5);

    // The hidden panel wants none: its own go, the one the page shares stays, the page's too.
    source->keepOnly(&panel, standard, {});
    EXPECT_EQ(source->waiting(), 3);
    // The page switched to imagery: its standard tiles go but for none; it wants one imagery tile.
    source->request(&page, imagery, {3, 3, 2});
    source->keepOnly(&page, imagery, {{3, 3, 2}});
    EXPECT_EQ(source->waiting(), 1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return seen.count() == 3; }));
    EXPECT_EQ(server.asked().size(), 3);
}

TEST_F(TileSourceTest, AFailedTileDoesNotHoldUpTheOthers)
{
    TileServer server;
    server.setDelay(10);
    const auto source = makeSource();
    Deliveries seen(*source);
    // A template that carries the user's key, which no log line may show.
    const QString missing = server.urlTemplate().replace(QStringLiteral(".png"), QStringLiteral(".jpg?key=s3cret"));
    // Failures first and between: every tile asked for is answered, the missing ones logged once.
    const QByteArray said = testsupport::writtenTo(stdout, [&] {
        for (int x = 0; x < 6; ++x)
            source->request(&view, x % 2 == 0 ? missing : server.urlTemplate(), {3, x, 2});
        ASSERT_TRUE(testsupport::waitUntil([&] { return seen.count() == 6; }));
    });
    EXPECT_EQ(seen.failed.size(), 3);
    EXPECT_EQ(seen.arrived.size(), 3);
    EXPECT_EQ(source->waiting(), 0);
    EXPECT_EQ(said.count("Map tiles from 127.0.0.1 are missing: the server answered with status 404"), 1)
        << said.toStdString();
    EXPECT_FALSE(said.contains("s3cret")) << said.toStdString();
}
