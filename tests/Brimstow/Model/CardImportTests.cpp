// The card import against the model's real working copy of an index.
#include "ModelFakes.h"
#include "Shots.h"

#include "BrimstowKit/PTPSession/CameraEmulator.h"
#include "BrimstowKit/PTPSession/SessionSupport.h"
#include "BrimstowKit/Storage/SQLite.h"

#include "support/PrivateBus.h"
#include "support/RunTask.h"
#include "support/StandardStreams.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace modeltest;
using app::AppModel;
using app::CardImport;
using kit::ContentFile;
using kit::Version;
using Health = app::Archive::Health;

namespace {

const QUuid camera("{aaaaaaaa-0000-0000-0000-000000000001}");
// The index files the camera's shots under this value, while the model's calls name the camera by
// its QUuid. The camera record made in ImportWorld ties the two together.
const QString key = QStringLiteral("4032198765");

// The content number sets a file's size and unique ID apart from the others: content 1 gives 1001
// bytes, content 3 gives 1003. The tests below that put an imported photo at a card file's place
// write the same sizes out as 1001 and 1002, so a change of the formula here has to be carried
// over to them.
ContentFile cardFile(const QString& name, uint32_t content, uint64_t local)
{
    ContentFile file;
    file.path = QStringLiteral("DCIM/100MSDCF/") + name;
    file.size = 1000 + content;
    file.format = 0xb101;
    file.uniqueID = 0x8000'0000'0000'0000ull + content;
    file.slot = 1;
    file.contentID = content;
    file.created = local;
    file.local = local;
    return file;
}

QList<ContentFile> threeShots()
{
    return {cardFile("DSC00001.JPG", 1, wallClock(2024, 5, 1)), cardFile("DSC00002.JPG", 2, wallClock(2024, 5, 2)),
            cardFile("DSC00003.JPG", 3, wallClock(2024, 5, 3))};
}

// A model with one paired camera, whose folder in the vault is CAM, and a vault folder inside the
// world's temporary directory. Tests reach the fakes and the index through world and the code
// under test through model.
struct ImportWorld {
    ModelWorld world;
    std::unique_ptr<AppModel> model;
    ImportWorld()
    {
        // The camera goes into the list before make(), so the model is made knowing it. The vault
        // then starts out consistent, the state in which an import queues new shots; a test that
        // needs another state sets it on world.archive afterwards.
        world.cameras.cameras = {pairedCamera(camera, "ILCE-7M4", key, std::nullopt, QStringLiteral("CAM"))};
        model = world.make();
        world.archive->folder = world.dir.filePath("vault");
        world.archive->state = Health::consistent;
    }
    // Runs one listing to its end and catches what it prints. With importing false the shots are
    // still recorded and reported, but not queued. The output is handed over only if the caller
    // asked for it, and it replaces what an earlier call left there, so each check sees the last
    // import alone.
    CardImport import(QList<ContentFile> listing, bool importing, QByteArray* said = nullptr)
    {
        CardImport result;
        const QByteArray out = testsupport::standardOutputOf(
            [&] { result = runTask([&] { return model->importListing(camera, listing, importing); }); });
        if (said)
            *said = out;
        return result;
    }
    // Tells how far the reading of a shot's capture time got: 0 means no result is saved and the
    // file is still to be read, 1 that a time was found, 2 that the file was read and holds none.
    int64_t exact(const QString& shot) const
    {
        return world.index().sql().queryNumber("SELECT time_exact FROM items WHERE key = ?", {shot});
    }
};

} // namespace

TEST(CardImport, ACameraWithoutARecordListsNothing)
{
    // The vault is consistent and importing is asked for, so the unknown camera ID alone is what
    // keeps the result at its default and the index empty.
    ImportWorld w;
    const CardImport result = runTask([&] { return w.model->importListing(QUuid::createUuid(), threeShots(), true); });
    EXPECT_EQ(result, CardImport {});
    EXPECT_EQ(w.world.index().sql().queryNumber("SELECT COUNT(*) FROM items"), 0);
}

TEST(CardImport, NewShotsAreFoundAndQueuedOnlyWhenImportingIntoACheckedVault)
{
    ImportWorld w;
    QByteArray said;
    CardImport result = w.import(threeShots(), false, &said);
    EXPECT_EQ(w.model->state().newItems.size(), 3);
    EXPECT_TRUE(said.contains("Card has 3 new shots.")) << said.toStdString();
    EXPECT_FALSE(said.contains("Not importing"));
    // backlog and queued are separate answers: the three shots still have to be fetched, but this
    // call put none of them in the queue.
    EXPECT_FALSE(result.queued);
    EXPECT_TRUE(result.backlog);
    EXPECT_TRUE(w.model->state().queue.isEmpty());

    // Nothing new the second time.
    w.import(threeShots(), true, &said);
    EXPECT_TRUE(w.model->state().newItems.isEmpty());
    EXPECT_FALSE(said.contains("new shots"));

    // New shots while the vault is being checked are not queued.
    w.world.archive->state = Health::checking;
    QList<ContentFile> more = threeShots() << cardFile("DSC00004.JPG", 4, wallClock(2024, 5, 4));
    result = w.import(more, true, &said);
    EXPECT_TRUE(said.contains("Not importing new shots: the vault is not checked against its folder yet."));
    EXPECT_FALSE(result.queued);

    // In a checked vault they are.
    w.world.archive->state = Health::consistent;
    // Only the fifth shot is new to the index by now. The first three were recorded by the first
    // listing and the fourth while the vault was being checked, and a shot already recorded is not
    // queued by a later listing, so the queue gets one entry and not five.
    more << cardFile("DSC00005.JPG", 5, wallClock(2024, 5, 5));
    result = w.import(more, true);
    EXPECT_TRUE(result.queued);
    ASSERT_EQ(w.model->state().queue.size(), 1);
}

// A camera with a card in each slot: the import lists both, so the second card's shots are
// recorded and found new like the first's, and the camera is not backed up while they are not.
TEST(CardImport, TheImportListsEveryCardSlotTheCameraHas)
{
    testsupport::CardFolder first;
    testsupport::CardFolder second;
    first.add(QStringLiteral("DCIM/100MSDCF/DSC00001.JPG"), 2000, 1'777'600'000);
    second.add(QStringLiteral("DCIM/100MSDCF/DSC00002.JPG"), 3000, 1'777'700'000);
    second.add(QStringLiteral("DCIM/100MSDCF/DSC00003.JPG"), 4000, 1'777'800'000);
    // The place of a folder in this list gives its slot number, counted from 1: the rows read back
    // below have DSC00001 in slot 1 and the other two in slot 2.
    testsupport::CameraEmulator emulator({first.path(), second.path()});
    auto session =
        std::make_shared<kit::PTPSession>(QStringLiteral("127.0.0.1"), emulator.port(), testsupport::testGUID);
    runTask([&] { return testsupport::connectSession(*session); });

    ImportWorld w;
    CardImport result;
    const QByteArray said = testsupport::standardOutputOf(
        [&] { result = runTask([&] { return w.model->importNewShots(camera, session, false, std::nullopt); }); });
    EXPECT_TRUE(said.contains("Card has 3 new shots.")) << said.toStdString();
    EXPECT_TRUE(result.backlog);
    const QList<QString> recorded = w.world.index().sql().queryList<QString>(
        QStringLiteral("SELECT slot || ' ' || path FROM files ORDER BY path"), {},
        [](const kit::SQLite::Row& row) { return row.text(0).value_or(QString()); });
    EXPECT_EQ(
        recorded,
        (QList<QString> {QStringLiteral("1 DCIM/100MSDCF/DSC00001.JPG"), QStringLiteral("2 DCIM/100MSDCF/DSC00002.JPG"),
                         QStringLiteral("2 DCIM/100MSDCF/DSC00003.JPG")}));
    EXPECT_FALSE(w.model->cardFullyBackedUp(camera));
}

TEST(CardImport, AVaultThatCannotBeWrittenRecordsNothing)
{
    ImportWorld w;
    // The vault stays consistent, so this is the write check alone. It comes before the recording:
    // not even the rows that a listing without importing leaves behind are made.
    w.world.archive->writable = false;
    const CardImport result = w.import(threeShots(), true);
    EXPECT_FALSE(result.queued);
    EXPECT_EQ(w.world.index().sql().queryNumber("SELECT COUNT(*) FROM items"), 0);
}

TEST(CardImport, ACardIsBackedUpWhenEveryVersionOfItsShotsIsInTheVault)
{
    ImportWorld w;
    // With no recorded shots there is nothing left to back up, so the answer is true, both for the
    // paired camera and for an ID that is not in the list. True therefore does not prove that a
    // card was ever listed.
    EXPECT_TRUE(w.model->cardFullyBackedUp(camera));
    EXPECT_TRUE(w.model->cardFullyBackedUp(QUuid::createUuid()));
    w.world.index().recordCardShot("one", key, still("one", wallClock(2024, 5, 1)));
    // The rows were written straight into the index, past the model, which sees them only after a
    // reload. The same holds for the backup recorded next.
    runTask([&] { return w.model->reloadLibrary(); });
    EXPECT_FALSE(w.model->cardFullyBackedUp(camera));
    w.world.index().recordBackup("one", Version::still, "CAM/DCIM/100MSDCF/DSC.JPG", 1000);
    runTask([&] { return w.model->reloadLibrary(); });
    EXPECT_TRUE(w.model->cardFullyBackedUp(camera));
}

TEST(CardImport, ASupersededShotHandsItsQueueEntryToTheCardShot)
{
    ImportWorld w;
    AppModel& model = *w.model;
    // Two card shots take over from imported ones. "card" has a raw and a still version with only
    // the raw backed up, so its still is left to fetch; "full" has one version, and that is backed
    // up.
    w.world.index().recordCardShot(
        "card", key, shot("card", wallClock(2024, 5, 1), {{Version::raw, "A.ARW"}, {Version::still, "A.JPG"}}, key));
    w.world.index().recordCardShot("full", key, still("full", wallClock(2024, 5, 2)));
    w.world.index().recordBackup("card", Version::raw, "CAM/A.ARW", 1000);
    w.world.index().recordBackup("full", Version::still, "CAM/B.JPG", 1000);
    runTask([&] { return model.reloadLibrary(); });
    const uint64_t old = kit::CameraItem::idFor(u"~old");
    const uint64_t gone = kit::CameraItem::idFor(u"~gone");
    const uint64_t card = kit::CameraItem::idFor(u"card");
    // The entry of ~old asks for raw and still. Its heir already has the raw, so only the still
    // moves over. The entry of ~gone asks for a still its heir has, so it disappears. Entry 1 is
    // part of no decision and has to stay as it is.
    model.setQueue({{1, {Version::raw}}, {old, {Version::raw, Version::still}}, {gone, {Version::still}}});
    model.setQueueOrder({1, old, gone});
    model.setQueueSource({{old, kit::QueueSource::automatic}});
    model.setFailures({{old, "failed"}});

    const QByteArray said = testsupport::standardOutputOf([&] {
        model.applyImportDecisions({{"~old", "card"}, {"~gone", "full"}});
    });
    EXPECT_TRUE(said.contains("A is the photo imported at its place; the rest stays queued.")) << said.toStdString();
    EXPECT_TRUE(said.contains("DSC is the photo imported at its place; nothing is left to download."));
    EXPECT_EQ(model.state().queue, (QHash<uint64_t, app::Versions> {{1, {Version::raw}}, {card, {Version::still}}}));
    // The heir takes the old entry's place in the order, and its source goes along with it. The
    // old failure is dropped and not handed on.
    EXPECT_EQ(model.state().queueOrder, (QList<uint64_t> {1, card}));
    EXPECT_EQ(model.state().queueSource.value(card), kit::QueueSource::automatic);
    EXPECT_TRUE(model.state().failures.isEmpty());
    // The app database's queue follows off the main thread.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.world.appDatabase->queuedShots().isEmpty(); }));
    const QList<kit::AppDatabase::QueuedShot> stored = w.world.appDatabase->queuedShots();
    // The stored queue names shots by key. Entry 1 was made up as a bare number with no shot
    // behind it, so only the card shot is found there.
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].key, "card");
    EXPECT_EQ(stored[0].versions, (std::set<Version> {Version::still}));
}

TEST(CardImport, CaptureTimesAreSavedInOneTransaction)
{
    ImportWorld w;
    kit::LibraryDatabase& index = w.world.index();
    for (const char* shot : {"~1", "~2", "~3"})
        index.addImported(shot, {}, 5, 5, {{Version::still, QString(shot) + ".JPG", 10}});
    // One read of each outcome: a time found gives 1, a file without one gives 2, and a failed
    // read leaves 0, so that file is tried again.
    const QList<std::pair<QString, kit::ShotTime::Read>> reads {
        {"~1", kit::ShotTime::Time {100, 200}}, {"~2", kit::ShotTime::None {}}, {"~3", kit::ShotTime::Failed {}}};
    index.transaction([&] { AppModel::saveShotTimes(reads, index); });
    EXPECT_EQ(w.exact("~1"), 1);
    EXPECT_EQ(w.exact("~2"), 2);
    EXPECT_EQ(w.exact("~3"), 0);

    // A None read would turn the 0 of ~3 into 2. The index refuses the write, the error reaches
    // the caller instead of being swallowed, and the value stays 0.
    index.sql().setReadOnly(true);
    const QList<std::pair<QString, kit::ShotTime::Read>> later {{"~3", kit::ShotTime::None {}}};
    EXPECT_ANY_THROW(index.transaction([&] { AppModel::saveShotTimes(later, index); }));
    index.sql().setReadOnly(false);
    EXPECT_EQ(w.exact("~3"), 0);
}

namespace {

// An imported photo without a capture time at the place where the card's DSC00001.JPG goes.
struct TimedWorld : ImportWorld {
    // The path is the camera's folder CAM followed by the card path of DSC00001.JPG, which is how
    // a card file's place in the vault is found. The file must really exist, since its content is
    // read; the text in it leads to the result 2, read but without a time.
    TimedWorld()
    {
        const QString path = QStringLiteral("CAM/DCIM/100MSDCF/DSC00001.JPG");
        QDir().mkpath(world.dir.filePath("vault/CAM/DCIM/100MSDCF"));
        QFile file(world.dir.filePath("vault/") + path);
        file.open(QIODevice::WriteOnly);
        file.write("no capture time in here");
        file.close();
        world.index().addImported("~1", {}, 5, 5, {{Version::still, path, 1001}});
        world.index().recordBackup("~1", Version::still, path, 1001);
    }
};

} // namespace

TEST(CardImport, TheTimesAtTheCardsPlacesAreReadFirst)
{
    TimedWorld w;
    const QByteArray said = testsupport::standardOutputOf([&] {
        runTask(
            [&] { return w.model->readTimesAtCardPlaces(threeShots(), *w.model->cameraList().record(camera), {}); });
    });
    // Of the three places on the card only the first holds an imported shot, hence 1. A file
    // without a capture time counts as read, not as unreadable.
    EXPECT_TRUE(said.contains("Read the capture time of 1 imported shots at the card's places, 0 unreadable."))
        << said.toStdString();
    EXPECT_EQ(w.exact("~1"), 2);
    EXPECT_FALSE(w.model->readingTimes());
}

TEST(CardImport, TimesReadForAVaultLeftMeanwhileAreNotSaved)
{
    // The vault goes, or another one over the same index comes, before the times are saved.
    for (const bool another : {false, true}) {
        SCOPED_TRACE(another);
        TimedWorld w;
        auto read = startTask(
            [&] { return w.model->readTimesAtCardPlaces(threeShots(), *w.model->cameraList().record(camera), {}); });
        // The places are asked for off the main thread; the switch comes before the times.
        std::unique_ptr<app::Archive> next;
        if (another) {
            // The new archive shares the journal, the index copy and the folder with the old one.
            // The times would fit it just as well, so the test shows that a change of the archive
            // itself is enough to drop them.
            auto made = std::make_unique<FakeArchive>();
            made->journal = w.world.journal;
            made->copy = w.world.library;
            made->folder = w.world.archive->folder;
            next = std::move(made);
        }
        w.model->setVault(std::move(next));
        const QByteArray said = testsupport::standardOutputOf([&] { runTask(std::move(read)); });
        EXPECT_TRUE(said.contains("Cannot read the capture time of the imported shots at the card's places: "))
            << said.toStdString();
        EXPECT_EQ(w.exact("~1"), 0);
        // The flag has to fall on the failing path too, or the model would go on showing a repair
        // that is over.
        EXPECT_FALSE(w.model->readingTimes());
    }
}

// The index refuses the times of one of two imported shots: the error is told, neither time is
// kept (they are read again at the next listing), and the listing is recorded all the same,
// leaving the imported shots their files.
TEST(CardImport, TimesThatCannotBeSavedAreToldAndKeptForTheNextRead)
{
    TimedWorld w;
    kit::LibraryDatabase& index = w.world.index();
    const QString second = QStringLiteral("CAM/DCIM/100MSDCF/DSC00002.JPG");
    QFile file(w.world.dir.filePath("vault/") + second);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no capture time in here either");
    file.close();
    index.addImported("~2", {}, 5, 5, {{Version::still, second, 1002}});
    index.recordBackup("~2", Version::still, second, 1002);
    // ABORT undoes only the statement that hit the trigger. That ~1 also stays at 0 is due to the
    // transaction around both updates, which is rolled back when the error leaves it.
    index.sql().run("CREATE TEMP TRIGGER refuse_times BEFORE UPDATE OF time_exact ON items WHEN NEW.key = '~2' "
                    "BEGIN SELECT RAISE(ABORT, 'no room for times'); END");

    QByteArray said;
    w.import(threeShots(), false, &said);
    EXPECT_TRUE(said.contains("Cannot read the capture time of the imported shots at the card's places: "))
        << said.toStdString();
    EXPECT_TRUE(said.contains("no room for times")) << said.toStdString();
    EXPECT_FALSE(said.contains("Read the capture time of")) << said.toStdString();
    EXPECT_FALSE(w.model->readingTimes());
    EXPECT_EQ(w.exact("~1"), 0) << "saved with the other one or not at all";
    EXPECT_EQ(w.exact("~2"), 0);
    EXPECT_EQ(index.filesNeedingTime().size(), 2);
    EXPECT_EQ(index.sql().queryNumber("SELECT COUNT(*) FROM items WHERE camera = ?", {key}), 3);
    EXPECT_EQ(index.backupPaths("~1"),
              (std::map<Version, QString> {{Version::still, "CAM/DCIM/100MSDCF/DSC00001.JPG"}}));
    EXPECT_EQ(index.backupPaths("~2"), (std::map<Version, QString> {{Version::still, second}}));

    index.sql().run("DROP TRIGGER refuse_times");
    // Both shots still had 0, so the same listing reads both again, although its card shots are no
    // longer new.
    w.import(threeShots(), false, &said);
    EXPECT_TRUE(said.contains("Read the capture time of 2 imported shots at the card's places, 0 unreadable."))
        << said.toStdString();
    EXPECT_EQ(w.exact("~1"), 2);
    EXPECT_EQ(w.exact("~2"), 2);
}

// An import reads the library's shots without copying them, so the table of filter fields made
// with the library still fits it, and the filter change after the import reads that table.
TEST(CardImport, TheFilterAfterAnImportReadsTheTableMadeWithTheLibrary)
{
    ImportWorld w;
    w.import(threeShots(), false);
    const app::ModelState& state = w.model->state();
    ASSERT_EQ(state.items.size(), 3);
    ASSERT_TRUE(state.shotFields && state.shotFields->isFor(state.items, state.shotInfo, state.cameras.names));
    // The state is held by reference, so the pointer compared after the filter change is the
    // current one: it is equal only if the filter kept this table.
    const app::ShotFields* table = state.shotFields.get();
    app::GalleryFilter favorites;
    favorites.favorite = app::GalleryFilter::Favorite::favorites;
    runInTask([&] { w.model->setFilter(favorites); });
    EXPECT_EQ(state.shotFields.get(), table);
    // None of the imported shots is a favorite. The empty listing shows that the filter was
    // applied and the table was not kept merely because nothing happened.
    EXPECT_TRUE(w.model->listing(app::Scope::vault).shown.isEmpty());
}
