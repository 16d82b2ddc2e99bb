#include "LibraryTestIndex.h"

#include <atomic>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <thread>

using namespace kit;
using namespace kit::test;

using LibraryItems = LibraryTestIndex;

TEST_F(LibraryItems, ShotsComeBackWithFilesAndVaultPaths)
{
    shot("100-DSC1", "cam", 100, 5000);
    cardFile("100-DSC1", "raw", "DCIM/DSC1.ARW", 30, 2, 7, 0xb101, int64_t(0xff00000100000007ull));
    cardFile("100-DSC1", "still", "DCIM/DSC1.JPG", 10, 2, 7, 0x3801, 0x0200000200000007);
    backup("100-DSC1", "raw", "cam/DCIM/DSC1.ARW", 30);
    db->sql().run("UPDATE items SET on_card = 0");

    const auto items = db->allItems();
    ASSERT_EQ(items.size(), 1);
    const CameraItem& shot = items.first();
    EXPECT_EQ(shot.key, "100-DSC1");
    EXPECT_EQ(shot.id, CameraItem::idFor(u"100-DSC1"));
    EXPECT_FALSE(shot.onCard);
    EXPECT_EQ(shot.camera, "cam");
    EXPECT_EQ(shot.files.size(), 2u);
    EXPECT_EQ(shot.files.at(Version::raw),
              (ContentFile {"DCIM/DSC1.ARW", 30, 0xb101, 0xff00000100000007ull, 2, 7, 100, 5000}));
    EXPECT_EQ(shot.files.at(Version::still).created, 100u); // times are kept per shot
    EXPECT_EQ(shot.localPaths, (std::map<Version, QString> {{Version::raw, "cam/DCIM/DSC1.ARW"}}));
    EXPECT_EQ(db->item("100-DSC1"), shot);
}

TEST_F(LibraryItems, OrderSkippedRowsAndShotsWithoutFiles)
{
    shot("b", "", 1, 50);
    shot("a", "", 1, 50);
    shot("new", "", 1, 90);
    shot("odd", "", 1, 70);
    shot("bare", "", 1, 80);
    shot("bad", "", 1, 60);
    for (const char* key : {"a", "b", "new"})
        cardFile(key, "still", QString(key) + ".JPG", 1);
    cardFile("odd", "RAW", "odd.ARW", 1);
    cardFile("odd", "thumb", "odd.JPG", 1);
    backup("bare", "raw", "bare.ARW", 1); // vault file of a shot without files rows
    cardFile("bad", "raw", "bad.ARW", -1);
    cardFile("bad", "still", "bad.JPG", 1, int64_t(1) << 32);
    cardFile("a", "video", "a.MP4", 4, 1, 1, -1); // a format no camera file has

    QStringList keys;
    for (const CameraItem& item : db->allItems())
        keys.append(item.key);
    EXPECT_EQ(keys, (QStringList {"new", "a", "b"}));
    EXPECT_EQ(db->item("a")->versions(), std::set<Version> {Version::still});
    EXPECT_EQ(db->item("bare"), std::nullopt);
    EXPECT_EQ(db->item("odd"), std::nullopt);
    EXPECT_EQ(db->item("missing"), std::nullopt);
}

// The shots come in SQL's order (newest local time first, then the key's bytes) whatever the
// values: ties, characters whose UTF-16 order is not their UTF-8 order, and values of other types
// than the schema's, which another writer may have stored. Each shot's files are written apart
// (every raw file first), so its rows need not come together.
TEST(LibraryItemsOrder, ShotsComeInSQLOrder)
{
    struct Case {
        const char* name;
        QList<std::pair<QString, QString>> shots; // key and local time as SQL literals
    };
    const QList<Case> cases {
        {"equal times by the key's bytes",
         {{"'b'", "50"}, {"'a'", "50"}, {"'B'", "50"}, {"'é'", "50"}, {"'ab'", "50"}}},
        {"newest first", {{"'a'", "10"}, {"'b'", "30"}, {"'c'", "20"}, {"'d'", "30"}}},
        {"characters past U+FFFF after U+E000 to U+FFFF",
         {{"'\U0001F600'", "5"}, {"'\uFFFD'", "5"}, {"'\uE000'", "5"}, {"'\uD7FF'", "5"}}},
        {"a time stored as a fraction", {{"'a'", "50"}, {"'z'", "50.5"}, {"'m'", "51"}}},
        {"a time stored as text", {{"'a'", "60"}, {"'z'", "'60x'"}, {"'m'", "61"}}},
        {"a key stored as a blob", {{"'a'", "7"}, {"X'7a'", "7"}, {"'zz'", "7"}, {"'b'", "8"}}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        TempFolder folder;
        LibraryDatabase db(folder.file("library.sqlite"));
        for (const auto& [key, local] : item.shots)
            db.sql().execute("INSERT INTO items (key, camera, created, local) VALUES (" + key + ", 'cam', 1, " + local
                             + ")");
        for (const char* version : {"raw", "still"}) {
            for (const auto& [key, local] : item.shots)
                db.sql().execute("INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, "
                                 "content_id) VALUES ("
                                 + key + ", '" + version + "', 'p', 'P', 1, 0, 0, 1, 1)");
        }
        QStringList expected;
        db.sql().query("SELECT key FROM items ORDER BY local DESC, key", {},
                       [&](const SQLite::Row& row) { expected.append(QString::fromUtf8(row.utf8(0))); });

        QStringList keys;
        bool sqlOrdered = false;
        const QList<CameraItem> all = db.allItems(&sqlOrdered);
        for (const CameraItem& shot : all) {
            keys.append(shot.key);
            EXPECT_EQ(shot.versions(), (std::set<Version> {Version::raw, Version::still})) << shot.key.toStdString();
        }
        EXPECT_EQ(keys, expected);
        // Read in parts side by side, the same shots in the same order.
        const LibraryDatabase::WholeRead whole = db.readWhole();
        EXPECT_EQ(whole.items, all);
        EXPECT_EQ(whole.sqlOrdered, sqlOrdered);
    }
}

// The whole read in parts by files rowid, on connections of their own, gives what the reads one by
// one give: shots whose rows lie in different parts, rowids at both ends of their range, rows of
// no use among them, and the summaries and marks.
TEST(LibraryWholeRead, GivesWhatTheReadsOneByOneGive)
{
    struct Case {
        const char* name;
        int shots;
        // The rowid of the n-th files row, none for SQLite's own.
        std::function<std::optional<int64_t>(int64_t n)> rowid;
    };
    const QList<Case> cases {
        {"no shots", 0, [](int64_t) { return std::nullopt; }},
        {"one shot", 1, [](int64_t) { return std::nullopt; }},
        {"stills written after every raw", 40, [](int64_t) { return std::nullopt; }},
        {"rowids at both ends", 9,
         [](int64_t n) -> std::optional<int64_t> {
             if (n == 0)
                 return std::numeric_limits<int64_t>::min();
             if (n == 1)
                 return std::numeric_limits<int64_t>::max();
             return n * 1000;
         }},
        {"rowids bunched at one end", 12,
         [](int64_t n) -> std::optional<int64_t> { return n < 3 ? 1'000'000'000 + n : n; }},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        TempFolder folder;
        LibraryDatabase db(folder.file("library.sqlite"));
        int64_t row = 0;
        auto file = [&](const QString& key, const char* version, const char* extension) {
            const std::optional<int64_t> rowid = item.rowid(row++);
            db.sql().run(
                "INSERT INTO files (rowid, item_key, version, path, name, size, format, unique_id, slot, "
                "content_id) VALUES (?, ?, ?, ?, 'P', ?, 0, 0, 1, 1)",
                {rowid ? SQLite::Value(*rowid) : SQLite::Value(nullptr), key, QString(version), key + extension, row});
        };
        for (int n = 0; n < item.shots; ++n) {
            const QString key = QStringLiteral("shot%1").arg(n);
            db.sql().run("INSERT INTO items (key, camera, created, local) VALUES (?, 'cam', 1, ?)",
                         {key, int64_t(n % 7)});
            file(key, "raw", ".ARW");
            if (n % 3 == 0)
                db.recordBackup(key, Version::raw, "cam/" + key + ".ARW", 1);
            if (n % 4 == 1)
                db.setFavorite({key}, true);
            if (n % 5 == 2) {
                ShotInfo info;
                info.lens = n % 2 ? "FE 85mm F1.4 GM" : "FE 24-70mm F2.8 GM II";
                info.iso = n;
                db.saveShotInfo(info, key);
            }
        }
        for (int n = 0; n < item.shots; n += 2)
            file(QStringLiteral("shot%1").arg(n), "still", ".JPG");
        if (item.shots > 0)
            file("shot0", "thumb", ".THM"); // of no known version

        bool sqlOrdered = true;
        const QList<CameraItem> all = db.allItems(&sqlOrdered);
        ASSERT_EQ(all.size(), item.shots);
        const LibraryDatabase::WholeRead whole = db.readWhole();
        EXPECT_EQ(whole.items, all);
        EXPECT_FALSE(whole.sqlOrdered);
        EXPECT_FALSE(sqlOrdered);
        EXPECT_EQ(whole.infos, db.allShotInfo());
        EXPECT_EQ(whole.marks, db.allMarks());
        // Inside a transaction of its connection, whose lock the reading threads never wait for.
        EXPECT_EQ(db.transaction([&] { return db.readWhole().items; }), all);
    }
}

// Writes of this process land between the whole read's parts only if the read lets them: a thread
// keeps moving a shot whose raw lies in the first part and its still in the last (its local time),
// and removes and writes again another one split the same way (its files), while the whole read
// loops. Every read has each key once and each shot with all its files; inside a transaction that
// wrote, the read sees what it wrote.
TEST(LibraryWholeRead, SeesOneCommittedStateWhileThisProcessWrites)
{
    TempFolder folder;
    LibraryDatabase db(folder.file("library.sqlite"));
    constexpr int64_t shots = 400;
    auto file = [&](const QString& key, const char* version, int64_t rowid) {
        db.sql().run("INSERT INTO files (rowid, item_key, version, path, name, size, format, unique_id, slot, "
                     "content_id) VALUES (?, ?, ?, ?, 'P', 1, 0, 0, 1, 1)",
                     {rowid, key, QString(version), key + "." + version});
    };
    auto item = [&](const QString& key, int64_t local) {
        db.sql().run("INSERT INTO items (key, camera, created, local) VALUES (?, 'cam', 1, ?)", {key, local});
    };
    db.transaction([&] {
        item("moved", 0);
        file("moved", "raw", 1);
        file("moved", "still", 100 * shots);
        item("rewritten", 0);
        file("rewritten", "raw", 2);
        file("rewritten", "still", 100 * shots - 1);
        for (int64_t n = 0; n < shots; ++n) {
            const QString key = QStringLiteral("shot%1").arg(n);
            item(key, n % 50);
            file(key, "raw", 100 + n * 200);
        }
    });

    std::atomic<bool> done = false;
    std::atomic<int64_t> writes = 0;
    std::thread writer([&] {
        for (int64_t n = 1; !done; ++n) {
            db.sql().run("UPDATE items SET local = ? WHERE key = 'moved'", {n % 60});
            db.transaction([&] {
                db.sql().execute("DELETE FROM files WHERE item_key = 'rewritten'");
                db.sql().execute("DELETE FROM items WHERE key = 'rewritten'");
                item("rewritten", (n * 7) % 60);
                file("rewritten", "raw", 2);
                file("rewritten", "still", 100 * shots - 1);
            });
            ++writes;
        }
    });
    const std::set<Version> both {Version::raw, Version::still};
    for (int round = 0; round < 60 || writes < 20; ++round) {
        const LibraryDatabase::WholeRead whole = db.readWhole();
        QSet<QString> keys;
        for (const CameraItem& shot : whole.items) {
            EXPECT_FALSE(keys.contains(shot.key)) << "twice: " << shot.key.toStdString();
            keys.insert(shot.key);
            if (shot.key == "moved" || shot.key == "rewritten") {
                EXPECT_EQ(shot.versions(), both) << shot.key.toStdString();
            }
        }
        EXPECT_EQ(keys.size(), shots + 2);
        if (HasFailure())
            break;
    }
    done = true;
    writer.join();

    const QList<CameraItem> inside = db.transaction([&] {
        db.sql().execute("DELETE FROM files WHERE item_key = 'rewritten' AND version = 'still'");
        db.sql().execute("UPDATE items SET local = 99 WHERE key = 'moved'");
        return db.readWhole().items;
    });
    ASSERT_EQ(inside.size(), shots + 2);
    EXPECT_EQ(inside.first().key, "moved");
    EXPECT_TRUE(inside == db.allItems());
}

// A library in memory has no other connection: its one connection reads it all.
TEST(LibraryWholeRead, AnIndexInMemoryIsReadOnItsOneConnection)
{
    LibraryDatabase db(":memory:");
    for (const char* key : {"a", "b", "c"}) {
        db.sql().run("INSERT INTO items (key, camera, created, local) VALUES (?, 'cam', 1, 5)", {QString(key)});
        db.sql().run("INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id) "
                     "VALUES (?, 'raw', 'p', 'P', 1, 0, 0, 1, 1)",
                     {QString(key)});
    }
    db.setFavorite({"b"}, true);
    const LibraryDatabase::WholeRead whole = db.transaction([&] { return db.readWhole(); });
    EXPECT_EQ(whole.items, db.allItems());
    EXPECT_EQ(whole.items.size(), 3);
    EXPECT_EQ(whole.marks, db.allMarks());
}

TEST_F(LibraryItems, RemoveRenameAndMarkOffCard)
{
    shot("k1", "old", 1, 1);
    shot("k2", "old", 1, 1);
    shot("k3", "other", 1, 1);
    for (const char* key : {"k1", "k2", "k3"})
        cardFile(key, "raw", QString(key) + ".ARW", 1);
    backup("k1", "raw", "k1.ARW", 1);

    db->renameCamera("old", "new");
    EXPECT_EQ(db->sql().queryNumber("SELECT COUNT(*) FROM items WHERE camera = 'new'"), 2);
    db->markOffCard("new");
    EXPECT_EQ(db->sql().queryNumber("SELECT SUM(on_card) FROM items"), 1);

    db->removeItems({"k1", "missing"});
    EXPECT_EQ(rows("items", "k1"), 0);
    EXPECT_EQ(rows("files", "k1"), 0);
    EXPECT_EQ(rows("backups", "k1"), 0);

    // A failing deletion leaves every key of the list in place.
    db->sql().execute(
        "CREATE TRIGGER keep BEFORE DELETE ON items WHEN OLD.key = 'k3' BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_EQ(errorOf([&] { db->removeItems({"k2", "k3"}); }), "Database error in library.sqlite: kept.");
    EXPECT_EQ(rows("items", "k2"), 1);

    // Equal names and empty lists run no statement: they succeed even on a closed index.
    db->close();
    db->renameCamera("same", "same");
    db->removeItems({});
}
