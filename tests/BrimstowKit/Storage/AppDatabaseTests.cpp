/*
 * Drives the app's SQLite store through its public calls and, beside them, through raw SQL on the
 * same connection, so that what is stored and what is read back are checked separately. The
 * fixture opens a new database in a temporary folder; tests that need another file at that path
 * first close the connection with db.reset(), put the file there and open again. What an open did
 * with the old file shows in the schema version, in the rows that remain and in the
 * app.sqlite.broken-* names beside it. Failures are compared as text through errorOf, which gives
 * "(no error)" when nothing was thrown.
 */
#include "StorageTestSupport.h"
#include "support/ChildProcess.h"

#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Storage/AppDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace kit;
using namespace kit::test;

namespace {

// The members depend on their order: path needs folder, and db needs path. They are destroyed in
// reverse, so the connection is let go before the temporary folder.
struct AppDatabaseTest : ::testing::Test {
    TempFolder folder;
    QString path = folder.file("Brimstow/app.sqlite");
    std::shared_ptr<AppDatabase> db = openAppDatabase(path);

    // Lists by name the files that an open moved aside, looking only in the database's own folder.
    // An empty list is how the tests tell that a file was kept or upgraded in place.
    QStringList brokenFiles() const
    {
        return QDir(QFileInfo(path).absolutePath()).entryList({"app.sqlite.broken-*"}, QDir::Files, QDir::Name);
    }
};

// Leaves a WAL-mode file at the given version with none of the app's tables, only old with one
// row. That row lets a test tell later whether the file was touched.
void makeFileAtVersion(const QString& path, int version)
{
    auto sql = SQLite::open(path, version, "CREATE TABLE old (x)");
    sql->execute("PRAGMA journal_mode = WAL");
    sql->run("INSERT INTO old VALUES (1)");
}

} // namespace

TEST_F(AppDatabaseTest, NewFileHasTheSchemaInWalMode)
{
    EXPECT_EQ(db->sql().queryNumber("PRAGMA user_version"), 7);
    EXPECT_EQ(
        db->sql().queryList<QString>("PRAGMA journal_mode", {}, [](const SQLite::Row& row) { return *row.text(0); }),
        QStringList {"wal"});
    // Flattens the schema to one line per column: table.column, type, NOT NULL flag, place in the
    // primary key counted from 1 (0 when outside it) and default, or - for none. So
    // "vault.cache_limit INTEGER 1 0 0" is a required column defaulting to 0, and removed_cameras
    // has a two-part key, camera_key 1 and vault 2. Ordering by the schema's rowid gives the order
    // of creation, so reordering tables or columns fails here too.
    const QStringList columns = db->sql().queryList<QString>(
        "SELECT m.name || '.' || p.name || ' ' || p.type || ' ' || p.\"notnull\" || ' ' || p.pk || ' ' || "
        "IFNULL(p.dflt_value, '-') FROM sqlite_schema m JOIN pragma_table_info(m.name) p "
        "WHERE m.type = 'table' ORDER BY m.rowid, p.cid",
        {}, [](const SQLite::Row& row) { return *row.text(0); });
    EXPECT_EQ(columns,
              (QStringList {"vault.one INTEGER 0 1 -",
                            "vault.path TEXT 0 0 -",
                            "vault.bookmark BLOB 0 0 -",
                            "vault.remount TEXT 0 0 -",
                            "vault.cloud TEXT 0 0 -",
                            "vault.cache_limit INTEGER 1 0 0",
                            "uploads.path TEXT 0 1 -",
                            "uploads.size INTEGER 1 0 -",
                            "uploads.item_key TEXT 1 0 -",
                            "uploads.version TEXT 1 0 -",
                            "uploads.added INTEGER 1 0 -",
                            "queue.item_key TEXT 0 1 -",
                            "queue.versions TEXT 1 0 -",
                            "queue.position INTEGER 1 0 -",
                            "queue.source TEXT 1 0 -",
                            "removed_cameras.camera_key TEXT 1 1 -",
                            "removed_cameras.vault TEXT 1 2 -",
                            "damaged_files.vault TEXT 1 1 -",
                            "damaged_files.item_key TEXT 1 2 -",
                            "damaged_files.root TEXT 1 0 -",
                            "damaged_files.path TEXT 1 0 -",
                            "damaged_files.size INTEGER 1 0 -",
                            "damaged_files.modified INTEGER 1 0 -"}));
    // SQLite makes its own sqlite_autoindex entries for the text and two-part primary keys, so
    // names of that form are left out. Beyond those the schema has no index, view or trigger.
    EXPECT_EQ(
        db->sql().queryNumber("SELECT COUNT(*) FROM sqlite_schema WHERE type != 'table' AND name NOT LIKE 'sqlite_%'"),
        0);
    // The check allows only one = 1 and the primary key allows that value once, so the table can
    // hold no more than one vault.
    EXPECT_EQ(errorOf([&] { db->sql().run("INSERT INTO vault (one) VALUES (2)"); }),
              "Database error in app.sqlite: CHECK constraint failed: one = 1.");
}

TEST(AppDatabaseLocation, DefaultIsInTheSupportFolder)
{
    EXPECT_EQ(AppDatabase::defaultURL(), AppPaths::support() + "/app.sqlite");
}

TEST_F(AppDatabaseTest, OlderOrDamagedFileIsMovedAsideAndReplaced)
{
    db.reset();
    // Each entry puts a different unusable file at the path, and all go through the same checks.
    // Version 4 belongs here because upgrades in place begin at version 5.
    for (const auto& damage : {std::function<void()>([&] { makeFileAtVersion(path, 4); }), std::function<void()>([&] {
                                   QFile file(path);
                                   // A failed ASSERT leaves only this lambda, not the test; the
                                   // checks after damage() still run.
                                   ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                   file.write(QByteArray(8192, '\x5a'));
                               }),
                               std::function<void()>([&] {
                                   // A sound header at the current version over a damaged schema page.
                                   openAppDatabase(path).reset();
                                   QFile file(path);
                                   ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                                   // SQLite's file header, with user_version in it, fills the
                                   // first 100 bytes. Writing from there spares the version and
                                   // destroys the start of the schema's page, so a check of the
                                   // version alone would accept this file.
                                   file.seek(100);
                                   file.write(QByteArray(3000, '\xff'));
                               }),
                               // Another program's files, with or without a table named as one of ours.
                               std::function<void()>([&] { SQLite::open(path, 0, "CREATE TABLE vault (x)"); }),
                               std::function<void()>([&] { SQLite::open(path, 0, "CREATE TABLE notes (x)"); })}) {
        // Files moved aside in an earlier round must go first, or broken.first() could name one of
        // them.
        for (const QString& name : brokenFiles())
            QFile::remove(QFileInfo(path).absolutePath() + "/" + name);
        QFile::remove(path);
        // A log left from the previous round belongs to another database and must not sit beside
        // the new file when it is opened.
        QFile::remove(path + "-wal");
        QFile::remove(path + "-shm");
        damage();
        // The bytes are taken before the open, for comparison with the file moved aside. EXPECT is
        // used because ASSERT cannot stand in a lambda that returns a value.
        const QByteArray before = [&] {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            return file.readAll();
        }();
        auto fresh = openAppDatabase(path);
        EXPECT_EQ(fresh->sql().queryNumber("PRAGMA user_version"), 7);
        EXPECT_EQ(fresh->loadVault(), std::nullopt);
        const QStringList broken = brokenFiles();
        ASSERT_FALSE(broken.isEmpty());
        // The names are sorted, and one with a further suffix would come after the bare one, so
        // first() is the database file itself. The pattern's end anchor confirms that.
        EXPECT_TRUE(QRegularExpression(R"(^app\.sqlite\.broken-\d{8}-\d{6}$)").match(broken.first()).hasMatch())
            << broken.first().toStdString();
        QFile kept(QFileInfo(path).absolutePath() + "/" + broken.first());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), before);
    }
}

// Files made by earlier versions are upgraded in place and keep their rows: version 5 had no
// removed cameras yet, version 6 no damaged marks.
TEST_F(AppDatabaseTest, OlderVersionFilesAreUpgradedInPlaceAndKeepTheirRows)
{
    // The tables of version 5. Version 6 is built by appending to them, so both cases share the
    // rows inserted below.
    const QString earliest = "CREATE TABLE vault (one INTEGER PRIMARY KEY CHECK (one = 1), path TEXT, bookmark BLOB,"
                             " remount TEXT, cloud TEXT, cache_limit INTEGER NOT NULL DEFAULT 0);"
                             "CREATE TABLE uploads (path TEXT PRIMARY KEY, size INTEGER NOT NULL,"
                             " item_key TEXT NOT NULL, version TEXT NOT NULL, added INTEGER NOT NULL);"
                             "CREATE TABLE queue (item_key TEXT PRIMARY KEY, versions TEXT NOT NULL,"
                             " position INTEGER NOT NULL, source TEXT NOT NULL);";
    struct Case {
        int version;
        QString schema;
        QStringList rows;       // beside the vault, upload and queue rows every version has
        QStringList removedAtV; // the removed cameras kept under folder:/v
    };
    // In the version 6 case the same camera is removed under two vaults, but removedAtV lists it
    // once: the row for share:/cache must not appear under folder:/v.
    const Case cases[] = {
        {5, earliest, {}, {}},
        {6,
         earliest
             + "CREATE TABLE removed_cameras (camera_key TEXT NOT NULL, vault TEXT NOT NULL,"
               " PRIMARY KEY (camera_key, vault));",
         {"INSERT INTO removed_cameras VALUES ('gone', 'folder:/v')",
          "INSERT INTO removed_cameras VALUES ('gone', 'share:/cache')"},
         {"gone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        db.reset();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + suffix);
        {
            // The block ends the old connection before the app opens the file, so the upgrade
            // meets a closed database, as after a normal quit.
            auto old = SQLite::open(path, c.version, c.schema);
            old->useWriteAheadLog();
            old->run("INSERT INTO vault (one, path) VALUES (1, '/v')");
            old->run("INSERT INTO uploads VALUES ('a/b.ARW', 7, 'k', 'raw', 1)");
            old->run("INSERT INTO queue VALUES ('k', 'raw,still', 0, 'manual')");
            for (const QString& row : c.rows)
                old->run(row);
        }
        db = openAppDatabase(path);
        EXPECT_TRUE(brokenFiles().isEmpty());
        EXPECT_EQ(db->sql().queryNumber("PRAGMA user_version"), 7);
        EXPECT_EQ(db->loadVault(), AppDatabase::Place(AppDatabase::Folder {"/v", std::nullopt, std::nullopt}));
        EXPECT_EQ(db->pendingUploads(), (QList<AppDatabase::Upload> {{"a/b.ARW", 7, "k", Version::raw}}));
        EXPECT_EQ(db->queuedShots(),
                  (QList<AppDatabase::QueuedShot> {{"k", {Version::raw, Version::still}, QueueSource::manual}}));
        EXPECT_EQ(db->removedCameras("folder:/v"), c.removedAtV);
        // Writes to both tables that the upgrades bring, then opens once more. This shows that the
        // added tables work and that a second open, now at version 7, neither repeats the upgrade
        // nor loses rows.
        db->addRemovedCamera("cam", "folder:/v");
        db->markDamaged("folder:/v", {"k", "/v", "a/b.ARW", 7, 1});
        db.reset();
        db = openAppDatabase(path);
        QStringList removed = c.removedAtV + QStringList {"cam"};
        QStringList kept = db->removedCameras("folder:/v");
        // Both lists are sorted because only their content matters here: for version 6, "gone" and
        // "cam" both become "cam", "gone".
        removed.sort();
        kept.sort();
        EXPECT_EQ(kept, removed);
        EXPECT_EQ(db->damagedFiles("folder:/v"), (QList<AppDatabase::DamagedFile> {{"k", "/v", "a/b.ARW", 7, 1}}));
    }
}

// One mark per shot and vault: a new one replaces the shot's, forgetting takes only the keys named
// under that vault, and a large modification time comes back whole.
TEST_F(AppDatabaseTest, DamagedFilesPerShotAndVault)
{
    // About 4.1e18, which fits a signed 64-bit integer (about 9.2e18) but is far beyond the 2^53
    // up to which a double is exact. The trailing 123 would be lost if the value passed through
    // floating point.
    const int64_t late = int64_t(4'102'444'800) * 1'000'000'000 + 123; // 2100, in nanoseconds
    db->markDamaged("folder:/v", {"a", "/v", "A.JPG", 0, 1});
    db->markDamaged("folder:/v", {"b", "/v", "B.JPG", 5, 2});
    db->markDamaged("folder:/w", {"a", "/w", "A.JPG", 9, 3});
    // Same vault and key as the first mark, so path, size and time are all replaced and no second
    // row appears. The mark for "a" under folder:/w is a separate one.
    db->markDamaged("folder:/v", {"a", "/v", "2024/A.JPG", 12, late});
    EXPECT_EQ(db->damagedFiles("folder:/v"),
              (QList<AppDatabase::DamagedFile> {{"a", "/v", "2024/A.JPG", 12, late}, {"b", "/v", "B.JPG", 5, 2}}));
    // A key without a mark is passed over and does not stop the others from being forgotten.
    db->forgetDamaged("folder:/v", {"a", "unknown"});
    EXPECT_EQ(db->damagedFiles("folder:/v"), (QList<AppDatabase::DamagedFile> {{"b", "/v", "B.JPG", 5, 2}}));
    EXPECT_EQ(db->damagedFiles("folder:/w"), (QList<AppDatabase::DamagedFile> {{"a", "/w", "A.JPG", 9, 3}}));
}

TEST_F(AppDatabaseTest, DamageFoundInUseMovesTheFileAsideAtTheNextOpen)
{
    // 2000 paths of over 200 characters give more than 400,000 bytes of text, well above the
    // 163,840 bytes (40 pages of 4096) that the size check below asks for.
    const QString longPath = QString(200, 'p');
    QList<AppDatabase::Upload> uploads;
    for (int n = 0; n < 2000; ++n)
        uploads.append({longPath + QString::number(n), 1, "k", Version::raw});
    db->addUploads(uploads);
    db->saveVault(AppDatabase::Folder {"/v", std::nullopt, std::nullopt});
    // Closing the last connection moves the write-ahead log into the main file. Without that, the
    // rows could still be in the log and the overwritten range might not hold them.
    db->sql().close();
    db.reset();
    {
        // The schema page stays sound, so the damage only shows when the uploads are read.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_GT(file.size(), 40 * 4096);
        // Overwrites bytes 81,920 to 122,879, well inside the file and far from the first page,
        // where the schema starts.
        file.seek(20 * 4096);
        file.write(QByteArray(10 * 4096, '\xff'));
    }
    // This open succeeds and moves nothing, since it does not come upon the damaged pages.
    db = openAppDatabase(path);
    EXPECT_TRUE(brokenFiles().isEmpty());
    EXPECT_EQ(errorOf([&] { db->pendingUploads(); }),
              "Database error in app.sqlite: database disk image is malformed.");
    // The failed read leaves this marker beside the database. The file stays in place while the
    // connection is in use, and the next open acts on the marker.
    EXPECT_TRUE(QFile::exists(path + ".damaged"));
    db.reset();

    db = openAppDatabase(path);
    EXPECT_EQ(brokenFiles().size(), 1);
    // The marker has to go together with the damaged file; if it stayed, the next open would move
    // the new database aside as well.
    EXPECT_FALSE(QFile::exists(path + ".damaged"));
    EXPECT_TRUE(db->pendingUploads().isEmpty());
    EXPECT_EQ(db->loadVault(), std::nullopt);
    db->addUploads({{"a", 1, "k", Version::raw}});
    db.reset();
    // Moved aside once: the new file is kept at the open after.
    db = openAppDatabase(path);
    EXPECT_EQ(brokenFiles().size(), 1);
    EXPECT_EQ(db->pendingUploads().size(), 1);
}

TEST_F(AppDatabaseTest, NewerVersionIsRefusedAndLeftAlone)
{
    db.reset();
    QFile::remove(path);
    QFile::remove(path + "-wal");
    QFile::remove(path + "-shm");
    // One above the current version. Such a file may hold data this program does not know, so it
    // is neither replaced nor upgraded.
    makeFileAtVersion(path, 8);
    EXPECT_EQ(errorOf([&] { openAppDatabase(path); }), "app.sqlite is at schema version 8, not 7.");
    EXPECT_TRUE(brokenFiles().isEmpty());
    // Opened directly at version 8, the file still has its table and row, so the refused open
    // changed neither.
    auto kept = SQLite::open(path, 8, QString());
    EXPECT_EQ(kept->queryNumber("SELECT x FROM old"), 1);
}

TEST_F(AppDatabaseTest, UnreadableFileIsNotReplaced)
{
    db.reset();
    // A folder in the file's place is a passing trouble of the disk, not a damaged database.
    QFile::remove(path);
    QDir().mkpath(path);
    // Only the start is compared, as the reason after it comes from below the app and may vary.
    EXPECT_TRUE(errorOf([&] { openAppDatabase(path); }).startsWith("Cannot open app.sqlite: "));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(brokenFiles().isEmpty());
}

// Two processes opening one new file at the same moment: one makes the schema, the other opens what it
// made. Neither fails, and neither takes the other's fresh file for another program's and moves it aside.
TEST(AppDatabaseRace, TwoProcessesOpeningOneNewFileShareIt)
{
    TempFolder folder;
    // Whether the two openings really overlap is a matter of timing, hence many rounds. Each has a
    // folder of its own, so both sides start without a file.
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        const QString path = folder.file(QString("%1/app.sqlite").arg(round));
        // The database lives only for this one expression and is let go once the upload is added.
        // The key serves as path and item key, so the two processes add different rows.
        const auto openAndAdd = [&](const QString& key) {
            return errorOf([&] { openAppDatabase(path)->addUploads({{key, 1, key, Version::raw}}); });
        };
        // A failed gtest check in the child would not count in the parent, so the child sends its
        // error text back and reports a broken handshake through its exit code.
        ChildProcess other([&](ChildProcess& self) {
            self.send("ready");
            if (self.receive() != "go")
                return 1;
            self.send(openAndAdd("child").toUtf8());
            return 0;
        });
        // Waiting for "ready" keeps the child's start-up time out of the race; after "go" both
        // sides open at nearly the same moment.
        ASSERT_EQ(other.receive(), "ready");
        other.send("go");
        EXPECT_EQ(openAndAdd("parent"), "(no error)");
        EXPECT_EQ(QString::fromUtf8(other.receive()), "(no error)");
        EXPECT_EQ(other.wait(), 0);
        // The dot in the pattern catches app.sqlite.broken-* and app.sqlite.damaged but not the
        // -wal and -shm files, which are normal.
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({"app.sqlite.*"}, QDir::Files), QStringList());
        EXPECT_EQ(openAppDatabase(path)->pendingUploads().size(), 2);
        // One failing round is enough to show the trouble; the rest would only repeat it.
        if (HasFailure())
            break;
    }
}

TEST_F(AppDatabaseTest, VaultPlaces)
{
    EXPECT_EQ(db->loadVault(), std::nullopt);
    const AppDatabase::Folder plain {"/home/anna/Vault", std::nullopt, std::nullopt};
    db->saveVault(plain);
    EXPECT_EQ(db->loadVault(), AppDatabase::Place(plain));
    // Absent optional values are stored as NULL, not as empty text or bytes, and a folder's cache
    // limit is 0.
    db->sql().query("SELECT bookmark IS NULL, remount IS NULL, cloud IS NULL, cache_limit FROM vault", {},
                    [](const SQLite::Row& row) {
                        EXPECT_EQ(row.int64(0), 1);
                        EXPECT_EQ(row.int64(1), 1);
                        EXPECT_EQ(row.int64(2), 1);
                        EXPECT_EQ(row.int64(3), 0);
                    });

    const AppDatabase::Folder full {"/mnt/nas/Vault", QByteArray("mark"), QUrl("smb://nas/Photos")};
    db->saveVault(full);
    EXPECT_EQ(db->loadVault(), AppDatabase::Place(full));

    db->saveVault(AppDatabase::Folder {"/v", QByteArray(), std::nullopt});
    // An empty bookmark comes back as no bookmark, so callers need not tell the two apart.
    EXPECT_EQ(std::get<AppDatabase::Folder>(*db->loadVault()).bookmark, std::nullopt);

    // The limit is above 4,294,967,295, so it would come back changed if it went through 32 bits.
    const AppDatabase::Cloud cloud {RemoteConfig {"smb", "nas", "Photos", "Vault", "anna"}, 5'000'000'000};
    db->saveVault(cloud);
    EXPECT_EQ(db->loadVault(), AppDatabase::Place(cloud));
    // Saving a cloud vault over a folder clears the folder's columns in the same single row; a
    // path left behind would make it load as a folder.
    EXPECT_EQ(
        db->sql().queryNumber("SELECT COUNT(*) FROM vault WHERE path IS NULL AND bookmark IS NULL AND remount IS NULL"),
        1);
    EXPECT_EQ(db->sql().queryNumber("SELECT COUNT(*) FROM vault"), 1);
    // The stored text is compared exactly: compact JSON with its keys in alphabetical order.
    EXPECT_EQ(db->sql().queryList<QString>("SELECT cloud FROM vault", {},
                                           [](const SQLite::Row& row) { return *row.text(0); }),
              QStringList {R"({"host":"nas","kind":"smb","path":"Vault","share":"Photos","user":"anna"})"});

    db->sql().run("UPDATE vault SET cache_limit = -5");
    // A negative number in the column reads as 0; taken as unsigned it would become a huge limit.
    EXPECT_EQ(std::get<AppDatabase::Cloud>(*db->loadVault()).cacheLimit, 0u);

    // An unlimited cache stays the largest limit the column holds.
    db->saveVault(AppDatabase::Cloud {cloud.config, UINT64_MAX});
    EXPECT_EQ(std::get<AppDatabase::Cloud>(*db->loadVault()).cacheLimit, uint64_t(INT64_MAX));

    db->sql().run("UPDATE vault SET cloud = '{\"kind\":\"smb\"}'");
    // A cloud entry without its host and other parts counts as no vault at all, not as an error.
    EXPECT_EQ(db->loadVault(), std::nullopt);
    db->sql().run("UPDATE vault SET path = '/v', remount = 'not a url%%'");
    // The incomplete cloud text is still in the row, yet with a path present it loads as a folder.
    // A remount address that does not parse is dropped and the folder kept.
    EXPECT_EQ(std::get<AppDatabase::Folder>(*db->loadVault()).remount, std::nullopt);
}

TEST_F(AppDatabaseTest, Uploads)
{
    int writes = 0;
    // Counts write notifications, to show that an empty list does not touch the database.
    db->sql().setOnWrite([&] { ++writes; });
    db->addUploads({});
    EXPECT_EQ(writes, 0);

    const qint64 before = QDateTime::currentSecsSinceEpoch();
    db->addUploads({{"b/2.JPG", 20, "k2", Version::still}, {"a/1.ARW", 10, "k1", Version::raw}});
    const qint64 added = db->sql().queryNumber("SELECT added FROM uploads WHERE path = 'a/1.ARW'");
    EXPECT_GE(added, before);
    EXPECT_LE(added, QDateTime::currentSecsSinceEpoch());
    // Same second: ties by path.
    EXPECT_EQ(
        db->pendingUploads(),
        (QList<AppDatabase::Upload> {{"a/1.ARW", 10, "k1", Version::raw}, {"b/2.JPG", 20, "k2", Version::still}}));

    // Dates the row back so that a changed time would show. Adding the path again replaces size,
    // key and version but keeps added = 1, so the upload keeps its place at the front.
    db->sql().run("UPDATE uploads SET added = 1 WHERE path = 'b/2.JPG'");
    db->addUploads({{"b/2.JPG", 21, "k3", Version::video}});
    EXPECT_EQ(db->sql().queryNumber("SELECT added FROM uploads WHERE path = 'b/2.JPG'"), 1);
    EXPECT_EQ(db->pendingUploads().first(), (AppDatabase::Upload {"b/2.JPG", 21, "k3", Version::video}));

    EXPECT_TRUE(db->hasUpload("a/1.ARW"));
    // Paths are compared with case, as files may differ in case alone.
    EXPECT_FALSE(db->hasUpload("a/1.arw"));
    db->renameUpload("a/1.ARW", "a/1-2.ARW");
    EXPECT_FALSE(db->hasUpload("a/1.ARW"));
    EXPECT_TRUE(db->hasUpload("a/1-2.ARW"));
    db->renameUpload("missing", "x");
    // The target path is taken, so the primary key refuses the rename and the upload keeps its old
    // name. Renaming a path that is not listed, just above, does nothing.
    EXPECT_NE(errorOf([&] { db->renameUpload("a/1-2.ARW", "b/2.JPG"); }), "(no error)");
    EXPECT_TRUE(db->hasUpload("a/1-2.ARW"));

    // Rows the app would not write itself. The negative size reads as 0 and the row with the
    // unknown version "RAW" is skipped, so four rows give three uploads. By time added they are
    // b/2.JPG (1), c (5) and a/1-2.ARW (now), which puts c at index 1.
    db->sql().run("INSERT INTO uploads VALUES ('c', -4, 'k', 'still', 5), ('d', 1, 'k', 'RAW', 5)");
    const auto pending = db->pendingUploads();
    ASSERT_EQ(pending.size(), 3);
    EXPECT_EQ(pending[1], (AppDatabase::Upload {"c", 0, "k", Version::still}));

    db->removeUpload("c");
    db->removeUpload("never");
    EXPECT_EQ(db->pendingUploads().size(), 2);

    // A failing insert rolls the whole list back.
    EXPECT_NE(errorOf([&] {
                  // The trigger refuses only the second path, so "good" has already been inserted
                  // when the call fails and must be undone with it.
                  db->sql().execute("CREATE TRIGGER refuse BEFORE INSERT ON uploads WHEN NEW.path = 'bad' "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END");
                  db->addUploads({{"good", 1, "k", Version::raw}, {"bad", 1, "k", Version::raw}});
              }),
              "(no error)");
    EXPECT_FALSE(db->hasUpload("good"));
}

TEST_F(AppDatabaseTest, QueueOrderAndMoves)
{
    using Shot = AppDatabase::QueuedShot;
    int writes = 0;
    db->sql().setOnWrite([&] { ++writes; });
    db->enqueue({}, AppDatabase::End::front);
    db->dequeue({});
    EXPECT_EQ(writes, 0);

    db->enqueue({{"a", {Version::raw}, QueueSource::now},
                 {"b", {Version::still}, QueueSource::manual},
                 {"c", {Version::video}, QueueSource::automatic}},
                AppDatabase::End::front);
    // In an empty queue the front entries are placed just below 0. Three of them get -3, -2 and
    // -1, so the list keeps its own order.
    EXPECT_EQ(db->sql().queryList<int64_t>("SELECT position FROM queue ORDER BY position", {},
                                           [](const SQLite::Row& row) { return row.int64(0); }),
              (QList<int64_t> {-3, -2, -1}));

    // With x at 4, two entries for the front get 4 - 2 = 2 and 3, and two for the back get 5 and
    // 6. Adding at either end leaves existing positions alone.
    db->sql().execute("DELETE FROM queue; INSERT INTO queue VALUES ('x', 'raw', 4, 'manual')");
    db->enqueue({{"a", {}, QueueSource::now}, {"b", {}, QueueSource::now}}, AppDatabase::End::front);
    db->enqueue({{"c", {}, QueueSource::backup}, {"d", {}, QueueSource::backup}}, AppDatabase::End::back);
    const auto position = [&](const char* key) {
        return db->sql().queryNumber("SELECT position FROM queue WHERE item_key = ?", {QString(key)});
    };
    EXPECT_EQ(position("a"), 2);
    EXPECT_EQ(position("b"), 3);
    EXPECT_EQ(position("c"), 5);
    EXPECT_EQ(position("d"), 6);

    // Queued again: moved to the front with its new versions and source, never twice.
    db->enqueue({{"d", {Version::video, Version::raw, Version::still}, QueueSource::now}}, AppDatabase::End::front);
    EXPECT_EQ(db->sql().queryNumber("SELECT COUNT(*) FROM queue WHERE item_key = 'd'"), 1);
    // Versions are stored in the fixed order raw, still, video, whatever order the caller gave.
    EXPECT_EQ(db->sql().queryList<QString>("SELECT versions FROM queue WHERE item_key = 'd'", {},
                                           [](const SQLite::Row& row) { return *row.text(0); }),
              QStringList {"raw,still,video"});
    EXPECT_EQ(db->queuedShots(),
              (QList<Shot> {{"d", {Version::raw, Version::still, Version::video}, QueueSource::now},
                            {"a", {}, QueueSource::now},
                            {"b", {}, QueueSource::now},
                            {"x", {Version::raw}, QueueSource::manual},
                            {"c", {}, QueueSource::backup}}));

    db->dequeue({"a", "missing", "x"});
    // Unknown and empty version names are dropped and the known ones put in order. The source
    // "Now" differs in case from the known name and reads as manual, so the shot stays in the
    // queue.
    db->sql().execute("INSERT INTO queue VALUES ('odd', 'still,,nothing,raw', 100, 'Now')");
    EXPECT_EQ(db->queuedShots(),
              (QList<Shot> {{"d", {Version::raw, Version::still, Version::video}, QueueSource::now},
                            {"b", {}, QueueSource::now},
                            {"c", {}, QueueSource::backup},
                            {"odd", {Version::raw, Version::still}, QueueSource::manual}}));
}

TEST_F(AppDatabaseTest, QueueEndsAtTheLimitsRefuseInsteadOfWrapping)
{
    using Shot = AppDatabase::QueuedShot;
    const QList<Shot> two {{"a", {Version::raw}, QueueSource::now}, {"b", {Version::raw}, QueueSource::now}};
    // A damaged file's end position, the entries to add there, and whether they still fit.
    struct Case {
        int64_t position;
        AppDatabase::End end;
        bool fits;
    };
    // Two entries at the back need the end position plus 1 and plus 2. From INT64_MAX - 2 the
    // second lands exactly on INT64_MAX and fits; from INT64_MAX - 1 only the first would. The
    // front mirrors this at INT64_MIN.
    const Case cases[] = {
        {INT64_MAX, AppDatabase::End::back, false},      {INT64_MAX - 1, AppDatabase::End::back, false},
        {INT64_MAX - 2, AppDatabase::End::back, true},   {INT64_MIN, AppDatabase::End::front, false},
        {INT64_MIN + 1, AppDatabase::End::front, false}, {INT64_MIN + 2, AppDatabase::End::front, true},
    };
    for (const Case& c : cases) {
        db->sql().execute("DELETE FROM queue");
        db->sql().run("INSERT INTO queue VALUES ('x', 'raw', ?, 'manual')", {c.position});
        const QString error = errorOf([&] { db->enqueue(two, c.end); });
        if (c.fits) {
            EXPECT_EQ(error, "(no error)") << c.position;
            EXPECT_EQ(db->queuedShots().size(), 3) << c.position;
        } else {
            EXPECT_EQ(error, "Database error in app.sqlite: integer overflow.") << c.position;
            // The list is refused as a whole: even where one of the two entries would have fitted,
            // only x remains.
            EXPECT_EQ(db->queuedShots(), (QList<Shot> {{"x", {Version::raw}, QueueSource::manual}})) << c.position;
        }
    }
}

TEST_F(AppDatabaseTest, RemovedCamerasAreKeptOncePerVaultUntilForgotten)
{
    db->addRemovedCamera("cam-b", "one");
    db->addRemovedCamera("cam-a", "one");
    // Removing the same camera again under the same vault is no error and adds no second entry.
    db->addRemovedCamera("cam-b", "one");
    db->addRemovedCamera("cam-b", "two");
    db->addRemovedCamera("cam-c", "two");
    EXPECT_EQ(db->removedCameras("one"), QStringList({"cam-a", "cam-b"}));
    EXPECT_EQ(db->removedCameras("two"), QStringList({"cam-b", "cam-c"}));
    // Forgetting with a vault named leaves the camera's entry under "two". The reopen below shows
    // that both the entries and the forgetting are stored in the file.
    db->forgetRemovedCamera("cam-b", "one");
    db->forgetRemovedCamera("never", "one");
    db.reset();
    db = openAppDatabase(path);
    EXPECT_EQ(db->removedCameras("one"), QStringList {"cam-a"});
    EXPECT_EQ(db->removedCameras("two"), QStringList({"cam-b", "cam-c"}));
    // Paired again: forgotten under every vault.
    db->addRemovedCamera("cam-c", "one");
    db->forgetRemovedCamera("cam-c");
    EXPECT_EQ(db->removedCameras("one"), QStringList {"cam-a"});
    EXPECT_EQ(db->removedCameras("two"), QStringList {"cam-b"});
    EXPECT_EQ(db->removedCameras("three"), QStringList());
}
