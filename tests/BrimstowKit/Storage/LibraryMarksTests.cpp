/*
 * Checks what is kept beside each shot: hearts and ratings, EXIF summaries and thumbnail
 * positions. The tests write through the index's setters, or by plain SQL where a value is needed
 * that the setters would not store, and then compare whole result sets, so an extra row fails as
 * surely as a missing one. Marks and summaries refer to an existing shot by foreign key, which is
 * why each test creates its shots first.
 */
#include "LibraryTestIndex.h"

#include <limits>

namespace kit {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// LibraryDatabase. Without it a failed comparison would print the raw bytes of the struct instead
// of path and rating.
void PrintTo(const LibraryDatabase::RatedPath& rated, std::ostream* out)
{
    *out << rated.path.toStdString() << ':' << rated.rating;
}

} // namespace kit

using namespace kit;
using namespace kit::test;

using LibraryMarks = LibraryTestIndex;

TEST_F(LibraryMarks, HeartsAndRatings)
{
    for (const char* key : {"a", "b", "c"})
        shot(key, "", 1, 1);
    // Ratings are limited to 0 to 5: this 7 is kept as 5, and the -1 further down as 0.
    db->setRating({"a"}, 7);
    db->setFavorite({"b", "c"}, true);
    db->setRating({"b"}, 3);
    EXPECT_EQ(db->allMarks(), (QHash<QString, PhotoMark> {{"a", {false, 5}}, {"b", {true, 3}}, {"c", {true, 0}}}));

    // A shot with neither heart nor rating has no mark at all, so a drops out of the map while b
    // stays for its 3. Setting that to 0 as well leaves the table empty.
    db->setRating({"a"}, -1);
    db->setFavorite({"b", "c"}, false);
    EXPECT_EQ(db->allMarks(), (QHash<QString, PhotoMark> {{"b", {false, 3}}}));
    db->setRating({"b"}, 0);
    EXPECT_EQ(db->sql().queryNumber("SELECT COUNT(*) FROM marks"), 0);

    // A key without a shot fails the whole list.
    EXPECT_EQ(errorOf([&] {
                  // The key a is valid and comes first, yet its heart must not remain once nobody
                  // fails.
                  db->setFavorite({"a", "nobody"}, true);
              }),
              "Database error in library.sqlite: FOREIGN KEY constraint failed.");
    EXPECT_TRUE(db->allMarks().isEmpty());
}

TEST_F(LibraryMarks, RawRatingsOfRatedRawVaultFiles)
{
    for (const char* key : {"b", "a", "unrated", "noraw"})
        shot(key, "", 1, 1);
    backup("b", "raw", "B.ARW", 1);
    backup("b", "still", "B.JPG", 1);
    backup("a", "raw", "A.ARW", 1);
    backup("unrated", "raw", "U.ARW", 1);
    backup("noraw", "still", "N.JPG", 1);
    db->setRating({"a", "noraw"}, 4);
    db->setRating({"b"}, 2);
    db->setFavorite({"unrated"}, true);
    // Left out are unrated, which has only a heart, noraw, which has no raw vault file, and the
    // unknown key. The result is in path order, although b was written first.
    EXPECT_EQ(db->rawRatings({"b", "a", "unrated", "noraw", "missing"}),
              (QList<LibraryDatabase::RatedPath> {{"A.ARW", 4}, {"B.ARW", 2}}));
}

TEST_F(LibraryMarks, SummariesRoundTripWithAbsentValues)
{
    shot("k", "", 1, 1);
    shot("m", "", 1, 1);
    const ShotInfo full {"ILCE-7M4", "FE 35mm F1.8", 1.8, 1.0 / 250, 400, 35.0, 52, 48.85, -2.35, "ST"};
    const ShotInfo sparse {std::nullopt, std::nullopt, 4.0,          std::nullopt, 100,
                           std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    db->saveShotInfo(full, "k");
    db->saveShotInfo(sparse, "m");
    // Saving again replaces the summary: the count below finds one row for m, not two.
    db->saveShotInfo(sparse, "m");
    EXPECT_EQ(db->allShotInfo(), (QHash<QString, ShotInfo> {{"k", full}, {"m", sparse}}));
    // Absent values are stored as NULL, and the row carries version 2, the number that marks a
    // summary as current.
    EXPECT_EQ(db->sql().queryNumber("SELECT COUNT(*) FROM exif WHERE version = 2 AND model IS NULL AND look IS NULL"),
              1);
    EXPECT_EQ(errorOf([&] { db->saveShotInfo(full, "nobody"); }),
              "Database error in library.sqlite: FOREIGN KEY constraint failed.");
}

// A summary stored before readings that measure nothing were left out is read without them.
TEST_F(LibraryMarks, StoredReadingsThatMeasureNothingAreReadAsNone)
{
    shot("k", "", 1, 1);
    // Four readings measure nothing: aperture 0.0, exposure -1.0, an infinite focal length and a
    // 35 mm equivalent of 0. Each is dropped on its own; ISO and latitude of the same row survive.
    const ShotInfo stored {"ILCE-7M4", std::nullopt, 0.0,   -1.0,        400, std::numeric_limits<double>::infinity(),
                           0,          48.85,        -2.35, std::nullopt};
    db->saveShotInfo(stored, "k");
    const ShotInfo read = db->allShotInfo().value("k");
    EXPECT_EQ(read.aperture, std::nullopt);
    EXPECT_EQ(read.exposure, std::nullopt);
    EXPECT_EQ(read.focal, std::nullopt);
    EXPECT_EQ(read.focal35, std::nullopt);
    EXPECT_EQ(read.iso, 400);
    EXPECT_EQ(read.latitude, 48.85);
}

// Repeated names are read once and shared; a NULL, an empty text and texts that differ only
// slightly stay apart.
TEST_F(LibraryMarks, SummariesKeepEachRowsOwnTexts)
{
    // Equal lenses lie apart (a and d, c and f) with a NULL, an empty text and a name differing in
    // its last digit between them, so a text shared with the wrong row would show.
    const QList<std::pair<const char*, std::optional<QString>>> lenses {
        {"a", "FE 35mm F1.8"}, {"b", std::nullopt}, {"c", ""}, {"d", "FE 35mm F1.8"}, {"e", "FE 35mm F1.4"}, {"f", ""}};
    for (const auto& [key, lens] : lenses) {
        shot(key, "", 1, 1);
        ShotInfo info;
        info.lens = lens;
        info.model = QStringLiteral("ILCE-7M4");
        db->saveShotInfo(info, key);
    }
    const QHash<QString, ShotInfo> read = db->allShotInfo();
    ASSERT_EQ(read.size(), lenses.size());
    for (const auto& [key, lens] : lenses) {
        SCOPED_TRACE(key);
        // The optionals are compared, not just the texts: QString treats a null and an empty
        // string as equal, but nullopt never equals an optional holding an empty text.
        EXPECT_EQ(read.value(key).lens, lens);
        EXPECT_EQ(read.value(key).model, QStringLiteral("ILCE-7M4"));
    }
}

TEST_F(LibraryMarks, BackupsNeedingExifPreferTheStill)
{
    for (const char* key : {"both", "video", "old", "done", "raw"})
        shot(key, "", 1, 1);
    backup("both", "raw", "both.ARW", 1);
    backup("both", "still", "both.JPG", 1);
    backup("video", "video", "video.MP4", 1);
    backup("old", "still", "old.JPG", 1);
    backup("done", "still", "done.JPG", 1);
    backup("raw", "raw", "raw.ARW", 1);
    // Even a summary without any value counts as read, so done is not listed again.
    db->saveShotInfo(ShotInfo {}, "done");
    // A row of version 1 is older than what saveShotInfo writes, so old still needs reading.
    db->sql().run("INSERT INTO exif (item_key, version) VALUES ('old', 1)");

    auto needing = db->backupsNeedingExif();
    // Sorted here so that the comparison does not depend on the order of the answer.
    std::sort(needing.begin(), needing.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    // With both files present the still is chosen; the raw serves only where there is no still,
    // and a shot with just a video is not listed.
    EXPECT_EQ(needing,
              (QList<LibraryDatabase::KeyedPath> {{"both", "both.JPG"}, {"old", "old.JPG"}, {"raw", "raw.ARW"}}));
}

TEST_F(LibraryMarks, ThumbnailPositions)
{
    shot("old", "", 1, 10);
    shot("new", "", 1, 30);
    shot("local", "", 1, 20);
    db->sql().run("INSERT INTO thumbs (item_key, pack, offset, length) VALUES ('old', 'p1.pack', 0, 5), "
                  "('new', 'p2.pack', 5, 7), ('local', 'p1.pack', 9, 9)");
    db->markThumbnailLocal("local");
    db->markThumbnailLocal("old");
    // Packing old again after it was marked local gives it a position once more, so it is listed
    // with p3.pack while local is not.
    db->sql().run("UPDATE thumbs SET pack = 'p3.pack', offset = 1, length = 2 WHERE item_key = 'old'");
    EXPECT_EQ(db->packedThumbnails(),
              (QList<LibraryDatabase::PackedThumbnail> {{"new", "p2.pack", 5, 7}, {"old", "p3.pack", 1, 2}}));
    EXPECT_EQ(db->thumbnailKeys(), (QSet<QString> {"old", "new", "local"}));
    // Marking as local clears the whole position, not only the pack: offset and length were 9 and
    // 9 before.
    EXPECT_EQ(db->sql().queryNumber("SELECT offset + length FROM thumbs WHERE item_key = 'local' AND pack IS NULL"), 0);
    EXPECT_EQ(db->texts("SELECT pack FROM thumbs WHERE pack IS NOT NULL ORDER BY pack"),
              (QStringList {"p2.pack", "p3.pack"}));
}

TEST_F(LibraryMarks, RatingsFromAnotherComputerAreReadWithinRange)
{
    // The limit must apply to the full 64-bit value: cut to 32 bits first, 1 << 32 would read as 0
    // instead of 5. Fractions lose their decimals (2.7 reads as 2), and a text counts by its
    // leading number, so "3 stars" reads as 3 and "stars" as 0.
    const struct {
        SQLite::Value stored;
        int read;
    } cases[] = {{INT64_MIN, 0},
                 {int64_t(-3), 0},
                 {int64_t(1), 1},
                 {int64_t(5), 5},
                 {int64_t(6), 5},
                 {int64_t(9), 5},
                 {int64_t(1) << 32, 5},
                 {INT64_MAX, 5},
                 // Values no integer column of this program holds: only what they read as counts.
                 {QString("stars"), 0},
                 {0.5, 0},
                 {2.7, 2},
                 {QString("3 stars"), 3},
                 {QByteArray("\x01"), 0}};
    QHash<QString, PhotoMark> expected;
    QList<LibraryDatabase::RatedPath> expectedRaw;
    QSet<QString> keys;
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const QString key = QString::number(n);
        shot(key, "", 1, 1);
        backup(key, "raw", key + ".ARW", 1);
        // Written by SQL because setRating would limit the value before storing it.
        db->sql().run("INSERT INTO marks (item_key, favorite, rating) VALUES (?, 0, ?)", {key, cases[n].stored});
        expected.insert(key, PhotoMark {false, cases[n].read});
        // SQLite ranks texts and blobs above every number, so a bare comparison of the stored
        // value with 0 would take "stars" for a rating. What counts is the value as read.
        if (cases[n].read > 0)
            expectedRaw.append({key + ".ARW", cases[n].read});
        keys.insert(key);
    }
    EXPECT_EQ(db->allMarks(), expected);
    // The answer is in text order, where 10.ARW comes before 2.ARW, but the list was built by
    // number.
    std::sort(expectedRaw.begin(), expectedRaw.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    EXPECT_EQ(db->rawRatings(keys), expectedRaw);
    // A change of the heart writes the rating back as it was read.
    db->setFavorite(QStringList(keys.begin(), keys.end()), true);
    // The column now holds the limited number itself: a stored 6 has become 5, and "3 stars" has
    // become 3.
    for (std::size_t n = 0; n < std::size(cases); ++n)
        EXPECT_EQ(db->sql().queryNumber("SELECT rating FROM marks WHERE item_key = ?", {QString::number(n)}),
                  cases[n].read)
            << n;
}
