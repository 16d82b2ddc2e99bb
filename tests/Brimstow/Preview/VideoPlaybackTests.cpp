// The preview's player reading a clip through the video loader's device, on the program's backend
// (FFmpeg, as VideoPlayback::chooseBackend makes it; the Preview.VideoPlaybackGStreamer test runs
// the clips of this computer again on GStreamer, a user's choice): it plays past one second and
// seeks, a clip larger than what the player's opening reads plays on through the device's
// read-ahead from a slow source, seeks to a spot not yet read and stops at once while a read
// waits, and a file shorter than announced stops it with the reason.
#include "Brimstow/Preview/VideoPlayback.h"

#include "BrimstowKit/Shots/MediaFixture.h"
#include "BrimstowKit/Video/VideoLoader.h"

#include "support/WaitUntil.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

using app::VideoPlayback;
using testsupport::waitUntil;

namespace {

// A clip of small frames with sound, as a camera's would have: three seconds by default; with a
// bit rate, of noise, so that the encoder spends it, and its index first unless `indexLast`, so
// that every read past the file's start is one of the player's.
QString makeClip(const QTemporaryDir& folder, int seconds = 3, const QString& bitRate = {}, bool indexLast = false)
{
    const QString path = folder.filePath(QStringLiteral("clip.mp4"));
    const QString video = bitRate.isEmpty()
        ? QStringLiteral("testsrc=duration=%1:size=160x120:rate=10").arg(seconds)
        : QStringLiteral("nullsrc=duration=%1:size=320x240:rate=25,geq=random(1)*255:128:128").arg(seconds);
    QStringList arguments = {"-v",
                             "error",
                             "-y",
                             "-f",
                             "lavfi",
                             "-i",
                             video,
                             "-f",
                             "lavfi",
                             "-i",
                             QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
                             "-pix_fmt",
                             "yuv420p",
                             "-c:a",
                             "aac",
                             "-shortest"};
    if (!bitRate.isEmpty())
        arguments << "-b:v" << bitRate << "-minrate" << bitRate << "-maxrate" << bitRate << "-bufsize" << bitRate;
    if (!bitRate.isEmpty() && !indexLast)
        arguments << "-movflags"
                  << "+faststart";
    arguments << path;
    return fixture::runTool(QStringLiteral("ffmpeg"), arguments) ? path : QString();
}

// A file's bytes behind a slow read: each read waits `delay` ms, one from `holdFrom` on waits
// `hold` ms; it records the furthest offset asked for and the reads still waiting.
struct SlowSource {
    QByteArray content;
    int delay = 20;
    uint64_t holdFrom = std::numeric_limits<uint64_t>::max();
    int hold = 0;
    uint64_t furthest = 0;
    int waiting = 0;
};

kit::VideoLoader::Read slowRead(std::shared_ptr<SlowSource> source)
{
    return [source](uint64_t offset, qint64 count) -> QCoro::Task<QByteArray> {
        return [](std::shared_ptr<SlowSource> source, uint64_t offset, qint64 count) -> QCoro::Task<QByteArray> {
            source->furthest = std::max(source->furthest, offset);
            ++source->waiting;
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(offset >= source->holdFrom ? source->hold : source->delay);
            co_await timer;
            --source->waiting;
            co_return source->content.mid(qsizetype(offset), qsizetype(count));
        }(source, offset, count);
    };
}

// The players of this program run on the backend the program chooses.
class ProgramBackend : public ::testing::Environment {
public:
    void SetUp() override { VideoPlayback::chooseBackend(); }
};
const ::testing::Environment* const programBackend = ::testing::AddGlobalTestEnvironment(new ProgramBackend);

} // namespace

TEST(VideoPlayback, PlaysPastOneSecondAndSeeks)
{
    REQUIRE_TOOL("ffmpeg");
    QTemporaryDir folder;
    const QString clip = makeClip(folder);
    ASSERT_FALSE(clip.isEmpty());
    VideoPlayback playback;
    QVideoSink sink;
    int frames = 0;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, [&frames](const QVideoFrame& frame) {
        if (frame.isValid())
            ++frames;
    });
    playback.setVideoOutput(&sink);
    std::unique_ptr<kit::VideoLoader> loader = kit::VideoLoader::forFile(clip);
    ASSERT_TRUE(loader);
    playback.play(std::move(loader));
    EXPECT_TRUE(playback.active());
    ASSERT_TRUE(waitUntil([&] { return playback.position() > 1000 || !playback.failure().isEmpty(); }));
    EXPECT_EQ(playback.failure(), QString());
    EXPECT_GT(frames, 5);
    EXPECT_TRUE(playback.playing());
    EXPECT_NEAR(double(playback.duration()), 3000, 200);

    playback.toggle();
    ASSERT_TRUE(waitUntil([&] { return !playback.playing(); }));
    playback.seek(500);
    ASSERT_TRUE(waitUntil([&] { return playback.position() < 1000; }));
    playback.toggle();
    ASSERT_TRUE(waitUntil([&] { return playback.position() > 1500; }));

    playback.stop();
    EXPECT_FALSE(playback.active());
}

// A clip larger than the file's start and index that the player's opening reads, from a source
// of 256 KiB reads that each take a while: it plays through the device's read-ahead, seeks to a
// spot not yet read, and a stop while the player's read waits for bytes returns at once (on the
// FFmpeg backend the demuxer waits in the read holding the lock that stopping takes).
TEST(VideoPlayback, ReadsAheadSeeksAndStopsWhileAReadWaits)
{
    REQUIRE_TOOL("ffmpeg");
    constexpr qint64 chunk = 262'144;
    QTemporaryDir folder;
    const QString clip = makeClip(folder, 5, QStringLiteral("20M"));
    ASSERT_FALSE(clip.isEmpty());
    QFile file(clip);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto source = std::make_shared<SlowSource>();
    source->content = file.readAll();
    const uint64_t size = uint64_t(source->content.size());
    ASSERT_GT(size, 2'097'152u + 8 * uint64_t(chunk));

    VideoPlayback playback;
    QVideoSink sink;
    playback.setVideoOutput(&sink);
    playback.play(std::make_unique<kit::VideoLoader>(size, chunk, slowRead(source)));
    ASSERT_TRUE(waitUntil([&] { return playback.position() > 1500 || !playback.failure().isEmpty(); }));
    EXPECT_EQ(playback.failure(), QString());
    EXPECT_GT(source->furthest, 2'097'152u);

    // Four seconds in lies past what has been read.
    ASSERT_LT(source->furthest, size * 3 / 4);
    QElapsedTimer seeking;
    seeking.start();
    playback.seek(4000);
    EXPECT_LT(seeking.elapsed(), 1000);
    // The player plays on from there: half a second past the spot, read after the seek.
    ASSERT_TRUE(waitUntil([&] { return playback.position() >= 4500 || !playback.failure().isEmpty(); }));
    EXPECT_EQ(playback.failure(), QString());

    // Reads past the file's start now wait two seconds: the player is soon waiting for one.
    source->holdFrom = 2'097'152;
    source->hold = 2000;
    playback.play(std::make_unique<kit::VideoLoader>(size, chunk, slowRead(source)));
    ASSERT_TRUE(waitUntil([&] { return source->waiting > 0 && source->furthest >= source->holdFrom; }));
    QElapsedTimer settling;
    settling.start();
    ASSERT_TRUE(waitUntil([&] { return settling.elapsed() > 300; }));
    QElapsedTimer stopping;
    stopping.start();
    playback.stop();
    EXPECT_LT(stopping.elapsed(), 1000);
    EXPECT_FALSE(playback.active());
    ASSERT_TRUE(waitUntil([&] { return source->waiting == 0; }));
}

// A clip larger than the file's start with its index at its end, as a camera writes it, from the
// slow source: the player opens it from the start and the index read before it, and plays.
TEST(VideoPlayback, PlaysAClipWhoseIndexIsAtItsEnd)
{
    REQUIRE_TOOL("ffmpeg");
    QTemporaryDir folder;
    const QString clip = makeClip(folder, 3, QStringLiteral("20M"), true);
    ASSERT_FALSE(clip.isEmpty());
    QFile file(clip);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto source = std::make_shared<SlowSource>();
    source->content = file.readAll();
    const uint64_t size = uint64_t(source->content.size());
    ASSERT_GT(size, 2'097'152u * 2);
    ASSERT_NE(source->content.lastIndexOf("moov"), -1);
    ASSERT_GT(uint64_t(source->content.lastIndexOf("moov")), 2'097'152u);

    VideoPlayback playback;
    QVideoSink sink;
    playback.setVideoOutput(&sink);
    playback.play(std::make_unique<kit::VideoLoader>(size, 262'144, slowRead(source)));
    ASSERT_TRUE(waitUntil([&] { return playback.position() > 1000 || !playback.failure().isEmpty(); }));
    EXPECT_EQ(playback.failure(), QString());
    EXPECT_NEAR(double(playback.duration()), 3000, 200);
    playback.stop();
    ASSERT_TRUE(waitUntil([&] { return source->waiting == 0; }));
}

// A file shorter than its announced size: the player stops and says where the data ran out.
TEST(VideoPlayback, ShortFileStopsWithTheReason)
{
    REQUIRE_TOOL("ffmpeg");
    QTemporaryDir folder;
    const QString clip = makeClip(folder);
    ASSERT_FALSE(clip.isEmpty());
    QFile file(clip);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    const uint64_t announced = uint64_t(content.size()) + 50'000;
    auto read = [content](uint64_t offset, qint64 count) -> QCoro::Task<QByteArray> {
        return [](QByteArray content, uint64_t offset, qint64 count) -> QCoro::Task<QByteArray> {
            co_return content.mid(qsizetype(offset), qsizetype(count));
        }(content, offset, count);
    };
    VideoPlayback playback;
    QVideoSink sink;
    playback.setVideoOutput(&sink);
    playback.play(std::make_unique<kit::VideoLoader>(announced, 65'536, read));
    ASSERT_TRUE(waitUntil([&] { return !playback.failure().isEmpty(); }));
    EXPECT_EQ(playback.failure(),
              QStringLiteral("unexpected end of data at offset %1 of %2").arg(content.size()).arg(announced));
    EXPECT_FALSE(playback.playing());
}
