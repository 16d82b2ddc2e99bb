// The video loader over a real PTP/IP session with the camera emulator: ranged reads of a clip on
// the card in 2 MiB pieces, a read from the middle, a cancel mid-read that gives the command
// channel back, and a file shorter than the listing announced.
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Video/VideoLoader.h"

#include "../PTPSession/CameraEmulator.h"
#include "../PTPSession/SessionSupport.h"
#include "support/WaitUntil.h"

#include <QCoroTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kit;
using namespace testsupport;

namespace {

// A lane owner that grants every request at once and counts the grants and returns.
struct LaneOwner {
    int requests = 0;
    int finished = 0;

    static QCoro::Task<bool> request(LaneOwner* owner)
    {
        ++owner->requests;
        co_return true;
    }

    static QCoro::Task<> finish(LaneOwner* owner, bool)
    {
        ++owner->finished;
        co_return;
    }

    Lane lane()
    {
        return Lane {[this] { return request(this); }, [this](bool returned) { return finish(this, returned); }};
    }
};

struct Outcome {
    QByteArray bytes;
    bool finished = false;
    std::optional<QString> error;
};

uint64_t start(VideoLoader& loader, uint64_t from, uint64_t to, Outcome& outcome)
{
    return loader.request(
        from, to, [&outcome](uint64_t, const QByteArray& bytes) { outcome.bytes += bytes; },
        [&outcome](std::optional<QString> error) {
            outcome.finished = true;
            outcome.error = std::move(error);
        });
}

constexpr qint64 clipSize = 5 * 1'048'576 + 1234;

class CameraVideo : public ::testing::Test {
protected:
    void SetUp() override
    {
        content = card.add(QStringLiteral("PRIVATE/M4ROOT/CLIP/C0001.MP4"), clipSize, 1'700'000'000);
    }

    ContentFile clip(PTPSession& session)
    {
        const QList<ContentFile> files = runTask([&] { return session.listContents(1, 100, std::nullopt, {}); });
        EXPECT_EQ(files.size(), 1);
        return files.value(0);
    }

    CardFolder card;
    QByteArray content;
};

} // namespace

TEST_F(CameraVideo, ReadsTheClipInRanges)
{
    CameraEmulator camera({card.path()});
    auto session = std::make_shared<PTPSession>("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(*session); });
    LaneOwner owner;
    const std::unique_ptr<VideoLoader> loader = VideoLoader::forCamera(session, clip(*session), owner.lane());
    EXPECT_EQ(loader->size(), uint64_t(clipSize));
    EXPECT_EQ(loader->chunk(), 2'097'152);

    Outcome whole;
    start(*loader, 0, UINT64_MAX, whole);
    ASSERT_TRUE(waitUntil([&] { return whole.finished; }));
    EXPECT_EQ(whole.error, std::nullopt);
    EXPECT_TRUE(whole.bytes == content);
    // Three reads of at most 2 MiB, each through the lane and given back.
    EXPECT_EQ(owner.requests, 3);
    EXPECT_EQ(owner.finished, 3);

    Outcome middle;
    start(*loader, 3'000'000, 3'000'100, middle);
    ASSERT_TRUE(waitUntil([&] { return middle.finished; }));
    EXPECT_TRUE(middle.bytes == content.mid(3'000'000, 100));
    EXPECT_FALSE(loader->hasFailed());
    session->cancel();
}

// A cancel mid-read: the read in flight ends and gives the channel back, and no read follows.
TEST_F(CameraVideo, CancelFreesTheLane)
{
    CameraEmulator camera({card.path()}, {QStringLiteral("rate:4000")});
    auto session = std::make_shared<PTPSession>("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(*session); });
    LaneOwner owner;
    const std::unique_ptr<VideoLoader> loader = VideoLoader::forCamera(session, clip(*session), owner.lane());
    Outcome outcome;
    const uint64_t id = start(*loader, 0, UINT64_MAX, outcome);
    ASSERT_TRUE(waitUntil([&] { return owner.requests == 1; }));
    loader->cancel(id);
    EXPECT_EQ(loader->pending(), 0);
    ASSERT_TRUE(waitUntil([&] { return owner.finished == 1; }));
    const qsizetype operations = camera.operations().size();
    // Long enough for the next 2 MiB read to have begun, had the loop gone on.
    spin(std::chrono::milliseconds(300));
    EXPECT_EQ(owner.requests, 1);
    EXPECT_EQ(camera.operations().size(), operations);
    EXPECT_FALSE(outcome.finished);
    // The channel is free for other work at once.
    EXPECT_EQ(runTask([&] { return session->listContents(1, 100, owner.lane(), {}); }).size(), 1);
    session->cancel();
}

TEST_F(CameraVideo, ShorterThanListedFails)
{
    CameraEmulator camera({card.path()});
    auto session = std::make_shared<PTPSession>("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(*session); });
    ContentFile listed = clip(*session);
    listed.size += 4096;
    const std::unique_ptr<VideoLoader> loader = VideoLoader::forCamera(session, listed, std::nullopt);
    Outcome outcome;
    start(*loader, 4'000'000, UINT64_MAX, outcome);
    ASSERT_TRUE(waitUntil([&] { return outcome.finished; }));
    EXPECT_EQ(outcome.error,
              QStringLiteral("unexpected end of data at offset %1 of %2").arg(clipSize).arg(clipSize + 4096));
    EXPECT_TRUE(outcome.bytes == content.mid(4'000'000));
    EXPECT_TRUE(loader->hasFailed());
    session->cancel();
}
