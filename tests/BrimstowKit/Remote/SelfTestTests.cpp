/*
 * Runs the store's self-test against a live Samba share and checks the report it logs. The three
 * tests pass the same log callback, which appends to one list, so the index of a line stands for a
 * step of the run. Two of them also compare the scratch folders before and after, once for a
 * complete run and once for one that throws.
 */
#include "BrimstowKit/Remote/ShareFixture.h"

#include <QDirIterator>

using namespace remotetest;

namespace {

// The scratch folders of self-tests left in the temporary folder.
QStringList scratchFolders()
{
    return QDir(QDir::tempPath()).entryList({"brimstow-smb-*"}, QDir::Dirs);
}

} // namespace

struct ShareSelfTest : ShareTest {
    QStringList lines;
    std::function<void(const QString&)> log = [this](const QString& line) { lines.append(line); };
};

TEST_F(ShareSelfTest, ReportsTheSharesBehaviourAndCleansUp)
{
    // Seven files, because the DCIM line counts them all but names just the first five.
    for (int i = 1; i <= 7; ++i)
        make(QString("DCIM/%1.JPG").arg(i), "jpeg");
    const QStringList before = scratchFolders();
    runTask([&] { return store->selfTest(2, log); }, std::chrono::seconds(120));
    // An assertion that ends the test, as the lines below are read by index.
    ASSERT_EQ(lines.size(), 11) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines[0].startsWith("Vault: no (")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Listed 7 files, 0.0 GB, in ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("DCIM: 7 entries (")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith("): 1.JPG, 2.JPG, 3.JPG, 4.JPG, 5.JPG")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("Names seen during the upload: [")) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith("Uploaded 2 MB in ")) << lines[4].toStdString();
    // 2 MB is 2 * 1024 * 1024 = 2097152 bytes.
    EXPECT_TRUE(lines[4].endsWith("; remote size 2097152")) << lines[4].toStdString();
    EXPECT_EQ(lines[5], "Copying the same file again: accepted");
    EXPECT_EQ(lines[6], "Copying a different file onto it: skipped, original kept");
    EXPECT_EQ(lines[7], "Renaming onto an existing file: skipped, both kept");
    EXPECT_EQ(lines[8], "Renamed a.bin to c.bin");
    // The sizes prove the skips: c.bin still has the 2097152 uploaded bytes and b.bin its own 9.
    EXPECT_EQ(lines[9], "Test folder: [\"b.bin 9\", \"c.bin 2097152\"]");
    EXPECT_EQ(lines[10], "Deleted the test folder");
    EXPECT_FALSE(QFileInfo::exists(disk(".brimstow-rclone-test")));
    EXPECT_EQ(scratchFolders(), before);
}

TEST_F(ShareSelfTest, AnEmptyUploadIsJudgedAgainstSizeZero)
{
    // The folder must exist though it stays empty, or the run would end at its listing.
    QDir().mkpath(disk("DCIM"));
    chownToShareUser(disk());
    runTask([&] { return store->selfTest(0, log); }, std::chrono::seconds(120));
    ASSERT_GE(lines.size(), 8);
    EXPECT_TRUE(lines[4].endsWith("; remote size 0")) << lines[4].toStdString();
    // A 9-byte file onto the empty one is left out, as the copy leaves existing files alone.
    EXPECT_EQ(lines[6], "Copying a different file onto it: skipped, original kept");
}

TEST_F(ShareSelfTest, AFailedListingEndsTheRunAndRemovesTheScratchFolder)
{
    // Folders of earlier runs may be there, so the list is compared with itself and not with an
    // empty one.
    const QStringList before = scratchFolders();
    EXPECT_THROW(runTask([&] { return store->selfTest(1, log); }, std::chrono::seconds(120)), Rclone::Failure);
    EXPECT_EQ(lines.size(), 2) << "no DCIM folder: the run ends at its listing";
    EXPECT_EQ(scratchFolders(), before);
}
