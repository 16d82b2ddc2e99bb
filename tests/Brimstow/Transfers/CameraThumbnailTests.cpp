#include "VaultWorld.h"

#include "BrimstowKit/PTPSession/CameraEmulator.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/PTPSession/SessionSupport.h"

#include <gtest/gtest.h>

using namespace transferstest;

namespace {

// What the lane was asked, and what happens when the channel is asked for.
struct LaneRecord {
    QStringList asked;
    std::function<void()> onRequest;
};

QCoro::Task<bool> request(std::shared_ptr<LaneRecord> record)
{
    record->asked.append("request");
    if (record->onRequest)
        record->onRequest();
    co_return true;
}

QCoro::Task<> finished(std::shared_ptr<LaneRecord> record, bool returned)
{
    record->asked.append(returned ? "finished" : "failed");
    co_return;
}

kit::Lane laneOf(const std::shared_ptr<LaneRecord>& record)
{
    return {[record] { return request(record); }, [record](bool returned) { return finished(record, returned); }};
}

} // namespace

TEST(FetchThumbnail, TheCamerasScreennailThroughTheLaneDroppedAfterASwitch)
{
    testsupport::CardFolder card;
    card.add("DCIM/100MSDCF/DSC00001.JPG", 1000, 1'700'000'000);
    card.add("DCIM/100MSDCF/DSC00002.JPG", 1000, 1'700'000'100);
    testsupport::CameraEmulator camera({card.path()});
    auto session = std::make_shared<kit::PTPSession>(QStringLiteral("127.0.0.1"), camera.port(), testsupport::testGUID);
    runTask([&] { return testsupport::connectSession(*session); });
    const QList<kit::ContentFile> listed =
        runTask([&] { return session->listContents(1, 100, std::nullopt, std::function<void(int)>()); });
    ASSERT_EQ(listed.size(), 2);

    VaultWorld w;
    kit::CameraItem first("first", true, "cam");
    first.files.emplace(Version::still, listed.at(0));
    kit::CameraItem second("second", true, "cam");
    second.files.emplace(Version::still, listed.at(1));
    w.index().recordCardShot("first", "cam", first);
    w.index().recordCardShot("second", "cam", second);
    w.make();
    auto record = std::make_shared<LaneRecord>();
    runTask([&] { return w.m().fetchThumbnail(first, session, laneOf(record)); });
    EXPECT_EQ(record->asked, (QStringList {"request", "finished"}));
    // The piece ends with the camera's answer; the bytes are written beside the next piece, and
    // meanwhile the chooser does not ask the camera for them again.
    EXPECT_TRUE(w.m().keepsScreennail(first.id));
    EXPECT_FALSE(w.m().state().thumbnails.contains(first.id));
    runTask([&] { return w.m().screennailsKept(); });
    EXPECT_FALSE(w.m().keepsScreennail(first.id));
    EXPECT_TRUE(readFile(w.thumbnailOf("first")).startsWith("screennail of ")) << "the bytes as the camera sent them";
    EXPECT_TRUE(w.m().state().thumbnails.contains(first.id));
    EXPECT_EQ(w.m().state().thumbnailRevision.value(first.id), 1);
    EXPECT_TRUE(w.index().thumbnailKeys().contains("first"));

    // The vault is switched while the camera answers: the thumbnail is dropped.
    auto next = std::make_unique<modeltest::FakeArchive>();
    next->journal = w.world.journal;
    next->copy = kit::VaultLibrary::open("folder-next", w.world.dir.filePath("copies-next"));
    std::shared_ptr<kit::VaultLibrary> nextCopy = next->copy;
    record->onRequest = [&w, &next] { w.m().setVault(std::move(next)); };
    runTask([&] { return w.m().fetchThumbnail(second, session, laneOf(record)); });
    runTask([&] { return w.m().screennailsKept(); });
    EXPECT_FALSE(w.m().keepsScreennail(second.id));
    EXPECT_FALSE(QFileInfo::exists(w.thumbnailOf("second")));
    EXPECT_FALSE(w.m().state().thumbnails.contains(second.id));
    EXPECT_FALSE(w.m().state().failedThumbnails.contains(second.id));

    session->cancel();
    w.m().setVault(nullptr);
    nextCopy->close();
}
