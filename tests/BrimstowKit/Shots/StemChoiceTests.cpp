/*
 * Checks how a shot gets one common stem for its files when records or files may already hold the
 * wanted paths. run() calls choose() with hooks that answer from a World and note what they were
 * asked, so the tests see both the choice and the lookups it took. A taken stem sends all versions
 * on to the next counter, up to 99, unless a known path has fixed the stem. The remaining tests
 * cover the path helpers, the comparison of records, the probe of a real folder and the records
 * made from pending uploads.
 */
#include "BrimstowKit/Shots/StemChoice.h"

#include "BrimstowKit/Shots/CloudPlacement.h"
#include "BrimstowKit/Values/PathText.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"

#include "CardFileFixture.h"
#include "support/RunTask.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <memory>

using namespace kit;
using StemChoice::Choice;
using StemChoice::Occupant;
using Record = LibraryDatabase::StemRecord;

namespace {

// A shot of DSC01234 with a raw and a JPEG, taken at local 1,000,000 (created 2,000,000).
CameraItem shot(QString key = "2000000-DSC01234")
{
    CameraItem item(key, true, {});
    item.files[Version::raw] = fixture::cardFile("DCIM/100MSDCF/DSC01234.ARW", 500, 2'000'000, 1'000'000);
    item.files[Version::still] = fixture::cardFile("DCIM/100MSDCF/DSC01234.JPG", 100, 2'000'000, 1'000'000);
    return item;
}

// Both paths have the same stem and differ in the extension alone; the choice has to keep them
// together.
const StemChoice::Paths base = {{Version::raw, "CAM/DSC01234.ARW"}, {Version::still, "CAM/DSC01234.JPG"}};

// What the hooks answer, and what they were asked.
struct World {
    // The maps are keyed by the upper-cased path, and an entry under any other spelling is never
    // found. A path without an occupant is free, but one without a time reads as Failed, so a test
    // that places a file and wants a time must set it too.
    QList<Record> records;
    std::map<QString, Occupant> occupants; // by upper-cased path; default none
    std::map<QString, ShotTime::Read> times;
    QStringList stemsAsked;
    QStringList timesAsked;
    bool failRecords = false;
};

// The world and the path are parameters, not captures, so they live in the coroutine's own frame.
// The lambdas in run() just call this function; were they coroutines themselves, their captures
// would go away with the lambda object.
QCoro::Task<Occupant> occupantOf(std::shared_ptr<World> world, QString path)
{
    const auto it = world->occupants.find(path.toUpper());
    co_return it == world->occupants.end() ? Occupant::none() : it->second;
}

QCoro::Task<ShotTime::Read> timeOf(std::shared_ptr<World> world, QString path)
{
    world->timesAsked.append(path);
    const auto it = world->times.find(path.toUpper());
    co_return it == world->times.end() ? ShotTime::Read {ShotTime::Failed {}} : it->second;
}

Choice run(const std::shared_ptr<World>& world, const CameraItem& item, const StemChoice::Paths& known = {},
           const StemChoice::Paths& basePaths = base)
{
    StemChoice::RecordsHook records = [world](const QString& stem) {
        if (world->failRecords)
            throw std::runtime_error("database is locked");
        world->stemsAsked.append(stem);
        QList<Record> found;
        // Records are found by stem whatever their extension, and only if the stem is asked for in
        // upper case.
        for (const Record& r : world->records)
            if (deletingPathExtension(r.path).toUpper() == stem)
                found.append(r);
        return found;
    };
    StemChoice::OccupantHook occupant = [world](QString path) { return occupantOf(world, std::move(path)); };
    ShotTime::Reader time = [world](QString path, Version) { return timeOf(world, std::move(path)); };
    return runTask([&] { return StemChoice::choose(item, basePaths, known, records, occupant, time); });
}

// withCounter() leaves a path unchanged for 1, so at(1) equals base.
StemChoice::Paths at(int n)
{
    StemChoice::Paths paths;
    for (const auto& [v, p] : base)
        paths[v] = StemChoice::withCounter(p, n);
    return paths;
}

// The false marks a record that was not imported; together with the other key it makes the place
// OtherShot whatever its size or time.
Record foreign(const QString& path, Version version = Version::still, uint64_t size = 100)
{
    return Record {"1-OTHER", path, version, size, false, 1, 0, 0};
}

// The tests use three values of exact: 0 for a time never read, 1 for a time that was read, and 2
// for a file read and found without one.
Record imported(const QString& key, const QString& path, Version version, uint64_t size, int64_t exact,
                uint64_t created, uint64_t local)
{
    return Record {key, path, version, size, true, exact, created, local};
}

} // namespace

TEST(StemChoice, PathCounters)
{
    using Split = std::optional<std::pair<QString, int>>;
    // A counter runs from 2 to 99, written without a leading zero or a sign. Other endings belong
    // to the name itself, so the -100 file is not the hundredth copy of anything. A dash in a
    // folder name does not count.
    const std::pair<QString, Split> splits[] = {
        {"CAM/DSC01234-12.ARW", std::pair {QStringLiteral("CAM/DSC01234.ARW"), 12}},
        {"CAM/DSC01234-99.ARW", std::pair {QStringLiteral("CAM/DSC01234.ARW"), 99}},
        {"CAM/A-5", std::pair {QStringLiteral("CAM/A"), 5}},
        {"CAM/DSC01234-1.ARW", std::nullopt},
        {"CAM/DSC01234-100.ARW", std::nullopt},
        {"CAM/DSC01234-02.ARW", std::nullopt},
        {"CAM/DSC01234-+5.ARW", std::nullopt},
        {"CAM/DSC01234-.ARW", std::nullopt},
        {"CAM/DSC-01234.ARW", std::nullopt},
        {"CAM/DIR-3/A.ARW", std::nullopt},
    };
    for (const auto& [path, split] : splits)
        EXPECT_EQ(StemChoice::splitCounter(path), split) << path.toStdString();

    EXPECT_EQ(StemChoice::withCounter("CAM/A.ARW", 1), QStringLiteral("CAM/A.ARW"));
    EXPECT_EQ(StemChoice::withCounter("CAM/A.ARW", 2), QStringLiteral("CAM/A-2.ARW"));
    EXPECT_EQ(StemChoice::withCounter("CAM/A", 7), QStringLiteral("CAM/A-7"));

    // The comparison ignores case, and 1 stands for the base path itself. The extension has to
    // agree, and the second argument is taken as the base as it stands: its own -3 is not removed.
    EXPECT_EQ(StemChoice::counter("CAM/dsc01234.arw", "CAM/DSC01234.ARW"), 1);
    EXPECT_EQ(StemChoice::counter("CAM/dsc01234-3.arw", "CAM/DSC01234.ARW"), 3);
    EXPECT_EQ(StemChoice::counter("CAM/DSC01234 copy.ARW", "CAM/DSC01234.ARW"), std::nullopt);
    EXPECT_EQ(StemChoice::counter("CAM/DSC01234-3.JPG", "CAM/DSC01234.ARW"), std::nullopt);
    EXPECT_EQ(StemChoice::counter("CAM/DSC01234.ARW", "CAM/DSC01234-3.ARW"), std::nullopt);
}

TEST(StemChoice, MatchingRecords)
{
    const CameraItem item = shot();
    // No records is not a match, although nothing in an empty list contradicts the shot.
    EXPECT_FALSE(StemChoice::allMatch({}, item, base));
    // Each of the copies below changes one thing in this record. It already sits on the edge: the
    // path is in lower case, and the local time is exactly 2000 ms after the shot's.
    const Record good = imported("~1", "cam/dsc01234.arw", Version::raw, 500, 1, 0, 1'002'000);
    EXPECT_TRUE(StemChoice::recordMatches(good, item, base));
    Record late = good;
    late.local = 1'002'001;
    EXPECT_FALSE(StemChoice::recordMatches(late, item, base));
    Record unread = good;
    unread.exact = 0;
    EXPECT_FALSE(StemChoice::recordMatches(unread, item, base));
    Record noTime = good;
    noTime.exact = 2;
    EXPECT_FALSE(StemChoice::recordMatches(noTime, item, base)); // a photo needs a time
    Record elsewhere = good;
    elsewhere.path = "CAM/DSC01234-2.ARW";
    EXPECT_FALSE(StemChoice::recordMatches(elsewhere, item, base));
    EXPECT_FALSE(StemChoice::allMatch({good, late}, item, base));

    // The record's place: its own shot, another camera shot, or an imported one compared with
    // the camera file of its version (else the primary file, without counting the size).
    EXPECT_EQ(StemChoice::recordPlace(Record {item.key, "x", Version::raw}, item, false),
              (PlaceRule::Place {PlaceRule::Recorded {PlaceRule::ThisShot {}}}));
    EXPECT_EQ(StemChoice::recordPlace(foreign("x"), item, false),
              (PlaceRule::Place {PlaceRule::Recorded {PlaceRule::OtherShot {}}}));
    const Record clip = imported("~2", "CAM/DSC01234.MP4", Version::video, 100, 1, 0, 1'000'000);
    // The shot has no video file, so the clip's time is compared with the primary file and its
    // size is reported as different. The last true is the whole flag passed in, not something
    // worked out here.
    EXPECT_EQ(StemChoice::recordPlace(clip, item, true),
              (PlaceRule::Place {PlaceRule::Recorded {PlaceRule::Imported {PlaceRule::Time::matches, false, true}}}));
    // With no camera file to compare with, an imported record is treated as another shot's.
    EXPECT_EQ(StemChoice::recordPlace(clip, CameraItem("k", true, {}), true),
              (PlaceRule::Place {PlaceRule::Recorded {PlaceRule::OtherShot {}}}));
}

TEST(StemChoice, FreeBaseGivesTheBasePaths)
{
    auto world = std::make_shared<World>();
    EXPECT_EQ(run(world, shot()), Choice::pathsAt(base));
    EXPECT_EQ(world->stemsAsked, QStringList {"CAM/DSC01234"});
    // A free path needs no time read.
    EXPECT_TRUE(world->timesAsked.isEmpty());
}

TEST(StemChoice, AForeignRecordAtTheStemSendsEveryVersionOn)
{
    auto world = std::make_shared<World>();
    // The shot has no HIF file, so none of its paths clash with this one. The stem is still taken,
    // and the raw file moves on together with the JPEG.
    world->records = {foreign("CAM/DSC01234.HIF")};
    EXPECT_EQ(run(world, shot()), Choice::pathsAt(at(2)));
    EXPECT_EQ(world->stemsAsked, (QStringList {"CAM/DSC01234", "CAM/DSC01234-2"}));
}

TEST(StemChoice, EveryStemTaken)
{
    auto world = std::make_shared<World>();
    // Counter 1 gives the plain base path, so this fills each of the 99 stems the choice may try.
    for (int n = 1; n <= 99; ++n)
        world->records.append(foreign(StemChoice::withCounter("CAM/DSC01234.JPG", n)));
    EXPECT_EQ(run(world, shot()), Choice::full());
    EXPECT_EQ(world->stemsAsked.size(), 99);
    // With the stem fixed by a known path, the first foreign path fails the choice.
    world->stemsAsked.clear();
    // The known path fixes counter 3, so the choice may neither move on nor look at another stem,
    // and names the path in the way.
    EXPECT_EQ(run(world, shot(), {{Version::raw, "cam/dsc01234-3.arw"}}), Choice::failed("CAM/DSC01234-3.JPG"));
    EXPECT_EQ(world->stemsAsked, QStringList {"CAM/DSC01234-3"});
}

TEST(StemChoice, KnownPathsFixTheStem)
{
    auto world = std::make_shared<World>();
    // The raw file already at counter 3 pulls the JPEG there too, although the base is free. The
    // result is spelled as in base, not as in the known path.
    EXPECT_EQ(run(world, shot(), {{Version::raw, "CAM/dsc01234-3.arw"}}), Choice::pathsAt(at(3)));
    world->stemsAsked.clear();
    // This name is not the base with a counter, so it gives no counter to follow and the choice
    // stays at the base.
    EXPECT_EQ(run(world, shot(), {{Version::raw, "CAM/DSC01234 copy.ARW"}}), Choice::pathsAt(base));
    EXPECT_EQ(world->stemsAsked, QStringList {"CAM/DSC01234"});
    // The shot's own records at its stem are claimed.
    world->records = {Record {shot().key, "CAM/DSC01234-3.ARW", Version::raw, 500, false, 1, 0, 0}};
    EXPECT_EQ(run(world, shot(), {{Version::raw, "CAM/DSC01234-3.ARW"}}), Choice::pathsAt(at(3)));
}

TEST(StemChoice, UnrecordedFiles)
{
    struct Case {
        const char* name;
        Occupant occupant;
        ShotTime::Read read;
        Choice choice;
        int timeReads;
    };
    // Only the JPEG's path is occupied, yet the result covers both versions. A matching time with
    // another size fails, because that looks like the same shot with different contents. A time
    // that cannot be read gives unsure, since moving on could leave a second copy. An unfinished
    // or unknown occupant is settled without a time read.
    const Case cases[] = {
        {"unfinished download", Occupant::unfinished(), ShotTime::Failed {}, Choice::pathsAt(base), 0},
        {"same size, time within 2000 ms", Occupant::file(100), ShotTime::Time {0, 1'002'000}, Choice::pathsAt(base),
         1},
        {"another size", Occupant::file(99), ShotTime::Time {0, 1'000'000}, Choice::failed("CAM/DSC01234.JPG"), 1},
        {"another time", Occupant::file(100), ShotTime::Time {0, 1'002'001}, Choice::pathsAt(at(2)), 1},
        {"photo without a time", Occupant::file(100), ShotTime::None {}, Choice::pathsAt(at(2)), 1},
        {"unreadable time", Occupant::file(100), ShotTime::Failed {}, Choice::unsure("CAM/DSC01234.JPG"), 1},
        {"presence unknown", Occupant::unknown(), ShotTime::Failed {}, Choice::unsure("CAM/DSC01234.JPG"), 0},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps the count of time reads from adding up.
        auto world = std::make_shared<World>();
        world->occupants["CAM/DSC01234.JPG"] = c.occupant;
        world->times["CAM/DSC01234.JPG"] = c.read;
        EXPECT_EQ(run(world, shot()), c.choice) << c.name;
        EXPECT_EQ(world->timesAsked.size(), c.timeReads) << c.name;
    }
}

TEST(StemChoice, UnrecordedClipWithoutTimeOfTheSameSizeIsClaimed)
{
    CameraItem clip("3000-C0001", true, {});
    clip.files[Version::video] = fixture::cardFile("PRIVATE/M4ROOT/CLIP/C0001.MP4", 4000, 3000, 3000);
    const StemChoice::Paths paths = {{Version::video, "CAM/C0001.MP4"}};
    auto world = std::make_shared<World>();
    world->occupants["CAM/C0001.MP4"] = Occupant::file(4000);
    world->times["CAM/C0001.MP4"] = ShotTime::None {};
    // With no time in the file, the equal size of 4000 is enough for a clip. A photo in the same
    // situation moves on to the next stem.
    EXPECT_EQ(run(world, clip, {}, paths), Choice::pathsAt(paths));
}

TEST(StemChoice, ImportedRecords)
{
    const auto withRecords = [](QList<Record> records) {
        auto world = std::make_shared<World>();
        world->records = std::move(records);
        return world;
    };
    const Record matching = imported("~1", "CAM/DSC01234.JPG", Version::still, 100, 1, 0, 1'001'000);
    Record unread = matching;
    unread.exact = 0;
    // Never read: wait; a match with the stem free: taken over, so wait.
    EXPECT_EQ(run(withRecords({unread}), shot()), Choice::wait());
    EXPECT_EQ(run(withRecords({matching}), shot()), Choice::wait());
    // Fixed stem: a whole match is adopted (wait), a partial one fails.
    const StemChoice::Paths known = {{Version::raw, "CAM/DSC01234.ARW"}};
    EXPECT_EQ(run(withRecords({matching}), shot(), known), Choice::wait());
    Record otherFile = imported("~1", "CAM/DSC01234.MOV", Version::video, 5, 1, 0, 1'001'000);
    // The second record has no counterpart in the shot, so the records do not match as a whole. At
    // a fixed stem that turns the matching JPEG from adopted into failed.
    EXPECT_EQ(run(withRecords({matching, otherFile}), shot(), known), Choice::failed("CAM/DSC01234.JPG"));
}

TEST(StemChoice, FailWinsOverSkipAndBothOverWait)
{
    auto world = std::make_shared<World>();
    Record unread = imported("~1", "CAM/DSC01234.HIF", Version::still, 100, 0, 0, 0);
    world->records = {unread};
    world->occupants["CAM/DSC01234.ARW"] = Occupant::unknown();
    // The imported record alone would mean wait, and the unknown raw path outweighs it.
    EXPECT_EQ(run(world, shot()), Choice::unsure("CAM/DSC01234.ARW"));
    world->occupants["CAM/DSC01234.JPG"] = Occupant::file(1);
    world->times["CAM/DSC01234.JPG"] = ShotTime::Time {0, 1'000'000};
    // The raw path is still unknown, but the JPEG with the right time and the wrong size now
    // decides.
    EXPECT_EQ(run(world, shot()), Choice::failed("CAM/DSC01234.JPG"));
}

TEST(StemChoice, TheRecordsHooksErrorEndsTheChoice)
{
    auto world = std::make_shared<World>();
    world->failRecords = true;
    // An error from the records hook is passed on to the caller and not turned into a choice. A
    // failed lookup must not look like a stem without records.
    EXPECT_THROW(run(world, shot()), std::runtime_error);
}

TEST(StemChoice, ProbeOccupantOfAFolderVault)
{
    QTemporaryDir vault;
    QDir(vault.path()).mkpath("CAM");
    // The file is closed and its bytes written out when the lambda ends, so the probe sees the
    // full size. A failed ASSERT in here leaves just the lambda, not the test.
    const auto write = [&](const QString& path, const QByteArray& bytes) {
        QFile f(vault.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write("CAM/A.JPG", "12345");
    write("CAM/B.JPG", "1");
    ASSERT_TRUE(QFile::link(vault.filePath("CAM/A.JPG"), vault.filePath("CAM/L.JPG")));
    QDir(vault.path()).mkpath("CAM/F.JPG");

    EXPECT_EQ(StemChoice::probeOccupant("CAM/A.JPG", vault.path()), Occupant::file(5));
    // Nothing at the path counts as free, even when its folder is missing as well. Things that
    // exist but are not plain files, and paths that leave the vault, are unknown instead, so the
    // choice does not use them.
    EXPECT_EQ(StemChoice::probeOccupant("CAM/none.JPG", vault.path()), Occupant::none());
    EXPECT_EQ(StemChoice::probeOccupant("NOPE/none.JPG", vault.path()), Occupant::none());
    EXPECT_EQ(StemChoice::probeOccupant("CAM/L.JPG", vault.path()), Occupant::unknown());
    EXPECT_EQ(StemChoice::probeOccupant("CAM/F.JPG", vault.path()), Occupant::unknown());
    EXPECT_EQ(StemChoice::probeOccupant("../escape.JPG", vault.path()), Occupant::unknown());

    const QByteArray b = QFile::encodeName(vault.filePath("CAM/B.JPG"));
    // Not every file system takes the attribute, so both outcomes are accepted. Where it is set,
    // the mark comes before the size.
    if (::setxattr(b.constData(), UnfinishedMark::attribute, "", 0, 0) == 0)
        EXPECT_EQ(StemChoice::probeOccupant("CAM/B.JPG", vault.path()), Occupant::unfinished());
    else
        EXPECT_EQ(StemChoice::probeOccupant("CAM/B.JPG", vault.path()), Occupant::file(1)); // no xattrs here
}

TEST(StemChoice, PendingUploadsClaimTheirStemOnAShare)
{
    QTemporaryDir dir;
    LibraryDatabase library(dir.filePath("library.sqlite"));
    const QList<AppDatabase::Upload> uploads = {
        {"CAM/DSC01234.ARW", 500, "1-OTHER", Version::raw},
        {"CAM/DSC09999.ARW", 500, "2-ELSE", Version::raw},
    };
    // The new library has no records, so the single result has to come from the uploads, and the
    // one at DSC09999 is left out. A pending upload looks like a record of its own shot that was
    // not imported.
    const auto records = CloudPlacement::stemRecords("CAM/DSC01234", library, uploads);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.front(), (Record {"1-OTHER", "CAM/DSC01234.ARW", Version::raw, 500, false, 1, 0, 0}));

    // Another shot's pending upload sends the shot on; its own counts as its own.
    for (const QString& owner : {QStringLiteral("1-OTHER"), shot().key}) {
        auto world = std::make_shared<World>();
        world->records = {Record {owner, "CAM/DSC01234.ARW", Version::raw, 500, false, 1, 0, 0}};
        // The owner's key alone decides: the same path is claimed for the shot itself and sends it
        // to counter 2 for another.
        EXPECT_EQ(run(world, shot()), owner == shot().key ? Choice::pathsAt(base) : Choice::pathsAt(at(2)));
    }
}
