// The download queue over a real app database: what joins and in which order, the sync button,
// taking shots off, the reload and the restore after a restart, and the resumable bytes.
#include "TransfersWorld.h"

#include "BrimstowKit/Transfer/PartialFile.h"

#include <gtest/gtest.h>

#include <sys/xattr.h>

using namespace transferstest;

namespace {

// Shots of cam-a in library order s00 … s(n-1) (newest first), all on the card with a raw and a
// still; "gone" is off the card; "done" has both versions in the vault; "other" is cam-b's.
TransfersWorld queueWorld(int count = 4)
{
    // The callback fills the index that the world's model then works on, so every test starts from
    // recorded shots rather than from calls to the model. It holds its own copy of count.
    return TransfersWorld([count](kit::LibraryDatabase& index) {
        for (int n = 0; n < count; ++n) {
            // The number is padded to two digits, so 3 gives "s03" and 12 gives "s12", matching
            // the keys spelled out below.
            const QString key = QStringLiteral("s%1").arg(n, 2, 10, QLatin1Char('0'));
            // Each further shot is a minute older: s00 is taken at 12:59, s03 at 12:56 and s19 at
            // 12:40. That puts s00 first in a library sorted newest first.
            index.recordCardShot(key, "cam-a", pair(key, wallClock(2024, 5, 1, 12, 59 - n), "A.ARW", "A.JPG"));
        }
        index.recordCardShot("gone", "cam-a", pair("gone", wallClock(2024, 4, 1), "G.ARW", "G.JPG"));
        index.recordBackup("gone", Version::raw, "A/G.ARW", 100);
        // The list names the shots that are still on the card; "gone" leaves it by not being
        // listed. Keys beyond the requested count do no harm, but a count above 20 needs more keys
        // here, or the added shots would be off the card too.
        index.markOffCard("cam-a", {"s00", "s01", "s02", "s03", "s04", "s05", "s06", "s07", "s08", "s09", "s10",
                                    "s11", "s12", "s13", "s14", "s15", "s16", "s17", "s18", "s19", "done"});
        index.recordCardShot("done", "cam-a", pair("done", wallClock(2024, 3, 1), "D.ARW", "D.JPG"));
        index.recordBackup("done", Version::raw, "A/D.ARW", 100);
        index.recordBackup("done", Version::still, "A/D.JPG", 100);
        index.recordCardShot("other", "cam-b", pair("other", wallClock(2024, 2, 1), "O.ARW", "O.JPG", 100, "cam-b"));
    });
}

} // namespace

TEST(DownloadQueue, QueuesWhatIsLeftInLibraryOrderAndStoresItAtTheBack)
{
    TransfersWorld w = queueWorld();
    AppModel& model = *w.model;
    // The rest of the test relies on the card listing having really taken "gone" off.
    ASSERT_FALSE(w.shot("gone").onCard);
    model.setFailures({{idOf("s02"), "old failure"}});
    EXPECT_EQ(
        model.enqueue(idsOf({"s02", "s00", "gone", "done", "nope"}), kit::SyncFormat::both, kit::QueueSource::manual),
        2);
    // The order is the library's, not that of the call, which names s02 first. "gone" is off the
    // card, "done" has nothing left to fetch and "nope" is no shot, so two of five join.
    EXPECT_EQ(w.order(), (QStringList {"s00", "s02"}));
    EXPECT_TRUE(model.state().failures.isEmpty()) << "queueing again clears the failure text";
    // A manual request retries uploads for all the known shots it names, including the two that
    // did not join the queue; the unknown key is left out.
    EXPECT_EQ(w.journal("^cloud retry"), (QStringList {"cloud retry done,gone,s00,s02"}));

    // Already queued: neither versions, source nor place change; raw format: raw only.
    EXPECT_EQ(model.enqueue(idsOf({"s00", "s01"}), kit::SyncFormat::raw, kit::QueueSource::automatic), 1);
    // Library order holds within one call only: s01 stands before s02 in the library, yet it joins
    // later and so goes behind it.
    EXPECT_EQ(w.order(), (QStringList {"s00", "s02", "s01"}));
    EXPECT_EQ(model.state().queue[idOf("s01")], (app::Versions {Version::raw}));
    EXPECT_EQ(model.state().queueSource[idOf("s00")], kit::QueueSource::manual);
    EXPECT_EQ(w.journal("^cloud retry").size(), 1) << "automatic import retries no upload";
    EXPECT_EQ(w.storedQueue(), (QStringList {"s00:raw,still:manual", "s02:raw,still:manual", "s01:raw:auto"}));

    // With an archive that cannot be written, even a shot that would otherwise qualify is refused,
    // and the count returned is 0.
    w.world.archive->writable = false;
    EXPECT_EQ(model.enqueue(idsOf({"s03"}), kit::SyncFormat::both, kit::QueueSource::manual), 0);
}

TEST(DownloadQueue, OrderFollowsTheLibraryNotTheHashOfTheIds)
{
    // Twenty ids in one set come out of it in an order of their hashes; the queue takes the
    // library's, and the reload from the database keeps it.
    TransfersWorld w = queueWorld(20);
    AppModel& model = *w.model;
    ItemIDs all;
    QStringList library;
    for (const kit::CameraItem& shot : model.state().items) {
        // The leading "s" leaves out "done", which is on cam-a's card as well but has nothing to
        // download.
        if (shot.camera == "cam-a" && shot.onCard && shot.key.startsWith(u's')) {
            all.insert(shot.id);
            library.append(shot.key);
        }
    }
    ASSERT_EQ(library.size(), 20);
    QStringList hashOrder;
    // This walks the set itself to learn the order in which it hands out its ids.
    for (uint64_t id : all)
        hashOrder.append(model.state().byID.value(id).key);
    // If both orders were the same, the test would pass even with a queue that took the ids
    // straight from the set.
    ASSERT_NE(hashOrder, library) << "the set must not happen to hold the library's order";
    EXPECT_EQ(model.enqueue(all, kit::SyncFormat::both, kit::QueueSource::manual), 20);
    EXPECT_EQ(w.order(), library);

    // Taking some off keeps the rest in order, in the model and in the database.
    model.dequeue(idsOf({"s03", "s11", "s17"}), true, false);
    library.removeAll("s03");
    library.removeAll("s11");
    library.removeAll("s17");
    EXPECT_EQ(w.order(), library);
    // The reload takes the order from the stored rows, so it shows that the removal left no
    // disorder in the database either.
    runTask([&] { return model.reloadQueue(); });
    EXPECT_EQ(w.order(), library);
}

TEST(DownloadQueue, TheSyncButtonPutsTheShotFirstOnce)
{
    TransfersWorld w = queueWorld();
    AppModel& model = *w.model;
    // Only the stills are queued, and s01 stands second, so the button has a place, a source and a
    // version to change.
    model.enqueue(idsOf({"s00", "s01"}), kit::SyncFormat::still, kit::QueueSource::manual);
    // Clearing the journal here leaves only what the button itself causes for the checks below.
    w.world.journal->clear();
    EXPECT_TRUE(model.canSyncNow(w.shot("s01")));
    model.syncNow(w.shot("s01"));
    EXPECT_EQ(w.order(), (QStringList {"s01", "s00"}));
    EXPECT_EQ(model.state().queueSource[idOf("s01")], kit::QueueSource::now);
    EXPECT_EQ(model.state().queue[idOf("s01")], (app::Versions {Version::raw, Version::still}))
        << "the model's format adds the raw to the queued still";
    // The stored row moves and changes along with the model, while s00 keeps its still and its
    // manual source.
    EXPECT_EQ(w.storedQueue(), (QStringList {"s01:raw,still:now", "s00:still:manual"}));
    EXPECT_EQ(w.journal("^camera "), (QStringList {"camera aaaaaaaa 用户加入队列"}));
    // The shot is already queued with the source "now", so there is nothing more to ask for.
    EXPECT_FALSE(model.canSyncNow(w.shot("s01")));

    w.world.journal->clear();
    model.syncNow(w.shot("s01"));
    EXPECT_TRUE(w.world.journal->isEmpty()) << "pressed again, it does nothing";

    // Nothing missing: nothing queued; a failed upload is only forgotten.
    EXPECT_FALSE(model.canSyncNow(w.shot("done")));
    // A failed upload alone makes the button available again, even though both versions are in the
    // vault and no download is missing.
    model.uploadFailuresChanged({"done"});
    EXPECT_TRUE(model.canSyncNow(w.shot("done")));
    model.syncNow(w.shot("done"));
    EXPECT_FALSE(model.isQueued(idOf("done")));
    EXPECT_EQ(w.journal("^cloud retry").last(), "cloud retry done");
}

TEST(DownloadQueue, TakingOffStopsTheCurrentOneAndVoidsTheNoticeWhenEmpty)
{
    TransfersWorld w = queueWorld();
    AppModel& model = *w.model;
    // Two shots of one camera and one of another: the first removal can then leave the queue
    // filled and the second can empty it.
    model.enqueue(idsOf({"s00", "s01", "other"}), kit::SyncFormat::both, kit::QueueSource::manual);
    // Making s00 the current download is what gives the removal something to stop.
    model.setCurrent(app::ActiveDownload {idOf("s00"), "s00", 10, 200});
    model.setPartial({{idOf("s01"), 7}});
    w.world.journal->clear();

    // Both flags are set here, so the silence comes from s02 not being queued and not from the
    // arguments.
    model.dequeue(idsOf({"s02"}), true, true);
    EXPECT_TRUE(w.world.journal->isEmpty()) << "a shot that is not queued changes nothing";

    model.dequeue(idsOf({"s00", "s01"}), true, false);
    EXPECT_EQ(w.order(), (QStringList {"other"}));
    // The count kept for s01 goes with it; otherwise resumable bytes would remain for a shot no
    // longer queued.
    EXPECT_TRUE(model.state().partial.isEmpty());
    // Two shots are taken off, but their camera is told once. "other" is still queued, so no
    // notice is voided yet.
    EXPECT_EQ(w.journal("^(channels|global|queue changed)"),
              (QStringList {"channels 停下当前", "queue changed aaaaaaaa"}));

    w.world.journal->clear();
    model.dequeue(idsOf({"other"}), false, false);
    EXPECT_EQ(w.journal("^(channels|global|queue changed)"), (QStringList {"global 提示作废"}))
        << "the last one voids the notice; the cameras are not told";
    EXPECT_EQ(w.storedQueue(), QStringList {});
}

TEST(DownloadQueue, ReloadReplacesAndRestoreAddsOnlyWhenTheDatabaseHoldsMore)
{
    TransfersWorld w = queueWorld();
    AppModel& model = *w.model;
    // The rows are written past the model, as if left by an earlier run. Their order, s02 before
    // s00, is deliberately not the library's.
    w.world.appDatabase->enqueue({{"s02", {Version::still}, kit::QueueSource::backup},
                                  {"unknown", {Version::raw}, kit::QueueSource::manual},
                                  {"s00", {Version::raw}, kit::QueueSource::now}},
                                 kit::AppDatabase::End::back);
    // A count other than 0 is needed to see that the reload resets it.
    model.setBatchDone(500);
    runTask([&] { return model.reloadQueue(); });
    // The stored order wins over the library's, which would put s00 first.
    EXPECT_EQ(w.order(), (QStringList {"s02", "s00"})) << "a row without a shot is skipped";
    EXPECT_EQ(model.state().queueSource[idOf("s02")], kit::QueueSource::backup);
    EXPECT_EQ(model.state().batchDone, 0u);
    EXPECT_EQ(w.storedQueue().size(), 3) << "and it stays in the database";

    // The model holds fewer shots than the database has rows: the restore adds what it lacks.
    model.dequeue(idsOf({"s02"}), false, false);
    // The database now has three rows, "unknown", s00 and s03, against one shot in the model, so
    // the restore has a reason to act.
    w.world.appDatabase->enqueue({{"s03", {Version::raw}, kit::QueueSource::manual}}, kit::AppDatabase::End::back);
    runTask([&] { return model.restoreQueue(); });
    EXPECT_EQ(w.order(), (QStringList {"s00", "s03"}));

    model.enqueue(idsOf({"s01"}), kit::SyncFormat::both, kit::QueueSource::manual);
    // This leaves two rows, "unknown" and s01, against three shots in the model. The restore then
    // neither adds nor removes anything.
    w.world.appDatabase->dequeue({"s00", "s03"});
    runTask([&] { return model.restoreQueue(); });
    EXPECT_EQ(w.order(), (QStringList {"s00", "s03", "s01"})) << "the model holds at least as many: nothing";
}

TEST(DownloadQueue, AReloadIsNeverSeenEmptyAndKeepsWhatTheUserChangedMeanwhile)
{
    TransfersWorld w = queueWorld();
    AppModel& model = *w.model;
    w.world.appDatabase->enqueue(
        {{"s02", {Version::still}, kit::QueueSource::backup}, {"s00", {Version::raw}, kit::QueueSource::now}},
        kit::AppDatabase::End::back);
    runTask([&] { return model.reloadQueue(); });
    ASSERT_EQ(w.order(), (QStringList {"s02", "s00"}));
    // A row the model does not hold yet, which the reload brings in.
    w.world.appDatabase->enqueue({{"s03", {Version::raw}, kit::QueueSource::manual}}, kit::AppDatabase::End::back);

    // The task is started but not finished, so the calls below fall between its start and the
    // moment it applies the rows.
    auto reload = startTask([&] { return model.reloadQueue(); });
    EXPECT_EQ(w.order(), (QStringList {"s02", "s00"})) << "the queue stands while its rows are read";
    // One shot joins and one leaves during the reload. Simply replacing the queue with rows read
    // earlier could drop s01 and bring back s00.
    model.enqueue(idsOf({"s01"}), kit::SyncFormat::both, kit::QueueSource::manual);
    model.dequeue(idsOf({"s00"}), false, false);
    runTask(std::move(reload));
    // s02 stays, s03 comes in from the database, and the user's s01 ends up behind the stored
    // rows.
    EXPECT_EQ(w.order(), (QStringList {"s02", "s03", "s01"}));
    EXPECT_EQ(model.state().queueSource.value(idOf("s01")), kit::QueueSource::manual);
}

TEST(DownloadQueue, ASyncRightBeforeQuittingIsKept)
{
    TransfersWorld w = queueWorld();
    // No event loop runs between these calls, so their writes may still be waiting when the
    // program quits.
    w.model->syncSelection(idsOf({"s00"}), kit::SyncFormat::both);
    w.model->syncSelection(idsOf({"s01"}), kit::SyncFormat::raw);
    w.model->syncSelection(idsOf({"s02", "s03"}), kit::SyncFormat::still);
    w.model->dequeue(idsOf({"s01"}), false, false);
    // The quit waits for the writes without the event loop; the model goes with the program.
    w.model->willTerminate();
    // With the model gone, the rows read below can only come from the database.
    w.model.reset();
    QStringList rows;
    for (const kit::AppDatabase::QueuedShot& row : w.world.appDatabase->queuedShots())
        rows.append(row.key + u':' + QString::number(row.versions.size()));
    // The number is that of the versions: two for s00 with both, one each for the stills. s01 was
    // added and taken off again, so a write lost or done out of order would show here.
    EXPECT_EQ(rows, (QStringList {"s00:2", "s02:1", "s03:1"}));
}

TEST(DownloadQueue, UserAndBackupWorkOfACamera)
{
    TransfersWorld w = queueWorld();
    AppModel& model = *w.model;
    model.enqueue(idsOf({"s00"}), kit::SyncFormat::both, kit::QueueSource::manual);
    EXPECT_TRUE(model.hasQueuedUserWork(cameraA));
    EXPECT_FALSE(model.hasQueuedBackupWork(cameraA));
    EXPECT_FALSE(model.hasQueuedUserWork(cameraB));
    // The shot stays queued and only its source changes, which moves the camera from user work to
    // backup work.
    model.setQueueSource({{idOf("s00"), kit::QueueSource::backup}});
    EXPECT_FALSE(model.hasQueuedUserWork(cameraA));
    EXPECT_TRUE(model.hasQueuedBackupWork(cameraA));
    // The queue still holds s00, but no source is recorded for it any more.
    model.setQueueSource({});
    EXPECT_TRUE(model.hasQueuedUserWork(cameraA)) << "a missing source is not backup";
    EXPECT_FALSE(model.hasQueuedUserWork(QUuid::createUuid()));
}

TEST(ResumableBytes, SumsTheUnfinishedFilesOfTheQueuedVersionsOfTheirOwnSource)
{
    TransfersWorld w = queueWorld();
    AppModel& model = *w.model;
    const kit::CameraItem& s00 = w.shot("s00");
    // Partial files as a download leaves them: the side file with its source and kept bytes.
    const auto leave = [&w](const QString& path, const QString& source, const char* kept) {
        const QString full = w.vault + u'/' + path + QStringLiteral(".brimstow-part");
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is longer than the bytes marked as kept, so counting file sizes instead of the
        // attribute would give a wrong sum.
        file.write(QByteArray(4000, 'x'));
        file.close();
        const QByteArray name = QFile::encodeName(full);
        const QByteArray text = source.toUtf8();
        // The source is stored without a terminating zero. Flags of 0 create the attribute or
        // replace it, so the same path can be left again with another source. The file system must
        // support extended attributes.
        ASSERT_EQ(::setxattr(name, kit::PartialFile::sourceAttribute, text.constData(), text.size(), 0), 0);
        ASSERT_EQ(::setxattr(name, kit::PartialFile::keptAttribute, kept, strlen(kept), 0), 0);
    };
    leave("A/A.ARW", s00.files.at(Version::raw).downloadSource(), "3000");
    leave("A/A.JPG", s00.files.at(Version::still).downloadSource(), "1000");
    model.enqueue(idsOf({"s00", "s01"}), kit::SyncFormat::both, kit::QueueSource::manual);
    // Measuring is started by one call and awaited by another; the pair is joined here for the
    // checks that need nothing in between.
    const auto measure = [&model](QList<uint64_t> ids) {
        model.resumableBytesOfQueue(std::move(ids));
        runTask([&] { return model.resumableBytesMeasured(); });
    };
    measure(model.state().queueOrder);
    // The kept bytes of both versions add up, 3000 + 1000 = 4000. s01 has files of the same names
    // but gets no entry.
    EXPECT_EQ(model.state().partial, (QHash<uint64_t, uint64_t> {{idOf("s00"), 4000}}));

    // The reload is done before the files are measured; the counts come in afterwards.
    runTask([&] { return model.reloadQueue(); });
    EXPECT_TRUE(model.state().partial.isEmpty());
    runTask([&] { return model.resumableBytesMeasured(); });
    EXPECT_EQ(model.state().partial, (QHash<uint64_t, uint64_t> {{idOf("s00"), 4000}}));

    // Counts measured in a vault replaced meanwhile are dropped.
    model.setPartial({});
    model.resumableBytesOfQueue(model.state().queueOrder);
    // The vault changes after the measuring has been started and before its result is awaited.
    w.switchVault();
    runTask([&] { return model.resumableBytesMeasured(); });
    EXPECT_TRUE(model.state().partial.isEmpty());

    // Another source counts nothing; the current download and a count set meanwhile are kept.
    model.setPartial({});
    leave("A/A.JPG", QStringLiteral("other 1 2"), "1000");
    measure({idOf("s00")});
    // The raw's 3000 still count, while the still's 1000 are left out because its recorded source
    // is no longer the shot's.
    EXPECT_EQ(model.state().partial, (QHash<uint64_t, uint64_t> {{idOf("s00"), 3000}}));
    model.setPartial({{idOf("s00"), 5}});
    measure({idOf("s00")});
    // Without the rule the 5 would be overwritten by the 3000 found on disk.
    EXPECT_EQ(model.state().partial[idOf("s00")], 5u);
    model.setPartial({});
    // The current download has its own progress, so the 3000 bytes on disk must not appear as a
    // partial count beside it.
    model.setCurrent(app::ActiveDownload {idOf("s00"), "s00", 0, 0});
    measure({idOf("s00")});
    EXPECT_TRUE(model.state().partial.isEmpty());
}
