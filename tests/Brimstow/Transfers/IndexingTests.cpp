/*
 * Exercises the pass that reads camera and lens metadata out of backed-up files and merges it into
 * both the model's state and the index database. The tests write small tagged photos into a vault
 * or cache folder, add matching rows to the index, and let make() or refreshIndex() bring about a
 * pass. A pass runs while the event loop turns, so after refreshIndex() a test waits for
 * indexing() to become false before it looks at shotInfo. Signal spies count the merges and show
 * which parts of the gallery were worked out again.
 */
#include "VaultWorld.h"

#include "BrimstowKit/Shots/MediaFixture.h"
#include "BrimstowKit/Shots/TiffFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace transferstest;
using modeltest::shot;

namespace {

// A JPEG of the camera model and lens, written at the vault path.
void taggedJpeg(const QString& file, const char* model, const char* lens)
{
    // The parent folder comes first, because callers name subfolders such as 2024 that may not
    // exist yet.
    QDir().mkpath(QFileInfo(file).path());
    // A fatal gtest assertion needs a function returning void and leaves only this helper: after a
    // failed write the calling test still runs on.
    ASSERT_TRUE(fixture::writeJpeg(file, fixture::picture(64, 48)));
    fixture::tagExif(file,
                     {{"Exif.Image.Model", model}, {"Exif.Photo.LensModel", lens}, {"Exif.Photo.FNumber", "4/1"}});
}

// Adds to VaultWorld the two steps the tests repeat: giving a key a backed-up file, and looking up
// the lens the model has merged for it.
struct IndexWorld : VaultWorld {
    // Records a downloaded file of the shot, made from the bytes.
    void record(const QString& key, Version version, const QString& path, const QByteArray& bytes = {})
    {
        // With no bytes just the rows are written, so a caller can put the file there before the
        // call, or afterwards to have it unreadable at first.
        if (!bytes.isEmpty())
            writeFile(vault + "/" + path, bytes);
        // A key recorded twice keeps its item and gains another backup, which is how "a" comes to
        // have both a still and a raw.
        if (!index().item(key))
            index().addImported(key, QString(), 1, 1, {{version, path, 3}});
        // The backup row holds the path relative to the vault folder, the same form
        // backupsNeedingExif() hands back.
        index().recordBackup(key, version, path, 3);
    }
    // Gives nullopt both for a shot with no merged metadata and for one whose metadata lacks a
    // lens, so tests for absence ask shotInfo.contains() instead.
    std::optional<QString> lensOf(const QString& key) const
    {
        const auto info = m().state().shotInfo.constFind(idOf(key));
        return info == m().state().shotInfo.cend() ? std::nullopt : info->lens;
    }
};

} // namespace

TEST(Indexing, ReadsJpegAndHeifPassesOverVideoAndPrefersTheStill)
{
    IndexWorld w;
    taggedJpeg(w.vault + "/2024/A.JPG", "ILCE-7M4", "FE 24-70mm F2.8 GM");
    w.record("a", Version::still, "2024/A.JPG");
    // The raw of the same shot says another lens: the still is read.
    taggedJpeg(w.vault + "/2024/A.ARW", "ILCE-7M4", "RAW LENS");
    w.record("a", Version::raw, "2024/A.ARW");
    ASSERT_TRUE(fixture::canWriteHeif());
    fixture::HeifExtras extras;
    // 0xA434 is the Exif LensModel tag, the same field taggedJpeg() sets by name. No camera model
    // goes into this file.
    extras.exifTiff = fixture::TiffBuilder().exif({fixture::ascii(0xA434, "FE 50mm F1.2 GM")});
    QDir().mkpath(w.vault + "/2024");
    ASSERT_TRUE(fixture::writeHeif(w.vault + "/2024/H.HIF", fixture::picture(64, 48), extras));
    w.record("h", Version::still, "2024/H.HIF");
    ASSERT_TRUE(fixture::writeMp4(w.vault + "/2024/C.MP4", QString()));
    w.record("c", Version::video, "2024/C.MP4");

    w.make();
    EXPECT_EQ(w.lensOf("a"), "FE 24-70mm F2.8 GM");
    EXPECT_EQ(w.lensOf("h"), "FE 50mm F1.2 GM");
    EXPECT_FALSE(w.m().state().shotInfo.contains(idOf("c")));
    // The HEIF brought a lens but no model, so the JPEG's model is the single entry.
    EXPECT_EQ(w.m().state().libraryModels, QStringList {"ILCE-7M4"});
    // The database is checked apart from the state: it is keyed by the shot's string key, the
    // state by idOf(key).
    const QHash<QString, kit::ShotInfo> stored = w.index().allShotInfo();
    EXPECT_EQ(stored.value("a").lens, "FE 24-70mm F2.8 GM");
    EXPECT_TRUE(stored.contains("h"));
    EXPECT_FALSE(stored.contains("c"));
    EXPECT_TRUE(w.index().backupsNeedingExif().isEmpty()) << "the next pass has nothing to read";
}

TEST(Indexing, ChunksOf200MergedOneByOne)
{
    IndexWorld w;
    // The model is made while the index is still empty, so the rows added below are left for the
    // refreshIndex() that the spy watches.
    w.make();
    const QString sample = w.vault + "/sample.JPG";
    taggedJpeg(sample, "ILCE-7M4", "FE 35mm");
    const QByteArray bytes = readFile(sample);
    for (int n = 0; n < 450; ++n)
        w.record(QStringLiteral("s%1").arg(n), Version::still, QStringLiteral("2024/S%1.JPG").arg(n), bytes);
    // One row whose file cannot be read keeps coming back.
    w.record("broken", Version::still, "2024/broken.JPG", "not a photo");

    QSignalSpy merges(&w.m(), &app::AppModel::shotInfoChanged);
    w.m().refreshIndex();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().indexing(); }));
    // 450 good rows and the broken one make 451, read in chunks of 200, 200 and 51. Even the
    // smallest has at least 50 readable files, so there are three merges wherever the broken row
    // falls.
    EXPECT_EQ(merges.count(), 3);
    EXPECT_EQ(w.lensOf("s449"), "FE 35mm");
    EXPECT_FALSE(w.m().state().shotInfo.contains(idOf("broken")));
    EXPECT_EQ(w.index().backupsNeedingExif(), (QList<kit::LibraryDatabase::KeyedPath> {{"broken", "2024/broken.JPG"}}));
}

// A chunk in which every read fails merges nothing and the pass goes on to the next one.
TEST(Indexing, AChunkWhoseReadsAllFailIsPassedOver)
{
    IndexWorld w;
    w.make();
    for (int n = 0; n < 200; ++n)
        w.record(QStringLiteral("b%1").arg(n), Version::still, QStringLiteral("2024/B%1.JPG").arg(n), "not a photo");
    taggedJpeg(w.vault + "/2024/Z.JPG", "ILCE-7M4", "FE 35mm");
    w.record("z", Version::still, "2024/Z.JPG");

    QSignalSpy merges(&w.m(), &app::AppModel::shotInfoChanged);
    w.m().refreshIndex();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().indexing(); }));
    // 201 rows make a chunk of 200 and a chunk of one. Only z can be read, so there is one merge
    // whichever chunk it lands in.
    EXPECT_EQ(merges.count(), 1) << "one of the two chunks gives nothing to merge";
    EXPECT_EQ(w.lensOf("z"), "FE 35mm");
    EXPECT_EQ(w.m().state().shotInfo.size(), 1);
    EXPECT_EQ(w.index().backupsNeedingExif().size(), 200) << "the unreadable files come back in the next pass";
}

// What a merge redoes depends on the filter: the listings for a filter by something the summaries
// hold, the facets alone for any other filter, nothing for the default one.
TEST(Indexing, TheMergeRedoesWhatTheFilterReads)
{
    using Filter = app::GalleryFilter;
    // Starts from a default filter and changes one thing, so a case shows the effect of that
    // criterion alone.
    const auto with = [](auto change) {
        Filter filter;
        change(filter);
        return filter;
    };
    const Filter::Range any {0, 100000};
    // A row pairs a filter with the signals its merge must raise: minRating = 1 expects
    // facetsChanged alone, a set ISO range expects listingsChanged as well. Kind only labels
    // failures.
    const struct {
        const char* kind;
        Filter filter;
        bool listings;
        bool facets;
    } cases[] = {
        {"default", Filter {}, false, false},
        {"formats", with([](Filter& f) { f.formats = {Filter::Format::jpeg}; }), false, true},
        {"sync", with([](Filter& f) { f.sync = Filter::Sync::synced; }), false, true},
        {"days", with([](Filter& f) { f.days.kind = Filter::Days::Kind::thisYear; }), false, true},
        {"favorite", with([](Filter& f) { f.favorite = Filter::Favorite::unmarked; }), false, true},
        {"rating", with([](Filter& f) { f.minRating = 1; }), false, true},
        {"models", with([](Filter& f) { f.models = {"ILCE-7M4"}; }), true, true},
        {"location", with([](Filter& f) { f.location.kind = Filter::Location::Kind::without; }), true, true},
        {"aperture", with([&](Filter& f) { f.aperture = any; }), true, true},
        {"exposure", with([&](Filter& f) { f.exposure = any; }), true, true},
        {"iso", with([&](Filter& f) { f.iso = any; }), true, true},
        {"focal", with([&](Filter& f) { f.focal = any; }), true, true},
        {"lenses", with([](Filter& f) { f.lenses = {"FE 35mm"}; }), true, true},
        {"looks", with([](Filter& f) { f.looks = {"Standard"}; }), true, true},
    };
    IndexWorld w;
    w.make();
    int n = 0;
    // One world serves all the cases, so each adds a fresh shot (s0, s1 and so on); without a new
    // file to read, a pass would have nothing to merge.
    for (const auto& [kind, filter, listings, facets] : cases) {
        // The shot is in the model before its file can be read; the pass reads it then.
        const QString key = QStringLiteral("s%1").arg(n);
        const QString path = QStringLiteral("2024/S%1.JPG").arg(n++);
        w.record(key, Version::still, path);
        w.reload();
        ASSERT_TRUE(w.m().state().byID.contains(idOf(key))) << kind;
        taggedJpeg(w.vault + "/" + path, "ILCE-7M4", "FE 35mm");
        w.m().setFilter(filter);
        // The spies start after setFilter(), so signals raised by the change of filter itself are
        // not counted as the merge's.
        QSignalSpy rebuilt(&w.m(), &app::AppModel::listingsChanged);
        QSignalSpy recounted(&w.m(), &app::AppModel::facetsChanged);
        w.m().refreshIndex();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().indexing(); })) << kind;
        // Proves that a merge took place; otherwise the default filter's expected silence could
        // just mean that nothing was read.
        ASSERT_EQ(w.lensOf(key), "FE 35mm") << kind;
        EXPECT_EQ(rebuilt.count() > 0, listings) << kind;
        EXPECT_EQ(recounted.count() > 0, facets) << kind;
    }
    // The rebuilt listing shows the shot its summary now lets through.
    w.m().setFilter(with([](Filter& f) { f.lenses = {"FE 85mm"}; }));
    w.record("late", Version::still, "2024/LATE.JPG");
    w.reload();
    // The shot is known but its lens is not, so the lens filter keeps it out until the pass has
    // read the file.
    EXPECT_FALSE(w.m().state().listings.at(app::Scope::vault).index.contains(idOf("late")));
    taggedJpeg(w.vault + "/2024/LATE.JPG", "ILCE-7M4", "FE 85mm");
    w.m().refreshIndex();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().indexing(); }));
    EXPECT_TRUE(w.m().state().listings.at(app::Scope::vault).index.contains(idOf("late")));
}

TEST(Indexing, RefreshesDuringAPassOweOneMoreAndNoneWithoutWrite)
{
    IndexWorld w;
    w.make();
    taggedJpeg(w.vault + "/2024/A.JPG", "ILCE-7M4", "FE 35mm");
    w.record("a", Version::still, "2024/A.JPG");
    w.m().refreshIndex();
    EXPECT_TRUE(w.m().indexing());
    // The requests made during a pass collapse into one flag, so ten of them owe a single further
    // pass.
    for (int n = 0; n < 10; ++n)
        w.m().refreshIndex();
    EXPECT_TRUE(w.m().state().indexAgain);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().indexing(); }));
    EXPECT_FALSE(w.m().state().indexAgain);
    EXPECT_EQ(w.lensOf("a"), "FE 35mm");

    // Another computer holds the vault: nothing starts and nothing is owed.
    w.archive().writable = false;
    w.m().refreshIndex();
    EXPECT_FALSE(w.m().indexing());
    EXPECT_FALSE(w.m().state().indexAgain);
}

TEST(Indexing, AShareVaultReadsOnlyWhatItsCacheHolds)
{
    IndexWorld w;
    taggedJpeg(w.cache + "/2024/A.JPG", "ILCE-7M4", "FE 35mm");
    w.index().addImported("a", QString(), 1, 1, {{Version::still, "2024/A.JPG", 3}});
    w.index().recordBackup("a", Version::still, "2024/A.JPG", 3);
    w.index().addImported("b", QString(), 1, 1, {{Version::still, "2024/B.JPG", 3}});
    w.index().recordBackup("b", Version::still, "2024/B.JPG", 3);
    // Passing true makes the vault a share, whose files are read from w.cache. Both shots have the
    // same kind of rows; only "a" has a file there.
    w.make(true);
    EXPECT_EQ(w.lensOf("a"), "FE 35mm");
    EXPECT_FALSE(w.m().state().shotInfo.contains(idOf("b")));
}

// A pass whose vault is switched while it reads must not show its metadata in the new vault.
TEST(Indexing, APassEndsWithItsVault)
{
    IndexWorld w;
    w.make();
    const QString sample = w.vault + "/sample.JPG";
    taggedJpeg(sample, "ILCE-7M4", "OLD VAULT LENS");
    const QByteArray bytes = readFile(sample);
    // 300 files take two chunks, and no event loop turns between refreshIndex() and setVault(), so
    // the switch comes while the pass is still under way.
    for (int n = 0; n < 300; ++n)
        w.record(QStringLiteral("s%1").arg(n), Version::still, QStringLiteral("2024/S%1.JPG").arg(n), bytes);
    w.m().refreshIndex();
    // The new vault's session, over a working copy of its own.
    auto next = std::make_unique<modeltest::FakeArchive>();
    next->journal = w.world.journal;
    next->copy = kit::VaultLibrary::open("folder-next", w.world.dir.filePath("copies-next"));
    // The session is moved into the model below, so the test keeps its own share of the working
    // copy to close it at the end.
    std::shared_ptr<kit::VaultLibrary> nextCopy = next->copy;
    w.m().setVault(std::move(next));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.m().indexing(); }));
    // The old vault's late reads must not land: only time can show they stay away.
    settle();
    // Holds for an empty shotInfo too: what counts is that no entry carries the old lens.
    for (const uint64_t id : w.m().state().shotInfo.keys())
        EXPECT_NE(w.m().state().shotInfo.value(id).lens, "OLD VAULT LENS");
    // The model lets go of the session before its working copy is closed.
    w.m().setVault(nullptr);
    nextCopy->close();
}
