/*
 * Checks how LibraryDatabase records, forgets and finds the vault files of shots, on a real SQLite
 * index that the fixture opens. Tests put rows in through the fixture's helpers or the database's
 * own methods, then compare row counts and what the readers return. Card shots and imported shots
 * are told apart throughout, because forgetting a vault file leaves different rows behind for
 * each. The last tests look files up by stem, a path's part before a dot, and repeat the lookup
 * after each kind of write so that a stale answer would show.
 */
#include "LibraryTestIndex.h"

using namespace kit;
using namespace kit::test;

struct LibraryBackups : LibraryTestIndex {
    // The vault paths found at a stem, sorted.
    QStringList paths(const QString& stem)
    {
        QStringList found;
        for (const auto& record : db->stemRecords(stem))
            found.append(record.path);
        // Sorted so that the tests can compare whole lists without relying on the order
        // stemRecords gives.
        found.sort();
        return found;
    }
};

TEST_F(LibraryBackups, RecordingTwiceReplacesPathSizeAndStamp)
{
    shot("k", "cam", 1, 1);
    // Taken before the write, so that the stamp can be held between two clock readings instead of
    // compared with an exact time.
    const int64_t before = LibraryDatabase::nowMicroseconds();
    db->recordBackup("k", Version::raw, "A/K.ARW", 10);
    const auto first = db->backupsOf({"k"}).at("k").at(Version::raw);
    EXPECT_EQ(first.path, "A/K.ARW");
    EXPECT_GE(first.syncedAt, before);
    EXPECT_LE(first.syncedAt, LibraryDatabase::nowMicroseconds());

    db->recordBackup("k", Version::raw, "A/K-2.ARW", 20);
    // Key and version together name one row: the second call overwrites the first instead of
    // adding to it.
    EXPECT_EQ(rows("backups", "k"), 1);
    const auto second = db->backupsOf({"k"}).at("k").at(Version::raw);
    EXPECT_EQ(second.path, "A/K-2.ARW");
    // Equality is allowed because both calls may fall within the same microsecond.
    EXPECT_GE(second.syncedAt, first.syncedAt);
    EXPECT_EQ(db->allBackups(), (QList<LibraryDatabase::Backup> {{"k", Version::raw, "A/K-2.ARW", 20}}));
    // A vault file needs an existing shot; for an unknown key the call must fail, not leave a row
    // without an owner.
    EXPECT_NE(errorOf([&] { db->recordBackup("nobody", Version::raw, "x", 1); }), "(no error)");
}

TEST_F(LibraryBackups, ForgettingImportedAndCardShots)
{
    db->addImported("~a", "", 5, 6, {{Version::still, "A/a.jpg", 3}});
    db->recordBackup("~a", Version::still, "A/a.jpg", 3);
    db->forgetBackup("~a", Version::still);
    // forgetBackup takes the imported shot's files row along but leaves its items row. With no
    // file left, item() then finds no shot.
    EXPECT_EQ(rows("items", "~a"), 1);
    EXPECT_EQ(rows("files", "~a"), 0);
    EXPECT_EQ(db->item("~a"), std::nullopt);

    db->addImported("~b", "", 5, 6, {{Version::still, "B/b.jpg", 3}});
    db->recordBackup("~b", Version::still, "B/b.jpg", 3);
    db->forgetVersion("~b", Version::still);
    // forgetVersion goes one step further: once the last file of an imported shot is gone, the
    // items row goes too.
    EXPECT_EQ(rows("items", "~b"), 0);

    // A card shot keeps its files rows and, with forgetVersion, its items row.
    shot("c", "cam", 1, 1);
    cardFile("c", "raw", "C.ARW", 1);
    cardFile("c", "still", "C.JPG", 1);
    backup("c", "raw", "C.ARW", 1);
    backup("c", "still", "C.JPG", 1);
    db->forgetBackup("c", Version::raw);
    db->forgetVersion("c", Version::still);
    EXPECT_EQ(rows("files", "c"), 2);
    EXPECT_EQ(rows("backups", "c"), 0);
    EXPECT_EQ(rows("items", "c"), 1);

    // An imported shot holding two files loses only the forgotten one.
    db->addImported("~d", "", 5, 6, {{Version::raw, "D.ARW", 3}, {Version::still, "D.JPG", 4}});
    db->recordBackup("~d", Version::raw, "D.ARW", 3);
    db->recordBackup("~d", Version::still, "D.JPG", 4);
    db->forgetVersion("~d", Version::raw);
    // The items row stays here because the still is left, so item() has a value to read.
    EXPECT_EQ(db->item("~d")->versions(), std::set<Version> {Version::still});
}

TEST_F(LibraryBackups, StampedForgetRemovesOnlyTheRowItSaw)
{
    shot("k", "cam", 1, 1);
    cardFile("k", "raw", "K.ARW", 1);
    backup("k", "raw", "K.ARW", 1, 111);
    // A stamp that differs from the row's, 110 against 111, makes the call do nothing. A caller
    // can thus pass the stamp it read earlier without removing a row recorded anew since.
    db->forgetBackup("k", Version::raw, 110);
    EXPECT_EQ(rows("backups", "k"), 1);
    db->forgetBackup("k", Version::raw, 111);
    EXPECT_EQ(rows("backups", "k"), 0);
}

TEST_F(LibraryBackups, ForgetInsideACallersTransactionRollsBackWithIt)
{
    shot("k", "cam", 1, 1);
    backup("k", "raw", "K.ARW", 1);
    // forgetBackup must join the open transaction. If it committed by itself, the row would stay
    // gone after the throw.
    EXPECT_THROW(db->transaction([&] {
        db->forgetBackup("k", Version::raw);
        throw std::runtime_error("caller failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(rows("backups", "k"), 1);
}

TEST_F(LibraryBackups, AddImportedKeepsExistingShots)
{
    db->addImported("~k", "", 10, 20, {{Version::raw, "A/img.arw", 3}});
    db->sql().query("SELECT camera, created, local, on_card, time_exact FROM items WHERE key = '~k'", {},
                    [](const SQLite::Row& row) {
                        EXPECT_EQ(row.text(0), "");
                        EXPECT_EQ(row.int64(1), 10);
                        EXPECT_EQ(row.int64(2), 20);
                        EXPECT_EQ(row.int64(3), 0);
                        EXPECT_EQ(row.int64(4), 0);
                    });
    // The name is the path's last part in upper case, A/img.arw giving IMG.ARW; the four zeros are
    // the card identifiers, which an import does not have.
    EXPECT_EQ(db->texts("SELECT name || ' ' || format || unique_id || slot || content_id FROM files"),
              QStringList {"IMG.ARW 0000"});

    // Set by hand so that a second import overwriting the times would show: kept values give 10 +
    // 1 = 11, while the new time alone would be 99.
    db->sql().run("UPDATE items SET time_exact = 1 WHERE key = '~k'");
    db->addImported("~k", "cam", 99, 99, {{Version::raw, "other.ARW", 9}, {Version::still, "A/img.jpg", 4}});
    EXPECT_EQ(db->sql().queryNumber("SELECT created + time_exact FROM items WHERE key = '~k'"), 11);
    // The raw row keeps its first path although the second import named another; only the version
    // that was not there yet is added.
    EXPECT_EQ(db->texts("SELECT path FROM files ORDER BY version"), (QStringList {"A/img.arw", "A/img.jpg"}));
}

TEST_F(LibraryBackups, AllBackupsAndBackupsOfSkipUnknownVersions)
{
    shot("k", "cam", 1, 1);
    shot("m", "cam", 1, 1);
    // A negative size is stored as it is and read back as 0.
    backup("k", "raw", "K.ARW", -5, 7);
    // Version names are matched by exact case, so "Still" is as unknown as "thumb".
    backup("k", "Still", "K.JPG", 1);
    backup("m", "thumb", "M.JPG", 1);
    EXPECT_EQ(db->allBackups(), (QList<LibraryDatabase::Backup> {{"k", Version::raw, "K.ARW", 0}}));
    const auto of = db->backupsOf({"k", "m", "none"});
    // A key whose rows all have unknown versions gets no entry at all, just like a key that does
    // not exist.
    EXPECT_EQ(of.size(), 1u);
    EXPECT_EQ(of.at("k"), (std::map<Version, LibraryDatabase::StampedPath> {{Version::raw, {"K.ARW", 7}}}));
}

TEST_F(LibraryBackups, StemRecordsMatchTheStemOnlyIgnoringCase)
{
    // One shot per vault file; the two of interest carry times, sizes and card state.
    int n = 0;
    // These names share beginnings or hold characters that are special in SQL patterns. A/B-2 and
    // A/BC must not answer to A/B, and %, _ and the backslash must match only themselves.
    for (const char* file :
         {"IMGX1.JPG", "A/B.JPG", "A/B.tar.gz", "A/B-2.JPG", "A/BC.JPG", "5%\\x.JPG", "5%\\xx.JPG"}) {
        const QString key = "s" + QString::number(n++);
        shot(key, "", 0, 0);
        backup(key, "still", file, 1);
    }
    db->addImported("~i", "", -1, 8, {});
    backup("~i", "still", "IMG_1.JPG", -3);
    shot("c", "cam", 3, 4, 2);
    cardFile("c", "raw", "X.ARW", 1);
    backup("c", "raw", "img_1.arw", 12);
    backup("c", "Raw", "IMG_1.HIF", 12); // a version no reader knows

    EXPECT_EQ(paths("a/b"), (QStringList {"A/B.JPG", "A/B.tar.gz"}));
    EXPECT_EQ(paths("5%\\x"), (QStringList {"5%\\x.JPG"}));
    EXPECT_EQ(paths("5_"), QStringList {});
    // Beyond ASCII, case is ignored as the program upper-cases: a stem upper-cased in code
    // finds the path in any letter case.
    for (const char* file : {"Jürgen/café.jpg", "Straße/a.JPG"}) {
        const QString key = "s" + QString::number(n++);
        shot(key, "", 0, 0);
        backup(key, "still", file, 1);
    }
    EXPECT_EQ(paths("JÜRGEN/CAFÉ"), QStringList {"Jürgen/café.jpg"});
    EXPECT_EQ(paths("jürgen/cafÉ"), QStringList {"Jürgen/café.jpg"});
    // Upper-casing turns ß into SS, so the stem can be longer than the text in the path. SQLite's
    // built-in case folding covers ASCII only and would miss this.
    EXPECT_EQ(paths("STRASSE/A"), QStringList {"Straße/a.JPG"});
    EXPECT_EQ(paths("strasse/a"), QStringList {"Straße/a.JPG"});

    auto records = db->stemRecords("IMG_1");
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    // IMGX1.JPG stays out because the underscore is no wildcard. The negative size -3 and time -1
    // of "~i" both read as 0, and the row with version "Raw" is skipped.
    EXPECT_EQ(records,
              (QList<LibraryDatabase::StemRecord> {{"c", "img_1.arw", Version::raw, 12, false, 2, 3, 4},
                                                   {"~i", "IMG_1.JPG", Version::still, 0, true, 0, 0, 8}}));
}

TEST(StemIndex, APathAnswersEveryPrefixBeforeADot)
{
    // Each dot ends one stem, shortest first and in upper case, even a dot in a folder name:
    // 2024.05/dsc1.jpg answers to 2024 as well. A path without a dot has none.
    const std::pair<QString, QStringList> cases[] = {
        {"A/B.tar.gz", {"A/B", "A/B.TAR"}},
        {"2024.05/dsc1.jpg", {"2024", "2024.05/DSC1"}},
        {"Straße/a.JPG", {"STRASSE/A"}},
        {".hidden", {""}},
        {"NoExtension", {}},
    };
    for (const auto& [path, stems] : cases)
        EXPECT_EQ(StemIndex::stemsOf(path), stems) << path.toStdString();
}

// The lookup reads only the rows its index names, so every way a row changes must reach it.
TEST_F(LibraryBackups, StemRecordsFollowEveryChangeOfTheVaultFiles)
{
    shot("a", "", 0, 0);
    shot("b", "", 0, 0);
    db->recordBackup("a", Version::still, "D/A.JPG", 1);
    EXPECT_EQ(paths("d/a"), QStringList {"D/A.JPG"});

    // A path recorded anew moves to its new stem.
    db->recordBackup("a", Version::still, "D/A-2.JPG", 1);
    // The old stem must stop answering, or the lookup would keep naming a file that is no longer
    // recorded.
    EXPECT_EQ(paths("D/A"), QStringList {});
    EXPECT_EQ(paths("D/A-2"), QStringList {"D/A-2.JPG"});

    // A rolled-back transaction leaves what was there, also when a lookup ran inside it.
    EXPECT_THROW(db->transaction([&] {
        db->forgetBackup("a", Version::still);
        db->recordBackup("b", Version::still, "D/B.JPG", 1);
        // The lookup sees the transaction's uncommitted rows. Whatever it remembers from them has
        // to be dropped on rollback, which the two checks after the throw confirm.
        EXPECT_EQ(paths("D/A-2"), QStringList {});
        EXPECT_EQ(paths("D/B"), QStringList {"D/B.JPG"});
        throw std::runtime_error("rolled back");
    }),
                 std::runtime_error);
    EXPECT_EQ(paths("D/A-2"), QStringList {"D/A-2.JPG"});
    EXPECT_EQ(paths("D/B"), QStringList {});

    // A shot removed with its vault files, a table emptied at once, another connection's commit.
    db->recordBackup("b", Version::still, "D/B.JPG", 1);
    EXPECT_EQ(paths("D/B"), QStringList {"D/B.JPG"});
    // Only the items row is named; the vault row goes by cascade, without a call to any forget
    // method.
    db->sql().run("DELETE FROM items WHERE key = ?", {QString("b")});
    EXPECT_EQ(paths("D/B"), QStringList {});
    // Without a condition SQLite may clear a table in one go, not visiting the rows, so following
    // single row changes would not be enough.
    db->sql().execute("DELETE FROM backups");
    EXPECT_EQ(paths("D/A-2"), QStringList {});
    {
        // The inner block closes the second connection before the lookup, which must notice a
        // commit that db did not make itself.
        LibraryDatabase other(path);
        other.recordBackup("a", Version::still, "E/A.JPG", 1);
    }
    EXPECT_EQ(paths("E/A"), QStringList {"E/A.JPG"});

    // A restore replaces every row.
    const QString copy = folder.file("copy.sqlite");
    db->sql().vacuumInto(copy);
    db->forgetBackup("a", Version::still);
    // Shows that the file is gone before the restore, so the last check can only be met by rows
    // that came from the copy.
    EXPECT_EQ(paths("E/A"), QStringList {});
    db->sql().restore(copy);
    EXPECT_EQ(paths("E/A"), QStringList {"E/A.JPG"});
}
