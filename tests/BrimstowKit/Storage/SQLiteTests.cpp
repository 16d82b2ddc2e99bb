/*
 * Exercises the SQLite wrapper through real files: opening and versions, values, transactions and
 * their callbacks, whole-file copies, time limits, locks and the reuse of prepared statements.
 * Each test works in a temporary folder of its own, mostly on the small schema that openTest
 * applies, and failures are compared by message through errorOf, which yields "(no error)" when
 * nothing is thrown. Tests about locks and waiting use a second connection or thread and hand over
 * by promise or flag, so that the awaited state is reached before the check begins.
 */
#include "StorageTestSupport.h"

#include "BrimstowKit/Storage/SQLite.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <thread>
#include <vector>

using namespace kit;
using namespace kit::test;

namespace {

// An INTEGER PRIMARY KEY is the rowid itself, so inserting a used value of a fails as a UNIQUE
// violation. The child table is there for foreign key errors and for deletes that reach a second
// table by cascade.
const QString schema = QStringLiteral("CREATE TABLE t (a INTEGER PRIMARY KEY, b);\n"
                                      "CREATE TABLE child (a INTEGER REFERENCES t(a) ON DELETE CASCADE);");

// Tests that need a file at another version pass 4 here and then open it at the default 5.
std::shared_ptr<SQLite> openTest(const QString& path, int32_t version = 5)
{
    return SQLite::open(path, version, schema);
}

int64_t count(SQLite& sql, const QString& table = QStringLiteral("t"))
{
    return sql.queryNumber(QStringLiteral("SELECT COUNT(*) FROM ") + table);
}

// ASSERT_TRUE returns from the function it stands in, which must therefore return void, and it
// does not end the calling test. The bytes are flushed when file goes out of scope.
void writeGarbage(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
}

} // namespace

TEST(SQLiteOpen, CreatesFoldersSchemaAndVersion)
{
    TempFolder folder;
    const QString path = folder.file("a/b/c.sqlite");
    // Neither a nor b exists yet; open makes the folders on the way to the file.
    auto sql = openTest(path);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(sql->queryNumber("PRAGMA user_version"), 5);
    EXPECT_EQ(sql->queryNumber("PRAGMA foreign_keys"), 1);
    EXPECT_EQ(sql->queryNumber("SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table'"), 2);
    // Opened defensively: a file's schema is not trusted and cannot be written directly.
    EXPECT_EQ(sql->queryNumber("PRAGMA trusted_schema"), 0);
    // Asks for some failure without fixing its words.
    EXPECT_NE(errorOf([&] { sql->execute("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = ''"); }),
              "(no error)");
}

TEST(SQLiteOpen, ExistingFileAtVersionKeepsItsContent)
{
    TempFolder folder;
    const QString path = folder.file("c.sqlite");
    openTest(path)->run("INSERT INTO t (a, b) VALUES (1, 'kept')");
    auto again = SQLite::open(path, 5, "CREATE TABLE t (x)"); // would fail if it ran
    EXPECT_EQ(count(*again), 1);
}

TEST(SQLiteOpen, OtherVersionIsRefusedAndFileUntouched)
{
    TempFolder folder;
    const QString path = folder.file("c.sqlite");
    openTest(path, 4)->run("INSERT INTO t (a) VALUES (1)");
    // Caught by type and not through errorOf, because the error also carries the version found in
    // the file.
    try {
        openTest(path, 5);
        FAIL() << "opened";
    } catch (const SQLite::Error& error) {
        EXPECT_EQ(error.message(), "c.sqlite is at schema version 4, not 5.");
        EXPECT_EQ(error.schemaVersion(), 4);
    }
    // Version 4 is still accepted and the row is still there, so the refused open wrote nothing.
    EXPECT_EQ(count(*openTest(path, 4)), 1);
}

TEST(SQLiteOpen, FailedSchemaCreationKeepsVersionZero)
{
    TempFolder folder;
    const QString path = folder.file("c.sqlite");
    // The second statement fails after the first has made its table. Creation is all or nothing:
    // the table goes again and the version stays 0, as the plain open below finds.
    EXPECT_EQ(errorOf([&] { SQLite::open(path, 5, "CREATE TABLE a (x); CREATE TABLE a (y)"); }),
              "Database error in c.sqlite: table a already exists.");
    // Asking for version 0 with no schema text opens the file just as it is, which lets the test
    // look without creating anything.
    auto plain = SQLite::open(path, 0, QString());
    EXPECT_EQ(plain->queryNumber("PRAGMA user_version"), 0);
    EXPECT_EQ(plain->queryNumber("SELECT COUNT(*) FROM sqlite_schema"), 0);
    plain->close();
    EXPECT_EQ(count(*openTest(path)), 0); // the next open tries again
}

TEST(SQLiteOpen, FileAtVersionZeroWithTablesIsNoNewFile)
{
    TempFolder folder;
    for (const char* table : {"t", "other"}) {
        const QString path = folder.file(QString("%1.sqlite").arg(table));
        // Version 0 is what SQLite reports for a file on which none was set, so it marks a new
        // file only when there are no tables either. One name also occurs in the wanted schema and
        // one does not; both files are refused.
        SQLite::open(path, 0, QString("CREATE TABLE %1 (a)").arg(table)); // another program's file
        try {
            openTest(path);
            FAIL() << "opened";
        } catch (const SQLite::Error& error) {
            EXPECT_EQ(error.message(), QString("%1.sqlite is at schema version 0, not 5.").arg(table));
            EXPECT_EQ(error.schemaVersion(), 0);
        }
        auto plain = SQLite::open(path, 0, QString());
        // Still the single table of before: nothing of the test schema was added to it.
        EXPECT_EQ(plain->queryNumber("SELECT COUNT(*) FROM sqlite_schema"), 1);
    }
}

TEST(SQLiteOpen, UnopenableAndDamagedFiles)
{
    TempFolder folder;
    const QString garbage = folder.file("junk.sqlite");
    writeGarbage(garbage);
    try {
        openTest(garbage);
        FAIL() << "opened";
    } catch (const SQLite::Error& error) {
        EXPECT_EQ(error.message(), "Database error in junk.sqlite: file is not a database.");
        // The error keeps SQLite's result code, so a caller can tell this case from others without
        // reading the text.
        EXPECT_EQ(error.code(), SQLITE_NOTADB);
    }
    // A folder where the file should be cannot be opened as a database.
    QDir().mkpath(folder.file("dir.sqlite"));
    // The beginning alone is compared; the reason after the colon is left open.
    EXPECT_TRUE(errorOf([&] { openTest(folder.file("dir.sqlite")); }).startsWith("Cannot open dir.sqlite: "));
}

TEST(SQLiteValues, BindingAndReading)
{
    TempFolder folder;
    auto sql = openTest(folder.file("v.sqlite"));
    // A default QByteArray is null in Qt's terms, yet it is stored as a blob of length 0 and not
    // as NULL, as the typeof check below confirms. NULL is bound with nullptr, as in rows 4 and 6.
    sql->run("INSERT INTO t (a, b) VALUES (?, ?)", {int64_t(1), QByteArray()});
    // Text with a NUL inside comes back only as far as the NUL, here "ab". Blobs go by length: the
    // two bytes of row 5 come back whole though the first is zero.
    sql->run("INSERT INTO t (a, b) VALUES (?, ?)", {int64_t(2), QString::fromUtf8("ab\0cd", 5)});
    sql->run("INSERT INTO t (a, b) VALUES (?, ?)", {int64_t(3), 2.5});
    sql->run("INSERT INTO t (a, b) VALUES (?, ?)", {int64_t(4), nullptr});
    sql->run("INSERT INTO t (a, b) VALUES (?, ?)", {int64_t(5), QByteArray("\0\1", 2)});
    sql->run("INSERT INTO t (a, b) VALUES (?, ?)", {int64_t(6), nullptr});
    sql->run("INSERT INTO t (a, b) VALUES (?, ?)", {int64_t(7), int64_t(8)});

    EXPECT_EQ(sql->queryNumber("SELECT typeof(b) = 'blob' AND length(b) = 0 FROM t WHERE a = 1"), 1);
    sql->query("SELECT b FROM t WHERE a = 1", {}, [](const SQLite::Row& row) {
        EXPECT_EQ(row.blob(0), std::nullopt); // a zero-length blob reads as absent
        // The column type still tells an empty blob from a NULL where blob() gives no value for
        // both.
        EXPECT_EQ(row.type(0), SQLITE_BLOB);
    });
    sql->query("SELECT b FROM t WHERE a = 2", {}, [](const SQLite::Row& row) { EXPECT_EQ(row.text(0), "ab"); });
    sql->query("SELECT b FROM t WHERE a = 3", {}, [](const SQLite::Row& row) { EXPECT_EQ(row.real(0), 2.5); });
    sql->query("SELECT b, b FROM t WHERE a = 4", {}, [](const SQLite::Row& row) {
        EXPECT_TRUE(row.isNull(0));
        EXPECT_EQ(row.text(0), std::nullopt);
        EXPECT_EQ(row.blob(1), std::nullopt);
    });
    sql->query("SELECT b FROM t WHERE a = 5", {},
               [](const SQLite::Row& row) { EXPECT_EQ(row.blob(0), QByteArray("\0\1", 2)); });
    EXPECT_EQ(sql->queryNumber("SELECT b IS NULL FROM t WHERE a = 6"), 1);
    EXPECT_EQ(sql->queryNumber("SELECT b FROM t WHERE a = 7"), 8);
    // With no row the number is 0, the same as for a stored 0. Where the difference matters,
    // queryExists gives it.
    EXPECT_EQ(sql->queryNumber("SELECT a FROM t WHERE a > 100"), 0);
    EXPECT_FALSE(sql->queryExists("SELECT 1 FROM t WHERE a > 100"));
    EXPECT_TRUE(sql->queryExists("SELECT 1 FROM t WHERE a = 7"));
    EXPECT_EQ(sql->queryList<int64_t>("SELECT a FROM t WHERE a < ? ORDER BY a", {int64_t(4)},
                                      [](const SQLite::Row& row) { return row.int64(0); }),
              (QList<int64_t> {1, 2, 3}));
}

TEST(SQLiteValues, ValuesThatDoNotFitTheStatementAreRefused)
{
    TempFolder folder;
    auto sql = openTest(folder.file("v.sqlite"));
    // A blob one byte over SQLite's length limit, never read: SQLite refuses it by its size.
    const qsizetype tooLong = 1'000'000'001;
    // PROT_NONE with MAP_NORESERVE takes a gigabyte of addresses but no memory. Reading a single
    // byte of it would crash the test, which is how a copy made before the size check would show.
    void* reserved = mmap(nullptr, size_t(tooLong), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(reserved, MAP_FAILED);
    // fromRawData points at the mapping without copying, and the copies held in cases share that
    // pointer. The mapping must therefore stay until the loop is done; destroying the arrays later
    // does not touch the bytes.
    const QByteArray huge = QByteArray::fromRawData(static_cast<const char*>(reserved), tooLong);
    const struct {
        const char* what;
        SQLite::Values values;
        QString error;
    } cases[] = {
        {"a value too many",
         {int64_t(1), int64_t(2), int64_t(3)},
         "Database error in v.sqlite: 3 values for 2 parameters."},
        {"a value too few", {int64_t(1)}, "Database error in v.sqlite: 1 value for 2 parameters."},
        {"a blob too big", {int64_t(1), huge}, "Database error in v.sqlite: string or blob too big."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            sql->run("INSERT INTO t (a, b) VALUES (?, ?)", c.values);
            ADD_FAILURE() << "bound";
        } catch (const SQLite::Error& error) {
            EXPECT_EQ(error.message(), c.error);
        }
    }
    munmap(reserved, size_t(tooLong));
    EXPECT_EQ(count(*sql), 0);
    sql->run("INSERT INTO t (a, b) VALUES (?, ?)", {int64_t(1), int64_t(2)}); // the statement is fine again
    EXPECT_EQ(sql->queryNumber("SELECT b FROM t WHERE a = 1"), 2);
}

TEST(SQLiteValues, UpperCasesAsTheProgramDoes)
{
    TempFolder folder;
    auto sql = openTest(folder.file("u.sqlite"));
    // SQLite's built-in upper() changes ASCII letters only, so the accented names and the ß, which
    // becomes two letters, show that the program's own function has taken its place. A null
    // QString counts as empty text, a number is turned into text, and NULL stays NULL.
    const std::pair<SQLite::Value, std::optional<QString>> cases[] = {
        {QString("dcim/dsc1.jpg"), "DCIM/DSC1.JPG"},
        {QString("Jürgen/café.jpg"), "JÜRGEN/CAFÉ.JPG"},
        {QString("Straße"), "STRASSE"},
        {QString(), ""},
        {int64_t(12), "12"},
        {nullptr, std::nullopt},
    };
    for (const auto& [value, upper] : cases) {
        sql->query("SELECT UPPER(?)", {value}, [&](const SQLite::Row& row) { EXPECT_EQ(row.text(0), upper); });
        if (upper) {
            EXPECT_EQ(upper->toUpper(), *upper); // the same as upper-casing in code
        }
    }
}

TEST(SQLiteQuery, FailingRowEndsQueryAndLeavesNothingOpen)
{
    TempFolder folder;
    auto sql = openTest(folder.file("q.sqlite"));
    sql->execute("INSERT INTO t (a) VALUES (1), (2), (3)");
    QList<int64_t> seen;
    EXPECT_THROW(sql->query("SELECT a FROM t ORDER BY a", {},
                            [&](const SQLite::Row& row) {
                                seen.append(row.int64(0));
                                // Throws on the second of three rows, while the statement is only
                                // half stepped. The query has to release it as the exception
                                // passes through.
                                if (seen.size() == 2)
                                    throw std::runtime_error("stop");
                            }),
                 std::runtime_error);
    EXPECT_EQ(seen, (QList<int64_t> {1, 2}));
    // No statement was left open: the connection can close cleanly and a transaction works.
    sql->transaction([&] { sql->run("DELETE FROM t"); });
    EXPECT_EQ(count(*sql), 0);
}

TEST(SQLiteErrors, StatementFailuresNameTheFile)
{
    TempFolder folder;
    auto sql = openTest(folder.file("e.sqlite"));
    EXPECT_EQ(errorOf([&] { sql->run("SELEC 1"); }), "Database error in e.sqlite: near \"SELEC\": syntax error.");
    sql->run("INSERT INTO t (a) VALUES (1)");
    EXPECT_EQ(errorOf([&] { sql->run("INSERT INTO t (a) VALUES (1)"); }),
              "Database error in e.sqlite: UNIQUE constraint failed: t.a.");
    // There is no 9 in t, so the reference fails. SQLite usually leaves foreign keys unenforced on
    // a new connection; this passes only because open turns them on.
    EXPECT_EQ(errorOf([&] { sql->run("INSERT INTO child (a) VALUES (9)"); }),
              "Database error in e.sqlite: FOREIGN KEY constraint failed.");
    EXPECT_EQ(errorOf([&] { sql->execute("DROP TABLE missing"); }),
              "Database error in e.sqlite: no such table: missing.");
}

TEST(SQLiteReadOnly, RefusesWritingStatementsOfRunAndQueryOnly)
{
    TempFolder folder;
    auto sql = openTest(folder.file("r.sqlite"));
    sql->setReadOnly(true);
    EXPECT_EQ(sql->queryNumber("SELECT COUNT(*) FROM t"), 0);
    EXPECT_EQ(errorOf([&] { sql->run("INSERT INTO t (a) VALUES (1)"); }), "r.sqlite is open read-only.");
    // RETURNING lets an insert give rows, so it can be handed to query like a read. The refusal
    // goes by what the statement does and not by the method that got it.
    EXPECT_EQ(errorOf([&] { sql->query("INSERT INTO t (a) VALUES (1) RETURNING a", {}, [](const auto&) {}); }),
              "r.sqlite is open read-only.");
    EXPECT_EQ(count(*sql), 0);
    // execute does not heed the flag: setReadOnly holds back run and query, and code that must not
    // write cannot rely on it for execute.
    sql->execute("INSERT INTO t (a) VALUES (1)");
    EXPECT_EQ(count(*sql), 1);
    sql->setReadOnly(false);
    sql->run("INSERT INTO t (a) VALUES (2)");
    EXPECT_EQ(count(*sql), 2);
}

TEST(SQLiteReader, ReadsWhatIsCommittedAndWritesNothing)
{
    TempFolder folder;
    auto sql = openTest(folder.file("r.sqlite"));
    // Set before reader() is called, as the reader takes over the limit its source has at that
    // moment.
    sql->setStatementTimeLimit(std::chrono::seconds(30));
    sql->run("INSERT INTO t (a, b) VALUES (1, 'x')");
    const std::unique_ptr<SQLite> reader = sql->reader();
    ASSERT_TRUE(reader);
    EXPECT_EQ(count(*reader), 1);
    EXPECT_EQ(reader->statementTimeLimit(), sql->statementTimeLimit());
    // The program's own UPPER(), as on the connection it reads beside.
    QString upper;
    reader->query("SELECT upper('straße')", {}, [&](const SQLite::Row& row) { upper = row.text(0).value_or(""); });
    EXPECT_EQ(upper, "STRASSE");
    // A transaction's rows are seen once it commits.
    sql->transaction([&] {
        sql->run("INSERT INTO t (a) VALUES (2)");
        // The new row is not committed yet, so the other connection still counts 1, and it does so
        // without waiting for the writer.
        EXPECT_EQ(count(*reader), 1);
    });
    EXPECT_EQ(count(*reader), 2);
    EXPECT_EQ(errorOf([&] { reader->run("INSERT INTO t (a) VALUES (3)"); }), "r.sqlite is open read-only.");
    // A reader is stricter than a connection under setReadOnly: it refuses a write through execute
    // too.
    EXPECT_NE(errorOf([&] { reader->execute("INSERT INTO t (a) VALUES (3)"); }), "(no error)");
    EXPECT_EQ(count(*sql), 2);

    // A database in memory has no other connection.
    EXPECT_EQ(openTest(":memory:")->reader(), nullptr);
    sql->close();
    // A closed connection gives no null reader, as the one in memory does, but throws the same
    // text as a failed count.
    EXPECT_EQ(errorOf([&] { sql->reader(); }), errorOf([&] { count(*sql); }));
}

TEST(SQLiteTransaction, TheTableCallbackHearsOnlyItsTables)
{
    TempFolder folder;
    auto sql = openTest(folder.file("t.sqlite"));
    sql->run("INSERT INTO t (a) VALUES (1)");
    int childWrites = 0;
    sql->setOnWriteTo({QByteArrayLiteral("child")}, [&] { ++childWrites; });
    struct Case {
        const char* statement;
        int heard; // calls after it
    };
    // The numbers are running totals, and each case builds on the rows the earlier ones left.
    // Deleting 1 from t takes child row 1 along, making 3; emptying child makes 4; the last delete
    // finds no child row to cascade to, so the total stays at 4.
    const std::vector<Case> cases = {
        {"INSERT INTO t (a) VALUES (2)", 0},
        {"UPDATE t SET b = 1", 0},
        {"INSERT INTO child (a) VALUES (1)", 1},
        {"INSERT INTO child (a) VALUES (2)", 2},
        {"UPDATE child SET a = 1 WHERE a = 99", 2}, // changes no row
        {"DELETE FROM t WHERE a = 1", 3},           // the cascade deletes a child row
        {"DELETE FROM child", 4},                   // emptied at once, its table not named
        {"DELETE FROM t", 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.statement);
        sql->run(QString::fromLatin1(test.statement));
        EXPECT_EQ(childWrites, test.heard);
    }
    // A NULL reference needs no parent row, so the insert passes although t is empty by now. It
    // also shows that writes through execute are heard like those through run.
    sql->execute("INSERT INTO child (a) VALUES (NULL)");
    EXPECT_EQ(childWrites, 5);
}

TEST(SQLiteTransaction, CommitRollbackAndChangeCallback)
{
    TempFolder folder;
    auto sql = openTest(folder.file("t.sqlite"));
    int writes = 0;
    sql->setOnWrite([&] { ++writes; });

    // transaction hands back what its body returns.
    const int answer = sql->transaction([&] {
        for (int64_t a : {1, 2, 3})
            sql->run("INSERT INTO t (a) VALUES (?)", {a});
        return 42;
    });
    EXPECT_EQ(answer, 42);
    // The callback runs for each statement that changes something, not once per commit: three
    // inserts, three calls.
    EXPECT_EQ(writes, 3);
    sql->queryNumber("SELECT COUNT(*) FROM t");
    // Reads do not count as writes, whether they come through queryNumber or execute.
    sql->execute("PRAGMA user_version");
    sql->run("UPDATE t SET b = 1 WHERE a = 99"); // changes no row
    EXPECT_EQ(writes, 3);
    sql->execute("DELETE FROM t WHERE a = 3");
    EXPECT_EQ(writes, 4);

    EXPECT_THROW(sql->transaction([&] {
        sql->run("INSERT INTO t (a) VALUES (10)");
        throw std::runtime_error("body failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(writes, 5); // called before the rollback, as the change happened
    // Rows 1 and 2 remain: 3 was deleted above and 10 went with the rollback.
    EXPECT_EQ(count(*sql), 2);
    // The connection is usable again: the failed transaction left no level open.
    sql->transaction([&] { sql->run("INSERT INTO t (a) VALUES (11)"); });
    EXPECT_EQ(count(*sql), 3);
}

TEST(SQLiteTransaction, NestedFailurePassedOnRollsBackEverything)
{
    TempFolder folder;
    auto sql = openTest(folder.file("n.sqlite"));
    EXPECT_THROW(sql->transaction([&] {
        sql->run("INSERT INTO t (a) VALUES (1)");
        // The second insert of 2 breaks the primary key. Nothing catches the error between the
        // levels, so it undoes the inner work and then row 1 of the outer body.
        sql->transaction([&] {
            sql->run("INSERT INTO t (a) VALUES (2)");
            sql->run("INSERT INTO t (a) VALUES (2)");
        });
    }),
                 SQLite::Error);
    EXPECT_EQ(count(*sql), 0);
}

TEST(SQLiteTransaction, CaughtNestedFailureRollsBackOnlyTheInnerWork)
{
    TempFolder folder;
    auto sql = openTest(folder.file("n.sqlite"));
    sql->transaction([&] {
        sql->run("INSERT INTO t (a) VALUES (1)");
        try {
            sql->transaction([&] {
                sql->run("INSERT INTO t (a) VALUES (2)");
                // This innermost level ends well, yet its row 3 goes when the level around it
                // fails. Finishing a nested transaction is no commit; that comes with the
                // outermost one.
                sql->transaction([&] { sql->run("INSERT INTO t (a) VALUES (3)"); });
                throw std::runtime_error("inner failed");
            });
        } catch (const std::runtime_error&) {
        }
        // After the caught failure the outer transaction can still nest again, and it commits its
        // own 1 together with this 4.
        sql->transaction([&] { sql->run("INSERT INTO t (a) VALUES (4)"); });
    });
    EXPECT_EQ(
        sql->queryList<int64_t>("SELECT a FROM t ORDER BY a", {}, [](const SQLite::Row& row) { return row.int64(0); }),
        (QList<int64_t> {1, 4}));
}

TEST(SQLiteTransaction, WritersOfOtherThreadsWaitForTheWholeTransaction)
{
    TempFolder folder;
    auto sql = openTest(folder.file("w.sqlite"));
    std::atomic<bool> inside = false;
    std::thread other;
    sql->transaction([&] {
        sql->run("INSERT INTO t (a) VALUES (1)");
        // The thread is started inside the transaction and spins until the flag is set, so its
        // write is tried while the transaction is open.
        other = std::thread([&] {
            while (!inside)
                std::this_thread::yield();
            // Runs only after the commit: it sees the committed row and adds its own.
            sql->run("INSERT INTO t (a, b) SELECT 2, COUNT(*) FROM t");
        });
        inside = true;
        // Gives the other thread time to reach its insert and wait there. Let in at this point, it
        // would count row 1 alone and store 1.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sql->run("INSERT INTO t (a) VALUES (3)");
    });
    other.join();
    // The stored count covers rows 1 and 3, both written before the other thread got its turn.
    EXPECT_EQ(sql->queryNumber("SELECT b FROM t WHERE a = 2"), 2);
}

TEST(SQLiteClose, EveryOperationFailsWithTheClosedText)
{
    TempFolder folder;
    auto sql = openTest(folder.file("closed.sqlite"));
    sql->close();
    // A second close does nothing and does not throw.
    sql->close();
    const QString closed = "Database error in closed.sqlite: no database.";
    EXPECT_EQ(errorOf([&] { sql->run("SELECT 1"); }), closed);
    EXPECT_EQ(errorOf([&] { sql->execute("SELECT 1"); }), closed);
    EXPECT_EQ(errorOf([&] { sql->queryNumber("SELECT 1"); }), closed);
    // The body is empty, so the failure comes from beginning the transaction and not from a
    // statement in it.
    EXPECT_EQ(errorOf([&] { sql->transaction([] {}); }), closed);
    EXPECT_EQ(errorOf([&] { sql->vacuumInto(folder.file("copy.sqlite")); }), closed);
}

TEST(SQLiteCopies, VacuumIntoAndRestore)
{
    TempFolder folder;
    auto sql = openTest(folder.file("main.sqlite"));
    sql->execute("PRAGMA journal_mode = WAL");
    sql->run("INSERT INTO t (a, b) VALUES (1, 'one')");

    const QString copyPath = folder.file("copy.sqlite");
    writeGarbage(copyPath);
    sql->vacuumInto(copyPath); // replaces the file that is there
    auto copy = openTest(copyPath);
    EXPECT_EQ(count(*copy), 1);
    // Gives the copy a second row, so a restore can be told from the original content by the count
    // of 2.
    copy->run("INSERT INTO t (a, b) VALUES (2, 'two')");
    copy->close();

    EXPECT_TRUE(errorOf([&] {
                    // vacuumInto makes no missing folders, unlike open, and its error names the
                    // source database.
                    sql->vacuumInto(folder.file("no/such/folder/x.sqlite"));
                }).startsWith("Database error in main.sqlite: "));

    int writes = 0;
    sql->setOnWrite([&] { ++writes; });
    int tableWrites = 0;
    sql->setOnWriteTo({QByteArrayLiteral("t")}, [&] { ++tableWrites; });
    // The two callbacks part ways here: a restore is silent for setOnWrite but calls the one of
    // setOnWriteTo once. Whoever caches by table must listen to the latter to learn of a restore.
    sql->restore(copyPath);
    EXPECT_EQ(count(*sql), 2);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(tableWrites, 1); // every table may differ after a restore

    // A copy at another version, a missing copy and a copy that is no database change nothing.
    openTest(folder.file("v4.sqlite"), 4)->run("INSERT INTO t (a) VALUES (7)");
    EXPECT_EQ(errorOf([&] { sql->restore(folder.file("v4.sqlite")); }), "v4.sqlite is at schema version 4, not 5.");
    // A copy that cannot be opened is named by its full path; one that opens but does not fit is
    // named by its file name alone.
    EXPECT_EQ(errorOf([&] { sql->restore(folder.file("missing.sqlite")); }),
              "Cannot open " + folder.file("missing.sqlite") + " to read it.");
    writeGarbage(folder.file("junk.sqlite"));
    EXPECT_EQ(errorOf([&] { sql->restore(folder.file("junk.sqlite")); }), "junk.sqlite is not a database.");
    EXPECT_EQ(count(*sql), 2);

    sql->close();
    EXPECT_EQ(errorOf([&] { sql->restore(copyPath); }), "Cannot copy " + copyPath + " into main.sqlite: no database.");
}

TEST(SQLiteTimeLimit, StopsAStatementThatRunsTooLong)
{
    TempFolder folder;
    auto sql = openTest(folder.file("slow.sqlite"));
    sql->setStatementTimeLimit(std::chrono::milliseconds(100));
    // The recursion has no LIMIT, so the query never ends by itself.
    const QString endless = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n";
    const QString stopped = "Database error in slow.sqlite: a statement ran longer than 0.1 seconds and was stopped.";
    // The limit covers both ways in: query keeps getting rows without end, while the CREATE TABLE
    // in execute hands none back until it is done.
    EXPECT_EQ(errorOf([&] { sql->query(endless, {}, [](const SQLite::Row&) {}); }), stopped);
    EXPECT_EQ(errorOf([&] { sql->execute("CREATE TABLE many AS " + endless); }), stopped);
    // Each statement has the whole limit, and the connection goes on.
    sql->run("INSERT INTO t (a) " + endless + " LIMIT 1000");
    EXPECT_EQ(count(*sql), 1000);
    // An absent value takes the limit off again.
    sql->setStatementTimeLimit(std::nullopt);
    EXPECT_EQ(sql->statementTimeLimit(), std::nullopt);
}

// The program's clock, moved only by the test.
class ManualClock final : public Clock {
public:
    // Takes the place of the program's clock for as long as the object lives. The destructor sets
    // the clock back to nullptr and not to the one before, so two of these must not overlap.
    ManualClock() { Clock::use(this); }
    ~ManualClock() override { Clock::use(nullptr); }
    BootTime::time_point now() const override { return m_now.load(); }
    // Loading and storing are separate steps, so one thread alone may move the clock; two at once
    // could lose a step. Other threads can read it meanwhile, as each load gives a whole value.
    void move(BootTime::duration by) { m_now = m_now.load() + by; }

protected:
    void earliestChanged() override {}

private:
    // Starting at one hour keeps time points a little before now above zero.
    std::atomic<BootTime::time_point> m_now {BootTime::time_point(std::chrono::hours(1))};
};

// The limit runs on a clock of its own: a test's virtual clock, which stands still, does not
// hold it off.
TEST(SQLiteTimeLimit, StopsUnderAClockThatStandsStill)
{
    TempFolder folder;
    auto sql = openTest(folder.file("slow.sqlite"));
    sql->setStatementTimeLimit(std::chrono::milliseconds(100));
    // The clock is never moved in this test, so a limit measured on it would never run out.
    ManualClock clock;
    // Bounded so that, were it not stopped, the test fails instead of running on.
    EXPECT_EQ(errorOf([&] {
                  sql->queryNumber("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 100000000) "
                                   "SELECT COUNT(*) FROM n");
              }),
              "Database error in slow.sqlite: a statement ran longer than 0.1 seconds and was stopped.");
}

TEST(SQLiteTimeLimit, CountsOnlyTheTimeSQLiteWorks)
{
    TempFolder folder;
    auto sql = openTest(folder.file("slow.sqlite"));
    // Fills t with the keys 1 to 20000; the later steps rely on both the count and the highest
    // key.
    sql->execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 20000) INSERT INTO t (a) SELECT i FROM n");
    {
        // A caller that takes its time over the rows is not stopped for it: five pauses of 300 ms
        // against a limit of 1 s. The program's clock moving does not count either.
        ManualClock clock;
        sql->setStatementTimeLimit(std::chrono::seconds(1));
        int64_t rows = 0;
        sql->query("SELECT a FROM t", {}, [&](const SQLite::Row&) {
            // Pauses at rows 4000, 8000, 12000, 16000 and 20000, 1.5 s in all. Counted against the
            // limit of 1 s, they would stop the query before its last row.
            if (++rows % 4000 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // The program's clock runs ahead by 20000 s over the whole query, far beyond the
            // limit, without effect.
            clock.move(std::chrono::seconds(1));
        });
        EXPECT_EQ(rows, 20000);
    }
    {
        // Nor is the time a statement waits for another connection's lock: the other holds it for
        // 1.5 s against a limit of 1 s, then the statement does its work.
        sql->setStatementTimeLimit(std::chrono::seconds(1));
        // A separate connection to the same file, so that the wait is for SQLite's file lock.
        // Threads sharing one connection wait for each other in the wrapper instead.
        auto other = openTest(folder.file("slow.sqlite"));
        std::promise<void> held;
        std::thread holder([&] {
            other->transaction([&] {
                other->run("INSERT INTO t (a) VALUES (-1)");
                // Signalled after the insert, when the write lock is certainly taken; signalled
                // earlier, the main thread could get in first and wait for nothing.
                held.set_value();
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            });
        });
        held.get_future().wait();
        EXPECT_EQ(errorOf([&] {
                      sql->run("WITH RECURSIVE n(i) AS (SELECT 20001 UNION ALL SELECT i + 1 FROM n LIMIT 20000) "
                               "INSERT INTO t (a) SELECT i FROM n");
                  }),
                  "(no error)");
        holder.join();
        // The first 20000 keys, the holder's -1 and the new keys 20001 to 40000 make 40001.
        EXPECT_EQ(count(*sql), 40001);
    }
    // Copies of the whole file are no statements: they run whole under any limit.
    sql->setStatementTimeLimit(std::chrono::nanoseconds(1));
    const QString copy = folder.file("copy.sqlite");
    EXPECT_EQ(errorOf([&] { sql->vacuumInto(copy); }), "(no error)");
    EXPECT_EQ(errorOf([&] { sql->restore(copy); }), "(no error)");
    EXPECT_EQ(errorOf([&] { sql->queryNumber("SELECT SUM(a) FROM t"); }),
              "Database error in slow.sqlite: a statement ran longer than 1e-09 seconds and was stopped.");
    // The limit belongs to the connection and survives the replacement of its whole content.
    EXPECT_EQ(sql->statementTimeLimit(), std::chrono::nanoseconds(1));
}

// A statement waits five seconds for another connection's lock, measured from the start of the
// wait, then fails as busy; the bound above gives ten times that.
TEST(SQLiteLocks, AWaitForAnotherConnectionsLockEnds)
{
    TempFolder folder;
    auto sql = openTest(folder.file("held.sqlite"));
    auto other = openTest(folder.file("held.sqlite"));
    // Two signals in opposite directions: held says that the lock is taken, done lets the holder
    // give it up. The lock thus outlasts the wait however long that turns out to be.
    std::promise<void> held;
    std::promise<void> done;
    std::thread holder([&] {
        other->transaction([&] {
            other->run("INSERT INTO t (a) VALUES (1)");
            held.set_value();
            done.get_future().wait();
        });
    });
    held.get_future().wait();
    const auto start = std::chrono::steady_clock::now();
    // The checks from here to the join are EXPECT and not ASSERT: leaving the test early would
    // destroy a thread that is still joinable, which ends the whole program.
    EXPECT_EQ(errorOf([&] { sql->run("INSERT INTO t (a) VALUES (2)"); }),
              "Database error in held.sqlite: database is locked.");
    const auto waited = std::chrono::steady_clock::now() - start;
    // Leaves 10 ms of slack under the five seconds, so a wait that ends a touch early by this
    // clock still passes.
    EXPECT_GE(waited, std::chrono::milliseconds(4990));
    EXPECT_LT(waited, std::chrono::seconds(50));
    done.set_value();
    holder.join();
    // The row is the holder's; the insert that timed out is not carried out later.
    EXPECT_EQ(count(*sql), 1);
}

TEST(SQLiteCopies, RestoreReadsOnlyARegularFileAndNeverWaits)
{
    TempFolder folder;
    auto sql = openTest(folder.file("main.sqlite"));
    sql->run("INSERT INTO t (a) VALUES (1)");
    const QString fifo = folder.file("fifo.sqlite");
    // Opening a FIFO for reading normally blocks until someone opens it for writing. Nobody does
    // here, so a plain open of the copy would hang the restore.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir().mkpath(folder.file("dir.sqlite"));
    for (const QString& copy : {fifo, folder.file("dir.sqlite")}) {
        auto restoring = std::async(std::launch::async, [&] { return errorOf([&] { sql->restore(copy); }); });
        // Giving up on the wait is not enough, since get() and even the destructor of a future
        // from std::async wait for the task. A blocked open therefore has to be released before
        // the test can go on.
        if (restoring.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "restore waits for a writer of " << copy.toStdString();
            // A writer that comes and goes lets the waiting open return.
            ::close(::open(QFile::encodeName(copy).constData(), O_WRONLY | O_NONBLOCK));
        }
        // A FIFO and a folder get the same text as a copy that does not exist.
        EXPECT_EQ(restoring.get(), "Cannot open " + copy + " to read it.");
    }
    EXPECT_EQ(count(*sql), 1);
}

TEST(SQLiteStatements, KeptStatementsAreResetAndReboundForEachUse)
{
    TempFolder folder;
    const QString path = folder.file("k.sqlite");
    auto sql = openTest(path);
    // In WAL mode a reader keeps the snapshot it began with and does not hold up writers. A
    // statement left open would therefore not fail the other connection's insert below, but hide
    // its row 3.
    sql->execute("PRAGMA journal_mode = WAL");
    const QString insert = "INSERT INTO t (a, b) VALUES (?, ?)";
    sql->run(insert, {int64_t(1), QString("one")});
    // Same text as the insert before, now with NULL. A value left bound from the earlier use would
    // show in the count that follows.
    sql->run(insert, {int64_t(2), nullptr});
    EXPECT_EQ(sql->queryNumber("SELECT COUNT(*) FROM t WHERE a = 2 AND b IS NULL"), 1);

    // The same text inside its own row callback gets a statement of its own.
    const QString all = "SELECT a FROM t ORDER BY a";
    QList<int64_t> outer, inner;
    // The outer query is still on its first row when the same text runs again. Sharing one
    // statement would restart it under the outer loop, and the two lists would not both be 1, 2.
    sql->query(all, {}, [&](const SQLite::Row& row) {
        outer.append(row.int64(0));
        if (outer.size() == 1)
            sql->query(all, {}, [&](const SQLite::Row& nested) { inner.append(nested.int64(0)); });
    });
    EXPECT_EQ(outer, (QList<int64_t> {1, 2}));
    EXPECT_EQ(inner, (QList<int64_t> {1, 2}));

    // A query left after its first row holds no snapshot: the next use sees another writer's row.
    EXPECT_THROW(sql->query(all, {}, [](const SQLite::Row&) { throw std::runtime_error("stop"); }), std::runtime_error);
    openTest(path)->run(insert, {int64_t(3), nullptr});
    EXPECT_EQ(sql->queryList<int64_t>(all, {}, [](const SQLite::Row& row) { return row.int64(0); }),
              (QList<int64_t> {1, 2, 3}));
    sql->close();
    // Statements kept for reuse do not outlive close: a text that ran before fails like a new one.
    EXPECT_EQ(errorOf([&] { sql->run(insert, {int64_t(4), nullptr}); }), "Database error in k.sqlite: no database.");
}

namespace {

// The prepared statements of `text` the connection holds, as its own list of them reports: how
// often each ran, how often it was prepared again, how many columns it has.
struct Prepared {
    int64_t runs = 0;
    // Goes up when SQLite prepares a statement afresh by itself, as it does after a change of the
    // schema.
    int64_t reprepared = 0;
    // Is 0 for a statement that gives no rows, such as a plain insert.
    int64_t columns = 0;

    friend bool operator==(const Prepared&, const Prepared&) = default;
    // GoogleTest finds this by argument lookup and prints the three numbers in a failure instead
    // of raw bytes.
    friend void PrintTo(const Prepared& p, std::ostream* out)
    {
        *out << "runs " << p.runs << ", reprepared " << p.reprepared << ", columns " << p.columns;
    }
};

// sqlite_stmt is a virtual table over the connection's own prepared statements. The text must
// match exactly, and the length of the list is the number of statements held for it.
QList<Prepared> prepared(SQLite& sql, const QString& text)
{
    return sql.queryList<Prepared>("SELECT run, reprep, ncol FROM sqlite_stmt WHERE sql = ?", {text},
                                   [](const SQLite::Row& row) {
                                       return Prepared {row.int64(0), row.int64(1), row.int64(2)};
                                   });
}

} // namespace

TEST(SQLiteStatements, OneStatementServesEveryUseOfItsText)
{
    TempFolder folder;
    auto sql = openTest(folder.file("k.sqlite"));
    const QString insert = "INSERT INTO t (a, b) VALUES (?, ?)";
    for (int64_t a : {1, 2, 3})
        sql->run(insert, {a, nullptr});
    // One statement that ran three times, was not prepared again and returns no columns.
    EXPECT_EQ(prepared(*sql, insert), QList<Prepared>({{3, 0, 0}}));

    // Uses inside its own row callbacks, two deep, have statements of their own that go with their
    // use, whether it ends or fails; the outer use goes on over its own rows.
    const QString all = "SELECT a FROM t ORDER BY a";
    QStringList seen;
    sql->query(all, {}, [&](const SQLite::Row& outer) {
        QString rows = QString::number(outer.int64(0)) + ':';
        try {
            sql->query(all, {}, [&](const SQLite::Row& middle) {
                sql->query(all, {}, [&](const SQLite::Row& inner) { rows += QString::number(inner.int64(0)); });
                rows += '/';
                // Fails with the outer query on 2 and the middle one on 2, after two full inner
                // runs. That gives "2:123/123/" and then the "!" of the handler; the outer query
                // goes on to 3.
                if (outer.int64(0) == 2 && middle.int64(0) == 2)
                    throw std::runtime_error("stop");
            });
        } catch (const std::runtime_error&) {
            rows += '!';
        }
        EXPECT_EQ(prepared(*sql, all).size(), 1); // the nested ones are gone
        seen.append(rows);
    });
    EXPECT_EQ(seen, (QStringList {"1:123/123/123/", "2:123/123/!", "3:123/123/123/"}));
    // The statement that is kept ran once, for the outer use. The nested runs were counted on
    // statements that no longer exist.
    EXPECT_EQ(prepared(*sql, all), QList<Prepared>({{1, 0, 1}}));
}

TEST(SQLiteStatements, KeptStatementsFollowChangesOfTheSchema)
{
    TempFolder folder;
    const QString path = folder.file("s.sqlite");
    auto sql = openTest(path);
    auto other = openTest(path); // another process, say
    const QString select = "SELECT * FROM t WHERE a = ?";
    const QString insert = "INSERT INTO t (a, b) VALUES (?, ?)";
    // Reads by position from a SELECT *, so the result depends on the statement knowing the
    // present columns.
    const auto textAt = [&](int column) {
        return sql->queryList<QString>(select, {int64_t(1)},
                                       [&](const SQLite::Row& row) { return row.text(column).value_or("NULL"); });
    };
    sql->run(insert, {int64_t(1), QString("one")});
    EXPECT_EQ(textAt(1), QStringList {"one"});

    // The change comes from the other connection, so sql learns of it only when it next uses its
    // kept statement.
    other->execute("ALTER TABLE t ADD COLUMN c DEFAULT 'added'");
    EXPECT_EQ(textAt(1), QStringList {"one"});
    // The one kept statement, prepared again for the new columns.
    ASSERT_EQ(prepared(*sql, select).size(), 1);
    EXPECT_EQ(prepared(*sql, select).first().reprepared, 1);
    // The columns a and b, and the c just added.
    EXPECT_EQ(prepared(*sql, select).first().columns, 3);
    EXPECT_EQ(textAt(2), QStringList {"added"});

    other->execute("DROP TABLE child; DROP TABLE t");
    // Both kept texts fail while t is gone, but the failure must not stick: once the table is
    // back, the same texts work again below.
    EXPECT_EQ(errorOf([&] { textAt(1); }), "Database error in s.sqlite: no such table: t.");
    EXPECT_EQ(errorOf([&] {
                  sql->run(insert, {int64_t(2), nullptr});
              }),
              "Database error in s.sqlite: no such table: t.");
    other->execute("CREATE TABLE t (a INTEGER PRIMARY KEY, b); INSERT INTO t VALUES (1, 'again')");
    EXPECT_EQ(textAt(1), QStringList {"again"});
    sql->run(insert, {int64_t(2), nullptr});
    other->close();

    // A restore brings the copy's schema.
    const QString copy = folder.file("copy.sqlite");
    // In this copy b is at position 2 and there are four columns. A statement still tied to the
    // old layout would give 'added' or fail instead of giving 'copied'.
    SQLite::open(copy, 5, "CREATE TABLE t (a INTEGER PRIMARY KEY, x, b, y)")
        ->run("INSERT INTO t VALUES (1, 'x', 'copied', 'y')");
    sql->restore(copy);
    EXPECT_EQ(textAt(2), QStringList {"copied"});
    ASSERT_EQ(prepared(*sql, select).size(), 1);
    EXPECT_EQ(prepared(*sql, select).first().columns, 4);
    // The insert names its columns, so the value lands in b and x is left NULL, although x now
    // stands where b was.
    sql->run(insert, {int64_t(2), QString("two")});
    EXPECT_EQ(sql->queryNumber("SELECT COUNT(*) FROM t WHERE b = 'two' AND x IS NULL"), 1);
}

TEST(SQLiteStatements, CloseIsRefusedWhileTheConnectionIsInUse)
{
    TempFolder folder;
    auto sql = openTest(folder.file("c.sqlite"));
    sql->execute("INSERT INTO t (a) VALUES (1), (2)");
    const QString refused =
        "Database error in c.sqlite: it cannot close while one of its statements or transactions runs.";
    // Covers being inside a row, a nested row, a transaction and a row within a transaction. The
    // refusal is thrown inside the callback and passes out through query and transaction, which
    // have to clean up on the way.
    const struct {
        const char* where;
        std::function<void()> closing;
    } cases[] = {
        {"in a row", [&] { sql->query("SELECT a FROM t", {}, [&](const SQLite::Row&) { sql->close(); }); }},
        {"in a nested row",
         [&] {
             sql->query("SELECT a FROM t", {}, [&](const SQLite::Row&) {
                 sql->query("SELECT a FROM t", {}, [&](const SQLite::Row&) { sql->close(); });
             });
         }},
        {"in a transaction",
         [&] {
             sql->transaction([&] {
                 // The refused close makes the body fail, so this row is rolled back and the count
                 // stays at 2.
                 sql->run("INSERT INTO t (a) VALUES (3)");
                 sql->close();
             });
         }},
        {"in a row of a transaction",
         [&] {
             sql->transaction([&] { sql->query("SELECT a FROM t", {}, [&](const SQLite::Row&) { sql->close(); }); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(errorOf(c.closing), refused);
        EXPECT_EQ(count(*sql), 2);
    }
    // With nothing running any more the close goes through, which also shows that the refused
    // attempts left no statement or transaction open.
    sql->close();
    EXPECT_EQ(errorOf([&] { count(*sql); }), "Database error in c.sqlite: no database.");
}
