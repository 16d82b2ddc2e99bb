#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

namespace road {

// The rows of one statement over an SQLite file opened read-only, each value as text; none when
// the file or the statement cannot be read. The test reads the application's databases as any
// other program would.
inline QList<QStringList> query(const QString& path, const char* statement)
{
    QList<QStringList> rows;
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return rows;
    }
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database, statement, -1, &prepared, nullptr) == SQLITE_OK) {
        while (sqlite3_step(prepared) == SQLITE_ROW) {
            QStringList row;
            for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
                row.append(text ? QString::fromUtf8(text) : QString());
            }
            rows.append(row);
        }
    }
    sqlite3_finalize(prepared);
    sqlite3_close(database);
    return rows;
}

} // namespace road
