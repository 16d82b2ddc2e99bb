// The upload rows written in turns: a turn that fails in a way no error text tells (a throw that
// is no standard exception) ends the turn as any other does, so that no later record waits for
// ever, and the others of that turn are written in the next one.
#include "Brimstow/VaultSession/UploadRecords.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace kit;

namespace {

struct Indexes {
    QTemporaryDir folder;
    LibraryDatabase library {folder.filePath("library.sqlite")};
    std::shared_ptr<AppDatabase> database = openAppDatabase(folder.filePath("app.sqlite"));

    AppDatabase::Upload upload(const QString& key)
    {
        library.sql().run("INSERT INTO items (key, camera, created, local) VALUES (?, 'cam', 1, 1)", {key});
        const AppDatabase::Upload upload {"A/" + key + ".JPG", 10, key, Version::still};
        database->addUploads({upload});
        return upload;
    }
};

// Records on a thread of its own: the result, or none when it threw. The thread is detached, so
// that a record that waits for ever fails the test's wait instead of hanging in a future's end.
std::future<std::optional<std::optional<QString>>> recordBeside(app::UploadRecords& records, Indexes& indexes,
                                                                const AppDatabase::Upload& upload)
{
    std::promise<std::optional<std::optional<QString>>> result;
    std::future<std::optional<std::optional<QString>>> future = result.get_future();
    std::thread([&records, &indexes, upload, result = std::move(result)]() mutable {
        try {
            result.set_value(records.record(indexes.library, *indexes.database, upload));
        } catch (...) {
            result.set_value(std::nullopt);
        }
    }).detach();
    return future;
}

} // namespace

TEST(UploadRecords, ATurnThatThrowsLeavesNoRecordWaiting)
{
    Indexes indexes;
    app::UploadRecords records;
    const AppDatabase::Upload first = indexes.upload("a");
    const AppDatabase::Upload second = indexes.upload("b");
    std::atomic<int> throws = 1;
    indexes.library.setOnShotsChanged([&throws] {
        if (throws-- > 0)
            throw 1;
    });
    EXPECT_ANY_THROW(records.record(indexes.library, *indexes.database, first));
    auto later = recordBeside(records, indexes, second);
    ASSERT_EQ(later.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "the record waits for ever";
    EXPECT_EQ(later.get(), std::optional<std::optional<QString>>(std::optional<QString>()));
    EXPECT_EQ(indexes.library.backupPaths("b"), (std::map<Version, QString> {{Version::still, "A/b.JPG"}}));
    EXPECT_TRUE(indexes.library.backupPaths("a").empty());
    EXPECT_EQ(indexes.database->pendingUploads(), QList<AppDatabase::Upload> {first});
}

// The writer of a turn is held in its first row while two more records gather; the turn they form
// then throws: its writer hears of it, and the other record is written in a turn of its own.
TEST(UploadRecords, TheOthersOfATurnThatThrowsAreWrittenInTheNext)
{
    Indexes indexes;
    app::UploadRecords records;
    const AppDatabase::Upload held = indexes.upload("held");
    const AppDatabase::Upload second = indexes.upload("b");
    const AppDatabase::Upload third = indexes.upload("c");
    std::promise<void> inWrite;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The first write holds its thread; the first write of another thread throws.
    std::optional<std::thread::id> holder;
    bool thrown = false;
    indexes.library.setOnShotsChanged([&] {
        if (!holder) {
            holder = std::this_thread::get_id();
            inWrite.set_value();
            released.wait();
        } else if (std::this_thread::get_id() != *holder && !thrown) {
            thrown = true;
            throw 1;
        }
    });
    auto heldRecord = recordBeside(records, indexes, held);
    inWrite.get_future().wait();
    auto secondRecord = recordBeside(records, indexes, second);
    auto thirdRecord = recordBeside(records, indexes, third);
    // Time for both to wait for the turn.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    release.set_value();
    for (auto* future : {&heldRecord, &secondRecord, &thirdRecord})
        ASSERT_EQ(future->wait_for(std::chrono::seconds(20)), std::future_status::ready) << "a record waits for ever";
    EXPECT_EQ(heldRecord.get(), std::optional<std::optional<QString>>(std::optional<QString>()));
    const std::optional<std::optional<QString>> results[] = {secondRecord.get(), thirdRecord.get()};
    EXPECT_NE(results[0].has_value(), results[1].has_value()) << "one threw, the other was written";
    const QString written = results[0] ? "b" : "c";
    const QString failed = results[0] ? "c" : "b";
    EXPECT_EQ(indexes.library.backupPaths(written).size(), 1u);
    EXPECT_TRUE(indexes.library.backupPaths(failed).empty());
    EXPECT_EQ(indexes.database->pendingUploads(), QList<AppDatabase::Upload> {failed == "b" ? second : third});
}
