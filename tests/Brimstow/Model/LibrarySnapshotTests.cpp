#include "ModelFakes.h"
#include "Shots.h"

#include "Brimstow/Model/LibrarySnapshot.h"

#include "support/RunTask.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace modeltest;
using app::LibrarySnapshot;
using kit::Version;

namespace {

LibrarySnapshot sample()
{
    LibrarySnapshot snapshot;
    snapshot.key = {QStringLiteral("/copies/folder-A"), 7, 42, QUuid::createUuid(), 12, 3, 5};
    kit::CameraItem first = shot(QStringLiteral("first"), wallClock(2024, 5, 1),
                                 {{Version::raw, "DSC1.ARW", 5000}, {Version::still, "DSC1.JPG", 700}});
    first.files[Version::raw].format = 0xb101;
    first.files[Version::raw].uniqueID = 0x1234'5678'9abc;
    first.files[Version::raw].slot = 2;
    first.files[Version::raw].contentID = 9;
    first.localPaths.emplace(Version::raw, QStringLiteral("2024/05/01/DSC1 ü.ARW"));
    kit::CameraItem second = still(QStringLiteral("second"), wallClock(2024, 5, 2));
    second.onCard = false;
    second.camera.clear();
    snapshot.rows.shots = {first, second};
    kit::ShotInfo info;
    info.model = QStringLiteral("ILCE-7M4");
    info.lens = QString();
    info.aperture = 2.8;
    info.exposure = 1.0 / 250;
    info.iso = 800;
    info.focal = 35;
    info.focal35 = 52;
    info.latitude = -33.86;
    info.longitude = 151.2;
    info.look = QStringLiteral("ST");
    snapshot.rows.infos.insert(QStringLiteral("first"), info);
    snapshot.rows.infos.insert(QStringLiteral("second"), kit::ShotInfo());
    snapshot.rows.marks.insert(QStringLiteral("first"), kit::PhotoMark {true, 4});
    snapshot.rows.uploads = {{QStringLiteral("2024/05/02/DSC.JPG"), 700, QStringLiteral("second"), Version::still}};
    snapshot.linkedPaths = {QStringLiteral("2024/05/01/DSC1 ü.ARW")};
    return snapshot;
}

// Frames a payload again with a correct length and checksum, as a foreign writer could.
QByteArray reframed(QByteArray bytes)
{
    constexpr qsizetype header = 8 + 4 + 8 + 16;
    bytes.replace(8 + 4 + 8, 16, LibrarySnapshot::checksum(QByteArrayView(bytes).sliced(header)));
    return bytes;
}

TEST(LibrarySnapshotFile, KeepsEveryValueItReads)
{
    const LibrarySnapshot snapshot = sample();
    const auto decoded = LibrarySnapshot::decoded(snapshot.encoded());
    ASSERT_TRUE(std::holds_alternative<LibrarySnapshot>(decoded)) << std::get<QString>(decoded).toStdString();
    EXPECT_EQ(std::get<LibrarySnapshot>(decoded), snapshot);
    // Enough shots and photo information for several blocks, which are read side by side and
    // must come back whole and in order; cameras, models, lenses and looks repeat in runs of
    // several lengths, change from one shot to the next, and go missing, as a library's do.
    const QStringList lenses {QStringLiteral("FE 24-70mm F2.8 GM II"), QStringLiteral("FE 85mm F1.4 GM"),
                              QStringLiteral("FE 85mm F1.4 GM II"), QString()};
    LibrarySnapshot large = sample();
    for (int n = 0; n < 20'000; ++n) {
        const QString key = QStringLiteral("shot-") + QString::number(n);
        kit::CameraItem shot = still(key, wallClock(2024, 1, 1) + uint64_t(n) * 1000);
        shot.camera = n % 7 < 4 ? QStringLiteral("1234567") : QStringLiteral("123456");
        large.rows.shots.append(shot);
        kit::ShotInfo info;
        info.iso = n;
        if (n % 5 != 0)
            info.model = n % 3 == 0 ? QStringLiteral("ILCE-7M4") : QStringLiteral("ILCE-7CR");
        if (n % 11 != 0)
            info.lens = lenses.at(n / 2 % lenses.size());
        if (n % 13 < 9)
            info.look = n % 2 ? QStringLiteral("ST") : QStringLiteral("PT");
        large.rows.infos.insert(key, info);
    }
    const auto decodedLarge = LibrarySnapshot::decoded(large.encoded());
    ASSERT_TRUE(std::holds_alternative<LibrarySnapshot>(decodedLarge));
    EXPECT_EQ(std::get<LibrarySnapshot>(decodedLarge), large);
    const LibrarySnapshot::Seal seal {snapshot.key, {4096, 1'700'000'000'123'456'789, 0, 1'700'000'000'987'654'321}};
    const auto decodedSeal = LibrarySnapshot::decodedSeal(LibrarySnapshot::encodedSeal(seal));
    ASSERT_TRUE(std::holds_alternative<LibrarySnapshot::Seal>(decodedSeal));
    EXPECT_EQ(std::get<LibrarySnapshot::Seal>(decodedSeal), seal);
}

TEST(LibrarySnapshotFile, RefusesBytesItDidNotWrite)
{
    const QByteArray good = sample().encoded();
    struct Case {
        const char* name;
        std::function<QByteArray()> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", [] { return QByteArray(); }},
        {"a damaged byte",
         [&] {
             QByteArray bytes = good;
             bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x20);
             return bytes;
         }},
        {"truncated", [&] { return good.first(good.size() - 3); }},
        {"bytes after its end", [&] { return good + QByteArray("x"); }},
        {"another format version",
         [&] {
             QByteArray bytes = good;
             bytes[8] = 2;
             return bytes;
         }},
        {"a foreign file", [] { return QByteArray("SQLite format 3\0 and more than a header's worth of bytes", 56); }},
        {"a seal",
         [] {
             return LibrarySnapshot::encodedSeal({sample().key, {}});
         }},
        {"a count beyond what follows, checksum correct",
         [&] {
             // The count of shot blocks follows the key: its copy text (4 + 16 bytes), two numbers, the
             // session and three numbers.
             QByteArray bytes = good;
             const qsizetype count = 36 + 4 + 16 + 8 + 8 + 16 + 8 * 3;
             bytes[count + 3] = char(0x7f);
             return reframed(bytes);
         }},
        {"a version beyond the known ones, checksum correct",
         [&] {
             QByteArray bytes = good;
             // The last upload's version is the byte before the linked paths' count and path.
             const qsizetype last = bytes.size() - (4 + 4 + QByteArray("2024/05/01/DSC1 ü.ARW").size()) - 1;
             bytes[last] = 9;
             return reframed(bytes);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_TRUE(std::holds_alternative<QString>(LibrarySnapshot::decoded(test.bytes())));
    }
    EXPECT_TRUE(std::holds_alternative<QString>(LibrarySnapshot::decodedSeal(good)));
}

void addCardShot(kit::LibraryDatabase& index, const QString& key, uint64_t local, uint64_t size = 1000)
{
    index.recordCardShot(key, QStringLiteral("default"),
                         shot(key, local, {{Version::raw, "DSC.ARW", size}}, "default"));
}

void addVaultShot(kit::LibraryDatabase& index, const QString& key, uint64_t local)
{
    index.addImported(key, QString(), local, local, {{Version::still, key + QStringLiteral(".JPG"), 5}});
    index.recordBackup(key, Version::still, key + QStringLiteral(".JPG"), 5);
}

// A library with card and vault shots, photo information, marks and a pending upload.
void fill(ModelWorld& world)
{
    kit::LibraryDatabase& index = world.index();
    addCardShot(index, QStringLiteral("card"), wallClock(2024, 5, 3), 700);
    addVaultShot(index, QStringLiteral("vault"), wallClock(2024, 5, 1));
    addVaultShot(index, QStringLiteral("older"), wallClock(2023, 1, 9));
    index.addImported(QStringLiteral("waits"), QString(), wallClock(2024, 4, 1), wallClock(2024, 4, 1),
                      {{Version::raw, "waits.ARW", 5}});
    kit::ShotInfo info;
    info.lens = QStringLiteral("FE 35mm F1.8");
    info.aperture = 1.8;
    index.saveShotInfo(info, QStringLiteral("vault"));
    index.updateMarks({QStringLiteral("older")}, [](kit::PhotoMark& mark) { mark.rating = 3; });
    world.appDatabase->addUploads({{"waits.ARW", 5, "waits", Version::raw}});
}

// The folder where the world's models keep their start snapshots.
QString snapshotsOf(ModelWorld& world)
{
    return world.dir.filePath(QStringLiteral("snapshots"));
}

QString snapshotFileOf(ModelWorld& world)
{
    return LibrarySnapshot::fileOf(snapshotsOf(world), world.library->directory());
}

// A model of the world that keeps snapshots; with `readFails`, every read of the index fails, so
// that what it shows can only come from a snapshot.
std::unique_ptr<app::AppModel> makeModel(ModelWorld& world, bool readFails = false)
{
    app::AppServices services = world.services();
    services.snapshotFolder = snapshotsOf(world);
    if (readFails)
        services.libraryRead = [] { throw std::runtime_error("the index is not read in this test"); };
    return runTask([&] { return app::AppModel::make(std::move(services)); });
}

// Runs a model on the world's library until its snapshot is written, and ends it as a quit does.
app::ModelState runAndQuit(ModelWorld& world)
{
    auto model = makeModel(world);
    EXPECT_TRUE(testsupport::waitUntil([&] { return QFile::exists(snapshotFileOf(world)); }));
    EXPECT_TRUE(testsupport::waitUntil(testsupport::mainWorkDone));
    app::ModelState state = model->state();
    model->willTerminate();
    return state;
}

void expectSameLibrary(const app::ModelState& shown, const app::ModelState& read)
{
    EXPECT_EQ(shown.items, read.items);
    EXPECT_EQ(shown.byID, read.byID);
    EXPECT_EQ(shown.localTimes, read.localTimes);
    EXPECT_EQ(shown.waiting, read.waiting);
    EXPECT_EQ(shown.synced, read.synced);
    EXPECT_EQ(shown.shotInfo, read.shotInfo);
    EXPECT_EQ(shown.marks, read.marks);
    EXPECT_EQ(shown.linkedPaths, read.linkedPaths);
    EXPECT_EQ(shown.cardBytes, read.cardBytes);
    EXPECT_EQ(shown.cardFiles, read.cardFiles);
    EXPECT_EQ(shown.monthCounts.counts, read.monthCounts.counts);
    EXPECT_EQ(shown.libraryModels, read.libraryModels);
    ASSERT_EQ(shown.listings.size(), read.listings.size());
    for (const auto& [scope, listing] : read.listings)
        EXPECT_TRUE(shown.listings.at(scope) == listing) << int(scope);
}

TEST(StartSnapshot, AMatchingOneShowsTheStateOfTheFullReadBeforeTheIndexIsRead)
{
    ModelWorld world;
    fill(world);
    const app::ModelState read = runAndQuit(world);
    ASSERT_EQ(read.items.size(), 4);
    // Every read of the index fails now: what the gallery shows comes from the snapshot.
    auto model = makeModel(world, true);
    expectSameLibrary(model->state(), read);
    EXPECT_FALSE(model->state().listings.at(app::Scope::vault).sections.isEmpty());
    EXPECT_TRUE(testsupport::waitUntil(testsupport::mainWorkDone));
    EXPECT_TRUE(model->state().libraryReadFailed);
    EXPECT_EQ(model->state().items, read.items);
}

TEST(StartSnapshot, OneThatDoesNotMatchIsNeverUsed)
{
    enum class When { beforeTheQuit, afterTheSeal, withoutASeal };
    struct Case {
        const char* name;
        // Runs once the run has written its snapshot: before it quits, or after.
        std::function<void(ModelWorld&)> change;
        When when = When::afterTheSeal;
    };
    const auto rewrite = [](ModelWorld& world, const std::function<void(QByteArray&)>& edit) {
        QFile file(snapshotFileOf(world));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        edit(bytes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const std::vector<Case> cases = {
        {"the run ended without sealing it", [](ModelWorld&) {}, When::withoutASeal},
        {"a write it did not see",
         [](ModelWorld& world) { addVaultShot(world.index(), QStringLiteral("late"), wallClock(2024, 6, 1)); },
         When::beforeTheQuit},
        {"a write after the seal",
         [](ModelWorld& world) {
             // By another run, which opens the copy writable again.
             world.library->setReadOnly(false);
             addVaultShot(world.index(), QStringLiteral("late"), wallClock(2024, 6, 1));
         }},
        {"an upload it did not see",
         [](ModelWorld& world) {
             world.appDatabase->addUploads({{"late.JPG", 5, "vault", Version::raw}});
         },
         When::beforeTheQuit},
        {"an adoption",
         [](ModelWorld& world) {
             auto other = kit::VaultLibrary::open(QStringLiteral("folder-O"), world.dir.filePath(QStringLiteral("o")));
             const QString file = other->directory() + QStringLiteral("/library.sqlite");
             other->close();
             world.library->restoreCopy(file, QStringLiteral("0b6c1f2e-54a1-4c1e-9a0e-1b2c3d4e5f60"));
         },
         When::beforeTheQuit},
        {"a damaged byte",
         [&](ModelWorld& world) { rewrite(world, [](QByteArray& bytes) { bytes[bytes.size() - 9] ^= 1; }); }},
        {"truncated", [&](ModelWorld& world) { rewrite(world, [](QByteArray& bytes) { bytes.chop(100); }); }},
        {"another format version", [&](ModelWorld& world) { rewrite(world, [](QByteArray& bytes) { bytes[8] = 9; }); }},
        {"a foreign file",
         [&](ModelWorld& world) { rewrite(world, [](QByteArray& bytes) { bytes = QByteArray(4096, 'x'); }); }},
        {"another working copy's",
         [](ModelWorld& world) {
             // The same folder name under another base: the key names the other copy.
             auto other = kit::VaultLibrary::open(world.library->directory().section(u'/', -1),
                                                  world.dir.filePath(QStringLiteral("elsewhere")));
             LibrarySnapshot foreign;
             foreign.key.copy = other->directory();
             const auto identity = LibrarySnapshot::identityOf(other->directory());
             ASSERT_TRUE(identity);
             foreign.key.device = identity->first;
             foreign.key.inode = identity->second;
             foreign.rows.shots = {still(QStringLiteral("theirs"), wallClock(2020, 1, 1))};
             LibrarySnapshot::save(snapshotsOf(world), foreign);
             const auto files = LibrarySnapshot::filesOf(other->directory());
             ASSERT_TRUE(files);
             LibrarySnapshot::seal(snapshotsOf(world), {foreign.key, *files});
             other->close();
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ModelWorld world;
        fill(world);
        {
            auto model = makeModel(world);
            ASSERT_TRUE(testsupport::waitUntil([&] { return QFile::exists(snapshotFileOf(world)); }));
            ASSERT_TRUE(testsupport::waitUntil(testsupport::mainWorkDone));
            if (test.when == When::beforeTheQuit)
                test.change(world);
            if (test.when != When::withoutASeal)
                model->willTerminate();
        }
        if (test.when != When::beforeTheQuit)
            test.change(world);
        auto model = makeModel(world, true);
        EXPECT_TRUE(testsupport::waitUntil(testsupport::mainWorkDone));
        EXPECT_TRUE(model->state().items.isEmpty());
        EXPECT_TRUE(model->state().libraryReadFailed);
    }
}

// A start clears what a killed run's writes left in the folder, and refuses a snapshot file larger
// than any this program writes before reading it into memory (this one is sparse, far beyond
// what could be allocated).
TEST(StartSnapshot, TakeClearsCutWritesAndRefusesAnOversizedFile)
{
    ModelWorld world;
    const QString folder = snapshotsOf(world);
    const QString copy = world.library->directory();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = LibrarySnapshot::fileOf(folder, copy);
    const QString cut = folder + QStringLiteral("/.") + QFileInfo(file).fileName()
        + QStringLiteral(".6f1c2d3e-0000-4000-8000-00000000abcd.tmp");
    const QString other = folder + QStringLiteral("/notes.tmp");
    for (const QString& path : {cut, other}) {
        QFile made(path);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("partial");
    }
    QFile big(file);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(LibrarySnapshot::largestFile * 4096));
    big.close();
    EXPECT_FALSE(LibrarySnapshot::take(folder, copy));
    EXPECT_FALSE(QFile::exists(cut));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(other));
}

// A writer of the run on another thread (photo summaries, a cloud round's record) may reach the
// index while the run's end seals the snapshot. Its commit either comes before the seal reads the
// copy, and the seal does not vouch for the snapshot, or never comes: a trusted snapshot always
// shows what the index holds.
TEST(StartSnapshot, AWriteAsTheSealIsMadeNeverLeavesItTrusted)
{
    ModelWorld world;
    fill(world);
    bool tried = false;
    bool committed = false;
    world.sealing = [&] {
        tried = true;
        try {
            addVaultShot(world.index(), QStringLiteral("late"), wallClock(2024, 6, 1));
            committed = true;
        } catch (const kit::SQLite::Error&) {
        }
    };
    runAndQuit(world);
    world.sealing = nullptr;
    ASSERT_TRUE(tried);
    EXPECT_FALSE(committed);
    auto model = makeModel(world, true);
    EXPECT_TRUE(testsupport::waitUntil(testsupport::mainWorkDone));
    const qsizetype indexed = world.index().allItems().size();
    EXPECT_EQ(indexed, committed ? 5 : 4);
    EXPECT_EQ(model->state().items.size(), committed ? 0 : indexed);
}

// The reload that confirms a start from the snapshot patches it by the writes since it was taken
// when the copy's record of changes names them all, and reads every shot when the record cannot
// tell (a commit by another connection) or the shots to read by key are too many. A snapshot whose rating of one shot differs from the
// index, its seal still vouching for it, shows which: a patch keeps the rating of a shot no write
// named, a whole read gives the index's.
TEST(StartSnapshot, TheReloadsAfterItPatchItOnlyByWritesTheCopyRecorded)
{
    struct Case {
        const char* name;
        std::function<void(ModelWorld&)> favorVault; // empty: nothing is written
        bool patched;
    };
    const std::vector<Case> cases = {
        {"no write", nullptr, true},
        {"a write by this process to another shot",
         [](ModelWorld& world) { world.index().setFavorite({QStringLiteral("vault")}, true); }, true},
        {"a commit by another connection",
         [](ModelWorld& world) {
             kit::LibraryDatabase other(world.index().sql().path());
             other.setFavorite({QStringLiteral("vault")}, true);
             other.close();
         },
         false},
        {"more changed shots than a read by key takes",
         [](ModelWorld& world) {
             world.index().setFavorite({QStringLiteral("vault")}, true);
             QList<kit::AppDatabase::Upload> uploads;
             for (qsizetype n = 0; n < kit::LibraryDatabase::changedShotsLimit; ++n)
                 uploads.append({QStringLiteral("u%1.ARW").arg(n), 5, QStringLiteral("u%1").arg(n), Version::raw});
             world.appDatabase->addUploads(uploads);
         },
         false},
    };
    const uint64_t older = kit::CameraItem::idFor(u"older");
    const uint64_t vault = kit::CameraItem::idFor(u"vault");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ModelWorld world;
        fill(world);
        runAndQuit(world);
        {
            QFile file(snapshotFileOf(world));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            auto decoded = LibrarySnapshot::decoded(file.readAll());
            ASSERT_TRUE(std::holds_alternative<LibrarySnapshot>(decoded));
            LibrarySnapshot& snapshot = std::get<LibrarySnapshot>(decoded);
            ASSERT_EQ(snapshot.rows.marks.value(QStringLiteral("older")).rating, 3);
            snapshot.rows.marks[QStringLiteral("older")].rating = 5;
            LibrarySnapshot::save(snapshotsOf(world), snapshot);
        }
        auto model = makeModel(world);
        ASSERT_TRUE(testsupport::waitUntil(testsupport::mainWorkDone));
        EXPECT_FALSE(model->state().libraryReadFailed);
        // The confirming reload found no write since the snapshot was taken.
        EXPECT_EQ(model->state().marks.value(older).rating, 5);
        if (test.favorVault)
            test.favorVault(world);
        runTask([&] { return model->reloadLibrary(); });
        EXPECT_EQ(model->state().marks.value(vault).favorite, bool(test.favorVault));
        EXPECT_EQ(model->state().marks.value(older).rating, test.patched ? 5 : 3);
    }
}

// The links among a folder vault's paths that the snapshot holds were found by the run that wrote
// it: the reload that confirms a start from it looks at every path again, though it patches.
TEST(StartSnapshot, TheReloadAfterItLooksAtEveryPathForLinks)
{
    ModelWorld world;
    fill(world);
    const QString vault = world.dir.filePath(QStringLiteral("vault"));
    ASSERT_TRUE(QDir().mkpath(vault));
    world.vaultFolder = vault;
    for (const char* name : {"vault.JPG", "older.JPG", "waits.ARW"}) {
        QFile file(vault + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(runAndQuit(world).linkedPaths.isEmpty());
    QFile::remove(vault + QStringLiteral("/older.JPG"));
    ASSERT_TRUE(QFile::link(world.dir.filePath(QStringLiteral("app.sqlite")), vault + QStringLiteral("/older.JPG")));
    auto model = makeModel(world);
    ASSERT_TRUE(testsupport::waitUntil(testsupport::mainWorkDone));
    EXPECT_FALSE(model->state().libraryReadFailed);
    EXPECT_EQ(model->state().linkedPaths, QSet<QString> {"older.JPG"});
}

// The seal goes at start: a run that used the snapshot and then ended without sealing (a crash)
// leaves nothing that vouches for it; a distrusted snapshot is written again by the next read.
TEST(StartSnapshot, IsTrustedOncePerSealAndWrittenAgainAfterARead)
{
    ModelWorld world;
    fill(world);
    const app::ModelState read = runAndQuit(world);
    {
        auto model = makeModel(world, true);
        EXPECT_EQ(model->state().items, read.items);
        EXPECT_TRUE(testsupport::waitUntil(testsupport::mainWorkDone));
    }
    {
        auto model = makeModel(world, true);
        EXPECT_TRUE(testsupport::waitUntil(testsupport::mainWorkDone));
        EXPECT_TRUE(model->state().items.isEmpty());
        EXPECT_FALSE(QFile::exists(snapshotFileOf(world)));
    }
    const app::ModelState again = runAndQuit(world);
    EXPECT_EQ(again.items, read.items);
    auto model = makeModel(world, true);
    expectSameLibrary(model->state(), read);
}

} // namespace
