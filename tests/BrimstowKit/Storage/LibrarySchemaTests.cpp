/*
 * Pins down the stored form of the library index and the messages with which it turns other files
 * away. The fixture supplies an open index on library.sqlite; tests that alter the file mostly
 * drop that index, change the file through a plain SQLite connection or rawExecute, and then open
 * it again as a LibraryDatabase. The plain connection is opened at the current version with an
 * empty schema text, so it runs no index check of its own, and the refusals that follow come from
 * LibraryDatabase or its checkSchema. Messages are compared whole, so rewording one in the code
 * means changing it here too.
 */
#include "LibraryTestIndex.h"
#include "support/RawSQLite.h"

#include <QFile>

#include <sqlite3.h>

using namespace kit;
using namespace kit::test;

namespace {

// Reads the first column of each row as text. A NULL becomes the word NULL, so it keeps its place
// in the list and shows in a failed comparison.
QStringList column(SQLite& sql, const QString& statement)
{
    return sql.queryList<QString>(statement, {}, [](const SQLite::Row& row) { return row.text(0).value_or("NULL"); });
}

} // namespace

using LibrarySchema = LibraryTestIndex;

TEST_F(LibrarySchema, NewFileHasTheTablesIndexesVersionAndLog)
{
    // The size is in UTF-8 bytes and takes in the comments of the schema text, so an edit that
    // alters its length fails here even when the parsed tables below come out the same.
    EXPECT_EQ(LibraryDatabase::schema().toUtf8().size(), 2158);
    SQLite& sql = db->sql();
    EXPECT_EQ(sql.queryNumber("PRAGMA user_version"), 6);
    EXPECT_EQ(column(sql, "PRAGMA journal_mode"), QStringList {"wal"});
    // ORDER BY rowid follows the order of creation, so swapping two statements of the schema shows
    // up here. The name filter drops the automatic indexes SQLite makes for primary keys.
    EXPECT_EQ(
        column(sql, "SELECT type || ' ' || name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%' ORDER BY rowid"),
        (QStringList {"table items", "index items_camera_local", "table files", "index files_name_size",
                      "table backups", "table exif", "table thumbs", "index thumbs_pack", "table marks",
                      "table meta"}));

    // Columns as SQLite reports them: name, declared type, not null, default, key position.
    const QString columns =
        "SELECT m.name || '.' || p.name || ' ' || p.type || ' ' || p.\"notnull\" || ' ' || IFNULL(p.dflt_value, '-') "
        "|| ' ' || p.pk FROM sqlite_schema m JOIN pragma_table_info(m.name) p WHERE m.type = 'table' "
        "ORDER BY m.rowid, p.cid";
    // The last number is the column's 1-based place in the primary key, 0 when it has none: files
    // and backups use (item_key, version), so one item can have a row for each version. A TEXT
    // primary key is not implicitly NOT NULL in SQLite, which is why items.key reports 0 there.
    // meta.value has no declared type, hence its two spaces in a row.
    EXPECT_EQ(column(sql, columns),
              (QStringList {"items.key TEXT 0 - 1",
                            "items.camera TEXT 1 - 0",
                            "items.created INTEGER 1 - 0",
                            "items.local INTEGER 1 - 0",
                            "items.on_card INTEGER 1 1 0",
                            "items.time_exact INTEGER 1 1 0",
                            "files.item_key TEXT 1 - 1",
                            "files.version TEXT 1 - 2",
                            "files.path TEXT 1 - 0",
                            "files.name TEXT 1 - 0",
                            "files.size INTEGER 1 - 0",
                            "files.format INTEGER 1 - 0",
                            "files.unique_id INTEGER 1 - 0",
                            "files.slot INTEGER 1 - 0",
                            "files.content_id INTEGER 1 - 0",
                            "backups.item_key TEXT 1 - 1",
                            "backups.version TEXT 1 - 2",
                            "backups.path TEXT 1 - 0",
                            "backups.size INTEGER 1 - 0",
                            "backups.synced_at INTEGER 1 - 0",
                            "exif.item_key TEXT 0 - 1",
                            "exif.model TEXT 0 - 0",
                            "exif.lens TEXT 0 - 0",
                            "exif.aperture REAL 0 - 0",
                            "exif.exposure REAL 0 - 0",
                            "exif.iso INTEGER 0 - 0",
                            "exif.focal REAL 0 - 0",
                            "exif.focal35 INTEGER 0 - 0",
                            "exif.latitude REAL 0 - 0",
                            "exif.longitude REAL 0 - 0",
                            "exif.look TEXT 0 - 0",
                            "exif.version INTEGER 1 - 0",
                            "thumbs.item_key TEXT 0 - 1",
                            "thumbs.pack TEXT 0 - 0",
                            "thumbs.offset INTEGER 1 0 0",
                            "thumbs.length INTEGER 1 0 0",
                            "marks.item_key TEXT 0 - 1",
                            "marks.favorite INTEGER 1 0 0",
                            "marks.rating INTEGER 1 0 0",
                            "meta.key TEXT 0 - 1",
                            "meta.value  1 - 0"}));
    // Five tables hang on items.key, and deleting an item is meant to clear them all by cascade;
    // meta stands alone and so does not appear. A table whose reference lost its CASCADE would
    // report another action here.
    EXPECT_EQ(
        column(sql,
               "SELECT m.name || ' ' || f.\"table\" || '.' || f.\"to\" || ' ' || f.on_delete "
               "FROM sqlite_schema m JOIN pragma_foreign_key_list(m.name) f WHERE m.type = 'table' ORDER BY m.rowid"),
        (QStringList {"files items.key CASCADE", "backups items.key CASCADE", "exif items.key CASCADE",
                      "thumbs items.key CASCADE", "marks items.key CASCADE"}));
    EXPECT_EQ(column(sql,
                     "SELECT m.name || ' ' || x.name || ' ' || x.\"desc\" FROM sqlite_schema m "
                     "JOIN pragma_index_xinfo(m.name) x WHERE m.type = 'index' AND m.sql IS NOT NULL AND x.key "
                     "ORDER BY m.rowid, x.seqno"),
              (QStringList {"items_camera_local camera 0", "items_camera_local local 1", "files_name_size name 0",
                            "files_name_size size 0", "thumbs_pack pack 0"}));
    // The comments are kept in the stored statements.
    EXPECT_TRUE(column(sql, "SELECT sql FROM sqlite_schema WHERE name = 'items'")
                    .first()
                    .contains("    -- time; 2 when the file has none and its file date stays.\n"));
}

TEST_F(LibrarySchema, OtherVersionsAreRefusedAndLeftUnchanged)
{
    // One version below the current 6 and one above it: an older index is not upgraded, and a
    // newer one is not opened either.
    for (int version : {5, 7}) {
        const QString other = folder.file(QString("v%1.sqlite").arg(version));
        SQLite::open(other, version, "CREATE TABLE x (a)")->run("INSERT INTO x VALUES (1)");
        // arg() fills every occurrence of the same marker, so for 5 the text becomes "v5.sqlite is
        // at schema version 5, not 6."
        EXPECT_EQ(errorOf([&] { LibraryDatabase index(other); }),
                  QString("v%1.sqlite is at schema version %1, not 6.").arg(version));
        // This open passes only if the file still carries its old version, and the row shows that
        // its content was kept as well.
        EXPECT_EQ(SQLite::open(other, version, QString())->queryNumber("SELECT a FROM x"), 1);
    }
}

TEST_F(LibrarySchema, DefaultsCascadesPublicationAndClose)
{
    db->sql().run("INSERT INTO items (key, camera, created, local) VALUES ('k', 'c', 1, 2)");
    // Both columns were left to their defaults of 1, so 1 * 10 + 1 gives 11. A result of 10 would
    // point at time_exact, a result of 1 at on_card.
    EXPECT_EQ(db->sql().queryNumber("SELECT on_card * 10 + time_exact FROM items"), 11);

    // The counts of 0 below say something about the cascade only for tables that held a row for k,
    // hence a write for each of them before the delete.
    cardFile("k", "raw", "A/K.ARW", 5);
    backup("k", "raw", "A/K.ARW", 5);
    db->saveShotInfo(ShotInfo {}, "k");
    db->markThumbnailLocal("k");
    db->setFavorite({"k"}, true);
    db->sql().run("DELETE FROM items WHERE key = 'k'");
    for (const char* table : {"files", "backups", "exif", "thumbs", "marks"})
        EXPECT_EQ(rows(table, "k"), 0) << table;

    // Without a publication row in meta the answer is an absent value, not an empty string.
    EXPECT_EQ(db->publication(), std::nullopt);
    db->sql().run("INSERT INTO meta (key, value) VALUES ('publication', 'abc-123')");
    EXPECT_EQ(db->publication(), "abc-123");

    // Reopening an existing index keeps it.
    db.reset();
    // The old index was dropped first because this assignment alone would build the new one, and
    // open the file a second time, before destroying the old.
    db = std::make_unique<LibraryDatabase>(path);
    EXPECT_EQ(db->publication(), "abc-123");

    db->close();
    // The object outlives its connection after close(), and its reads then throw instead of
    // returning an empty list or no publication.
    EXPECT_EQ(errorOf([&] { db->allItems(); }), "Database error in library.sqlite: no database.");
    EXPECT_EQ(errorOf([&] { db->publication(); }), "Database error in library.sqlite: no database.");
}

TEST_F(LibrarySchema, ForeignFileIsAClearError)
{
    const QString junk = folder.file("junk.sqlite");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The content lacks the header that every SQLite file begins with. An empty file would not do
    // here, since SQLite takes one for a new database.
    file.write(QByteArray(10000, '\x01'));
    // QFile buffers its writes; closing puts all the bytes on disk before the index looks at them.
    file.close();
    EXPECT_EQ(errorOf([&] { LibraryDatabase index(junk); }), "Database error in junk.sqlite: file is not a database.");
}

TEST_F(LibrarySchema, AnIndexWithASchemaOfItsOwnIsRefusedBeforeAnythingRuns)
{
    // Each change leaves the version at 6, so the version check passes and the refusal has to come
    // from looking at the objects themselves. In the first case a table is missing and a view is
    // there in its place; the message names the view, so an object that does not belong is
    // reported ahead of one that is absent.
    const struct {
        const char* change;
        const char* fault;
    } cases[] = {
        {"DROP TABLE exif; CREATE VIEW exif AS SELECT key AS item_key FROM items", "it has a view named exif"},
        // Would turn a rating into wiping every shot.
        {"CREATE TRIGGER wipe AFTER INSERT ON marks BEGIN DELETE FROM items; END", "it has a trigger named wipe"},
        {"CREATE TABLE extra (a)", "it has a table named extra"},
        {"CREATE INDEX items_key ON items(key)", "it has an index named items_key"},
        {"ALTER TABLE marks ADD COLUMN note TEXT", "its table marks is not the index's"},
        {"DROP INDEX thumbs_pack", "it has no index thumbs_pack"},
    };
    // The file is deleted and made anew for each case, so the fixture's own connection must be
    // gone before the loop.
    db.reset();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        QFile::remove(path);
        {
            // The inner scope ends this index before another connection alters its schema. The
            // item it leaves behind is what the trigger case could wipe.
            LibraryDatabase index(path);
            index.sql().run("INSERT INTO items (key, camera, created, local) VALUES ('k', 'c', 1, 2)");
        }
        SQLite::open(path, LibraryDatabase::schemaVersion, QString())->execute(c.change);

        const QString refused = QString("library.sqlite is not a library index: %1.").arg(c.fault);
        // The constructor already throws, so setRating is not reached. A check made after the
        // first write would come too late for the trigger case.
        EXPECT_EQ(errorOf([&] { LibraryDatabase(path).setRating({"k"}, 3); }), refused);
        // The same check serves a copy opened read-only, and nothing was written.
        auto copy = SQLite::open(path, LibraryDatabase::schemaVersion, QString());
        // With writing statements refused on this connection, checkSchema has to manage with reads
        // alone.
        copy->setReadOnly(true);
        EXPECT_EQ(errorOf([&] { LibraryDatabase::checkSchema(*copy); }), refused);
        EXPECT_EQ(copy->queryNumber("SELECT COUNT(*) FROM items"), 1);
        // No rating reached marks. The && asks for rows only once marks is known to be a table, so
        // the second query cannot fail on a missing one.
        EXPECT_FALSE(copy->queryExists("SELECT 1 FROM sqlite_schema WHERE name = 'marks' AND type = 'table'")
                     && copy->queryExists("SELECT 1 FROM marks"));
    }
}

// What another program can do to the schema table with writable_schema: two tables on one b-tree
// would have a rating written into marks overwrite the pages of items.
TEST_F(LibrarySchema, AnIndexWhoseObjectsShareABTreeIsRefused)
{
    // Builds statements that give one object the root page of another, the page where its b-tree
    // begins: pointAt("table", "marks", "items") makes marks start where items does. The markers
    // are filled by number and not by place, so %3, though first in the text, takes the owner.
    const auto pointAt = [](const char* type, const char* name, const char* owner) {
        return QString("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET rootpage = (SELECT rootpage FROM "
                       "sqlite_schema WHERE name = '%3') WHERE type = '%1' AND name = '%2'; "
                       "PRAGMA writable_schema = OFF;")
            .arg(type, name, owner);
    };
    // Which of the two objects gets the blame follows the check's own order, not the change: the
    // second case points backups at files, yet files is reported as sharing the pages of backups.
    const struct {
        QString change;
        const char* fault;
    } cases[] = {
        {pointAt("table", "marks", "items"), "its table marks shares the pages of table items"},
        {pointAt("table", "backups", "files"), "its table files shares the pages of table backups"},
        {pointAt("index", "thumbs_pack", "items_camera_local"),
         "its index thumbs_pack shares the pages of index items_camera_local"},
    };
    db.reset();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        QFile::remove(path);
        {
            LibraryDatabase index(path);
            index.sql().run("INSERT INTO items (key, camera, created, local) VALUES ('k', 'c', 1, 2)");
        }
        // A connection from SQLite::open refuses direct writes to sqlite_schema, so this change
        // has to go in through the raw helper.
        testsupport::rawExecute(path, c.change);
        const QString refused = QString("library.sqlite is not a library index: %1.").arg(c.fault);
        EXPECT_EQ(errorOf([&] { LibraryDatabase(path).setRating({"k"}, 3); }), refused);
        auto copy = SQLite::open(path, LibraryDatabase::schemaVersion, QString());
        copy->setReadOnly(true);
        EXPECT_EQ(errorOf([&] { LibraryDatabase::checkSchema(*copy); }), refused);
    }
}

// ANALYZE (another program's, or SQLite's own PRAGMA optimize) adds SQLite's statistics tables:
// they hold no code, and the index still opens. sqlite_stat4 comes only from a build of SQLite
// that keeps it; where the library cannot, it is made as such a build makes it.
TEST_F(LibrarySchema, SQLitesStatisticsTablesAreNoForeignObjects)
{
    shot("k", "c", 1, 2);
    db.reset();
    testsupport::rawExecute(path, "ANALYZE");
    // Asks the linked library itself. Where the option is on, the table is there after ANALYZE and
    // creating it again would fail; where it is off, writable_schema lets a name with the reserved
    // sqlite_ prefix through.
    if (!sqlite3_compileoption_used("ENABLE_STAT4"))
        testsupport::rawExecute(path,
                                "PRAGMA writable_schema = ON; "
                                "CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample); "
                                "PRAGMA writable_schema = OFF;");
    {
        auto raw = SQLite::open(path, LibraryDatabase::schemaVersion, QString());
        // Confirms that both tables are present, so that the open below is really tried against
        // both.
        EXPECT_EQ(column(*raw, "SELECT name FROM sqlite_schema WHERE name LIKE 'sqlite_stat%' ORDER BY name"),
                  (QStringList {"sqlite_stat1", "sqlite_stat4"}));
        raw->close();
    }
    db = std::make_unique<LibraryDatabase>(path);
    EXPECT_EQ(db->texts("SELECT key FROM items"), QStringList {"k"});
    // Writing has to work beside the statistics tables as well as reading.
    db->setRating({"k"}, 3);

    // Still, a view or a trigger beside them is refused.
    db.reset();
    // The statistics tables are still in the file, yet the message names the view, so they are
    // passed over and not merely reported later.
    SQLite::open(path, LibraryDatabase::schemaVersion, QString())->execute("CREATE VIEW v AS SELECT 1");
    EXPECT_EQ(errorOf([&] { LibraryDatabase index(path); }),
              "library.sqlite is not a library index: it has a view named v.");
}

TEST_F(LibrarySchema, StatementsOnAnIndexAreTimeLimited)
{
    // A file this open created has the limit as one that existed does: a restore can fill it
    // with another computer's index.
    EXPECT_EQ(db->sql().statementTimeLimit(), LibraryDatabase::statementLimit);
    db.reset();
    // This open finds the file already made, which is the other way into the constructor.
    EXPECT_EQ(LibraryDatabase(path).sql().statementTimeLimit(), LibraryDatabase::statementLimit);

    // A file on a share may change after its check: an endless view in place of a table is stopped.
    db = std::make_unique<LibraryDatabase>(path, std::chrono::milliseconds(200));
    // The swap happens through a second connection while db stays open, after its check has
    // passed. The recursion has no LIMIT, so reading the view gives rows without end until the 200
    // ms run out.
    SQLite::open(path, LibraryDatabase::schemaVersion, QString())
        ->execute(
            "DROP TABLE marks; CREATE VIEW marks AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
            "SELECT 'k' AS item_key, 0 AS favorite, i AS rating FROM n");
    EXPECT_EQ(errorOf([&] { db->allMarks(); }),
              "Database error in library.sqlite: a statement ran longer than 0.2 seconds and was stopped.");
    EXPECT_EQ(db->publication(), std::nullopt); // the connection goes on
}

TEST_F(LibrarySchema, ACopyWithASchemaOfItsOwnIsRefusedBeforeItIsRestored)
{
    // The two files hold different keys, so the list of keys tells whose content db has: mine
    // until a restore succeeds, theirs afterwards.
    shot("mine", "c", 1, 2);
    const QString copy = folder.file("incoming.sqlite");
    {
        LibraryDatabase other(copy);
        other.sql().run("INSERT INTO items (key, camera, created, local) VALUES ('theirs', 'c', 1, 2)");
    }
    SQLite::open(copy, LibraryDatabase::schemaVersion, QString())
        ->execute("CREATE TRIGGER wipe AFTER INSERT ON marks BEGIN DELETE FROM items; END");
    // A restore through the index's own connection puts the copy through the index check before
    // replacing anything, and the message names the copy, not library.sqlite.
    EXPECT_EQ(errorOf([&] { db->sql().restore(copy); }),
              "incoming.sqlite is not a library index: it has a trigger named wipe.");
    EXPECT_EQ(db->texts("SELECT key FROM items"), QStringList {"mine"});
    EXPECT_EQ(db->sql().queryNumber("SELECT COUNT(*) FROM sqlite_schema WHERE type = 'trigger'"), 0);

    // A file that is no database at all is no library index either.
    const QString junk = folder.file("junk.sqlite");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(10000, 'x'));
    file.close();
    // The wording differs from that of opening such a file as an index, which reports "Database
    // error in junk.sqlite: file is not a database."
    EXPECT_EQ(errorOf([&] { db->sql().restore(junk); }), "junk.sqlite is not a library index: it is not a database.");
    EXPECT_EQ(db->texts("SELECT key FROM items"), QStringList {"mine"});

    // With the trigger gone the same copy is accepted, so nothing else about it stood in the way.
    SQLite::open(copy, LibraryDatabase::schemaVersion, QString())->execute("DROP TRIGGER wipe");
    db->sql().restore(copy);
    EXPECT_EQ(db->texts("SELECT key FROM items"), QStringList {"theirs"});
}
