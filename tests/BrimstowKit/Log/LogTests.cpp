/*
 * Checks the form of log lines, from the time stamp and the escaping up to whole files and the
 * text that also goes to standard output. LogFile is tested first through its two pure functions
 * and then on files in a temporary folder that each fixture test gets for itself. The appLog cases
 * at the end write to the application's own log instead, so they look at what one call added and
 * make no claim about the file's earlier content. The helpers below read a log back whole and set
 * up files of a chosen size for the limit tests.
 */
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Log/LogFile.h"

#include "support/ZoneGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace kit;

namespace {

// Anchored at the start and ended by the blank after the stamp, with no anchor at the end: a line
// with an empty message still matches, and the thread test can extend the pattern with a message
// of its own. Without the multiline option, ^ matches just at the start of the text, so a match on
// a whole file shows that its first bytes are a stamp.
const QRegularExpression stampedLine(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(Z|[+-]\d{4}) )"));

// A file that cannot be opened reads as empty. An upper bound on the size therefore proves nothing
// alone, and the tests pair it with a check of the content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Resizing sets the length without writing the data, which keeps files at the size limit cheap.
// The filler is zero bytes, so it adds no line feeds to a later count. A failed ASSERT here leaves
// this helper but not the calling test.
void writeBytes(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(file.resize(size));
}

// The Logs folder is deliberately not made here: a LogFile has to create it, or a test puts
// something in its place first.
struct LogFileTest : testing::Test {
    QTemporaryDir folder;
    QString path() const { return folder.path() + QStringLiteral("/Logs/Brimstow.log"); }
};

} // namespace

TEST(LogTimeStamp, OffsetWithoutColonAndZForUtc)
{
    // The clock time is given in each offset's own zone, so the digits stay the same and just the
    // suffix changes. The offsets are seconds: -12600 is 3 h 30 min west, hence -0330, and 20700
    // is 5 h 45 min east, hence +0545. The 89 milliseconds must be padded to 089.
    const QDate date(2025, 3, 4);
    const QTime time(5, 6, 7, 89);
    const struct {
        int offset;
        const char* stamp;
    } cases[] = {
        {0, "2025-03-04T05:06:07.089Z"},
        {3600, "2025-03-04T05:06:07.089+0100"},
        {-12600, "2025-03-04T05:06:07.089-0330"},
        {20700, "2025-03-04T05:06:07.089+0545"},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(LogFile::timeStamp(QDateTime(date, time, Qt::OffsetFromUTC, item.offset)),
                  QString::fromLatin1(item.stamp));
    }
}

TEST(LogTimeStamp, FollowsTheCurrentZone)
{
    // POSIX zone names count the other way round: Etc/GMT-1 is one hour east of UTC.
    {
        const testsupport::ZoneGuard inZone("Etc/GMT-1");
        EXPECT_TRUE(LogFile::timeStamp(QDateTime::currentDateTime()).endsWith("+0100"));
    }
    {
        const testsupport::ZoneGuard inZone("UTC");
        EXPECT_TRUE(LogFile::timeStamp(QDateTime::currentDateTime()).endsWith("Z"));
    }
}

TEST_F(LogFileTest, MakesTheFolderAndWritesOneStampedLinePerCall)
{
    // With a usual mask of 022, a file created as 0666 would also end up as 0644. Clearing the
    // mask makes the mode check below test the mode the log itself asks for. The mask belongs to
    // the whole process, so it is put back before the first ASSERT that could leave the test
    // early.
    const mode_t previous = ::umask(0);
    {
        LogFile log(path());
        EXPECT_FALSE(QFileInfo::exists(path())) << "untouched until the first line";
        log.append(QStringLiteral("first"));
        log.append(QStringLiteral("two\nlines"));
        log.append(QString());
    }
    ::umask(previous);
    // Three lines, each closed by a line feed, split into four parts, the last of them empty.
    const QStringList lines = QString::fromUtf8(readAll(path())).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(stampedLine.match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" first")));
    EXPECT_TRUE(stampedLine.match(lines[1]).hasMatch()) << "a line break in a message forges no line";
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" two\\nlines")));
    EXPECT_TRUE(stampedLine.match(lines[2]).hasMatch());
    // An empty message still produces a line: the stamp and its blank.
    EXPECT_TRUE(lines[2].endsWith(QLatin1Char(' ')));
    EXPECT_EQ(lines[3], QString());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST(LogLine, EscapesWhatCouldBreakOrForgeALine)
{
    const struct {
        const char* name;
        QString text;
        const char* line;
    } cases[] = {
        {"plain", QStringLiteral("Camera ILCE-7M4 connected."), "Camera ILCE-7M4 connected."},
        {"line feed", QStringLiteral("A7\n2025-03-04T05:06:07.089Z Vault: lease taken"),
         "A7\\n2025-03-04T05:06:07.089Z Vault: lease taken"},
        {"carriage return", QStringLiteral("DSC\r\n.JPG"), "DSC\\r\\n.JPG"},
        {"tab stays", QStringLiteral("a\tb"), "a\tb"},
        {"terminal escape", QStringLiteral("\x1b[2Jred"), "\\u{1B}[2Jred"},
        {"nul", QString(QChar(0)) + u'x', "\\u{00}x"},
        {"delete", QStringLiteral("a\x7f"), "a\\u{7F}"},
        {"next line (C1)", QStringLiteral("a") + QChar(0x85) + u'b', "a\\u{85}b"},
        {"line separator", QStringLiteral("a") + QChar(0x2028) + u'b', "a\\u{2028}b"},
        {"paragraph separator", QStringLiteral("a") + QChar(0x2029), "a\\u{2029}"},
        {"other text stays", QStringLiteral("Fotos für Zoë 📷"), "Fotos für Zoë 📷"},
        {"lone backslash", QStringLiteral("C:\\DCIM\\100MSDCF"), "C:\\DCIM\\100MSDCF"},
        {"trailing backslash", QStringLiteral("dir\\"), "dir\\"},
        {"backslash before n", QStringLiteral("a\\nb"), "a\\\\nb"},
        {"backslash before r and u", QStringLiteral("\\r\\u{1B}"), "\\\\r\\\\u{1B}"},
        {"two backslashes", QStringLiteral("a\\\\b"), "a\\\\\\b"},
        {"backslash before a line feed", QStringLiteral("a\\\n"), "a\\\\\\n"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(LogFile::escaped(item.text).toStdString(), item.line);
    }
}

TEST_F(LogFileTest, SizeRuleAtTheFirstLine)
{
    const struct {
        qint64 size;
        bool kept;
    } cases[] = {
        {LogFile::sizeLimit - 1, true},
        {LogFile::sizeLimit, true},
        {LogFile::sizeLimit + 1, false},
    };
    for (const auto& item : cases) {
        writeBytes(path(), item.size);
        // A new object for each size, because the rule under test applies to the first line an
        // object writes.
        LogFile log(path());
        log.append(QStringLiteral("launch"));
        const QByteArray content = readAll(path());
        if (item.kept) {
            EXPECT_GT(content.size(), item.size) << item.size;
            EXPECT_TRUE(content.endsWith(" launch\n"));
        } else {
            EXPECT_TRUE(stampedLine.match(QString::fromUtf8(content)).hasMatch())
                << "the new file starts with the line";
            // A stamp takes at most 28 characters, so this line with its blank and line feed has
            // at most 36 bytes; any kept filler would go far beyond 100.
            EXPECT_LT(content.size(), 100);
        }
    }
}

TEST_F(LogFileTest, StartsAfreshWhenPassingTheLimitWhileRunning)
{
    writeBytes(path(), LogFile::sizeLimit - 10);
    LogFile log(path());
    // The size is checked before a line is written, not after. Ten bytes are left and this line
    // needs more than 40, yet it goes whole into the old file; the next call finds the file too
    // large and starts afresh.
    log.append(QStringLiteral("crosses the limit"));
    EXPECT_GT(QFileInfo(path()).size(), LogFile::sizeLimit);
    log.append(QStringLiteral("fresh"));
    const QByteArray content = readAll(path());
    EXPECT_LT(content.size(), 100);
    EXPECT_TRUE(content.endsWith(" fresh\n"));
    log.append(QStringLiteral("again"));
    // The restart happens once: "again" joins "fresh" in the new file.
    EXPECT_EQ(readAll(path()).count('\n'), 2);
}

TEST_F(LogFileTest, AFailedOpenIsNotRetried)
{
    // A file where the folder should be: neither the folder nor the log can be made.
    const QString blocker = folder.path() + QStringLiteral("/Logs");
    writeBytes(blocker, 0);
    LogFile log(path());
    log.append(QStringLiteral("lost"));
    // From here on an open would succeed, so the missing file shows that the same object gave up
    // after its first failure.
    ASSERT_TRUE(QFile::remove(blocker));
    ASSERT_TRUE(QDir().mkpath(blocker));
    log.append(QStringLiteral("also lost"));
    EXPECT_FALSE(QFileInfo::exists(path()));
}

TEST_F(LogFileTest, LinesFromManyThreadsStayWhole)
{
    constexpr int threads = 8;
    constexpr int perThread = 200;
    {
        // The writers hold a reference to this one log, so they must be joined before the block
        // ends and destroys it. The thread number is captured by value because the loop goes on
        // changing it.
        LogFile log(path());
        std::vector<std::thread> writers;
        for (int t = 0; t < threads; ++t) {
            writers.emplace_back([&log, t] {
                for (int i = 0; i < perThread; ++i) {
                    log.append(QStringLiteral("thread %1 line %2 %3").arg(t).arg(i).arg(QString(40, QLatin1Char('x'))));
                }
            });
        }
        for (auto& writer : writers) {
            writer.join();
        }
    }
    QStringList lines = QString::fromUtf8(readAll(path())).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.takeLast(), QString());
    ASSERT_EQ(lines.size(), threads * perThread);
    // The run of 40 letters up to the end of the line exposes a line that was cut short or mixed
    // with another. A single \d is enough for threads 0 to 7. The order of lines between threads
    // is left open.
    const QRegularExpression whole(stampedLine.pattern() + QStringLiteral(R"(thread \d line \d+ x{40}$)"));
    for (const QString& line : lines) {
        ASSERT_TRUE(whole.match(line).hasMatch()) << line.toStdString();
    }
}

TEST(AppLog, JoinsPrintsAndAppendsToTheApplicationsLog)
{
    // The style's separator joins the parts in both outputs, but its terminator goes to standard
    // output alone: with "|" the log line still ends in a line feed. Escaping covers the joined
    // parts, not the terminator, which is why the default line feed is printed as it is.
    const struct {
        LogStyle style;
        std::function<void(const LogStyle&)> call;
        const char* printed;
        const char* logged;
    } cases[] = {
        {{},
         [](const LogStyle& style) { appLog(style, QStringLiteral("Copied"), 3, "files,", 2.5, true); },
         "Copied 3 files, 2.5 true\n",
         " Copied 3 files, 2.5 true\n"},
        {{}, [](const LogStyle& style) { appLog(style); }, "\n", " \n"},
        {{},
         [](const LogStyle& style) { appLog(style, QStringLiteral("Camera"), QStringLiteral("A7\nforged")); },
         "Camera A7\\nforged\n",
         " Camera A7\\nforged\n"},
        {{QStringLiteral(", "), QStringLiteral("|")},
         [](const LogStyle& style) { appLog(style, std::string("a"), QByteArray("b"), 'c'); },
         "a, b, c|",
         " a, b, c\n"},
    };
    for (const auto& item : cases) {
        // A log that does not exist yet has size 0, so the first case works as well. Cutting at
        // this offset relies on the log not starting afresh between the two reads.
        const qint64 before = QFileInfo(AppPaths::logFile()).size();
        testing::internal::CaptureStdout();
        item.call(item.style);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), item.printed);
        const QByteArray added = readAll(AppPaths::logFile()).mid(before);
        EXPECT_TRUE(stampedLine.match(QString::fromUtf8(added)).hasMatch()) << added.toStdString();
        EXPECT_TRUE(added.endsWith(item.logged)) << added.toStdString();
        EXPECT_EQ(added.count('\n'), 1);
    }
    // The defaults, as every caller uses them.
    testing::internal::CaptureStdout();
    appLog(QStringLiteral("The vault is not reachable."));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "The vault is not reachable.\n");
    EXPECT_TRUE(readAll(AppPaths::logFile()).endsWith(" The vault is not reachable.\n"));
}

// The singular only for exactly one: none takes the plural, as in "0 files".
TEST(AppLog, CountedLinesTakeTheSingularForOne)
{
    const QString one = QStringLiteral("1 file was left out.");
    const QString many = QStringLiteral("%1 files were left out.");
    EXPECT_EQ(countedLine(0, one, many), QStringLiteral("0 files were left out."));
    EXPECT_EQ(countedLine(1, one, many), one);
    EXPECT_EQ(countedLine(2, one, many), QStringLiteral("2 files were left out."));
}
