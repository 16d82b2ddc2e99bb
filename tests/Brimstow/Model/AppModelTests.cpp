/*
 * Checks how AppModel turns an index, an upload table, a settings file and a camera list into
 * published state, listings, facets and map shots. A test fills a ModelWorld, calls make(), then
 * changes the world or calls the model and compares state(), listing() or the world's journal;
 * rows written after make() show once a reload has run. runTask waits for a task to end, startTask
 * lets a second call overlap it. The libraryRead and shotFieldsMade hooks run on worker threads,
 * and with semaphores they fix the order of two racing steps. QSignalSpy counts check that a
 * change notifies and that an equal value doesn't.
 */
#include "Brimstow/Model/ThumbnailMaking.h"
#include "BrimstowKit/Shots/MediaFixture.h"
#include "ModelFakes.h"
#include "Shots.h"

#include "Brimstow/Model/AppModelStart.h"
#include "Brimstow/Model/DaySections.h"
#include "Brimstow/Model/GmtCalendar.h"

#include "BrimstowKit/Async/Sleep.h"

#include "support/PrivateBus.h"
#include "support/QtPrinters.h"
#include "support/RunTask.h"
#include "support/StandardStreams.h"

#include <QCoreApplication>
#include <QFile>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace modeltest;
using app::AppModel;
using app::GalleryFilter;
using app::Scope;
using kit::Version;

namespace {

// Keeps the order of the listing, so a comparison with a QList checks the sort order as well as
// which shots are there.
QList<QString> keysOf(const app::Listing& listing)
{
    QList<QString> keys;
    for (const kit::CameraItem& shot : listing.shown)
        keys.append(shot.key);
    return keys;
}

// The same for a plain list of shots, such as the model's items before any filter or sort order is
// applied.
QList<QString> keysOf(const QList<kit::CameraItem>& shots)
{
    QList<QString> keys;
    for (const kit::CameraItem& shot : shots)
        keys.append(shot.key);
    return keys;
}

// The model's hashes and sets are keyed by this number, derived from the key's text, so tests can
// name a shot by key and still look it up. The text is read as Latin-1, so keep the literals
// passed here plain ASCII.
uint64_t idOf(const char* key)
{
    return kit::CameraItem::idFor(QString::fromLatin1(key));
}

// Records a shot with one raw file that lies on a camera's card and not in the vault. The size
// matters to tests of cardBytes, which adds up the card files of one camera; the camera's name
// goes into both the row and the shot.
void addCardShot(kit::LibraryDatabase& index, const QString& key, uint64_t local, const QString& camera,
                 uint64_t size = 1000)
{
    index.recordCardShot(key, camera, shot(key, local, {{Version::raw, "DSC.ARW", size}}, camera));
}

// Puts a shot into the vault in two steps, first the import of one 5-byte still, then the backup
// of the same file. The name and size must agree in both, and the one time given serves as both
// times of the import.
void addVaultShot(kit::LibraryDatabase& index, const QString& key, uint64_t local, const QString& camera = QString())
{
    index.addImported(key, camera, local, local, {{Version::still, key + QStringLiteral(".JPG"), 5}});
    // An import alone isn't enough to be listed: a shot that is neither backed up nor waiting in
    // the uploads is left out of the items, as "idle" is in the reload test below.
    index.recordBackup(key, Version::still, key + QStringLiteral(".JPG"), 5);
}

// Each field may be left out on its own. That lets a test give a latitude without a longitude,
// which the places statistic and the map treat as no position.
kit::ShotInfo info(std::optional<double> aperture, std::optional<QString> lens = std::nullopt,
                   std::optional<double> latitude = std::nullopt, std::optional<double> longitude = std::nullopt)
{
    kit::ShotInfo made;
    made.aperture = aperture;
    made.lens = std::move(lens);
    made.latitude = latitude;
    made.longitude = longitude;
    return made;
}

} // namespace

TEST(AppModelConstruction, StartsTheWorkflowsInOrder)
{
    // The vault, Bluetooth and a paired camera are all present here, so each start step has
    // something to do and leaves its entry in the journal.
    ModelWorld world;
    world.bluetooth = true;
    // The identifier is fixed because its first eight digits come back in the journal as "track
    // aaaaaaaa"; a random one couldn't be compared with a written list.
    world.cameras.cameras.push_back(pairedCamera(QUuid("{aaaaaaaa-0000-0000-0000-000000000001}"),
                                                 QStringLiteral("ILCE-7M4"), QStringLiteral("cam")));
    auto model = world.make();
    // The whole journal is compared, so a step that is added, dropped or moved fails the test.
    // Anyone who changes the start order on purpose has to change this list with it.
    const QStringList expected {"permissions made",     "cloud made",     "runner made",
                                "notifier made",        "archive",        "cloud hooks",
                                "vault hooks",          "vault 找",       "cloud 重新开始",
                                "runner model",         "track aaaaaaaa", "runner start",
                                "permission callbacks", "watcher",        "global run",
                                "notification answers", "system events",  "permissions refresh off"};
    EXPECT_EQ(*world.journal, expected);
    ASSERT_NE(model->vault(), nullptr);
    EXPECT_FALSE(model->state().libraryReadFailed);
}

// Two ways to end up without a vault: none is stored, or one is stored and its session can't be
// made. The outcome must be the same for both: no items, no search of the vault and no tracked
// camera, while the cloud part and the watcher still start.
TEST(AppModelConstruction, WithoutAVaultOrWithOneThatCannotBeMade)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "session fails" : "no stored vault");
        ModelWorld world;
        // One flag drives both settings: false means no stored vault, true means a stored vault
        // whose archive fails. A failure without a stored vault would test nothing.
        world.withVault = fails;
        world.archiveFails = fails;
        world.bluetooth = true;
        world.cameras.cameras.push_back(
            pairedCamera(QUuid::createUuid(), QStringLiteral("ILCE-7M4"), QStringLiteral("cam")));
        // With a row in the index, the empty item list below can be put down to the absent vault
        // and not to an empty library.
        addVaultShot(world.index(), "A", wallClock(2024, 5, 1));
        auto model = world.make();
        EXPECT_EQ(model->vault(), nullptr);
        EXPECT_TRUE(model->state().items.isEmpty());
        EXPECT_TRUE(world.journal->contains("cloud 重新开始"));
        EXPECT_FALSE(world.journal->contains("vault 找"));
        EXPECT_TRUE(world.journal->filter("track ").isEmpty());
        EXPECT_NE(model->watcher(), nullptr);
    }
}

TEST(AppModelConstruction, AsksForApprovalAfterASecond)
{
    ModelWorld world;
    auto model = world.make();
    EXPECT_FALSE(world.journal->contains("permissions 自动请求批准"));
    // The request is due one second after the start; 1300 ms leaves 300 ms of slack. The check
    // before the wait makes sure that it isn't made during construction.
    auto wait = [] { return kit::sleepFor(std::chrono::milliseconds(1300)); };
    runTask(wait);
    EXPECT_TRUE(world.journal->contains("permissions 自动请求批准"));
}

TEST(AppModelReload, BuildsTheLibraryFromTheIndexAndTheUploads)
{
    // Five shots with five fates: on the active camera's card, on another camera's card, backed
    // up, imported with an upload waiting, and imported with nothing more. The first four are
    // listed, the last isn't.
    ModelWorld world;
    world.cameras.cameras.push_back(
        pairedCamera(QUuid::createUuid(), QStringLiteral("ILCE-7M4"), QStringLiteral("cam")));
    // With an active camera the card totals count its shots alone: 700 bytes and one file, not the
    // 1600 bytes of both cards. The other camera's shot is still listed.
    world.cameras.active = world.cameras.cameras[0].identifier;
    kit::LibraryDatabase& index = world.index();
    addCardShot(index, "card", wallClock(2024, 5, 3), "cam", 700);
    addCardShot(index, "other", wallClock(2024, 5, 2), "cam2", 900);
    addVaultShot(index, "vault", wallClock(2024, 5, 1));
    index.addImported("waits", QString(), wallClock(2024, 4, 1), wallClock(2024, 4, 1),
                      {{Version::raw, "waits.ARW", 5}});
    index.addImported("idle", QString(), wallClock(2024, 3, 1), wallClock(2024, 3, 1), {{Version::raw, "idle.ARW", 5}});
    // Two uploads name the same shot and version, and the later row wins, so `waiting` holds
    // "later.ARW". The third belongs to a key that the index doesn't have and must add no item.
    world.appDatabase->addUploads({{"first.ARW", 5, "waits", Version::raw},
                                   {"later.ARW", 5, "waits", Version::raw},
                                   {"nobody.ARW", 5, "unknown", Version::raw}});
    auto model = world.make();
    const app::ModelState& state = model->state();
    EXPECT_EQ(keysOf(state.items), (QList<QString> {"card", "other", "vault", "waits"}));
    EXPECT_EQ(state.cardBytes, 700u);
    EXPECT_EQ(state.cardFiles, 1);
    // A shot still on the card has no synced version. A backed-up version counts as synced, and so
    // does one whose upload is waiting, which is why "waits" reports its raw file.
    EXPECT_EQ(state.synced.value(idOf("card")), app::Versions());
    EXPECT_EQ(state.synced.value(idOf("vault")), app::Versions {Version::still});
    EXPECT_EQ(state.synced.value(idOf("waits")), app::Versions {Version::raw});
    EXPECT_EQ(state.waiting.value(idOf("waits")).at(Version::raw), "later.ARW");
    EXPECT_EQ(state.byID.size(), 4);
    // Oldest month first: April holds "waits", May holds "card", "other" and "vault". March held
    // only "idle", which isn't listed, so the month doesn't appear, not even with a zero.
    EXPECT_EQ(state.monthCounts.counts, (QList<int> {1, 3}));
}

TEST(AppModelReload, AVaultLeasedByAnotherComputerShowsNothing)
{
    ModelWorld world;
    world.leaseIsOther = true;
    // "default" is the camera whose card is counted when none is active, so a zero in cardFiles
    // comes from the lease and not from a mismatched camera. A foreign lease isn't a failed read
    // either, hence the last check.
    addCardShot(world.index(), "card", wallClock(2024, 5, 3), "default");
    auto model = world.make();
    EXPECT_TRUE(model->state().items.isEmpty());
    EXPECT_EQ(model->state().cardFiles, 0);
    EXPECT_FALSE(model->state().libraryReadFailed);
}

TEST(AppModelReload, WithoutAnActiveCameraCardShotsAreTheDefaultCamerasOnes)
{
    // Both card shots are listed, but the totals take the "default" camera's 10 bytes and leave
    // out the 20 of "cam2".
    ModelWorld world;
    addCardShot(world.index(), "mine", wallClock(2024, 5, 3), "default", 10);
    addCardShot(world.index(), "theirs", wallClock(2024, 5, 2), "cam2", 20);
    auto model = world.make();
    EXPECT_EQ(model->state().cardBytes, 10u);
    EXPECT_EQ(model->state().items.size(), 2);
}

// The views' decoded thumbnails of a shot that a reload drops go with it, whatever dropped it (here
// another writer of the index); the shots that stay keep theirs.
TEST(AppModelReload, EvictsTheThumbnailsOfTheShotsItDrops)
{
    ModelWorld world;
    addVaultShot(world.index(), "kept", wallClock(2024, 5, 2));
    addVaultShot(world.index(), "gone", wallClock(2024, 5, 1));
    // The services are taken out and passed to make() by hand, because the eviction callback has
    // to be in place before the model is built from them.
    app::AppServices services = world.services();
    QList<uint64_t> evicted;
    services.evictThumbnails = [&](uint64_t id) { evicted.append(id); };
    auto model = runTask([&] { return app::AppModel::make(std::move(services)); });
    ASSERT_EQ(model->state().items.size(), 2);
    // A reload that drops no shot must evict nothing, or each refresh would throw away thumbnails
    // that are still in use. Only the reload after the removal may report an id.
    runTask([&] { return model->reloadLibrary(); });
    EXPECT_TRUE(evicted.isEmpty());
    world.index().removeItems({QStringLiteral("gone")});
    runTask([&] { return model->reloadLibrary(); });
    EXPECT_EQ(keysOf(model->state().items), QList<QString> {"kept"});
    EXPECT_EQ(evicted, QList<uint64_t> {idOf("gone")});
}

TEST(AppModelReload, AFailedReadKeepsTheLibraryAndIsRecordedUntilAGoodOne)
{
    ModelWorld world;
    addVaultShot(world.index(), "A", wallClock(2024, 5, 1));
    auto model = world.make();
    ASSERT_EQ(model->state().items.size(), 1);
    // Watches the flag over both reloads: it turns true once and false once, which makes the two
    // notifications expected at the end.
    QSignalSpy failed(model.get(), &AppModel::libraryReadFailedChanged);
    // Renaming a table that the read needs makes the read fail without touching a row. Renaming it
    // back is then all it takes for the next reload to succeed.
    world.index().sql().run(QStringLiteral("ALTER TABLE marks RENAME TO gone"));
    runTask([&] { return model->reloadLibrary(); });
    // The items and the listing made from them both stay as they were, so a failed read leaves the
    // last good library on view instead of an empty page.
    EXPECT_EQ(model->state().items.size(), 1);
    EXPECT_EQ(model->listing(Scope::vault).shown.size(), 1);
    EXPECT_TRUE(model->state().libraryReadFailed);
    world.index().sql().run(QStringLiteral("ALTER TABLE gone RENAME TO marks"));
    runTask([&] { return model->reloadLibrary(); });
    EXPECT_FALSE(model->state().libraryReadFailed);
    EXPECT_EQ(failed.count(), 2);
}

TEST(AppModelReload, CallersThatArriveDuringAReloadShareTheNextOne)
{
    ModelWorld world;
    addVaultShot(world.index(), "A", wallClock(2024, 5, 1));
    auto model = world.make();
    QSignalSpy published(model.get(), &AppModel::listingsChanged);
    // The first call starts reading at once. The other two arrive while it runs and can't rely on
    // that read, since it may have begun before their changes, so they share one reload that
    // follows it.
    auto first = startTask([&] { return model->reloadLibrary(); });
    auto second = startTask([&] { return model->reloadLibrary(); });
    auto third = startTask([&] { return model->reloadLibrary(); });
    runTask(std::move(first));
    runTask(std::move(second));
    runTask(std::move(third));
    // One publication for the first call and one for the two that waited: two, where a reload for
    // each caller would give three.
    EXPECT_EQ(published.count(), 2);
}

TEST(AppModelReload, AReadThatRacedAWriteIsReadAgain)
{
    // The racing write is once an upload row and once a backup in the index. Either of them alone
    // is enough to make "W" listed with its raw version synced, so the checks at the end are the
    // same.
    for (const bool library : {false, true}) {
        SCOPED_TRACE(library ? "index write" : "upload row");
        ModelWorld world;
        world.withVault = true;
        world.index().addImported("W", QString(), wallClock(2024, 5, 1), wallClock(2024, 5, 1),
                                  {{Version::raw, "W.ARW", 5}});
        addVaultShot(world.index(), "A", wallClock(2024, 4, 1));
        auto model = world.make();
        // "W" is imported but neither backed up nor waiting for upload, so the model starts with
        // "A" alone.
        ASSERT_EQ(model->state().items.size(), 1);
        // The first read is held once it has ended until the write has landed; a read after it
        // runs through.
        QSemaphore readEnded;
        QSemaphore written;
        // exchange(false) lets the first read alone find true and block. The repeated read finds
        // false and passes, otherwise it would wait for a second release that doesn't come.
        std::atomic<bool> hold = true;
        world.libraryRead = [&] {
            if (hold.exchange(false)) {
                readEnded.release();
                written.acquire();
            }
        };
        auto reload = startTask([&] { return model->reloadLibrary(); });
        // Waiting here puts the write after the end of the read and before its publication, the
        // gap in which a read can be out of date without noticing.
        readEnded.acquire();
        if (library)
            world.index().recordBackup("W", Version::raw, "W.ARW", 5);
        else
            world.appDatabase->addUploads({{"W.ARW", 5, "W", Version::raw}});
        written.release();
        runTask(std::move(reload));
        // Publishing the held read would leave one item. Two items show that it was dropped and
        // the index and uploads were read again.
        EXPECT_EQ(model->state().items.size(), 2);
        EXPECT_EQ(model->state().synced.value(idOf("W")), app::Versions {Version::raw});
    }
}

// A thread that writes every 5 ms until told to stop, while each read of a reload is held 30 ms.
struct WritesMeanwhile {
    // `stop` must be declared before `writer`: members are initialised in order of declaration,
    // and the thread starts reading the flag as soon as it is constructed.
    std::atomic<bool> stop = false;
    std::thread writer;
    explicit WritesMeanwhile(std::function<void(int)> write)
        : writer([this, write = std::move(write)] {
              // The round number is handed to the write so that it can alternate between two
              // states; writing the same value again might not count as a change.
              for (int round = 0; !stop; ++round) {
                  write(round);
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {
    }
    ~WritesMeanwhile()
    {
        // The flag goes first, then the join, since the loop ends only once it sees the flag.
        // Destroying a std::thread that is still joinable terminates the program, and the join
        // also keeps what the write refers to alive until it is done.
        stop = true;
        writer.join();
    }
};

TEST(AppModelReload, WritesTheReadDoesNotReadNeverDropIt)
{
    // Each case writes to rows that the library read doesn't use, so a change in them while the
    // read runs is no reason to read again.
    struct Case {
        const char* name;
        std::function<void(ModelWorld&, int)> write;
    };
    const std::vector<Case> cases = {
        {"queue rows",
         [](ModelWorld& world, int round) {
             // Even rounds add the row and odd rounds take it away, so each round really changes
             // the queue table.
             if (round % 2 == 0)
                 world.appDatabase->enqueue({{QStringLiteral("A"), {Version::still}, kit::QueueSource::manual}},
                                            kit::AppDatabase::End::back);
             else
                 world.appDatabase->dequeue({QStringLiteral("A")});
         }},
        {"the vault row",
         [](ModelWorld& world, int round) {
             // Switches between "vault0" and "vault1" so that the stored folder differs from the
             // one of the round before.
             world.appDatabase->saveVault(
                 kit::AppDatabase::Folder {world.dir.filePath(QStringLiteral("vault%1").arg(round % 2)), {}, {}});
         }},
        {"thumbnail rows", [](ModelWorld& world, int) { world.index().markThumbnailLocal(QStringLiteral("A")); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ModelWorld world;
        addVaultShot(world.index(), "A", wallClock(2024, 5, 1));
        auto model = world.make();
        std::atomic<int> reads = 0;
        // Set after make(), so the reads of the construction aren't counted. A read held for 30 ms
        // against a write about every 5 ms has several writes land inside it.
        world.libraryRead = [&] {
            ++reads;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        };
        {
            // The inner scope stops and joins the writer before the count is checked and before
            // the world it writes to goes away.
            WritesMeanwhile writes([&](int round) { test.write(world, round); });
            runTask([&] { return model->reloadLibrary(); }, std::chrono::seconds(3));
        }
        // One read means that no write made the reload start over. With writes this frequent, a
        // reload that did react to them would show two or more.
        EXPECT_EQ(reads, 1);
    }
}

TEST(AppModelReload, AReloadEndsWhileUploadRowsKeepChanging)
{
    ModelWorld world;
    world.index().addImported("W", QString(), wallClock(2024, 5, 1), wallClock(2024, 5, 1),
                              {{Version::raw, "W.ARW", 5}});
    auto model = world.make();
    ASSERT_TRUE(model->state().items.isEmpty());
    // Added after the model was made and before the reload is called. It is the row that the
    // reload has to include, however many others change meanwhile.
    world.appDatabase->addUploads({{"W.ARW", 5, "W", Version::raw}});
    world.libraryRead = [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); };
    std::atomic<bool> writing = true;
    {
        WritesMeanwhile writes([&](int round) {
            // 400 rounds of 5 ms make about two seconds. If the reload returns before that,
            // `writing` is still true, which shows that it didn't wait for the writes to stop.
            if (round >= 400) {
                writing = false; // two seconds: the reload waited for the writes to end
                return;
            }
            // The changing row belongs to a key that the index doesn't have. It touches the table
            // that the reload reads, and so races it, but can't alter the expected items.
            if (round % 2 == 0)
                world.appDatabase->addUploads({{"churn.ARW", 5, "nobody", Version::raw}});
            else
                world.appDatabase->removeUpload(QStringLiteral("churn.ARW"));
        });
        // The four-second limit is longer than the two seconds of writing, so a reload that waits
        // for quiet still ends and fails on the check of `writing`, which says more than a timeout
        // would.
        runTask([&] { return model->reloadLibrary(); }, std::chrono::seconds(4));
        EXPECT_TRUE(writing);
    }
    // The upload recorded before the call is in what was published.
    EXPECT_EQ(keysOf(model->state().items), QList<QString> {"W"});
    EXPECT_EQ(model->state().synced.value(idOf("W")), app::Versions {Version::raw});
    // The reload queued after a raced publication starts on the next turn of the event loop; this
    // call waits for it.
    QCoreApplication::processEvents();
    runTask([&] { return model->reloadLibrary(); });
}

TEST(AppModelReload, UploadsThatCannotBeReadCountAsNone)
{
    ModelWorld world;
    addVaultShot(world.index(), "A", wallClock(2024, 5, 2));
    world.index().addImported("W", QString(), wallClock(2024, 5, 1), wallClock(2024, 5, 1),
                              {{Version::raw, "W.ARW", 5}});
    world.appDatabase->addUploads({{"W.ARW", 5, "W", Version::raw}});
    auto model = world.make();
    ASSERT_EQ(keysOf(model->state().items), (QList<QString> {"A", "W"}));
    // The uploads live in the application's own database, not in the index. A failure there only
    // takes away what depended on it: "W" was listed for its upload and goes, "A" is backed up and
    // stays.
    world.appDatabase->sql().run(QStringLiteral("ALTER TABLE uploads RENAME TO gone"));
    runTask([&] { return model->reloadLibrary(); });
    EXPECT_EQ(keysOf(model->state().items), QList<QString> {"A"});
    EXPECT_TRUE(model->state().waiting.isEmpty());
    // Unlike the renamed `marks` table above, this doesn't count as a failed library read, so the
    // flag stays false.
    EXPECT_FALSE(model->state().libraryReadFailed);
}

TEST(AppModelReload, AnyFailureOffTheMainThreadKeepsTheLibrary)
{
    ModelWorld world;
    addVaultShot(world.index(), "A", wallClock(2024, 5, 1));
    auto model = world.make();
    ASSERT_EQ(model->state().items.size(), 1);
    // Throws a plain runtime_error from the worker, not a database error. It has to be caught
    // there and end like any failed read, with the old items kept and the flag set.
    world.libraryRead = [] { throw std::runtime_error("out of memory"); };
    runTask([&] { return model->reloadLibrary(); });
    EXPECT_EQ(model->state().items.size(), 1);
    EXPECT_TRUE(model->state().libraryReadFailed);
}

TEST(AppModelReload, AVaultWithoutAWorkingCopyHasNoIndex)
{
    ModelWorld world;
    world.onShare = true;
    auto model = world.make();
    // Takes the working copy away after construction, so the archive has a cache path but no index
    // behind it. The calls below must each cope with that: empty results, a null database, and no
    // crash.
    world.archive->copy = nullptr;
    world.archive->cache = QStringLiteral("/cache/vault");
    runTask([&] { return model->reloadLibrary(); });
    runTask([&] { return model->loadThumbnailIndex(); });
    EXPECT_TRUE(model->state().thumbnails.isEmpty());
    EXPECT_TRUE(model->state().items.isEmpty());
    EXPECT_EQ(model->writableDatabase(), nullptr);
    EXPECT_TRUE(runTask([&] { return model->cloudKeepPaths(); }).isEmpty());
    // There is no index left to look into afterwards, so the check is that the call comes back.
    runTask([&] { return model->recordThumbnailInIndex(still("A", wallClock(2024, 5, 1)), model->vault()); });
}

TEST(AppModelReload, UploadConflictsMarkAndClearOnlyTheirOwnText)
{
    ModelWorld world;
    addVaultShot(world.index(), "A", wallClock(2024, 5, 2));
    addVaultShot(world.index(), "B", wallClock(2024, 5, 1));
    auto model = world.make();
    QSignalSpy changed(model.get(), &AppModel::failuresChanged);
    // The third key matches no item, so two failures are recorded for three keys.
    model->uploadFailuresChanged({"A", "B", "not in items"});
    EXPECT_EQ(model->state().failures.size(), 2);
    // The same conflicts again change nothing and must not notify; the count stays at one.
    model->uploadFailuresChanged({"A", "B", "not in items"});
    EXPECT_EQ(changed.count(), 1);
    // Replaces the conflict text of "B" by a failure of another kind. When the conflicts then
    // become empty, "A" loses its entry, but "B" keeps its own, because the text there is no
    // longer the one that the conflicts set.
    QHash<uint64_t, QString> failures = model->state().failures;
    failures[idOf("B")] = QStringLiteral("The camera stopped answering.");
    model->setFailures(failures);
    model->uploadFailuresChanged({});
    EXPECT_FALSE(model->state().failures.contains(idOf("A")));
    EXPECT_EQ(model->state().failures.value(idOf("B")), "The camera stopped answering.");
}

TEST(AppModelReload, KeepPathsOnlyForAVaultOnAShare)
{
    for (const bool share : {false, true}) {
        ModelWorld world;
        world.onShare = share;
        // The vault holds one backed-up file in both rounds. Its path is kept when the vault is on
        // a share, and for a local vault the set is empty.
        addVaultShot(world.index(), "A", wallClock(2024, 5, 2));
        auto model = world.make();
        const QSet<QString> kept = runTask([&] { return model->cloudKeepPaths(); });
        EXPECT_EQ(kept, share ? QSet<QString> {"A.JPG"} : QSet<QString>());
    }
}

// Four vault shots whose values the expected results below rest on. "new" and "mid" are from May,
// "old" from April, "bare" from March; a change to any of them here shifts counts in many of the
// tests.
class AppModelGallery : public testing::Test {
protected:
    void SetUp() override
    {
        kit::LibraryDatabase& index = world.index();
        addVaultShot(index, "new", wallClock(2024, 5, 3));
        addVaultShot(index, "mid", wallClock(2024, 5, 2));
        addVaultShot(index, "old", wallClock(2024, 4, 1));
        // The one shot without photo information and the one with a camera. It reaches the lens
        // and aperture conditions with nothing to match, and gets its model from the paired camera
        // named "cam".
        addVaultShot(index, "bare", wallClock(2024, 3, 1), "cam");
        // The gallery scope lists hearted shots, so these two make up its listing.
        index.setFavorite({"mid", "old"}, true);
        // The two latitudes differ by 0.0008, close enough to fall on one place once rounded,
        // while "old" gets a latitude without a longitude. "new" and "old" share a lens, "new" and
        // "mid" an aperture, so the two conditions select different pairs.
        index.saveShotInfo(info(2.8, QStringLiteral("Lens A"), 35.6891, 139.7), "new");
        index.saveShotInfo(info(2.8, QStringLiteral("Lens B"), 35.6899, 139.7), "mid");
        index.saveShotInfo(info(4.0, QStringLiteral("Lens A"), 10.0), "old");
        // Made last, because the model reads the index when it is constructed; rows added later
        // need a reload or a new model.
        model = world.make();
    }

    // `world` is declared before `model` so that the model, built from the world's services, is
    // destroyed first.
    ModelWorld world;
    std::unique_ptr<AppModel> model;
};

TEST_F(AppModelGallery, ListsBothScopesInTheSortOrder)
{
    EXPECT_EQ(keysOf(model->listing(Scope::vault)), (QList<QString> {"new", "mid", "old", "bare"}));
    EXPECT_EQ(keysOf(model->listing(Scope::gallery)), (QList<QString> {"mid", "old"}));
    // The new order applies to both listings at once, with no reload.
    model->setSortOrder(app::GallerySort::oldestFirst);
    EXPECT_EQ(keysOf(model->listing(Scope::vault)), (QList<QString> {"bare", "old", "mid", "new"}));
    EXPECT_EQ(keysOf(model->listing(Scope::gallery)), (QList<QString> {"old", "mid"}));
}

TEST_F(AppModelGallery, RebuildsOnlyOnAChangedFilterOrOrder)
{
    QSignalSpy listings(model.get(), &AppModel::listingsChanged);
    QSignalSpy filter(model.get(), &AppModel::filterChanged);
    QSignalSpy sort(model.get(), &AppModel::sortOrderChanged);
    // Both assignments repeat the values that the model starts with, so neither a property signal
    // nor a rebuilt listing may follow.
    model->setFilter(GalleryFilter());
    model->setSortOrder(app::GallerySort::newestFirst);
    EXPECT_EQ(listings.count(), 0);
    EXPECT_EQ(filter.count() + sort.count(), 0);
    GalleryFilter lensA;
    lensA.lenses = {QStringLiteral("Lens A")};
    model->setFilter(lensA);
    EXPECT_EQ(listings.count(), 1);
    EXPECT_EQ(keysOf(model->listing(Scope::vault)), (QList<QString> {"new", "old"}));
    // An explicit rebuild publishes even though nothing has changed, in contrast to an assignment
    // of an equal filter.
    model->rebuildListings();
    EXPECT_EQ(listings.count(), 2);
}

// The default filter's vault listing is kept from the reload and reused on returning to the
// default filter, but only while it fits the shots and the order; each time it equals a listing
// made afresh.
TEST_F(AppModelGallery, TheDefaultFilterReusesItsListingWhileItFits)
{
    const app::ModelState& state = model->state();
    // The reference for each comparison: every item, arranged in the current order and divided
    // into days, with nothing taken from an earlier listing.
    auto fresh = [&] {
        app::ShownShots every(state.items);
        app::arrange(every, state.sortOrder);
        return app::buildDaySections(every, state.localTimes);
    };
    GalleryFilter lensA;
    lensA.lenses = {QStringLiteral("Lens A")};
    ASSERT_TRUE(state.everyShot);
    model->setFilter(lensA);
    model->setFilter(GalleryFilter());
    // Equality alone would also hold for a listing built anew. Sharing the data with `everyShot`
    // is what shows that the kept one was reused.
    EXPECT_TRUE(model->listing(Scope::vault).index.isSharedWith(state.everyShot->index));
    EXPECT_EQ(model->listing(Scope::vault), fresh());

    // Another order while filtered, then a reload that brings a shot.
    model->setFilter(lensA);
    // The kept listing was made newest first, so after this it no longer fits. Returning to the
    // default filter must give the new order and not the old listing.
    model->setSortOrder(app::GallerySort::oldestFirst);
    model->setFilter(GalleryFilter());
    EXPECT_EQ(keysOf(model->listing(Scope::vault)), (QList<QString> {"bare", "old", "mid", "new"}));
    EXPECT_EQ(model->listing(Scope::vault), fresh());
    model->setFilter(lensA);
    // The reload runs while a filter is set, so the kept listing has to be brought up to date
    // unseen. "newest" then comes last, because the order is still oldest first.
    addVaultShot(world.index(), "newest", wallClock(2024, 6, 1));
    runTask([&] { return model->reloadLibrary(); });
    model->setFilter(GalleryFilter());
    EXPECT_EQ(keysOf(model->listing(Scope::vault)), (QList<QString> {"bare", "old", "mid", "new", "newest"}));
    EXPECT_EQ(model->listing(Scope::vault), fresh());
    EXPECT_EQ(keysOf(model->listing(Scope::gallery)), (QList<QString> {"old", "mid"}));
}

// Random filter changes, heart and star edits (in the model and by a reload), and order changes
// over a few days of shots: after each step both scopes' listings equal ones made afresh from the
// state with the plain filter check, which looks every mark up.
TEST(AppModelListings, EqualListingsMadeAfreshAfterRandomChanges)
{
    ModelWorld world;
    kit::LibraryDatabase& index = world.index();
    constexpr int days = 6;
    constexpr int perDay = 8;
    QStringList keys;
    for (int n = 0; n < days * perDay; ++n) {
        const QString key = QStringLiteral("shot%1").arg(n);
        // Eight shots a day, an hour apart from 8:00. For n = 13, 13 / 8 = 1 and 13 % 8 = 5 give
        // May 2 at 13:00.
        addVaultShot(index, key, wallClock(2024, 5, 1 + n / perDay, 8 + n % perDay));
        // Every third shot has no photo information, so a lens filter meets shots with Lens A,
        // with Lens B and with no lens at all.
        if (n % 3 != 0)
            index.saveShotInfo(info(2.8, n % 2 ? QStringLiteral("Lens A") : QStringLiteral("Lens B")), key);
        keys.append(key);
    }
    auto model = world.make();
    // A fixed seed repeats the same steps on each run, so a step number from a failure message can
    // be reached again.
    std::mt19937 random(50);
    const auto pick = [&](int below) { return int(random() % unsigned(below)); };
    const auto someKeys = [&] {
        QStringList chosen;
        // One to six picks, and the same key can come up twice; the set of ids made from them
        // merges the duplicates.
        for (int count = 1 + pick(6); count > 0; --count)
            chosen.append(keys.at(pick(int(keys.size()))));
        return chosen;
    };
    const auto idsOf = [](const QStringList& chosen) {
        app::ItemIDs ids;
        for (const QString& key : chosen)
            ids.insert(kit::CameraItem::idFor(key));
        return ids;
    };
    // Builds the expected listing from the state alone: filter the items, keep the hearted ones
    // for the gallery, arrange, divide into days. It must stay free of the model's own tables and
    // shortcuts, or both sides could be wrong in the same way.
    const auto fresh = [&](Scope scope) {
        const app::ModelState& state = model->state();
        const app::FilterCheck check(state.filter);
        const app::ShotRecords records {state.synced, state.shotInfo, state.marks, state.cameras.names};
        app::ShownShots shown = app::passingShots(state.items, state.localTimes, check, records);
        if (scope == Scope::gallery) {
            QList<qsizetype> hearted;
            for (const qsizetype position : std::as_const(shown.positions())) {
                if (state.marks.value(state.items.at(position).id).favorite)
                    hearted.append(position);
            }
            shown = app::ShownShots(state.items, hearted);
        }
        app::arrange(shown, state.sortOrder);
        return app::buildDaySections(shown, state.localTimes);
    };
    for (int step = 0; step < 150; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        switch (pick(6)) {
        case 0: {
            GalleryFilter filter;
            filter.favorite = GalleryFilter::allFavorites[size_t(pick(3))];
            // Half of the filters have no lower limit for the rating, the others one from 0 to 3,
            // so a good share of them still lets shots through.
            filter.minRating = pick(2) ? 0 : pick(4);
            if (pick(2)) {
                // The range starts on one of the six days and ends on the same or a later one.
                // With from = 4, pick(days - from) is 0 or 1, so it runs from May 5 to May 5 or
                // May 6 and doesn't leave the days that have shots.
                const int from = pick(days);
                filter.days = GalleryFilter::Days::custom(
                    QDateTime::fromMSecsSinceEpoch(qint64(wallClock(2024, 5, 1 + from)), Qt::UTC),
                    QDateTime::fromMSecsSinceEpoch(qint64(wallClock(2024, 5, 1 + from + pick(days - from))), Qt::UTC));
            }
            if (pick(3) == 0)
                filter.lenses = {QStringLiteral("Lens A")};
            model->setFilter(filter);
            break;
        }
        case 1:
            model->setFilter(GalleryFilter());
            break;
        case 2:
            // Edits the marks through the model, which has to update its listings itself; case 4
            // writes to the index behind the model's back and needs the reload.
            runTask([&] { return model->saveFavorites(idsOf(someKeys()), pick(2) == 0); });
            break;
        case 3:
            runTask([&] { return model->saveRatings(idsOf(someKeys()), pick(6)); });
            break;
        case 4:
            // Marks written by another hand come with the next read of the index.
            index.setFavorite(someKeys(), pick(2) == 0);
            index.setRating(someKeys(), pick(6));
            runTask([&] { return model->reloadLibrary(); });
            break;
        case 5:
            model->setSortOrder(pick(2) ? app::GallerySort::oldestFirst : app::GallerySort::newestFirst);
            break;
        }
        // Stops at the first difference, since each step builds on the state that the one before
        // it left.
        ASSERT_EQ(model->listing(Scope::vault), fresh(Scope::vault));
        ASSERT_EQ(model->listing(Scope::gallery), fresh(Scope::gallery));
    }
}

TEST_F(AppModelGallery, StatisticsAndModels)
{
    // "new" and "mid" share 2.8 and "old" has 4.0. "bare" has no information and counts nowhere.
    EXPECT_EQ(model->state().shotStats.aperture, (QList<app::ShotStats::ValueCount> {{2.8, 2}, {4.0, 1}}));
    // 35.6891 and 35.6899 round to one place; a latitude alone gives none.
    EXPECT_EQ(model->state().shotStats.places, (QList<app::ShotStats::Place> {{35.69, 139.7}}));
    QSignalSpy stats(model.get(), &AppModel::shotStatsChanged);
    QSignalSpy models(model.get(), &AppModel::libraryModelsChanged);
    const QHash<uint64_t, kit::ShotInfo> same = model->state().shotInfo;
    runTask([&] { return model->setShotInfo(same); });
    // Assigning equal information still publishes the statistics once, but the list of models,
    // compared by value, stays silent.
    EXPECT_EQ(stats.count(), 1);
    EXPECT_EQ(models.count(), 0);
    world.cameras.cameras.push_back(pairedCamera(QUuid::createUuid(), QStringLiteral("unused"), QString()));
    QHash<uint64_t, kit::ShotInfo> infos = model->state().shotInfo;
    // Three shots, two spellings that differ in case alone. They stay two models, each named once,
    // with the capital letter sorted first.
    infos[idOf("new")].model = QStringLiteral("b-model");
    infos[idOf("mid")].model = QStringLiteral("B-model");
    infos[idOf("old")].model = QStringLiteral("b-model");
    runTask([&] { return model->setShotInfo(infos); });
    EXPECT_EQ(model->libraryModels(), (QStringList {"B-model", "b-model"}));
    EXPECT_EQ(models.count(), 1);
}

TEST_F(AppModelGallery, FacetsCountEachDimensionWithoutItsOwnCondition)
{
    // Without a filter there are no facets at all, which is not the same as facets with empty
    // counts; the last check sees them go away again.
    EXPECT_FALSE(model->state().facets.has_value());
    GalleryFilter filter;
    filter.lenses = {QStringLiteral("Lens A")};
    filter.days = GalleryFilter::Days::custom(gmtDay(2024, 5, 1), gmtDay(2024, 5, 31));
    model->setFilter(filter);
    ASSERT_TRUE(model->state().facets.has_value());
    const app::Facets& facets = *model->state().facets;
    // March, April, May: the lens condition still holds, the date condition does not.
    EXPECT_EQ(facets.months, (QList<int> {0, 1, 1}));
    // Here the date condition holds and the lens condition doesn't: of the shots in May, "new" has
    // Lens A and "mid" has Lens B, so each lens counts one.
    EXPECT_EQ(facets.lenses, (std::map<QString, int> {{"Lens A", 1}, {"Lens B", 1}}));
    // Neither condition belongs to the aperture, so both hold and leave "new" alone. "mid" also
    // has 2.8 but fails the lens, "old" fails the date.
    EXPECT_EQ(facets.aperture, (std::map<double, int> {{2.8, 1}}));
    model->setFilter(GalleryFilter());
    EXPECT_FALSE(model->state().facets.has_value());
}

// The facets come from one pass over the shots; each must equal its definition: the counts over
// the shots that pass the filter with that dimension's condition alone reset. The shots are given
// values that make some fail one condition, some two, some a condition no facet resets.
TEST_F(AppModelGallery, FacetsEqualTheFilterWithEachConditionReset)
{
    QHash<uint64_t, kit::ShotInfo> infos;
    for (const kit::CameraItem& shot : model->state().items) {
        if (shot.key == QLatin1String("bare"))
            continue;
        // Counts the shots given information so far: 0, 1, 2. Shot 0 gets f/4.0, Lens B, latitude
        // 35, ISO 100 and PT; shot 1 gets f/2.8, Lens A, latitude 36, ISO 200 and ST; shot 2 gets
        // f/4.0, Lens A, latitude 37, ISO 300 and PT.
        const int n = int(infos.size());
        kit::ShotInfo made =
            info(n % 2 ? 2.8 : 4.0, n % 3 ? QStringLiteral("Lens A") : QStringLiteral("Lens B"), 35.0 + n, 139.0);
        made.exposure = n ? 0.01 : 0.004;
        made.iso = 100 * (n + 1);
        // Gives 24.5, 25.5 and 26.5, which round to 25, 26 and 27. The facet and the range filter
        // go by the rounded value, so the halves test that both round alike.
        made.focal = 24.5 + n;
        made.look = n % 2 ? QStringLiteral("ST") : QStringLiteral("PT");
        infos.insert(shot.id, made);
    }
    runTask([&] { return model->setShotInfo(infos); });

    const app::ModelState& state = model->state();
    const app::ShotRecords records {state.synced, state.shotInfo, state.marks, state.cameras.names};
    // Returns the information and the months apart, because "bare" has a month to count but no
    // information to put into the hash.
    const auto passing = [&](const GalleryFilter& filter) {
        QHash<uint64_t, kit::ShotInfo> found;
        QList<QDateTime> months;
        for (const kit::CameraItem& shot :
             app::passingShots(state.items, state.localTimes, app::FilterCheck(filter), records)) {
            months.append(app::gmtCalendar().startOfMonth(shot.localDate()));
            if (state.shotInfo.contains(shot.id))
                found.insert(shot.id, state.shotInfo.value(shot.id));
        }
        return std::pair(found, months);
    };
    // Counts a field over the shots and passes over those without a value, so that an absent value
    // isn't tallied as zero.
    const auto tally = [](const QHash<uint64_t, kit::ShotInfo>& infos, auto field) {
        std::map<double, int> counts;
        for (const kit::ShotInfo& info : infos) {
            if (const std::optional<double> value = field(info))
                ++counts[*value];
        }
        return counts;
    };
    // Spells the definition out the slow way, with a full filter pass for each dimension. It is
    // the yardstick for the model's single pass, so it shouldn't borrow from that code.
    const auto definition = [&](const GalleryFilter& filter) {
        // Works on a copy, so each reset starts from the full filter and no dimension sees the
        // condition of another one lifted.
        const auto without = [&](auto reset) {
            GalleryFilter copy = filter;
            reset(copy);
            return passing(copy);
        };
        // The statistics count in a QHash, the facets in a sorted map; this makes the two
        // comparable.
        const auto ordered = [](const QHash<QString, int>& counts) {
            return std::map<QString, int>(counts.keyValueBegin(), counts.keyValueEnd());
        };
        app::Facets facets;
        const QList<QDateTime> months = without([](GalleryFilter& f) { f.days = {}; }).second;
        // Goes through all months of the library and not just those found, so a month where
        // nothing passes stays in its place with a zero.
        for (const QDateTime& month : state.monthCounts.months)
            facets.months.append(int(months.count(month)));
        facets.aperture = tally(without([](GalleryFilter& f) { f.aperture.reset(); }).first,
                                [](const kit::ShotInfo& i) { return i.aperture; });
        facets.exposure = tally(without([](GalleryFilter& f) { f.exposure.reset(); }).first,
                                [](const kit::ShotInfo& i) { return i.exposure; });
        facets.iso = tally(without([](GalleryFilter& f) { f.iso.reset(); }).first,
                           [](const kit::ShotInfo& i) { return i.iso ? std::optional<double>(*i.iso) : std::nullopt; });
        facets.focal = tally(without([](GalleryFilter& f) { f.focal.reset(); }).first, [](const kit::ShotInfo& i) {
            return i.focal ? std::optional<double>(std::round(*i.focal)) : std::nullopt;
        });
        facets.lenses =
            ordered(app::ShotStats::of(without([](GalleryFilter& f) { f.lenses.clear(); }).first).lensCounts);
        facets.looks = ordered(app::ShotStats::of(without([](GalleryFilter& f) { f.looks.clear(); }).first).lookCounts);
        facets.places = app::ShotStats::of(without([](GalleryFilter& f) { f.location = {}; }).first).places;
        return facets;
    };

    GalleryFilter lensAndMay;
    lensAndMay.lenses = {QStringLiteral("Lens A")};
    lensAndMay.days = GalleryFilter::Days::custom(gmtDay(2024, 5, 1), gmtDay(2024, 5, 31));
    // No shot meets both conditions: shot 0 lies in the region but has f/4.0, shot 1 has f/2.8 but
    // lies at latitude 36. With one condition reset, the aperture facet counts shot 0 and the
    // places facet shows shot 1.
    GalleryFilter apertureAndPlace;
    apertureAndPlace.aperture = GalleryFilter::Range {2.8, 2.8};
    apertureAndPlace.location = GalleryFilter::Location::region({34.5, 35.5, 138, 140});
    // Hearts have no facet of their own, so that condition holds in every one of the facets and
    // keeps shot 0, which has no heart, out of each count.
    GalleryFilter heartedLook;
    heartedLook.favorite = GalleryFilter::Favorite::favorites;
    heartedLook.looks = {QStringLiteral("ST")};
    // Shot 0 fails the exposure alone (0.004), shot 1 the focal length alone (26), shot 2 both ISO
    // (300) and focal length (27). So the exposure facet counts shot 0 and the focal facet shot 1,
    // while shot 2 turns up in neither, nor in the ISO facet.
    GalleryFilter everyRange;
    everyRange.exposure = GalleryFilter::Range {0.005, 1};
    everyRange.iso = GalleryFilter::Range {100, 200};
    everyRange.focal = GalleryFilter::Range {25, 25};
    everyRange.location.kind = GalleryFilter::Location::Kind::with;
    // No shot has been rated, so the rating condition still fails all of them when the lens is
    // reset. Each facet comes out empty, and the months are all zeros.
    GalleryFilter nothingPasses;
    nothingPasses.lenses = {QStringLiteral("Lens C")};
    nothingPasses.minRating = 5;
    for (const GalleryFilter& filter : {lensAndMay, apertureAndPlace, heartedLook, everyRange, nothingPasses}) {
        model->setFilter(filter);
        ASSERT_TRUE(state.facets.has_value());
        const app::Facets expected = definition(filter);
        EXPECT_EQ(state.facets->months, expected.months);
        EXPECT_EQ(state.facets->aperture, expected.aperture);
        EXPECT_EQ(state.facets->exposure, expected.exposure);
        EXPECT_EQ(state.facets->iso, expected.iso);
        EXPECT_EQ(state.facets->focal, expected.focal);
        EXPECT_EQ(state.facets->lenses, expected.lenses);
        EXPECT_EQ(state.facets->looks, expected.looks);
        EXPECT_EQ(state.facets->places, expected.places);
    }
}

// A focal length under half a millimetre names no lens: no "0 mm" facet or statistic, and a focal
// range leaves the shot out as one without a focal length. Half a millimetre rounds to 1 mm.
TEST_F(AppModelGallery, AFocalLengthThatRoundsToZeroIsNone)
{
    // Of the three lengths, 0.3 and 0.49 round to 0 and count as none, while 0.5 rounds to 1 and
    // is kept.
    QHash<uint64_t, kit::ShotInfo> infos = model->state().shotInfo;
    infos[idOf("new")].focal = 0.3;
    infos[idOf("mid")].focal = 0.5;
    infos[idOf("old")].focal = 0.49;
    runTask([&] { return model->setShotInfo(infos); });
    const app::ModelState& state = model->state();
    EXPECT_EQ(state.shotStats.focal, (QList<app::ShotStats::ValueCount> {{1, 1}}));
    GalleryFilter upToOne;
    // The range includes 0 on purpose: if the two short lengths were taken as 0 mm instead of
    // none, "new" and "old" would pass as well.
    upToOne.focal = GalleryFilter::Range {0, 1};
    model->setFilter(upToOne);
    EXPECT_EQ(keysOf(model->listing(Scope::vault)), (QList<QString> {"mid"}));
    ASSERT_TRUE(state.facets.has_value());
    EXPECT_EQ(state.facets->focal, (std::map<double, int> {{1, 1}}));
}

// A filter change reads a table of the shots' fields made with the library; it must follow
// photo information and camera names assigned since, not the ones it was made with.
TEST_F(AppModelGallery, AFilterChangeReadsTheCurrentInformationAndCameras)
{
    GalleryFilter lensA;
    lensA.lenses = {QStringLiteral("Lens A")};
    model->setFilter(lensA);
    EXPECT_EQ(keysOf(model->listing(Scope::vault)), (QList<QString> {"new", "old"}));
    QHash<uint64_t, kit::ShotInfo> infos = model->state().shotInfo;
    // Moves "old" from Lens A to Lens B. A filter that read the earlier table would still find
    // "mid" alone under Lens B.
    infos[idOf("old")].lens = QStringLiteral("Lens B");
    for (kit::ShotInfo& shotInfo : infos)
        shotInfo.model = QStringLiteral("A7C");
    runTask([&] { return model->setShotInfo(infos); });
    GalleryFilter lensB;
    lensB.lenses = {QStringLiteral("Lens B")};
    model->setFilter(lensB);
    EXPECT_EQ(keysOf(model->listing(Scope::vault)), (QList<QString> {"mid", "old"}));
    // The lens facet leaves the lens condition out, so "new" is counted under Lens A although the
    // listing doesn't show it.
    EXPECT_EQ(model->state().facets->lenses, (std::map<QString, int> {{"Lens A", 1}, {"Lens B", 2}}));

    // "bare" has no photo information: its model is its paired camera's.
    GalleryFilter a7;
    a7.models = {QStringLiteral("A7")};
    model->setFilter(a7);
    EXPECT_TRUE(keysOf(model->listing(Scope::vault)).isEmpty());
    kit::CameraList cameras;
    cameras.cameras.push_back(pairedCamera(QUuid::createUuid(), QStringLiteral("A7"), QStringLiteral("cam")));
    model->setCameraList(cameras);
    // The filter goes to the default and back because assigning the one already set does nothing.
    model->setFilter(GalleryFilter());
    model->setFilter(a7);
    // The table for the new names is made off the main thread; the filter's listing waits for it.
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return keysOf(model->listing(Scope::vault)) == QList<QString> {"bare"}; }));
}

// New photo information is published with its table of filter fields, made off the main thread,
// which the filter change then reads instead of making one. Of two assignments that overlap, the
// later one stays, whichever ends first.
TEST_F(AppModelGallery, NewPhotoInformationComesWithItsTableOfFields)
{
    const app::ModelState& state = model->state();
    // `second` is made from `first`, so it gives Lens B to "new" as well as "old". Together with
    // "mid" that makes three, while the earlier assignment alone would give two.
    QHash<uint64_t, kit::ShotInfo> first = state.shotInfo;
    first[idOf("old")].lens = QStringLiteral("Lens B");
    QHash<uint64_t, kit::ShotInfo> second = first;
    second[idOf("new")].lens = QStringLiteral("Lens B");
    QSignalSpy infoChanged(model.get(), &AppModel::shotInfoChanged);
    auto earlier = startTask([&] { return model->setShotInfo(first); });
    auto later = startTask([&] { return model->setShotInfo(second); });
    // Waits for the later call first. The single notification shows that the earlier one published
    // nothing, neither before nor after it.
    runTask(std::move(later));
    runTask(std::move(earlier));
    EXPECT_EQ(infoChanged.count(), 1);
    EXPECT_EQ(state.shotInfo, second);
    EXPECT_EQ(state.shotStats.lensCounts, (QHash<QString, int> {{"Lens B", 3}}));
    ASSERT_TRUE(state.shotFields && state.shotFields->isFor(state.items, state.shotInfo, state.cameras.names));
    // The address is kept to tell whether the filter change reads this very table; an equal table
    // made anew would lie elsewhere.
    const app::ShotFields* table = state.shotFields.get();
    GalleryFilter lensB;
    lensB.lenses = {QStringLiteral("Lens B")};
    model->setFilter(lensB);
    EXPECT_EQ(state.shotFields.get(), table);
    EXPECT_EQ(keysOf(model->listing(Scope::vault)), (QList<QString> {"new", "mid", "old"}));
    EXPECT_EQ(state.facets->lenses, (std::map<QString, int> {{"Lens B", 3}}));
}

// A reload or a vault switch that publishes while the table for new photo information is being
// made outranks it: what it published stays, and the assignment publishes nothing.
TEST_F(AppModelGallery, AReloadOrVaultSwitchMeanwhileOutranksNewPhotoInformation)
{
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
    };
    const QList<Case> cases {
        {"reload",
         [&] {
             world.index().saveShotInfo(info(5.6, QStringLiteral("Lens D")), "mid");
             runTask([&] { return model->reloadLibrary(); });
         }},
        {"vault switch", [&] { model->setVault(nullptr); }},
    };
    const app::ModelState& state = model->state();
    // The vault switch comes last because it leaves the model without a vault, and the reload case
    // needs one.
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        QHash<uint64_t, kit::ShotInfo> assigned = state.shotInfo;
        // Lens C occurs nowhere else, so the assigned information can't be mistaken for what the
        // reload or the switch publishes.
        assigned[idOf("old")].lens = QStringLiteral("Lens C");
        // The first table is held until the other step has published; one made again runs through.
        QSemaphore made;
        QSemaphore published;
        std::atomic<bool> hold = true;
        world.shotFieldsMade = [&] {
            if (hold.exchange(false)) {
                made.release();
                published.acquire();
            }
        };
        auto assignment = startTask([&] { return model->setShotInfo(assigned); });
        // From here until `published` is released the assignment stands still with its table made
        // and nothing published, and the other step runs to its end in that gap.
        made.acquire();
        item.meanwhile();
        // Taken after the other step, so this is what it published. The spy is created after it
        // too, so it counts notifications of the held assignment and not those of the step.
        const QHash<uint64_t, kit::ShotInfo> kept = state.shotInfo;
        const app::ShotStats keptStats = state.shotStats;
        QSignalSpy infoChanged(model.get(), &AppModel::shotInfoChanged);
        published.release();
        runTask(std::move(assignment));
        // The hook refers to semaphores of this round, so it has to go before they do.
        world.shotFieldsMade = nullptr;
        EXPECT_EQ(infoChanged.count(), 0);
        // Guards the check that follows: if both sides were equal, finding the kept information
        // would prove nothing.
        EXPECT_NE(kept, assigned);
        EXPECT_EQ(state.shotInfo, kept);
        EXPECT_EQ(state.shotStats, keptStats);
    }
}

// Camera names that change while a reload runs get their table of filter fields, statistics and
// listings from a worker, not from the main thread; a filter or order changed in that reload after
// the names waits for that table instead of making one on the main thread.
TEST_F(AppModelGallery, CamerasChangedDuringAReloadGetTheirTableOffTheMainThread)
{
    GalleryFilter a7;
    a7.models = {QStringLiteral("A7")};
    // Differs from `a7`, so setting it is a real change, yet no shot is a ZV-E10. Every case can
    // therefore expect the same listing, "bare" alone.
    GalleryFilter a7OrZV = a7;
    a7OrZV.models.insert(QStringLiteral("ZV-E10"));
    // `raced`: the read raced a write, so the reload reads again, with the new names, and that
    // read brings the table.
    const struct {
        const char* name;
        std::function<void()> meanwhile;
        bool raced;
    } cases[] = {
        {"the cameras alone", [] {}, false},
        {"and the filter", [&] { model->setFilter(a7OrZV); }, false},
        {"and the order", [&] { model->setSortOrder(app::GallerySort::oldestFirst); }, false},
        // Last: the write stays in the index for the rows after it.
        {"and the filter, with the read dropped for a write",
         [&] {
             model->setFilter(a7OrZV);
             world.index().setFavorite({"new"}, true);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The hooks of the last round are cleared before a new model is made, since making it
        // reads the library as well and would otherwise run into them.
        world.libraryRead = nullptr;
        world.shotFieldsMade = nullptr;
        model.reset();
        model = world.make();
        model->setFilter(a7);
        // The new model doesn't know the camera yet, so "bare" has no model name to match. It can
        // show up only after the names have changed and a table for them is in.
        ASSERT_TRUE(keysOf(model->listing(Scope::vault)).isEmpty());
        const app::ModelState& state = model->state();
        QSemaphore readEnded;
        QSemaphore camerasChanged;
        // Each read reports its end and then waits, so the test decides what happens between a
        // read and its publication.
        world.libraryRead = [&] {
            readEnded.release();
            camerasChanged.acquire();
        };
        std::atomic<int> madeOnMain = 0;
        std::atomic<int> madeOffMain = 0;
        QSemaphore tableMayGoIn;
        // Counts the making by thread, then holds the table back. While it is held, the test can
        // look at the state in which the names are new and the table isn't there.
        world.shotFieldsMade = [&] {
            ++(QThread::currentThread() == qApp->thread() ? madeOnMain : madeOffMain);
            tableMayGoIn.acquire();
        };
        auto reload = startTask([&] { return model->reloadLibrary(); });
        // The names change after this read has ended, so what it brings was made with the old
        // ones.
        readEnded.acquire();
        kit::CameraList cameras;
        cameras.cameras.push_back(pairedCamera(QUuid::createUuid(), QStringLiteral("A7"), QStringLiteral("cam")));
        model->setCameraList(cameras);
        // A different address after the filter or order change would mean that the setter had made
        // a table on the spot, on the main thread.
        const app::ShotFields* table = state.shotFields.get();
        c.meanwhile();
        EXPECT_EQ(state.shotFields.get(), table) << "a table was made on the main thread";
        camerasChanged.release();
        if (c.raced) {
            // The dropped read is followed by another one, which reports its own end and waits for
            // a permit of its own, hence the second release.
            EXPECT_TRUE(testsupport::waitUntil([&] { return readEnded.tryAcquire(); }));
            EXPECT_EQ(state.shotFields.get(), table) << "a table was made on the main thread between the reads";
            camerasChanged.release();
        }
        runTask(std::move(reload));
        // Published, with the table for the new names still being made, unless the read again
        // brought it.
        EXPECT_EQ(state.shotFields && state.shotFields->isFor(state.items, state.shotInfo, state.cameras.names),
                  c.raced)
            << "a table was made on the main thread";
        // More permits than there are tables to make, so that none is left waiting, whatever
        // number the case leads to.
        tableMayGoIn.release(8);
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return state.shotFields && state.shotFields->isFor(state.items, state.shotInfo, state.cameras.names);
        }));
        EXPECT_EQ(madeOnMain.load(), 0);
        // In the raced case the second read already uses the new names and brings its table, and
        // the hook doesn't run for that one. In the others one worker table serves both the names
        // and the changed filter or order.
        EXPECT_EQ(madeOffMain.load(), c.raced ? 0 : 1);
        EXPECT_EQ(keysOf(model->listing(Scope::vault)), (QList<QString> {"bare"}));
        EXPECT_TRUE(state.libraryModels.contains(QStringLiteral("A7")));
        // The listings follow the filter and order as they are now.
        const app::Listing shown = model->listing(Scope::vault);
        model->rebuildListings();
        EXPECT_EQ(model->listing(Scope::vault), shown);
        world.libraryRead = nullptr;
        world.shotFieldsMade = nullptr;
    }
}

// With no reload under way, new camera names bring a table made off the main thread too, and a
// filter or order changed before it is in waits for it.
TEST_F(AppModelGallery, CamerasChangedWithoutAReloadGetTheirTableOffTheMainThread)
{
    GalleryFilter a7;
    a7.models = {QStringLiteral("A7")};
    // As in the test before, a changed filter that still selects the same shots, so all cases
    // share their expected listing.
    GalleryFilter a7OrZV = a7;
    a7OrZV.models.insert(QStringLiteral("ZV-E10"));
    const struct {
        const char* name;
        std::function<void()> meanwhile;
    } cases[] = {
        {"the cameras alone", [] {}},
        {"and the filter", [&] { model->setFilter(a7OrZV); }},
        {"and the order", [&] { model->setSortOrder(app::GallerySort::oldestFirst); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the new model could run into the last round's hook, whose semaphore and
        // counters no longer exist.
        world.shotFieldsMade = nullptr;
        model.reset();
        model = world.make();
        model->setFilter(a7);
        ASSERT_TRUE(keysOf(model->listing(Scope::vault)).isEmpty());
        const app::ModelState& state = model->state();
        std::atomic<int> madeOnMain = 0;
        std::atomic<int> madeOffMain = 0;
        QSemaphore tableMayGoIn;
        world.shotFieldsMade = [&] {
            ++(QThread::currentThread() == qApp->thread() ? madeOnMain : madeOffMain);
            tableMayGoIn.acquire();
        };
        // The table for the old names. It has to stay in place through both the camera change and
        // the step after it, until the worker is let go.
        const app::ShotFields* table = state.shotFields.get();
        kit::CameraList cameras;
        cameras.cameras.push_back(pairedCamera(QUuid::createUuid(), QStringLiteral("A7"), QStringLiteral("cam")));
        model->setCameraList(cameras);
        c.meanwhile();
        EXPECT_EQ(state.shotFields.get(), table) << "a table was made on the main thread";
        tableMayGoIn.release(8);
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return state.shotFields && state.shotFields->isFor(state.items, state.shotInfo, state.cameras.names);
        }));
        EXPECT_EQ(madeOnMain.load(), 0);
        // One table and not two: a filter or order changed while it is being made waits for that
        // one and doesn't ask for another.
        EXPECT_EQ(madeOffMain.load(), 1);
        EXPECT_EQ(keysOf(model->listing(Scope::vault)), (QList<QString> {"bare"}));
        EXPECT_TRUE(state.libraryModels.contains(QStringLiteral("A7")));
        const app::Listing shown = model->listing(Scope::vault);
        model->rebuildListings();
        EXPECT_EQ(model->listing(Scope::vault), shown);
        world.shotFieldsMade = nullptr;
    }
}

// A filter changed while the table of fields no longer fits keeps the listing it had until a
// table made on a worker is in, then shows the new filter's. The table here went stale when the
// camera names changed and the table for them could not be made: that failure is logged and holds
// up no later filter.
TEST_F(AppModelGallery, AFilterOverAStaleTableWaitsForOneMadeOffTheMainThread)
{
    const app::ModelState& state = model->state();
    // Whether the table was made from the items, photo information and camera names as they are
    // now.
    const auto fits = [&] {
        return state.shotFields && state.shotFields->isFor(state.items, state.shotInfo, state.cameras.names);
    };
    world.shotFieldsMade = [] { throw std::runtime_error("no room for the table"); };
    kit::CameraList cameras;
    cameras.cameras.push_back(pairedCamera(QUuid::createUuid(), QStringLiteral("A7"), QStringLiteral("cam")));
    // The failure happens on a worker some time after setCameraList returns, so the capture has to
    // last until the message has been written.
    const QByteArray said = testsupport::standardOutputOf([&] {
        model->setCameraList(cameras);
        EXPECT_TRUE(testsupport::waitUntil(
            [] { return testsupport::writtenSoFar(stdout).contains("Cannot make the table of the shots' fields: "); }));
    });
    EXPECT_TRUE(said.contains("no room for the table")) << said.toStdString();
    // The rest of the test needs the stale table. If the failed making had left a fitting one, the
    // filter below would have nothing to wait for.
    ASSERT_FALSE(fits());

    std::atomic<int> madeOnMain = 0;
    std::atomic<int> madeOffMain = 0;
    QSemaphore tableMayGoIn;
    world.shotFieldsMade = [&] {
        ++(QThread::currentThread() == qApp->thread() ? madeOnMain : madeOffMain);
        tableMayGoIn.acquire();
    };
    // The listing under the default filter. It must stay on view unchanged while the table is
    // held, not turn empty or half filtered.
    const app::Listing before = model->listing(Scope::vault);
    GalleryFilter a7;
    a7.models = {QStringLiteral("A7")};
    model->setFilter(a7);
    EXPECT_EQ(model->listing(Scope::vault), before) << "the listing changed before its table was in";
    // A single permit is enough, because the filter change asks for one table; the count of one at
    // the end confirms it.
    tableMayGoIn.release();
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return keysOf(model->listing(Scope::vault)) == QList<QString> {"bare"}; }));
    EXPECT_TRUE(fits());
    EXPECT_EQ(madeOnMain.load(), 0);
    EXPECT_EQ(madeOffMain.load(), 1);
    world.shotFieldsMade = nullptr;
}

TEST_F(AppModelGallery, MapShotsIgnoreTheLocationCondition)
{
    GalleryFilter without;
    without.location.kind = GalleryFilter::Location::Kind::without;
    model->setFilter(without);
    EXPECT_TRUE(model->listing(Scope::vault).shown.isEmpty());
    // Collected in the order in which the map gives them, so the check covers the order, newest
    // first, as well as the shots.
    QList<uint64_t> ids;
    for (const app::MapShot& shot : model->mapShots())
        ids.append(shot.id);
    // "old" has a latitude but no longitude.
    EXPECT_EQ(ids, (QList<uint64_t> {idOf("new"), idOf("mid")}));
}

// A shot whose coordinates are no numbers or lie off the globe is not on the map; the globe's
// edges are.
TEST_F(AppModelGallery, MapShotsHoldPositionsOnTheGlobeOnly)
{
    kit::LibraryDatabase& index = world.index();
    // Not a number, infinite, just over the edge in latitude, just over it in longitude, and last
    // a corner that is still on the globe: -90 and 180 are included, 90.01 and -180.01 aren't.
    const std::pair<double, double> positions[] = {
        {std::nan(""), 10}, {10, std::numeric_limits<double>::infinity()}, {90.01, 10}, {10, -180.01}, {-90, 180}};
    int number = 0;
    for (const auto& [latitude, longitude] : positions) {
        // The increment happens in the key, so the day below is one ahead of it: p0 falls on
        // February 1 and p4 on February 5.
        const QString key = QStringLiteral("p%1").arg(number++);
        addVaultShot(index, key, wallClock(2024, 2, number));
        index.saveShotInfo(info(2.8, std::nullopt, latitude, longitude), key);
    }
    // The rows were added after SetUp made its model, so a new one is made to read them.
    model = world.make();
    QList<std::pair<double, double>> shown;
    for (const app::MapShot& shot : model->mapShots())
        shown.append({shot.latitude, shot.longitude});
    // Three positions: the two of the fixture from May, then p4 from February. Of the five added
    // shots the other four are left out.
    EXPECT_EQ(shown, (QList<std::pair<double, double>> {{35.6891, 139.7}, {35.6899, 139.7}, {-90, 180}}));
}

TEST_F(AppModelGallery, TheSelectionFollowsThePageAndTheListings)
{
    // Both shots are listed in the vault, but only "mid" has a heart. The map page leaves the
    // selection alone, while the gallery drops "new", which it doesn't list.
    model->setSelection({idOf("new"), idOf("mid")});
    model->setPage(app::Page::map);
    EXPECT_EQ(model->state().selection.size(), 2);
    model->setPage(app::Page::gallery);
    EXPECT_EQ(model->state().selection, app::ItemIDs {idOf("mid")});
    // Going back to the vault doesn't bring "new" back: what a page has dropped from the selection
    // is gone.
    model->setPage(app::Page::vault);
    EXPECT_EQ(model->state().selection, app::ItemIDs {idOf("mid")});
    GalleryFilter lensA;
    lensA.lenses = {QStringLiteral("Lens A")};
    // "mid" has Lens B, so the filter takes it out of the listing and with it out of the
    // selection.
    model->setFilter(lensA);
    EXPECT_TRUE(model->state().selection.isEmpty());
}

TEST_F(AppModelGallery, PropertiesNotifyOnlyOnChange)
{
    QSignalSpy page(model.get(), &AppModel::pageChanged);
    QSignalSpy selectMode(model.get(), &AppModel::selectModeChanged);
    QSignalSpy selection(model.get(), &AppModel::selectionChanged);
    model->setPage(app::Page::vault);
    EXPECT_EQ(page.count(), 0);
    model->setSelection({idOf("new")});
    // Select mode is off already, so its signal stays silent, yet the call still clears the
    // selection. That is the second selection notification, after the one for setting it.
    model->setSelectMode(false);
    EXPECT_EQ(selectMode.count(), 0);
    EXPECT_TRUE(model->state().selection.isEmpty());
    EXPECT_EQ(selection.count(), 2);
    model->setSelectMode(true);
    model->setSelection({idOf("new")});
    // Turning the mode on while it is on changes nothing, and the selection made in it survives.
    model->setSelectMode(true);
    EXPECT_EQ(selectMode.count(), 1);
    EXPECT_EQ(model->state().selection.size(), 1);
}

TEST(AppModelPreferences, ReadTheStoredValues)
{
    struct Case {
        const char* name;
        QVariant stored;
        double tileSize;
    };
    // Sizes are kept between 80 and 360. Text, nan, inf and a negative number count as no size and
    // give the default of 150, so -5 becomes 150 while 10 becomes 80.
    const QList<Case> cases {{"absent", QVariant(), 150},
                             {"in range", QStringLiteral("200"), 200},
                             {"too large", QStringLiteral("1000"), 360},
                             {"too small", QStringLiteral("10"), 80},
                             {"text", QStringLiteral("big"), 150},
                             {"not a number", QStringLiteral("nan"), 150},
                             {"infinite", QStringLiteral("inf"), 150},
                             {"negative", QStringLiteral("-5"), 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath("prefs.conf");
        {
            // The inner scope matters: QSettings writes its file at the latest when it is
            // destroyed, and readPreferences opens the same file right after.
            QSettings settings(file, QSettings::IniFormat);
            if (c.stored.isValid())
                settings.setValue("tileSize", c.stored);
            // Switches are read loosely: "yes" and 1 both count as true. The sort order is matched
            // exactly, and "OldestFirst" isn't the stored spelling "oldestFirst", so the default
            // stays.
            settings.setValue("connectWhenOn", "yes");
            settings.setValue("connectOnDemand", false);
            settings.setValue("autoImport", 1);
            settings.setValue("sortOrder", "OldestFirst");
        }
        const app::StoredPreferences read = app::readPreferences(file);
        EXPECT_EQ(read.tileSize, c.tileSize);
        EXPECT_TRUE(read.connectWhenOn);
        EXPECT_FALSE(read.connectOnDemand);
        // This one and allowHotspot aren't in the file, so what is checked here is their default.
        EXPECT_FALSE(read.backupWhileCharging);
        EXPECT_TRUE(read.autoImport);
        EXPECT_FALSE(read.allowHotspot);
        EXPECT_EQ(read.sortOrder, app::GallerySort::newestFirst);
    }
}

TEST(AppModelPreferences, AssignmentsAreWrittenAndBecomeFacts)
{
    ModelWorld world;
    auto model = world.make();
    // Drops the entries of the start, so the journal compared below holds just what the
    // assignments caused.
    world.journal->clear();
    QSignalSpy onDemand(model.get(), &AppModel::connectOnDemandChanged);
    QSignalSpy tile(model.get(), &AppModel::tileSizeChanged);
    // These two repeat the starting values, on for connecting on demand and off for the automatic
    // import, so nothing is notified or passed on.
    model->setConnectOnDemand(true);
    model->setAutoImport(false);
    EXPECT_EQ(onDemand.count(), 0);
    EXPECT_TRUE(world.journal->isEmpty());
    model->setAutoImport(true);
    model->setAllowHotspot(false);
    // Set twice, but it appears in the journal once.
    model->setPaused(true);
    model->setPaused(true);
    // 1000 is cut to 360, and a value that is no number falls back to 150. Starting from 150 these
    // are two real changes, hence two notifications and a final size of 150.
    model->setTileSize(1000);
    model->setTileSize(std::numeric_limits<double>::quiet_NaN());
    model->setSortOrder(app::GallerySort::oldestFirst);
    EXPECT_EQ(*world.journal, (QStringList {"cameras 打开自动导入新照片", "permissions refresh off", "global 暂停"}));
    EXPECT_EQ(tile.count(), 2);
    EXPECT_EQ(model->tileSize(), 150);
    world.archive->writable = true;
    // Called twice with the same answer from the archive; the second call has no news and must not
    // pass the fact on again.
    model->feedVaultWritable();
    model->feedVaultWritable();
    EXPECT_EQ(world.journal->count("global 可用"), 1);
    EXPECT_EQ(model->preferenceFacts().at(3), (std::pair<QString, bool>("自动导入新照片", true)));
    // The file is written behind the assignments, so it can be read only after this has finished.
    runTask([&] { return model->preferencesWritten(); });
    const QSettings settings(world.settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(settings.value("autoImport").toString(), "true");
    EXPECT_EQ(settings.value("connectOnDemand").toString(), "true");
    EXPECT_EQ(settings.value("tileSize").toDouble(), 150);
    EXPECT_EQ(settings.value("sortOrder").toString(), "oldestFirst");
    const app::StoredPreferences read = app::readPreferences(world.settingsFile());
    EXPECT_TRUE(read.autoImport);
    EXPECT_EQ(read.sortOrder, app::GallerySort::oldestFirst);
}

// The view and download values start as the model's data gives them, and each notifies only when
// an assignment changes it.
TEST(AppModelProperties, ViewAndDownloadValuesStartAsGivenAndNotifyOnlyOnChange)
{
    ModelWorld world;
    auto model = world.make();
    const app::ModelState& state = model->state();
    EXPECT_FALSE(state.showManage);
    EXPECT_EQ(state.manageTab, app::ManageTab::devices);
    EXPECT_EQ(state.guidePage, app::GuidePage::permissions);
    EXPECT_FALSE(state.showDisplay);
    EXPECT_EQ(state.gridsAtTop, (std::set<Scope> {Scope::gallery, Scope::vault}));
    // Off at the start, like the other view switches; both grids, on the other hand, start at
    // their top.
    EXPECT_FALSE(state.mapImagery);
    EXPECT_FALSE(state.hoveredID || state.previewID || state.previewVersion || state.anchor);
    EXPECT_FALSE(state.closing || state.readingTimes || state.makingThumbnails);
    EXPECT_TRUE(state.newItems.isEmpty() && state.failedThumbnails.isEmpty() && state.thumbnailRevision.isEmpty());
    EXPECT_FALSE(state.pendingRemoval || state.pendingItemDeletion);
    EXPECT_TRUE(state.queue.isEmpty() && state.queueOrder.isEmpty() && state.partial.isEmpty());
    EXPECT_EQ(state.currentBase, 0u);
    EXPECT_EQ(state.batchDone, 0u);
    EXPECT_EQ(state.bytesPerSecond, 0);
    EXPECT_FALSE(state.downloadStop || state.downloadStopAlert);

    // The table below pairs each signal with a way to assign its property, so that one loop can
    // put them all through the same steps.
    AppModel& m = *model;
    // Each assigns a value other than the first one when asked, else the first one again.
    const std::vector<std::pair<void (AppModel::*)(), std::function<void(bool)>>> properties {
        {&AppModel::showManageChanged, [&](bool other) { m.setShowManage(other); }},
        {&AppModel::manageTabChanged,
         [&](bool other) { m.setManageTab(other ? app::ManageTab::sync : app::ManageTab::devices); }},
        {&AppModel::guidePageChanged,
         [&](bool other) { m.setGuidePage(other ? app::GuidePage::vault : app::GuidePage::permissions); }},
        {&AppModel::showDisplayChanged, [&](bool other) { m.setShowDisplay(other); }},
        {&AppModel::gridsAtTopChanged,
         [&](bool other) {
             m.setGridsAtTop(other ? std::set<Scope> {Scope::vault} : std::set<Scope> {Scope::gallery, Scope::vault});
         }},
        {&AppModel::mapImageryChanged, [&](bool other) { m.setMapImagery(other); }},
        {&AppModel::hoveredIDChanged,
         [&](bool other) { m.setHoveredID(other ? std::optional<uint64_t>(7) : std::nullopt); }},
        {&AppModel::previewIDChanged,
         [&](bool other) { m.setPreviewID(other ? std::optional<uint64_t>(7) : std::nullopt); }},
        {&AppModel::previewVersionChanged,
         [&](bool other) { m.setPreviewVersion(other ? std::optional(Version::raw) : std::nullopt); }},
        {&AppModel::closingChanged, [&](bool other) { m.setClosing(other); }},
        {&AppModel::readingTimesChanged, [&](bool other) { m.setReadingTimes(other); }},
        {&AppModel::newItemsChanged, [&](bool other) { m.setNewItems(other ? app::ItemIDs {7} : app::ItemIDs()); }},
        {&AppModel::anchorChanged, [&](bool other) { m.setAnchor(other ? std::optional<uint64_t>(0) : std::nullopt); }},
        {&AppModel::pendingRemovalChanged,
         [&](bool other) { m.setPendingRemoval(other ? std::optional(app::ItemIDs()) : std::nullopt); }},
        {&AppModel::pendingItemDeletionChanged,
         [&](bool other) { m.setPendingItemDeletion(other ? std::optional(app::ItemIDs {7}) : std::nullopt); }},
        {&AppModel::thumbnailRevisionChanged,
         [&](bool other) {
             m.setThumbnailRevision(other ? QHash<uint64_t, int> {{7, 1}} : QHash<uint64_t, int>());
         }},
        {&AppModel::failedThumbnailsChanged,
         [&](bool other) { m.setFailedThumbnails(other ? app::ItemIDs {7} : app::ItemIDs()); }},
        {&AppModel::makingThumbnailsChanged, [&](bool other) { m.setMakingThumbnails(other); }},
        {&AppModel::queueChanged,
         [&](bool other) {
             m.setQueue(other ? QHash<uint64_t, app::Versions> {{7, {Version::raw}}}
                              : QHash<uint64_t, app::Versions>());
         }},
        {&AppModel::queueOrderChanged,
         [&](bool other) { m.setQueueOrder(other ? QList<uint64_t> {7} : QList<uint64_t>()); }},
        {&AppModel::currentBaseChanged, [&](bool other) { m.setCurrentBase(other ? 5 : 0); }},
        {&AppModel::batchDoneChanged, [&](bool other) { m.setBatchDone(other ? 5 : 0); }},
        {&AppModel::partialChanged,
         [&](bool other) {
             m.setPartial(other ? QHash<uint64_t, uint64_t> {{7, 5}} : QHash<uint64_t, uint64_t>());
         }},
        {&AppModel::bytesPerSecondChanged, [&](bool other) { m.setBytesPerSecond(other ? 1e6 : 0); }},
        {&AppModel::downloadStopChanged,
         [&](bool other) { m.setDownloadStop(other ? std::optional(app::DownloadStop::noSpace) : std::nullopt); }},
        {&AppModel::downloadStopAlertChanged,
         [&](bool other) {
             m.setDownloadStopAlert(other ? std::optional(app::DownloadStop::cannotWrite) : std::nullopt);
         }},
    };
    for (size_t n = 0; n < properties.size(); ++n) {
        // The entries have no names, so a failure is traced by its position in the table.
        SCOPED_TRACE(n);
        const auto& [signal, assign] = properties[n];
        // The spy is new for each property and counts from zero: the starting value again gives 0,
        // another value twice gives 1, and going back gives 2.
        QSignalSpy changed(model.get(), signal);
        assign(false);
        EXPECT_EQ(changed.count(), 0);
        // Two entries go from no value to one that is itself zero or empty: an anchor of 0 and a
        // pending removal without ids. Both must notify, so being set has to be told apart from
        // what is set.
        assign(true);
        assign(true);
        EXPECT_EQ(changed.count(), 1);
        assign(false);
        EXPECT_EQ(changed.count(), 2);
    }
}

// The ignored problems are taken only as a whole: one value of another shape drops them all.
TEST(AppModelPreferences, IgnoredProblemsAreReadAsAWholeAndWritten)
{
    // An empty list is a valid value, so "share:/b" is kept with nothing in it. The cases below
    // show what spoils the whole map: a text in place of a list, a number inside a list, or no map
    // at all.
    const QVariantMap good {{"folder:/a", QStringList {"k1", "k2"}}, {"share:/b", QStringList()}};
    struct Case {
        const char* name;
        QVariant stored;
        QHash<QString, QStringList> ignored;
    };
    const QList<Case> cases {
        {"absent", QVariant(), {}},
        {"lists of texts", good, {{"folder:/a", {"k1", "k2"}}, {"share:/b", {}}}},
        {"one value a text", QVariantMap {{"folder:/a", QStringList {"k1"}}, {"share:/b", QStringLiteral("k2")}}, {}},
        {"one list holding a number", QVariantMap {{"folder:/a", QVariantList {QStringLiteral("k1"), 5}}}, {}},
        {"not a dictionary", QStringList {"k1"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelWorld world;
        // The settings object lives for this one statement and writes its file as it goes, so the
        // value is on disk before make() reads it.
        if (c.stored.isValid())
            QSettings(world.settingsFile(), QSettings::IniFormat).setValue("ignoredProblems", c.stored);
        auto model = world.make();
        EXPECT_EQ(model->state().ignored, c.ignored);
    }

    ModelWorld world;
    auto model = world.make();
    // Setting the same map twice notifies once, and after the write has finished the stored form
    // reads back as the same map.
    QSignalSpy changed(model.get(), &AppModel::ignoredChanged);
    const QHash<QString, QStringList> ignored {{"folder:/a", {"k1"}}};
    model->setIgnored(ignored);
    model->setIgnored(ignored);
    EXPECT_EQ(changed.count(), 1);
    runTask([&] { return model->preferencesWritten(); });
    EXPECT_EQ(app::readPreferences(world.settingsFile()).ignored, ignored);
}

// The camera, preview, download and vault values start empty, each notifies only when an
// assignment changes it, and the session and the in-place edits notify every time.
TEST(AppModelProperties, DeviceAndTransferValuesStartEmptyAndNotifyAsTheirRuleSays)
{
    ModelWorld world;
    auto model = world.make();
    const app::ModelState& state = model->state();
    EXPECT_FALSE(state.info || state.pendingCameraRemoval || state.session || state.sessionCamera);
    // Bluetooth wasn't turned on in this world, so there is no watcher; the construction test
    // above, with it on, finds one.
    EXPECT_FALSE(state.pairing || state.setupCamera || state.networkSetup || model->watcher());
    EXPECT_FALSE(state.flight || state.pendingPermanentDeletion || state.current || state.backupReport);
    EXPECT_FALSE(state.making || state.cleanup);
    EXPECT_FALSE(state.indexing || state.indexAgain || state.waitingForCheck || state.checkedMeanwhile);
    EXPECT_FALSE(state.downloadsHeld || state.restoredQueue);
    EXPECT_TRUE(state.onScreen.isEmpty() && state.rereading.isEmpty() && state.videoThumbnails.isEmpty());
    EXPECT_TRUE(state.wanted.isEmpty() && state.notNow.isEmpty() && state.queueSource.isEmpty());
    EXPECT_TRUE(state.samples.isEmpty() && state.backupBatch.isEmpty() && state.waitingForTime.isEmpty());
    EXPECT_TRUE(state.chosenPaths.isEmpty() && state.fetched.isEmpty() && state.ignored.isEmpty());
    EXPECT_EQ(state.flightSerial, 0);
    EXPECT_EQ(state.thumbnailsAtStart, 0);
    EXPECT_EQ(state.makeCursor, 0);
    EXPECT_EQ(state.format, kit::SyncFormat::both);
    // The label that goes with the starting format `both`.
    EXPECT_EQ(state.stillLabel, "JPEG/HEIF");
    EXPECT_FALSE(model->flightGeometry().frame(7));
    EXPECT_TRUE(model->flightGeometry().windowSize.isNull());

    AppModel& m = *model;
    // The values are made once out here so that assigning one twice assigns an equal value. That
    // matters most for the task group and the chosen paths, which are held by shared pointers:
    // made anew in each call, they would be different objects.
    const QUuid camera = QUuid::createUuid();
    const auto task = std::make_shared<kit::TaskGroup>();
    const auto chosen = std::make_shared<const app::ChosenPaths>(app::ChosenPaths {nullptr, {}});
    kit::CameraInfo cameraInfo;
    cameraInfo.model = QStringLiteral("ILCE-7CM2");
    kit::FileJob job;
    job.id = 7;
    app::BackupReport report;
    report.camera = QStringLiteral("A7C");
    // A flight with some content, so that it differs from no flight as well as from an empty one.
    app::Flight flight;
    flight.id = 7;
    flight.to = QRectF(0, 0, 10, 10);
    // Each assigns a value other than the first one when asked, else the first one again.
    const std::vector<std::pair<void (AppModel::*)(), std::function<void(bool)>>> properties {
        {&AppModel::infoChanged, [&](bool other) { m.setInfo(other ? std::optional(cameraInfo) : std::nullopt); }},
        {&AppModel::pendingCameraRemovalChanged,
         [&](bool other) { m.setPendingCameraRemoval(other ? std::optional(camera) : std::nullopt); }},
        {&AppModel::sessionCameraChanged,
         [&](bool other) { m.setSessionCamera(other ? std::optional(camera) : std::nullopt); }},
        {&AppModel::pairingChanged,
         [&](bool other) { m.setPairing(other ? std::optional(app::PairingStep::searching()) : std::nullopt); }},
        {&AppModel::setupCameraChanged,
         [&](bool other) { m.setSetupCamera(other ? std::optional(camera) : std::nullopt); }},
        {&AppModel::networkSetupChanged,
         [&](bool other) { m.setNetworkSetup(other ? std::optional(app::NetworkSetup()) : std::nullopt); }},
        {&AppModel::flightChanged, [&](bool other) { m.setFlight(other ? std::optional(flight) : std::nullopt); }},
        {&AppModel::damagedChanged, [&](bool other) { m.setDamaged(other ? app::ItemIDs {7} : app::ItemIDs()); }},
        {&AppModel::pendingPermanentDeletionChanged,
         [&](bool other) {
             m.setPendingPermanentDeletion(other ? std::optional(QList<kit::FileJob> {job}) : std::nullopt);
         }},
        {&AppModel::thumbnailsChanged, [&](bool other) { m.setThumbnails(other ? app::ItemIDs {7} : app::ItemIDs()); }},
        {&AppModel::thumbnailsCompleteChanged, [&](bool other) { m.setThumbnailsComplete(other); }},
        {&AppModel::currentChanged,
         [&](bool other) {
             m.setCurrent(other ? std::optional(app::ActiveDownload {7, "A", 0, 0}) : std::nullopt);
         }},
        {&AppModel::samplesChanged,
         [&](bool other) {
             m.setSamples(other ? QList<app::ProgressSample> {{QDateTime::fromSecsSinceEpoch(5), 10}}
                                : QList<app::ProgressSample>());
         }},
        {&AppModel::downloadsHeldChanged, [&](bool other) { m.setDownloadsHeld(other); }},
        {&AppModel::backupReportChanged,
         [&](bool other) { m.setBackupReport(other ? std::optional(report) : std::nullopt); }},
        {&AppModel::chosenPathsChanged,
         [&](bool other) {
             m.setChosenPaths(other ? QHash<uint64_t, std::shared_ptr<const app::ChosenPaths>> {{7, chosen}}
                                    : QHash<uint64_t, std::shared_ptr<const app::ChosenPaths>>());
         }},
        {&AppModel::fetchedChanged,
         [&](bool other) {
             m.setFetched(other ? QHash<uint64_t, app::Versions> {{7, {Version::raw}}}
                                : QHash<uint64_t, app::Versions>());
         }},
        {&AppModel::cleanupChanged, [&](bool other) { m.setCleanup(other ? task : nullptr); }},
    };
    for (size_t n = 0; n < properties.size(); ++n) {
        SCOPED_TRACE(n);
        const auto& [signal, assign] = properties[n];
        // The same steps as for the view values: 0 for the starting value, 1 after another value
        // twice, 2 after going back.
        QSignalSpy changed(model.get(), signal);
        assign(false);
        EXPECT_EQ(changed.count(), 0);
        assign(true);
        assign(true);
        EXPECT_EQ(changed.count(), 1);
        assign(false);
        EXPECT_EQ(changed.count(), 2);
    }

    // A session isn't compared with the one before, so null over null notifies both times.
    QSignalSpy session(model.get(), &AppModel::sessionChanged);
    m.setSession(nullptr);
    m.setSession(nullptr);
    EXPECT_EQ(session.count(), 2);

    QSignalSpy setup(model.get(), &AppModel::networkSetupChanged);
    m.editNetworkSetup([](app::NetworkSetup& edited) { edited.scanning = true; });
    EXPECT_EQ(setup.count(), 0); // none to edit
    m.setNetworkSetup(app::NetworkSetup());
    // An edit notifies whether or not it changes anything. One assignment and two edits make
    // three, although the first edit is empty.
    m.editNetworkSetup([](app::NetworkSetup&) {});
    m.editNetworkSetup([](app::NetworkSetup& edited) { edited.scanning = true; });
    EXPECT_EQ(setup.count(), 3);
    EXPECT_TRUE(state.networkSetup->scanning);

    // The same rule for the running download: the assignment, a real edit and an empty edit give
    // three notifications.
    QSignalSpy current(model.get(), &AppModel::currentChanged);
    m.setCurrent(app::ActiveDownload {7, "A", 0, 0});
    m.editCurrent([](app::ActiveDownload& edited) { edited.received = 5; });
    m.editCurrent([](app::ActiveDownload&) {});
    EXPECT_EQ(current.count(), 3);
    EXPECT_EQ(state.current->received, 5u);

    // The counter starts at 0 and is raised before it is returned, so the first serial is 1 and 0
    // stands for no flight yet.
    EXPECT_EQ(m.nextFlightSerial(), 1);
    EXPECT_EQ(m.nextFlightSerial(), 2);
}

TEST(AppModelAccessors, FollowTheVault)
{
    ModelWorld world;
    // Without a vault there is neither a folder nor a database, and both accessors have to say so
    // instead of reaching into an archive that isn't there.
    world.withVault = false;
    auto none = world.make();
    EXPECT_FALSE(none->vaultFolderURL());
    EXPECT_EQ(none->writableDatabase(), nullptr);

    ModelWorld shared;
    auto model = shared.make();
    shared.archive->cache = QStringLiteral("/cache/vault");
    EXPECT_EQ(model->vaultFolderURL(), QStringLiteral("/cache/vault"));
    // The archive is asked anew at each call: turning it read-only takes the database away at
    // once, and turning it back gives the same one again, with no reload between.
    shared.archive->writable = false;
    EXPECT_EQ(model->writableDatabase(), nullptr);
    shared.archive->writable = true;
    EXPECT_EQ(model->writableDatabase(), &shared.index());
}

TEST(AppModelAccessors, EveryVaultAssignmentNotifies)
{
    ModelWorld world;
    world.withVault = false;
    auto model = world.make();
    QSignalSpy replaced(model.get(), &AppModel::vaultReplaced);
    // The vault is already null, and the assignment still notifies.
    model->setVault(nullptr);
    EXPECT_EQ(replaced.count(), 1);
    auto archive = std::make_unique<FakeArchive>();
    archive->journal = world.journal;
    archive->copy = world.library;
    // The plain pointer is noted before ownership moves to the model, so that the archive can be
    // recognised afterwards.
    app::Archive* made = archive.get();
    model->setVault(std::move(archive));
    EXPECT_EQ(model->vault(), made);
    EXPECT_EQ(model->writableDatabase(), &world.index());
    model->setVault(nullptr);
    // Null, an archive, null again: three assignments and three notifications.
    EXPECT_EQ(replaced.count(), 3);
    EXPECT_EQ(model->vault(), nullptr);
}

TEST(AppModelThumbnails, StoreWritesTheLooseFileAndRecordsIt)
{
    ModelWorld world;
    addVaultShot(world.index(), QStringLiteral("2024/0001"), wallClock(2024, 5, 1));
    auto model = world.make();
    const kit::CameraItem item = still(QStringLiteral("2024/0001"), wallClock(2024, 5, 1));
    // The key contains a slash, which would name a folder in a path, so the file name has a bar in
    // its place.
    const QString file = world.library->thumbsFolder() + QStringLiteral("/2024|0001.heic");
    // A row that pointed into a pack comes to point at the loose file alone.
    world.index().sql().run(QStringLiteral("INSERT INTO thumbs (item_key, pack, offset, length) VALUES (?, ?, 40, 9)"),
                            {item.key, QStringLiteral("pack-1")});
    // Two pictures of different shape, so their data differ and the second round shows that an
    // existing file is replaced. It also meets a row that already points at the loose file, where
    // the first met one that pointed into a pack.
    for (const QByteArray& data : {app::ThumbnailMaking::encode(fixture::picture(64, 48), 85),
                                   app::ThumbnailMaking::encode(fixture::picture(48, 64), 85)}) {
        EXPECT_TRUE(runTask([&] { return model->storeThumbnailFile(data, item, model->vault()); }));
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), data);
        EXPECT_EQ(world.index().thumbnailKeys(), QSet<QString> {item.key});
        EXPECT_TRUE(world.index().packedThumbnails().isEmpty());
        // One row after each round means that storing updates the entry instead of adding a
        // second. The pack is null and both numbers are zero, so nothing of the old place in the
        // pack, 40 and 9, is left behind.
        EXPECT_EQ(world.index().sql().queryNumber(
                      QStringLiteral("SELECT COUNT(*) FROM thumbs WHERE pack IS NULL AND offset = 0 AND length = 0")),
                  1);
    }
}

TEST(AppModelThumbnails, NothingIsRecordedInAVaultThatIsNotWritable)
{
    ModelWorld world;
    addVaultShot(world.index(), "A", wallClock(2024, 5, 1));
    auto model = world.make();
    // Set after the model was made, so the recording itself has to look at the archive's state and
    // leave the index alone.
    world.archive->writable = false;
    runTask([&] { return model->recordThumbnailInIndex(still("A", wallClock(2024, 5, 1)), model->vault()); });
    EXPECT_TRUE(world.index().thumbnailKeys().isEmpty());
}
