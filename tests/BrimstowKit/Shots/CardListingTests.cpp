/*
 * Checks how card listings are recorded in the library database and matched with shots imported
 * from the vault. The tests build listings with cardFile, pass them to recordListing and read the
 * tables back with SQL. The map it returns leads from a key that went to the key that took over
 * its record. Imported shots carry keys that start with "~", which tells them from listed ones,
 * whose keys are made of time and name. The database is the only state that lasts from one call to
 * the next.
 */
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Shots/CardListing.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kit;

namespace {

// In milliseconds, like the created and local times of a file.
constexpr uint64_t hour = 3'600'000;

ContentFile cardFile(const QString& name, uint64_t size, uint32_t content, uint64_t created, uint64_t local,
                     uint32_t slot = 1)
{
    ContentFile f;
    f.path = QStringLiteral("DCIM/100MSDCF/") + name;
    f.size = size;
    f.format = 0xb101;
    // The top bit is set, so the number is too large for a signed 64-bit integer. Files of one
    // shot get the same value, as it depends on the content number alone.
    f.uniqueID = 0x8000'0000'0000'0000ull + content;
    f.slot = slot;
    f.contentID = content;
    f.created = created;
    f.local = local;
    return f;
}

class CardListingTest : public ::testing::Test {
protected:
    void SetUp() override { db = std::make_unique<LibraryDatabase>(dir.filePath("library.sqlite")); }

    // Made anew for each call, so a repeated listing can rely on nothing but what the database
    // holds.
    kit::CardListing cards() { return kit::CardListing(*db); }

    int64_t number(const QString& sql, const SQLite::Values& values = {}) { return db->sql().queryNumber(sql, values); }
    QStringList keys() { return db->texts(QStringLiteral("SELECT key FROM items ORDER BY key")); }

    // An imported shot found in the vault: one file, camera '', time as given.
    void addImported(const QString& key, Version version, const QString& path, uint64_t size, int64_t exact,
                     uint64_t created, uint64_t local)
    {
        // The item comes first, as the calls after it refer to its key. The value of exact picks
        // the state of its time: 0 leaves it still to be read, 1 stores it as read, 2 settles for
        // the file's date.
        db->addImported(key, {}, created, local, {LibraryDatabase::ImportedFile {version, path, size}});
        db->recordBackup(key, version, path, size);
        if (exact == 1)
            db->setShotTime(key, created, local);
        else if (exact == 2)
            db->keepFileDate(key);
    }

    // Declared before the database, so it is destroyed after it: the database is closed before its
    // folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<LibraryDatabase> db;
    const QString camera = QStringLiteral("4032198765");
    // Three cases differ: a name is a folder in the vault, an empty string is the vault's top
    // level, and nullopt means that no folder is known.
    const std::optional<QString> folder = QStringLiteral("CAM");
};

} // namespace

TEST_F(CardListingTest, RecordsAWholeListingAndIsStableWhenRepeated)
{
    QList<ContentFile> listing;
    for (uint32_t n = 1; n <= 150; ++n) {
        const QString name = QStringLiteral("DSC%1").arg(n, 5, 10, QLatin1Char('0'));
        // Neighbouring shots are 1000 ms apart, less than the 2000 ms by which one shot's time may
        // move, so time alone could not keep them apart. The still's 10 ms delay does not split it
        // from its raw file.
        listing << cardFile(name + ".ARW", 20'000 + n, n, n * 1000, n * 1000 + 9 * hour)
                << cardFile(name + ".JPG", 5'000 + n, n, n * 1000 + 10, n * 1000 + 9 * hour + 10);
    }
    listing << cardFile("._DSC00001.JPG", 4096, 999, 1, 1); // resource-fork companion, skipped
    EXPECT_TRUE(cards().recordListing(listing, camera, folder, {}).empty());
    // The 300 files make 150 shots, a raw file and a still in each, and a time from the card
    // counts as exact.
    EXPECT_EQ(number("SELECT COUNT(*) FROM items WHERE on_card = 1 AND time_exact = 1"), 150);
    EXPECT_EQ(number("SELECT COUNT(*) FROM files"), 300);
    EXPECT_EQ(
        number(
            "SELECT COUNT(*) FROM files WHERE name = 'DSC00042.JPG' AND size = 5042 AND slot = 1 AND content_id = 42"),
        1);
    // SQLite integers are signed, so the id is stored by its bits and reads back as a negative
    // number; the cast makes the same one.
    EXPECT_EQ(number("SELECT unique_id FROM files WHERE name = 'DSC00042.ARW'"),
              int64_t(0x8000'0000'0000'0000ull + 42));
    const QStringList before = keys();
    EXPECT_TRUE(cards().recordListing(listing, camera, folder, {}).empty());
    EXPECT_EQ(keys(), before);
    EXPECT_EQ(number("SELECT COUNT(*) FROM files"), 300);

    // A shot the next listing lacks stays, off the card.
    listing.removeLast();
    listing.removeLast();
    listing.removeLast();
    // The three entries removed are the companion and both files of DSC00150, so exactly one shot
    // is missing.
    EXPECT_TRUE(cards().recordListing(listing, camera, folder, {}).empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM items WHERE on_card = 0"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM items"), 150);
}

TEST_F(CardListingTest, TwoCamerasWithTheSameKeyKeepApart)
{
    const QList<ContentFile> listing = {cardFile("DSC00001.JPG", 100, 1, 5000, 5000)};
    cards().recordListing(listing, camera, folder, {});
    cards().recordListing(listing, QStringLiteral("ABCDE"), folder, {});
    cards().recordListing(listing, QStringLiteral("0123456789AB"), folder, {});
    // The first camera gets the plain key. A later one adds "~" and at most the last eight
    // characters of its id: 0123456789AB gives 456789AB, while the shorter ABCDE is used whole.
    EXPECT_EQ(keys(), (QStringList {"5000-DSC00001", "5000-DSC00001~456789AB", "5000-DSC00001~ABCDE"}));
}

TEST_F(CardListingTest, AShotWhoseTimeMovedKeepsItsEarlierKey)
{
    cards().recordListing({cardFile("DSC00001.JPG", 100, 1, 10'000, 10'000)}, camera, folder, {});
    cards().recordListing({cardFile("DSC00001.JPG", 100, 1, 12'000, 12'000)}, camera, folder, {});
    // The time moved by exactly 2000 ms, which is still the same shot. The key keeps the old time,
    // while the created column follows the listing.
    EXPECT_EQ(keys(), QStringList {"10000-DSC00001"});
    EXPECT_EQ(number("SELECT created FROM items"), 12'000);
    // 2001 ms apart it is another shot.
    cards().recordListing({cardFile("DSC00001.JPG", 100, 1, 14'001, 14'001)}, camera, folder, {});
    // The 2001 ms count from the 12'000 that the second listing recorded.
    EXPECT_EQ(keys(), (QStringList {"10000-DSC00001", "14001-DSC00001"}));
}

TEST_F(CardListingTest, AnImportedShotAbsorbsTheCardOnlyRecord)
{
    const ContentFile raw = cardFile("DSC00007.ARW", 4242, 7, 1'000'000, 1'000'000 + 9 * hour);
    const QString listed = QStringLiteral("1000000-DSC00007");
    const QString path = QStringLiteral("CAM/DCIM/100MSDCF/DSC00007.ARW");
    for (bool claimed : {false, true}) {
        SCOPED_TRACE(claimed ? "claimed" : "not claimed");
        // The second round starts without items, so the survivor of the first cannot be matched
        // again.
        db->sql().run("DELETE FROM items");
        cards().recordListing({raw}, camera, folder, {});
        db->setRating({listed}, 2);
        db->setFavorite({listed}, true);
        // The local time is 1500 ms off the listed one and so within the limit. The created time
        // is nine hours off, which does not prevent the match.
        addImported("~imp", Version::raw, path, 4242, 1, 1'000'000 - 9 * hour, 1'000'000 + 9 * hour + 1500);
        db->setRating({"~imp"}, 4);

        CardListing::Claims claims;
        // Claims lead from a listed key and a version to the vault path held for it.
        if (claimed)
            claims[listed][Version::raw] = path;
        const auto moved = cards().recordListing({raw}, camera, folder, claims);
        // Unclaimed, the card-only record folds into the imported shot; claimed, the listed key
        // stays and takes the imported file back instead.
        const QString survivor = claimed ? listed : QStringLiteral("~imp");
        const QString gone = claimed ? QStringLiteral("~imp") : listed;
        EXPECT_EQ(moved, (std::map<QString, QString> {{gone, survivor}}));
        EXPECT_EQ(keys(), QStringList {survivor});
        // The marks of both records are joined whichever key survives: the import's 4 stands over
        // the listed 2, and the favorite comes from the listed shot, the only one that had it.
        EXPECT_EQ(number("SELECT rating FROM marks WHERE item_key = ?", {survivor}), 4);
        EXPECT_EQ(number("SELECT favorite FROM marks WHERE item_key = ?", {survivor}), 1);
        // The slot comes from the card's file and the path below from the import, so the survivor
        // holds both sides.
        EXPECT_EQ(number("SELECT slot FROM files WHERE item_key = ? AND version = 'raw'", {survivor}), 1);
        EXPECT_EQ(db->texts("SELECT path FROM backups WHERE item_key = ?", {survivor}), QStringList {path});
        EXPECT_EQ(db->texts("SELECT camera FROM items"), QStringList {camera});
    }
}

TEST_F(CardListingTest, ImportedShotsMatchOnlyByReadTimes)
{
    // A listing of 100 shots against imported files at their expected paths: 40 with read times
    // that match, 20 with read times that differ, 20 never read, 20 read as having no time.
    QList<ContentFile> listing;
    for (uint32_t n = 1; n <= 100; ++n) {
        const QString name = QStringLiteral("DSC%1.JPG").arg(n, 5, 10, QLatin1Char('0'));
        const ContentFile file = cardFile(name, 1000 + n, n, n * 100'000, n * 100'000 + hour);
        listing << file;
        const QString key = QStringLiteral("~%1").arg(n);
        const QString path = QStringLiteral("CAM/DCIM/100MSDCF/") + name;
        // The offsets lie 1 ms to either side of the 2000 ms limit: 1999 matches, 2001 does not.
        // The last two groups have the listed time exactly, but it was not read from the file and
        // so does not count.
        if (n <= 40)
            addImported(key, Version::still, path, file.size, 1, file.created, file.local + 1999);
        else if (n <= 60)
            addImported(key, Version::still, path, file.size, 1, file.created, file.local + 2001);
        else if (n <= 80)
            addImported(key, Version::still, path, file.size, 0, file.created, file.local);
        else
            addImported(key, Version::still, path, file.size, 2, file.created, file.local);
    }
    // Nothing is reported as moved, though 40 shots match: this is the first listing, so no listed
    // record exists yet that could fold into an import.
    EXPECT_TRUE(cards().recordListing(listing, camera, folder, {}).empty());
    // The matched imported shots now are the listed shots, under their own keys.
    EXPECT_EQ(number("SELECT COUNT(*) FROM items i WHERE key LIKE '~%' AND on_card = 1 AND camera = ?", {camera}), 40);
    // The 60 listed shots without a match get records of their own beside the 60 unmatched
    // imports: 40 + 60 + 60 = 160.
    EXPECT_EQ(number("SELECT COUNT(*) FROM items WHERE key NOT LIKE '~%'"), 60);
    EXPECT_EQ(number("SELECT COUNT(*) FROM items"), 160);

    // The never-read ones are what must be read before the listing can match.
    const auto candidates = cards().timeReadCandidates(listing, camera, folder, {});
    EXPECT_EQ(candidates.size(), 20);
    // The number after the "~" is n, and 61 to 80 are the shots added with an unread time.
    for (const auto& c : candidates)
        EXPECT_TRUE(c.key.mid(1).toInt() > 60 && c.key.mid(1).toInt() <= 80) << c.key.toStdString();
    // Without a folder there is no vault path to expect a shot at, so nothing is worth reading.
    EXPECT_TRUE(cards().timeReadCandidates(listing, camera, std::nullopt, {}).isEmpty());
}

TEST_F(CardListingTest, AClipWithoutTimeIsMatchedByItsSize)
{
    ContentFile clip = cardFile("C0001.MP4", 9000, 1, 50'000, 50'000);
    clip.path = "PRIVATE/M4ROOT/CLIP/C0001.MP4";
    // The times, 1 and 50'000, are far apart and the import just keeps its file date. That state
    // left the stills of the test above unmatched, but for a clip the same size at the expected
    // path is enough.
    addImported("~clip", Version::video, "CAM/PRIVATE/M4ROOT/CLIP/C0001.MP4", 9000, 2, 1, 1);
    cards().recordListing({clip}, camera, folder, {});
    EXPECT_EQ(keys(), QStringList {"~clip"});
}

TEST_F(CardListingTest, WithoutAFolderNothingImportedIsMatched)
{
    const ContentFile raw = cardFile("DSC00007.ARW", 4242, 7, 1'000'000, 1'000'000);
    // Name, size and time all agree, and the path is the card's own. With an empty folder instead
    // of nullopt this import would match, as a later test shows.
    addImported("~imp", Version::raw, "DCIM/100MSDCF/DSC00007.ARW", 4242, 1, 1'000'000, 1'000'000);
    cards().recordListing({raw}, camera, std::nullopt, {});
    EXPECT_EQ(keys(), (QStringList {"1000000-DSC00007", "~imp"}));
}

TEST_F(CardListingTest, TakesBackAnImportedStillAtTheShotsNumberedStem)
{
    const ContentFile raw = cardFile("DSC00009.ARW", 800, 9, 2'000'000, 2'000'000);
    const ContentFile still = cardFile("DSC00009.JPG", 300, 9, 2'000'000, 2'000'000);
    cards().recordListing({raw, still}, camera, folder, {});
    const QString key = QStringLiteral("2000000-DSC00009");
    // The raw file stands in the vault under a numbered name, so the shot's still is expected at
    // the stem DSC00009-2 too.
    db->recordBackup(key, Version::raw, "CAM/DCIM/100MSDCF/DSC00009-2.ARW", 800);
    // The path differs in case from the raw file's stem and the time is 1000 ms off; neither stops
    // the match.
    addImported("~still", Version::still, "CAM/DCIM/100MSDCF/dsc00009-2.jpg", 300, 1, 0, 2'001'000);
    const int64_t before = number("SELECT synced_at FROM backups WHERE item_key = '~still'");

    // group makes one shot of the two files, so front() is the whole listing.
    const auto candidates =
        cards().takeBackCandidates(CameraItem::group({raw, still}).front(), key, camera, folder, {});
    ASSERT_EQ(candidates.size(), 1);
    EXPECT_EQ(candidates.front().action, PlaceRule::Action::adopt);

    const auto moved = cards().recordListing({raw, still}, camera, folder, {});
    // Here the listed key stays and the import goes, as the listed shot already has a vault file
    // of its own.
    EXPECT_EQ(moved, (std::map<QString, QString> {{"~still", key}}));
    EXPECT_EQ(keys(), QStringList {key});
    // The path keeps the spelling it has in the vault; it is not rewritten to the raw file's case.
    EXPECT_EQ(db->texts("SELECT path FROM backups WHERE version = 'still'"),
              QStringList {"CAM/DCIM/100MSDCF/dsc00009-2.jpg"});
    EXPECT_GE(number("SELECT synced_at FROM backups WHERE version = 'still'"), before);
}

TEST_F(CardListingTest, ATakeBackOfAChangedImportFails)
{
    addImported("~a", Version::still, "CAM/A.JPG", 10, 1, 0, 0);
    // Listed with nullopt, so the import is not matched and 0-A stands beside ~a for the direct
    // calls below.
    cards().recordListing({cardFile("A.JPG", 10, 1, 0, 0)}, camera, std::nullopt, {});
    try {
        // The caller names the files it expects the import to hold, but ~a has just CAM/A.JPG, so
        // the call must refuse.
        cards().takeBack("~a", "0-A", {{Version::still, "CAM/B.JPG"}, {Version::raw, "CAM/A.ARW"}});
        FAIL() << "no error";
    } catch (const ProtocolError& error) {
        // The message puts A.ARW first, though B.JPG was passed first.
        EXPECT_EQ(error.message(),
                  QStringLiteral("The import at CAM/A.ARW, CAM/B.JPG has changed; it is not taken back."));
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM backups WHERE item_key = '~a'"), 1);
    // The refusal changed nothing, so a call with the right file still works, even with its path
    // in another case.
    cards().takeBack("~a", "0-A", {{Version::still, "cam/a.jpg"}});
    EXPECT_EQ(db->texts("SELECT item_key FROM backups"), QStringList {"0-A"});
}

TEST_F(CardListingTest, CapturesTimesStillToBeRead)
{
    db->addImported("~1", {}, 5, 5, {{Version::raw, "CAM/X.ARW", 1}, {Version::still, "CAM/X.JPG", 1}});
    db->recordBackup("~1", Version::raw, "CAM/X.ARW", 1);
    db->recordBackup("~1", Version::still, "CAM/X.JPG", 1);
    db->addImported("~2", {}, 5, 5, {{Version::raw, "CAM/Y.ARW", 1}, {Version::video, "CAM/Y.MP4", 1}});
    db->recordBackup("~2", Version::video, "CAM/Y.MP4", 1);
    db->recordBackup("~2", Version::raw, "CAM/Y.ARW", 1);
    addImported("~3", Version::still, "CAM/Z.JPG", 1, 2, 5, 5);
    auto needing = db->filesNeedingTime();
    std::sort(needing.begin(), needing.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    // One file stands for each shot: the still rather than the raw file for ~1, and the raw file
    // rather than the video for ~2, though the video's backup was recorded first. ~3 keeps its
    // file date and needs no reading.
    EXPECT_EQ(needing, (QList<LibraryDatabase::KeyedPath> {{"~1", "CAM/X.JPG"}, {"~2", "CAM/Y.ARW"}}));

    db->setShotTime("~1", 10, 20);
    // Three columns checked as one number: 10 + 20 * 10 + 1 * 1000 = 1210.
    EXPECT_EQ(number("SELECT created + local * 10 + time_exact * 1000 FROM items WHERE key = '~1'"), 1210);
    EXPECT_EQ(db->filesNeedingTime().size(), 1);

    // Imported shots at a stem with unread times: the name and its numbered forms.
    addImported("~4", Version::still, "CAM/DCIM/100MSDCF/DSC00005.JPG", 1, 0, 5, 5);
    addImported("~5", Version::raw, "CAM/DCIM/100MSDCF/dsc00005-3.arw", 1, 0, 5, 5);
    addImported("~6", Version::raw, "CAM/DCIM/100MSDCF/DSC00005X.ARW", 1, 0, 5, 5);
    addImported("~7", Version::raw, "CAM/DCIM/100MSDCF/DSC00005-100.ARW", 1, 0, 5, 5);
    addImported("~8", Version::still, "CAM/DCIM/DSC00005.JPG", 1, 0, 5, 5);
    // The stem is given in lower case and still finds both spellings. A letter after the number,
    // the suffix -100 and another folder are no forms of this name, which leaves out ~6, ~7 and
    // ~8.
    const auto atStem = cards().inexactAtStem("CAM/DCIM/100MSDCF/dsc00005", camera);
    QStringList found;
    for (const auto& c : atStem)
        found << c.key;
    EXPECT_EQ(found, (QStringList {"~4", "~5"}));

    // A listed shot without vault files gets the unread imports at its expected stem.
    const auto candidates = cards().timeReadCandidates({cardFile("DSC00005.ARW", 1, 5, 5, 5)}, camera, folder, {});
    QStringList keysFound;
    for (const auto& c : candidates)
        keysFound << c.key;
    std::sort(keysFound.begin(), keysFound.end());
    EXPECT_EQ(keysFound, (QStringList {"~4", "~5"}));
    db->keepFileDate("~4");
    // Once ~4 settles for its file date it needs no reading, so ~5 is left.
    EXPECT_EQ(cards().timeReadCandidates({cardFile("DSC00005.ARW", 1, 5, 5, 5)}, camera, folder, {}).size(), 1);
}

TEST_F(CardListingTest, AShotNeverSupersedesItself)
{
    // Card files without slot and content id, recorded at the vault's top level, look like an
    // imported shot's files at their own expected paths.
    const QList<ContentFile> listing = {cardFile("DSC00003.JPG", 300, 0, 3'000'000, 3'000'000, 0)};
    const QString key = QStringLiteral("3000000-DSC00003");
    // An empty string and not nullopt: the expected vault path is then the card path itself,
    // without a folder before it.
    const std::optional<QString> topLevel = QString();
    cards().recordListing(listing, camera, topLevel, {});
    db->setRating({key}, 3);

    // If the shot took its own record for an import, it would fold into itself, and its row and
    // rating could be lost.
    EXPECT_TRUE(cards().recordListing(listing, camera, topLevel, {}).empty());
    EXPECT_EQ(keys(), QStringList {key});
    EXPECT_EQ(number("SELECT rating FROM marks WHERE item_key = ?", {key}), 3);
    EXPECT_EQ(number("SELECT on_card FROM items WHERE key = ?", {key}), 1);

    // Another imported shot at the same path is still found beside the shot's own record.
    addImported("~imp", Version::still, "DCIM/100MSDCF/DSC00003.JPG", 300, 1, 3'000'000, 3'000'000);
    // A real import at that path does take over, and the rating of 3 moves with the record.
    EXPECT_EQ(cards().recordListing(listing, camera, topLevel, {}), (std::map<QString, QString> {{key, "~imp"}}));
    EXPECT_EQ(keys(), QStringList {"~imp"});
    EXPECT_EQ(number("SELECT rating FROM marks WHERE item_key = '~imp'"), 3);
}

TEST_F(CardListingTest, ARefusedTakeBackSkipsItsCandidateAndTheListingGoesOn)
{
    const ContentFile raw = cardFile("DSC00009.ARW", 800, 9, 2'000'000, 2'000'000);
    const ContentFile still = cardFile("DSC00009.JPG", 300, 9, 2'000'000, 2'000'000);
    const ContentFile other = cardFile("DSC00010.JPG", 400, 10, 2'100'000, 2'100'000);
    cards().recordListing({raw, still}, camera, folder, {});
    const QString key = QStringLiteral("2000000-DSC00009");
    const QString rawPath = QStringLiteral("CAM/DCIM/100MSDCF/DSC00009.ARW");
    const QString stillPath = QStringLiteral("CAM/DCIM/100MSDCF/DSC00009.JPG");
    db->recordBackup(key, Version::raw, rawPath, 800);
    // An index from another computer holds an imported shot that claims the listed shot's own
    // raw file beside the still it would give back.
    db->addImported("~bad", {}, 2'000'000, 2'000'000, {{Version::raw, rawPath, 800}, {Version::still, stillPath, 300}});
    db->recordBackup("~bad", Version::raw, rawPath, 800);
    db->recordBackup("~bad", Version::still, stillPath, 300);
    db->setShotTime("~bad", 2'000'000, 2'000'000);
    // The import is still offered for adoption here, so it is the take-back inside recordListing
    // that gets refused.
    const auto candidates =
        cards().takeBackCandidates(CameraItem::group({raw, still}).front(), key, camera, folder, {});
    ASSERT_EQ(candidates.size(), 1);
    ASSERT_EQ(candidates.front().action, PlaceRule::Action::adopt);

    // No error comes out and nothing is reported as moved; DSC00010, listed after the refused
    // shot, is recorded all the same.
    EXPECT_TRUE(cards().recordListing({raw, still, other}, camera, folder, {}).empty());
    EXPECT_EQ(keys(), (QStringList {"2000000-DSC00009", "2100000-DSC00010", "~bad"}));
    // The refused import keeps both files: the still is not moved without the raw file.
    EXPECT_EQ(db->texts("SELECT path FROM backups WHERE item_key = '~bad' ORDER BY path"),
              (QStringList {rawPath, stillPath}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM items WHERE on_card = 1"), 2);
}

TEST_F(CardListingTest, OnlyShotsWhoseRowsChangeAreWritten)
{
    QList<ContentFile> listing;
    for (uint32_t n = 1; n <= 3; ++n)
        listing << cardFile(QStringLiteral("DSC0000%1.JPG").arg(n), 100 + n, n, n * 10'000, n * 10'000);
    cards().recordListing(listing, camera, folder, {});
    // An update fires the trigger even if it leaves the values as they were, so an empty log means
    // that no row of items was updated. Inserts are not logged.
    db->sql().execute(
        "CREATE TEMP TABLE written (key TEXT);"
        "CREATE TEMP TRIGGER count_written AFTER UPDATE ON main.items BEGIN INSERT INTO written VALUES (new.key); END");
    // Reading also empties the log, so each check sees just the updates since the last one.
    const auto written = [&] { return db->texts("DELETE FROM written RETURNING key"); };

    cards().recordListing(listing, camera, folder, {});
    EXPECT_EQ(written(), QStringList {});
    // A shot leaves the card, comes back, and comes back with a moved time.
    const ContentFile last = listing.takeLast();
    cards().recordListing(listing, camera, folder, {});
    // The key appears once, so the shot that left is updated a single time and the two that stay
    // are not touched.
    EXPECT_EQ(written(), QStringList {"30000-DSC00003"});
    EXPECT_EQ(number("SELECT on_card FROM items WHERE key = '30000-DSC00003'"), 0);
    cards().recordListing(listing + QList<ContentFile> {last}, camera, folder, {});
    EXPECT_EQ(written(), QStringList {"30000-DSC00003"});
    ContentFile moved = last;
    // A move of 1000 ms is within the limit, so the key stays 30000-DSC00003 while local becomes
    // 30'000 + 1000 = 31'000.
    moved.local += 1000;
    cards().recordListing(listing + QList<ContentFile> {moved}, camera, folder, {});
    EXPECT_EQ(written(), QStringList {"30000-DSC00003"});
    EXPECT_EQ(number("SELECT COUNT(*) FROM items WHERE on_card = 1"), 3);
    EXPECT_EQ(number("SELECT local FROM items WHERE key = '30000-DSC00003'"), 31'000);
}
