#pragma once

#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace kit {

// The one way into an SQLite file: one serialised connection per file, statements with bound
// values, nested write transactions, a change callback and a read-only switch. The statements of
// run and query are prepared once per connection and kept for their next use. Every failure
// of its own is an SQLite::Error, a ProtocolError whose message is shown as it stands. UPPER()
// in its statements upper-cases as QString::toUpper does, not only ASCII letters.
class SQLite {
public:
    // A ProtocolError that also says what SQLite answered, so that an owner can tell a damaged
    // file from a passing failure.
    class Error : public ProtocolError {
    public:
        Error(QString message, int code, std::optional<int64_t> schemaVersion = std::nullopt)
            : ProtocolError(std::move(message)), m_code(code), m_schemaVersion(schemaVersion)
        {
        }
        // SQLite's primary result code the failure stands for; 0 for a schema version that
        // differs.
        int code() const { return m_code; }
        // The version found, when the failure is a schema version that differs.
        std::optional<int64_t> schemaVersion() const { return m_schemaVersion; }

    private:
        int m_code;
        std::optional<int64_t> m_schemaVersion;
    };

    // One statement parameter: int, real, text, blob or null.
    using Value = std::variant<std::nullptr_t, int64_t, double, QString, QByteArray>;
    using Values = QList<Value>;

    // The statement positioned on one result row.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}
        int64_t int64(int column) const;
        double real(int column) const;
        // NULL reads as absent.
        std::optional<QString> text(int column) const;
        // The text's UTF-8 bytes as SQLite holds them, valid until the next step; NULL reads as a
        // null view. For comparing a column with the row before without converting it.
        QByteArrayView utf8(int column) const;
        // NULL and zero-length blobs read as absent.
        std::optional<QByteArray> blob(int column) const;
        bool isNull(int column) const;
        // SQLite's fundamental type code of the column's value.
        int type(int column) const;

    private:
        sqlite3_stmt* m_statement;
    };

    // Opens the file, making its folder and, for a new file, its schema at `version`. A file at
    // user version 0 that already holds tables is no new file: it is refused as a file at
    // schema version 0. Processes that open one new file at once agree on who makes the schema.
    // Every statement waits a few seconds for another connection's lock before failing as busy.
    // `upgrades` holds, by version, the statements that take a file at that version to the next
    // one: a file at an older version whose every step up is there is brought to `version` in
    // one transaction; any other version is refused.
    static std::shared_ptr<SQLite> open(const QString& path, int32_t version, const QString& schema,
                                        const std::map<int32_t, QString>& upgrades = {});

    ~SQLite();
    SQLite(const SQLite&) = delete;
    SQLite& operator=(const SQLite&) = delete;

    const QString& path() const { return m_path; }
    int32_t version() const { return m_version; }

    // Called after every statement that changed rows, on the changing thread, under the lock.
    void setOnWrite(std::function<void()> onWrite);
    // Called like onWrite, but only after a statement that changed rows of one of `tables` or
    // rows SQLite did not name the table of (a table emptied at once), and after a restore.
    void setOnWriteTo(QList<QByteArray> tables, std::function<void()> onWrite);
    // Called, under the lock, with the rowid of each row of `table` a statement inserts, updates
    // or deletes (also when its transaction is rolled back later), and with none after a statement
    // that changed rows without naming them (a table emptied at once) and after a restore.
    void setRowWatch(QByteArray table, std::function<void(std::optional<int64_t> row)> changed);
    // Called, under the lock, with the first column's value as UTF-8 text of each row of the main
    // database's `tables` that a statement is about to insert, update (the old row and the new) or
    // delete, also when its transaction is rolled back later; with none after a statement that
    // changed rows without naming them (a table emptied at once) and after a restore.
    void setKeyWatch(QList<QByteArray> tables, std::function<void(std::optional<QByteArrayView> key)> changed);
    // Whether a transaction of the connection is open, by this thread or another.
    bool inTransaction() const;
    // Called, under the lock, when a statement finds the file damaged or no database.
    void setOnDamage(std::function<void()> onDamage);
    // Called on every copy that restore is to take before anything of this database changes: the
    // copy open read-only, in the one read of it that restore copies. Its failure is restore's. A
    // copy that is no database reaches it too, so that the owner says what the file is not.
    void setRestoreCheck(std::function<void(SQLite& copy)> check);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    // Stops every statement on which SQLite works longer than `limit` in all, on the system's clock
    // (not the clock in use, which a test may hold still), with an SQLite::Error; none
    // stops without a limit. The time the caller spends on its rows and the wait for another
    // connection's lock do not count, and copies of the whole file (vacuumInto, restore) have no
    // limit.
    void setStatementTimeLimit(std::optional<BootTime::duration> limit);
    std::optional<BootTime::duration> statementTimeLimit() const;

    // One or more statements without parameters; does not consult the read-only switch.
    void execute(const QString& sql);
    // Puts the file in write-ahead-log mode, waiting like a statement for another connection that
    // does the same.
    void useWriteAheadLog();
    // The first statement of `sql` with `values` bound, stepped to its end. There must be one
    // value for each parameter, and SQLite must take each.
    void run(const QString& sql, const Values& values = {});
    // Like run, calling `row` for each result row; a failure of `row` ends the query.
    void query(const QString& sql, const Values& values, const std::function<void(const Row&)>& row);

    // The first column of the last row as a number, 0 without rows.
    int64_t queryNumber(const QString& sql, const Values& values = {});
    // Whether any row comes back.
    bool queryExists(const QString& sql, const Values& values = {});
    // Each row made into a record.
    template<class Record>
    QList<Record> queryList(const QString& sql, const Values& values, const std::function<Record(const Row&)>& record)
    {
        QList<Record> records;
        query(sql, values, [&](const Row& row) { records.append(record(row)); });
        return records;
    }

    // Runs `body` as one write transaction and passes on its result or its failure. A nested
    // call is a savepoint: its failure rolls back only its own work, and an outer body that
    // catches the failure commits the rest.
    template<class Body>
    std::invoke_result_t<Body&> transaction(Body&& body)
    {
        assertMayBlock();
        std::lock_guard guard(m_lock);
        Level level(*this);
        if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
            body();
            level.commit();
        } else {
            auto result = body();
            level.commit();
            return result;
        }
    }

    // Runs `body` holding the connection's lock, so that no other thread's statement or change
    // callback runs in between; statements of `body` join it.
    template<class Body>
    std::invoke_result_t<Body&> whileLocked(Body&& body)
    {
        assertMayBlock();
        std::lock_guard guard(m_lock);
        return body();
    }

    // Another connection to this file, read-only, for reading beside this one on another thread:
    // it has this one's time limit and damage callback and none of its write callbacks, and sees
    // what is committed. None for a database in memory, which no other connection reaches.
    std::unique_ptr<SQLite> reader() const;

    // Whether a failure to open a file means it can never open as it is: it is no database, it is
    // damaged, or it is at a schema version older than `current`.
    static bool isBeyondUse(const Error& error, int32_t current);
    // Moves the database file and its side files aside as "<name>.broken-<time>", keeping what may
    // still be read by hand; false when it cannot be moved.
    static bool moveAside(const QString& path);

    // Replaces this database's whole content with that of the database file at `copyPath`. A
    // copy at another schema version is refused with the version text, one that is no database
    // (after the restore check) with copy name + " is not a database.".
    void restore(const QString& copyPath);
    // Writes a compacted copy of this database to `target`, replacing a file there.
    void vacuumInto(const QString& target);
    // Closes the connection; every later operation fails with the closed-database text. Refused
    // from inside a statement's row or a transaction's body of this connection.
    void close();

private:
    SQLite(QString path, int32_t version);

    // One open transaction level: the outermost a transaction, inner ones savepoints.
    class Level {
    public:
        explicit Level(SQLite& sql);
        ~Level();
        void commit();

    private:
        SQLite& m_sql;
        bool m_open = true;
    };

    // One statement while it runs: timed against the limit (the timing of a statement around it
    // is restored after it), and counted so that the connection does not close under it.
    class Timing {
    public:
        explicit Timing(SQLite& sql);
        ~Timing();

    private:
        SQLite& m_sql;
        BootTime::time_point m_outerStart;
    };

    // Leaves the time the caller spends on one row out of its statement's time.
    class RowPause {
    public:
        explicit RowPause(SQLite& sql);
        ~RowPause();

    private:
        SQLite& m_sql;
        std::optional<BootTime::time_point> m_start;
    };

    // The prepared statement of one run or query: a kept one is reset and its values cleared for
    // the next use, one prepared only for this use (the text is in use further up, or is empty)
    // is finalized.
    class Prepared {
    public:
        Prepared(SQLite& sql, const QString& text);
        ~Prepared();
        Prepared(const Prepared&) = delete;
        Prepared& operator=(const Prepared&) = delete;
        sqlite3_stmt* get() const { return m_handle; }

    private:
        SQLite& m_sql;
        QString m_text;
        sqlite3_stmt* m_handle = nullptr;
        bool m_isKept = false;
    };
    struct Kept {
        sqlite3_stmt* handle = nullptr;
        bool inUse = false;
    };

    void finalizeKept();
    // A connection to the file at `path`, read-only, opened defensively, with this one's time
    // limit and none of its callbacks; a failure to open throws the text `failure` makes of
    // SQLite's reason.
    std::unique_ptr<SQLite> openReadOnly(const QString& path,
                                         const std::function<QString(const QString& reason)>& failure) const;
    void openConnection(const QString& schema, const std::map<int32_t, QString>& upgrades);
    QString fileName() const;
    [[noreturn]] void fail(int code) const;
    void step(sqlite3_stmt* statement, const std::function<void(const Row&)>* row);
    // Calls the write callbacks when the statement that began at these counts changed rows.
    void noteWrites(int64_t totalBefore, int64_t namedBefore, int64_t watchedBefore);
    static void rowChanged(void* sql, int operation, const char* database, const char* table, long long row);
    static void rowChanging(void* sql, sqlite3* db, int operation, const char* database, const char* table,
                            long long row, long long newRow);
    static int checkTime(void* sql);
    static int waitForLock(void* sql, int calls);

    mutable std::recursive_mutex m_lock;
    sqlite3* m_db = nullptr;
    int m_depth = 0;
    int m_running = 0; // statements running, nested ones included
    std::function<void()> m_onWrite = [] {};
    QList<QByteArray> m_watchedTables;
    std::function<void()> m_onWatchedWrite;
    QByteArray m_rowWatchTable;
    std::function<void(std::optional<int64_t>)> m_rowWatch;
    QList<QByteArray> m_keyWatchTables;
    std::function<void(std::optional<QByteArrayView>)> m_keyWatch;
    int64_t m_namedRows = 0;   // rows SQLite reported changed, by table
    int64_t m_watchedRows = 0; // those of them in m_watchedTables
    std::function<void()> m_onDamage;
    std::function<void(SQLite&)> m_restoreCheck;
    bool m_readOnly = false;
    QString m_path;
    int32_t m_version;
    std::optional<BootTime::duration> m_timeLimit;
    BootTime::time_point m_statementStart;
    // When the current wait for another connection's lock began (waitForLock).
    BootTime::time_point m_lockWaitStart;
    bool m_stopped = false;                   // the running statement was stopped by the time limit
    std::unordered_map<QString, Kept> m_kept; // by statement text
};

} // namespace kit
