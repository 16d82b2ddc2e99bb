#include "VaultWorld.h"

#include "Brimstow/Gallery/SelectionCommands.h"
#include "Brimstow/Preview/PreviewView.h"
#include "Brimstow/Values/ChosenPaths.h"

#include "BrimstowKit/Shots/MediaFixture.h"

#include "support/MainWork.h"
#include "support/StandardStreams.h"
#include "support/VirtualTime.h"

#include <QObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace transferstest;
using app::PreviewSourceKind;
using modeltest::pairedCamera;
using modeltest::shot;
using modeltest::wallClock;

namespace {

const QUuid cameraA("{aaaaaaaa-0000-0000-0000-000000000001}");

// Shots of a folder vault: "both" on the card with its still and raw downloaded, "rawonly" with
// only its raw downloaded, "card" on the card with nothing downloaded, "clip" a downloaded video.
struct FilesWorld : VaultWorld {
    FilesWorld()
    {
        world.cameras.cameras = {pairedCamera(cameraA, "ILCE-7M4", "cam-a", std::nullopt, QStringLiteral("A7"))};
        kit::LibraryDatabase& db = index();
        const uint64_t time = wallClock(2024, 5, 1);
        db.recordCardShot(
            "both", "cam-a",
            shot("both", time,
                 {{Version::raw, "DCIM/100MSDCF/DSC1.ARW", 100}, {Version::still, "DCIM/100MSDCF/DSC1.JPG", 10}}));
        db.recordBackup("both", Version::raw, "A7/DCIM/100MSDCF/DSC1.ARW", 100);
        db.recordBackup("both", Version::still, "A7/DCIM/100MSDCF/DSC1.JPG", 10);
        db.recordCardShot("rawonly", "cam-a", shot("rawonly", time, {{Version::raw, "DCIM/100MSDCF/DSC2.ARW", 100}}));
        db.recordBackup("rawonly", Version::raw, "A7/DCIM/100MSDCF/DSC2.ARW", 100);
        db.recordCardShot("card", "cam-a", shot("card", time, {{Version::still, "DCIM/100MSDCF/DSC3.JPG", 10}}));
        db.recordCardShot("clip", "cam-a", shot("clip", time, {{Version::video, "PRIVATE/M4ROOT/CLIP/C0001.MP4", 50}}));
        db.recordBackup("clip", Version::video, "A7/PRIVATE/M4ROOT/CLIP/C0001.MP4", 50);
    }

    kit::CameraItem item(const QString& key) const { return m().state().byID.value(idOf(key)); }
};

} // namespace

TEST(VaultPath, RecordedThenWaitingThenChosenThenTheCardsPlace)
{
    FilesWorld w;
    w.make();
    app::AppModel& model = w.m();
    const kit::CameraItem both = w.item("both");
    const kit::CameraItem card = w.item("card");
    EXPECT_EQ(model.vaultPath(both, Version::still), "A7/DCIM/100MSDCF/DSC1.JPG");
    EXPECT_EQ(model.vaultPath(card, Version::still), "A7/DCIM/100MSDCF/DSC3.JPG") << "the card's place, in A7";
    EXPECT_EQ(model.vaultPath(card, Version::raw), std::nullopt);

    // A waiting path counts before a chosen one; fileURL takes it before the recorded path.
    model.setChosenPaths(
        {{card.id,
          std::make_shared<const app::ChosenPaths>(app::ChosenPaths {nullptr, {{Version::still, "C/x.JPG"}}})}});
    EXPECT_EQ(model.vaultPath(card, Version::still), "A7/DCIM/100MSDCF/DSC3.JPG")
        << "chosen for another session: not used";
    // The model reads the paths waiting for upload from the app database.
    w.world.appDatabase->addUploads(
        {{"waiting/DSC1.JPG", 10, "both", Version::still}, {"waiting/DSC3.JPG", 10, "card", Version::still}});
    w.reload();
    EXPECT_EQ(model.vaultPath(w.item("both"), Version::still), "A7/DCIM/100MSDCF/DSC1.JPG");
    EXPECT_EQ(model.fileURL(w.item("both"), Version::still), w.vault + "/waiting/DSC1.JPG");
    EXPECT_EQ(model.vaultPath(w.item("card"), Version::still), "waiting/DSC3.JPG");

    // A camera without a record keeps the card's path as it is.
    w.world.cameras.cameras.clear();
    model.setCameraList({});
    EXPECT_EQ(model.vaultPath(w.item("clip"), Version::raw), std::nullopt);
    const kit::CameraItem stranger = shot("stranger", 1, {{Version::still, "DCIM/100MSDCF/DSC9.JPG"}}, "nobody");
    EXPECT_EQ(model.vaultPath(stranger, Version::still), "DCIM/100MSDCF/DSC9.JPG");
}

TEST(FileURL, AFolderVaultAnswersUncheckedTheCacheOnlyWhatIsThere)
{
    {
        FilesWorld w;
        w.make();
        EXPECT_EQ(w.m().fileURL(w.item("both"), Version::raw), w.vault + "/A7/DCIM/100MSDCF/DSC1.ARW")
            << "not in the folder, and still its place";
        EXPECT_EQ(w.m().preferredFileURL(w.item("both")), w.vault + "/A7/DCIM/100MSDCF/DSC1.JPG");
        EXPECT_EQ(w.m().syncedPhotoVersions(w.item("both")), (QList<Version> {Version::raw, Version::still}));
        EXPECT_EQ(w.m().syncedPhotoVersions(w.item("clip")), QList<Version> {});
        const auto source = w.m().previewSource(w.item("rawonly"));
        ASSERT_TRUE(source);
        EXPECT_EQ(source->second, PreviewSourceKind::local);
        EXPECT_EQ(w.m().previewSource(w.item("clip"))->second, PreviewSourceKind::localVideo);
        EXPECT_EQ(w.m().previewSource(w.item("card")), std::nullopt);
        w.m().setThumbnails({idOf("card")});
        EXPECT_EQ(w.m().previewSource(w.item("card")), std::pair(w.thumbnailOf("card"), PreviewSourceKind::camera));
    }
    {
        FilesWorld w;
        w.make(true);
        EXPECT_EQ(w.m().fileURL(w.item("both"), Version::raw), std::nullopt) << "not in the cache";
        EXPECT_EQ(w.m().previewSource(w.item("both")), std::nullopt);
        // A fetch makes it known.
        const QString cached = w.cache + "/A7/DCIM/100MSDCF/DSC1.ARW";
        w.cloud().fetchable.insert("A7/DCIM/100MSDCF/DSC1.ARW", cached);
        runTask([&] { return w.m().prefetchForPreview(w.item("both"), Version::raw, {}); });
        writeFile(cached, "raw");
        EXPECT_TRUE(w.world.journal->contains("cloud fetch A7/DCIM/100MSDCF/DSC1.ARW 100"));
        EXPECT_EQ(w.m().state().fetched.value(idOf("both")), app::Versions {Version::raw});
        EXPECT_EQ(w.m().fileURL(w.item("both"), Version::raw), cached);
        // A file the cache has is taken without a fetch; one it lacks and the share cannot give
        // is none, and nothing is marked fetched.
        writeFile(w.cache + "/A7/DCIM/100MSDCF/DSC2.ARW", "raw");
        w.world.journal->clear();
        EXPECT_EQ(runTask([&] { return w.m().openableFileURL(w.item("rawonly"), Version::raw, {}); }),
                  w.cache + "/A7/DCIM/100MSDCF/DSC2.ARW");
        EXPECT_EQ(runTask([&] { return w.m().openableFileURL(w.item("both"), Version::still, {}); }), std::nullopt);
        EXPECT_TRUE(w.world.journal->contains("cloud fetch A7/DCIM/100MSDCF/DSC1.JPG 10"));
        EXPECT_FALSE(w.world.journal->contains("cloud fetch A7/DCIM/100MSDCF/DSC2.ARW 100"));
        EXPECT_TRUE(w.m().state().fetched.value(idOf("rawonly")).count(Version::raw)) << "found in the cache";
        EXPECT_FALSE(w.m().state().fetched.value(idOf("both")).count(Version::still));
    }
}

TEST(CameraVideoSource, TheShareForARecordedClipTheCameraOnlyInItsSession)
{
    FilesWorld w;
    w.make();
    EXPECT_EQ(w.m().cameraVideoSource(w.item("both")), std::nullopt) << "no video";
    EXPECT_EQ(w.m().cameraVideoSource(w.item("clip")), std::nullopt) << "synced into a folder vault: played from it";

    kit::CameraItem unsynced = w.item("clip");
    unsynced.localPaths.clear();
    QHash<uint64_t, app::Versions> synced = w.m().state().synced;
    synced.remove(unsynced.id);
    w.m().setSynced(synced);
    EXPECT_EQ(w.m().cameraVideoSource(unsynced), std::nullopt) << "no camera session";
    // A session the model only stores: it is never reached through.
    const auto owner = std::make_shared<int>();
    w.m().setSession(std::shared_ptr<kit::PTPSession>(owner, reinterpret_cast<kit::PTPSession*>(owner.get())));
    w.m().setSessionCamera(QUuid("{bbbbbbbb-0000-0000-0000-000000000002}"));
    EXPECT_EQ(w.m().cameraVideoSource(unsynced), std::nullopt) << "another camera's session";
    w.m().setSessionCamera(cameraA);
    const std::optional<app::PlayerVideo> fromCamera = w.m().cameraVideoSource(unsynced);
    ASSERT_TRUE(fromCamera);
    EXPECT_EQ(fromCamera->kind, app::PlayerVideo::Kind::camera);
    EXPECT_EQ(fromCamera->camera, cameraA);
    w.m().setSession(nullptr);
}

// The file manager is shown the first version in the vault, as reached safely; from a share, the
// copy fetched into the cache.
TEST(ShowInFileManager, TheFirstFileInTheVaultOrItsFetchedCopy)
{
    {
        FilesWorld w;
        writeFile(w.vault + "/A7/DCIM/100MSDCF/DSC2.ARW", "raw");
        writeFile(w.world.dir.filePath("outside/DSC1.JPG"), "still");
        QFile::link(w.world.dir.filePath("outside/DSC1.JPG"), w.vault + "/A7/DCIM/100MSDCF/DSC1.JPG");
        w.make();
        w.archive().writable = false;
        for (const char* key : {"card", "both", "rawonly"})
            runTask([&] { return w.m().showInFileManager(w.item(key)); });
        EXPECT_EQ(w.world.files->revealed,
                  QList<QStringList> {{QFileInfo(w.vault + "/A7/DCIM/100MSDCF/DSC2.ARW").canonicalFilePath()}})
            << "nothing in the vault, the still through a link, the raw";
    }
    {
        FilesWorld w;
        w.make(true);
        ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
        w.world.journal->clear();
        const QString fetched = w.cache + "/A7/DCIM/100MSDCF/DSC1.JPG";
        w.cloud().fetchable.insert("A7/DCIM/100MSDCF/DSC1.JPG", fetched);
        runTask([&] { return w.m().showInFileManager(w.item("both")); });
        EXPECT_TRUE(w.world.journal->contains("cloud fetch A7/DCIM/100MSDCF/DSC1.JPG 10"));
        EXPECT_EQ(w.world.files->revealed, QList<QStringList> {{fetched}});
    }
}

// The preview of a vault on a share fetches the photo it shows and stops that fetch when it steps
// to another shot and when it closes, so that no transfer runs for a shot nobody looks at.
TEST(PrefetchForPreview, SteppingAwayAndClosingCancelTheFetch)
{
    FilesWorld w;
    w.make(true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    w.cloud().stalled = {"A7/DCIM/100MSDCF/DSC1.ARW", "A7/DCIM/100MSDCF/DSC1.JPG", "A7/DCIM/100MSDCF/DSC2.ARW"};
    w.world.journal->clear();
    const auto fetched = [&](const QString& name) {
        return !w.world.journal->filter(QRegularExpression("^cloud fetch A7/DCIM/100MSDCF/" + name)).isEmpty();
    };
    const auto cancelled = [&](const QString& name) {
        return !w.world.journal->filter(QRegularExpression("^cloud fetch cancelled A7/DCIM/100MSDCF/" + name))
                    .isEmpty();
    };
    app::PreviewView view;
    view.setModel(&w.m());
    w.m().openPreview(w.item("both"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return fetched("DSC1\\."); }));
    EXPECT_FALSE(cancelled("DSC1\\."));
    // A step, as the arrow keys make it.
    w.m().setPreviewID(idOf("rawonly"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return cancelled("DSC1\\."); })) << "stepping away";
    ASSERT_TRUE(testsupport::waitUntil([&] { return fetched("DSC2\\.ARW"); }));
    EXPECT_FALSE(cancelled("DSC2\\.ARW"));
    w.m().closePreview();
    EXPECT_TRUE(testsupport::waitUntil([&] { return cancelled("DSC2\\.ARW"); })) << "closing";
}

// A share that stops answering holds the preview's fetch no longer than its limit, which grows
// with the file: the fetch is then cancelled and the reason logged, while the preview stays open.
TEST(PrefetchForPreview, AFetchPastItsTimeLimitIsCancelledAndLogged)
{
    FilesWorld w;
    w.make(true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    EXPECT_EQ(app::AppModel::shareFetchLimit(0), std::chrono::seconds(60));
    EXPECT_EQ(app::AppModel::shareFetchLimit(120'000'001), std::chrono::seconds(181)) << "a 61 MP raw";
    w.cloud().stalled = {"A7/DCIM/100MSDCF/DSC1.JPG"};
    w.world.journal->clear();
    const auto seen = [&](const QString& line) { return w.world.journal->contains(line); };
    const std::chrono::seconds limit = app::AppModel::shareFetchLimit(10);
    testsupport::VirtualTime time;
    app::PreviewView view;
    view.setModel(&w.m());
    const QByteArray said = testsupport::standardOutputOf([&] {
        w.m().openPreview(w.item("both"));
        ASSERT_TRUE(testsupport::waitUntil([&] { return seen("cloud fetch A7/DCIM/100MSDCF/DSC1.JPG 10"); }));
        time.clock.advance(limit - std::chrono::seconds(1));
        // Nothing to await: the fetch must still be waiting a moment later.
        testsupport::spin(std::chrono::milliseconds(100));
        EXPECT_FALSE(seen("cloud fetch cancelled A7/DCIM/100MSDCF/DSC1.JPG")) << "within the limit";
        time.clock.advance(std::chrono::seconds(1));
        EXPECT_TRUE(testsupport::waitUntil([&] { return seen("cloud fetch cancelled A7/DCIM/100MSDCF/DSC1.JPG"); }));
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return testsupport::writtenSoFar(stdout).contains(
                "Cannot fetch DSC1.JPG from the share: no answer within 61 seconds");
        }));
    });
    EXPECT_TRUE(view.open()) << said.toStdString();
    EXPECT_EQ(w.m().state().fetched.value(idOf("both")), app::Versions {}) << "nothing counts as fetched";
}

// The toolbar's share button gathers the selection's files, fetching from a share what the cache
// lacks: a share that stops answering holds it no longer than the fetch's limit, the reason is
// logged, and the menu then opens without that file. While it fetches, presses start nothing more.
TEST(ShareFiles, AStalledFetchEndsAtItsLimitAndPressesWhileFetchingAreIgnored)
{
    FilesWorld w;
    w.make(true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    w.cloud().stalled = {"A7/DCIM/100MSDCF/DSC1.JPG"};
    w.world.journal->clear();
    const auto seen = [&](const QString& line) { return w.world.journal->contains(line); };
    const std::chrono::seconds limit = app::AppModel::shareFetchLimit(10);
    testsupport::VirtualTime time;
    app::SelectionCommands commands;
    commands.setModel(&w.m());
    QList<QStringList> ready;
    QObject::connect(&commands, &app::SelectionCommands::filesReady,
                     [&](const QStringList& files) { ready.append(files); });
    w.m().setSelection({idOf("both")});
    ASSERT_TRUE(commands.hasLocalFiles());
    const QByteArray said = testsupport::standardOutputOf([&] {
        commands.shareFiles();
        EXPECT_TRUE(commands.fetching());
        ASSERT_TRUE(testsupport::waitUntil([&] { return seen("cloud fetch A7/DCIM/100MSDCF/DSC1.JPG 10"); }));
        commands.shareFiles();
        time.clock.advance(limit - std::chrono::seconds(1));
        // Nothing to await: the fetch must still be waiting a moment later.
        testsupport::spin(std::chrono::milliseconds(100));
        EXPECT_FALSE(seen("cloud fetch cancelled A7/DCIM/100MSDCF/DSC1.JPG")) << "within the limit";
        EXPECT_TRUE(commands.fetching());
        EXPECT_TRUE(ready.isEmpty());
        time.clock.advance(std::chrono::seconds(1));
        EXPECT_TRUE(testsupport::waitUntil([&] { return !ready.isEmpty(); }));
        EXPECT_TRUE(seen("cloud fetch cancelled A7/DCIM/100MSDCF/DSC1.JPG"));
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return testsupport::writtenSoFar(stdout).contains(
                "Cannot fetch DSC1.JPG from the share: no answer within 61 seconds");
        }));
    });
    EXPECT_EQ(ready, QList<QStringList> {QStringList {}}) << said.toStdString();
    EXPECT_FALSE(commands.fetching());
    EXPECT_EQ(w.world.journal->filter(QRegularExpression("^cloud fetch A7/")).size(), 1) << "one fetch for two presses";
    EXPECT_EQ(w.m().state().fetched.value(idOf("both")), app::Versions {}) << "nothing counts as fetched";
}

// The index is another computer's: its paths may point anywhere. None of them is answered, and
// nothing reads or writes through them: no preview, tile, thumbnail or indexing reaches the
// picture outside the vault, which each of them would take if it got there.
TEST(HostileIndex, PathsOutsideTheVaultAreNoPaths)
{
    FilesWorld w;
    const QString outside = w.world.dir.filePath("outside");
    const QString secret = outside + "/secret.JPG";
    QDir().mkpath(outside);
    ASSERT_TRUE(fixture::writeJpeg(secret, fixture::picture(64, 48)));
    fixture::tagExif(secret, {{"Exif.Image.Model", "SECRET"}, {"Exif.Photo.LensModel", "SECRET LENS"}});
    const QByteArray secretBytes = readFile(secret);
    QDir().mkpath(w.vault + "/links");
    QDir().mkpath(w.vault + "/A7");
    QFile::link(secret, w.vault + "/links/secret.JPG");
    QFile::link(outside, w.vault + "/linked");
    // The same picture inside the vault: it is answered, thumbnailed and indexed.
    writeFile(w.vault + "/inside/fine.JPG", secretBytes);
    w.index().addImported("fine", QString(), 1, 1, {{Version::still, "inside/fine.JPG", 6}});
    w.index().recordBackup("fine", Version::still, "inside/fine.JPG", 6);

    const QStringList hostile = {
        "../outside/secret.JPG",       "/etc/passwd",      "A7//x.JPG",        "A7/./x.JPG", "",
        "A7/../../outside/secret.JPG", "links/secret.JPG", "linked/secret.JPG"};
    QStringList keys;
    for (const QString& path : hostile) {
        const QString key = QStringLiteral("evil%1").arg(keys.size());
        keys.append(key);
        w.index().addImported(key, QString(), 1, 1, {{Version::still, path, 6}});
        w.index().recordBackup(key, Version::still, path, 6);
    }
    // A path waiting for its upload, from the app database, through the linked folder.
    w.world.appDatabase->addUploads({{"linked/secret.JPG", 6, "card", Version::still}});
    keys.append("card");
    w.make();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails() && !w.m().indexing(); }));

    ASSERT_TRUE(w.m().fileURL(w.item("fine"), Version::still));
    EXPECT_TRUE(w.m().state().thumbnails.contains(idOf("fine")));
    EXPECT_EQ(w.m().state().shotInfo.value(idOf("fine")).lens, "SECRET LENS");
    for (const QString& key : std::as_const(keys)) {
        const std::string said = key.toStdString() + " " + hostile.value(keys.indexOf(key)).toStdString();
        const kit::CameraItem evil = w.item(key);
        ASSERT_EQ(evil.id, idOf(key)) << said;
        EXPECT_EQ(w.m().fileURL(evil, Version::still), std::nullopt) << said;
        EXPECT_EQ(w.m().previewSource(evil), std::nullopt) << said;
        EXPECT_EQ(w.m().thumbnailSourceURL(evil), std::nullopt) << said;
        EXPECT_EQ(runTask([&] { return w.m().openableFileURL(evil, Version::still, {}); }), std::nullopt) << said;
        EXPECT_FALSE(w.m().state().thumbnails.contains(evil.id)) << said;
        EXPECT_FALSE(QFileInfo::exists(w.thumbnailOf(key))) << said;
        EXPECT_FALSE(w.m().state().shotInfo.contains(evil.id)) << said;
        EXPECT_FALSE(w.index().allShotInfo().contains(key)) << said;
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.m().vaultPath(w.item(keys.at(i)), Version::still), std::nullopt) << hostile.at(i).toStdString();
    EXPECT_EQ(readFile(secret), secretBytes);
}

// The card's small JPEG of a clip sits beside the clip's folder, where the vault may hold a link
// instead: neither a linked folder nor a linked file is decoded, made a thumbnail of or named to
// the views; the clip itself stands in. A real one is used.
TEST(HostileIndex, AClipsCardThumbnailIsNeverReachedThroughALink)
{
    FilesWorld w;
    const QString outside = w.world.dir.filePath("outside");
    QDir().mkpath(outside + "/thumbs");
    ASSERT_TRUE(fixture::writeJpeg(outside + "/thumbs/C0101T01.JPG", fixture::picture(64, 48)));
    ASSERT_TRUE(fixture::writeJpeg(outside + "/secret.JPG", fixture::picture(64, 48)));
    const struct Row {
        const char* key;
        QString folder;
        std::function<void(const QString& thumbnails)> lay; // puts what stands at the folder's THMBNL
        bool used;
    } rows[] = {
        {"linkedfolder", "A7/V1", [&](const QString& at) { QFile::link(outside + "/thumbs", at); }, false},
        {"linkedfile", "A7/V2",
         [&](const QString& at) {
             QDir().mkpath(at);
             QFile::link(outside + "/secret.JPG", at + "/C0102T01.JPG");
         },
         false},
        {"real", "A7/V3",
         [](const QString& at) {
             QDir().mkpath(at);
             ASSERT_TRUE(fixture::writeJpeg(at + "/C0103T01.JPG", fixture::picture(64, 48)));
         },
         true},
    };
    int n = 0;
    for (const Row& row : rows) {
        const QString clip = QStringLiteral("%1/CLIP/C010%2.MP4").arg(row.folder).arg(++n);
        writeFile(w.vault + "/" + clip, "not a video");
        row.lay(w.vault + "/" + row.folder + "/THMBNL");
        const QByteArray onCard = QStringLiteral("PRIVATE/M4ROOT/CLIP/C010%1.MP4").arg(n).toLatin1();
        w.index().recordCardShot(row.key, "cam-a",
                                 shot(row.key, wallClock(2024, 5, 2), {{Version::video, onCard.constData(), 11}}));
        w.index().recordBackup(row.key, Version::video, clip, 11);
    }
    w.make();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().makingThumbnails(); }));
    // Without the card's JPEG the maker read the clip, which is no video: damaged. Which file the
    // views are pointed at is asked below of shots not damaged.
    for (const Row& row : rows)
        EXPECT_EQ(w.m().state().damaged.contains(w.item(row.key).id), !row.used) << row.key;
    w.m().setDamaged({});

    n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const QString clip = QStringLiteral("%1/%2/CLIP/C010%3.MP4").arg(w.vault, row.folder).arg(++n);
        const QString card = QStringLiteral("%1/%2/THMBNL/C010%3T01.JPG").arg(w.vault, row.folder).arg(n);
        const kit::CameraItem item = w.item(row.key);
        EXPECT_EQ(w.m().state().thumbnails.contains(item.id), row.used) << "made from the card's JPEG alone";
        EXPECT_EQ(QFileInfo::exists(w.thumbnailOf(row.key)), row.used);
        // The views are told the card's JPEG once it was looked at, and never through a link.
        w.m().setThumbnails(w.m().state().thumbnails - app::ItemIDs {item.id});
        EXPECT_EQ(w.m().thumbnailSourceURL(item), clip);
        // The model counts the clip's JPEG absent while it looks and then records what it found:
        // the look has ended once no work waits to be resumed.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return testsupport::mainWorkDone() && w.m().state().videoThumbnails.value(item.id) == row.used; }));
        EXPECT_EQ(w.m().thumbnailSourceURL(item), row.used ? card : clip);
        EXPECT_EQ(w.m().previewSource(item), std::pair(clip, PreviewSourceKind::localVideo));
    }
}
