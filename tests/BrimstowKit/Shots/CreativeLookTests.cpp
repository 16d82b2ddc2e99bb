/*
 * Checks how TIFFReader finds and reads TIFF structures, and how CreativeLook turns a maker note
 * into a style and its tuning values. The input is mostly built in memory: makerNote lists
 * entries, TiffBuilder lays them out in either byte order, and inApp1 wraps the block where a test
 * wants it embedded. Damaged, cut off or missing input is expected to give an empty result, not an
 * error.
 */
#include "BrimstowKit/Shots/CreativeLook.h"
#include "BrimstowKit/Shots/TIFFReader.h"

#include "TiffFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using fixture::ascii;
using fixture::TiffBuilder;
using fixture::TiffEntry;
using kit::CreativeLook;
using kit::TIFFReader;

namespace {

// Mixes signed and unsigned entries of 16 and 32 bits. A negative value is stored as its unsigned
// bit pattern, so −3 becomes 0xFFFD and comes back as −3 only if the reader honours the entry's
// type.
std::vector<TiffEntry> makerNote(const TiffBuilder& b, const QByteArray& style)
{
    return {
        ascii(0xB020, style),
        b.short16(0x2004, 8, std::uint16_t(-3)),    // contrast, signed short
        b.short16(0x2005, 3, 2),                    // saturation, short
        b.long32(0x2006, 9, std::uint32_t(-1)),     // sharpness, signed long
        b.long32(0x2036, 4, 7),                     // clarity, long
        TiffEntry {0x2032, 5, 1, QByteArray(8, 1)}, // shadows as a rational: not read
    };
}

} // namespace

TEST(TIFFReader, FindsTheHeaderAtTheStartOrAfterTheExifSignature)
{
    // The length is passed because the literals contain zero bytes, at which QByteArray would
    // otherwise stop.
    EXPECT_EQ(TIFFReader::headerOffset(QByteArray("II\x2A\0rest", 8)), 0);
    // Two marker bytes, two filler bytes and the six of "Exif\0\0" put the header at 10.
    EXPECT_EQ(TIFFReader::headerOffset(QByteArray("\xFF\xD8xxExif\0\0MM\0\x2A....", 18)), 10);
    // "Exif\0\0" followed by something else is passed over; the search goes on.
    EXPECT_EQ(TIFFReader::headerOffset(QByteArray("Exif\0\0ABCDExif\0\0II\x2A\0", 20)), 16);
    // Only three of the header's four bytes are left after the signature.
    EXPECT_EQ(TIFFReader::headerOffset(QByteArray("Exif\0\0II\x2A", 9)), std::nullopt);
    EXPECT_EQ(TIFFReader::headerOffset(QByteArray()), std::nullopt);
    EXPECT_EQ(TIFFReader::headerOffset(QByteArray("MM\0", 3)), std::nullopt);
}

TEST(TIFFReader, DirectoryKeepsOnlyEntriesThatFit)
{
    TiffBuilder b;
    QByteArray data = QByteArray("II\x2A\0", 4) + b.u32(8)
        + b.directory({b.short16(1, 3, 10), b.short16(2, 3, 20), b.short16(3, 3, 30)}, 8);
    // Overwrites the low byte of the little-endian entry count, which stands at the start of the
    // directory.
    data[8] = char(200); // the count promises 200 entries
    // Keeps the 8-byte header, the 2-byte count, two entries of 12 bytes and 5 bytes of the third:
    // 39 in all. The third entry is cut, so just two may come back.
    data.truncate(8 + 2 + 12 * 2 + 5);
    const TIFFReader reader(data, 0, true);
    const auto dir = reader.directory(8);
    ASSERT_EQ(dir.size(), 2u);
    EXPECT_EQ(reader.number(dir.at(2)), 20);
    // Offset 0 is refused although there are bytes to read there.
    EXPECT_TRUE(reader.directory(0).empty());
    // Adding even the two bytes of the count to this offset would wrap around in 32 bits.
    EXPECT_TRUE(reader.directory(0xFFFFFFFFu).empty());
}

TEST(TIFFReader, TextsAndNumbers)
{
    TiffBuilder big(false);
    const QByteArray data = QByteArray("MM\0\x2A", 4) + big.u32(8)
        + big.directory({ascii(1, "  Hi\t"), ascii(2, "A longer text \xFF here"), big.short16(3, 8, 0xFFF7),
                         TiffEntry {4, 2, 300, QByteArray(4, 0)}, TiffEntry {5, 2, 40, big.u32(5000), true}},
                        8);
    const TIFFReader reader(data, 0, false);
    const auto dir = reader.directory(8);
    // Blanks and tabs around a text are trimmed.
    EXPECT_EQ(reader.text(dir.at(1)), QStringLiteral("Hi"));
    // A byte that is not valid UTF-8 becomes the replacement character; the rest of the text
    // survives.
    EXPECT_EQ(reader.text(dir.at(2)), QStringLiteral("A longer text \uFFFD here"));
    // Type 8 is a signed short: 0xFFF7 is 65,527, and 65,527 − 65,536 = −9.
    EXPECT_EQ(reader.number(dir.at(3)), -9);
    EXPECT_EQ(reader.text(dir.at(4)), std::nullopt); // count above 255
    EXPECT_EQ(reader.text(dir.at(5)), std::nullopt); // points outside the data
    EXPECT_EQ(reader.number(dir.at(1)), std::nullopt);
}

TEST(CreativeLook, ReadsTheStyleAndItsTuningInBothByteOrders)
{
    for (bool little : {true, false}) {
        const TiffBuilder b(little);
        const auto note = makerNote(b, "Standard");
        const auto look = CreativeLook::parse(fixture::inApp1(b.exif({ascii(0x9003, "2024:03:10 14:05:09")}, &note)));
        ASSERT_TRUE(look) << little;
        EXPECT_EQ(look->look, QStringLiteral("ST"));
        EXPECT_EQ(look->contrast, -3);
        EXPECT_EQ(look->saturation, 2);
        EXPECT_EQ(look->sharpness, -1);
        EXPECT_EQ(look->clarity, 7);
        // Shadows is in the note but with a type that is not read, while fade is not there at all.
        // Both end up empty and do not spoil the other values.
        EXPECT_EQ(look->shadows, std::nullopt);
        EXPECT_EQ(look->fade, std::nullopt);
    }
}

TEST(CreativeLook, StyleTexts)
{
    const TiffBuilder b;
    struct Case {
        QByteArray style;
        std::optional<QString> look;
    };
    // Known names are shortened, but only in their exact case: "standard" passes through
    // unchanged, as do codes such as "FL2". A blank or empty style gives no result at all.
    const Case cases[] = {
        {"Vivid", QStringLiteral("VV")}, {"ST", QStringLiteral("ST")}, {"standard", QStringLiteral("standard")},
        {"FL2", QStringLiteral("FL2")},  {"   ", std::nullopt},        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::vector<TiffEntry> note = {ascii(0xB020, c.style)};
        const auto look = CreativeLook::parse(b.exif({}, &note));
        EXPECT_EQ(look ? std::optional(look->look) : std::nullopt, c.look) << c.style.constData();
    }
    // One more than the 255 characters a text may have, so the style is dropped and with it the
    // whole result.
    const std::vector<TiffEntry> tooLong = {TiffEntry {0xB020, 2, 256, QByteArray(256, 'A')}};
    EXPECT_EQ(CreativeLook::parse(b.exif({}, &tooLong)), std::nullopt);
}

TEST(CreativeLook, MakerNoteWithoutVendorHeaderIsReadFromItsOffset)
{
    const TiffBuilder b;
    const std::vector<TiffEntry> note = {ascii(0xB020, "Sepia")};
    // The last argument builds the note without the vendor header, so its entries start right at
    // the note's offset.
    const auto look = CreativeLook::parse(b.exif({}, &note, false));
    ASSERT_TRUE(look);
    EXPECT_EQ(look->look, QStringLiteral("SE"));
}

TEST(CreativeLook, MalformedStructuresGiveNothing)
{
    const TiffBuilder b;
    const auto note = makerNote(b, "Neutral");
    const QByteArray good = b.exif({}, &note);
    ASSERT_TRUE(CreativeLook::parse(good));
    EXPECT_EQ(CreativeLook::parse(QByteArray()), std::nullopt);
    EXPECT_EQ(CreativeLook::parse(b.exif({})), std::nullopt); // no maker note
    // Every truncation of a good block parses without reading outside it.
    for (qsizetype n = 0; n < good.size(); ++n)
        (void)CreativeLook::parse(good.left(n));
    // A maker note pointer far outside the data.
    QByteArray broken = good;
    // Finds the maker note entry by its tag 0x927C and type 7, both little-endian. Tag, type and
    // count take 2 + 2 + 4 bytes, so the offset to overwrite stands 8 bytes further on.
    const qsizetype pointer = broken.indexOf(QByteArray("\x7C\x92\x07\x00", 4));
    ASSERT_GT(pointer, 0);
    broken.replace(pointer + 8, 4, b.u32(0xFFFFFFF0u));
    EXPECT_EQ(CreativeLook::parse(broken), std::nullopt);
}

TEST(CreativeLook, ReadsFilesUpToTheirFirstMebibyte)
{
    QTemporaryDir dir;
    const TiffBuilder b;
    const auto note = makerNote(b, "Portrait");
    const QByteArray block = fixture::inApp1(b.exif({}, &note));

    // Writes the bytes into the temporary folder and returns the full path, ready to be passed to
    // read.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    EXPECT_EQ(CreativeLook::read(write("look.jpg", block))->look, QStringLiteral("PT"));
    EXPECT_EQ(CreativeLook::read(write("empty.jpg", {})), std::nullopt);
    EXPECT_EQ(CreativeLook::read(dir.filePath("missing.jpg")), std::nullopt);
    // The block lies beyond the first 1,048,576 bytes.
    EXPECT_EQ(CreativeLook::read(write("late.jpg", QByteArray(CreativeLook::readLimit, 'x') + block)), std::nullopt);

    const int fd = ::open(QFile::encodeName(dir.filePath("look.jpg")).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // Moves the position off 0 first; otherwise a read that rewinds to the start would go
    // unnoticed below.
    ASSERT_EQ(::lseek(fd, 5, SEEK_SET), 5);
    EXPECT_EQ(CreativeLook::read(fd)->look, QStringLiteral("PT"));
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 5); // the descriptor's position is left alone
    ::close(fd);
    EXPECT_EQ(CreativeLook::read(-1), std::nullopt);
}

TEST(TIFFReader, OffsetTimeOriginal)
{
    const TiffBuilder b;
    EXPECT_EQ(TIFFReader::offsetTimeOriginal(b.exif({ascii(0x9011, "+09:00")})), QStringLiteral("+09:00"));
    // An empty text counts as no offset, and a capture date alone does not supply one either.
    EXPECT_EQ(TIFFReader::offsetTimeOriginal(b.exif({ascii(0x9011, "")})), std::nullopt);
    EXPECT_EQ(TIFFReader::offsetTimeOriginal(b.exif({ascii(0x9003, "2024:01:01 00:00:00")})), std::nullopt);
    EXPECT_EQ(TIFFReader::offsetTimeOriginal("not tiff"), std::nullopt);
}
