#pragma once

// Statements run on a database file the way another program could run them: through SQLite's C
// interface, without the defensive settings of our own connections, so that PRAGMA
// writable_schema may rewrite the schema table.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testsupport {

inline void rawExecute(const QString& file, const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK) << file.toStdString();
    char* error = nullptr;
    const int done = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(done, SQLITE_OK) << (error ? error : "") << " in " << sql.toStdString();
    sqlite3_free(error);
    sqlite3_close(db);
}

} // namespace testsupport
