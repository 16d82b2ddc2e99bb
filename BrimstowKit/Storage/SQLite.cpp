#include "BrimstowKit/Storage/SQLite.h"

#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

// The pre-update hook names the rows a statement changes before it changes them, deleted ones
// included; Debian's SQLite is built with it.
#define SQLITE_ENABLE_PREUPDATE_HOOK
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace kit {

namespace {

const QString noDatabase = QStringLiteral("no database");

QString messageOf(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : noDatabase;
}

int primaryCode(sqlite3* db)
{
    return db ? (sqlite3_errcode(db) & 0xff) : SQLITE_MISUSE;
}

// Library indexes come from other computers and shares: a file may not switch on unsafe
// features through its schema, and no statement may corrupt the file on purpose.
void openDefensively(sqlite3* db)
{
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

// UPPER() as the rest of the program upper-cases text (the full Unicode mapping, under which
// "ß" becomes "SS"), so that a path upper-cased in code and one upper-cased in a statement
// compare equal; SQLite's own UPPER() changes ASCII letters only.
void upperCase(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    if (!text) {
        sqlite3_result_error_nomem(context);
        return;
    }
    QByteArray upper(text, sqlite3_value_bytes(arguments[0]));
    // Paths are mostly ASCII, and a stem lookup upper-cases every vault path of the index.
    if (std::all_of(upper.cbegin(), upper.cend(), [](char c) { return uchar(c) < 0x80; })) {
        for (char& c : upper) {
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        }
    } else {
        upper = QString::fromUtf8(upper).toUpper().toUtf8();
    }
    sqlite3_result_text64(context, upper.constData(), sqlite3_uint64(upper.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Whether `path` is a regular file, found without waiting: opening a FIFO to read it would
// wait for a writer for ever.
bool isRegularFile(const QString& path)
{
    const FileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    return file.isOpen() && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode);
}

// A statement of the restore's own connection, finalized on every path.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

// How long a statement waits for the lock of another connection to the same file (another process
// making the schema of a new file, or writing) before it fails as busy.
constexpr int busyWaitMilliseconds = 5000;
// The pause between two tries for such a lock.
constexpr int lockPauseMilliseconds = 5;

// The statement time limit and the lock wait measure time really spent: the clock in use may be
// a test's virtual one, which stands still while a statement runs.
BootTime::time_point realNow()
{
    return Clock::system().now();
}

// Statement texts are fixed in the code, so the kept statements stay few; a connection that
// somehow meets more lets its idle ones go and starts again.
constexpr std::size_t keptStatementLimit = 256;

// Binds the values to the parameters 1, 2, 3 …; SQLite's first result that is not OK, or OK.
int bind(sqlite3_stmt* statement, const SQLite::Values& values)
{
    int index = 1;
    for (const SQLite::Value& value : values) {
        const int result = std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) {
                    return sqlite3_bind_null(statement, index);
                } else if constexpr (std::is_same_v<T, int64_t>) {
                    return sqlite3_bind_int64(statement, index, v);
                } else if constexpr (std::is_same_v<T, double>) {
                    return sqlite3_bind_double(statement, index, v);
                } else if constexpr (std::is_same_v<T, QString>) {
                    QByteArray utf8 = v.toUtf8();
                    const qsizetype nul = utf8.indexOf('\0');
                    if (nul >= 0)
                        utf8.truncate(nul);
                    return sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                                               SQLITE_TRANSIENT, SQLITE_UTF8);
                } else {
                    if (v.isEmpty())
                        return sqlite3_bind_zeroblob(statement, index, 0);
                    return sqlite3_bind_blob64(statement, index, v.constData(), sqlite3_uint64(v.size()),
                                               SQLITE_TRANSIENT);
                }
            },
            value);
        if (result != SQLITE_OK)
            return result;
        ++index;
    }
    return SQLITE_OK;
}

// A file's user version and whether it holds any schema object, read in one statement and so
// from one state of the file.
struct FileSchema {
    int64_t version = 0;
    bool hasObjects = false;
};

FileSchema fileSchema(SQLite& sql)
{
    FileSchema found;
    sql.query(QStringLiteral("SELECT user_version, EXISTS (SELECT 1 FROM sqlite_schema) FROM pragma_user_version"), {},
              [&](const SQLite::Row& row) {
                  found = FileSchema {row.int64(0), row.int64(1) != 0};
              });
    return found;
}

QString counted(qsizetype n, const char* one, const char* many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

} // namespace

int64_t SQLite::Row::int64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double SQLite::Row::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

std::optional<QString> SQLite::Row::text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column));
}

QByteArrayView SQLite::Row::utf8(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!text)
        return {};
    return QByteArrayView(text, sqlite3_column_bytes(m_statement, column));
}

std::optional<QByteArray> SQLite::Row::blob(int column) const
{
    const void* data = sqlite3_column_blob(m_statement, column);
    if (!data)
        return std::nullopt;
    return QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(m_statement, column));
}

bool SQLite::Row::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

int SQLite::Row::type(int column) const
{
    return sqlite3_column_type(m_statement, column);
}

SQLite::SQLite(QString path, int32_t version) : m_path(std::move(path)), m_version(version)
{
}

SQLite::~SQLite()
{
    assertMayBlock();
    finalizeKept();
    if (m_db)
        sqlite3_close_v2(m_db);
}

void SQLite::finalizeKept()
{
    // A statement still in use is finalized when its use ends, as it is no longer found here.
    for (const auto& [text, kept] : m_kept) {
        if (!kept.inUse)
            sqlite3_finalize(kept.handle);
    }
    m_kept.clear();
}

SQLite::Prepared::Prepared(SQLite& sql, const QString& text) : m_sql(sql), m_text(text)
{
    const auto found = m_sql.m_kept.find(text);
    if (found != m_sql.m_kept.end() && !found->second.inUse) {
        found->second.inUse = true;
        m_handle = found->second.handle;
        m_isKept = true;
        return;
    }
    const bool keep = found == m_sql.m_kept.end();
    const QByteArray utf8 = text.toUtf8();
    const int prepared = sqlite3_prepare_v3(m_sql.m_db, utf8.constData(), int(utf8.size()),
                                            keep ? SQLITE_PREPARE_PERSISTENT : 0, &m_handle, nullptr);
    if (prepared != SQLITE_OK)
        m_sql.fail(prepared & 0xff);
    if (!keep || !m_handle)
        return;
    if (m_sql.m_kept.size() >= keptStatementLimit) {
        std::erase_if(m_sql.m_kept, [](const auto& entry) {
            if (entry.second.inUse)
                return false;
            sqlite3_finalize(entry.second.handle);
            return true;
        });
    }
    m_sql.m_kept.emplace(text, Kept {m_handle, true});
    m_isKept = true;
}

SQLite::Prepared::~Prepared()
{
    const auto found = m_isKept ? m_sql.m_kept.find(m_text) : m_sql.m_kept.end();
    if (found == m_sql.m_kept.end() || found->second.handle != m_handle) {
        sqlite3_finalize(m_handle);
        return;
    }
    sqlite3_reset(m_handle);
    sqlite3_clear_bindings(m_handle);
    found->second.inUse = false;
}

std::shared_ptr<SQLite> SQLite::open(const QString& path, int32_t version, const QString& schema,
                                     const std::map<int32_t, QString>& upgrades)
{
    assertMayBlock();
    std::shared_ptr<SQLite> sql(new SQLite(path, version));
    sql->openConnection(schema, upgrades);
    return sql;
}

void SQLite::openConnection(const QString& schema, const std::map<int32_t, QString>& upgrades)
{
    if (m_path != QLatin1String(":memory:")) {
        const QString folder = QFileInfo(m_path).absolutePath();
        std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()));
    }

    // Without SQLite's own mutex: the lock of this object already serialises every use.
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        const QString message = messageOf(db);
        sqlite3_close_v2(db);
        throw Error(QStringLiteral("Cannot open ") + fileName() + QStringLiteral(": ") + message + QLatin1Char('.'),
                    opened & 0xff);
    }
    m_db = db;
    sqlite3_busy_handler(m_db, &SQLite::waitForLock, this);
    sqlite3_update_hook(m_db, &SQLite::rowChanged, this);
    sqlite3_preupdate_hook(m_db, &SQLite::rowChanging, this);
    openDefensively(m_db);
    sqlite3_create_function_v2(m_db, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               upperCase, nullptr, nullptr, nullptr);

    execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    FileSchema found = fileSchema(*this);
    // Another process may be making the schema of this new file at this moment. It makes the
    // tables and sets the version in one transaction, and the decision is taken again under the
    // write lock that making the schema takes, so the file is seen either before that transaction
    // or after it.
    if (found.version == 0) {
        transaction([&] {
            found = fileSchema(*this);
            if (found.version != 0 || found.hasObjects)
                return;
            execute(schema);
            execute(QStringLiteral("PRAGMA user_version = ") + QString::number(m_version));
            found.version = m_version;
        });
    }
    const auto upgradable = [&](int64_t from) {
        for (int64_t step = from; step < m_version; ++step) {
            if (!upgrades.contains(int32_t(step)))
                return false;
        }
        return from > 0;
    };
    // As with a new file, the version is read again under the write lock, so that two processes
    // upgrading one file at once upgrade it once.
    if (found.version < m_version && upgradable(found.version)) {
        transaction([&] {
            found = fileSchema(*this);
            if (found.version >= m_version || !upgradable(found.version))
                return;
            for (int64_t step = found.version; step < m_version; ++step)
                execute(upgrades.at(int32_t(step)));
            execute(QStringLiteral("PRAGMA user_version = ") + QString::number(m_version));
            found.version = m_version;
        });
    }
    if (found.version != m_version) {
        close();
        throw Error(fileName() + QStringLiteral(" is at schema version ") + QString::number(found.version)
                        + QStringLiteral(", not ") + QString::number(m_version) + QLatin1Char('.'),
                    0, found.version);
    }
}

QString SQLite::fileName() const
{
    return QFileInfo(m_path).fileName();
}

void SQLite::fail(int code) const
{
    if ((code == SQLITE_CORRUPT || code == SQLITE_NOTADB) && m_onDamage)
        m_onDamage();
    QString message = messageOf(m_db);
    if (code == SQLITE_INTERRUPT && m_stopped && m_timeLimit) {
        const double seconds = std::chrono::duration<double>(*m_timeLimit).count();
        message = QStringLiteral("a statement ran longer than ") + QString::number(seconds)
            + QStringLiteral(" seconds and was stopped");
    }
    throw Error(QStringLiteral("Database error in ") + fileName() + QStringLiteral(": ") + message + QLatin1Char('.'),
                code);
}

std::unique_ptr<SQLite> SQLite::openReadOnly(const QString& path,
                                             const std::function<QString(const QString& reason)>& failure) const
{
    std::unique_ptr<SQLite> copy(new SQLite(path, m_version));
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &copy->m_db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK)
        throw Error(failure(messageOf(copy->m_db)), opened & 0xff);
    openDefensively(copy->m_db);
    copy->m_readOnly = true;
    copy->setStatementTimeLimit(m_timeLimit);
    return copy;
}

std::unique_ptr<SQLite> SQLite::reader() const
{
    assertMayBlock();
    std::lock_guard guard(m_lock);
    if (!m_db)
        fail(SQLITE_MISUSE);
    if (m_path == QLatin1String(":memory:"))
        return nullptr;
    const QString shown = fileName();
    std::unique_ptr<SQLite> reader = openReadOnly(m_path, [&shown](const QString& reason) {
        return QStringLiteral("Cannot open ") + shown + QStringLiteral(" to read it: ") + reason + QLatin1Char('.');
    });
    sqlite3_busy_handler(reader->m_db, &SQLite::waitForLock, reader.get());
    sqlite3_create_function_v2(reader->m_db, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               upperCase, nullptr, nullptr, nullptr);
    reader->m_onDamage = m_onDamage;
    return reader;
}

void SQLite::setStatementTimeLimit(std::optional<BootTime::duration> limit)
{
    std::lock_guard guard(m_lock);
    m_timeLimit = limit;
    if (m_db)
        sqlite3_progress_handler(m_db, limit ? 1000 : 0, limit ? &SQLite::checkTime : nullptr, this);
}

std::optional<BootTime::duration> SQLite::statementTimeLimit() const
{
    std::lock_guard guard(m_lock);
    return m_timeLimit;
}

// Called by SQLite while a statement waits for another connection's lock, with the number of
// calls before in this wait; zero gives up (busy). The wait ends the time it allows after its
// first call, however long each pause overran. It is not the statement's work: the statement's
// time limit starts that much later.
int SQLite::waitForLock(void* context, int calls)
{
    auto* sql = static_cast<SQLite*>(context);
    const BootTime::time_point start = realNow();
    if (calls == 0)
        sql->m_lockWaitStart = start;
    else if (start - sql->m_lockWaitStart >= std::chrono::milliseconds(busyWaitMilliseconds))
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(lockPauseMilliseconds));
    sql->m_statementStart += realNow() - start;
    return 1;
}

// Called by SQLite every thousand steps of the running statement; non-zero stops it.
int SQLite::checkTime(void* context)
{
    auto* sql = static_cast<SQLite*>(context);
    if (realNow() - sql->m_statementStart <= *sql->m_timeLimit)
        return 0;
    sql->m_stopped = true;
    return 1;
}

SQLite::Timing::Timing(SQLite& sql) : m_sql(sql), m_outerStart(sql.m_statementStart)
{
    m_sql.m_statementStart = realNow();
    m_sql.m_stopped = false;
    ++m_sql.m_running;
}

SQLite::Timing::~Timing()
{
    m_sql.m_statementStart = m_outerStart;
    --m_sql.m_running;
}

SQLite::RowPause::RowPause(SQLite& sql) : m_sql(sql)
{
    if (m_sql.m_timeLimit)
        m_start = realNow();
}

SQLite::RowPause::~RowPause()
{
    if (m_start)
        m_sql.m_statementStart += realNow() - *m_start;
}

void SQLite::setOnWrite(std::function<void()> onWrite)
{
    std::lock_guard guard(m_lock);
    m_onWrite = onWrite ? std::move(onWrite) : [] {};
}

void SQLite::setOnWriteTo(QList<QByteArray> tables, std::function<void()> onWrite)
{
    std::lock_guard guard(m_lock);
    m_watchedTables = std::move(tables);
    m_onWatchedWrite = std::move(onWrite);
}

void SQLite::setRowWatch(QByteArray table, std::function<void(std::optional<int64_t>)> changed)
{
    std::lock_guard guard(m_lock);
    m_rowWatchTable = std::move(table);
    m_rowWatch = std::move(changed);
}

void SQLite::setKeyWatch(QList<QByteArray> tables, std::function<void(std::optional<QByteArrayView>)> changed)
{
    std::lock_guard guard(m_lock);
    m_keyWatchTables = std::move(tables);
    m_keyWatch = std::move(changed);
}

bool SQLite::inTransaction() const
{
    std::lock_guard guard(m_lock);
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

void SQLite::setOnDamage(std::function<void()> onDamage)
{
    std::lock_guard guard(m_lock);
    m_onDamage = std::move(onDamage);
}

void SQLite::setRestoreCheck(std::function<void(SQLite& copy)> check)
{
    std::lock_guard guard(m_lock);
    m_restoreCheck = std::move(check);
}

void SQLite::setReadOnly(bool readOnly)
{
    std::lock_guard guard(m_lock);
    m_readOnly = readOnly;
}

bool SQLite::isReadOnly() const
{
    std::lock_guard guard(m_lock);
    return m_readOnly;
}

void SQLite::execute(const QString& sql)
{
    assertMayBlock();
    std::lock_guard guard(m_lock);
    if (!m_db)
        fail(SQLITE_MISUSE);
    const sqlite3_int64 before = sqlite3_total_changes64(m_db);
    const int64_t namedBefore = m_namedRows;
    const int64_t watchedBefore = m_watchedRows;
    const Timing timing(*this);
    const int result = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK)
        fail(result & 0xff);
    noteWrites(before, namedBefore, watchedBefore);
}

void SQLite::useWriteAheadLog()
{
    assertMayBlock();
    std::lock_guard guard(m_lock);
    if (!m_db)
        fail(SQLITE_MISUSE);
    // The switch reads the file before it takes the write lock, so SQLite does not wait when
    // another connection switches the same file at the same moment: it answers busy at once.
    const BootTime::time_point start = realNow();
    for (;;) {
        const int result = sqlite3_exec(m_db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        if (result == SQLITE_OK)
            return;
        if ((result & 0xff) != SQLITE_BUSY || realNow() - start >= std::chrono::milliseconds(busyWaitMilliseconds))
            fail(result & 0xff);
        std::this_thread::sleep_for(std::chrono::milliseconds(lockPauseMilliseconds));
    }
}

void SQLite::run(const QString& sql, const Values& values)
{
    assertMayBlock();
    query(sql, values, {});
}

void SQLite::query(const QString& sql, const Values& values, const std::function<void(const Row&)>& row)
{
    assertMayBlock();
    std::lock_guard guard(m_lock);
    if (!m_db)
        fail(SQLITE_MISUSE);
    const Prepared statement(*this, sql);
    if (!statement.get())
        return; // the text holds no statement
    if (m_readOnly && !sqlite3_stmt_readonly(statement.get()))
        throw Error(fileName() + QStringLiteral(" is open read-only."), SQLITE_READONLY);
    // Every parameter gets exactly one value: a value too many or too few is a fault of the
    // caller, not a NULL.
    const int parameters = sqlite3_bind_parameter_count(statement.get());
    if (values.size() != parameters)
        throw Error(QStringLiteral("Database error in ") + fileName() + QStringLiteral(": ")
                        + counted(values.size(), "value", "values") + QStringLiteral(" for ")
                        + counted(parameters, "parameter", "parameters") + QLatin1Char('.'),
                    SQLITE_RANGE);
    if (const int bound = bind(statement.get(), values); bound != SQLITE_OK)
        fail(bound & 0xff);
    step(statement.get(), row ? &row : nullptr);
}

void SQLite::step(sqlite3_stmt* statement, const std::function<void(const Row&)>* row)
{
    const sqlite3_int64 before = sqlite3_total_changes64(m_db);
    const int64_t namedBefore = m_namedRows;
    const int64_t watchedBefore = m_watchedRows;
    const Timing timing(*this);
    const Row current(statement);
    for (;;) {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_ROW) {
            if (row) {
                const RowPause pause(*this);
                (*row)(current);
            }
            continue;
        }
        if (result == SQLITE_DONE)
            break;
        fail(result & 0xff);
    }
    noteWrites(before, namedBefore, watchedBefore);
}

void SQLite::noteWrites(int64_t totalBefore, int64_t namedBefore, int64_t watchedBefore)
{
    if (sqlite3_total_changes64(m_db) == totalBefore)
        return;
    m_onWrite();
    if (m_onWatchedWrite && (m_watchedRows != watchedBefore || m_namedRows == namedBefore))
        m_onWatchedWrite();
    if (m_rowWatch && m_namedRows == namedBefore)
        m_rowWatch(std::nullopt);
    if (m_keyWatch && m_namedRows == namedBefore)
        m_keyWatch(std::nullopt);
}

void SQLite::rowChanged(void* sql, int, const char*, const char* table, long long row)
{
    auto* self = static_cast<SQLite*>(sql);
    ++self->m_namedRows;
    if (self->m_watchedTables.contains(QByteArrayView(table)))
        ++self->m_watchedRows;
    if (self->m_rowWatch && QByteArrayView(table) == self->m_rowWatchTable)
        self->m_rowWatch(int64_t(row));
}

void SQLite::rowChanging(void* sql, sqlite3* db, int operation, const char* database, const char* table, long long,
                         long long)
{
    auto* self = static_cast<SQLite*>(sql);
    if (!self->m_keyWatch || qstrcmp(database, "main") != 0 || !self->m_keyWatchTables.contains(QByteArrayView(table)))
        return;
    auto report = [self](sqlite3_value* value) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        // A key SQLite cannot give as text is a change that cannot be told apart.
        if (!text)
            self->m_keyWatch(std::nullopt);
        else
            self->m_keyWatch(QByteArrayView(text, sqlite3_value_bytes(value)));
    };
    sqlite3_value* value = nullptr;
    if (operation != SQLITE_INSERT && sqlite3_preupdate_old(db, 0, &value) == SQLITE_OK)
        report(value);
    if (operation != SQLITE_DELETE && sqlite3_preupdate_new(db, 0, &value) == SQLITE_OK)
        report(value);
}

int64_t SQLite::queryNumber(const QString& sql, const Values& values)
{
    assertMayBlock();
    int64_t number = 0;
    query(sql, values, [&](const Row& row) { number = row.int64(0); });
    return number;
}

bool SQLite::queryExists(const QString& sql, const Values& values)
{
    assertMayBlock();
    bool exists = false;
    query(sql, values, [&](const Row&) { exists = true; });
    return exists;
}

SQLite::Level::Level(SQLite& sql) : m_sql(sql)
{
    if (m_sql.m_depth < 1) {
        m_sql.execute(QStringLiteral("BEGIN IMMEDIATE"));
        m_sql.m_depth = 1;
    } else {
        m_sql.execute(QStringLiteral("SAVEPOINT level") + QString::number(m_sql.m_depth + 1));
        ++m_sql.m_depth;
    }
}

void SQLite::Level::commit()
{
    if (m_sql.m_depth == 1)
        m_sql.execute(QStringLiteral("COMMIT"));
    else
        m_sql.execute(QStringLiteral("RELEASE level") + QString::number(m_sql.m_depth));
    --m_sql.m_depth;
    m_open = false;
}

SQLite::Level::~Level()
{
    if (!m_open)
        return;
    // Whatever failed first is what the caller sees; a failing rollback adds nothing to it.
    try {
        if (m_sql.m_depth == 1) {
            m_sql.execute(QStringLiteral("ROLLBACK"));
        } else {
            const QString name = QStringLiteral("level") + QString::number(m_sql.m_depth);
            m_sql.execute(QStringLiteral("ROLLBACK TO ") + name + QStringLiteral("; RELEASE ") + name);
        }
    } catch (...) {
    }
    --m_sql.m_depth;
}

bool SQLite::isBeyondUse(const Error& error, int32_t current)
{
    if (error.code() == SQLITE_NOTADB || error.code() == SQLITE_CORRUPT)
        return true;
    return error.schemaVersion() && *error.schemaVersion() < current;
}

bool SQLite::moveAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = path + QStringLiteral(".broken-") + stamp;
    std::optional<QString> aside;
    for (int n = 1; n < 100 && !aside; ++n) {
        const QString name = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        if (!QFile::exists(name) && !QFile::exists(name + QStringLiteral("-wal")))
            aside = name;
    }
    if (!aside || !QFile::rename(path, *aside))
        return false;
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFile::exists(path + suffix))
            QFile::rename(path + suffix, *aside + suffix);
    }
    return true;
}

void SQLite::restore(const QString& copyPath)
{
    assertMayBlock();
    std::lock_guard guard(m_lock);
    const QString fullPath = QFileInfo(copyPath).absoluteFilePath();
    const QString cannotOpen = QStringLiteral("Cannot open ") + fullPath + QStringLiteral(" to read it.");
    if (!isRegularFile(copyPath))
        throw Error(cannotOpen, SQLITE_CANTOPEN);
    // The copy is an object of its own, read-only, so that the owner's check reads it as it reads
    // this database; a failed open says what the check above says.
    const std::unique_ptr<SQLite> opened = openReadOnly(copyPath, [&cannotOpen](const QString&) { return cannotOpen; });
    SQLite& copy = *opened;
    // One read of the copy from its version to its last page: the pages copied are those checked.
    copy.execute(QStringLiteral("BEGIN"));

    std::optional<int64_t> found;
    {
        Statement statement;
        if (sqlite3_prepare_v2(copy.m_db, "PRAGMA user_version", -1, &statement.handle, nullptr) == SQLITE_OK
            && statement.handle && sqlite3_step(statement.handle) == SQLITE_ROW)
            found = sqlite3_column_int(statement.handle, 0);
    }
    if (found && *found != m_version)
        throw Error(QFileInfo(copyPath).fileName() + QStringLiteral(" is at schema version ") + QString::number(*found)
                        + QStringLiteral(", not ") + QString::number(m_version) + QLatin1Char('.'),
                    0, found);
    // A copy whose version cannot be read is no database: the owner's check, which knows what the
    // file should have been, says so in its words.
    if (m_restoreCheck)
        m_restoreCheck(copy);
    if (!found)
        throw Error(QFileInfo(copyPath).fileName() + QStringLiteral(" is not a database."), SQLITE_NOTADB);

    bool copied = false;
    if (m_db) {
        if (sqlite3_backup* backup = sqlite3_backup_init(m_db, "main", copy.m_db, "main")) {
            const bool done = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            copied = sqlite3_backup_finish(backup) == SQLITE_OK && done;
        }
    }
    // Whether or not the copy went through, no row of this database is known any more.
    if (m_rowWatch)
        m_rowWatch(std::nullopt);
    if (m_keyWatch)
        m_keyWatch(std::nullopt);
    if (!copied)
        throw Error(QStringLiteral("Cannot copy ") + fullPath + QStringLiteral(" into ") + fileName()
                        + QStringLiteral(": ") + messageOf(m_db) + QLatin1Char('.'),
                    primaryCode(m_db));
    if (m_onWatchedWrite)
        m_onWatchedWrite();
}

void SQLite::vacuumInto(const QString& target)
{
    assertMayBlock();
    QFile::remove(target);
    std::lock_guard guard(m_lock);
    // A copy of the whole file takes as long as the file is large: the limit is for statements.
    struct LimitBack {
        SQLite& sql;
        std::optional<BootTime::duration> limit;
        ~LimitBack() { sql.setStatementTimeLimit(limit); }
    } back {*this, m_timeLimit};
    setStatementTimeLimit(std::nullopt);
    run(QStringLiteral("VACUUM INTO ?"), {target});
}

void SQLite::close()
{
    assertMayBlock();
    std::lock_guard guard(m_lock);
    if (!m_db)
        return;
    // Called from a row or a transaction body of this connection, closing would end the
    // statement or transaction that called it while it still runs.
    if (m_running > 0 || m_depth > 0)
        throw Error(QStringLiteral("Database error in ") + fileName()
                        + QStringLiteral(": it cannot close while one of its statements or transactions runs."),
                    SQLITE_MISUSE);
    finalizeKept();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

} // namespace kit
