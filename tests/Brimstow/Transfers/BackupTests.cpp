// Backup batches: what a visit queues and keeps in the camera's batch, calling it off, and the
// report at its end with its texts, delivered as a notification or left for the window.
#include "TransfersWorld.h"

#include "support/StandardStreams.h"

#include <gtest/gtest.h>

using namespace transferstest;
using Outcome = app::BackupReport::Outcome;

namespace {

// cam-a's card: "new" with nothing in the vault, "half" with its raw in the vault, "full" with
// both, "off" off the card with nothing downloaded, "manual" queued by the user for its still.
void fillCard(kit::LibraryDatabase& index)
{
    // Capture dates fall by one day from "new" (5 May) to "off" (1 May), the same order in which
    // the shots are recorded, so the order "new", "half" expected of the queue fits both newest
    // first and order of recording.
    index.recordCardShot("new", "cam-a", pair("new", wallClock(2024, 5, 5), "N.ARW", "N.JPG"));
    index.recordCardShot("half", "cam-a", pair("half", wallClock(2024, 5, 4), "H.ARW", "H.JPG"));
    index.recordBackup("half", Version::raw, "A/H.ARW", 100);
    index.recordCardShot("full", "cam-a", pair("full", wallClock(2024, 5, 3), "F.ARW", "F.JPG"));
    index.recordBackup("full", Version::raw, "A/F.ARW", 100);
    index.recordBackup("full", Version::still, "A/F.JPG", 100);
    index.recordCardShot("manual", "cam-a", pair("manual", wallClock(2024, 5, 2), "M.ARW", "M.JPG"));
    index.recordCardShot("off", "cam-a", pair("off", wallClock(2024, 5, 1), "O.ARW", "O.JPG"));
    // The list names the shots still on the card, not those that left it: "off" is marked by being
    // missing here. A shot added above has to be named here too, or it counts as gone.
    index.markOffCard("cam-a", {"new", "half", "full", "manual"});
}

// Each test starts from this card with one shot already queued by hand. The base is constructed
// first, so the model exists when the body queues "manual".
struct BackupWorld : TransfersWorld {
    BackupWorld() : TransfersWorld(fillCard)
    {
        model->enqueue(idsOf({"manual"}), kit::SyncFormat::still, kit::QueueSource::manual);
    }
};

} // namespace

// Three shots make the batch: "new" lacks both versions, "half" its still, and "manual" both.
// "full" lacks nothing and "off" is no longer on the card.
TEST(BackupBatch, QueuesWhatTheCardLacksAndWidensWhatIsQueued)
{
    BackupWorld w;
    AppModel& model = *w.model;
    const QString said = QString::fromUtf8(testsupport::standardOutputOf([&] { model.startBackupBatch(cameraA); }));
    EXPECT_TRUE(said.contains("Backing up 3 shots.")) << said.toStdString();
    EXPECT_EQ(w.order(), (QStringList {"manual", "new", "half"})) << "the queued shot keeps its place";
    // It was queued for its still alone; the batch adds the raw to the same entry instead of
    // queueing the shot twice.
    EXPECT_EQ(model.state().queue[idOf("manual")], (app::Versions {Version::raw, Version::still}));
    // Its raw is in the vault already, so only the still is fetched.
    EXPECT_EQ(model.state().queue[idOf("half")], (app::Versions {Version::still}));
    // Widening keeps the user's source, and that is what spares this shot when the backup is
    // called off below.
    EXPECT_EQ(model.state().queueSource[idOf("manual")], kit::QueueSource::manual);
    EXPECT_EQ(model.state().queueSource[idOf("new")], kit::QueueSource::backup);
    EXPECT_EQ(model.state().backupBatch[cameraA], idsOf({"manual", "new", "half"}));
    // The widened row is written at the back, so a reload puts it after the batch's new shots.
    EXPECT_EQ(w.storedQueue(), (QStringList {"new:raw,still:backup", "half:still:backup", "manual:raw,still:manual"}));

    // Called off: only the backup shots leave; the batch stays for the report.
    w.world.journal->clear();
    // The batch holds three shots but two are taken off, "new" and "half", as "manual" was queued
    // by the user.
    const QString off = QString::fromUtf8(testsupport::standardOutputOf([&] { model.dropBackupQueue(cameraA); }));
    EXPECT_TRUE(off.contains("Taking 2 backup shots off the queue.")) << off.toStdString();
    EXPECT_EQ(w.order(), (QStringList {"manual"}));
    EXPECT_TRUE(w.journal("^(queue changed|channels)").isEmpty()) << "the cameras are not told";
    EXPECT_EQ(model.state().backupBatch[cameraA].size(), 3);
}

// The state is set before the batch is started, and the refusal must leave the queue as it was,
// with the user's own shot still in it.
TEST(BackupBatch, RefusedWithoutACheckedVault)
{
    BackupWorld w;
    w.world.archive->state = app::Archive::Health::checking;
    const QString said = QString::fromUtf8(testsupport::standardOutputOf([&] { w.model->startBackupBatch(cameraA); }));
    EXPECT_TRUE(said.contains("Not backing up: the vault is not checked against its folder yet."));
    EXPECT_EQ(w.order(), (QStringList {"manual"}));
}

TEST(BackupReport, CountsOnlyTheSyncedAsBackedUpAndTheVanishedApart)
{
    BackupWorld w;
    AppModel& model = *w.model;
    model.startBackupBatch(cameraA);
    // Replaces the batch just made, to bring in "off", which a batch started from the card would
    // not take up.
    model.setBackupBatch({{cameraA, idsOf({"new", "half", "manual", "off"})}});
    // "new" was downloaded; "off" left the card without being downloaded.
    QHash<uint64_t, app::Versions> synced = model.state().synced;
    synced[idOf("new")] = {Version::raw, Version::still};
    model.setSynced(synced);
    model.finishBackupBatch(cameraA, Outcome::incomplete);
    ASSERT_TRUE(model.state().backupReport);
    const app::BackupReport& report = *model.state().backupReport;
    // The four shots of the batch split into 1 saved, 1 vanished and 2 left. "half" has its raw in
    // the vault but counts as left, since a shot is saved only with both versions.
    EXPECT_EQ(report.saved, 1);
    EXPECT_EQ(report.savedIDs, idsOf({"new"}));
    EXPECT_EQ(report.vanished, 1);
    EXPECT_EQ(report.left, 2) << "half and manual still miss versions";
    EXPECT_EQ(report.camera, QStringLiteral("α7 IV"));
    EXPECT_EQ(report.message(),
              "α7 IV backed up 1 photos while charging; 2 could not be backed up. 1 photo left the "
              "camera's card before it was backed up.");
    EXPECT_FALSE(model.state().backupBatch.contains(cameraA));
}

// The steps build on each other: no batch is set for the first three calls, and notifications are
// not allowed until the status is changed halfway.
TEST(BackupReport, OutcomesAndDelivery)
{
    BackupWorld w;
    AppModel& model = *w.model;
    model.finishBackupBatch(cameraA, Outcome::done);
    EXPECT_FALSE(model.state().backupReport) << "done with nothing saved: no report";
    // A random id belongs to no known camera, so even a pause, which is reported for cameraA
    // below, leaves no report.
    model.finishBackupBatch(QUuid::createUuid(), Outcome::paused);
    EXPECT_FALSE(model.state().backupReport);

    // With no batch set the report still counts 3 shots not backed up: "new", "half" and "manual",
    // the ones on the card that miss a version.
    model.finishBackupBatch(cameraA, Outcome::paused);
    ASSERT_TRUE(model.state().backupReport);
    EXPECT_EQ(model.state().backupReport->message(),
              "α7 IV stopped charging during the automatic backup, so the backup is paused. 0 backed up, 3 not "
              "yet backed up.");
    EXPECT_EQ(w.journal("^permissions 想发通知").size(), 1);
    EXPECT_TRUE(w.world.notifier->added.isEmpty()) << "not allowed: the report waits for the window";

    w.world.permissions->notificationStatus = app::Permissions::Status::allowed;
    // "half" still misses its still, so of these two only "full" counts as saved: the text says 1
    // and the notification carries that one id.
    model.setBackupBatch({{cameraA, idsOf({"full", "half"})}});
    model.finishBackupBatch(cameraA, Outcome::done);
    EXPECT_FALSE(model.state().backupReport) << "delivered and cleared";
    ASSERT_EQ(w.world.notifier->added.size(), 1);
    // This refers into the notifier's list, which the next finished batch appends to, so it must
    // not be read after that call.
    const app::NotificationRequest& note = w.world.notifier->added.first();
    EXPECT_TRUE(note.identifier.startsWith("backup-"));
    EXPECT_EQ(note.title, "Automatic Backup Complete");
    EXPECT_EQ(note.body, "α7 IV backed up 1 new photos automatically while charging.");
    EXPECT_EQ(note.category, QString());
    EXPECT_EQ(note.userInfo, (QHash<QString, QString> {{"shots", QString::number(idOf("full"))}}));

    // Camera, outcome and saved shot are the same as the last time, so the identifier has to
    // differ by something other than these.
    model.setBackupBatch({{cameraA, idsOf({"full"})}});
    model.finishBackupBatch(cameraA, Outcome::done);
    ASSERT_EQ(w.world.notifier->added.size(), 2);
    EXPECT_NE(w.world.notifier->added[0].identifier, w.world.notifier->added[1].identifier);
}
