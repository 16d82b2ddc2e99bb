/*
 * Tests how PartialFile brings a camera's bytes into the vault, with a scripted in-memory camera
 * in place of a session. The fixture's receive() builds a CameraWriter whose reads go to serve(),
 * which records the offset and hands the bytes to the sink; the tests then look at the files,
 * their extended attributes and the offsets asked. What the folder can do decides the route: a
 * side file that is published at the end, or the final name itself under an unfinished mark. Those
 * abilities are static state, which SetUp clears and ForcedAbilities sets for one test. Small
 * scratch file systems supply missing attributes and full disks.
 */
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/PTPSession/OperationRefused.h"
#include "BrimstowKit/Transfer/DownloadErrors.h"
#include "BrimstowKit/Transfer/DownloadTarget.h"
#include "BrimstowKit/Transfer/DownloadYielded.h"
#include "BrimstowKit/Transfer/PartialFile.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include "BrimstowKit/PTPSession/SessionSupport.h"
#include "BrimstowKit/Transfer/CameraDownload.h"
#include "support/RunTask.h"
#include "support/ScratchMount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace kit;

namespace {

// Matches the fixture's camera, which serves 10,000 bytes. A side file recorded under this string
// may be resumed by a receive() with the default identity.
const QString source = QStringLiteral("/DCIM/100MSDCF/DSC00001.JPG 10000 7");

// Gives repeatable bytes that depend on the seed. Seed 9 adds 8 to the sum of seed 1, which is
// exactly one after the shift, so the two patterns differ in each byte: at index 1, (131 + 1) >> 3
// is 16 and (131 + 9) >> 3 is 17. Stale bytes planted with seed 9 therefore cannot pass for the
// camera's.
QByteArray pattern(qint64 size, int seed = 1)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + seed) >> 3);
    return bytes;
}

// A camera that serves `bytes`; a read may be answered otherwise or fail.
struct FakeCamera {
    QByteArray bytes;
    // Also serves as the read counter: serve() takes the list's length as the number of the
    // current read, so clearing the list makes failAt count from 0 again.
    QList<uint64_t> offsets; // of every read asked for
    int failAt = -1;         // this read sends half its range, then fails
    // With this set the failing read throws before the sink is called, so not even half a range
    // arrives.
    bool failBeforeData = false;
    std::exception_ptr failure = std::make_exception_ptr(std::runtime_error("link down"));
    std::function<QByteArray(uint64_t, uint32_t)> answer; // replaces the served bytes
    QString watched;                                      // a file whose kept mark is read at every read
    QList<QString> keptSeen;
};

// Any failure reads as "none": a missing file, a missing attribute and a file system without
// attributes look the same here. 64 bytes are ample for a decimal 64-bit number, which has at most
// 20 digits.
QString keptOf(const QString& path)
{
    char buffer[64];
    const ssize_t length =
        ::getxattr(QFile::encodeName(path).constData(), PartialFile::keptAttribute, buffer, sizeof buffer);
    return length < 0 ? QStringLiteral("none") : QString::fromLatin1(buffer, length);
}

// Like keptOf, but with room for a path; a value above 1024 bytes makes getxattr fail and also
// reads as "none".
QString sourceOf(const QString& path)
{
    char buffer[1024];
    const ssize_t length =
        ::getxattr(QFile::encodeName(path).constData(), PartialFile::sourceAttribute, buffer, sizeof buffer);
    return length < 0 ? QStringLiteral("none") : QString::fromUtf8(buffer, length);
}

// Plays one read: note the offset, peek at the kept mark, pick the bytes, then fail before them,
// fail after half of them, or deliver them all. The camera comes in as a shared pointer by value,
// so it stays alive in the coroutine's frame while the sink runs elsewhere.
QCoro::Task<uint64_t> serve(std::shared_ptr<FakeCamera> camera, uint64_t offset, uint32_t count, DataSink sink)
{
    // Taken before the append, so the first read is number 0.
    const int call = int(camera->offsets.size());
    camera->offsets.append(offset);
    // Read before this read's data goes out, so it shows what earlier chunks had recorded.
    if (!camera->watched.isEmpty())
        camera->keptSeen.append(keptOf(camera->watched));
    // mid() stops at the end of the bytes: 4096 asked at 8192 of 10,000 gives 1808.
    QByteArray piece = camera->answer ? camera->answer(offset, count) : camera->bytes.mid(qsizetype(offset), count);
    const bool failing = call == camera->failAt;
    if (failing && camera->failBeforeData)
        std::rethrow_exception(camera->failure);
    // Half the range still reaches the sink below, which leaves bytes in the file that no finished
    // chunk covers.
    if (failing)
        piece.truncate(piece.size() / 2);
    // The sink runs off the main thread, through offMain. Both captures are copies, so the work
    // does not depend on this frame's variables.
    auto work = [sink, piece] { sink(piece); };
    co_await offMain(std::move(work));
    if (failing)
        std::rethrow_exception(camera->failure);
    co_return uint64_t(piece.size());
}

QCoro::Task<bool> answerWith(bool value)
{
    co_return value;
}

class PartialFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vault.isValid());
        // In chunks of 4096 these bytes take three reads, at 0, 4096 and 8192, the last of them
        // 1808 bytes long. Tests that need another size replace the bytes before they call
        // receive().
        camera->bytes = pattern(10'000);
        // Each test's file systems are new: no probe answer of an earlier one applies.
        PartialFile::forceAbilities(std::nullopt);
    }

    QString finalPath() const { return vault.filePath("DCIM/a.jpg"); }
    // The side file stands in the same folder as the final name, so a case that removes DCIM
    // clears both.
    QString sidePath() const { return finalPath() + ".brimstow-part"; }

    // Writes `bytes` at `path` (below the vault), making its folders.
    void plant(const QString& path, const QByteArray& bytes)
    {
        // Opening for writing empties an existing file but keeps its inode, and with it its
        // attributes. Cases that need a file without old marks must remove the old one first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Flags of 0 create the attribute or replace it. A failed ASSERT leaves just this helper, and
    // the test runs on with the failure recorded.
    void mark(const QString& path, const char* attribute, const QByteArray& value)
    {
        ASSERT_EQ(
            ::setxattr(QFile::encodeName(path).constData(), attribute, value.constData(), size_t(value.size()), 0), 0);
    }

    // Follows links, and gives the placeholder for a folder as well as for a missing file.
    // Comparisons of before and after rely on that for whatever stands at the name.
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // One download of the camera's bytes into DCIM/a.jpg; `yieldAnswers` answer the yield checks
    // in turn (false once they run out).
    QCoro::Task<QString> receive(std::optional<QString> identity = source, qint64 chunk = 4096,
                                 QList<bool> yieldAnswers = {})
    {
        // Shared, so that copies of the callback would still take their answers from one queue.
        auto answers = std::make_shared<QList<bool>>(std::move(yieldAnswers));
        PartialFile::CameraWriter writer;
        writer.log = [lines = logLines](const QString& line) { lines->append(line); };
        writer.displayName = QStringLiteral("DCIM/a.jpg");
        writer.chunk = chunk;
        writer.progress = [seen = progress](uint64_t bytes) { seen->append(bytes); };
        // An empty queue answers false without touching takeFirst(), which must not be called on
        // an empty list.
        writer.shouldYield = [answers] { return answerWith(!answers->isEmpty() && answers->takeFirst()); };
        // The lambda is not a coroutine; it passes its captured pointer to serve() as an argument.
        // The coroutine thus owns its own reference and does not reach back into the lambda after
        // a suspension.
        writer.read = [fake = camera](uint64_t offset, uint32_t count, DataSink sink) {
            return serve(fake, offset, count, std::move(sink));
        };
        return PartialFile::receive(vault.path(), QStringLiteral("DCIM/a.jpg"), uint64_t(camera->bytes.size()),
                                    std::move(identity), std::move(writer));
    }

    QTemporaryDir vault;
    std::shared_ptr<FakeCamera> camera = std::make_shared<FakeCamera>();
    std::shared_ptr<QStringList> logLines = std::make_shared<QStringList>();
    std::shared_ptr<QList<uint64_t>> progress = std::make_shared<QList<uint64_t>>();
};

// Progress counts all bytes so far, not those of the last chunk: 4096, 8192, then 10,000. A
// download from the start logs nothing, and the published file carries none of the working marks.
TEST_F(PartialFileTest, WritesTheWholeFileInChunksAndPublishesItWithoutMarks)
{
    EXPECT_EQ(runTask([&] { return receive(); }), finalPath());
    EXPECT_EQ(contents(finalPath()), camera->bytes);
    EXPECT_EQ(camera->offsets, (QList<uint64_t> {0, 4096, 8192}));
    EXPECT_EQ(*progress, (QList<uint64_t> {4096, 8192, 10'000}));
    EXPECT_FALSE(QFile::exists(sidePath()));
    EXPECT_EQ(keptOf(finalPath()), "none");
    EXPECT_EQ(sourceOf(finalPath()), "none");
    EXPECT_EQ(unfinishedMark(finalPath()), DownloadTarget::Mark::none);
    EXPECT_TRUE(logLines->isEmpty());
}

// The first read's offset shows whether the partial was taken up. A mark of 3000 on a 5000-byte
// file resumes at 3000 and fetches the last 2000 bytes again, while a mark of 99999 is cut to the
// 5000 bytes that exist. A different source, a missing or unreadable mark, or a download without
// identity starts at 0. The cases that must restart hold seed 9 bytes, so one byte kept by mistake
// would show in the final comparison.
TEST_F(PartialFileTest, ResumesOnlyAPartialOfTheSameSource)
{
    const struct {
        const char* name;
        QByteArray onDisk; // the side file's bytes
        std::optional<QString> recordedSource;
        QByteArray kept; // empty: no kept mark
        std::optional<QString> identity;
        uint64_t firstRead;
    } cases[] = {
        {"same source", camera->bytes.left(5000), source, "3000", source, 3000},
        {"kept with a plus sign", camera->bytes.left(5000), source, "+3000", source, 3000},
        {"kept beyond the file", camera->bytes.left(5000), source, "99999", source, 5000},
        {"other source", pattern(5000, 9), QStringLiteral("/DCIM/other.JPG 10000 7"), "5000", source, 0},
        {"no kept mark", pattern(5000, 9), source, "", source, 0},
        {"kept not a number", pattern(5000, 9), source, "12x", source, 0},
        {"untracked download", pattern(5000, 9), source, "5000", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case published its side file under this name, so after the removal neither
        // name exists and the planted side file starts without marks.
        QFile::remove(finalPath());
        plant(sidePath(), c.onDisk);
        if (c.recordedSource)
            mark(sidePath(), PartialFile::sourceAttribute, c.recordedSource->toUtf8());
        if (!c.kept.isEmpty())
            mark(sidePath(), PartialFile::keptAttribute, c.kept);
        camera->offsets.clear();
        logLines->clear();
        runTask([&] { return receive(c.identity); });
        ASSERT_FALSE(camera->offsets.isEmpty());
        EXPECT_EQ(camera->offsets.first(), c.firstRead);
        EXPECT_EQ(contents(finalPath()), camera->bytes);
        EXPECT_EQ(keptOf(finalPath()), "none");
        EXPECT_EQ(sourceOf(finalPath()), "none");
        if (c.firstRead > 0)
            EXPECT_EQ(*logLines, QStringList {QString("Resuming DCIM/a.jpg at %1 of 10000 bytes.").arg(c.firstRead)});
        else
            EXPECT_TRUE(logLines->isEmpty());
    }
}

// Runs receive() against things already in the way, at the final name or the side name. Whatever
// the outcome, no read may be asked for and the file outside the vault must keep its bytes. The
// size in a message is that of the entry itself: for a symbolic link it is the length of the path
// it holds, not the 7 bytes of its target.
TEST_F(PartialFileTest, NeverWritesOverWhatStandsAtTheFinalName)
{
    QTemporaryDir outside;
    const QString elsewhere = outside.filePath("precious");
    plant(elsewhere, "keep me");

    const struct {
        const char* name;
        std::function<void()> arrange;
        std::string error; // empty: reported complete without a read
    } cases[] = {
        {"a file of another size", [&] { plant(finalPath(), "12345"); },
         "A different file already exists at " + finalPath().toStdString() + " (5 bytes, expected 10000)."},
        {"a finished file of the right size", [&] { plant(finalPath(), pattern(10'000, 5)); }, ""},
        {"a file of the right size still marked unfinished",
         [&] {
             // The same bytes without the mark count as finished in the case above, although they
             // are not the camera's: size and mark decide, not content.
             plant(finalPath(), pattern(10'000, 5));
             mark(finalPath(), UnfinishedMark::attribute, "1");
         },
         "A different file already exists at " + finalPath().toStdString() + " (10000 bytes, expected 10000)."},
        {"a folder", [&] { QDir().mkpath(finalPath()); },
         "A different file already exists at " + finalPath().toStdString() + " (4096 bytes, expected 10000)."},
        {"a symbolic link",
         [&] {
             QDir().mkpath(vault.filePath("DCIM"));
             QFile::link(elsewhere, finalPath());
         },
         "A different file already exists at " + finalPath().toStdString() + " ("
             + std::to_string(elsewhere.toUtf8().size()) + " bytes, expected 10000)."},
        {"a side file with a second name",
         [&] {
             // A second name means that writing to the side file would also change the file known
             // as "other", so the download refuses it.
             plant(sidePath(), "abc");
             ::link(QFile::encodeName(sidePath()).constData(), QFile::encodeName(vault.filePath("other")).constData());
         },
         "A different file already exists at " + sidePath().toStdString() + " (0 bytes, expected 10000)."},
        {"a symbolic link as the side file",
         [&] {
             // The text is the system's for ELOOP: the open refuses to go through the link, and
             // the target outside stays as it was.
             QDir().mkpath(vault.filePath("DCIM"));
             QFile::link(elsewhere, sidePath());
         },
         "Cannot create a.jpg.brimstow-part: Too many levels of symbolic links."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second name from the hard link case lies outside DCIM, so it needs a removal of its
        // own below.
        QDir(vault.filePath("DCIM")).removeRecursively();
        QFile::remove(vault.filePath("other"));
        c.arrange();
        // Taken after the arrangement, as this is the state that has to survive the run.
        const QByteArray before = contents(finalPath());
        camera->offsets.clear();
        std::string error;
        try {
            // In the cases with an error the call throws and this comparison is not reached; the
            // error text is checked below.
            EXPECT_EQ(runTask([&] { return receive(); }), finalPath());
        } catch (const DownloadConflict& conflict) {
            error = conflict.message().toStdString();
        } catch (const ProtocolError& failure) {
            error = failure.message().toStdString();
        }
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(camera->offsets.isEmpty());
        EXPECT_EQ(contents(finalPath()), before);
        EXPECT_EQ(contents(elsewhere), "keep me");
    }
}

// The complete side file gets its final name at the last moment; a file that appeared there
// meanwhile is never replaced, and the side file then stays.
TEST_F(PartialFileTest, PublishingNeverReplacesWhatAppearedAtTheFinalName)
{
    QTemporaryDir outside;
    const QString elsewhere = outside.filePath("precious");
    plant(elsewhere, "keep me");

    // The side file holds "abc", hence the expected size of 3 in the messages. The last case has
    // nothing to publish and reports the system's error instead of a conflict.
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::string error; // empty: published
    } cases[] = {
        {"nothing there", [] {}, ""},
        {"a file", [&] { plant(finalPath(), "12345"); },
         "A different file already exists at " + finalPath().toStdString() + " (5 bytes, expected 3)."},
        {"a symbolic link", [&] { QFile::link(elsewhere, finalPath()); },
         "A different file already exists at " + finalPath().toStdString() + " ("
             + std::to_string(elsewhere.toUtf8().size()) + " bytes, expected 3)."},
        {"no side file", [&] { QFile::remove(sidePath()); },
         "Cannot name " + finalPath().toStdString() + ": No such file or directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(vault.filePath("DCIM")).removeRecursively();
        plant(sidePath(), "abc");
        c.arrange();
        const QByteArray before = contents(finalPath());
        const QByteArray sideBefore = contents(sidePath());
        // The folder is removed and made anew for each case, so a descriptor from an earlier round
        // would refer to a deleted folder.
        const FileDescriptor folder(
            ::open(QFile::encodeName(vault.filePath("DCIM")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        std::string error;
        try {
            PartialFile::publish(folder.get(), QStringLiteral("a.jpg.brimstow-part"), QStringLiteral("a.jpg"),
                                 finalPath(), 3);
        } catch (const DownloadConflict& conflict) {
            error = conflict.message().toStdString();
        } catch (const ProtocolError& failure) {
            error = failure.message().toStdString();
        }
        EXPECT_EQ(error, c.error);
        if (error.empty()) {
            EXPECT_EQ(contents(finalPath()), "abc");
            EXPECT_FALSE(QFile::exists(sidePath()));
            struct ::stat status {};
            ASSERT_EQ(::lstat(QFile::encodeName(finalPath()).constData(), &status), 0);
            // One link means the side name is really gone and the file has the final name alone.
            EXPECT_EQ(status.st_nlink, 1u);
        } else {
            EXPECT_EQ(contents(finalPath()), before);
            EXPECT_EQ(contents(sidePath()), sideBefore);
        }
        EXPECT_EQ(contents(elsewhere), "keep me");
    }
}

// The yield check comes after a chunk is stored: false after the first lets the second be read,
// true after the second stops the download. The 8192 bytes are recorded although they are far
// below the 64 MiB at which a running download records them.
TEST_F(PartialFileTest, YieldingBetweenChunksLeavesAResumablePartial)
{
    EXPECT_THROW(runTask([&] { return receive(source, 4096, {false, true}); }), DownloadYielded);
    EXPECT_EQ(camera->offsets, (QList<uint64_t> {0, 4096}));
    EXPECT_FALSE(QFile::exists(finalPath()));
    EXPECT_EQ(contents(sidePath()), camera->bytes.left(8192));
    EXPECT_EQ(keptOf(sidePath()), "8192");
    EXPECT_EQ(sourceOf(sidePath()), source);

    camera->offsets.clear();
    progress->clear();
    EXPECT_EQ(runTask([&] { return receive(); }), finalPath());
    EXPECT_EQ(camera->offsets, (QList<uint64_t> {8192}));
    // A resumed download first reports the 8192 bytes it already has, so a progress display does
    // not start again from zero.
    EXPECT_EQ(*progress, (QList<uint64_t> {8192, 10'000}));
    EXPECT_EQ(contents(finalPath()), camera->bytes);
}

// The third read, at 8192, sends half its bytes and fails. Those bytes do not count: the mark
// stays at the two whole chunks, and the next run asks for 8192 again.
TEST_F(PartialFileTest, AFailingCameraLeavesTheDurableBytesForAResume)
{
    camera->failAt = 2;
    try {
        runTask([&] { return receive(); });
        ADD_FAILURE() << "no failure";
    } catch (const DownloadTarget::LinkFailed& failed) {
        // LinkFailed carries the camera's own exception, which must still have its first type when
        // it is thrown again.
        EXPECT_THROW(std::rethrow_exception(failed.error), std::runtime_error);
    }
    EXPECT_EQ(keptOf(sidePath()), "8192");
    EXPECT_FALSE(QFile::exists(finalPath()));

    camera->failAt = -1;
    // Clearing the record keeps the first run's reads out of the comparison below.
    camera->offsets.clear();
    EXPECT_EQ(runTask([&] { return receive(); }), finalPath());
    EXPECT_EQ(camera->offsets, (QList<uint64_t> {8192}));
    EXPECT_EQ(contents(finalPath()), camera->bytes);
}

// The side file is dropped when the link fails before a byte has come, since there is nothing in
// it to resume.
TEST_F(PartialFileTest, AFailureBeforeTheFirstByteLeavesNoFile)
{
    camera->failAt = 0;
    camera->failBeforeData = true;
    EXPECT_THROW(runTask([&] { return receive(); }), DownloadTarget::LinkFailed);
    EXPECT_FALSE(QFile::exists(sidePath()));
    EXPECT_FALSE(QFile::exists(finalPath()));
}

// Whether the side file stays depends on durable bytes, not on its length. Without a kept count
// above zero, or without an identity, there is nothing a later run could take up and the file
// goes. With 3000 durable bytes it stays, and its mark must still say 3000 after the failed read
// has written past that point.
TEST_F(PartialFileTest, AFirstChunkThatFailsMidwayKeepsOnlyDurableBytes)
{
    // The failing read streams half its range before it fails.
    const struct {
        const char* name;
        QByteArray kept; // the side file's kept mark before the run; empty: none
        std::optional<QString> identity;
        bool sideFileStays;
    } cases[] = {
        {"a fresh download", {}, source, false},
        {"a resume whose earlier run kept nothing", "0", source, false},
        {"an untracked download", {}, std::nullopt, false},
        {"a resume of durable bytes", "3000", source, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(vault.filePath("DCIM")).removeRecursively();
        // Cases with a mark plant 5000 correct bytes from an earlier run, so the resumed file can
        // be compared with the camera's in full.
        if (!c.kept.isEmpty()) {
            plant(sidePath(), camera->bytes.left(5000));
            mark(sidePath(), PartialFile::sourceAttribute, source.toUtf8());
            mark(sidePath(), PartialFile::keptAttribute, c.kept);
        }
        camera->offsets.clear();
        camera->failAt = 0;
        camera->failBeforeData = false;
        EXPECT_THROW(runTask([&] { return receive(c.identity); }), DownloadTarget::LinkFailed);
        EXPECT_FALSE(QFile::exists(finalPath()));
        EXPECT_EQ(QFile::exists(sidePath()), c.sideFileStays);
        if (!c.sideFileStays)
            continue;
        EXPECT_EQ(keptOf(sidePath()), c.kept);
        camera->failAt = -1;
        camera->offsets.clear();
        EXPECT_EQ(runTask([&] { return receive(c.identity); }), finalPath());
        // The second run starts at the recorded 3000, not at the end of what the failed read left
        // in the file.
        EXPECT_EQ(camera->offsets.first(), c.kept.toULongLong());
        EXPECT_EQ(contents(finalPath()), camera->bytes);
    }
}

// A chunk that is empty or longer than asked ends the download as bad data, with the offset of the
// chunk in the reason. The first case accepts the chunk at 0 and fails at 4096; the second already
// fails at 0 with one byte too many. A refusal by the camera is bad data as well, unlike the link
// errors above, which come out as LinkFailed.
TEST_F(PartialFileTest, UntrustedChunksStopTheDownload)
{
    const struct {
        const char* name;
        std::function<QByteArray(uint64_t, uint32_t)> answer;
        std::exception_ptr failure;
        std::string reason;
    } cases[] = {
        {"an empty chunk",
         [](uint64_t offset, uint32_t) { return offset == 4096 ? QByteArray() : pattern(4096); },
         {},
         "Invalid download chunk at offset 4096."},
        {"a chunk longer than asked",
         [](uint64_t, uint32_t count) { return pattern(count + 1); },
         {},
         "Invalid download chunk at offset 0."},
        {"a refusal",
         {},
         std::make_exception_ptr(OperationRefused(0x923D, 0x2002)),
         "Camera operation 0x923D returned 0x2002."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(vault.filePath("DCIM")).removeRecursively();
        // An empty function in the refusal case makes serve() fall back to the camera's bytes,
        // though that case throws before it sends them.
        camera->answer = c.answer;
        camera->offsets.clear();
        // The cases with bad chunks must not also hit a failing read, so -1 switches that off.
        camera->failAt = c.failure ? 0 : -1;
        camera->failBeforeData = true;
        if (c.failure)
            camera->failure = c.failure;
        std::string reason;
        try {
            runTask([&] { return receive(); });
        } catch (const DownloadBadData& bad) {
            reason = bad.reason().toStdString();
        }
        EXPECT_EQ(reason, c.reason);
        EXPECT_FALSE(QFile::exists(finalPath()));
    }
}

// 72 MiB in chunks of 8 MiB take nine reads. The mark seen at read 7 follows seven chunks, or 56
// MiB, and is still 0; the one at read 8 follows eight chunks, or 64 MiB, and is 67108864. A crash
// can thus cost up to the bytes written since the last record.
TEST_F(PartialFileTest, RecordsTheDurableBytesEvery64MiB)
{
    camera->bytes = pattern(72 << 20);
    camera->watched = sidePath();
    runTask([&] { return receive(source, 8 << 20); });
    // An ASSERT, because the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(camera->keptSeen.size(), 9);
    // Kept stays 0 until 64 MiB are on disk, then records them; the finished file has no mark.
    EXPECT_EQ(camera->keptSeen[7], "0");
    EXPECT_EQ(camera->keptSeen[8], "67108864");
    EXPECT_EQ(keptOf(finalPath()), "none");
    EXPECT_EQ(contents(finalPath()), camera->bytes);
}

TEST_F(PartialFileTest, RefusesAPathOutsideTheVault)
{
    // The writer has no read function: the path has to be refused before one is needed.
    PartialFile::CameraWriter writer;
    writer.chunk = 4096;
    try {
        runTask([&] { return PartialFile::receive(vault.path(), QStringLiteral("../a.jpg"), 10, source, writer); });
        ADD_FAILURE() << "no failure";
    } catch (const VaultFiles::Failure& failure) {
        EXPECT_EQ(failure.message(), "Refusing path ../a.jpg.");
    }
}

// Covers the two questions other code asks about a file: does it carry the unfinished mark, and
// does it fit the expected size. With 5 bytes on disk, asking for 5 is complete and asking for 6
// is a conflict that reports the 5 found. A name with no file is absent for the size check and
// unknown for the mark.
TEST_F(PartialFileTest, OthersTellUnfinishedFilesByTheirMarkWithoutFollowingLinks)
{
    plant(finalPath(), "12345");
    EXPECT_EQ(unfinishedMark(finalPath()), DownloadTarget::Mark::none);
    EXPECT_EQ(DownloadTarget::check(finalPath(), 5), DownloadTarget::complete());
    EXPECT_EQ(DownloadTarget::check(finalPath(), 6), DownloadTarget::conflict(5));
    EXPECT_EQ(DownloadTarget::check(vault.filePath("none"), 5), DownloadTarget::absent());

    mark(finalPath(), UnfinishedMark::attribute, "1");
    EXPECT_EQ(unfinishedMark(finalPath()), DownloadTarget::Mark::marked);
    EXPECT_EQ(unfinishedMark(vault.filePath("none")), DownloadTarget::Mark::unknown);

    // A link to a marked file is not the marked file.
    const QString link = vault.filePath("link");
    ASSERT_TRUE(QFile::link(finalPath(), link));
    EXPECT_NE(unfinishedMark(link), DownloadTarget::Mark::marked);
    // The target has the expected 5 bytes, yet the link is a conflict.
    EXPECT_EQ(DownloadTarget::check(link, 5).kind, DownloadTarget::Kind::conflict);
}

// On a file system without extended attributes (exFAT and FAT disks) a file cannot carry the
// unfinished mark, so a file of the right size at the final name is a finished one.
TEST_F(PartialFileTest, AFileOfTheRightSizeWhereNoMarkCanBeIsFinished)
{
    testsupport::ScratchMount scratch(vault.filePath("DCIM"), "ramfs");
    REQUIRE_SCRATCH_MOUNT(scratch);
    plant(finalPath(), camera->bytes);
    // The answer has to be none and not unknown: the file exists, and there is simply no mark to
    // be had.
    EXPECT_EQ(unfinishedMark(finalPath()), DownloadTarget::Mark::none);
    EXPECT_EQ(runTask([&] { return receive(); }), finalPath());
    EXPECT_TRUE(camera->offsets.isEmpty());
    EXPECT_EQ(contents(finalPath()), camera->bytes);
}

// Writes through the descriptor that PartialFile hands out, off the main thread. The text and the
// descriptor are copied into the work; the file itself is a reference and must outlive the call
// that takes its descriptor. A short write counts as a failure.
QCoro::Task<> writeText(QByteArray text, PartialFile& file)
{
    auto work = [text, descriptor = file.descriptor()] {
        return ::write(descriptor, text.constData(), size_t(text.size()));
    };
    const ssize_t written = co_await offMain(std::move(work));
    EXPECT_EQ(written, text.size());
}

// The form of receive() without an identity leaves the writing to the caller. It starts at 0 and
// is untracked even where the side file carries marks of a tracked run, and the size passed in has
// to match what the writer writes. Zero bytes are a valid file in this form.
TEST_F(PartialFileTest, TheGeneralFormPublishesWhatItsWriterWrites)
{
    const struct {
        const char* name;
        QByteArray text;
    } cases[] = {{"an empty file", {}}, {"a few bytes", "hello"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(vault.filePath("DCIM")).removeRecursively();
        // Stale marks of an earlier tracked download are not kept by an untracked one.
        plant(sidePath(), "stale");
        mark(sidePath(), PartialFile::keptAttribute, "5");
        mark(sidePath(), PartialFile::sourceAttribute, source.toUtf8());
        // The text is captured by value because the writer runs inside receive(), after this
        // statement has ended.
        PartialFile::Writer writer = [text = c.text](PartialFile& file) {
            EXPECT_EQ(file.start, 0u);
            EXPECT_FALSE(file.tracked);
            return writeText(text, file);
        };
        EXPECT_EQ(runTask([&] {
                      return PartialFile::receive(vault.path(), QStringLiteral("DCIM/a.jpg"), uint64_t(c.text.size()),
                                                  std::move(writer));
                  }),
                  finalPath());
        EXPECT_EQ(contents(finalPath()), c.text);
        EXPECT_FALSE(QFile::exists(sidePath()));
        EXPECT_EQ(keptOf(finalPath()), "none");
    }
}

// Makes every folder probe answer as a file system that this machine does not have.
class ForcedAbilities {
public:
    // The first ability being false sends the download straight to the final name; the second says
    // whether files there can carry marks. The destructor lifts the setting however the test ends,
    // by an early return or an exception too.
    explicit ForcedAbilities(PartialFile::FolderAbilities forced) { PartialFile::forceAbilities(forced); }
    ~ForcedAbilities() { PartialFile::forceAbilities(std::nullopt); }
    // A copy would lift the setting when it is destroyed, while the first object is still in use.
    ForcedAbilities(const ForcedAbilities&) = delete;
    ForcedAbilities& operator=(const ForcedAbilities&) = delete;
};

// Hidden and system entries are included so that no leftover escapes, whatever its name. A folder
// that does not exist gives an empty list as well.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

PartialFile::FolderAbilities abilitiesOf(const QString& folder)
{
    const FileDescriptor descriptor(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return PartialFile::abilities(descriptor.get());
}

// Asks twice per folder: the repeated question must get the same answer as the first, and neither
// may leave a trial file. The mounts lie inside the vault, so their two mount points are the
// entries expected there.
TEST_F(PartialFileTest, TheProbeTellsWhatEachFileSystemCanDoAndLeavesNothingBehind)
{
    const QString tmpfs = vault.filePath("tmpfs");
    const QString ramfs = vault.filePath("ramfs");
    const testsupport::ScratchMount tmpfsMount(tmpfs, "tmpfs");
    const testsupport::ScratchMount ramfsMount(ramfs, "ramfs");
    REQUIRE_SCRATCH_MOUNT(tmpfsMount);
    REQUIRE_SCRATCH_MOUNT(ramfsMount);
    const struct {
        const char* name;
        QString folder;
        PartialFile::FolderAbilities expected;
        QStringList entries; // what the folder holds after probing: never the probe file
    } cases[] = {
        {"the test's own folder", vault.path(), {true, true}, {"ramfs", "tmpfs"}},
        {"tmpfs", tmpfs, {true, true}, {}},
        {"ramfs, without user attributes", ramfs, {true, false}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(abilitiesOf(c.folder), c.expected);
        EXPECT_EQ(abilitiesOf(c.folder), c.expected);
        EXPECT_EQ(entriesOf(c.folder), c.entries);
    }
}

// A log that does not exist yet reads as empty text.
QString logText()
{
    QFile log(QDir::homePath() + QStringLiteral("/.local/state/Brimstow/Brimstow.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// On ramfs no mark can be set, so a partial cannot be tied to its source. The planted 6000 bytes
// are ignored and the first read is at 0; when the second read fails, the side file is removed
// even though a whole chunk was stored, and the next run starts over.
TEST_F(PartialFileTest, WithoutUserAttributesSideFilesAreWrittenUntrackedFromTheStart)
{
    testsupport::ScratchMount scratch(vault.filePath("DCIM"), "ramfs");
    REQUIRE_SCRATCH_MOUNT(scratch);
    // The log may hold lines of earlier runs, so the text from here on is the part that counts.
    const qsizetype logged = logText().size();
    // A partial of an earlier run, which nothing can show to be ours, is written again from 0.
    plant(sidePath(), camera->bytes.left(6000));
    camera->failAt = 1;
    EXPECT_THROW(runTask([&] { return receive(); }), DownloadTarget::LinkFailed);
    EXPECT_EQ(camera->offsets, (QList<uint64_t> {0, 4096}));
    EXPECT_FALSE(QFile::exists(sidePath()));

    camera->failAt = -1;
    camera->offsets.clear();
    EXPECT_EQ(runTask([&] { return receive(); }), finalPath());
    EXPECT_EQ(camera->offsets, (QList<uint64_t> {0, 4096, 8192}));
    EXPECT_EQ(contents(finalPath()), camera->bytes);
    EXPECT_EQ(entriesOf(vault.filePath("DCIM")), QStringList {QStringLiteral("a.jpg")});
    // One line for two downloads: the second does not repeat the notice.
    EXPECT_EQ(logText().mid(logged).count(QStringLiteral("cannot mark unfinished downloads")), 1);
}

// Without a side file, a partial stands under the name users see, so the mark has to be there
// before the first byte and until the last. The check runs inside each read, which is when another
// program could come upon the file. After the failure at the third read the marks on the final
// name allow a resume at 8192.
TEST_F(PartialFileTest, InPlaceTheFinalNameCarriesTheUnfinishedMarkUntilComplete)
{
    const ForcedAbilities inPlace({false, true});
    // Captures the fixture and not the camera's shared pointer, which would make the camera keep
    // itself alive.
    camera->answer = [this](uint64_t offset, uint32_t count) {
        const BlockingAllowed peek;
        EXPECT_EQ(unfinishedMark(finalPath()), DownloadTarget::Mark::marked) << offset;
        return camera->bytes.mid(qsizetype(offset), count);
    };
    camera->failAt = 2;
    EXPECT_THROW(runTask([&] { return receive(); }), DownloadTarget::LinkFailed);
    EXPECT_EQ(keptOf(finalPath()), "8192");
    EXPECT_EQ(sourceOf(finalPath()), source);
    EXPECT_FALSE(QFile::exists(sidePath()));

    camera->failAt = -1;
    camera->offsets.clear();
    EXPECT_EQ(runTask([&] { return receive(); }), finalPath());
    EXPECT_EQ(camera->offsets, (QList<uint64_t> {8192}));
    EXPECT_EQ(contents(finalPath()), camera->bytes);
    EXPECT_EQ(unfinishedMark(finalPath()), DownloadTarget::Mark::none);
    EXPECT_EQ(keptOf(finalPath()), "none");
    EXPECT_EQ(sourceOf(finalPath()), "none");
    EXPECT_EQ(entriesOf(vault.filePath("DCIM")), QStringList {QStringLiteral("a.jpg")});
}

// Here the download opens the final name itself, so a folder or a link fails in the open with the
// system's error, where the side file route reports a conflict. Of the plain files, an unmarked
// one is judged by its size, and a marked one of another source is written again from 0.
TEST_F(PartialFileTest, InPlaceWhatStandsAtTheFinalNameDecides)
{
    const ForcedAbilities inPlace({false, true});
    const struct {
        const char* name;
        std::function<void()> plantAt;
        std::string expected; // "done", or the error's text
    } cases[] = {
        {"a finished file of the right size", [&] { plant(finalPath(), camera->bytes); }, "done"},
        {"a finished file of another size", [&] { plant(finalPath(), "short"); },
         "A different file already exists at " + finalPath().toStdString() + " (5 bytes, expected 10000)."},
        {"a folder", [&] { QDir().mkpath(finalPath()); }, "Cannot open DCIM/a.jpg: Is a directory."},
        {"a symbolic link",
         [&] {
             // The link leads to a file that does not exist, so an open that followed it could
             // create one there.
             QDir().mkpath(vault.filePath("DCIM"));
             QFile::link(vault.filePath("elsewhere"), finalPath());
         },
         "Cannot open DCIM/a.jpg: Too many levels of symbolic links."},
        {"a marked partial of another source, restarted",
         [&] {
             plant(finalPath(), "partial");
             mark(finalPath(), UnfinishedMark::attribute, "1");
             mark(finalPath(), PartialFile::sourceAttribute, "another");
             // The 7 matches the length of "partial", so the different source alone keeps this
             // file from being resumed.
             mark(finalPath(), PartialFile::keptAttribute, "7");
         },
         "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(vault.filePath("DCIM")).removeRecursively();
        c.plantAt();
        camera->offsets.clear();
        std::string outcome;
        try {
            runTask([&] { return receive(); });
            // "done" stands for a return without a read, "ok" for one that fetched bytes.
            outcome = camera->offsets.isEmpty() ? "done" : "ok";
        } catch (const std::exception& error) {
            outcome = error.what();
        }
        EXPECT_EQ(outcome, c.expected);
        if (c.expected == "ok") {
            EXPECT_EQ(camera->offsets.first(), 0u);
            EXPECT_EQ(contents(finalPath()), camera->bytes);
        }
    }
}

// The forced abilities claim that marks work. In the first case ramfs refuses the mark, and the
// new file is removed so that no unmarked partial stays. In the second the partial already existed
// and stays where it is. The prefix in the messages comes from failureOf and shows the kind of
// error.
TEST_F(PartialFileTest, InPlaceFailuresWhileMarkingOrRestartingSayWhichFile)
{
    const ForcedAbilities inPlace({false, true});
    // No file system takes an attribute value above 64 KiB.
    const QString oversized(70'000, u's');
    const struct {
        const char* name;
        const char* mount; // a file system of its own for DCIM, or none
        std::function<void()> plantAt;
        QString identity;
        std::string expected;
        QStringList left;
    } cases[] = {
        {"a new file that cannot be marked",
         "ramfs",
         [] {},
         source,
         "ProtocolError: Cannot mark DCIM/a.jpg as unfinished: Operation not supported.",
         {}},
        {"a marked partial that cannot be restarted",
         nullptr,
         [&] {
             // Marked as unfinished but with no source recorded, so it has to be restarted, and
             // the restart fails on recording the oversized source.
             plant(finalPath(), "partial");
             mark(finalPath(), UnfinishedMark::attribute, "1");
         },
         oversized,
         "other: Cannot restart DCIM/a.jpg: Cannot record user.app.brimstow.source on an unfinished "
         "download: Argument list too long.",
         {QStringLiteral("a.jpg")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(vault.filePath("DCIM")).removeRecursively();
        QDir().mkpath(vault.filePath("DCIM"));
        // Filled for the case that names a file system, and destroyed at the end of the round,
        // before the next one clears DCIM.
        std::optional<testsupport::ScratchMount> scratch;
        if (c.mount) {
            scratch.emplace(vault.filePath("DCIM"), c.mount);
            REQUIRE_SCRATCH_MOUNT(*scratch);
        }
        c.plantAt();
        EXPECT_EQ(std::string(testsupport::failureOf([&] { return receive(c.identity); })), c.expected);
        EXPECT_TRUE(camera->offsets.isEmpty());
        EXPECT_EQ(entriesOf(vault.filePath("DCIM")), c.left);
    }
}

// With neither way to keep a partial apart from a finished file, the download refuses before it
// asks for a byte or creates a file.
TEST_F(PartialFileTest, InPlaceWithoutUserAttributesNothingIsWritten)
{
    const ForcedAbilities neither({false, false});
    EXPECT_EQ(std::string(testsupport::failureOf([&] { return receive(); })),
              "ProtocolError: This location cannot mark unfinished downloads, so nothing is written to it.");
    EXPECT_TRUE(camera->offsets.isEmpty());
    EXPECT_EQ(entriesOf(vault.filePath("DCIM")), QStringList {});
}

// tmpfs keeps extended attributes in a small room of its own per file system: once a filler file
// has taken it, no download mark can be recorded there. Removing the filler gives it back.
void fillAttributeRoom(const QString& filler)
{
    int filled = 0;
    // Large values take most of the room and smaller ones fill the gaps they leave: a size is
    // repeated until the first refusal, then the next is tried, down to single bytes.
    for (const qsizetype size : {2000, 200, 20, 1}) {
        const QByteArray value(size, 'x');
        for (;;) {
            // The number runs on across the sizes, so a later value does not replace an earlier
            // one and free its room.
            const QByteArray name = "user.f" + QByteArray::number(filled++);
            if (::setxattr(QFile::encodeName(filler).constData(), name.constData(), value.constData(),
                           size_t(value.size()), 0)
                != 0)
                break;
        }
    }
}

// How a download into the vault ends: "ok", the write failure's reason with " (out of space)"
// where it is one, or the other error's text.
std::string downloadOutcome(const QString& root, const std::shared_ptr<FakeCamera>& camera,
                            const std::optional<QString>& source)
{
    // Goes through CameraDownload and not PartialFile, because the tests that use it check how a
    // full disk is translated into DownloadWriteFailed.
    CameraDownload::ChunkReader read = [fake = camera](uint64_t offset, uint32_t count, DataSink sink) {
        return serve(fake, offset, count, std::move(sink));
    };
    CameraDownload::ShouldYield shouldYield = [] { return answerWith(false); };
    try {
        runTask([&] {
            return CameraDownload::downloadWithReader(
                root, QStringLiteral("DCIM/a.jpg"), uint64_t(camera->bytes.size()), source, {},
                QStringLiteral("DCIM/a.jpg"), 4096, {}, std::move(shouldYield), std::move(read));
        });
        return "ok";
    } catch (const DownloadWriteFailed& failed) {
        return failed.reason().toStdString() + (failed.outOfSpace ? " (out of space)" : "");
    } catch (const std::exception& other) {
        return other.what();
    }
}

// Takes three steps on one small file system: no room for the marks, no room for the probe, and
// room again. The first two have to come out as out of space before any read, and neither may
// leave a lasting verdict on the folder.
TEST_F(PartialFileTest, AFullDiskWhilePreparingIsAWriteFailureNotAConflict)
{
    const QString small = vault.filePath("DCIM");
    const testsupport::ScratchMount scratch(small, "tmpfs", "size=1m,nr_inodes=8");
    REQUIRE_SCRATCH_MOUNT(scratch);
    // Made before the room is filled, so that the download fails on recording its marks and not on
    // creating the file.
    plant(sidePath(), {});
    plant(vault.filePath("DCIM/filler"), {});
    fillAttributeRoom(vault.filePath("DCIM/filler"));
    EXPECT_EQ(
        downloadOutcome(vault.path(), camera, source),
        "Cannot record user.app.brimstow.kept on an unfinished download: No space left on device. (out of space)");
    EXPECT_TRUE(camera->offsets.isEmpty());

    // The same room is shared with inodes and second names: with the room of one file left the
    // probe file is made, but its second name and its attribute meet the full disk. Nothing of
    // that answer is kept.
    PartialFile::forceAbilities(std::nullopt);
    // Gives back the room of one file, which is what the trial file needs to be created at all.
    ASSERT_TRUE(QFile::remove(sidePath()));
    EXPECT_EQ(downloadOutcome(vault.path(), camera, source),
              "Cannot write a trial file in the download's folder: No space left on device. (out of space)");
    EXPECT_TRUE(camera->offsets.isEmpty());
    EXPECT_EQ(entriesOf(small), QStringList {QStringLiteral("filler")});

    // Once there is room again the folder is what it is: marks work, so a resume is possible.
    ASSERT_TRUE(QFile::remove(vault.filePath("DCIM/filler")));
    // No read has been asked for so far, so this is the third read of the coming run, at 8192.
    camera->failAt = 2;
    EXPECT_THROW(runTask([&] { return receive(); }), DownloadTarget::LinkFailed);
    EXPECT_EQ(keptOf(sidePath()), "8192");
    camera->failAt = -1;
    camera->offsets.clear();
    EXPECT_EQ(runTask([&] { return receive(); }), finalPath());
    EXPECT_EQ(camera->offsets, (QList<uint64_t> {8192}));
    EXPECT_EQ(contents(finalPath()), camera->bytes);
}

// The partial gets its marks before the filler takes the rest of the room. Its source differs, so
// the download has to restart it and record a new kept count, and that is where the disk turns out
// to be full.
TEST_F(PartialFileTest, AFullDiskWhileRestartingInPlaceIsAWriteFailure)
{
    const QString small = vault.filePath("DCIM");
    const testsupport::ScratchMount scratch(small, "tmpfs", "size=1m,nr_inodes=8");
    REQUIRE_SCRATCH_MOUNT(scratch);
    const ForcedAbilities inPlace({false, true});
    plant(finalPath(), "partial");
    mark(finalPath(), UnfinishedMark::attribute, "1");
    mark(finalPath(), PartialFile::sourceAttribute, "another");
    plant(vault.filePath("DCIM/filler"), {});
    fillAttributeRoom(vault.filePath("DCIM/filler"));
    EXPECT_EQ(
        downloadOutcome(vault.path(), camera, source),
        "Cannot record user.app.brimstow.kept on an unfinished download: No space left on device. (out of space)");
    EXPECT_TRUE(camera->offsets.isEmpty());
}

// Two names on one inode are the state between giving the final name and dropping the side name.
// The next download finds the finished file, reads nothing and removes the second name, which
// costs no data. The link is made by hand here to reach that state.
TEST_F(PartialFileTest, ASideNameLeftByAnInterruptedPublishGoesWhenTheFileIsFound)
{
    plant(finalPath(), camera->bytes);
    ASSERT_EQ(::link(QFile::encodeName(finalPath()).constData(), QFile::encodeName(sidePath()).constData()), 0);
    EXPECT_EQ(runTask([&] { return receive(); }), finalPath());
    EXPECT_TRUE(camera->offsets.isEmpty());
    EXPECT_FALSE(QFile::exists(sidePath()));
    EXPECT_EQ(contents(finalPath()), camera->bytes);

    // A side file of its own beside a finished file is someone's partial: it stays.
    plant(sidePath(), "other");
    // Same final file, but the side file is now an inode of its own, and its bytes would be lost
    // with its name.
    EXPECT_EQ(runTask([&] { return receive(); }), finalPath());
    EXPECT_EQ(contents(sidePath()), "other");
}

} // namespace
