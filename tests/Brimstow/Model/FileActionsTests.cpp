/*
 * Exercises the model's actions on selected shots (queueing downloads, removing local files,
 * deleting, opening and revealing) against fake cameras, vault, cloud and file opener. A test
 * builds a FilesWorld, whose index says which copies of each shot exist, calls the model, and then
 * reads the model's state and the shared journal in which the fakes log their work. Removals and
 * deletions take two calls: one with false that may park the shots in the state, one with true
 * that confirms them. That work arrives later, so tests wait for journal lines, and clear the
 * journal first to leave out earlier ones.
 */
#include "ModelFakes.h"
#include "Shots.h"

#include "BrimstowKit/Async/Sleep.h"

#include "support/RunTask.h"
#include "support/StandardStreams.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace modeltest;
using app::AppModel;
using app::ItemIDs;
using kit::Version;
using testsupport::waitUntil;

namespace {

const QUuid cameraA("{aaaaaaaa-0000-0000-0000-000000000001}");
const QUuid cameraB("{bbbbbbbb-0000-0000-0000-000000000002}");

uint64_t idOf(const char* key)
{
    return kit::CameraItem::idFor(QString::fromLatin1(key));
}

// Lets 50 ms pass so that work already started can reach the journal. Tests that expect no work
// need this, as an empty journal checked at once would prove nothing.
void settle()
{
    auto wait = [] { return kit::sleepFor(std::chrono::milliseconds(50)); };
    runTask(wait);
}

// Shots of two cameras: "card" on cam-a's card with nothing downloaded, "both" on its card with
// its raw downloaded, "only" downloaded and off the card, "other" on cam-b's card with its still
// downloaded, and "plain" on cam-b's card with nothing downloaded.
struct FilesWorld {
    // Declared before the model on purpose: members are destroyed in reverse order, so the model
    // goes while the fakes it was made from still exist.
    ModelWorld world;
    std::unique_ptr<AppModel> model;

    explicit FilesWorld(bool withVault = true)
    {
        world.withVault = withVault;
        world.cameras.cameras = {pairedCamera(cameraA, QStringLiteral("ILCE-7M4"), QStringLiteral("cam-a")),
                                 pairedCamera(cameraB, QStringLiteral("ZV-E10"), QStringLiteral("cam-b"))};
        // Camera A is the active one, so the shots on cam-b show what happens with a camera that
        // is not active.
        world.cameras.active = cameraA;
        kit::LibraryDatabase& index = world.index();
        const auto onCard = [&index](const char* key, const char* camera) {
            // A card shot offers both versions, a raw of 100 bytes and a still of 10. What is
            // missing for a shot is therefore these two less whatever recordBackup adds below.
            index.recordCardShot(
                key, camera,
                shot(key, wallClock(2024, 5, 1), {{Version::raw, "A.ARW", 100}, {Version::still, "A.JPG", 10}}));
        };
        onCard("card", "cam-a");
        onCard("both", "cam-a");
        onCard("other", "cam-b");
        onCard("plain", "cam-b");
        index.recordBackup("both", Version::raw, "2024/both.ARW", 100);
        index.recordBackup("other", Version::still, "2024/other.JPG", 10);
        // "only" comes in with no camera and never goes through onCard, so the vault is the one
        // place that has it. The tests on asking before a removal rest on this.
        index.addImported("only", QString(), 1, 1,
                          {{Version::still, "2024/only.JPG", 5}, {Version::raw, "2024/only.ARW", 9}});
        index.recordBackup("only", Version::still, "2024/only.JPG", 5);
        index.recordBackup("only", Version::raw, "2024/only.ARW", 9);
        // The model is made last, when the cameras and the index are already filled.
        model = world.make();
    }

    // The journal lines that stand for queue, camera or file removal work. The pattern ends in a
    // space, so a hold with an empty file list, logged as "cloud hold ", still counts, while
    // "cloud fetch" lines do not.
    QStringList work() const
    {
        return world.journal->filter(QRegularExpression("^(enqueue|dequeue|cloud hold|camera) "));
    }
};

ItemIDs ids(std::initializer_list<const char*> keys)
{
    ItemIDs set;
    for (const char* key : keys)
        set.insert(idOf(key));
    return set;
}

} // namespace

TEST(SyncSelection, QueuesTheShotsAndPostsOnceToEachCameraOfTheShotsAdded)
{
    FilesWorld w;
    w.world.journal->clear();
    // "only" has no card copy to download and "gone" is the key of no recorded shot, so neither
    // can be queued.
    w.model->syncSelection(ids({"only", "gone"}), kit::SyncFormat::both);
    EXPECT_TRUE(w.model->state().queue.isEmpty());
    EXPECT_TRUE(w.world.journal->filter("camera ").isEmpty()) << "nothing was added, so no camera hears of it";

    // Queued versions are those asked for less those in the vault: "card" gets both, "both" its
    // still, "other" its raw. Two of these shots are on cam-a, yet that camera gets a single post.
    w.model->syncSelection(ids({"card", "both", "other", "only", "gone"}), kit::SyncFormat::both);
    EXPECT_EQ(w.model->state().queue.value(idOf("card")), (app::Versions {Version::raw, Version::still}));
    EXPECT_EQ(w.model->state().queue.value(idOf("both")), app::Versions {Version::still}) << "its raw is in the vault";
    EXPECT_EQ(w.model->state().queue.value(idOf("other")), app::Versions {Version::raw});
    EXPECT_FALSE(w.model->state().queue.contains(idOf("only"))) << "not on the card";
    EXPECT_EQ(w.model->state().queueSource.value(idOf("card")), kit::QueueSource::manual);
    QStringList posts = w.world.journal->filter("camera ");
    // Sorted because the order in which the two cameras are told is not part of what is tested.
    posts.sort();
    EXPECT_EQ(posts, (QStringList {"camera aaaaaaaa 用户加入队列", "camera bbbbbbbb 用户加入队列"}));
}

TEST(SelectionPredicates, FollowTheQueueTheVaultAndTheUploads)
{
    FilesWorld w;
    AppModel& model = *w.model;
    using Format = kit::SyncFormat;

    model.setSelection(ids({"both"}));
    EXPECT_TRUE(model.canSyncSelection(Format::both)) << "its still is missing";
    EXPECT_FALSE(model.canSyncSelection(Format::raw)) << "its raw is in the vault";
    EXPECT_TRUE(model.selectionHasLocalFiles());
    EXPECT_FALSE(model.selectionIsQueued());

    model.setSelection(ids({"only"}));
    EXPECT_FALSE(model.canSyncSelection(Format::raw));
    // Failures are reported by key, not by id. "only" has nothing left to download, so the failed
    // upload alone makes the selection syncable again.
    model.uploadFailuresChanged({"only"});
    EXPECT_TRUE(model.canSyncSelection(Format::raw)) << "syncing retries the failed upload";

    model.setSelection(ids({"card", "both", "plain", "other", "gone"}));
    // One queued shot is enough for selectionIsQueued, whereas canSyncSelection turns false only
    // when no selected shot is left to queue. The unknown "gone" does not keep it true.
    model.setQueue({{idOf("card"), {Version::raw}}});
    EXPECT_TRUE(model.selectionIsQueued());
    model.setQueue({{idOf("card"), {Version::raw}},
                    {idOf("both"), {Version::still}},
                    {idOf("plain"), {Version::raw}},
                    {idOf("other"), {Version::raw}}});
    EXPECT_FALSE(model.canSyncSelection(Format::both)) << "every shot is queued";

    model.setSelection(ids({"card", "plain"}));
    model.setQueue({});
    EXPECT_FALSE(model.selectionHasLocalFiles());
    w.world.archive->writable = false;
    EXPECT_FALSE(model.canSyncSelection(Format::both));
    EXPECT_FALSE(model.canRemoveLocalFiles(ids({"both"})));
    w.world.archive->writable = true;
    EXPECT_TRUE(model.canRemoveLocalFiles(ids({"card", "both"})));
    // "card" has no local files and "both" is now busy, so nothing removable is left in the
    // selection.
    model.setCurrent(app::ActiveDownload {idOf("both"), "both", 1, 2});
    EXPECT_FALSE(model.canRemoveLocalFiles(ids({"card", "both"}))) << "the only shot with files is downloading";
}

TEST(RemoveLocalFiles, AsksOnlyForAShotWhoseOnlyCopyIsInTheVault)
{
    // Either pending holds the parked shots and work is empty, or pending is nullopt and the
    // removal has started without asking.
    struct Case {
        const char* name;
        ItemIDs asked;
        std::optional<ItemIDs> pending;
        QStringList work;
    };
    // The removal holds the files of the shots it removes.
    const QString all = "cloud hold 2024/BOTH.ARW,2024/OTHER.JPG";
    // "both" and "other" can be downloaded again from a card, so they go at once. Adding "only"
    // parks the whole request, less "card", which has no files. If "only" is being downloaded it
    // is left out, and with it the reason to ask. With nothing downloaded the hold is still
    // logged, with an empty list.
    const Case cases[] = {
        {"all still on the card", ids({"both", "other", "card"}), std::nullopt, {all}},
        {"one no longer on the card", ids({"both", "only", "other", "card"}), ids({"both", "only", "other"}), {}},
        {"the shot being downloaded left out", ids({"both", "only", "other"}), std::nullopt, {all}},
        {"nothing downloaded", ids({"card", "plain"}), std::nullopt, {"cloud hold "}},
    };
    for (const Case& c : cases) {
        FilesWorld w;
        // The case is picked by the text of its name, so renaming it would drop the running
        // download and change the outcome.
        if (QString(c.name).contains("downloaded left out"))
            w.model->setCurrent(app::ActiveDownload {idOf("only"), "only", 1, 2});
        w.world.journal->clear();
        w.model->removeLocalFiles(c.asked, false);
        // A case that starts no work has nothing to wait for: only time shows none comes.
        settle();
        // Settling covers the cases that expect no work; this wait covers work that takes longer
        // than the 50 ms.
        EXPECT_TRUE(waitUntil([&] { return w.work() == c.work; })) << c.name;
        EXPECT_EQ(w.model->state().pendingRemoval, c.pending) << c.name;
        EXPECT_EQ(w.work(), c.work) << c.name;
    }

    // The dialog confirms with the parked shots.
    FilesWorld w;
    w.model->removeLocalFiles(ids({"both", "only"}), false);
    ASSERT_TRUE(w.model->state().pendingRemoval);
    w.world.journal->clear();
    // Passing true skips the question, clears the parked set and holds the files of both shots,
    // the two of "only" included.
    w.model->removeLocalFiles(*w.model->state().pendingRemoval, true);
    EXPECT_EQ(w.model->state().pendingRemoval, std::nullopt);
    EXPECT_TRUE(waitUntil([&] { return !w.work().isEmpty(); }));
    EXPECT_EQ(w.work(), QStringList {"cloud hold 2024/BOTH.ARW,2024/ONLY.ARW,2024/ONLY.JPG"});

    // Without write access nothing happens.
    w.world.archive->writable = false;
    w.world.journal->clear();
    w.model->removeLocalFiles(ids({"only"}), true);
    w.model->removeLocalFiles(ids({"only"}), false);
    // Nothing to wait for: nothing may happen.
    settle();
    EXPECT_TRUE(w.work().isEmpty());
    EXPECT_EQ(w.model->state().pendingRemoval, std::nullopt);
}

TEST(DeleteFromLibrary, TwoStepsAndTheShotBeingDownloadedStays)
{
    FilesWorld w;
    AppModel& model = *w.model;
    // An empty request parks nothing, so there would be no dialog to answer.
    model.deleteFromLibrary({}, false);
    EXPECT_EQ(model.state().pendingItemDeletion, std::nullopt);
    w.world.journal->clear();
    // The first step parks every shot asked for, even "both", which is still on a card, and starts
    // no work.
    model.deleteFromLibrary(ids({"both", "only"}), false);
    EXPECT_EQ(model.state().pendingItemDeletion, ids({"both", "only"}));
    EXPECT_TRUE(w.work().isEmpty());

    model.setQueue({{idOf("both"), {Version::still}}, {idOf("only"), {Version::raw}}});
    model.setQueueOrder({idOf("both"), idOf("only")});
    // The download starts between the question and the answer, so the confirmed set still names
    // "only". It has to be left out at the second step: its files are not held and its queue entry
    // stays.
    model.setCurrent(app::ActiveDownload {idOf("only"), "only", 1, 2});
    model.deleteFromLibrary(*model.state().pendingItemDeletion, true);
    EXPECT_EQ(model.state().pendingItemDeletion, std::nullopt);
    EXPECT_TRUE(waitUntil([&] { return !w.work().isEmpty(); }));
    EXPECT_EQ(w.work(), QStringList {"cloud hold 2024/BOTH.ARW"});
    EXPECT_FALSE(model.state().queue.contains(idOf("both"))) << "taken off the queue";
    EXPECT_TRUE(model.state().queue.contains(idOf("only"))) << "the shot being downloaded stays";

    w.world.archive->writable = false;
    w.world.journal->clear();
    // Without write access even the first step is refused, and nothing is parked.
    model.deleteFromLibrary(ids({"both"}), false);
    EXPECT_EQ(model.state().pendingItemDeletion, std::nullopt);
}

TEST(DeletePermanently, DroppedWhileAnotherComputerHoldsTheVault)
{
    for (const bool writable : {true, false}) {
        FilesWorld w;
        w.world.archive->writable = writable;
        // Called with nothing pending. This must not disturb the real request that follows.
        w.model->deletePermanently();
        kit::FileJob job;
        job.key = "only";
        job.path = "2024/only.JPG";
        kit::FileJob raw = job;
        raw.path = "2024/only.ARW";
        // Two files of one shot, the still first; the hold lists the raw first. The pending list
        // is cleared in both cases, writable or not.
        w.model->setPendingPermanentDeletion(QList<kit::FileJob> {job, raw});
        w.world.journal->clear();
        w.model->deletePermanently();
        EXPECT_EQ(w.model->state().pendingPermanentDeletion, std::nullopt);
        // Without write access nothing may be held: only time shows none comes.
        settle();
        // Comparing with writable makes one condition serve both cases: wait for a hold to appear
        // when writable, and for none to be there when not.
        EXPECT_TRUE(waitUntil([&] { return w.world.journal->filter("cloud hold").isEmpty() != writable; }));
        EXPECT_EQ(w.world.journal->filter("cloud hold"),
                  writable ? QStringList {"cloud hold 2024/ONLY.ARW,2024/ONLY.JPG"} : QStringList {});
    }
}

TEST(SelectionFiles, OneLocalFilePerShotWithADownloadedVersion)
{
    FilesWorld w;
    AppModel& model = *w.model;
    const QString vault = w.world.dir.filePath("vault");
    w.world.archive->folder = vault;
    // Files are handed out only once found inside the vault folder.
    QDir().mkpath(vault + "/2024");
    // Opening for writing creates an empty file, and the temporary QFile closes it again.
    // Existence is enough here.
    for (const char* file : {"/2024/only.JPG", "/2024/both.ARW"})
        QFile(vault + file).open(QIODevice::WriteOnly);

    model.setSelection(ids({"card", "plain"}));
    EXPECT_TRUE(runTask([&] { return model.selectionFileURLs(); }).isEmpty());

    // The still comes before the raw.
    model.setSelection(ids({"only"}));
    // "only" has a still and a raw recorded, and the still alone is returned: one file per shot.
    EXPECT_EQ(runTask([&] { return model.selectionFileURLs(); }), QStringList {vault + "/2024/only.JPG"});

    model.setSelection(ids({"only", "both", "card"}));
    QStringList files = runTask([&] { return model.selectionFileURLs(); });
    files.sort();
    EXPECT_EQ(files, (QStringList {vault + "/2024/both.ARW", vault + "/2024/only.JPG"}));

    // Revealing passes both files in a single call, while opening makes one call for each file.
    runTask([&] { return model.revealSelectionTask(); });
    ASSERT_EQ(w.world.files->revealed.size(), 1);
    EXPECT_EQ(w.world.files->revealed[0].size(), 2);
    runTask([&] { return model.openSelectionTask(); });
    EXPECT_EQ(w.world.files->opened.size(), 2);

    // A file the desktop cannot open is logged, and the others are still opened.
    w.world.files->opens = false;
    w.world.files->opened.clear();
    const QByteArray said = testsupport::standardOutputOf([&] { runTask([&] { return model.openSelectionTask(); }); });
    EXPECT_EQ(w.world.files->opened.size(), 2);
    for (const QString& file : files)
        EXPECT_TRUE(said.contains(("Cannot open " + file).toUtf8())) << said.toStdString();
}

TEST(SelectionFiles, AShareFetchesWhatTheCacheLacks)
{
    FilesWorld w;
    AppModel& model = *w.model;
    const QString cache = w.world.dir.filePath("cache");
    // On a share the local files come from the cache folder or from a fetch. "other" is in the
    // cache already; the two entries in fetchable map a vault path to the place its fetched file
    // ends up.
    w.world.archive->onShare = true;
    w.world.archive->cache = cache;
    QDir().mkpath(cache + "/2024");
    QFile(cache + "/2024/other.JPG").open(QIODevice::WriteOnly);
    w.world.cloud->fetchable.insert("2024/both.ARW", "/fetched/both.ARW");
    w.world.cloud->fetchable.insert("2024/only.JPG", "/fetched/only.JPG");
    model.setSelection(ids({"only", "both", "other"}));
    QStringList files = runTask([&] { return model.selectionFileURLs(); });
    files.sort();
    EXPECT_EQ(files, (QStringList {"/fetched/both.ARW", "/fetched/only.JPG", cache + "/2024/other.JPG"}));
    // Fetched with the sizes the files have, and the cached one not at all (the thumbnail maker
    // asks for files of its own meanwhile).
    const QStringList fetches = w.world.journal->filter("cloud fetch");
    EXPECT_TRUE(fetches.contains("cloud fetch 2024/both.ARW 100")) << fetches.join(", ").toStdString();
    EXPECT_TRUE(fetches.contains("cloud fetch 2024/only.JPG 5")) << fetches.join(", ").toStdString();
    EXPECT_FALSE(fetches.contains("cloud fetch 2024/other.JPG 10")) << fetches.join(", ").toStdString();
}

TEST(SelectionToken, ChangesWithWhatTheMenuShows)
{
    FilesWorld w;
    AppModel& model = *w.model;
    model.setSelection(ids({"both", "card"}));
    const size_t start = model.selectionToken();
    // Asking twice without a change must give the same token. The steps below then change the
    // queue, the current download, the vault copies and the selection, leaving the earlier changes
    // in place.
    EXPECT_EQ(model.selectionToken(), start);
    model.setQueue({{idOf("card"), {Version::raw}}});
    const size_t queued = model.selectionToken();
    EXPECT_NE(queued, start);
    model.setCurrent(app::ActiveDownload {idOf("card"), "card", 0, 0});
    const size_t downloading = model.selectionToken();
    EXPECT_NE(downloading, queued);
    QHash<uint64_t, app::Versions> synced = model.state().synced;
    synced[idOf("card")] = {Version::raw};
    model.setSynced(synced);
    EXPECT_NE(model.selectionToken(), downloading);
    model.setSelection(ids({"both"}));
    EXPECT_NE(model.selectionToken(), downloading);
}
