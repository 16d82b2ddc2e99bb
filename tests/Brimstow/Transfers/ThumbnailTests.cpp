#include "VaultWorld.h"

#include "Brimstow/Model/QueueStore.h"
#include "Brimstow/Model/ThumbnailMaking.h"

#include "BrimstowKit/Shots/MediaFixture.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/LocalStore.h"

#include "support/StandardStreams.h"

#include <QImageReader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include <fcntl.h>
#include <sys/stat.h>

using namespace transferstest;
using app::Made;
using modeltest::shot;

namespace {

QImage solid(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The size of the thumbnail file and the colour at its centre.
std::pair<QSize, QColor> look(const QString& file)
{
    QImageReader reader(file, "jpeg");
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return {image.size(), image.pixelColor(image.width() / 2, image.height() / 2)};
}

bool reddish(const QColor& colour)
{
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

struct ThumbWorld : VaultWorld {
    // A shot found in the vault with the files of the versions (recorded at the paths given).
    void record(const QString& key, std::initializer_list<std::pair<Version, QString>> files)
    {
        QList<kit::LibraryDatabase::ImportedFile> imported;
        for (const auto& [version, path] : files)
            imported.append({version, path, 3});
        index().addImported(key, QString(), 1, 1, imported);
        for (const auto& [version, path] : files)
            index().recordBackup(key, version, path, 3);
    }
    kit::CameraItem item(const QString& key) const { return m().state().byID.value(idOf(key)); }
    Made thumbnail(const QString& key)
    {
        return runTask([&] { return m().makeThumbnail(item(key), world.archive); }).made;
    }
};

} // namespace

TEST(ThumbnailSources, EmbeddedPreviewOrFullDecodeStillBeforeRaw)
{
    ThumbWorld w;
    QDir().mkpath(w.vault + "/2024");
    // A large blue picture carrying a small red preview.
    ASSERT_TRUE(fixture::writeJpeg(w.vault + "/2024/P.JPG", solid(2400, 1600, Qt::blue)));
    const QImage preview = solid(160, 120, Qt::red);
    fixture::tagExif(w.vault + "/2024/P.JPG", {{"Exif.Image.Model", "ILCE-7M4"}}, &preview);
    ASSERT_TRUE(fixture::writeJpeg(w.vault + "/2024/F.JPG", solid(2400, 1600, Qt::red)));
    writeFile(w.vault + "/2024/F.ARW", "not decodable");
    w.record("p", {{Version::still, "2024/P.JPG"}});
    w.record("f", {{Version::still, "2024/F.JPG"}, {Version::raw, "2024/F.ARW"}});
    w.make();

    EXPECT_EQ(w.thumbnail("p"), Made::made);
    const auto [previewSize, previewColour] = look(w.thumbnailOf("p"));
    EXPECT_EQ(previewSize, QSize(160, 120)) << "from the preview the file carries";
    EXPECT_TRUE(reddish(previewColour));
    EXPECT_EQ(w.thumbnail("f"), Made::made) << "from the still, not the raw";
    EXPECT_EQ(look(w.thumbnailOf("f")).first, QSize(1600, 1067));
    EXPECT_TRUE(w.index().thumbnailKeys().contains("f")) << "recorded in the index";
}

TEST(ThumbnailSources, AVideoItsCardJpegAndTheVersionDecidesTheKind)
{
    ThumbWorld w;
    QDir().mkpath(w.vault + "/PRIVATE/M4ROOT/CLIP");
    QDir().mkpath(w.vault + "/PRIVATE/M4ROOT/THMBNL");
    QDir().mkpath(w.vault + "/2024");
    ASSERT_TRUE(fixture::writeMp4(w.vault + "/PRIVATE/M4ROOT/CLIP/C0001.MP4", QString(), 64, 48));
    // C0002's clip is no video at all, but its card JPEG is there: that one is used.
    writeFile(w.vault + "/PRIVATE/M4ROOT/CLIP/C0002.MP4", "no video");
    ASSERT_TRUE(fixture::writeJpeg(w.vault + "/PRIVATE/M4ROOT/THMBNL/C0002T01.JPG", solid(160, 90, Qt::red)));
    // A still named like a clip is a still; a clip named like a JPEG is a clip.
    ASSERT_TRUE(fixture::writeJpeg(w.vault + "/2024/STILL.MP4", solid(64, 48, Qt::red)));
    ASSERT_TRUE(fixture::writeJpeg(w.vault + "/2024/CLIP.JPG", solid(64, 48, Qt::red)));
    // A playlist named like a clip that names another file is never followed.
    writeFile(w.world.dir.filePath("outside.mp4"), readFile(w.vault + "/PRIVATE/M4ROOT/CLIP/C0001.MP4"));
    writeFile(w.vault + "/2024/LIST.MP4",
              "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + QFile::encodeName(w.world.dir.filePath("outside.mp4"))
                  + "\n#EXT-X-ENDLIST\n");
    w.record("v1", {{Version::video, "PRIVATE/M4ROOT/CLIP/C0001.MP4"}});
    w.record("v2", {{Version::video, "PRIVATE/M4ROOT/CLIP/C0002.MP4"}});
    w.record("still", {{Version::still, "2024/STILL.MP4"}});
    w.record("clip", {{Version::video, "2024/CLIP.JPG"}});
    w.record("list", {{Version::video, "2024/LIST.MP4"}});
    w.make();

    EXPECT_EQ(w.thumbnail("v1"), Made::made);
    EXPECT_EQ(look(w.thumbnailOf("v1")).first, QSize(64, 48));
    EXPECT_EQ(w.thumbnail("v2"), Made::made);
    EXPECT_EQ(look(w.thumbnailOf("v2")).first, QSize(160, 90));
    EXPECT_EQ(w.thumbnail("still"), Made::made);
    EXPECT_EQ(w.thumbnail("clip"), Made::damaged);
    EXPECT_EQ(w.thumbnail("list"), Made::damaged);
    EXPECT_FALSE(QFileInfo::exists(w.thumbnailOf("list")));
}

// A file whose first bytes are not of its version's kind is damaged, however well a decoder could
// read it: a text named .JPG, a JPEG named .MP4, a raw file named .JPG, a JPEG named .ARW.
TEST(ThumbnailSources, AFileNotOfItsVersionsKindIsDamaged)
{
    ThumbWorld w;
    QDir().mkpath(w.vault + "/2024");
    QDir().mkpath(w.vault + "/PRIVATE/M4ROOT/CLIP");
    writeFile(w.vault + "/2024/NOTES.JPG", "Packing list: batteries, cards, charger.\n");
    ASSERT_TRUE(fixture::writeJpeg(w.vault + "/PRIVATE/M4ROOT/CLIP/C0007.MP4", solid(64, 48, Qt::red)));
    ASSERT_TRUE(fixture::writeJpeg(w.vault + "/2024/LOOKS.ARW", solid(64, 48, Qt::red)));
    ASSERT_TRUE(fixture::writeJpeg(w.vault + "/2024/GOOD.JPG", solid(64, 48, Qt::red)));
    ASSERT_TRUE(fixture::writeMp4(w.vault + "/PRIVATE/M4ROOT/CLIP/C0008.MP4", QString(), 64, 48));
    struct Case {
        const char* key;
        Version version;
        const char* path;
        Made made;
    };
    const Case cases[] = {
        {"text", Version::still, "2024/NOTES.JPG", Made::damaged},
        {"jpegClip", Version::video, "PRIVATE/M4ROOT/CLIP/C0007.MP4", Made::damaged},
        {"jpegRaw", Version::raw, "2024/LOOKS.ARW", Made::damaged},
        {"good", Version::still, "2024/GOOD.JPG", Made::made},
        {"clip", Version::video, "PRIVATE/M4ROOT/CLIP/C0008.MP4", Made::made},
    };
    for (const Case& c : cases)
        w.record(c.key, {{c.version, c.path}});
    w.make();
    for (const Case& c : cases) {
        EXPECT_EQ(w.thumbnail(c.key), c.made) << c.key;
        EXPECT_EQ(QFileInfo::exists(w.thumbnailOf(c.key)), c.made == Made::made) << c.key;
    }
}

TEST(ThumbnailSources, UnreadableIsLaterEmptyIsDamaged)
{
    ThumbWorld w;
    writeFile(w.vault + "/2024/EMPTY.JPG", QByteArray());
    w.record("empty", {{Version::still, "2024/EMPTY.JPG"}});
    w.record("missing", {{Version::still, "2024/MISSING.JPG"}});
    w.make();
    EXPECT_EQ(w.thumbnail("empty"), Made::damaged);
    EXPECT_EQ(w.thumbnail("missing"), Made::later);
}

TEST(ThumbnailSources, FromTheShare)
{
    ThumbWorld w;
    const QString share = w.world.dir.filePath("share");
    const QString fetched = w.world.dir.filePath("fetched");
    QDir().mkpath(share);
    kit::Vault::writeManifest({}, share);
    // A clip whose card JPEG is on the share, one with nothing but the clip, a photo on the share.
    w.index().recordCardShot("v1", "cam", shot("v1", 1, {{Version::video, "PRIVATE/M4ROOT/CLIP/C0001.MP4", 50}}));
    w.index().recordBackup("v1", Version::video, "PRIVATE/M4ROOT/CLIP/C0001.MP4", 50);
    writeFile(share + "/PRIVATE/M4ROOT/THMBNL/C0001T01.JPG", "on the share");
    QDir().mkpath(fetched);
    ASSERT_TRUE(fixture::writeJpeg(fetched + "/C0001T01.JPG", solid(160, 90, Qt::red)));
    w.index().recordCardShot("v2", "cam", shot("v2", 1, {{Version::video, "PRIVATE/M4ROOT/CLIP/C0002.MP4", 50}}));
    w.index().recordBackup("v2", Version::video, "PRIVATE/M4ROOT/CLIP/C0002.MP4", 50);
    w.index().recordCardShot("p", "cam", shot("p", 1, {{Version::still, "DCIM/P.JPG", 70}}));
    w.index().recordBackup("p", Version::still, "DCIM/P.JPG", 70);
    ASSERT_TRUE(fixture::writeJpeg(fetched + "/P.JPG", solid(64, 48, Qt::red)));
    w.record("imported", {{Version::still, "DCIM/I.JPG"}});
    QStringList framesAsked;
    w.adjust = [&](app::AppServices& services) {
        services.remotePosterFrame = [&framesAsked](app::Archive&, QString path, quint64 size,
                                                    int edge) -> QCoro::Task<app::RemoteFrame> {
            framesAsked.append(QStringLiteral("%1 %2 %3").arg(path).arg(size).arg(edge));
            co_return app::RemoteFrame {solid(64, 36, Qt::red), false};
        };
    };
    w.make(true);
    w.archive().store = std::make_shared<kit::LocalStore>(share);
    w.cloud().fetchable.insert("PRIVATE/M4ROOT/THMBNL/C0001T01.JPG", fetched + "/C0001T01.JPG");
    w.cloud().fetchable.insert("DCIM/P.JPG", fetched + "/P.JPG");

    EXPECT_EQ(w.thumbnail("v1"), Made::made);
    EXPECT_EQ(look(w.thumbnailOf("v1")).first, QSize(160, 90));
    EXPECT_TRUE(framesAsked.isEmpty());
    const QByteArray said = testsupport::standardOutputOf([&] { EXPECT_EQ(w.thumbnail("v2"), Made::made); });
    EXPECT_EQ(framesAsked, QStringList {"PRIVATE/M4ROOT/CLIP/C0002.MP4 50 1600"});
    EXPECT_TRUE(QRegularExpression("Made the thumbnail of \\S+ from the cloud in \\d+\\.\\ds\\.")
                    .match(QString::fromUtf8(said))
                    .hasMatch())
        << said.toStdString();
    EXPECT_EQ(w.thumbnail("p"), Made::made);
    EXPECT_TRUE(w.world.journal->contains("cloud fetch DCIM/P.JPG 70"));
    // An imported file is fetched by its size too; the share has nothing under that path here.
    EXPECT_EQ(w.thumbnail("imported"), Made::later);
}

TEST(ThumbnailMaker, WishesEligibilityAndTheVaultThatStopsAnswering)
{
    ThumbWorld w;
    QDir().mkpath(w.vault + "/2024");
    for (const char* key : {"a", "b", "c"}) {
        ASSERT_TRUE(fixture::writeJpeg(w.vault + QStringLiteral("/2024/%1.JPG").arg(key), solid(64, 48, Qt::red)));
        w.record(key, {{Version::still, QStringLiteral("2024/%1.JPG").arg(key)}});
    }
    w.index().addImported("nothing", QString(), 1, 1, {});
    w.make();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    EXPECT_EQ(w.m().state().thumbnails, (app::ItemIDs {idOf("a"), idOf("b"), idOf("c")}));
    EXPECT_EQ(w.m().state().thumbnailRevision.value(idOf("a")), 1);

    // A wish for a shot that has one changes nothing; a wish list keeps each shot once, newest last,
    // and at most 120.
    w.m().wantThumbnails(w.item("a"));
    EXPECT_TRUE(w.m().state().wanted.isEmpty());
    EXPECT_FALSE(w.m().makingThumbnails());
    w.archive().writable = false;
    for (int n = 0; n < 121; ++n)
        w.m().wantThumbnails(modeltest::still(QStringLiteral("w%1").arg(n), 1));
    w.m().wantThumbnails(modeltest::still("w5", 1));
    EXPECT_EQ(w.m().state().wanted.size(), 120);
    EXPECT_EQ(w.m().state().wanted.front(), idOf("w1"));
    EXPECT_EQ(w.m().state().wanted.back(), idOf("w5"));
    EXPECT_FALSE(w.m().makingThumbnails()) << "not writable: no run";
    w.archive().writable = true;

    // A file that cannot be read now, in a vault that still answers: the run goes on and the shot
    // waits for the next check.
    w.m().setThumbnails({});
    QFile::remove(w.vault + "/2024/b.JPG");
    w.m().resetThumbnailWaits();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    EXPECT_EQ(w.m().state().thumbnails, (app::ItemIDs {idOf("a"), idOf("c")}));
    EXPECT_EQ(w.m().state().notNow, app::ItemIDs {idOf("b")});
    EXPECT_FALSE(w.m().state().waitingForCheck);

    // A vault that does not answer stops the run once, and wishes start none until the next check.
    w.m().setThumbnails({});
    w.m().setNotNow({});
    QFile::remove(w.vault + "/.brimstow/manifest.json");
    const QByteArray said = testsupport::standardOutputOf([&] {
        w.m().wantThumbnails(w.item("b"));
        ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    });
    EXPECT_EQ(said.count("The vault does not answer; thumbnails wait for the next check."), 1) << said.toStdString();
    EXPECT_TRUE(w.m().state().waitingForCheck);
    w.m().wantThumbnails(w.item("a"));
    EXPECT_FALSE(w.m().makingThumbnails());
    kit::Vault::writeManifest({}, w.vault);
    w.m().resetThumbnailWaits();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    EXPECT_EQ(w.m().state().thumbnails, (app::ItemIDs {idOf("a"), idOf("c")}));
}

// A tile decodes what thumbnailSourceURL names: a damaged shot names no file (its placeholder
// shows the mark) until it is read again, and the tiles hear of every change of the damaged.
TEST(ThumbnailMaker, ADamagedShotGivesItsTileNoFileUntilItIsReadAgain)
{
    ThumbWorld w;
    QDir().mkpath(w.vault + "/2024");
    QDir().mkpath(w.vault + "/PRIVATE/M4ROOT/CLIP");
    ASSERT_TRUE(fixture::writeJpeg(w.vault + "/PRIVATE/M4ROOT/CLIP/C0007.MP4", solid(64, 48, Qt::red)));
    writeFile(w.vault + "/2024/NOTES.JPG", "Packing list: batteries, cards, charger.\n");
    ASSERT_TRUE(fixture::writeJpeg(w.vault + "/2024/GOOD.JPG", solid(64, 48, Qt::red)));
    w.record("clip", {{Version::video, "PRIVATE/M4ROOT/CLIP/C0007.MP4"}});
    w.record("text", {{Version::still, "2024/NOTES.JPG"}});
    w.record("good", {{Version::still, "2024/GOOD.JPG"}});
    w.make();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    ASSERT_EQ(w.m().state().damaged, (app::ItemIDs {idOf("clip"), idOf("text")}));
    EXPECT_EQ(w.m().thumbnailSourceURL(w.item("clip")), std::nullopt);
    EXPECT_EQ(w.m().thumbnailSourceURL(w.item("text")), std::nullopt);
    EXPECT_EQ(w.m().thumbnailSourceURL(w.item("good")), w.thumbnailOf("good"));

    // Read again, the file is tried once more.
    w.m().setRereading({idOf("text")});
    EXPECT_EQ(w.m().thumbnailSourceURL(w.item("text")), w.vault + "/2024/NOTES.JPG");
    EXPECT_EQ(w.m().thumbnailSourceURL(w.item("clip")), std::nullopt);
    w.m().setRereading({});

    QSignalSpy pictures(&w.m(), &app::AppModel::tilePicturesChanged);
    w.m().setDamaged({idOf("text")});
    EXPECT_EQ(pictures.count(), 1);
    EXPECT_EQ(w.m().thumbnailSourceURL(w.item("clip")), w.vault + "/PRIVATE/M4ROOT/CLIP/C0007.MP4");
}

TEST(ThumbnailMaker, ADamagedShotWaitsForItsRereadAndASwitchDropsTheResult)
{
    ThumbWorld w;
    QDir().mkpath(w.vault + "/2024");
    writeFile(w.vault + "/2024/D.JPG", "no image");
    w.record("d", {{Version::still, "2024/D.JPG"}});
    w.make();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    EXPECT_EQ(w.m().state().damaged, app::ItemIDs {idOf("d")});
    ASSERT_TRUE(fixture::writeJpeg(w.vault + "/2024/D.JPG", solid(64, 48, Qt::red)));
    w.m().wantThumbnails(w.item("d"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    EXPECT_FALSE(w.m().state().thumbnails.contains(idOf("d"))) << "skipped until read again";
    w.m().setRereading({idOf("d")});
    w.m().wantThumbnails(w.item("d"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    EXPECT_TRUE(w.m().state().thumbnails.contains(idOf("d")));
    EXPECT_TRUE(w.m().state().damaged.isEmpty());

    // A switch while a thumbnail is made: it is neither published nor marked.
    w.m().setThumbnails({});
    w.m().wantThumbnails(w.item("d"));
    EXPECT_TRUE(w.m().makingThumbnails());
    auto next = std::make_unique<modeltest::FakeArchive>();
    next->journal = w.world.journal;
    next->copy = kit::VaultLibrary::open("folder-next", w.world.dir.filePath("copies-next"));
    std::shared_ptr<kit::VaultLibrary> nextCopy = next->copy;
    w.m().setVault(std::move(next));
    EXPECT_FALSE(w.m().makingThumbnails());
    // A thumbnail that must not come: only time can show it stays away.
    settle(std::chrono::milliseconds(300));
    EXPECT_FALSE(w.m().state().thumbnails.contains(idOf("d")));
    EXPECT_TRUE(w.m().state().notNow.isEmpty());
    w.m().setVault(nullptr);
    nextCopy->close();
}

namespace {

// A share store that answers whether the vault is there only after a while.
struct SlowStore : kit::VaultStore {
    bool there = true;
    int asked = 0; // how many times hasVault was called

    QCoro::Task<bool> hasVault() override
    {
        ++asked;
        co_await kit::sleepFor(std::chrono::milliseconds(700));
        co_return there;
    }
    QCoro::Task<kit::VaultFiles::Presence> presence(QString) override { co_return kit::VaultFiles::Presence::absent(); }
    QCoro::Task<kit::VaultFiles::Disposal> trash(QString) override { co_return kit::VaultFiles::Disposal::noTrash(); }
    QCoro::Task<> deleteFile(QString) override { co_return; }
};

} // namespace

// Choosing the vault in use again makes a new session that shares the working copy: the run of
// the old session ends at its next step without touching the old session, and leaves the new
// session's run alone.
TEST(ThumbnailMaker, ASwitchToASessionOfTheSameWorkingCopyEndsTheOldRun)
{
    ThumbWorld w;
    w.record("d", {{Version::still, "2024/D.JPG"}});
    w.record("e", {{Version::still, "2024/E.JPG"}});
    w.make(true);
    // Nothing is cached or can be fetched: each shot waits, and the run asks the share whether
    // the vault is there, which answers late.
    const auto slow = std::make_shared<SlowStore>();
    w.archive().store = slow;
    w.m().resetThumbnailWaits();
    ASSERT_TRUE(w.m().makingThumbnails());
    ASSERT_TRUE(testsupport::waitUntil([&] { return slow->asked > 0; }));

    auto next = std::make_unique<modeltest::FakeArchive>();
    next->journal = w.world.journal;
    next->copy = w.archive().copy;
    next->cache = w.cache;
    next->onShare = true;
    next->store = std::make_shared<SlowStore>();
    w.m().setVault(std::move(next));
    w.m().wantThumbnails(w.item("d"));
    ASSERT_TRUE(w.m().makingThumbnails());
    // The old run ends meanwhile; that the new one does not end with it only time can show.
    settle(std::chrono::milliseconds(950));
    EXPECT_TRUE(w.m().makingThumbnails()) << "the old run's end left the new run alone";
    EXPECT_NE(w.m().state().making, nullptr);
    w.m().setVault(nullptr);
    // The runs end at their next step, once the slow share has answered, and leave nothing to
    // wait on: time lets them end before the world goes.
    settle(std::chrono::milliseconds(800));
}

// Resetting the waits while a run asks whether the vault is there: that run no longer stops for a
// vault that does not answer, and goes on from its first shot, so a shot it passed over is tried
// again. Without the reset the same vault stops the run.
TEST(ThumbnailMaker, ResettingTheWaitsDuringARunStartsItOverAndKeepsItGoing)
{
    ThumbWorld w;
    w.record("d", {{Version::still, "2024/D.JPG"}});
    w.make(true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    // Nothing is cached or can be fetched, and the share says late that the vault is not there.
    auto store = std::make_shared<SlowStore>();
    store->there = false;
    w.archive().store = store;
    const auto fetches = [&] { return w.world.journal->count("cloud fetch 2024/D.JPG 3"); };
    const QString stopped = "The vault does not answer; thumbnails wait for the next check.";

    w.world.journal->clear();
    QByteArray said = testsupport::standardOutputOf([&] {
        w.m().resetThumbnailWaits();
        ASSERT_TRUE(w.m().makingThumbnails());
        ASSERT_TRUE(testsupport::waitUntil([&] { return fetches() == 1; }));
        w.m().resetThumbnailWaits();
        EXPECT_TRUE(w.m().state().checkedMeanwhile);
        ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    });
    EXPECT_EQ(said.count(stopped.toUtf8()), 0) << said.toStdString();
    EXPECT_FALSE(w.m().state().waitingForCheck);
    EXPECT_EQ(fetches(), 2) << "tried again from the first shot";
    EXPECT_EQ(w.m().state().notNow, app::ItemIDs {idOf("d")});
    EXPECT_FALSE(w.m().state().checkedMeanwhile);

    w.world.journal->clear();
    said = testsupport::standardOutputOf([&] {
        w.m().resetThumbnailWaits();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    });
    EXPECT_EQ(said.count(stopped.toUtf8()), 1) << said.toStdString();
    EXPECT_TRUE(w.m().state().waitingForCheck);
    EXPECT_EQ(fetches(), 1);
}

// A cached copy counts only while the cache holds it: a trim forgets what was fetched, and the
// maker fetches a copy it finds gone.
TEST(ThumbnailSources, ATrimmedCacheFileIsFetchedAgain)
{
    ThumbWorld w;
    w.record("t", {{Version::still, "2024/T.JPG"}});
    const QString cached = w.cache + "/2024/T.JPG";
    QDir().mkpath(w.cache + "/2024");
    QDir().mkpath(w.cache + "/fetched");
    ASSERT_TRUE(fixture::writeJpeg(cached, solid(64, 48, Qt::red)));
    w.make(true);
    w.archive().writable = false;
    ASSERT_EQ(runTask([&] { return w.m().openableFileURL(w.item("t"), Version::still, {}); }), cached);
    EXPECT_EQ(w.m().fileURL(w.item("t"), Version::still), cached);

    QFile::remove(cached);
    ASSERT_TRUE(w.cloud().hooks.onTrimmed);
    w.cloud().hooks.onTrimmed({"2024/T.JPG"});
    EXPECT_TRUE(w.m().state().fetched.isEmpty());
    EXPECT_EQ(w.m().fileURL(w.item("t"), Version::still), std::nullopt);
    EXPECT_EQ(w.m().previewSource(w.item("t")), std::nullopt);

    // Gone without a trim the model heard of: the maker looks, and fetches it.
    ASSERT_TRUE(fixture::writeJpeg(cached, solid(64, 48, Qt::red)));
    ASSERT_EQ(runTask([&] { return w.m().openableFileURL(w.item("t"), Version::still, {}); }), cached);
    QFile::remove(cached);
    ASSERT_TRUE(fixture::writeJpeg(w.cache + "/fetched/T.JPG", solid(64, 48, Qt::red)));
    w.cloud().fetchable.insert("2024/T.JPG", w.cache + "/fetched/T.JPG");
    w.world.journal->clear();
    w.archive().writable = true;
    EXPECT_EQ(w.thumbnail("t"), Made::made);
    EXPECT_TRUE(w.world.journal->contains("cloud fetch 2024/T.JPG 3"));
    EXPECT_EQ(w.m().fileURL(w.item("t"), Version::still), std::nullopt);
}

TEST(ThumbnailSourceURL, TheWorkingCopysFileThenTheCardJpegThenTheFile)
{
    ThumbWorld w;
    w.index().recordCardShot("v", "cam", shot("v", 1, {{Version::video, "PRIVATE/M4ROOT/CLIP/C0001.MP4", 50}}));
    w.index().recordBackup("v", Version::video, "PRIVATE/M4ROOT/CLIP/C0001.MP4", 50);
    writeFile(w.vault + "/PRIVATE/M4ROOT/CLIP/C0001.MP4", "clip");
    writeFile(w.vault + "/PRIVATE/M4ROOT/THMBNL/C0001T01.JPG", "jpeg");
    w.make();
    // No maker from here: this is about what the views decode. The maker's first look found the
    // stand-in files none of their kind; the damaged shot has no file to decode (tested above).
    w.archive().writable = false;
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    EXPECT_EQ(w.m().state().damaged, app::ItemIDs {idOf("v")});
    w.m().setDamaged({});
    const kit::CameraItem v = w.m().state().byID.value(idOf("v"));
    QSignalSpy looked(&w.m(), &app::AppModel::videoThumbnailsChanged);
    EXPECT_EQ(w.m().thumbnailSourceURL(v), w.vault + "/PRIVATE/M4ROOT/CLIP/C0001.MP4") << "looked at meanwhile";
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.m().state().videoThumbnails.value(v.id); }));
    EXPECT_EQ(looked.count(), 2) << "the tile hears of the look and of the card JPEG found";
    EXPECT_EQ(w.m().state().thumbnailRevision.value(v.id), 0) << "no thumbnail was stored";
    EXPECT_EQ(w.m().thumbnailSourceURL(v), w.vault + "/PRIVATE/M4ROOT/THMBNL/C0001T01.JPG");
    w.m().setThumbnails({v.id});
    EXPECT_EQ(w.m().thumbnailSourceURL(v), w.thumbnailOf("v"));
}

TEST(FetchThumbnail, AShotWithoutAFileIsMarkedWithoutATransaction)
{
    ThumbWorld w;
    w.make();
    kit::CameraItem empty("nofiles", true, "cam");
    // The session is never reached for a shot without a file.
    runTask([&] { return w.m().fetchThumbnail(empty, nullptr, std::nullopt); });
    EXPECT_TRUE(w.m().state().failedThumbnails.contains(empty.id));
}

TEST(UnpackThumbnails, TheVaultsPacksComeOutIntoTheWorkingCopy)
{
    ThumbWorld w;
    w.record("p", {{Version::still, "2024/P.JPG"}});
    // The shot's thumbnail as another computer left it: packed into the vault, not loose here.
    writeFile(w.thumbnailOf("p"), "packed thumbnail");
    w.index().markThumbnailLocal("p");
    kit::ThumbnailPacks::packLoose(w.index(), w.world.library->thumbsFolder(),
                                   w.vault + "/" + kit::ThumbnailPacks::folder);
    QFile::remove(w.thumbnailOf("p"));
    w.make();
    w.m().setThumbnails({});

    w.m().unpackThumbnails(w.world.archive);
    // Nothing to wait for: the thumbnail must not come.
    settle();
    EXPECT_FALSE(QFileInfo::exists(w.thumbnailOf("p"))) << "a vault without a location gives nothing";

    w.archive().located = std::make_shared<kit::FolderLocation>(w.vault);
    w.m().unpackThumbnails(w.world.archive);
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.m().state().thumbnails.contains(idOf("p")); }));
    EXPECT_EQ(readFile(w.thumbnailOf("p")), "packed thumbnail");
    EXPECT_EQ(w.m().state().thumbnailRevision.value(idOf("p")), 0) << "nothing was made";
}

TEST(DownloadedVideoThumbnail, MadeFromTheVideoJustDownloaded)
{
    ThumbWorld w;
    QDir().mkpath(w.vault + "/CLIP");
    ASSERT_TRUE(fixture::writeMp4(w.vault + "/CLIP/C0001.MP4", QString(), 64, 48));
    w.record("v", {{Version::video, "CLIP/C0001.MP4"}});
    w.make();
    // No maker meanwhile: the thumbnail is this one's.
    w.archive().writable = false;
    w.m().setThumbnails({});
    QFile::remove(w.thumbnailOf("v"));
    runTask([&] { return w.m().makeDownloadedVideoThumbnail(w.item("v"), w.world.archive); });
    EXPECT_EQ(look(w.thumbnailOf("v")).first, QSize(64, 48));
    EXPECT_TRUE(w.m().state().thumbnails.contains(idOf("v")));
}

TEST(WriteThumbnailJPEG, MakesItsFolderAndLeavesNothingBehindWhenItFails)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("a/b/T.JPG");
    ASSERT_TRUE(app::ThumbnailMaking::writeJPEG(solid(64, 48, Qt::red), target)) << "the folders are made";
    EXPECT_EQ(look(target).first, QSize(64, 48));
    EXPECT_EQ(QDir(dir.filePath("a/b")).entryList(QDir::Files | QDir::Hidden), QStringList {"T.JPG"});

    // The rename cannot replace a folder: the temporary file goes, the folder stays.
    const QString blocked = dir.filePath("a/b/F.JPG");
    QDir().mkpath(blocked + "/inside");
    EXPECT_FALSE(app::ThumbnailMaking::writeJPEG(solid(64, 48, Qt::red), blocked));
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    // Nothing to encode: the existing file stays as it was.
    const QByteArray before = readFile(target);
    EXPECT_FALSE(app::ThumbnailMaking::writeJPEG(QImage(), target));
    EXPECT_EQ(readFile(target), before);
    EXPECT_EQ(QDir(dir.filePath("a/b")).entryList(QDir::Files | QDir::Hidden), QStringList {"T.JPG"})
        << "no temporary file is left";
}

// The damaged marks are this computer's across starts: a file whose size and modification time are
// those it had when it proved damaged is not read again, even when it would now decode; one whose
// size or time changed is read again. The marks of a file read again follow what it gives.
TEST(ThumbnailMaker, DamagedMarksOutliveARestartUntilTheirFileChanges)
{
    ThumbWorld w;
    QDir().mkpath(w.vault + "/2024");
    const QString good = w.world.dir.filePath("good.jpg");
    ASSERT_TRUE(fixture::writeJpeg(good, solid(64, 48, Qt::red)));
    const QByteArray image = readFile(good);
    QByteArray spoiled = image;
    spoiled.replace(0, 4, "BAD!");
    struct Case {
        const char* key;
        QByteArray after; // the file's bytes at the restart
        bool sameTime;    // its modification time put back as it was
        bool damaged;     // after the restart
    };
    const Case cases[] = {
        {"unchanged", image, true, true},
        {"newer", image, false, false},
        {"larger", image + QByteArray(16, '\0'), true, false},
        {"newerAndStillBad", spoiled, false, true},
    };
    std::map<QString, struct ::stat> times;
    for (const Case& c : cases) {
        const QString path = w.vault + QStringLiteral("/2024/%1.JPG").arg(c.key);
        writeFile(path, spoiled);
        struct ::stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        times[c.key] = status;
        w.record(c.key, {{Version::still, QStringLiteral("2024/%1.JPG").arg(c.key)}});
    }
    w.make();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    ASSERT_EQ(w.m().state().damaged.size(), std::size(cases));
    runTask([&] { return w.m().queueStore().written(); });

    w.model.reset();
    for (const Case& c : cases) {
        const QByteArray path = QFile::encodeName(w.vault + QStringLiteral("/2024/%1.JPG").arg(c.key));
        QFile file(QString::fromUtf8(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.after);
        file.close();
        const struct ::stat& before = times[c.key];
        const struct timespec stamps[2] = {
            before.st_atim, c.sameTime ? before.st_mtim : timespec {before.st_mtim.tv_sec + 2, before.st_mtim.tv_nsec}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), stamps, 0), 0);
    }
    w.make();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    for (const Case& c : cases) {
        EXPECT_EQ(w.m().state().damaged.contains(idOf(c.key)), c.damaged) << c.key;
        EXPECT_EQ(w.m().state().thumbnails.contains(idOf(c.key)), !c.damaged) << c.key;
    }
    // What was read again is kept as it now is: the file made is forgotten, the one still bad
    // kept with its new time.
    runTask([&] { return w.m().queueStore().written(); });
    QStringList kept;
    for (const kit::AppDatabase::DamagedFile& file : w.world.appDatabase->damagedFiles(*w.m().vaultIdentity()))
        kept.append(file.key);
    EXPECT_EQ(kept, (QStringList {"newerAndStillBad", "unchanged"}));
}
