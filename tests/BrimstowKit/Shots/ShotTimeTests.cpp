/*
 * Checks how a shot's time is read and compared with the camera's file. A time is a pair in
 * milliseconds: the moment it was created, in UTC, and the local clock reading taken as if it were
 * UTC. The tests climb from parsing Exif text, through raw bytes and real files, to the readers
 * for a share and for a folder vault. A read ends as Time, None or Failed, and much of the file
 * pins which of the last two applies. Tests that depend on the local zone set it with ZoneGuard
 * first.
 */
#include "BrimstowKit/Shots/ConsistencyTimes.h"
#include "BrimstowKit/Shots/ShotTime.h"

#include "CardFileFixture.h"
#include "MediaFixture.h"
#include "TiffFixture.h"
#include "support/RunTask.h"
#include "support/ZoneGuard.h"

#include <QCoroTask>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

using namespace kit;
using fixture::ascii;
using fixture::TiffBuilder;
using testsupport::ZoneGuard;

namespace {

// An empty argument leaves its tag out altogether, so the tests can tell a missing tag from one
// whose text does not parse.
QByteArray exifBlock(const QByteArray& date, const QByteArray& sub, const QByteArray& offset, bool little = true)
{
    std::vector<fixture::TiffEntry> entries;
    if (!date.isEmpty())
        entries.push_back(ascii(0x9003, date));
    if (!sub.isEmpty())
        entries.push_back(ascii(0x9291, sub));
    if (!offset.isEmpty())
        entries.push_back(ascii(0x9011, offset));
    return TiffBuilder(little).exif(entries);
}

} // namespace

TEST(ShotTime, ParseExifDate)
{
    struct Case {
        QString date;
        std::optional<QString> sub;
        std::optional<uint64_t> millis;
    };
    // The sub-second text is read as digits after the decimal point: "37" adds 370 ms, "5" adds
    // 500, and "999999" is cut to 999, not rounded up to the next second. A bad sub-second text
    // costs just the fraction, while a bad date gives no time at all. The result is unsigned, so a
    // date before 1970 has no value either.
    const Case cases[] = {
        {"2024:03:10 14:05:09", std::nullopt, 1'710'079'509'000},
        {"2024:03:10 14:05:09", QStringLiteral("37"), 1'710'079'509'370},
        {"2024:03:10 14:05:09", QStringLiteral("5"), 1'710'079'509'500},
        {"2024:03:10 14:05:09", QStringLiteral("999999"), 1'710'079'509'999},
        {"2024:03:10 14:05:09", QStringLiteral("ab"), 1'710'079'509'000},
        {"2024:03:10 14:05:09", QStringLiteral(" 5"), 1'710'079'509'000},
        {"2024:03:10 14:05:09", QStringLiteral("5 "), 1'710'079'509'000},
        {"2024:03:10 14:05:09", QStringLiteral(""), 1'710'079'509'000},
        {"1970:01:01 00:00:00", std::nullopt, 0},
        {"1969:12:31 23:59:59", std::nullopt, std::nullopt},
        {"2024:02:30 10:00:00", std::nullopt, std::nullopt},
        {"2024:03:10 24:00:00", std::nullopt, std::nullopt},
        {"2024-03-10 14:05:09", std::nullopt, std::nullopt},
        {"2024:03:10 14:05:09 ", std::nullopt, std::nullopt},
        {"0000:00:00 00:00:00", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShotTime::parseExifDate(c.date, c.sub), c.millis)
            << c.date.toStdString() << " / " << c.sub.value_or("-").toStdString();
}

TEST(ShotTime, ExifOffset)
{
    // The sign and the colon are required, but not two digits: "+9:5" is 9 * 3600 + 5 * 60 =
    // 32,700 seconds. The sign covers the minutes too, so "-05:30" is -(18,000 + 1,800). An empty
    // part between two colons is passed over, a third number is not.
    const std::pair<QString, std::optional<int64_t>> cases[] = {
        {"+09:00", 32'400},          {"-05:30", -19'800},      {"+00:00", 0},
        {"+0200", std::nullopt},     {"Z", std::nullopt},      {"", std::nullopt},
        {"09:00", std::nullopt},     {"+9:5", 32'700},         {"+09::00", 32'400},
        {"+09:00:00", std::nullopt}, {"+ 9:00", std::nullopt},
    };
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(Consistency::exifOffset(text), seconds) << text.toStdString();
}

TEST(ShotTime, ExifTimeFromRawBytes)
{
    // The value is the local reading, without any offset applied, and has to be the same in both
    // byte orders.
    for (bool little : {true, false})
        EXPECT_EQ(ShotTime::exifTime(fixture::inApp1(exifBlock("2024:03:10 14:05:09", "37", "", little))),
                  1'710'079'509'370u);
    // A fraction and an offset are worth nothing without the date they belong to.
    EXPECT_EQ(ShotTime::exifTime(exifBlock("", "37", "+09:00")), std::nullopt);
    EXPECT_EQ(ShotTime::exifTime("plain bytes"), std::nullopt);
    EXPECT_EQ(ShotTime::exifTime({}), std::nullopt);
}

TEST(ShotTime, PhotoTimeFromBytesUsesTheOffsetTextOrTheLocalZone)
{
    ZoneGuard zone("America/New_York");
    // The created time is the local one less the offset: 1,710,079,509,370 - 32,400,000 =
    // 1,710,047,109,370.
    EXPECT_EQ(ShotTime::photoTimeFromBytes(exifBlock("2024:03:10 14:05:09", "37", "+09:00")),
              (ShotTime::Read {ShotTime::Time {1'710'047'109'370, 1'710'079'509'370}}));
    // One hour after midnight at +02:00 would be an hour before 1970 in UTC. The created time
    // stops at 0 instead of wrapping round as an unsigned number, and the local time is kept.
    EXPECT_EQ(ShotTime::photoTimeFromBytes(exifBlock("1970:01:01 01:00:00", "", "+02:00")),
              (ShotTime::Read {ShotTime::Time {0, 3'600'000}}));
    // Without an offset text, or with one that does not parse, New York's offset on that date
    // applies (EDT, -4 h, on 1 June).
    const uint64_t local = 1'717'236'000'000; // 2024-06-01 10:00:00 read as UTC
    for (const QByteArray& offset : {QByteArray(), QByteArray("Z")})
        EXPECT_EQ(ShotTime::photoTimeFromBytes(exifBlock("2024:06:01 10:00:00", "", offset)),
                  (ShotTime::Read {ShotTime::Time {local + 4 * 3'600'000, local}}));
    // The bytes were read and hold no usable date, which is None; Failed is for a read that did
    // not work.
    EXPECT_EQ(ShotTime::photoTimeFromBytes(exifBlock("1969:12:31 10:00:00", "", "")),
              (ShotTime::Read {ShotTime::None {}}));
}

TEST(ShotTime, Matches)
{
    const ContentFile photo = fixture::cardFile("DCIM/100MSDCF/DSC00001.JPG", 100, 50'000, 10'000);
    const ContentFile clip = fixture::cardFile("PRIVATE/M4ROOT/CLIP/C0001.mp4", 100, 50'000, 10'000);
    using ShotTime::Time;
    struct Case {
        ShotTime::Read read;
        uint64_t size;
        const ContentFile* file;
        bool matches;
    };
    // Photos go by the local time and clips by the created time, each with 2000 ms allowed either
    // way: for the photo at 10,000, both 8,000 and 12,000 match. The other half of the pair is
    // ignored, hence the zeros and the 999,999. With None a clip can still match by its size, a
    // photo cannot, and Failed matches neither.
    const Case cases[] = {
        {Time {0, 12'000}, 100, &photo, true},      {Time {0, 12'001}, 100, &photo, false},
        {Time {0, 8'000}, 100, &photo, true},       {Time {50'000, 0}, 100, &photo, false},
        {Time {52'000, 999'999}, 100, &clip, true}, {Time {52'001, 10'000}, 100, &clip, false},
        {ShotTime::None {}, 100, &clip, true},      {ShotTime::None {}, 99, &clip, false},
        {ShotTime::None {}, 100, &photo, false},    {ShotTime::Failed {}, 100, &clip, false},
        {ShotTime::Failed {}, 100, &photo, false},
    };
    int row = 0;
    for (const Case& c : cases)
        EXPECT_EQ(ShotTime::matches(c.read, c.size, *c.file), c.matches) << "row " << row++;
}

namespace {

// The path comes by value because a coroutine keeps its own copy of such parameters, which stays
// valid after a suspension. The exception is stored in the task and comes out where the reader
// awaits it.
QCoro::Task<QByteArray> servedBytes(QString path, uint64_t offset, uint64_t count)
{
    if (path == QStringLiteral("gone.JPG"))
        throw std::runtime_error("The remote gave no data for gone.JPG.");
    // The reader is expected to ask once, from the start of the file, for a fixed length. EXPECT
    // is used because ASSERT contains a plain return, which a coroutine may not have.
    EXPECT_EQ(offset, 0u);
    EXPECT_EQ(count, ShotTime::remoteReadLength);
    co_return fixture::inApp1(exifBlock("2024:03:10 14:05:09", "37", "+09:00"));
}

int remoteCalls = 0;
QCoro::Task<QByteArray> countedBytes(QString path, uint64_t offset, uint64_t count)
{
    ++remoteCalls;
    co_return co_await servedBytes(path, offset, count);
}

} // namespace

TEST(ShotTime, RemoteReader)
{
    const ShotTime::Reader reader = ShotTime::remoteReader(countedBytes);
    // The counter outlives the test, so it is set back to keep a repeated run in the same process
    // correct.
    remoteCalls = 0;
    EXPECT_EQ(runTask([&] { return reader("CAM/DSC00001.JPG", Version::still); }),
              (ShotTime::Read {ShotTime::Time {1'710'047'109'370, 1'710'079'509'370}}));
    // An error from the remote becomes Failed and does not leave the reader. The call still
    // counts, which makes two.
    EXPECT_EQ(runTask([&] { return reader("gone.JPG", Version::raw); }), (ShotTime::Read {ShotTime::Failed {}}));
    EXPECT_EQ(remoteCalls, 2);
    EXPECT_EQ(runTask([&] { return reader("CAM/C0001.MP4", Version::video); }), (ShotTime::Read {ShotTime::None {}}));
    EXPECT_EQ(remoteCalls, 2); // a video on a share is never read
}

TEST(ShotTime, PhotoTimeOfRealFiles)
{
    ZoneGuard zone("Europe/Berlin");
    QTemporaryDir dir;
    const QString tagged = dir.filePath("tagged.jpg");
    ASSERT_TRUE(fixture::writeJpeg(tagged, fixture::picture(32, 24)));
    fixture::tagExif(tagged,
                     {{"Exif.Photo.DateTimeOriginal", "2024:06:01 10:00:00"},
                      {"Exif.Photo.SubSecTimeOriginal", "5"},
                      {"Exif.Photo.OffsetTimeOriginal", "+02:00"}});
    const uint64_t local = 1'717'236'000'500;
    EXPECT_EQ(Consistency::photoTime(tagged), (ShotTime::Read {ShotTime::Time {local - 7'200'000, local}}));

    const QString zoneless = dir.filePath("zoneless.jpg");
    ASSERT_TRUE(fixture::writeJpeg(zoneless, fixture::picture(32, 24)));
    fixture::tagExif(zoneless, {{"Exif.Photo.DateTimeOriginal", "2024:01:15 10:00:00"}});
    const uint64_t winter = 1'705'312'800'000;
    // Berlin is at +01:00 in January, so without an offset text one hour is taken off, where the
    // June photo above loses two.
    EXPECT_EQ(Consistency::photoTime(zoneless), (ShotTime::Read {ShotTime::Time {winter - 3'600'000, winter}}));

    const QString plain = dir.filePath("plain.jpg");
    ASSERT_TRUE(fixture::writeJpeg(plain, fixture::picture(32, 24)));
    EXPECT_EQ(Consistency::photoTime(plain), (ShotTime::Read {ShotTime::None {}}));
    // Called directly, photoTime gives None for a file that is not there; the folder reader below
    // reports the same situation as Failed.
    EXPECT_EQ(Consistency::photoTime(dir.filePath("missing.jpg")), (ShotTime::Read {ShotTime::None {}}));
    // The literal is split in two because \xFF would otherwise take the E of Exif as one more hex
    // digit. The length is passed since the text holds null bytes, where a C string would end.
    fixture::writeFile(dir.filePath("junk.jpg"),
                       QByteArray("\xFF\xD8\xFF\xE1\xFF\xFF"
                                  "Exif\0\0II*\0",
                                  16));
    EXPECT_EQ(Consistency::photoTime(dir.filePath("junk.jpg")), (ShotTime::Read {ShotTime::None {}}));

    // Not every build of the HEIF library can write files, so this part runs just where the
    // fixture can make one. It expects the same time as the tagged JPEG.
    if (fixture::canWriteHeif()) {
        const QString heif = dir.filePath("tagged.HIF");
        fixture::HeifExtras tagged;
        tagged.exifTiff = exifBlock("2024:06:01 10:00:00", "5", "+02:00");
        ASSERT_TRUE(fixture::writeHeif(heif, fixture::picture(64, 48), tagged));
        EXPECT_EQ(Consistency::photoTime(heif), (ShotTime::Read {ShotTime::Time {local - 7'200'000, local}}));
    }
}

TEST(ShotTime, VideoTimeOfRealClips)
{
    ZoneGuard zone("Asia/Tokyo");
    QTemporaryDir dir;
    const QString clip = dir.filePath("C0001.MP4");
    ASSERT_TRUE(fixture::writeMp4(clip, "2024-03-10T05:05:09Z"));
    const uint64_t created = 1'710'047'109'000;
    // For a clip it goes the other way round: the file holds UTC, and the local time is made by
    // adding the zone's offset, nine hours in Tokyo.
    EXPECT_EQ(Consistency::videoTime(clip), (ShotTime::Read {ShotTime::Time {created, created + 9 * 3'600'000}}));

    const QString lower = dir.filePath("c0002.mp4");
    ASSERT_TRUE(QFile::copy(clip, lower));
    EXPECT_TRUE(std::holds_alternative<ShotTime::Time>(Consistency::videoTime(lower)));

    const QString mov = dir.filePath("C0001.MOV");
    ASSERT_TRUE(QFile::copy(clip, mov));
    // The bytes are those of the dated clip, so the name's extension alone decides that no time is
    // read. The case of the extension does not matter, as the copy above shows.
    EXPECT_EQ(Consistency::videoTime(mov), (ShotTime::Read {ShotTime::None {}}));

    const QString undated = dir.filePath("C0003.MP4");
    ASSERT_TRUE(fixture::writeMp4(undated, {}));
    EXPECT_EQ(Consistency::videoTime(undated), (ShotTime::Read {ShotTime::None {}}));

    const QByteArray whole = fixture::readFile(clip);
    fixture::writeFile(dir.filePath("cut.MP4"), whole.left(whole.size() / 3));
    (void)Consistency::videoTime(dir.filePath("cut.MP4")); // no crash; a time or none
    fixture::writeFile(dir.filePath("junk.MP4"), QByteArray(4096, 'j'));
    EXPECT_EQ(Consistency::videoTime(dir.filePath("junk.MP4")), (ShotTime::Read {ShotTime::None {}}));
}

TEST(ShotTime, FolderReader)
{
    // In UTC both halves of a time are equal, for a photo without an offset as for a clip.
    ZoneGuard zone("UTC");
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("vault/CAM");
    QDir(dir.path()).mkpath("outside");
    const QString vault = dir.filePath("vault");
    const QString photo = vault + "/CAM/DSC00001.JPG";
    ASSERT_TRUE(fixture::writeJpeg(photo, fixture::picture(16, 16)));
    fixture::tagExif(photo, {{"Exif.Photo.DateTimeOriginal", "2024:03:10 14:05:09"}});
    ASSERT_TRUE(fixture::writeMp4(vault + "/CAM/c0001.mp4", "2024-03-10T05:05:09Z"));
    ASSERT_TRUE(QFile::copy(vault + "/CAM/c0001.mp4", vault + "/CAM/C0002.MOV"));
    ASSERT_TRUE(QFile::copy(photo, dir.filePath("outside/DSC00002.JPG")));
    ASSERT_TRUE(QFile::link(dir.filePath("outside"), vault + "/LINK"));

    const ShotTime::Reader reader = ShotTime::folderReader(vault);
    const auto read = [&](const char* path, Version version) { return runTask([&] { return reader(path, version); }); };
    EXPECT_EQ(read("CAM/DSC00001.JPG", Version::still),
              (ShotTime::Read {ShotTime::Time {1'710'079'509'000, 1'710'079'509'000}}));
    EXPECT_EQ(read("CAM/c0001.mp4", Version::video),
              (ShotTime::Read {ShotTime::Time {1'710'047'109'000, 1'710'047'109'000}}));
    EXPECT_EQ(read("CAM/C0002.MOV", Version::video), (ShotTime::Read {ShotTime::None {}}));
    EXPECT_EQ(read("CAM/missing.JPG", Version::still), (ShotTime::Read {ShotTime::Failed {}}));
    // The file exists and has a date, but it lies outside the vault. Neither a path that climbs
    // out nor a linked folder may reach it, and both give Failed, not None.
    EXPECT_EQ(read("../outside/DSC00002.JPG", Version::still), (ShotTime::Read {ShotTime::Failed {}}));
    EXPECT_EQ(read("LINK/DSC00002.JPG", Version::still), (ShotTime::Read {ShotTime::Failed {}}));

    // An opened file is read through its descriptor, even when a link to a file outside the vault
    // takes its place meanwhile.
    const QString outside = dir.filePath("outside/DSC00002.JPG");
    // The outside copy gets a different date, so a read that followed the name to the new link
    // would show 2020 and fail the check below.
    fixture::tagExif(outside, {{"Exif.Photo.DateTimeOriginal", "2020:01:01 00:00:00"}});
    const std::optional<ShotTime::ReadableFile> opened = ShotTime::openReadable("CAM/DSC00001.JPG", vault);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(QFile::link(outside, vault + "/CAM/swap.JPG"));
    // The rename puts the link in the photo's place in one step, after the photo was opened.
    ASSERT_EQ(std::rename(QFile::encodeName(vault + "/CAM/swap.JPG").constData(), QFile::encodeName(photo).constData()),
              0);
    EXPECT_EQ(Consistency::photoTime(opened->path),
              (ShotTime::Read {ShotTime::Time {1'710'079'509'000, 1'710'079'509'000}}));
    // Opened anew, the same path is now a link and is refused.
    EXPECT_FALSE(ShotTime::openReadable("CAM/DSC00001.JPG", vault));
}
