#pragma once

#include "BrimstowKit/Storage/SQLite.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_set>

namespace kit {

// The vault paths of an index by the stems they answer, so that finding the files at a stem reads
// the few rows of that stem instead of every vault path. A path answers each upper-cased prefix
// of it that a "." follows: "A/B.tar.gz" answers "A/B" and "A/B.TAR".
//
// It is a hint, never the answer: the rows it names are read and matched again, so a row it names
// wrongly costs a read, and it must never leave one out. Every row a statement of the connection
// changes is read again at the next lookup (a rolled-back change too), and whatever changes rows
// unseen (a table emptied at once, a restore, another connection's commit) makes it read every
// path again. Safe for any thread: it is kept under the connection's lock.
class StemIndex {
public:
    // Watches the rows of `table`, whose column `path` holds the paths.
    StemIndex(SQLite& sql, QByteArray table);
    ~StemIndex();
    StemIndex(const StemIndex&) = delete;
    StemIndex& operator=(const StemIndex&) = delete;

    // The rowids of the rows whose path may answer `stem`; every row that does is among them.
    // None while a transaction is open: a change it makes and later rolls back unseen (a
    // savepoint's among them) must not be taken as the file's, so the caller reads the table.
    std::optional<QList<int64_t>> rows(const QString& stem);

    // The stems a path answers, upper-cased.
    static QStringList stemsOf(const QString& path);

private:
    // From the connection's row watch: only notes what to read again.
    void changed(std::optional<int64_t> row);
    void refresh();
    void add(int64_t row, const QString& path);
    void remove(int64_t row);

    SQLite& m_sql;
    const QString m_table;

    std::unordered_set<int64_t> m_pending;
    bool m_lost = true;
    std::optional<int64_t> m_dataVersion;
    QHash<QString, QList<int64_t>> m_rows;
    QHash<int64_t, QString> m_paths;
};

} // namespace kit
