/*
 * Checks the camera download end to end and at its edges. The first tests put a 70,000-byte file
 * on an emulated card, connect a session to an emulator on loopback, list the file and download it
 * into a temporary vault; they then compare the vault's files with the read offsets that the
 * emulator recorded. Later tests need no camera: they hand CameraDownload a chunk reader that
 * makes up bytes or fails the test when called. Errors are matched by their full text, so a
 * reworded message fails here too.
 */
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Transfer/CameraDownload.h"
#include "BrimstowKit/Transfer/DownloadErrors.h"
#include "BrimstowKit/Transfer/PartialFile.h"

#include "BrimstowKit/PTPSession/CameraEmulator.h"
#include "BrimstowKit/PTPSession/SessionSupport.h"
#include "support/ScratchMount.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/xattr.h>
#include <unistd.h>

using namespace kit;
using namespace testsupport;

namespace {

// Answers the yield check with false, so the downloads here run on from chunk to chunk until they
// finish or fail.
QCoro::Task<bool> never()
{
    co_return false;
}

class Download : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vault.isValid());
        // 70,000 bytes are exactly seven of the default 10,000-byte chunks, so the last read
        // starts at 60,000 and is a full one.
        bytes = card.add("DCIM/100MSDCF/DSC00002.JPG", 70'000, 1'700'000'100);
    }

    // A listing of the wrong length is recorded as a failure but does not stop the test; value(0)
    // then gives a default ContentFile where indexing an empty list would be out of range.
    ContentFile listed(PTPSession& session)
    {
        const QList<ContentFile> files = runTask([&] { return session.listContents(1, 100, std::nullopt, {}); });
        EXPECT_EQ(files.size(), 1);
        return files.value(0);
    }

    // Passes the file on with callbacks that append to the fixture's lists, so a test can check
    // progress and log lines once the task has ended. Two downloads in one test add to the same
    // lists.
    QCoro::Task<QString> download(PTPSession& session, ContentFile file, qint64 chunk = 10'000)
    {
        CameraDownload::ShouldYield shouldYield = [] { return never(); };
        PTPSession::Progress progress = [seen = progressSeen](uint64_t value) { seen->append(value); };
        PTPSession::Log log = [lines = logLines](const QString& line) { lines->append(line); };
        return CameraDownload::download(session, std::move(file), vault.path(), std::nullopt, chunk, std::nullopt,
                                        std::move(progress), std::move(shouldYield), std::move(log));
    }

    // Reduces the camera's record of 0x923D operations to their third parameter, the byte offset
    // of the read. The record covers all reads of one emulator, so the resume test starts a new
    // emulator to see the second run alone.
    QList<qint64> offsetsAsked(const CameraEmulator& camera) const
    {
        QList<qint64> offsets;
        for (const QJsonObject& read : camera.operations("0x923D"))
            offsets.append(CameraEmulator::parameters(read).value(2));
        return offsets;
    }

    // The placeholder text tells a file that cannot be opened from an empty one; both would
    // otherwise compare as no bytes.
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QString finalPath() const { return vault.filePath("DCIM/100MSDCF/DSC00002.JPG"); }

    CardFolder card;
    QTemporaryDir vault;
    QByteArray bytes;
    // The callbacks hold copies of these pointers, so the lists live as long as the fixture or the
    // last callback, whichever goes later.
    std::shared_ptr<QList<uint64_t>> progressSeen = std::make_shared<QList<uint64_t>>();
    std::shared_ptr<QStringList> logLines = std::make_shared<QStringList>();
};

TEST_F(Download, CopiesTheWholeFileByteForByteUnderItsCardPath)
{
    CameraEmulator camera({card.path()});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });
    const ContentFile file = listed(session);
    EXPECT_EQ(runTask([&] { return download(session, file); }), finalPath());
    EXPECT_EQ(contents(finalPath()), bytes);
    EXPECT_EQ(offsetsAsked(camera), (QList<qint64> {0, 10'000, 20'000, 30'000, 40'000, 50'000, 60'000}));
    EXPECT_EQ(progressSeen->last(), 70'000u);
    EXPECT_FALSE(QFile::exists(finalPath() + ".brimstow-part"));

    // Done is done: a second download reads nothing.
    EXPECT_EQ(runTask([&] { return download(session, file); }), finalPath());
    EXPECT_EQ(offsetsAsked(camera).size(), 7);
    session.cancel();
}

TEST_F(Download, ACameraThatDropsMidTransferLeavesAPartialThatResumes)
{
    {
        // The drop comes in the read at offset 30,000, after the chunks at 0, 10,000 and 20,000
        // have been stored in full.
        CameraEmulator camera({card.path()}, {"drop-mid-data:923D:30000"});
        PTPSession session("127.0.0.1", camera.port(), testGUID);
        runTask([&] { return connectSession(session); });
        EXPECT_EQ(failureOf([&] { return download(session, listed(session)); }),
                  "CameraClosedConnection: Camera closed the PTP/IP connection.");
        session.cancel();
    }
    EXPECT_FALSE(QFile::exists(finalPath()));
    char kept[32];
    const ssize_t length = ::getxattr(QFile::encodeName(finalPath() + ".brimstow-part").constData(),
                                      PartialFile::keptAttribute, kept, sizeof kept);
    // getxattr writes no terminator and returns -1 on failure. QByteArray takes a negative length
    // to mean text up to a terminator, so the length is held at 0 or more: a missing mark gives an
    // empty array and a plain mismatch.
    EXPECT_EQ(QByteArray(kept, int(std::max<ssize_t>(length, 0))), "30000");

    // A new emulator on the same card has an empty record of reads. The file is unchanged, so the
    // partial's source still matches and the first read is at 30,000.
    CameraEmulator camera({card.path()});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });
    EXPECT_EQ(runTask([&] { return download(session, listed(session)); }), finalPath());
    EXPECT_EQ(offsetsAsked(camera), (QList<qint64> {30'000, 40'000, 50'000, 60'000}));
    EXPECT_EQ(*logLines, QStringList {"Resuming DCIM/100MSDCF/DSC00002.JPG at 30000 of 70000 bytes."});
    EXPECT_EQ(contents(finalPath()), bytes);
    session.cancel();
}

// With no offset in its script the camera drops in the first read. No durable bytes exist then, so
// the side file goes, where the drop at 30,000 left one behind.
TEST_F(Download, ACameraThatDropsInTheFirstChunkLeavesNoSideFile)
{
    // Half the first chunk reaches the file before the drop, and none of it was flushed.
    CameraEmulator camera({card.path()}, {"drop-mid-data:923D"});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });
    EXPECT_EQ(failureOf([&] { return download(session, listed(session)); }),
              "CameraClosedConnection: Camera closed the PTP/IP connection.");
    EXPECT_FALSE(QFile::exists(finalPath()));
    EXPECT_FALSE(QFile::exists(finalPath() + ".brimstow-part"));
    session.cancel();
}

TEST_F(Download, ARefusedReadIsBadDataAndNoFileIsPublished)
{
    CameraEmulator camera({card.path()}, {"refuse:923D:2002"});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });
    // Stays empty unless DownloadBadData is thrown, so a download that returns normally fails the
    // comparison below. An exception of another type leaves the test body and fails the test by
    // itself.
    std::string reason;
    try {
        runTask([&] { return download(session, listed(session)); });
    } catch (const DownloadBadData& bad) {
        reason = bad.reason().toStdString();
    }
    EXPECT_EQ(reason, "Camera operation 0x923D returned 0x2002.");
    EXPECT_FALSE(QFile::exists(finalPath()));
    EXPECT_FALSE(QFile::exists(finalPath() + ".brimstow-part"));
    session.cancel();
}

TEST_F(Download, FilesTheCameraDescribesBadlyFailBeforeAnythingIsWritten)
{
    // Neither case reaches the camera, so the session need not be connected.
    PTPSession session("127.0.0.1", 1, testGUID);
    // The size is left unset, which the download treats as an empty file. The path is well formed,
    // so the size alone is at fault.
    ContentFile empty;
    empty.path = QStringLiteral("/DCIM/100MSDCF/DSC00003.JPG");
    std::string reason;
    try {
        runTask([&] { return download(session, empty); });
    } catch (const DownloadBadData& bad) {
        reason = bad.reason().toStdString();
    }
    EXPECT_EQ(reason, "Camera reported an empty file size.");

    ContentFile unsafe;
    unsafe.path = QStringLiteral("/DCIM/../../etc/passwd");
    // A size above zero leaves the path as the one thing wrong with this file.
    unsafe.size = 10;
    EXPECT_EQ(failureOf([&] { return download(session, unsafe); }),
              "ProtocolError: Camera returned an invalid file path: /DCIM/../../etc/passwd.");
    // Both failures come before any folder is made: not even DCIM may exist.
    EXPECT_TRUE(QDir(vault.path()).isEmpty());
}

// ADD_FAILURE records the error and lets the coroutine go on, so it still has to return a count.
QCoro::Task<uint64_t> unreachable(uint64_t, uint32_t, PTPSession::DataSink)
{
    ADD_FAILURE() << "the camera was read";
    co_return uint64_t(0);
}

TEST_F(Download, AVaultSideFailureIsAWriteFailure)
{
    PTPSession session("127.0.0.1", 1, testGUID);
    CameraDownload::ChunkReader read = [](uint64_t offset, uint32_t count, PTPSession::DataSink sink) {
        return unreachable(offset, count, std::move(sink));
    };
    CameraDownload::ShouldYield shouldYield = [] { return never(); };
    // Nothing creates this folder, so opening the vault fails before a first chunk is asked for,
    // and the reader above would report it if one were.
    const QString missing = vault.filePath("gone");
    try {
        runTask([&] {
            return CameraDownload::downloadWithReader(missing, QStringLiteral("a.jpg"), 10, QStringLiteral("a 10 7"),
                                                      {}, QStringLiteral("a.jpg"), 4096, {}, std::move(shouldYield),
                                                      std::move(read));
        });
        ADD_FAILURE() << "no failure";
    } catch (const DownloadWriteFailed& failed) {
        EXPECT_FALSE(failed.outOfSpace);
        EXPECT_EQ(failed.reason().toStdString(), "Cannot open the vault: No such file or directory.");
    }
}

// A camera that has every byte asked for.
QCoro::Task<uint64_t> filler(uint64_t, uint32_t count, PTPSession::DataSink sink)
{
    // The sink gets the whole range in one piece before the count is returned. The offset can be
    // ignored because all bytes are alike.
    const QByteArray bytes(static_cast<qsizetype>(count), 'x');
    sink(bytes);
    co_return uint64_t(count);
}

TEST_F(Download, AFullDiskIsAnOutOfSpaceWriteFailure)
{
    // A vault on a 64 KiB file system that a 1 MiB download cannot fit.
    const QString small = vault.filePath("small");
    // As a local of the test body the mount is destroyed before the fixture's temporary folder,
    // which holds its mount point.
    const testsupport::ScratchMount scratch(small, "tmpfs", "size=64k");
    REQUIRE_SCRATCH_MOUNT(scratch);
    PTPSession session("127.0.0.1", 1, testGUID);
    CameraDownload::ChunkReader read = [](uint64_t offset, uint32_t count, PTPSession::DataSink sink) {
        return filler(offset, count, std::move(sink));
    };
    CameraDownload::ShouldYield shouldYield = [] { return never(); };
    bool outOfSpace = false;
    QString reason;
    try {
        runTask([&] {
            return CameraDownload::downloadWithReader(small, QStringLiteral("a.jpg"), 1 << 20,
                                                      QStringLiteral("a 1048576 7"), {}, QStringLiteral("a.jpg"),
                                                      1 << 16, {}, std::move(shouldYield), std::move(read));
        });
        ADD_FAILURE() << "no failure";
    } catch (const DownloadWriteFailed& failed) {
        outOfSpace = failed.outOfSpace;
        reason = failed.reason();
    }
    EXPECT_TRUE(outOfSpace);
    EXPECT_EQ(reason, "Cannot write a.jpg: No space left on device.");
}

// A download that leaves its folder's flush to the caller ends with the whole file at its final
// name and no side file; the caller's flush of that name succeeds, and one of a name whose folder
// is gone fails with the folder's error.
TEST_F(Download, ADownloadCanLeaveItsFoldersFlushToTheCaller)
{
    PTPSession session("127.0.0.1", 1, testGUID);
    CameraDownload::ChunkReader read = [](uint64_t offset, uint32_t count, PTPSession::DataSink sink) {
        return filler(offset, count, std::move(sink));
    };
    CameraDownload::ShouldYield shouldYield = [] { return never(); };
    // 100,000 bytes in chunks of 65,536 take two reads, the second of 34,464 bytes.
    const QString written = runTask([&] {
        return CameraDownload::downloadWithReader(vault.path(), QStringLiteral("DCIM/a.jpg"), 100'000,
                                                  QStringLiteral("a 100000 7"), {}, QStringLiteral("a.jpg"), 1 << 16,
                                                  {}, std::move(shouldYield), std::move(read), {},
                                                  CameraDownload::NameFlush::byCaller);
    });
    EXPECT_EQ(written, vault.filePath("DCIM/a.jpg"));
    EXPECT_EQ(contents(written), QByteArray(100'000, 'x'));
    // Lists hidden files too, so a leftover under a dotted name would also show.
    EXPECT_EQ(QDir(vault.filePath("DCIM")).entryList(QDir::Files | QDir::Hidden), QStringList {"a.jpg"});
    EXPECT_NO_THROW(PartialFile::flushName(QStringLiteral("DCIM/a.jpg"), vault.path()));
    try {
        PartialFile::flushName(QStringLiteral("gone/a.jpg"), vault.path());
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& error) {
        EXPECT_EQ(errorText(error).toStdString(), "Cannot open gone: No such file or directory.");
    }
}

TEST(DownloadSource, IsThePathAsReportedTheSizeAndTheCreationTime)
{
    // The parts are joined by single spaces, and spaces inside the path stay as they are. Partials
    // are matched by a source string of this form, so another form would make partials already on
    // disk look like those of a different file.
    ContentFile file;
    file.path = QStringLiteral("/DCIM/100 MSDCF/DSC 1.JPG");
    file.size = 300;
    file.created = 7;
    EXPECT_EQ(file.downloadSource(), "/DCIM/100 MSDCF/DSC 1.JPG 300 7");
}

} // namespace
