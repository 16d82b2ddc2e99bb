// The decoded thumbnails: keys per shot and size, the largest size still cached, eviction and its
// fence against decodes under way, the bounds of the memory cache and the bound the grid sets, the
// gate's width and order, cancellation, the still and video decodes, and use from several threads
// at once.
#include "DecodesFixture.h"

#include "BrimstowKit/Shots/MediaFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace gallerytest;
using transferstest::settle;

namespace {

QString file(int n)
{
    return QStringLiteral("file-%1").arg(n);
}

// A cache whose decodes the test lets through one by one.
struct HeldCache {
    Decodes decodes;
    ThumbnailCache cache {decodes.decoder()};

    ~HeldCache()
    {
        decodes.letAllThrough();
        EXPECT_TRUE(testsupport::waitUntil([&] { return decodes.running() == 0 && cache.gate().active() == 0; }));
    }
};

} // namespace

TEST(ThumbnailCache, KeysArePerShotAndSize)
{
    EXPECT_EQ(ThumbnailCache::key(42, 400), "42-400");
    EXPECT_EQ(ThumbnailCache::key(UINT64_MAX, 1000), "18446744073709551615-1000") << "unsigned, never negative";

    HeldCache held;
    held.decodes.letAllThrough();
    ThumbnailCache& cache = held.cache;
    const kit::CameraItem shot = stillShot(42);
    EXPECT_TRUE(cache.largestCached(42).isNull()) << "never cached";
    cache.evict(42);

    const QImage small = runTask([&] { return cache.image(shot, file(1), 400); });
    const QImage large = runTask([&] { return cache.image(shot, file(1), 600); });
    EXPECT_EQ(small.width(), 400);
    EXPECT_EQ(large.width(), 600);
    EXPECT_EQ(cache.memory().count(), 2);
    EXPECT_EQ(cache.cachedImage(42, 400).width(), 400);
    EXPECT_EQ(cache.cachedImage(42, 600).width(), 600);
    EXPECT_TRUE(cache.cachedImage(42, 800).isNull());
    EXPECT_TRUE(cache.cachedImage(43, 400).isNull()) << "another shot";

    // A hit answers from memory without a decode.
    EXPECT_EQ(runTask([&] { return cache.image(shot, file(1), 400); }).width(), 400);
    EXPECT_EQ(held.decodes.begun().size(), 2);
    EXPECT_EQ(cache.memory().totalCost(), int64_t(400 * 4) * 300 + int64_t(600 * 4) * 450)
        << "bytes per line times height";
}

TEST(ThumbnailCache, LargestCachedAfterDropsAndEviction)
{
    HeldCache held;
    held.decodes.letAllThrough();
    ThumbnailCache& cache = held.cache;
    const kit::CameraItem shot = stillShot(42);
    for (int px : {400, 800, 600})
        runTask([&] { return cache.image(shot, file(1), px); });
    EXPECT_EQ(cache.largestCached(42).width(), 800);

    // The memory cache dropped the largest by itself: the next one still there answers.
    cache.memory().remove(ThumbnailCache::key(42, 800));
    EXPECT_EQ(cache.largestCached(42).width(), 600);
    cache.memory().remove(ThumbnailCache::key(42, 600));
    EXPECT_EQ(cache.largestCached(42).width(), 400);

    cache.evict(42);
    EXPECT_TRUE(cache.largestCached(42).isNull());
    EXPECT_TRUE(cache.cachedImage(42, 400).isNull());
    EXPECT_EQ(cache.memory().count(), 0);

    // Until a new decode stores a size.
    runTask([&] { return cache.image(shot, file(1), 400); });
    EXPECT_EQ(cache.largestCached(42).width(), 400);
}

TEST(ThumbnailCache, FailuresAreNotCached)
{
    HeldCache held;
    held.decodes.letAllThrough();
    const kit::CameraItem shot = stillShot(7);
    for (int round = 1; round <= 2; ++round) {
        EXPECT_TRUE(runTask([&] { return held.cache.image(shot, "none", 400); }).isNull());
        EXPECT_EQ(held.decodes.begun().size(), round) << "tried again at each request";
    }
    EXPECT_TRUE(held.cache.largestCached(7).isNull());
    EXPECT_EQ(held.cache.gate().active(), 0) << "the slot was given back";
}

TEST(ThumbnailCache, TheMemoryCacheKeepsWithinItsCountAndCost)
{
    // The shared cache's own bounds: 800 entries, 256 MiB of bitmaps.
    ThumbnailCache cache;
    const QImage tiny = tinted(1, 4, 4);
    for (int n = 0; n <= 800; ++n)
        cache.memory().insert(QString::number(n), tiny, 64);
    EXPECT_EQ(cache.memory().count(), 800);
    EXPECT_TRUE(cache.memory().object("0").isNull()) << "the oldest went";

    MemoryCache byCost(800, ThumbnailCache::costLimit);
    const QImage big = tinted(2, 1000, 1000);
    const int64_t cost = int64_t(big.bytesPerLine()) * big.height();
    for (int n = 0; n < 68; ++n)
        byCost.insert(QString::number(n), big, cost);
    EXPECT_EQ(byCost.count(), 67) << "67 bitmaps of 4,000,000 bytes fit in 256 MiB, 68 do not";
    EXPECT_LE(byCost.totalCost(), ThumbnailCache::costLimit);

    // Least recently used first: a looked-up entry stays, the next oldest goes.
    MemoryCache three(3, 1000);
    for (const char* key : {"a", "b", "c"})
        three.insert(key, tiny, 10);
    EXPECT_FALSE(three.object("a").isNull());
    three.insert("d", tiny, 10);
    EXPECT_TRUE(three.object("b").isNull());
    EXPECT_FALSE(three.object("a").isNull());
    // A replaced entry is counted once; one too costly alone is not kept.
    three.insert("a", tiny, 20);
    EXPECT_EQ(three.count(), 3);
    EXPECT_EQ(three.totalCost(), 40);
    three.insert("huge", tiny, 1001);
    EXPECT_TRUE(three.object("huge").isNull());
    EXPECT_EQ(three.count(), 3);
    three.insert("e", tiny, 990);
    EXPECT_EQ(three.count(), 1) << "the cost bound drops the others";
    EXPECT_EQ(three.totalCost(), 990);
}

// The bound follows what the grid builds: twice the bytes its tiles draw, never below the floor
// nor above the limit the cache was made with, and a lowered bound drops the entries used least
// recently at once, while a raised one keeps what is there.
TEST(ThumbnailCache, TheCostBoundFollowsTheShownTiles)
{
    constexpr int64_t mib = 1024 * 1024;
    struct Case {
        int64_t shown;
        int64_t bound;
    };
    const Case cases[] = {
        {0, ThumbnailCache::shownFloor},
        {10 * mib, ThumbnailCache::shownFloor},
        {16 * mib, 32 * mib},
        {50 * mib, 100 * mib},
        {128 * mib, ThumbnailCache::costLimit},
        {1000 * mib, ThumbnailCache::costLimit},
    };
    ThumbnailCache cache;
    for (const Case& c : cases) {
        cache.setShownCost(c.shown);
        EXPECT_EQ(cache.memory().costBound(), c.bound) << c.shown;
    }
    // A cache made with a smaller limit keeps to it even for the floor.
    ThumbnailCache small([](const kit::CameraItem&, const QString&, int) { return QImage(); }, 800, 4 * mib);
    small.setShownCost(0);
    EXPECT_EQ(small.memory().costBound(), 4 * mib);

    MemoryCache five(800, 50);
    const QImage tiny = tinted(1, 4, 4);
    for (const char* key : {"a", "b", "c", "d", "e"})
        five.insert(key, tiny, 10);
    EXPECT_FALSE(five.object("a").isNull()); // now the most recently used
    five.setCostBound(25);
    EXPECT_EQ(five.count(), 2);
    EXPECT_EQ(five.totalCost(), 20);
    EXPECT_FALSE(five.object("a").isNull());
    EXPECT_FALSE(five.object("e").isNull());
    five.insert("f", tiny, 30);
    EXPECT_TRUE(five.object("f").isNull()) << "one entry above the lowered bound is not kept";
    five.setCostBound(1000);
    EXPECT_EQ(five.costBound(), 50) << "never above the cache's own limit";
    EXPECT_EQ(five.count(), 2);
    five.insert("g", tiny, 30);
    EXPECT_EQ(five.totalCost(), 50);
    five.setCostBound(-1);
    EXPECT_EQ(five.costBound(), 0);
    EXPECT_EQ(five.count(), 0);
}

TEST(DecodeGate, SixAtOnceAndTheLastToAskGoesFirst)
{
    HeldCache held;
    std::vector<Asked> asked;
    for (int n = 1; n <= 9; ++n)
        asked.push_back(request(held.cache, stillShot(n), file(n), 400));
    ASSERT_TRUE(testsupport::waitUntil([&] { return held.decodes.running() == 6; }));
    EXPECT_EQ(held.cache.gate().active(), 6);
    EXPECT_EQ(held.cache.gate().waiting(), 3);
    settle(std::chrono::milliseconds(50));
    EXPECT_EQ(held.decodes.running(), 6) << "no seventh decode";

    // Each slot given back goes to the request that asked last.
    QStringList order;
    for (int n = 1; n <= 3; ++n) {
        held.decodes.letThrough(file(n));
        ASSERT_TRUE(testsupport::waitUntil([&] { return asked[n - 1].ended() && held.decodes.running() == 6; })) << n;
        order.append(held.decodes.begun().last());
        EXPECT_EQ(held.cache.gate().active(), 6) << "the slot passed straight on";
    }
    EXPECT_EQ(order, QStringList({file(9), file(8), file(7)}));
    EXPECT_EQ(held.cache.gate().waiting(), 0);

    held.decodes.letAllThrough();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return std::all_of(asked.begin(), asked.end(), [](const Asked& a) { return a.ended(); }); }));
    EXPECT_EQ(held.cache.gate().active(), 0);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(asked[n - 1].image().pixelColor(0, 0), tintOf(n)) << n;
}

TEST(DecodeGate, CancelledRequests)
{
    HeldCache held;
    std::vector<Asked> busy;
    for (int n = 1; n <= 6; ++n)
        busy.push_back(request(held.cache, stillShot(n), file(n), 400));
    ASSERT_TRUE(testsupport::waitUntil([&] { return held.decodes.running() == 6; }));

    // Cancelled while waiting: it ends at once with nothing, takes no slot and is never decoded.
    Asked waiting = request(held.cache, stillShot(7), file(7), 400);
    EXPECT_EQ(held.cache.gate().waiting(), 1);
    waiting.source->cancel();
    ASSERT_TRUE(testsupport::waitUntil([&] { return waiting.ended(); }));
    EXPECT_TRUE(waiting.image().isNull());
    EXPECT_EQ(held.cache.gate().waiting(), 0);
    EXPECT_EQ(held.cache.gate().active(), 6);

    // Cancelled before it asked: it never queues.
    Asked early;
    early.source->cancel();
    kit::spawn(ask, &held.cache, stillShot(8), file(8), 400, early);
    ASSERT_TRUE(testsupport::waitUntil([&] { return early.ended(); }));
    EXPECT_TRUE(early.image().isNull());
    EXPECT_EQ(held.cache.gate().waiting(), 0);

    // Cancelled during its decode: the decode ends, is cached and answered.
    busy[0].source->cancel();
    held.decodes.letThrough(file(1));
    ASSERT_TRUE(testsupport::waitUntil([&] { return busy[0].ended(); }));
    EXPECT_EQ(busy[0].image().pixelColor(0, 0), tintOf(1));
    EXPECT_FALSE(held.cache.cachedImage(1, 400).isNull());
    EXPECT_EQ(held.cache.gate().active(), 5);

    held.decodes.letAllThrough();
    ASSERT_TRUE(testsupport::waitUntil([&] { return held.cache.gate().active() == 0; }));
    EXPECT_FALSE(held.decodes.begun().contains(file(7)));
    EXPECT_FALSE(held.decodes.begun().contains(file(8)));
}

TEST(DecodeGate, ASlotHandedOnJustAsTheRequestIsCancelledIsGivenBack)
{
    HeldCache held;
    DecodeGate& gate = held.cache.gate();
    for (int n = 0; n < 6; ++n)
        ASSERT_TRUE(runTask([&] { return gate.enter({}); }));
    Asked asked = request(held.cache, stillShot(1), file(1), 400);
    ASSERT_EQ(gate.waiting(), 1);
    // The slot passes to the waiting request, which is cancelled before it resumes.
    gate.leave();
    asked.source->cancel();
    ASSERT_TRUE(testsupport::waitUntil([&] { return asked.ended(); }));
    EXPECT_TRUE(asked.image().isNull());
    EXPECT_TRUE(held.decodes.begun().isEmpty());
    EXPECT_EQ(gate.active(), 5) << "given back at once";
    for (int n = 0; n < 5; ++n)
        gate.leave();
    EXPECT_EQ(gate.active(), 0);
}

TEST(ThumbnailCache, AnEvictionFencesDecodesUnderWay)
{
    HeldCache held;
    ThumbnailCache& cache = held.cache;
    Asked before = request(cache, stillShot(5), file(1), 400);
    Asked other = request(cache, stillShot(6), file(2), 400);
    ASSERT_TRUE(testsupport::waitUntil([&] { return held.decodes.running() == 2; }));
    // The file changed while its old content was being decoded.
    cache.evict(5);
    held.decodes.letThrough(file(1));
    held.decodes.letThrough(file(2));
    ASSERT_TRUE(testsupport::waitUntil([&] { return before.ended() && other.ended(); }));
    EXPECT_FALSE(before.image().isNull()) << "its caller still gets it";
    EXPECT_TRUE(cache.cachedImage(5, 400).isNull()) << "but it is not cached";
    EXPECT_TRUE(cache.largestCached(5).isNull());
    EXPECT_FALSE(cache.cachedImage(6, 400).isNull()) << "another shot's decode is not fenced";

    // A decode that began after the eviction is cached.
    held.decodes.letAllThrough();
    runTask([&] { return cache.image(stillShot(5), file(3), 400); });
    EXPECT_FALSE(cache.cachedImage(5, 400).isNull());
}

TEST(ThumbnailCache, StillsDecodeTheFileAndVideosFallBackToTheirFirstFrame)
{
    REQUIRE_TOOL("ffmpeg");
    QTemporaryDir dir;
    const QString jpeg = dir.filePath("P.JPG");
    const QString clip = dir.filePath("C.MP4");
    ASSERT_TRUE(fixture::writeJpeg(jpeg, fixture::picture(1200, 800)));
    ASSERT_TRUE(fixture::writeMp4(clip, QString(), 320, 240));
    std::atomic<int> decoded = 0;
    ThumbnailCache cache([&](const kit::CameraItem& shot, const QString& path, int px) {
        ++decoded;
        return ThumbnailCache::decode(shot, path, px);
    });
    kit::CameraItem video = modeltest::shot("V", 1, {{kit::Version::video, "C.MP4"}});
    video.id = 2;

    const QImage photo = runTask([&] { return cache.image(stillShot(1), jpeg, 400); });
    EXPECT_EQ(photo.size(), QSize(400, 267));
    EXPECT_TRUE(runTask([&] { return cache.image(stillShot(3), clip, 400); }).isNull())
        << "a still whose file is no picture gets no frame";
    const QImage frame = runTask([&] { return cache.image(video, clip, 200); });
    EXPECT_EQ(frame.size(), QSize(200, 150));
    EXPECT_FALSE(cache.cachedImage(2, 200).isNull());
    EXPECT_TRUE(runTask([&] { return cache.image(video, dir.filePath("missing.MP4"), 300); }).isNull());
    EXPECT_EQ(decoded.load(), 4);
}

// The decoders read any kind they know whatever the name: a file whose name gives a version is
// decoded only when its first bytes are of that version's kind, so it draws nothing before the
// thumbnail maker calls it damaged. A name that gives no version (a packed thumbnail) is decoded
// by its content.
TEST(ThumbnailCache, AFileNotOfItsNamesKindDecodesToNothing)
{
    QTemporaryDir dir;
    ThumbnailCache cache;
    struct Case {
        const char* name;
        bool jpeg; // a JPEG, else a line of text
        bool decoded;
    };
    const Case cases[] = {
        {"good.JPG", true, true},   {"lower.jpg", true, true},  {"packed.heic", true, true},
        {"jpeg.MP4", true, false},  {"jpeg.ARW", true, false},  {"text.HIF", false, false},
        {"text.JPG", false, false}, {"text.MP4", false, false}, {"empty.JPEG", false, false},
    };
    uint64_t id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        if (c.jpeg) {
            ASSERT_TRUE(fixture::writeJpeg(path, fixture::picture(600, 400)));
        } else {
            QFile text(path);
            ASSERT_TRUE(text.open(QIODevice::WriteOnly));
            if (!QByteArray(c.name).startsWith("empty"))
                text.write("not a picture\n");
        }
        const QImage image = runTask([&] { return cache.image(stillShot(++id), path, 300); });
        EXPECT_EQ(image.isNull(), !c.decoded);
    }
}

TEST(ThumbnailCache, RequestsAndLookupsFromSeveralThreads)
{
    Decodes decodes;
    decodes.letAllThrough();
    ThumbnailCache cache(decodes.decoder(), 40, int64_t(40) * 400 * 4 * 300);
    constexpr int shots = 60;
    std::atomic<bool> done = false;
    std::atomic<int> wrong = 0;
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&, t] {
            for (uint64_t round = 0; !done; ++round) {
                const uint64_t id = 1 + (round * 7 + uint64_t(t)) % shots;
                for (const QImage& image : {cache.largestCached(id), cache.cachedImage(id, 400)})
                    if (!image.isNull() && image.pixelColor(0, 0) != tintOf(id))
                        ++wrong;
                if (round % 5 == uint64_t(t))
                    cache.evict(id);
            }
        });
    std::vector<Asked> asked;
    for (int round = 0; round < 3; ++round)
        for (int id = 1; id <= shots; ++id) {
            Asked one;
            kit::spawn(ask, &cache, stillShot(uint64_t(id)), file(id), round == 1 ? 600 : 400, one);
            asked.push_back(one);
        }
    const ::testing::AssertionResult ended = testsupport::waitUntil(
        [&] { return std::all_of(asked.begin(), asked.end(), [](const Asked& a) { return a.ended(); }); });
    done = true;
    for (std::thread& reader : readers)
        reader.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(wrong.load(), 0) << "no shot ever showed another's picture";
    EXPECT_LE(cache.memory().count(), 40);
    EXPECT_EQ(cache.gate().active(), 0);
    EXPECT_EQ(cache.gate().waiting(), 0);
    for (const Asked& one : asked)
        EXPECT_FALSE(one.image().isNull());
}
