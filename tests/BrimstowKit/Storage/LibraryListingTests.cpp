/*
 * Checks the index calls that must tell shots with camera card files from imported shots, which
 * are known by their vault files alone. Each test writes its rows through the fixture's helpers,
 * calls db, and compares the answer or reads the tables back with SQL. Several paths are asked for
 * in another case than the stored one, because these lookups match vault paths without regard to
 * case.
 */
#include "LibraryTestIndex.h"

using namespace kit;
using namespace kit::test;

namespace {

struct LibraryListing : LibraryTestIndex {
    // An imported shot: its files rows have neither slot nor content id.
    void imported(const QString& key, const QString& camera, const QString& version, const QString& path, int64_t size,
                  int64_t exact, int64_t created = 5, int64_t local = 6)
    {
        // A second call for the same key adds only another file and its vault row; the shot keeps
        // the camera and times of the first call.
        if (rows("items", key) == 0)
            shot(key, camera, created, local, exact);
        cardFile(key, version, path, size, 0, 0);
        backup(key, version, path, size);
    }
    int64_t number(const QString& sql, const SQLite::Values& values = {}) { return db->sql().queryNumber(sql, values); }
};

} // namespace

TEST_F(LibraryListing, MarkingOffTheCardSparesTheListedKeysOfThatCamera)
{
    // Keys are camera file names: any character may be in them.
    const QString odd = QStringLiteral("1-\"Q\\\\U\u00c9'[]");
    for (const QString& key : {QStringLiteral("a"), odd, QStringLiteral("c")})
        shot(key, "cam", 1, 1);
    shot("d", "other", 1, 1);
    // The list names the shots that stay on the card, so of the three shots of cam only c loses
    // its flag. The odd key sorts first below because its leading 1 comes before the letters.
    db->markOffCard("cam", {"a", odd});
    EXPECT_EQ(db->texts("SELECT key FROM items WHERE on_card = 1 ORDER BY key"), (QStringList {odd, "a", "d"}));
    // An empty list spares no shot of the camera: a and the odd key now go off the card as well.
    db->markOffCard("cam", {});
    EXPECT_EQ(db->texts("SELECT key FROM items WHERE on_card = 1"), QStringList {"d"});
}

TEST_F(LibraryListing, MovingBackupsTakesOnlyTheImportAsItWasSeen)
{
    // The paths are the caller's view of the import. The move needs them to match all that ~i
    // holds, case aside, and k to have no vault file of that version yet. So an extra raw entry
    // and an empty map both refuse it.
    const struct {
        const char* name;
        std::map<Version, QString> paths;
        bool newKeyHoldsStill;
        bool moved;
    } cases[] = {
        {"the same paths in another case", {{Version::still, "cam/a.jpg"}}, false, true},
        {"a path the import no longer holds", {{Version::still, "CAM/B.JPG"}}, false, false},
        {"a version the import does not hold",
         {{Version::still, "CAM/A.JPG"}, {Version::raw, "CAM/A.ARW"}},
         false,
         false},
        {"less than the import holds", {}, false, false},
        {"a version the new shot holds", {{Version::still, "CAM/A.JPG"}}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database and the same two keys, so each first clears the shots the
        // last one left.
        db->sql().run("DELETE FROM items");
        imported("~i", "", "still", "CAM/A.JPG", 10, 1);
        shot("k", "cam", 1, 1);
        cardFile("k", "raw", "DCIM/A.ARW", 20);
        backup("k", "raw", "CAM/A.ARW", 20);
        if (c.newKeyHoldsStill)
            backup("k", "still", "CAM/A-2.JPG", 10);
        db->setFavorite({"~i"}, true);
        db->setRating({"~i"}, 2);
        db->setRating({"k"}, 4);
        // Taken just before the call, so that the check of synced_at shows the moved row was
        // stamped by the move.
        const int64_t before = LibraryDatabase::nowMicroseconds();

        EXPECT_EQ(db->moveBackups("~i", "k", c.paths), c.moved);
        EXPECT_EQ(rows("items", "~i"), c.moved ? 0 : 1);
        EXPECT_EQ(db->texts("SELECT path FROM backups WHERE item_key = 'k' AND version = 'still'"),
                  c.moved                  ? QStringList {"CAM/A.JPG"}
                      : c.newKeyHoldsStill ? QStringList {"CAM/A-2.JPG"}
                                           : QStringList {});
        // Heart and rating in one number: a move gives 1 * 10 + 4 = 14, the heart of ~i with the 4
        // of k rather than the import's 2. Without a move k keeps 0 * 10 + 4 = 4.
        EXPECT_EQ(number("SELECT favorite * 10 + rating FROM marks WHERE item_key = 'k'"), c.moved ? 14 : 4);
        if (c.moved)
            EXPECT_GE(number("SELECT synced_at FROM backups WHERE item_key = 'k' AND version = 'still'"), before);
        else
            EXPECT_EQ(db->backupPaths("~i"), (std::map<Version, QString> {{Version::still, "CAM/A.JPG"}}));
    }
}

TEST_F(LibraryListing, NameLookupsFindImportedFilesOfTheCameraOrOfNone)
{
    imported("~a", "", "still", "CAM/DCIM/DSC1.JPG", 10, 1, 100, 200);
    // A created time below zero comes back as 0 in the records expected below.
    imported("~b", "cam", "still", "CAM/DCIM/DSC1-2.JPG", 10, 0, -5, 300);
    // From here on each shot differs from the first lookup in some respect: camera, size, version,
    // a longer name (DSC10 is not a numbered DSC1), an unknown version, and last a card shot at
    // the very path asked for.
    imported("~other", "other", "still", "CAM/DCIM/DSC1.JPG", 10, 1);
    imported("~size", "", "still", "CAM/DCIM/DSC1.JPG", 11, 1);
    imported("~raw", "", "raw", "CAM/DCIM/DSC1.JPG", 10, 1);
    imported("~longer", "", "still", "CAM/DCIM/DSC10.JPG", 10, 0);
    imported("~odd", "", "thumb", "CAM/DCIM/DSC1-3.JPG", 10, 0);
    shot("card", "cam", 1, 1);
    cardFile("card", "still", "DCIM/DSC1.JPG", 10);
    backup("card", "still", "CAM/DCIM/DSC1.JPG", 10);

    // The exact name first, then the numbered names; the path itself is the caller's to compare.
    EXPECT_EQ(
        db->importedFilesNamed("cam/dcim/dsc1.jpg", Version::still, 10, "cam"),
        (QList<LibraryDatabase::StemRecord> {{"~a", "CAM/DCIM/DSC1.JPG", Version::still, 10, true, 1, 100, 200},
                                             {"~b", "CAM/DCIM/DSC1-2.JPG", Version::still, 10, true, 0, 0, 300}}));
    // Only unread times, and only the known versions.
    EXPECT_EQ(db->inexactFilesNamed("cam/dcim/dsc1", "cam"),
              (QList<LibraryDatabase::VersionedPath> {{"~b", "CAM/DCIM/DSC1-2.JPG", Version::still}}));
    // Once its time counts as inexact, ~a is listed too, while ~longer stays out by its name.
    db->sql().run("UPDATE items SET time_exact = 0 WHERE key = '~a'");
    EXPECT_EQ(db->inexactFilesNamed("CAM/DCIM/DSC1", "cam"),
              (QList<LibraryDatabase::VersionedPath> {{"~a", "CAM/DCIM/DSC1.JPG", Version::still},
                                                      {"~b", "CAM/DCIM/DSC1-2.JPG", Version::still}}));

    // The vault file at a path, never of the shot asking.
    const auto found = db->importedBackupAt("cam/dcim/dsc1-2.jpg", Version::still, "card", "cam");
    EXPECT_EQ(found, (LibraryDatabase::StemRecord {"~b", "CAM/DCIM/DSC1-2.JPG", Version::still, 10, true, 0, 0, 300}));
    // The key passed in is the shot asking, so ~b does not find its own file.
    EXPECT_EQ(db->importedBackupAt("CAM/DCIM/DSC1-2.JPG", Version::still, "~b", "cam"), std::nullopt);
    EXPECT_EQ(db->importedBackupAt("ELSEWHERE/DSC1-2.JPG", Version::still, "card", "cam"), std::nullopt);
}

TEST_F(LibraryListing, KeyLookupsTellCardShotsAndVaultFiles)
{
    imported("~i", "", "still", "CAM/A.JPG", 10, 1);
    shot("k", "cam", 1, 1);
    cardFile("k", "still", "DCIM/A.JPG", 10);
    shot("bare", "cam", 1, 1);

    EXPECT_EQ(db->cardShotCamera("k"), "cam");
    EXPECT_EQ(db->cardShotCamera("~i"), std::nullopt);
    EXPECT_EQ(db->cardShotCamera("none"), std::nullopt);
    // Three answers: true with vault files, false for a known shot without them, and none for an
    // unknown key.
    EXPECT_EQ(db->recordedWithBackups("~i"), true);
    EXPECT_EQ(db->recordedWithBackups("k"), false);
    EXPECT_EQ(db->recordedWithBackups("none"), std::nullopt);
    EXPECT_TRUE(db->hasBackups("~i"));
    EXPECT_FALSE(db->hasBackups("k"));
}
