// The video loader over a vault on a Samba share: a file not in this computer's cache read in
// ranges of at most 512 KiB, each one call of the library, from its start and from a seek.
#include "BrimstowKit/Remote/ShareFixture.h"

#include "BrimstowKit/Video/VideoLoader.h"

#include "support/WaitUntil.h"

#include <memory>
#include <vector>

using namespace remotetest;
using testsupport::waitUntil;

namespace {

struct Outcome {
    QByteArray bytes;
    std::vector<qsizetype> pieces;
    bool finished = false;
    std::optional<QString> error;
};

uint64_t start(VideoLoader& loader, uint64_t from, uint64_t to, Outcome& outcome)
{
    return loader.request(
        from, to,
        [&outcome](uint64_t, const QByteArray& bytes) {
            outcome.pieces.push_back(bytes.size());
            outcome.bytes += bytes;
        },
        [&outcome](std::optional<QString> error) {
            outcome.finished = true;
            outcome.error = std::move(error);
        });
}

QByteArray clip(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + i / 509) & 0xff);
    return bytes;
}

struct ShareVideo : ShareTest {};

} // namespace

TEST_F(ShareVideo, ReadsAnUncachedFileInRanges)
{
    const QByteArray content = clip(1'300'000);
    make("2026/C0001.MP4", content);
    auto shared = std::make_shared<RemoteStore>(*store);
    const std::unique_ptr<VideoLoader> loader =
        VideoLoader::forRemote(shared, QStringLiteral("2026/C0001.MP4"), uint64_t(content.size()));
    EXPECT_EQ(loader->chunk(), 524'288);

    Outcome whole;
    start(*loader, 0, UINT64_MAX, whole);
    ASSERT_TRUE(waitUntil([&] { return whole.finished; }));
    EXPECT_EQ(whole.error, std::nullopt);
    EXPECT_TRUE(whole.bytes == content);
    EXPECT_EQ(whole.pieces, (std::vector<qsizetype> {524'288, 524'288, 1'300'000 - 2 * 524'288}));

    Outcome seeked;
    start(*loader, 1'000'000, 1'000'500, seeked);
    ASSERT_TRUE(waitUntil([&] { return seeked.finished; }));
    EXPECT_TRUE(seeked.bytes == content.mid(1'000'000, 500));
    EXPECT_FALSE(loader->hasFailed());
}
