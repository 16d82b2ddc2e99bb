/*
 * Checks how ratings and hearts travel from the model to the index and, for shots with a raw file,
 * on to an XMP sidecar in the vault. Each test records shots and files first, then calls make()
 * and works through the model. Ratings are awaited as tasks, while toggled hearts change the model
 * at once and are stored later, so those tests wait for the index. The sidecar is read back with
 * exiv2, independently of the code that wrote it. Failures are forced with a vault that is not
 * writable, a renamed table and links leading outside.
 */
#include "VaultWorld.h"

#include "support/StandardStreams.h"

#include <exiv2/exiv2.hpp>

#include <gtest/gtest.h>

using namespace transferstest;
using app::ItemIDs;
using modeltest::shot;

namespace {

// The rating another photo program reads from the sidecar: exiv2's Xmp.xmp.Rating, or none.
std::optional<int> sidecarRating(const QString& sidecar)
{
    // A missing sidecar gives no value, which keeps it apart from a sidecar that holds the rating
    // 0.
    if (!QFileInfo::exists(sidecar))
        return std::nullopt;
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(sidecar).toStdString());
    // exiv2 fills the XMP data only when the metadata is read; before that the search below would
    // find nothing.
    image->readMetadata();
    const auto found = image->xmpData().findKey(Exiv2::XmpKey("Xmp.xmp.Rating"));
    // A sidecar without a rating also counts as none, and the end iterator must not be
    // dereferenced.
    if (found == image->xmpData().end())
        return std::nullopt;
    return int(found->toLong());
}

// "raw" with its raw and still in the vault, "jpeg" with its still only, "other" with its raw.
struct RatingWorld : VaultWorld {
    // Everything is recorded before make() is called, so a test can still add shots or replace
    // files between the two.
    RatingWorld()
    {
        index().recordCardShot("raw", "cam",
                               shot("raw", 1, {{Version::raw, "R.ARW", 3}, {Version::still, "R.JPG", 3}}));
        index().recordBackup("raw", Version::raw, "2024/R.ARW", 3);
        index().recordBackup("raw", Version::still, "2024/R.JPG", 3);
        index().recordCardShot("jpeg", "cam", shot("jpeg", 1, {{Version::still, "J.JPG", 3}}));
        index().recordBackup("jpeg", Version::still, "2024/J.JPG", 3);
        index().recordCardShot("other", "cam", shot("other", 1, {{Version::raw, "O.ARW", 3}}));
        index().recordBackup("other", Version::raw, "2024/O.ARW", 3);
        // Three bytes are written to each file, the size recorded for it in the index.
        for (const char* file : {"/2024/R.ARW", "/2024/R.JPG", "/2024/J.JPG", "/2024/O.ARW"})
            writeFile(vault + file, "abc");
    }
    app::AppModel& rate(int rating, const ItemIDs& ids)
    {
        // The task is run to its end before returning, so callers can check the index and the
        // sidecar at once.
        runTask([&] { return m().setRating(rating, ids); });
        return m();
    }
    // A shot without a row gives a default mark here, so tests for a missing row ask allMarks()
    // itself.
    kit::PhotoMark stored(const QString& key) const { return index().allMarks().value(key); }
};

} // namespace

TEST(Ratings, SavedInTheIndexAndWrittenBesideTheRawFile)
{
    RatingWorld w;
    w.make();
    w.rate(3, {idOf("raw"), idOf("jpeg")});
    EXPECT_EQ(w.m().state().marks.value(idOf("raw")).rating, 3);
    EXPECT_EQ(w.stored("jpeg").rating, 3);
    // The sidecar takes the raw's name with another ending: 2024/R.ARW gets 2024/R.xmp.
    EXPECT_EQ(sidecarRating(w.vault + "/2024/R.xmp"), 3);
    EXPECT_FALSE(QFileInfo::exists(w.vault + "/2024/J.xmp")) << "a still alone gets no sidecar";

    // Clearing the rating of a shot without a heart removes its mark and its row, and writes 0.
    w.rate(0, {idOf("raw")});
    EXPECT_FALSE(w.m().state().marks.contains(idOf("raw")));
    EXPECT_FALSE(w.index().allMarks().contains("raw"));
    EXPECT_EQ(sidecarRating(w.vault + "/2024/R.xmp"), 0);

    // The later of two ratings is the one left in the file.
    runTask([&] {
        // The model is passed as a parameter because the coroutine keeps its parameters, whereas
        // the captures of this temporary lambda would be gone once it suspends.
        return [](app::AppModel* model) -> QCoro::Task<> {
            // QCoro tasks start when they are called, so both ratings are under way before the
            // first is awaited.
            QCoro::Task<> first = model->setRating(2, {idOf("raw")});
            QCoro::Task<> second = model->setRating(5, {idOf("raw")});
            co_await first;
            co_await second;
        }(&w.m());
    });
    EXPECT_EQ(sidecarRating(w.vault + "/2024/R.xmp"), 5);
}

TEST(Hearts, AMixedSelectionGetsThemAllThenLosesThemAll)
{
    RatingWorld w;
    w.make();
    // Only "raw" has a heart at first, which makes the selection below mixed.
    runTask([&] { return w.m().saveFavorites({idOf("raw")}, true); });
    w.rate(3, {idOf("jpeg")});
    w.m().toggleFavorite({idOf("raw"), idOf("jpeg")});
    EXPECT_TRUE(w.m().state().marks.value(idOf("jpeg")).favorite) << "the model's marks change at once";
    // The toggle returns nothing to await, so the test polls the index until the write has
    // arrived.
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.stored("jpeg").favorite; }));
    // Now both have a heart, so the same call clears both.
    w.m().toggleFavorite({idOf("raw"), idOf("jpeg")});
    EXPECT_FALSE(w.m().state().marks.value(idOf("jpeg")).favorite);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.stored("jpeg").favorite; }));
    // The heart was all this mark held, so the whole mark goes; that of "jpeg" remains because of
    // its rating.
    EXPECT_FALSE(w.m().state().marks.contains(idOf("raw")));
    EXPECT_EQ(w.m().state().marks.value(idOf("jpeg")).rating, 3) << "its rating stays";
    EXPECT_EQ(w.stored("jpeg").rating, 3);

    const auto before = w.m().state().marks;
    w.m().toggleFavorite({});
    // Nothing to wait for: no mark may change.
    settle();
    EXPECT_EQ(w.m().state().marks, before);
    EXPECT_EQ(w.m().hover(), ItemIDs {});
    w.m().setHoveredID(idOf("raw"));
    EXPECT_EQ(w.m().hover(), ItemIDs {idOf("raw")});
}

// A repeated key: the second toggle comes before the first is stored, and clears the heart.
TEST(Hearts, ASecondQuickToggleClears)
{
    RatingWorld w;
    w.make();
    w.m().toggleFavorite({idOf("raw")});
    // This toggle must go by the model's mark, which is already set, and not by the index, which
    // may not have the first one yet.
    w.m().toggleFavorite({idOf("raw")});
    EXPECT_FALSE(w.m().state().marks.contains(idOf("raw")));
    // Stores run in the order made: once a later one is done, both toggles are stored.
    runTask([&] { return w.m().saveFavorites({idOf("other")}, true); });
    // Finishing the earlier stores must not bring the heart back into the model.
    EXPECT_FALSE(w.m().state().marks.contains(idOf("raw")));
    EXPECT_FALSE(w.stored("raw").favorite);
    EXPECT_TRUE(w.stored("other").favorite);
}

TEST(Ratings, NothingWhileAnotherComputerHoldsTheVaultAndAnIndexErrorKeepsTheMarks)
{
    RatingWorld w;
    w.make();
    w.archive().writable = false;
    w.rate(4, {idOf("raw")});
    EXPECT_FALSE(w.m().state().marks.contains(idOf("raw")));
    EXPECT_FALSE(w.index().allMarks().contains("raw"));
    EXPECT_FALSE(QFileInfo::exists(w.vault + "/2024/R.xmp"));

    w.archive().writable = true;
    // This rating is stored normally and gives the failed attempt below an older value to keep.
    w.rate(2, {idOf("raw")});
    // With the table under another name, saving marks fails while the rest of the index goes on
    // working.
    w.index().sql().execute("ALTER TABLE marks RENAME TO unwritable");
    const QByteArray said = testsupport::standardOutputOf([&] { w.rate(5, {idOf("raw")}); });
    w.index().sql().execute("ALTER TABLE unwritable RENAME TO marks");
    EXPECT_TRUE(said.contains("Cannot save hearts or ratings:")) << said.toStdString();
    EXPECT_EQ(w.m().state().marks.value(idOf("raw")).rating, 2);
    EXPECT_EQ(sidecarRating(w.vault + "/2024/R.xmp"), 2) << "the rating in the marks is written again";
}

// A raw path that leads out of the vault through a link gets no sidecar there.
TEST(Ratings, NoSidecarThroughALink)
{
    RatingWorld w;
    const QString outside = w.world.dir.filePath("outside");
    writeFile(outside + "/O.ARW", "abc");
    // The real file has to go first, since a link cannot be created where a file already stands.
    QFile::remove(w.vault + "/2024/O.ARW");
    ASSERT_TRUE(QFile::link(outside + "/O.ARW", w.vault + "/2024/O.ARW"));
    QDir().mkpath(w.vault + "/linked");
    w.index().recordCardShot("far", "cam", shot("far", 1, {{Version::raw, "F.ARW", 3}}));
    w.index().recordBackup("far", Version::raw, "out/F.ARW", 3);
    // Here the folder is the link and the raw inside is an ordinary file, while for "other" the
    // raw itself is the link. Both ways out must be noticed.
    ASSERT_TRUE(QFile::link(outside, w.vault + "/out"));
    writeFile(outside + "/F.ARW", "abc");
    w.make();
    const QByteArray said = testsupport::standardOutputOf([&] { w.rate(4, {idOf("other"), idOf("far")}); });
    EXPECT_TRUE(said.contains("Cannot write the rating beside 2024/O.ARW:")) << said.toStdString();
    EXPECT_TRUE(said.contains("Cannot write the rating beside out/F.ARW:")) << said.toStdString();
    // Following the links would have put the sidecars here, beside the real files.
    EXPECT_FALSE(QFileInfo::exists(outside + "/O.xmp"));
    EXPECT_FALSE(QFileInfo::exists(outside + "/F.xmp"));
    EXPECT_EQ(w.stored("other").rating, 4) << "the index has it all the same";
}
