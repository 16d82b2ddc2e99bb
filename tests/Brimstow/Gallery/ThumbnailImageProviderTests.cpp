// The "thumbnail" image provider on a real engine over a model with a vault: the shot's
// thumbnail, made from a JPEG, decoded at the asked size and afresh once per revision above 0, no
// picture for what is not a shot, and a request cancelled while it waits for a decode slot.
#include "DecodesFixture.h"

#include "Brimstow/Gallery/ThumbnailImageProvider.h"
#include "Brimstow/Model/AppModel.h"

#include "BrimstowKit/Shots/MediaFixture.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace gallerytest;
using kit::Version;
using transferstest::idOf;

namespace {

struct ProviderWorld : transferstest::VaultWorld {
    QQmlEngine engine;

    ProviderWorld()
    {
        index().addImported("P", QString(), 1, 1, {{Version::still, "2024/P.JPG", 3}});
        index().recordBackup("P", Version::still, "2024/P.JPG", 3);
        QDir().mkpath(vault + "/2024");
        EXPECT_TRUE(fixture::writeJpeg(vault + "/2024/P.JPG", fixture::picture(1200, 800)));
        make();
        // The model makes the shot's thumbnail as it starts: that file is what the views decode.
        EXPECT_TRUE(testsupport::waitUntil([&] { return m().state().thumbnails.contains(idOf("P")); }));
        app::ThumbnailImageProvider::install(engine, [this] { return model.get(); });
    }
    ~ProviderWorld() { ThumbnailCache::shared().evict(idOf("P")); }

    QQuickAsyncImageProvider& provider()
    {
        return *dynamic_cast<QQuickAsyncImageProvider*>(engine.imageProvider(app::ThumbnailImageProvider::name));
    }

    // Asks for the image and waits until the response has finished; its picture.
    QImage load(const QString& id, const std::function<void(QQuickImageResponse&)>& meanwhile = {}, QSize drawn = {})
    {
        std::unique_ptr<QQuickImageResponse> response(provider().requestImageResponse(id, drawn));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        if (meanwhile)
            meanwhile(*response);
        EXPECT_TRUE(testsupport::waitUntil([&] { return finished.count() > 0; })) << qPrintable(id);
        EXPECT_TRUE(response->errorString().isEmpty());
        std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        return factory ? factory->image() : QImage();
    }
};

QString url(uint64_t id, int px, const QString& key)
{
    return QStringLiteral("%1/%2/%3").arg(id).arg(px).arg(key);
}

// The fixture's picture: its top-left quarter is red.
bool redCorner(const QImage& image)
{
    const QColor corner = image.pixelColor(10, 10);
    return corner.red() > 200 && corner.green() < 60 && corner.blue() < 60;
}

} // namespace

TEST(ThumbnailImageProvider, DecodesTheShotsThumbnailAtTheTilesSize)
{
    ProviderWorld w;
    const uint64_t id = idOf("P");
    ASSERT_EQ(w.m().thumbnailSourceURL(w.m().state().byID.value(id)), w.thumbnailOf("P"));
    ThumbnailCache& cache = ThumbnailCache::shared();

    // Stored since the start (revision 1): what was cached before is evicted once; the sizes
    // decoded from that stored file stay for the next requests.
    ASSERT_EQ(w.m().state().thumbnailRevision.value(id), 1);
    w.m().setThumbnailRevision({});
    EXPECT_EQ(w.load(url(id, 1000, "0-1000")).width(), 1000);
    w.m().setThumbnailRevision({{id, 1}});
    for (int px : {600, 400}) {
        const QImage image = w.load(url(id, px, QStringLiteral("1-%1").arg(px)));
        EXPECT_EQ(image.size(), QSize(px, qRound(px * 2 / 3.0))) << px;
        EXPECT_TRUE(redCorner(image));
    }
    EXPECT_TRUE(cache.cachedImage(id, 1000).isNull()) << "cached before revision 1";
    const QImage cached = cache.cachedImage(id, 600);
    ASSERT_FALSE(cached.isNull()) << "kept by the request at 400";
    EXPECT_EQ(w.load(url(id, 600, "1-600")).cacheKey(), cached.cacheKey()) << "answered from memory";

    // Stored anew (revision 2): every size is decoded afresh.
    w.m().setThumbnailRevision({{id, 2}});
    EXPECT_EQ(w.load(url(id, 400, "2-400")).width(), 400);
    EXPECT_TRUE(cache.cachedImage(id, 600).isNull()) << "evicted for revision 2";
    EXPECT_EQ(cache.largestCached(id).width(), 400);

    // Without a revision above 0 the sizes decoded stay.
    w.m().setThumbnailRevision({});
    EXPECT_EQ(w.load(url(id, 600, "0-600")).width(), 600);
    const QImage again = cache.cachedImage(id, 400);
    EXPECT_EQ(w.load(url(id, 400, "0-400")).cacheKey(), again.cacheKey()) << "answered from memory";
    EXPECT_EQ(cache.largestCached(id).width(), 600);
}

TEST(ThumbnailImageProvider, ScalesToTheDrawnSizeAndCachesThePixelSize)
{
    ProviderWorld w;
    const uint64_t id = idOf("P");
    w.m().setThumbnailRevision({});
    ThumbnailCache& cache = ThumbnailCache::shared();

    const QImage drawn = w.load(url(id, 400, "0-400"), {}, QSize(150, 150));
    EXPECT_EQ(drawn.size(), QSize(150, 150)) << "covers the square, cut to it";
    EXPECT_TRUE(redCorner(drawn));
    const QImage cached = cache.cachedImage(id, 400);
    EXPECT_EQ(cached.width(), 400) << "the cache keeps the pixel size";

    // Another drawn size inside the same pixel size is scaled from the cached picture.
    EXPECT_EQ(w.load(url(id, 400, "0-400"), {}, QSize(180, 180)).size(), QSize(180, 180));
    EXPECT_EQ(cache.cachedImage(id, 400).cacheKey(), cached.cacheKey()) << "not decoded again";
    // Drawn larger than the pixel size: scaled up from the cached picture, which stays as it was.
    EXPECT_EQ(w.load(url(id, 400, "0-400"), {}, QSize(500, 500)).size(), QSize(500, 500));
    EXPECT_EQ(cache.cachedImage(id, 400).cacheKey(), cached.cacheKey());
}

// The picture in three bands across its longer side, red, green and blue: what fills a square is
// scaled to just cover it and cut about its centre, so only the green band shows.
TEST(ThumbnailImageProvider, FillingCoversTheDrawnSizeAndCutsItAboutTheCentre)
{
    const struct {
        QSize image;
        QSize drawn;
        QSize expected;
        bool greenOnly;
    } cases[] = {
        {{600, 200}, {160, 160}, {160, 160}, true},  // landscape: the height covers, the sides are cut
        {{200, 600}, {160, 160}, {160, 160}, true},  // portrait: the width covers, top and bottom are cut
        {{600, 200}, {200, 200}, {200, 200}, true},  // covered at its own size: cut only
        {{600, 200}, {900, 900}, {900, 900}, true},  // larger than the image: scaled up
        {{600, 200}, {90, 30}, {90, 30}, false},     // in proportion already: scaled only
        {{600, 200}, {600, 200}, {600, 200}, false}, // the drawn size: unchanged
        {{600, 200}, {}, {600, 200}, false},         // no drawn size
        {{600, 200}, {0, 160}, {600, 200}, false},
    };
    for (const auto& c : cases) {
        QImage image(c.image, QImage::Format_RGB32);
        const bool wide = c.image.width() > c.image.height();
        const int third = (wide ? c.image.width() : c.image.height()) / 3;
        QPainter painter(&image);
        const Qt::GlobalColor bands[] = {Qt::red, Qt::green, Qt::blue};
        for (int band = 0; band < 3; ++band)
            painter.fillRect(wide ? QRect(band * third, 0, third, c.image.height())
                                  : QRect(0, band * third, c.image.width(), third),
                             bands[band]);
        painter.end();
        const QImage filled = app::ThumbnailImageProvider::filling(image, c.drawn);
        const std::string what = std::to_string(c.image.width()) + "x" + std::to_string(c.image.height()) + " in "
            + std::to_string(c.drawn.width()) + "x" + std::to_string(c.drawn.height());
        EXPECT_EQ(filled.size(), c.expected) << what;
        if (!c.greenOnly)
            continue;
        // Inside the edges by a few pixels: the smooth scaling blends the bands where they meet.
        for (const QPoint point : {QPoint(3, 3), QPoint(filled.width() - 4, filled.height() - 4)}) {
            const QColor colour = filled.pixelColor(point);
            EXPECT_TRUE(colour.green() > 200 && colour.red() < 60 && colour.blue() < 60) << what;
        }
    }
    EXPECT_TRUE(app::ThumbnailImageProvider::filling(QImage(), {100, 100}).isNull());
}

TEST(ThumbnailImageProvider, NoPictureWithoutAShotOrItsFile)
{
    ProviderWorld w;
    const uint64_t id = idOf("P");
    const QString cases[] = {
        url(id + 1, 400, "-1-400"), // not a shot of the library
        QStringLiteral("x/400/0-400"), QString::number(id), url(id, 0, "0-0"), QStringLiteral("-1/400/0-400"),
    };
    for (const QString& asked : cases)
        EXPECT_TRUE(w.load(asked).isNull()) << qPrintable(asked);

    QFile::remove(w.thumbnailOf("P"));
    EXPECT_TRUE(w.load(url(id, 400, "1-400")).isNull()) << "the file is gone";
    EXPECT_TRUE(ThumbnailCache::shared().largestCached(id).isNull());
}

TEST(ThumbnailImageProvider, ACancelledRequestStillFinishesWithoutAPicture)
{
    ProviderWorld w;
    DecodeGate& gate = ThumbnailCache::shared().gate();
    for (int n = 0; n < gate.width(); ++n)
        ASSERT_TRUE(runTask([&] { return gate.enter({}); }));
    const QImage image = w.load(url(idOf("P"), 400, "0-400"), [&](QQuickImageResponse& response) {
        EXPECT_TRUE(testsupport::waitUntil([&] { return gate.waiting() == 1; }));
        response.cancel();
    });
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(gate.waiting(), 0);
    EXPECT_EQ(gate.active(), gate.width()) << "it took no slot";
    for (int n = 0; n < gate.width(); ++n)
        gate.leave();
    EXPECT_TRUE(ThumbnailCache::shared().largestCached(idOf("P")).isNull()) << "never decoded";
}
