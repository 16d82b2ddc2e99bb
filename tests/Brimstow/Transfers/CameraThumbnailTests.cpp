#include "VaultWorld.h"

#include "Brimstow/Model/ThumbnailMaking.h"

#include "BrimstowKit/Library/ThumbnailPacks.h"
#include "BrimstowKit/PTPSession/CameraEmulator.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/PTPSession/SessionSupport.h"
#include "BrimstowKit/Shots/MediaFixture.h"
#include "BrimstowKit/Shots/Thumbnails.h"

#include "support/StandardStreams.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>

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

// A picture of this size as a camera's JPEG.
QByteArray jpegOf(int width, int height)
{
    return app::ThumbnailMaking::encode(fixture::picture(width, height), 85);
}

} // namespace

TEST(FetchThumbnail, TheCamerasScreennailThroughTheLaneDroppedAfterASwitch)
{
    testsupport::CardFolder card;
    const QByteArray picture = card.add("DCIM/100MSDCF/DSC00001.JPG", jpegOf(64, 48), 1'700'000'000);
    card.add("DCIM/100MSDCF/DSC00002.JPG", jpegOf(48, 64), 1'700'000'100);
    // The camera answers each preview with its JPEG's bytes.
    testsupport::CameraEmulator camera({card.path()}, {"jpeg-previews"});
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
    EXPECT_EQ(readFile(w.thumbnailOf("first")), picture) << "the bytes as the camera sent them";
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

// A preview whose bytes give no picture is not kept as the thumbnail, which would stay a grey tile
// for good; the log says so once, without the bytes, and the camera is not asked for it again in
// the session, so that the thumbnail comes from the shot's file once it is in the vault. A JPEG
// cut short counts as no picture, though its header gives the picture's size and Qt's decoder
// makes a grey picture of it. A picture larger than a vault's pack holds is kept at the size of a
// thumbnail made from a file.
TEST(FetchThumbnail, APreviewThatIsNoPictureIsNotKept)
{
    const QByteArray whole = jpegOf(64, 48);
    // Up to the end of the header of the picture's data, none of the data itself.
    const qsizetype scan = whole.indexOf(QByteArrayLiteral("\xFF\xDA"));
    ASSERT_GT(scan, 0);
    const QByteArray header = whole.left(scan + 2 + ((uchar(whole[scan + 2]) << 8) | uchar(whole[scan + 3])));
    {
        QBuffer buffer;
        buffer.setData(header);
        buffer.open(QIODevice::ReadOnly);
        ASSERT_EQ(QImageReader(&buffer).size(), QSize(64, 48)) << "the header alone reads as a picture";
    }
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(fixture::picture(64, 48).save(&buffer, "png"));
    }
    ASSERT_TRUE(fixture::canWriteHeif());
    const QTemporaryDir folder;
    const QString heifFile = folder.filePath(QStringLiteral("preview.heic"));
    ASSERT_TRUE(fixture::writeHeif(heifFile, fixture::picture(64, 48)));
    const QByteArray heif = fixture::readFile(heifFile);
    const struct {
        const char* name;
        QByteArray preview;
        bool kept;
        // A thumbnail of the shot is there already, kept and recorded.
        bool before = false;
    } cases[] = {
        {"text", QByteArray("screennail of DCIM/100MSDCF/DSC00001.JPG"), false},
        {"text over a thumbnail there", QByteArray("screennail of DCIM/100MSDCF/DSC00001.JPG"), false, true},
        {"a JPEG cut after its header", header, false},
        {"a JPEG cut inside its picture", whole.left(whole.size() - 40), false},
        {"a JPEG's markers around no picture", QByteArray("\xFF\xD8 screennail \xFF\xD9"), false},
        {"a JPEG followed by more than padding", whole + QByteArray("\0\0more", 6), false},
        {"nothing", QByteArray(), false},
        {"a PNG, which the grid does not show", png, false},
        {"a whole JPEG", whole, true},
        {"a JPEG padded with zeros", whole + QByteArray(10, '\0'), true},
        {"a JPEG followed by a line end", whole + QByteArray("\n"), true},
        {"a JPEG padded with 0xFF", whole + QByteArray(4, '\xFF'), true},
        {"a HEIF", heif, true},
        {"a JPEG larger than a pack holds", whole + QByteArray(kit::ThumbnailPacks::thumbnailLimit, '\0'), true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        testsupport::CardFolder card;
        card.add("DCIM/100MSDCF/DSC00001.JPG", test.preview, 1'700'000'000);
        testsupport::CameraEmulator camera({card.path()}, {"jpeg-previews"});
        auto session =
            std::make_shared<kit::PTPSession>(QStringLiteral("127.0.0.1"), camera.port(), testsupport::testGUID);
        runTask([&] { return testsupport::connectSession(*session); });
        const QList<kit::ContentFile> listed =
            runTask([&] { return session->listContents(1, 100, std::nullopt, std::function<void(int)>()); });
        ASSERT_EQ(listed.size(), 1);

        VaultWorld w;
        kit::CameraItem shot("shot", true, "cam");
        shot.files.emplace(Version::still, listed.at(0));
        w.index().recordCardShot("shot", "cam", shot);
        // The bytes land over it only once they are judged a picture: text leaves it as it was.
        const QByteArray old = jpegOf(48, 64);
        if (test.before) {
            app::ThumbnailMaking::writeFile(w.thumbnailOf("shot"), old);
            w.index().markThumbnailLocal("shot");
        }
        w.make();
        w.m().setSession(session);
        const bool counted = w.m().state().thumbnails.contains(shot.id);
        const QString said = QString::fromUtf8(testsupport::standardOutputOf([&] {
            runTask([&] { return w.m().fetchThumbnail(shot, session, std::nullopt); });
            runTask([&] { return w.m().screennailsKept(); });
        }));
        EXPECT_FALSE(w.m().keepsScreennail(shot.id));
        EXPECT_EQ(QFileInfo::exists(w.thumbnailOf("shot")), test.kept || test.before);
        if (test.before && !test.kept) {
            EXPECT_EQ(readFile(w.thumbnailOf("shot")), old) << "the thumbnail there unchanged";
        }
        EXPECT_EQ(w.m().state().thumbnails.contains(shot.id), test.kept || counted);
        EXPECT_EQ(w.index().thumbnailKeys().contains("shot"), test.kept || test.before);
        EXPECT_EQ(QDir(QFileInfo(w.thumbnailOf("shot")).path()).entryList(QDir::Files | QDir::Hidden).filter(".tmp"),
                  QStringList())
            << "no temporary file left";
        EXPECT_EQ(w.m().state().failedThumbnails.contains(shot.id), !test.kept) << "asked again and again";
        EXPECT_EQ(said.count("The camera's preview of DSC00001 is no picture; its thumbnail is made from the file "
                             "once it is in the vault."),
                  test.kept ? 0 : 1)
            << said.toStdString();
        EXPECT_FALSE(said.contains("screennail of")) << "no bytes in the log: " << said.toStdString();
        if (test.kept) {
            // What is kept is the picture, and small enough for the vault's packs: the next
            // publication packs it, where a larger one would lose its record.
            EXPECT_EQ(kit::imageThumbnail(w.thumbnailOf("shot"), app::ThumbnailMaking::edge).size(), QSize(64, 48));
            EXPECT_LE(QFileInfo(w.thumbnailOf("shot")).size(), kit::ThumbnailPacks::thumbnailLimit);
            kit::ThumbnailPacks::packLoose(w.index(), w.world.library->thumbsFolder(),
                                           w.vault + u'/' + kit::ThumbnailPacks::folder);
            const QList<kit::LibraryDatabase::PackedThumbnail> packed = w.index().packedThumbnails();
            ASSERT_EQ(packed.size(), 1);
            EXPECT_EQ(packed.first().key, "shot");
        }

        session->cancel();
        w.m().setVault(nullptr);
    }
}
