/*
 * Plants files with chosen sizes, extended attributes and modification times in a temporary vault,
 * then checks what PartialFile resets, resumes or removes there, and how VaultSpace judges free
 * room. The state of a download lives on disk, so each case builds it with the fixture's helpers
 * and calls PartialFile with the vault's path. The override set by forceAbilities is static and
 * outlives a test object, so the fixture clears it before and after each test. The VaultSpace
 * tests use no fixture: two feed in plain numbers, one measures a small mounted volume.
 */
#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Transfer/DownloadTarget.h"
#include "BrimstowKit/Transfer/PartialFile.h"
#include "BrimstowKit/Transfer/VaultSpace.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"

#include "support/ScratchMount.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

#include <sys/stat.h>
#include <sys/time.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace kit;

namespace {

// partial() stores this text in the source attribute, and resumableBytes must be asked with the
// same text to count the kept bytes. The planted files are 3000 or 100 bytes long, so the numbers
// in it need not match any file.
const QString source = QStringLiteral("/DCIM/100MSDCF/DSC00001.JPG 5000 7");

// The members are public because the table in the reset test holds lambdas that take this base
// class by reference; a test derived from the fixture could not reach protected members through
// such a reference.
class UnfinishedDownloads : public ::testing::Test {
public:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with paths
        // in a vault that was not created.
        ASSERT_TRUE(vault.isValid());
        PartialFile::forceAbilities(std::nullopt);
    }
    void TearDown() override { PartialFile::forceAbilities(std::nullopt); }

    QString at(const QString& relative) const { return vault.filePath(relative); }

    // Opening with WriteOnly truncates, so planting again replaces the content. The file is closed
    // when the helper returns, and callers can then mark, age or measure it by path. A failed
    // ASSERT leaves only this helper, not the calling test.
    void plant(const QString& relative, qsizetype size)
    {
        QDir().mkpath(QFileInfo(at(relative)).path());
        QFile file(at(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }

    // The file must exist already. Flags of 0 create the attribute or replace its value, and the
    // size passed leaves out the terminating zero byte.
    void mark(const QString& relative, const char* attribute, const QByteArray& value)
    {
        ASSERT_EQ(::setxattr(QFile::encodeName(at(relative)).constData(), attribute, value.constData(),
                             size_t(value.size()), 0),
                  0);
    }

    // A file as an earlier run's download left it: `kept` durable bytes of `source`.
    void partial(const QString& relative, qsizetype size, const QByteArray& kept)
    {
        plant(relative, size);
        mark(relative, PartialFile::sourceAttribute, source.toUtf8());
        // Stored as raw text, so that a case can plant a value that is no plain number, such as
        // "12x".
        mark(relative, PartialFile::keptAttribute, kept);
    }

    // Call this last: writing to the file afterwards would renew its modification time, while
    // setting an attribute leaves that time alone.
    void age(const QString& relative, qint64 seconds)
    {
        const timeval times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
        ASSERT_EQ(::utimes(QFile::encodeName(at(relative)).constData(), times), 0);
    }

    // QFileInfo gives 0 for a missing file too, so a test that expects 0 has to check separately
    // that the file exists.
    qint64 sizeOf(const QString& relative) const { return QFileInfo(at(relative)).size(); }

    QTemporaryDir vault;
};

TEST_F(UnfinishedDownloads, ResetEmptiesOnlyAnUnfinishedCopyThatIsOurs)
{
    const struct {
        const char* name;
        bool inPlace;
        std::function<void(UnfinishedDownloads&)> plantIt;
        QString looked; // the file reset works on
        // A 0 here also marks the rows in which reset must act, and the loop then runs its further
        // checks.
        qint64 sizeAfter;
    } cases[] = {
        {"a side file", false, [](UnfinishedDownloads& t) { t.partial("DCIM/a.jpg.brimstow-part", 3000, "2000"); },
         "DCIM/a.jpg.brimstow-part", 0},
        {"a side file with a second name", false,
         [](UnfinishedDownloads& t) {
             // Both names lead to the same file, so emptying one would empty the other as well.
             // The expected 3000 says that reset leaves a file with a second name alone.
             t.partial("DCIM/a.jpg.brimstow-part", 3000, "2000");
             ::link(QFile::encodeName(t.at("DCIM/a.jpg.brimstow-part")).constData(),
                    QFile::encodeName(t.at("DCIM/other")).constData());
         },
         "DCIM/a.jpg.brimstow-part", 3000},
        {"the finished file beside no side file", false, [](UnfinishedDownloads& t) { t.plant("DCIM/a.jpg", 3000); },
         "DCIM/a.jpg", 3000},
        {"a marked file in place", true,
         [](UnfinishedDownloads& t) {
             // partial() does not set the unfinished mark. In place, that mark is what tells a
             // download still under way from a finished file of the same name.
             t.partial("DCIM/a.jpg", 3000, "2000");
             t.mark("DCIM/a.jpg", UnfinishedMark::attribute, "1");
         },
         "DCIM/a.jpg", 0},
        {"a finished file in place", true, [](UnfinishedDownloads& t) { t.plant("DCIM/a.jpg", 3000); }, "DCIM/a.jpg",
         3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows must not see each other's files: the second row leaves a 3000-byte side file
        // behind, and the third needs the finished file to stand alone.
        QDir(at("DCIM")).removeRecursively();
        PartialFile::forceAbilities(c.inPlace ? std::optional(PartialFile::FolderAbilities {false, true})
                                              : std::nullopt);
        c.plantIt(*this);
        // Takes the finished file's name even when the work is done on the side file next to it.
        PartialFile::reset(QStringLiteral("DCIM/a.jpg"), vault.path());
        EXPECT_EQ(sizeOf(c.looked), c.sizeAfter);
        if (c.sizeAfter == 0) {
            // Still an unfinished download, now empty, and nothing to resume.
            EXPECT_TRUE(QFile::exists(at(c.looked)));
            // With 2000 kept of 3000 bytes this would have been 2000 before the reset.
            EXPECT_EQ(PartialFile::resumableBytes(QStringLiteral("DCIM/a.jpg"), vault.path(), source), 0u);
            if (c.inPlace) {
                // The mark has to survive: an unmarked file in place counts as finished, and the
                // empty file would pass for a complete download.
                EXPECT_EQ(unfinishedMark(at(c.looked)), DownloadTarget::Mark::marked);
            }
        }
    }
    // Nothing there, or a path outside the vault: nothing to do.
    PartialFile::reset(QStringLiteral("DCIM/missing.jpg"), vault.path());
    // These two calls have no expectation of their own; they pass by returning without an
    // exception.
    PartialFile::reset(QStringLiteral("../a.jpg"), vault.path());
}

// The result is the smaller of the kept count and the file's size: 2000 of 3000 gives 2000, while
// 9000 of 3000 gives 3000. A value that parses only in part counts as 0, not as its leading
// digits, so "12x" does not give 12.
TEST_F(UnfinishedDownloads, ResumableBytesAreTheKeptBytesOfTheSameSource)
{
    const struct {
        const char* name;
        bool inPlace;
        qsizetype size;
        QByteArray kept;
        bool marked;
        // With nullopt nothing matches, even though the file carries a source attribute.
        std::optional<QString> asked;
        uint64_t expected;
    } cases[] = {
        {"kept below the size", false, 3000, "2000", false, source, 2000},
        {"kept beyond the size", false, 3000, "9000", false, source, 3000},
        {"kept with a plus", false, 3000, "+1000", false, source, 1000},
        {"kept that does not parse", false, 3000, "12x", false, source, 0},
        {"another source", false, 3000, "2000", false, QStringLiteral("other"), 0},
        {"no source asked", false, 3000, "2000", false, std::nullopt, 0},
        {"in place, marked", true, 3000, "2000", true, source, 2000},
        {"in place, not marked: finished", true, 3000, "2000", false, source, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(at("DCIM")).removeRecursively();
        PartialFile::forceAbilities(c.inPlace ? std::optional(PartialFile::FolderAbilities {false, true})
                                              : std::nullopt);
        const QString file = c.inPlace ? QStringLiteral("DCIM/a.jpg") : QStringLiteral("DCIM/a.jpg.brimstow-part");
        partial(file, c.size, c.kept);
        if (c.marked)
            mark(file, UnfinishedMark::attribute, "1");
        EXPECT_EQ(PartialFile::resumableBytes(QStringLiteral("DCIM/a.jpg"), vault.path(), c.asked), c.expected);
    }
    EXPECT_EQ(PartialFile::resumableBytes(QStringLiteral("DCIM/none.jpg"), vault.path(), source), 0u);
}

TEST_F(UnfinishedDownloads, TheCleanUpRemovesOnlyStaleSideFiles)
{
    // A minute in the past, so that the row modified 10 s after the launch still has a time that
    // has already passed.
    const qint64 launched = QDateTime::currentSecsSinceEpoch() - 60;
    const qint64 day = 86'400;
    const struct {
        const char* name;
        QString path;
        qint64 modified;
        bool sourceMark;
        bool stays;
    } cases[] = {
        {"31 days old with a source mark", "DCIM/100/a.JPG.brimstow-part", launched - 31 * day, true, false},
        {"2 days old with a source mark", "DCIM/100/b.JPG.brimstow-part", launched - 2 * day, true, true},
        {"2 days old without a source mark", "PRIVATE/M4ROOT/c.MP4.brimstow-part", launched - 2 * day, false, false},
        {"modified at the launch", "DCIM/100/d.JPG.brimstow-part", launched, false, true},
        {"modified after the launch", "DCIM/100/e.JPG.brimstow-part", launched + 10, false, true},
        {"outside DCIM and PRIVATE", "Other/f.JPG.brimstow-part", launched - 31 * day, false, true},
        {"another case of the suffix", "DCIM/100/g.JPG.BRIMSTOW-PART", launched - 31 * day, false, true},
        {"an unfinished file in place", "DCIM/100/h.JPG", launched - 31 * day, false, true},
    };
    // All files are planted before the single clean-up, so the count it returns covers the whole
    // table.
    for (const auto& c : cases) {
        plant(c.path, 100);
        if (c.sourceMark)
            mark(c.path, PartialFile::sourceAttribute, source.toUtf8());
        // The side-file suffix contains a hyphen in either case, so this picks out just
        // DCIM/100/h.JPG.
        if (!c.path.contains(u'-'))
            mark(c.path, UnfinishedMark::attribute, "1");
        age(c.path, c.modified);
    }
    // Two go: the marked file of 31 days, past the 30-day limit, and the unmarked one of 2 days. A
    // side file without a source mark needs only to be older than the launch.
    EXPECT_EQ(PartialFile::removeStale(vault.path(), QDateTime::fromSecsSinceEpoch(launched), 30.0 * double(day)), 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QFile::exists(at(c.path)), c.stays);
    }

    // A cancelled clean-up stops before its first entry.
    CancellationSource cancel;
    cancel.cancel();
    // This file survived above at 2 days. At 40 days it is past the limit, so only the
    // cancellation can explain that it stays.
    age("DCIM/100/b.JPG.brimstow-part", launched - 40 * day);
    EXPECT_EQ(PartialFile::removeStale(vault.path(), QDateTime::fromSecsSinceEpoch(launched), 30.0 * double(day),
                                       cancel.token()),
              0);
    EXPECT_TRUE(QFile::exists(at("DCIM/100/b.JPG.brimstow-part")));
    EXPECT_EQ(PartialFile::removeStale(QStringLiteral("/nonexistent"), QDateTime::currentDateTime(), 1), 0);
}

TEST_F(UnfinishedDownloads, TheCleanUpAlsoWalksTheCameraFolders)
{
    const qint64 launched = QDateTime::currentSecsSinceEpoch() - 60;
    const qint64 old = launched - 31 * 86'400;
    // "Gone" is the folder of a camera no longer named: still walked, as every folder at the top.
    const QStringList removed {"A7/DCIM/100/a.JPG.brimstow-part",         "A7/PRIVATE/M4ROOT/b.MP4.brimstow-part",
                               "Two/Deep/DCIM/c.JPG.brimstow-part",       "Gone/DCIM/e.JPG.brimstow-part",
                               "Gone/PRIVATE/M4ROOT/g.MP4.brimstow-part", "Two/DCIM/i.JPG.brimstow-part"};
    const QStringList kept {"A7/Other/d.JPG.brimstow-part", "Gone/Other/h.JPG.brimstow-part"};
    for (const QString& path : removed + kept) {
        plant(path, 100);
        age(path, old);
    }
    // A link named as a camera folder leads out of the vault: nothing behind it is removed.
    QTemporaryDir outside;
    QDir().mkpath(outside.filePath("DCIM"));
    QFile(outside.filePath("DCIM/f.JPG.brimstow-part")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(outside.path(), at("Linked")));
    // The path runs through the link and ages the file outside, so that its age is not what spares
    // it.
    age("Linked/DCIM/f.JPG.brimstow-part", old);
    // The list mixes a nested folder, paths that leave the vault, the link and a repeated name. A7
    // appears twice, yet its two files count once in the expected 6.
    const QStringList folders {"A7", "Two/Deep", "../Outside", "/tmp", "Linked", "A7"};
    EXPECT_EQ(
        PartialFile::removeStale(vault.path(), QDateTime::fromSecsSinceEpoch(launched), 30.0 * 86'400, {}, folders), 6);
    for (const QString& path : removed)
        EXPECT_FALSE(QFile::exists(at(path))) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_TRUE(QFile::exists(at(path))) << path.toStdString();
    EXPECT_TRUE(QFile::exists(outside.filePath("DCIM/f.JPG.brimstow-part")));
}

// The second and third rows pin the margin at 2,000,000,000 bytes: 3,000,000,000 plus the margin
// just fits in 5,000,000,000, and one byte more does not. Unknown room counts as enough. In the
// row with the margin subtracted and 1 added, a plain 64-bit sum would wrap to 0 and seem to fit.
TEST(VaultSpace, IsEnoughKeepsTheMarginAndSaturates)
{
    const struct {
        std::optional<int64_t> available;
        uint64_t size;
        bool expected;
    } cases[] = {
        {std::nullopt, 3'000'000'000, true},
        {5'000'000'000, 3'000'000'000, true},
        {5'000'000'000, 3'000'000'001, false},
        {0, 0, false},
        {-5, 0, false},
        {std::numeric_limits<int64_t>::max(), std::numeric_limits<uint64_t>::max(), false},
        {std::numeric_limits<int64_t>::max(), std::numeric_limits<uint64_t>::max() - VaultSpace::margin + 1, false},
        {std::numeric_limits<int64_t>::max(), uint64_t(std::numeric_limits<int64_t>::max()) - VaultSpace::margin, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(VaultSpace::isEnough(c.available, c.size), c.expected);
    }
}

// Ten available blocks of 4096 bytes give 40960; counting the 15 free ones would give 61440 and
// promise room that is reserved. In the last row the product wraps in 64 bits to a value that
// reads as -4096 when signed, so the result must stop at the largest int64_t.
TEST(VaultSpace, AvailableCountsOnlyTheBlocksAnUnprivilegedWriterMayTake)
{
    const struct {
        const char* name;
        uint64_t bavail;
        uint64_t bfree;
        unsigned long frsize;
        int64_t expected;
    } cases[] = {
        {"room beside the reserve", 10, 15, 4096, 40960},
        {"only root's reserve left", 0, 5, 4096, 0},
        {"nothing at all", 0, 0, 4096, 0},
        {"a product past 64 bits", std::numeric_limits<uint64_t>::max() / 2, std::numeric_limits<uint64_t>::max(), 4096,
         std::numeric_limits<int64_t>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The struct keyword is needed because a function has the same name.
        struct ::statvfs volume {};
        volume.f_bavail = c.bavail;
        volume.f_bfree = c.bfree;
        volume.f_frsize = c.frsize;
        volume.f_bsize = c.frsize;
        EXPECT_EQ(VaultSpace::availableIn(volume), c.expected);
    }
}

TEST(VaultSpace, AvailableIsTheVolumesFreeRoom)
{
    QTemporaryDir folder;
    const QString small = folder.filePath("small");
    // Declared after the folder and so destroyed before it, while the directory holding the mount
    // point still exists.
    const testsupport::ScratchMount scratch(small, "tmpfs", "size=1m");
    REQUIRE_SCRATCH_MOUNT(scratch);
    EXPECT_EQ(VaultSpace::available(small), std::optional<int64_t>(1 << 20));
    QFile file(small + QStringLiteral("/fill"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(256 << 10, 'x'));
    // Closing flushes QFile's buffer, so the volume has taken the 256 KiB before it is measured:
    // 1024 - 256 leaves 768 KiB.
    file.close();
    EXPECT_EQ(VaultSpace::available(small), std::optional<int64_t>(768 << 10));
    // A folder that cannot be measured gives nullopt rather than 0, and isEnough takes nullopt as
    // enough room.
    EXPECT_EQ(VaultSpace::available(QStringLiteral("/nonexistent/folder")), std::nullopt);
}

} // namespace
