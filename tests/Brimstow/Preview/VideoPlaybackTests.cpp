// The preview's player reading a clip through the video loader's device: it plays past one second
// and seeks on the backend the process runs (GStreamer by default; the Preview.VideoPlaybackFFmpeg
// test runs this program again on FFmpeg), and a file shorter than announced stops it with the
// reason.
#include "Brimstow/Preview/VideoPlayback.h"

#include "BrimstowKit/Shots/MediaFixture.h"
#include "BrimstowKit/Video/VideoLoader.h"

#include "support/WaitUntil.h"

#include <QFile>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

using app::VideoPlayback;
using testsupport::waitUntil;

namespace {

// A three-second clip of small frames with sound, as a camera's would have.
QString makeClip(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("clip.mp4"));
    const QStringList arguments = {"-v",
                                   "error",
                                   "-y",
                                   "-f",
                                   "lavfi",
                                   "-i",
                                   "testsrc=duration=3:size=160x120:rate=10",
                                   "-f",
                                   "lavfi",
                                   "-i",
                                   "sine=frequency=440:duration=3",
                                   "-pix_fmt",
                                   "yuv420p",
                                   "-c:a",
                                   "aac",
                                   "-shortest",
                                   path};
    return fixture::runTool(QStringLiteral("ffmpeg"), arguments) ? path : QString();
}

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
        co_return content.mid(qsizetype(offset), qsizetype(count));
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
