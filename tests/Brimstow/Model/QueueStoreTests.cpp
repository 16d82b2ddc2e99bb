#include "support/RunTask.h"

#include "Brimstow/Model/QueueStore.h"
#include "BrimstowKit/Storage/AppDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using app::QueueStore;
using kit::AppDatabase;

// Marks join the last call waiting only while nothing else follows it, so every sequence of
// marks and forgets ends as the same calls made one at a time would leave the table, however the
// worker interleaves with the calls.
TEST(QueueStore, DamagedMarksKeepTheOrderOfTheCallsAroundThem)
{
    using File = AppDatabase::DamagedFile;
    const File a {"a", "/v", "A.JPG", 1, 1};
    const File a2 {"a", "/v", "2024/A.JPG", 2, 2};
    const File b {"b", "/v", "B.JPG", 3, 3};
    struct Case {
        const char* name;
        std::function<void(QueueStore&)> calls;
        QList<File> atV;
        QList<File> atW;
    };
    const QList<Case> cases {
        {"a later mark of a key replaces an earlier one",
         [&](QueueStore& s) {
             s.markDamaged("v", a);
             s.markDamaged("v", b);
             s.markDamaged("v", a2);
         },
         {a2, b},
         {}},
        {"a forget between marks comes after the first",
         [&](QueueStore& s) {
             s.markDamaged("v", a);
             s.forgetDamaged("v", {"a"});
             s.markDamaged("v", b);
         },
         {b},
         {}},
        {"a mark after a forget stays",
         [&](QueueStore& s) {
             s.markDamaged("v", a);
             s.forgetDamaged("v", {"a"});
             s.markDamaged("v", a2);
         },
         {a2},
         {}},
        {"marks of two vaults stay apart",
         [&](QueueStore& s) {
             s.markDamaged("v", a);
             s.markDamaged("w", a2);
             s.markDamaged("v", b);
         },
         {a, b},
         {a2}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        auto database = kit::openAppDatabase(dir.filePath("app.sqlite"));
        QueueStore store(database);
        // Many marks in a row, made faster than the worker commits them, then the case's calls.
        QList<File> many;
        for (int n = 0; n < 200; ++n)
            many.append({QStringLiteral("m%1").arg(n, 3, 10, QLatin1Char('0')), "/v", "M.JPG", uint64_t(n), n});
        for (const File& file : many)
            store.markDamaged("m", file);
        c.calls(store);
        runTask([&] { return store.written(); });
        EXPECT_EQ(database->damagedFiles("v"), c.atV) << c.name;
        EXPECT_EQ(database->damagedFiles("w"), c.atW) << c.name;
        EXPECT_EQ(database->damagedFiles("m"), many) << c.name;
    }
}
