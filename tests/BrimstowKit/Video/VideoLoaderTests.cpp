#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Shots/Thumbnails.h"
#include "BrimstowKit/Video/VideoDevice.h"
#include "BrimstowKit/Video/VideoLoader.h"

#include "BrimstowKit/Shots/MediaFixture.h"
#include "support/QtPrinters.h"
#include "support/RunTask.h"
#include "support/WaitUntil.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using kit::VideoDevice;
using kit::VideoLoader;
using testsupport::waitUntil;

namespace {

QByteArray pattern(qint64 length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (qint64 i = 0; i < length; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

// A file of `content` behind a read that records its calls, gives at most `limit` bytes a call,
// waits `delay` ms before answering and fails from `failAt` on.
struct FakeSource {
    QByteArray content;
    qint64 limit = 0;
    int delay = 0;
    std::optional<uint64_t> failAt = std::nullopt;
    std::vector<std::pair<uint64_t, qint64>> calls = {};
    int finishedReads = 0;

    static QCoro::Task<QByteArray> run(FakeSource* self, uint64_t offset, qint64 count)
    {
        self->calls.emplace_back(offset, count);
        if (self->delay > 0) {
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(self->delay);
            co_await timer;
        }
        ++self->finishedReads;
        if (self->failAt && offset >= *self->failAt)
            throw kit::Error(QStringLiteral("The share went away."));
        const qint64 count2 = self->limit > 0 ? std::min(count, self->limit) : count;
        co_return self->content.mid(qsizetype(offset), qsizetype(count2));
    }

    VideoLoader::Read read()
    {
        return [this](uint64_t offset, qint64 count) { return run(this, offset, count); };
    }
};

// What one request delivered.
struct Outcome {
    QByteArray bytes;
    std::vector<uint64_t> offsets;
    bool finished = false;
    std::optional<QString> error;
};

uint64_t start(VideoLoader& loader, uint64_t from, uint64_t to, Outcome& outcome)
{
    return loader.request(
        from, to,
        [&outcome](uint64_t offset, const QByteArray& bytes) {
            outcome.offsets.push_back(offset);
            outcome.bytes += bytes;
        },
        [&outcome](std::optional<QString> error) {
            outcome.finished = true;
            outcome.error = std::move(error);
        });
}

constexpr qint64 MiB = 1'048'576;

// One top-level box of an MP4, `length` bytes of zeros after its header: a 32-bit size field
// (`field`, the length unless given) and the type; with `large` the field is 1 and a 64-bit size
// follows.
QByteArray box(const char* type, uint64_t length, bool large = false, std::optional<uint32_t> field = std::nullopt)
{
    QByteArray bytes(qsizetype(length), '\0');
    const auto put = [&bytes](int at, uint64_t value, int count) {
        for (int i = count - 1; i >= 0; --i, value >>= 8)
            bytes[at + i] = char(value & 0xff);
    };
    put(0, large ? 1 : field.value_or(uint32_t(length)), 4);
    bytes.replace(4, 4, type);
    if (large)
        put(8, length, 8);
    return bytes;
}

} // namespace

// How a range is cut into reads: by the chunk, again from where a short piece ended, cut at the
// size, and not at all from the size on.
TEST(VideoLoader, ServesRangesPieceByPiece)
{
    struct Case {
        const char* name;
        qint64 size;
        qint64 chunk;
        qint64 limit;
        uint64_t from;
        uint64_t to;
        std::vector<std::pair<uint64_t, qint64>> calls;
    };
    const std::vector<Case> cases = {
        {"five MiB in 2 MiB reads",
         6 * MiB,
         2 * MiB,
         0,
         0,
         5 * MiB,
         {{0, 2 * MiB}, {2 * MiB, 2 * MiB}, {4 * MiB, MiB}}},
        {"a read giving 1 MiB is asked again",
         6 * MiB,
         2 * MiB,
         MiB,
         MiB,
         4 * MiB,
         {{MiB, 2 * MiB}, {2 * MiB, 2 * MiB}, {3 * MiB, MiB}}},
        {"a range past the end is cut at the size", 1000, 512, 0, 600, 5000, {{600, 400}}},
        {"a range from the size reads nothing", 1000, 512, 0, 1000, 2000, {}},
        {"to the end of the file", 3000, 1024, 0, 0, UINT64_MAX, {{0, 1024}, {1024, 1024}, {2048, 952}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSource source {pattern(c.size), c.limit};
        VideoLoader loader(uint64_t(c.size), c.chunk, source.read());
        Outcome outcome;
        start(loader, c.from, c.to, outcome);
        ASSERT_TRUE(waitUntil([&] { return outcome.finished; }));
        EXPECT_EQ(outcome.error, std::nullopt);
        EXPECT_EQ(source.calls, c.calls);
        const uint64_t end = std::min<uint64_t>(c.to, uint64_t(c.size));
        EXPECT_EQ(outcome.bytes, source.content.mid(qsizetype(c.from), qsizetype(end - std::min(end, c.from))));
        EXPECT_EQ(loader.pending(), 0);
        EXPECT_FALSE(loader.hasFailed());
    }
}

// A file shorter than announced is never taken for the whole: the request fails where the data
// ran out and the loader is failed for good, while a later request of what is there still works.
TEST(VideoLoader, ShortFileFailsTheRequest)
{
    FakeSource source {pattern(600)};
    VideoLoader loader(1000, 256, source.read());
    Outcome outcome;
    start(loader, 0, 1000, outcome);
    ASSERT_TRUE(waitUntil([&] { return outcome.finished; }));
    EXPECT_EQ(outcome.error, QStringLiteral("unexpected end of data at offset 600 of 1000"));
    EXPECT_EQ(outcome.bytes, source.content);
    EXPECT_TRUE(loader.hasFailed());

    Outcome later;
    start(loader, 100, 300, later);
    ASSERT_TRUE(waitUntil([&] { return later.finished; }));
    EXPECT_EQ(later.error, std::nullopt);
    EXPECT_EQ(later.bytes, source.content.mid(100, 200));
    EXPECT_TRUE(loader.hasFailed());
}

TEST(VideoLoader, FailedReadFinishesWithItsError)
{
    FakeSource source {pattern(4000)};
    source.failAt = 2048;
    VideoLoader loader(4000, 1024, source.read());
    Outcome outcome;
    start(loader, 0, 4000, outcome);
    ASSERT_TRUE(waitUntil([&] { return outcome.finished; }));
    EXPECT_EQ(outcome.error, QStringLiteral("The share went away."));
    EXPECT_EQ(outcome.bytes, source.content.left(2048));
    EXPECT_TRUE(loader.hasFailed());
    EXPECT_EQ(loader.pending(), 0);
}

// Requests are kept by id: one that ends removes only its own entry, a cancelled one reports
// nothing and reads no more after the read in flight, and a cancel of an unknown id does nothing.
TEST(VideoLoader, RequestsAreKeptByIdAndCancelStopsTheReads)
{
    FakeSource source {pattern(8 * 1024)};
    source.delay = 20;
    VideoLoader loader(8 * 1024, 1024, source.read());
    Outcome first;
    Outcome second;
    const uint64_t a = start(loader, 0, 1024, first);
    const uint64_t b = start(loader, 0, 8 * 1024, second);
    EXPECT_LT(a, b);
    EXPECT_EQ(loader.pending(), 2);
    ASSERT_TRUE(waitUntil([&] { return first.finished; }));
    EXPECT_EQ(loader.pending(), 1);

    ASSERT_TRUE(waitUntil([&] { return !second.offsets.empty(); }));
    loader.cancel(b);
    loader.cancel(b + 100);
    EXPECT_EQ(loader.pending(), 0);
    const size_t callsAtCancel = source.calls.size();
    ASSERT_TRUE(waitUntil([&] { return source.finishedReads == int(callsAtCancel); }));
    // Long enough for two more reads, had the loop gone on.
    testsupport::spin(std::chrono::milliseconds(80));
    EXPECT_EQ(source.calls.size(), callsAtCancel);
    EXPECT_FALSE(second.finished);
    EXPECT_LT(second.bytes.size(), 8 * 1024);
}

TEST(VideoLoader, ReadsAFileOnThisComputer)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("clip.mp4"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray content = pattern(3 * MiB + 17);
    file.write(content);
    file.close();
    const std::unique_ptr<VideoLoader> loader = VideoLoader::forFile(path);
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->size(), uint64_t(content.size()));
    Outcome outcome;
    start(*loader, MiB / 2, UINT64_MAX, outcome);
    ASSERT_TRUE(waitUntil([&] { return outcome.finished; }));
    EXPECT_EQ(outcome.error, std::nullopt);
    EXPECT_EQ(outcome.bytes, content.mid(MiB / 2));
    EXPECT_EQ(VideoLoader::forFile(folder.filePath(QStringLiteral("missing.mp4"))), nullptr);
}

// The first frame of a clip read through the loader in slow, short pieces: the frame that the
// clip's file gives, bounded by the edge. Without one, hasFailed tells a read that failed (the
// share gone, a file shorter than announced) from bytes that are no video; and a loader gone
// while its frame is read ends the reading with none.
TEST(VideoLoader, PosterFrameAndWhyThereIsNone)
{
    REQUIRE_TOOL("ffmpeg");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(fixture::writeMp4(path, {}, 320, 240));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray clip = file.readAll();
    const QImage expected = kit::videoPosterFrameNow(path, 160);
    ASSERT_EQ(expected.size(), QSize(160, 120));

    struct Case {
        const char* name;
        QByteArray content;
        uint64_t announced;
        std::optional<uint64_t> failAt;
        bool frame;
        bool failed;
    };
    const uint64_t size = uint64_t(clip.size());
    const std::vector<Case> cases = {
        {"a clip", clip, size, std::nullopt, true, false},
        {"a clip whose reads fail past its start", clip, size, 4096, false, true},
        {"a clip shorter than announced", clip.left(clip.size() / 2), size, std::nullopt, false, true},
        {"bytes that are no video", pattern(clip.size()), size, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSource source {c.content, 4096, 2, c.failAt};
        const auto loader = std::make_unique<VideoLoader>(c.announced, 262'144, source.read());
        const QImage image = runTask([&] { return VideoLoader::posterFrame(loader.get(), 160); });
        EXPECT_EQ(image.isNull(), !c.frame);
        if (c.frame) {
            EXPECT_EQ(image, expected);
        }
        EXPECT_EQ(loader->hasFailed(), c.failed);
        EXPECT_FALSE(source.calls.empty());
        ASSERT_TRUE(waitUntil([&] { return loader->pending() == 0; }));
    }

    FakeSource slow {clip, 0, 3000};
    auto loader = std::make_unique<VideoLoader>(size, 262'144, slow.read());
    auto reading = startTask([&] { return VideoLoader::posterFrame(loader.get(), 160); });
    QTimer::singleShot(200, [&loader] { loader.reset(); });
    QElapsedTimer took;
    took.start();
    EXPECT_TRUE(runTask(std::move(reading)).isNull());
    EXPECT_LT(took.elapsed(), 5000);
    ASSERT_TRUE(waitUntil([&] { return slow.finishedReads == int(slow.calls.size()); }, std::chrono::seconds(10)));
}

TEST(VideoLoader, EveryUrlIsNew)
{
    const QUrl one = VideoLoader::makeUrl();
    const QUrl two = VideoLoader::makeUrl();
    EXPECT_NE(one, two);
    for (const QUrl& url : {one, two})
        EXPECT_TRUE(url.toString().contains(QRegularExpression(QStringLiteral(
            "^brimstow-video://video/[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.mp4$"))))
            << url.toString().toStdString();
}

// On the main thread a read never waits: nothing at first, then readyRead and the bytes; a seek
// far away gives up the range being read and serves from there; what is held stays bounded.
TEST(VideoDevice, MainThreadReadsNeverWait)
{
    FakeSource source {pattern(64 * 1024)};
    source.delay = 5;
    VideoLoader loader(64 * 1024, 1024, source.read());
    VideoDevice device(loader);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    EXPECT_FALSE(device.isSequential());
    EXPECT_EQ(device.size(), 64 * 1024);
    int ready = 0;
    QObject::connect(&device, &QIODevice::readyRead, [&ready] { ++ready; });
    char buffer[4096];
    EXPECT_EQ(device.read(buffer, 100), 0);
    ASSERT_TRUE(waitUntil([&] { return device.bytesAvailable() > 0; }));
    EXPECT_GT(ready, 0);

    QByteArray read;
    while (read.size() < 64 * 1024) {
        const qint64 got = device.read(buffer, sizeof buffer);
        ASSERT_GE(got, 0);
        if (got == 0) {
            ASSERT_TRUE(waitUntil([&] { return device.bytesAvailable() > 0 || device.atEnd(); }));
            continue;
        }
        read.append(buffer, got);
        EXPECT_LE(device.held(), 3 * 4 * 1024 + 1024);
    }
    EXPECT_EQ(read, source.content);
    EXPECT_TRUE(device.atEnd());

    ASSERT_TRUE(device.seek(40'000));
    ASSERT_TRUE(waitUntil([&] { return device.bytesAvailable() > 0; }));
    EXPECT_EQ(device.read(buffer, 10), 10);
    EXPECT_EQ(QByteArray(buffer, 10), source.content.mid(40'000, 10));
    ASSERT_TRUE(device.seek(1000));
    ASSERT_TRUE(device.seek(20'000));
    ASSERT_TRUE(waitUntil([&] { return device.bytesAvailable() > 0; }));
    EXPECT_EQ(device.read(buffer, 10), 10);
    EXPECT_EQ(QByteArray(buffer, 10), source.content.mid(20'000, 10));
    EXPECT_LE(loader.pending(), 1);
    // The source outlives its reads in flight.
    device.close();
    ASSERT_TRUE(waitUntil([&] { return source.finishedReads == int(source.calls.size()); }));
}

// A demuxer thread's read waits for the bytes and gets the whole file in order, seeks included.
TEST(VideoDevice, OtherThreadReadsWaitForTheBytes)
{
    FakeSource source {pattern(50'000)};
    source.delay = 2;
    VideoLoader loader(50'000, 2048, source.read());
    VideoDevice device(loader);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    QByteArray read;
    QByteArray tail;
    std::atomic<bool> done {false};
    std::unique_ptr<QThread> reader(QThread::create([&] {
        char buffer[3000];
        while (!device.atEnd()) {
            const qint64 got = device.read(buffer, sizeof buffer);
            if (got <= 0)
                break;
            read.append(buffer, got);
        }
        device.seek(45'000);
        tail = device.read(100);
        done = true;
    }));
    reader->start();
    ASSERT_TRUE(waitUntil([&] { return done.load(); }));
    reader->wait();
    EXPECT_EQ(read, source.content);
    EXPECT_EQ(tail, source.content.mid(45'000, 100));
    device.close();
    ASSERT_TRUE(waitUntil([&] { return source.finishedReads == int(source.calls.size()); }));
}

// A read waiting on another thread gives way at once, with nothing and at the end: for good after
// interrupt(); while a Yield lives, after which reads wait for the bytes again.
TEST(VideoDevice, WaitingReadGivesWay)
{
    for (const bool forGood : {true, false}) {
        SCOPED_TRACE(forGood ? "interrupt" : "yield");
        FakeSource source {pattern(50'000)};
        source.delay = 500;
        VideoLoader loader(50'000, 2048, source.read());
        VideoDevice device(loader);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        auto readOnce = [&device](QByteArray& got, bool& ended) {
            return std::unique_ptr<QThread>(QThread::create([&device, &got, &ended] {
                got = device.read(100);
                ended = device.atEnd();
            }));
        };
        QByteArray got;
        bool ended = false;
        std::unique_ptr<QThread> reader = readOnce(got, ended);
        reader->start();
        QElapsedTimer waiting;
        waiting.start();
        ASSERT_TRUE(waitUntil([&] { return waiting.elapsed() > 100; }));
        ASSERT_FALSE(reader->isFinished());
        std::optional<VideoDevice::Yield> yield;
        if (forGood)
            device.interrupt();
        else
            yield.emplace(device);
        ASSERT_TRUE(waitUntil([&] { return reader->isFinished(); }, std::chrono::milliseconds(300)));
        reader->wait();
        EXPECT_EQ(got, QByteArray());
        EXPECT_TRUE(ended);
        yield.reset();

        std::unique_ptr<QThread> after = readOnce(got, ended);
        after->start();
        ASSERT_TRUE(waitUntil([&] { return after->isFinished(); }));
        after->wait();
        EXPECT_EQ(got, forGood ? QByteArray() : source.content.first(100));
        EXPECT_EQ(ended, forGood);
        device.close();
        ASSERT_TRUE(waitUntil([&] { return source.finishedReads == int(source.calls.size()); }));
    }
}

// A failed range ends the device: reads fail, it is at its end and says why once.
TEST(VideoDevice, FailedRangeEndsTheDevice)
{
    FakeSource source {pattern(3000)};
    VideoLoader loader(10'000, 1024, source.read());
    VideoDevice device(loader);
    QStringList failed;
    QObject::connect(&device, &VideoDevice::failed, [&failed](const QString& reason) { failed << reason; });
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    char buffer[1024];
    qint64 got = 0;
    ASSERT_TRUE(waitUntil([&] {
        const qint64 n = device.read(buffer, sizeof buffer);
        got = n;
        return n < 0;
    }));
    EXPECT_EQ(got, -1);
    EXPECT_TRUE(device.atEnd());
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.at(0), QStringLiteral("unexpected end of data at offset 3000 of 10000"));
    EXPECT_EQ(device.failure(), QStringLiteral("unexpected end of data at offset 3000 of 10000"));
}

// What the device reads before the player opens the file: the file's first 2 MiB and, of an MP4
// whose index (its moov box) lies past them, that box, found by walking the top-level boxes. The
// walk reads a box's header from the start's bytes or, past them, on its own; it reads 64-bit
// sizes, takes a size of 0 for the rest of the file, stops at a size under 8 and leaves an index
// over 32 MiB to the player's own reads. The bytes it holds are read at once on the main thread;
// a read that fails fails the priming with the loader's reason.
TEST(VideoDevice, PrimeHoldsTheStartAndTheIndex)
{
    constexpr uint64_t head = 2 * MiB;
    const QByteArray ftyp = box("ftyp", 32);
    const QByteArray mdat = box("mdat", 3 * MiB);
    const QByteArray moov = box("moov", 5000);
    // Where a box after the ftyp and a 3 MiB mdat starts.
    constexpr uint64_t afterMdat = 32 + 3 * MiB;
    // An mdat ending 10 bytes short of the start's end, so that the next box's header straddles it.
    const QByteArray straddling = box("mdat", head - 32 - 10);
    constexpr uint64_t straddled = head - 10;
    using Calls = std::vector<std::pair<uint64_t, qint64>>;
    struct Case {
        const char* name;
        QByteArray content;
        // The loader's reads, in order.
        Calls calls;
        // Offsets whose bytes are held after the priming, and ones that are not.
        std::vector<uint64_t> held;
        std::vector<uint64_t> notHeld;
        std::optional<uint64_t> failAt = std::nullopt;
    };
    const std::vector<Case> cases = {
        {"index in the start", ftyp + moov + mdat, {{0, head}}, {0, 32, head - 1}, {head}},
        {"index after the data",
         ftyp + mdat + moov,
         {{0, head}, {afterMdat, 16}, {afterMdat, 5000}},
         {0, afterMdat, afterMdat + 4999},
         {head, afterMdat - 1}},
        {"header straddling the start's end",
         ftyp + straddling + moov,
         {{0, head}, {straddled, 16}, {straddled, 5000}},
         {straddled, straddled + 4999},
         {}},
        {"64-bit box size",
         ftyp + box("mdat", 3 * MiB, true) + moov,
         {{0, head}, {afterMdat, 16}, {afterMdat, 5000}},
         {afterMdat},
         {head}},
        {"size 0: the box runs to the end",
         ftyp + box("mdat", 3 * MiB, false, 0) + moov,
         {{0, head}},
         {0},
         {afterMdat}},
        {"size under 8 ends the walk",
         ftyp + mdat + box("free", 16, false, 5) + moov,
         {{0, head}, {afterMdat, 16}},
         {0},
         {afterMdat, afterMdat + 16}},
        {"index over 32 MiB left to the player",
         ftyp + mdat + box("moov", 64, false, uint32_t(32 * MiB + 1)),
         {{0, head}, {afterMdat, 16}},
         {0},
         {afterMdat}},
        {"the start's read fails", ftyp + moov + mdat, {{0, head}}, {}, {}, 0},
        {"a header's read past the start fails", ftyp + mdat + moov, {{0, head}, {afterMdat, 16}}, {}, {}, afterMdat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSource source {c.content};
        source.failAt = c.failAt;
        // One read a request, so that the calls show the ranges asked for.
        VideoLoader loader(uint64_t(c.content.size()), 64 * MiB, source.read());
        VideoDevice device(loader);
        if (c.failAt) {
            try {
                runTask([&] { return VideoDevice::prime(&device); });
                ADD_FAILURE() << "the priming did not fail";
            } catch (const kit::Error& error) {
                EXPECT_EQ(error.message(), QStringLiteral("The share went away."));
            }
            EXPECT_EQ(source.calls, c.calls);
            continue;
        }
        runTask([&] { return VideoDevice::prime(&device); });
        EXPECT_EQ(source.calls, c.calls);

        // From now on a read not held waits long; one held is there at once.
        source.delay = 1000;
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        for (const uint64_t at : c.held) {
            SCOPED_TRACE(at);
            ASSERT_TRUE(device.seek(qint64(at)));
            EXPECT_EQ(device.read(1), c.content.mid(qsizetype(at), 1));
        }
        for (const uint64_t at : c.notHeld) {
            SCOPED_TRACE(at);
            ASSERT_TRUE(device.seek(qint64(at)));
            EXPECT_EQ(device.read(1), QByteArray());
        }
        device.close();
        ASSERT_TRUE(waitUntil([&] { return source.finishedReads == int(source.calls.size()); }));
    }
}
