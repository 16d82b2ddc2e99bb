#include "StorageTestSupport.h"

#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Storage/SQLite.h"

#include "support/RunTask.h"

#include <functional>
#include <memory>
#include <string>

using namespace kit;
using namespace kit::test;

// Making a database object, and letting go of the last one, which closes the file: in a task
// each stops the program, naming itself; the test body may do both.
TEST(DatabaseObjects, MadeOrLetGoInATaskNameThemselves)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder folder;
    std::shared_ptr<SQLite> sql =
        SQLite::open(folder.file("app.sqlite"), AppDatabase::schemaVersion, AppDatabase::schema());
    const struct {
        const char* name;
        std::function<void()> call;
    } calls[] = {
        {"AppDatabase::AppDatabase", [&] { AppDatabase database(sql); }},
        {"SQLite::~SQLite", [&] { sql.reset(); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_DEATH(runInTask(call), std::string("Blocking call on the main thread: .*") + name + "\\(");
    }
    for (const auto& [name, call] : calls)
        call();
}
