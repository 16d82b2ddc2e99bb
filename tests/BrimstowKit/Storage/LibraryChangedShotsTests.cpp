#include "LibraryTestIndex.h"

#include <algorithm>
#include <functional>
#include <iterator>

using namespace kit;
using namespace kit::test;

namespace {

// An index of three shots of camera "cam" with a raw card file each, "k1" also with a vault
// file, and a shot of camera "elsewhere"; the record of changes is taken once, so that the next
// take tells what the writes after it changed.
std::unique_ptr<LibraryDatabase> fourShots(const QString& path)
{
    auto db = std::make_unique<LibraryDatabase>(path);
    SQLite& sql = db->sql();
    for (const char* key : {"k1", "k2", "k3", "other"}) {
        sql.run("INSERT INTO items (key, camera, created, local) VALUES (?, ?, 10, 20)",
                {QString(key), QString(QString(key) == "other" ? "elsewhere" : "cam")});
        sql.run("INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id) "
                "VALUES (?, 'raw', ?, ?, 5, 0, 0, 1, 1)",
                {QString(key), QString(key) + ".ARW", QString(key).toUpper() + ".ARW"});
    }
    sql.run("INSERT INTO backups (item_key, version, path, size, synced_at) VALUES ('k1', 'raw', 'cam/k1.ARW', 5, 1)");
    EXPECT_EQ(db->takeChangedShots(), std::nullopt); // nothing taken before: unknown
    EXPECT_EQ(db->takeChangedShots(), QSet<QString>());
    return db;
}

} // namespace

// Every writer of the shots' rows names the shots it touched, also those a statement reaches by
// a condition or a cascade; writes to what a reload does not read name none.
TEST(LibraryChangedShots, WritesNameTheirShots)
{
    ShotInfo info;
    info.model = "ILCE-7M4";
    struct Case {
        const char* name;
        std::function<void(LibraryDatabase&)> write;
        QSet<QString> keys;
    };
    const QList<Case> cases {
        {"a vault file recorded",
         [](LibraryDatabase& db) { db.recordBackup("k2", Version::raw, "cam/k2.ARW", 5); },
         {"k2"}},
        {"a vault file forgotten", [](LibraryDatabase& db) { db.forgetBackup("k1", Version::raw); }, {"k1"}},
        {"a shot removed with its rows", [](LibraryDatabase& db) { db.removeItems({"k1"}); }, {"k1"}},
        {"a heart",
         [](LibraryDatabase& db) {
             db.setFavorite({"k2", "k3"}, true);
         },
         {"k2", "k3"}},
        {"photo information", [info](LibraryDatabase& db) { db.saveShotInfo(info, "k3"); }, {"k3"}},
        {"a camera renamed", [](LibraryDatabase& db) { db.renameCamera("cam", "new"); }, {"k1", "k2", "k3"}},
        {"a card taken out", [](LibraryDatabase& db) { db.markOffCard("elsewhere"); }, {"other"}},
        {"a shot folded into another",
         [](LibraryDatabase& db) {
             db.setFavorite({"k2"}, true);
             db.supersede("k2", "k3");
         },
         {"k2", "k3"}},
        {"a shot imported",
         [](LibraryDatabase& db) {
             db.addImported("imp", "", 1, 2, {{Version::still, "imp.JPG", 3}});
         },
         {"imp"}},
        {"a rolled-back write is named all the same",
         [](LibraryDatabase& db) {
             try {
                 db.transaction([&] {
                     db.setRating({"k1"}, 3);
                     throw std::runtime_error("stop");
                 });
             } catch (const std::runtime_error&) {
             }
         },
         {"k1"}},
        {"a table emptied at once", [](LibraryDatabase& db) { db.sql().execute("DELETE FROM backups"); }, {"k1"}},
        {"a thumbnail position", [](LibraryDatabase& db) { db.markThumbnailLocal("k1"); }, {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        TempFolder folder;
        const auto db = fourShots(folder.file("library.sqlite"));
        item.write(*db);
        EXPECT_EQ(db->takeChangedShots(), item.keys);
        EXPECT_EQ(db->takeChangedShots(), QSet<QString>()); // taking empties the record
    }
}

// What cannot be told apart asks for a whole read, once: the next take names changes again.
TEST(LibraryChangedShots, UnknownChangesAskForAWholeRead)
{
    struct Case {
        const char* name;
        std::function<void(LibraryDatabase& db, const QString& path, const QString& copy)> write;
    };
    const QList<Case> cases {
        {"a commit by another connection",
         [](LibraryDatabase&, const QString& path, const QString&) {
             LibraryDatabase other(path);
             other.setFavorite({"k2"}, true);
         }},
        {"a change of the schema",
         [](LibraryDatabase& db, const QString&, const QString&) {
             db.sql().execute("ALTER TABLE marks RENAME TO gone; ALTER TABLE gone RENAME TO marks");
         }},
        {"a restore",
         [](LibraryDatabase& db, const QString&, const QString& copy) {
             db.sql().vacuumInto(copy);
             db.restore(copy);
         }},
        {"more shots than the record holds",
         [](LibraryDatabase& db, const QString&, const QString&) {
             db.transaction([&] {
                 for (qsizetype n = 0; n <= LibraryDatabase::changedShotsLimit; ++n)
                     db.sql().run("INSERT INTO items (key, camera, created, local) VALUES (?, 'cam', 1, 1)",
                                  {QStringLiteral("many-%1").arg(n)});
             });
         }},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        TempFolder folder;
        const QString path = folder.file("library.sqlite");
        const auto db = fourShots(path);
        db->setRating({"k3"}, 2);
        item.write(*db, path, folder.file("copy.sqlite"));
        EXPECT_EQ(db->takeChangedShots(), std::nullopt);
        db->setRating({"k1"}, 4);
        EXPECT_EQ(db->takeChangedShots(), QSet<QString> {"k1"});
    }
}

// The rows of some keys read as the whole read gives them, in its order; a key without files
// rows gives no shot.
using LibraryKeyedReads = LibraryTestIndex;

TEST_F(LibraryKeyedReads, MatchTheWholeRead)
{
    // Keys that JSON escapes, too: the keyed reads name their keys in one JSON array.
    const QStringList keys {"a",     "b",    "ab",      "\u00e9",      "\uFFFD", "\U0001F600",
                            "later", "bare", "q\"uote", "back\\slash", "[1]"};
    int64_t n = 0;
    for (const QString& key : keys) {
        shot(key, "cam", 1, key == "later" ? 90 : 50);
        if (key != "bare")
            cardFile(key, "raw", key + ".ARW", ++n);
        if (n % 2)
            backup(key, "raw", "cam/" + key + ".ARW", n);
    }
    cardFile("b", "still", "b.JPG", 3); // a shot's second row, written apart
    db->setFavorite({"a", "\uFFFD"}, true);
    db->setRating({"bare", "later"}, 3);
    ShotInfo info;
    info.model = "ILCE-7M4";
    info.iso = 800;
    for (const char* key : {"b", "later"})
        db->saveShotInfo(info, key);

    bool sqlOrdered = true;
    const QList<CameraItem> all = db->allItems(&sqlOrdered);
    EXPECT_FALSE(sqlOrdered);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), LibraryDatabase::readOrder));
    auto pick = [&all](const QSet<QString>& subset) {
        QList<CameraItem> shots;
        std::copy_if(all.begin(), all.end(), std::back_inserter(shots),
                     [&](const CameraItem& shot) { return subset.contains(shot.key); });
        return shots;
    };
    const QHash<QString, PhotoMark> allMarks = db->allMarks();
    const QHash<QString, ShotInfo> allInfo = db->allShotInfo();
    const QList<QSet<QString>> subsets {{},
                                        {"a"},
                                        {"missing"},
                                        {"bare", "later"},
                                        {"\uFFFD", "\U0001F600", "\u00e9", "ab"},
                                        {"q\"uote", "back\\slash", "[1]"},
                                        QSet(keys.begin(), keys.end())};
    for (const QSet<QString>& subset : subsets) {
        SCOPED_TRACE(QStringList(subset.begin(), subset.end()).join(' ').toStdString());
        EXPECT_EQ(db->itemsOf(subset), pick(subset));
        QHash<QString, PhotoMark> marks;
        QHash<QString, ShotInfo> infos;
        for (const QString& key : subset) {
            if (allMarks.contains(key))
                marks.insert(key, allMarks.value(key));
            if (allInfo.contains(key))
                infos.insert(key, allInfo.value(key));
        }
        EXPECT_EQ(db->marksOf(subset), marks);
        EXPECT_EQ(db->shotInfoOf(subset), infos);
    }

    // A time another writer stored as text leaves the order to SQL: only the whole read gives it.
    db->sql().run("UPDATE items SET local = '50x' WHERE key = 'ab'");
    EXPECT_EQ(db->itemsOf({"a"}), pick({"a"}));
    EXPECT_EQ(db->itemsOf({"a", "ab"}), std::nullopt);
    db->allItems(&sqlOrdered);
    EXPECT_TRUE(sqlOrdered);
}
