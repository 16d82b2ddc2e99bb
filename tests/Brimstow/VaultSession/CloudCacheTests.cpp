// The cache of a vault on a share: its trim, the chunked copy, the unfinished mark and the
// library's transfer statistics.
#include "Brimstow/VaultSession/CloudCache.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"

#include "support/RunTask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace app;
using Presence = kit::VaultFiles::Presence;

namespace {

// Runs the cache functions against real files in temporary folders. The trim tests lay down files
// of chosen size and age, list some in a database as waiting for upload, then compare the sorted
// paths the trim reports with what is left on disk. The remaining tests need no database: they
// read a file's presence from its size and extended attribute, copy through an open descriptor,
// and turn JSON statistics into fractions by file name.
struct Trim : ::testing::Test {
    QTemporaryDir dir;
    // Members are initialised in declaration order, so `dir` has to stay above the two members
    // that build their paths from it.
    QString cache = dir.filePath("cache");
    // The database lies beside the cache folder, not in it, so its own size does not count towards
    // a limit.
    std::shared_ptr<kit::AppDatabase> uploads = kit::openAppDatabase(dir.filePath("app.sqlite"));

    // A file of `size` bytes changed `age` seconds ago.
    void file(const QString& path, int size, int age) const { place(cache + "/" + path, size, age); }
    // Takes a full path so that tests can also put files outside the cache or behind a link. A
    // failed ASSERT here leaves only this helper, not the calling test.
    static void place(const QString& full, int size, int age)
    {
        QDir().mkpath(QFileInfo(full).path());
        QFile out(full);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(size, 'c'));
        out.close();
        // The times are set after the close, since writing would move the modification time back
        // to now. Entry 0 is the access time and entry 1 the modification time.
        struct ::timespec times[2] {};
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= age;
        times[1] = times[0];
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(full).constData(), times, 0), 0);
    }
    bool has(const QString& path) const { return QFileInfo::exists(cache + "/" + path); }
    // The row's size is 1 whatever the file holds, so a waiting file has to be spared by its path
    // alone.
    void pending(const QString& path) const { uploads->addUploads({{path, 1, "K", kit::Version::raw}}); }
    QStringList trim(uint64_t limit, const QSet<QString>& keep = {}, const QString& folder = {}) const
    {
        QStringList deleted = CloudCache::trim(folder.isEmpty() ? cache : folder, limit, keep, *uploads);
        // Sorted so that comparisons do not depend on the order of deletion; order is tested
        // through a limit that lets only one file go.
        deleted.sort();
        return deleted;
    }
};

} // namespace

// Five files make 500 bytes. At limit 400 one must go: waiting (8000 s) and kept (7000 s) are
// older but spared, so older (6000 s) goes. At limit 0 only old can follow, and 300 bytes stay
// above the limit, because being needed or recent outweighs it.
TEST_F(Trim, OldestFirstUntilWithinTheLimitSparingWhatIsStillNeeded)
{
    file("A/old.ARW", 100, 5000);
    file("A/older.ARW", 100, 6000);
    file("A/kept.ARW", 100, 7000);
    file("A/waiting.ARW", 100, 8000);
    file("A/recent.ARW", 100, 599);
    pending("A/waiting.ARW");
    // Within the limit: nothing goes, however old.
    EXPECT_TRUE(trim(500).isEmpty());
    // The oldest that may go goes first, and the trim stops once within the limit.
    EXPECT_EQ(trim(400, {"A/kept.ARW"}), QStringList {"A/older.ARW"});
    EXPECT_EQ(trim(0, {"A/kept.ARW"}), QStringList {"A/old.ARW"});
    EXPECT_TRUE(has("A/kept.ARW"));
    EXPECT_TRUE(has("A/waiting.ARW"));
    EXPECT_TRUE(has("A/recent.ARW"));
}

TEST_F(Trim, ATopLevelDotFolderCountsButIsNeverDeleted)
{
    file(".state/index", 1000, 9000);
    // Only a dot folder directly under the cache is spared; one further down is trimmed like any
    // other folder.
    file("A/.hidden/x.ARW", 10, 8000);
    file("A/y.ARW", 10, 7000);
    EXPECT_EQ(trim(0), (QStringList {"A/.hidden/x.ARW", "A/y.ARW"}));
    EXPECT_TRUE(has(".state/index"));
}

TEST_F(Trim, AFileWaitingForUploadIsFoundByItsPathThroughALinkedCacheFolder)
{
    // The cache folder as the program names it may be a link to where the files are.
    const QString real = dir.filePath("elsewhere/cache");
    const QString linked = dir.filePath("linked");
    QDir().mkpath(real);
    ASSERT_TRUE(QFile::link(real, linked));
    place(real + "/DCIM/100/A.ARW", 100, 9000);
    place(real + "/DCIM/100/B.ARW", 100, 9000);
    // Rows hold paths relative to the cache folder. A and B have the same size and age, so only
    // this row can make the trim treat them differently.
    pending("DCIM/100/A.ARW");
    EXPECT_EQ(trim(0, {}, linked), QStringList {"DCIM/100/B.ARW"});
    EXPECT_TRUE(QFile::exists(real + "/DCIM/100/A.ARW"));
}

TEST_F(Trim, NothingOutsideTheCacheFolderIsReachedOrDeleted)
{
    const QString outside = dir.filePath("outside");
    place(outside + "/precious.ARW", 100, 9000);
    QDir().mkpath(cache + "/A");
    // Two ways out of the cache: a linked folder, which a listing could descend into, and a link
    // to a single file.
    ASSERT_TRUE(QFile::link(outside, cache + "/A/link"));
    ASSERT_TRUE(QFile::link(outside + "/precious.ARW", cache + "/A/file-link.ARW"));
    // A sibling whose name begins with the cache folder's.
    place(cache + "-other/B.ARW", 100, 9000);
    file("A/own.ARW", 100, 9000);
    EXPECT_EQ(trim(0), QStringList {"A/own.ARW"});
    EXPECT_TRUE(QFile::exists(outside + "/precious.ARW"));
    EXPECT_TRUE(QFile::exists(cache + "-other/B.ARW"));
}

TEST_F(Trim, AnUnreadableUploadsTableStopsTheTrim)
{
    file("A/a.ARW", 100, 9000);
    // Makes reading the rows fail while the database stays open. A failed read must not pass for
    // "nothing waits", or files not yet uploaded would be deleted.
    uploads->sql().execute("ALTER TABLE uploads RENAME TO uploads_gone");
    EXPECT_TRUE(trim(0).isEmpty());
    EXPECT_TRUE(has("A/a.ARW"));
    // A missing folder is nothing to trim.
    EXPECT_TRUE(trim(0, {}, dir.filePath("none")).isEmpty());
}

TEST_F(Trim, ACancelledTrimDeletesNothing)
{
    file("A/a.ARW", 100, 9000);
    kit::CancellationSource stop;
    stop.cancel();
    // The file is old and the limit is 0, so the cancelled token is all that keeps it.
    EXPECT_TRUE(CloudCache::trim(cache, 0, {}, *uploads, stop.token()).isEmpty());
    EXPECT_TRUE(has("A/a.ARW"));
}

TEST(CloudCachePresence, AFileStillMarkedUnfinishedIsAbsent)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("A.ARW"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12345");
    file.close();
    EXPECT_EQ(CloudCache::presence("A.ARW", dir.path()), Presence::present(5));
    // Flags of 0 create the attribute or replace it. The size is still 5 bytes, so the mark alone
    // turns present into absent.
    ASSERT_EQ(::setxattr(QFile::encodeName(file.fileName()).constData(), kit::UnfinishedMark::attribute, "1", 1, 0), 0);
    EXPECT_EQ(CloudCache::presence("A.ARW", dir.path()), Presence::absent());
    EXPECT_EQ(CloudCache::presence("B.ARW", dir.path()), Presence::absent());
    // A folder under the file's name is neither a present file nor a free place, hence unknown.
    QDir().mkpath(dir.filePath("F.ARW"));
    EXPECT_EQ(CloudCache::presence("F.ARW", dir.path()), Presence::unknown());
}

TEST(CloudCacheCopy, CopiesInPiecesAndStopsWhenCancelled)
{
    QTemporaryDir dir;
    // Two full pieces and a short last one, so both the step between pieces and the remainder are
    // covered.
    QByteArray bytes(int(CloudCache::chunkBytes * 2 + 12345), '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    QFile source(dir.filePath("source"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(bytes);
    source.close();

    const kit::FileDescriptor copy(
        ::open(QFile::encodeName(dir.filePath("copy")).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    runTask([&] { return CloudCache::copyInChunks(source.fileName(), copy.get()); });
    QFile written(dir.filePath("copy"));
    // `copy` is still open here; what was written through it is already visible to other
    // descriptors.
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), bytes);

    kit::CancellationSource stop;
    stop.cancel();
    const kit::FileDescriptor other(
        ::open(QFile::encodeName(dir.filePath("other")).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    EXPECT_THROW(runTask([&] { return CloudCache::copyInChunks(source.fileName(), other.get(), stop.token()); }),
                 kit::CancellationError);
    // Cancelled before the start, the copy throws without having written a first piece.
    EXPECT_EQ(QFileInfo(dir.filePath("other")).size(), 0);
    // A missing source raises another exception type than a cancellation, so callers can tell the
    // two apart.
    EXPECT_THROW(runTask([&] { return CloudCache::copyInChunks(dir.filePath("none"), other.get()); }),
                 kit::ProtocolError);
}

TEST(CloudCacheProgress, FractionsOfTheLibrarysTransfers)
{
    using nlohmann::json;
    const auto fractions = [](const char* text) { return CloudCache::transferFractions(json::parse(text)); };
    // An empty list means nothing is moving and gives an empty map; nullopt is kept for statistics
    // that cannot be read.
    EXPECT_EQ(fractions(R"({"transferring": []})"), (QHash<QString, double> {}));
    // A gives 50 / 200 = 0.25 under its name without the folder. B gives 300 / 200 = 1.5, capped
    // at 1.0. C would divide by zero, D lacks its bytes and the last has a number for a name:
    // these are passed over and the others kept.
    EXPECT_EQ(fractions(R"({"transferring": [{"name": "CAM/A.ARW", "bytes": 50, "size": 200},
                                             {"name": "B.ARW", "bytes": 300, "size": 200},
                                             {"name": "C.ARW", "bytes": 5, "size": 0},
                                             {"name": "D.ARW", "size": 10},
                                             {"name": 4, "bytes": 1, "size": 10}]})"),
              (QHash<QString, double> {{"A.ARW", 0.25}, {"B.ARW", 1.0}}));
    EXPECT_EQ(fractions(R"({"bytes": 10})"), std::nullopt);
    EXPECT_EQ(fractions(R"({"transferring": {"name": "A"}})"), std::nullopt);
    // An entry that is no object at all voids the whole answer, unlike an object with unusable
    // fields.
    EXPECT_EQ(fractions(R"({"transferring": [3]})"), std::nullopt);
}
