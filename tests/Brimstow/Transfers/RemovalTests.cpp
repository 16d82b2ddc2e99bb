#include "VaultWorld.h"

#include "BrimstowKit/Vault/LocalStore.h"

#include "support/StandardStreams.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace transferstest;
using app::AppModel;
using app::ItemIDs;
using modeltest::shot;
using modeltest::wallClock;

namespace {

// A shot on the camera's card: its files carry the card's slot.
kit::CameraItem cardShot(const QString& key, std::initializer_list<modeltest::File> files)
{
    kit::CameraItem item = shot(key, wallClock(2024, 5, 1), files);
    for (const kit::Version version : item.versions())
        item.files[version].slot = 1;
    return item;
}

// Two shots in a folder vault, both on the card: "a" with its still and raw, "b" with its raw.
struct RemovalWorld : VaultWorld {
    explicit RemovalWorld(bool withTrash = true) : VaultWorld(withTrash)
    {
        index().recordCardShot("a", "cam", cardShot("a", {{Version::raw, "A.ARW", 3}, {Version::still, "A.JPG", 3}}));
        index().recordCardShot("b", "cam", cardShot("b", {{Version::raw, "B.ARW", 3}}));
        for (const auto& [key, version, path] :
             {std::tuple {"a", Version::raw, "2024/A.ARW"}, std::tuple {"a", Version::still, "2024/A.JPG"},
              std::tuple {"b", Version::raw, "2024/B.ARW"}}) {
            writeFile(vault + "/" + path, "abc");
            index().recordBackup(key, version, path, 3);
        }
    }

    QStringList backupsOf(const QString& key) const
    {
        QStringList paths;
        for (const auto& [version, path] : index().backupPaths(key))
            paths.append(path);
        return paths;
    }
    bool inVault(const QString& path) const { return QFileInfo::exists(vault + "/" + path); }
};

} // namespace

TEST(RemoveLocalFiles, IntoTheTrashTheShotsStay)
{
    RemovalWorld w;
    w.make();
    w.m().removeLocalFiles({idOf("a")}, true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.inVault("2024/A.JPG") && !w.inVault("2024/A.ARW"); }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.backupsOf("a").isEmpty(); }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.world.journal->filter("cloud release").size() == 1; }));
    EXPECT_TRUE(QFileInfo::exists(w.trashFolder + "/files/A.JPG"));
    EXPECT_TRUE(QFileInfo::exists(w.trashFolder + "/files/A.ARW"));
    EXPECT_TRUE(w.inVault("2024/B.ARW"));
    EXPECT_TRUE(w.m().state().byID.contains(idOf("a"))) << "still on the card, still in the library";
    EXPECT_EQ(w.m().state().pendingPermanentDeletion, std::nullopt);
    EXPECT_EQ(w.world.journal->filter(QRegularExpression("^cloud (hold|release)")),
              (QStringList {"cloud hold 2024/A.ARW,2024/A.JPG", "cloud release 2024/A.ARW,2024/A.JPG"}));
}

TEST(RemoveLocalFiles, WithoutATrashTheUserDecidesAndExactlyThoseGo)
{
    RemovalWorld w(false);
    w.make();
    w.m().removeLocalFiles({idOf("a")}, true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.m().state().pendingPermanentDeletion.has_value(); }));
    const QList<kit::FileJob> asked = *w.m().state().pendingPermanentDeletion;
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(w.inVault("2024/A.JPG")) << "untouched until confirmed";
    EXPECT_EQ(w.backupsOf("a").size(), 2);

    // Confirming deletes the jobs as they were asked about, without building them again: a file
    // recorded meanwhile stays.
    w.index().recordBackup("a", Version::video, "2024/A.MP4", 3);
    writeFile(w.vault + "/2024/A.MP4", "abc");
    w.m().deletePermanently();
    EXPECT_EQ(w.m().state().pendingPermanentDeletion, std::nullopt);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.inVault("2024/A.JPG") && !w.inVault("2024/A.ARW"); }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.backupsOf("a") == QStringList {"2024/A.MP4"}; }));
    EXPECT_TRUE(w.inVault("2024/A.MP4"));
    EXPECT_EQ(w.m().state().pendingPermanentDeletion, std::nullopt) << "what is left is not asked about again";
}

TEST(DeleteFromLibrary, AShotWithAFileKeptStaysTheOtherIsForgotten)
{
    RemovalWorld w;
    // a's raw cannot be removed: a folder stands where its file is recorded.
    QFile::remove(w.vault + "/2024/A.ARW");
    QDir().mkpath(w.vault + "/2024/A.ARW");
    writeFile(w.thumbnailOf("b"), "thumbnail");
    w.index().markThumbnailLocal("b");
    // The views' decoded thumbnails of a forgotten shot go once its thumbnail file is gone.
    QList<uint64_t> evicted;
    bool fileLeftWhenEvicted = false;
    w.adjust = [&](app::AppServices& services) {
        services.evictThumbnails = [&](uint64_t id) {
            evicted.append(id);
            fileLeftWhenEvicted = fileLeftWhenEvicted || QFileInfo::exists(w.thumbnailOf("b"));
        };
    };
    w.make();
    runTask([&] { return w.m().loadThumbnailIndex(); });
    w.m().setSelection({idOf("a"), idOf("b")});
    w.m().setPreviewID(idOf("b"));
    const QByteArray log = testsupport::standardOutputOf([&] {
        w.m().deleteFromLibrary({idOf("a"), idOf("b")}, true);
        // The deletion ends by releasing the cloud's hold, after the library is reloaded.
        ASSERT_TRUE(testsupport::waitUntil([&] { return !w.world.journal->filter("cloud release").isEmpty(); }));
    });
    EXPECT_TRUE(log.contains("Kept A raw")) << log.toStdString();
    EXPECT_TRUE(w.m().state().byID.contains(idOf("a")));
    EXPECT_EQ(w.backupsOf("a"), QStringList {"2024/A.ARW"}) << "only its removed file is forgotten";
    EXPECT_FALSE(w.inVault("2024/A.JPG"));
    EXPECT_FALSE(w.inVault("2024/B.ARW"));
    EXPECT_FALSE(w.index().item("b").has_value());
    EXPECT_FALSE(QFileInfo::exists(w.thumbnailOf("b")));
    EXPECT_FALSE(w.m().state().thumbnails.contains(idOf("b")));
    EXPECT_EQ(evicted, QList<uint64_t> {idOf("b")}) << "only the forgotten shot";
    EXPECT_FALSE(fileLeftWhenEvicted);
    EXPECT_EQ(w.m().state().selection, ItemIDs {idOf("a")});
    EXPECT_EQ(w.m().state().previewID, std::nullopt) << "the previewed shot is gone";
    EXPECT_EQ(w.world.journal->filter("cloud release").size(), 1);
}

// When the vault's files cannot be read, a deletion must not go on as if the shots had none:
// it would forget shots whose files stay in the vault.
TEST(DeleteFromLibrary, StopsWhenTheVaultFilesCannotBeRead)
{
    RemovalWorld w;
    w.make();
    auto upload = std::make_shared<modeltest::FakeCloud::Upload>();
    w.cloud().uploading = upload;
    const QByteArray log = testsupport::standardOutputOf([&] {
        w.m().deleteFromLibrary({idOf("a"), idOf("b")}, true);
        ASSERT_TRUE(testsupport::waitUntil([&] { return w.world.journal->filter("cloud hold").size() == 1; }));
        // The files of the shots cannot be read once the upload ends.
        w.index().sql().execute("ALTER TABLE backups RENAME TO unreadable");
        upload->end.complete();
        ASSERT_TRUE(testsupport::waitUntil([&] { return w.world.journal->filter("cloud release").size() == 1; }));
    });
    EXPECT_TRUE(log.contains("Cannot read the vault files of the shots to remove:")) << log.toStdString();
    w.index().sql().execute("ALTER TABLE unreadable RENAME TO backups");
    EXPECT_TRUE(w.index().item("a").has_value());
    EXPECT_TRUE(w.index().item("b").has_value());
    EXPECT_TRUE(w.inVault("2024/A.JPG"));
    EXPECT_TRUE(w.m().state().byID.contains(idOf("a")));

    // A first read that fails stops before anything is held.
    w.cloud().uploading.reset();
    w.world.journal->clear();
    w.index().sql().execute("ALTER TABLE backups RENAME TO unreadable");
    w.m().deleteFromLibrary({idOf("a")}, true);
    // Nothing to wait for: no hold may be asked.
    settle();
    EXPECT_TRUE(w.world.journal->filter("cloud hold").isEmpty());
    w.index().sql().execute("ALTER TABLE unreadable RENAME TO backups");
    EXPECT_TRUE(w.index().item("a").has_value());
}

TEST(FileJobs, AShareVaultsFilesTheirCachedCopiesAndWhatWaitsForUpload)
{
    RemovalWorld w;
    w.index().recordCardShot("s", "cam", cardShot("s", {{Version::raw, "S.ARW", 3}, {Version::still, "S.JPG", 3}}));
    w.index().recordBackup("s", Version::still, "2024/S.JPG", 3);
    w.world.appDatabase->addUploads({{"2024/S.ARW", 3, "s", Version::raw}});
    w.make(true);
    const std::optional<QList<kit::FileJob>> jobs =
        runTask([&] { return w.m().fileJobs({w.m().state().byID.value(idOf("s"))}); });
    ASSERT_TRUE(jobs);
    ASSERT_EQ(jobs->size(), 3);
    using Place = kit::FileJob::Place;
    EXPECT_EQ((std::tuple {jobs->at(0).path, jobs->at(0).place, jobs->at(0).queued, jobs->at(0).stamp.has_value()}),
              (std::tuple {QString("2024/S.JPG"), Place::vault, false, true}));
    EXPECT_EQ((std::tuple {jobs->at(1).path, jobs->at(1).place, jobs->at(1).queued, jobs->at(1).stamp.has_value()}),
              (std::tuple {QString("2024/S.JPG"), Place::cache, false, false}));
    EXPECT_EQ((std::tuple {jobs->at(2).path, jobs->at(2).place, jobs->at(2).queued, jobs->at(2).version}),
              (std::tuple {QString("2024/S.ARW"), Place::cache, true, Version::raw}));
}

// A shot that keeps a file stays, yet the upload row of every queued job goes, even of the file
// kept.
TEST(DeleteFromLibrary, TheUploadRowsOfQueuedJobsGoAlsoForAShotThatStays)
{
    RemovalWorld w;
    w.index().recordCardShot("s", "cam", cardShot("s", {{Version::raw, "S.ARW", 3}, {Version::still, "S.JPG", 3}}));
    w.index().recordBackup("s", Version::still, "2024/S.JPG", 3);
    writeFile(w.vault + "/2024/S.JPG", "abc");
    // The raw waiting for upload cannot be removed: a folder stands where it is cached.
    QDir().mkpath(w.cache + "/2024/S.ARW");
    w.world.appDatabase->addUploads({{"2024/S.ARW", 3, "s", Version::raw}});
    w.make(true);
    w.archive().store = std::make_shared<kit::LocalStore>(w.vault);
    w.m().deleteFromLibrary({idOf("s")}, true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.world.journal->filter("cloud release").size() == 1; }));
    EXPECT_TRUE(w.m().state().byID.contains(idOf("s")));
    EXPECT_FALSE(w.inVault("2024/S.JPG"));
    EXPECT_FALSE(w.world.appDatabase->hasUpload("2024/S.ARW"));
}

TEST(RemoveLocalFiles, WaitsForTheUploadOfItsFiles)
{
    RemovalWorld w;
    w.make();
    auto upload = std::make_shared<modeltest::FakeCloud::Upload>();
    w.cloud().uploading = upload;
    w.m().removeLocalFiles({idOf("b")}, true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.world.journal->filter("cloud hold").isEmpty(); }));
    EXPECT_EQ(w.world.journal->filter("cloud hold"), QStringList {"cloud hold 2024/B.ARW"});
    EXPECT_TRUE(w.inVault("2024/B.ARW")) << "the upload still runs";
    upload->end.complete();
    EXPECT_TRUE(testsupport::waitUntil([&] { return !w.inVault("2024/B.ARW"); }));

    // A vault that is no longer writable after the wait: nothing happens, the hold goes back.
    writeFile(w.vault + "/2024/A.JPG", "abc");
    upload = std::make_shared<modeltest::FakeCloud::Upload>();
    w.cloud().uploading = upload;
    w.world.journal->clear();
    w.m().removeLocalFiles({idOf("a")}, true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.world.journal->filter("cloud hold").isEmpty(); }));
    w.archive().writable = false;
    upload->end.complete();
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.world.journal->filter("cloud release").size() == 1; }));
    EXPECT_TRUE(w.inVault("2024/A.JPG"));
}
