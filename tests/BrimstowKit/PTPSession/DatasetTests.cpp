/*
 * Feeds hand-made camera answers to the dataset parsers and compares the values, or the exact text
 * of the failure. DatasetCursor comes first, because its error with the offset and the bytes
 * needed is what the truncation tests of the larger datasets look for. The later tests cover the
 * bytes of outgoing requests, the texts of refused operations and the recognition of a full disk
 * behind different kinds of exception.
 */
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/PTPSession/ContentsDataset.h"
#include "BrimstowKit/PTPSession/DatasetCursor.h"
#include "BrimstowKit/PTPSession/DeviceInfo.h"
#include "BrimstowKit/PTPSession/NetworkError.h"
#include "BrimstowKit/PTPSession/OperationRefused.h"
#include "BrimstowKit/PTPSession/StorageInfo.h"
#include "BrimstowKit/PTPSession/ThumbnailKind.h"
#include "BrimstowKit/Transfer/FileWriteError.h"
#include "BrimstowKit/Transfer/OutOfSpace.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include "ContentsBuilder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

// The case tables name only the fields that matter to each case.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace kit;
using namespace testsupport;

namespace {

// Turns a ProtocolError into its text, so that a case can be one comparison. Any other exception
// passes through and fails the test, and a call that throws nothing gives a text that matches no
// expected message.
QString failure(auto&& call)
{
    try {
        call();
    } catch (const ProtocolError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

} // namespace

TEST(DatasetCursor, ReadsLittleEndianAndFailsPastTheEnd)
{
    const QByteArray data = bytes({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09});
    DatasetCursor cursor(data);
    EXPECT_EQ(cursor.readU8(), 0x01);
    EXPECT_EQ(cursor.readU16(), 0x0302);
    EXPECT_EQ(cursor.readU32(), 0x07060504u);
    // 1 + 2 + 4 bytes are read, so the offset is 7 and two of the nine bytes remain. A failed read
    // must not move the cursor: the next failure names offset 7 again, and the last two bytes can
    // still be taken.
    EXPECT_EQ(failure([&] { cursor.readU64(); }), "Incomplete dataset at offset 7, need 8 bytes.");
    EXPECT_EQ(failure([&] { cursor.take(-1); }), "Incomplete dataset at offset 7, need -1 bytes.");
    EXPECT_EQ(cursor.take(2).size(), 2);
}

TEST(DatasetCursor, ArraysAreBoundedByTheBytesPresent)
{
    QByteArray data;
    appendU32(data, 2);
    appendU64(data, 30);
    appendU64(data, 10);
    DatasetCursor cursor(data);
    // The elements keep the order in which they were sent.
    EXPECT_EQ(cursor.readU64Array(), (QList<uint64_t> {30, 10}));

    // A count of four billion in a 12-byte answer fails on the first missing element.
    QByteArray huge;
    appendU32(huge, 0xffffffff);
    appendU32(huge, 7);
    appendU32(huge, 8);
    DatasetCursor hugeCursor(huge);
    // The count takes four bytes and the two elements eight, so the third element fails at offset
    // 12. Reserving memory by the announced count would ask for 16 GiB before that.
    EXPECT_EQ(failure([&] { hugeCursor.readU32Array(); }), "Incomplete dataset at offset 12, need 4 bytes.");
    EXPECT_EQ(DatasetCursor(bytes({0, 0, 0, 0})).readU16Array().size(), 0);
}

TEST(DatasetCursor, Strings)
{
    // A count of zero is the whole string, with no terminator after it, so the 0x41 stays unread.
    DatasetCursor empty(bytes({0, 0x41}));
    EXPECT_EQ(empty.readString(), "");
    EXPECT_EQ(empty.offset(), 1);
    EXPECT_EQ(DatasetCursor(bytes({3, 'A', 0, 'B', 0, 0, 0})).readString(), "AB");
    // An unpaired surrogate becomes the replacement character; NULs at both ends go.
    EXPECT_EQ(DatasetCursor(bytes({3, 0, 0, 0x00, 0xd8, 'C', 0})).readString(), QString(QChar(0xfffd)) + "C");
    // Two units need four bytes after the count, and just two are there.
    EXPECT_EQ(failure([] {
                  DatasetCursor(bytes({2, 'A', 0})).readString();
              }),
              "Incomplete dataset at offset 1, need 4 bytes.");
}

TEST(ContentsDataset, EmptyAndTrailingBytes)
{
    const QByteArray empty = contentsDataset(1, {});
    ASSERT_EQ(empty.size(), 148);
    EXPECT_TRUE(parseContentsDataset(empty).isEmpty());
    // The contents parser accepts no bytes after the last record, whereas DeviceInfo below ignores
    // them.
    EXPECT_EQ(failure([&] { parseContentsDataset(empty + QByteArray(1, 'x')); }),
              "Sony contents dataset has 1 extra bytes.");
    EXPECT_EQ(failure([] { parseContentsDataset(contentsDataset(1, {}, 101)); }),
              "Unsupported Sony contents version 101.");
    EXPECT_EQ(failure([] { parseContentsDataset(contentsDataset(1, {{.type = 2}})); }),
              "Unsupported Sony content type 2.");
    EXPECT_EQ(failure([] { parseContentsDataset(QByteArray(1, 0)); }), "Incomplete dataset at offset 0, need 2 bytes.");
}

TEST(ContentsDataset, FilesOfContents)
{
    // The first file sets all three flags, so the second is read correctly only if 8 + 76 + 16
    // bytes of optional blocks are skipped. Its path field ends in three NULs that must go. The
    // content without files adds nothing to the result. The literal with \xff is split because the
    // C after it would otherwise be taken as another hex digit.
    std::vector<ContentRecord> contents = {
        {.type = 1,
         .id = 5,
         .created = 1000,
         .local = 2000,
         .blockLength = 12,
         .files = {{.number = 1,
                    .pathField = QByteArray("DCIM/A.ARW\0\0\0", 13),
                    .format = 0xb101,
                    .size = 300,
                    .flags = {1, 1, 1}},
                   {.number = 2, .pathField = "DCIM/A.JPG", .format = 0x3801, .size = 40}}},
        {.type = 16, .id = 6, .files = {}},
        {.type = 8,
         .id = 7,
         .created = 3,
         .local = 4,
         .files = {{.number = 1,
                    .pathField = QByteArray("M/\xff"
                                            "C.MP4")}}},
    };
    const QList<ContentFile> files = parseContentsDataset(contentsDataset(2, contents));
    ASSERT_EQ(files.size(), 3);
    // The identity holds the slot in the top byte, the file number from bit 32 and the content id
    // in the low 32 bits: slot 2, file 1 and content 5 give 0x0200000100000005.
    EXPECT_EQ(files[0], (ContentFile {"DCIM/A.ARW", 300, 0xb101, 0x0200000100000005ull, 2, 5, 1000, 2000}));
    EXPECT_EQ(files[1].path, "DCIM/A.JPG");
    EXPECT_EQ(files[1].uniqueID, 0x0200000200000005ull);
    EXPECT_EQ(files[2].path, QString("M/") + QChar(0xfffd) + "C.MP4");
    EXPECT_EQ(files[2].created, 3u);
    EXPECT_EQ(files[2].local, 4u);

    // Only the low 8 bits of the slot enter the identity.
    const QList<ContentFile> high = parseContentsDataset(contentsDataset(258, {contents[0]}));
    // 258 is 0x102, which leaves 2 in the identity, while the slot field keeps the full number.
    EXPECT_EQ(high[0].uniqueID >> 56, 2u);
    EXPECT_EQ(high[0].slot, 258u);
}

TEST(ContentsDataset, TruncatedAnywhereFailsCleanly)
{
    // The 3-byte block and the one optional block of 76 bytes put cuts inside variable parts as
    // well as inside fixed fields. Every shorter length has to fail, because a partial list would
    // look like a card with fewer files.
    const QByteArray whole =
        contentsDataset(1, {{.id = 1, .blockLength = 3, .files = {{.pathField = "X.JPG", .flags = {0, 1, 0}}}}});
    ASSERT_EQ(parseContentsDataset(whole).size(), 1);
    for (qsizetype cut = 0; cut < whole.size(); ++cut)
        EXPECT_TRUE(
            failure([&] { parseContentsDataset(whole.first(cut)); }).startsWith("Incomplete dataset at offset "))
            << cut;
}

TEST(DeviceInfo, ReadsOperationsModelAndSerial)
{
    QByteArray d(8, 0);
    d += ptpString("Sony PTP Extensions");
    d += QByteArray(2, 0);
    // One operation is sent twice and collapses in the set, while the properties stay a list in
    // the order sent. The empty array between the two must still be read for its count, or the
    // properties would start four bytes too early.
    appendU32(d, 3);
    appendU16(d, 0x9210);
    appendU16(d, 0x1001);
    appendU16(d, 0x9210);
    appendU32(d, 0);
    appendU32(d, 2);
    appendU16(d, 0xd2c7);
    appendU16(d, 0x5003);
    appendU32(d, 0);
    appendU32(d, 0);
    d += ptpString("Sony Corporation") + ptpString("ILCE-7M4") + ptpString("1.0") + ptpString(" \t0123 \t");
    const DeviceInfo info = DeviceInfo::parse(d + "trailing");
    EXPECT_EQ(info.supported, (QSet<uint16_t> {0x9210, 0x1001}));
    EXPECT_EQ(info.properties, (QList<uint16_t> {0xd2c7, 0x5003}));
    EXPECT_EQ(info.model, "ILCE-7M4");
    EXPECT_EQ(info.serialNumber, "0123");
    // Three bytes less cuts into the serial number, the last field that is read.
    EXPECT_TRUE(failure([&] { DeviceInfo::parse(d.first(d.size() - 3)); }).startsWith("Incomplete dataset at offset "));
}

TEST(StorageInfo, ReadsTheDataset)
{
    QByteArray d;
    appendU16(d, 4);
    appendU16(d, 2);
    appendU16(d, 0);
    appendU64(d, 64'000'000'000ull);
    appendU64(d, 1'000);
    appendU32(d, 7);
    d += ptpString("Card 1") + ptpString("SONY");
    const StorageInfo info = StorageInfo::fromDataset(d);
    EXPECT_EQ(info, (StorageInfo {4, 2, 0, 64'000'000'000ull, 1'000, 7, "Card 1", "SONY"}));
    // Two bytes less removes just the closing NUL of the last string, but its count still includes
    // it.
    EXPECT_TRUE(
        failure([&] { StorageInfo::fromDataset(d.first(d.size() - 2)); }).startsWith("Incomplete dataset at offset "));
}

TEST(PTPPackets, GUIDBytesAndRequests)
{
    EXPECT_EQ(ptpGUIDBytes("00112233445566778899aabbccddeeff").toHex(), "00112233445566778899aabbccddeeff");
    // 31 digits give 15 whole bytes, and the digit left over is dropped. Below, a pair that is no
    // number is left out without a zero in its place, while a sign is accepted as part of a pair:
    // +f gives 0f and -0 gives 00.
    EXPECT_EQ(ptpGUIDBytes("00112233445566778899aabbccddeef").size(), 15);
    EXPECT_EQ(ptpGUIDBytes("00zz22").toHex(), "0022");
    EXPECT_EQ(ptpGUIDBytes("+f-0").toHex(), "0f00");
    EXPECT_EQ(ptpGUIDBytes("").size(), 0);

    // The request is a 32-bit word, 1 or 2 depending on the first argument, then the 16-bit
    // operation and the 32-bit number, 10 bytes in all. Each parameter adds four bytes,
    // little-endian like the rest.
    EXPECT_EQ(operationRequest(false, 0x1001, 0, {}).toHex(), "01000000011000000000");
    EXPECT_EQ(operationRequest(true, 0x9207, 3, {0xd308, 1}).toHex(), "0200000007920300000008d3000001000000");
    const QByteArray init = initCommandRequest("00112233445566778899aabbccddeeff");
    // 16 bytes of GUID, a text of nine UTF-16 units with its NUL, and a 32-bit number. The last
    // six bytes are that NUL and 0x00010000.
    EXPECT_EQ(init.size(), 16 + 18 + 4);
    EXPECT_EQ(init.mid(16, 4).toHex(), "42007200");
    EXPECT_EQ(init.right(6).toHex(), "000000000100");
}

TEST(OperationRefused, TextNamesBothCodes)
{
    EXPECT_EQ(OperationRefused(0x9210, 0x2019).message(), "Camera operation 0x9210 returned 0x2019.");
    // Codes are padded to four digits in upper case, so 0xabc reads 0x0ABC.
    EXPECT_EQ(OperationRefused(0x100a, 0xabc).message(), "Camera operation 0x100A returned 0x0ABC.");
    EXPECT_EQ(thumbnailKindFromRaw(2), ThumbnailKind::screennail);
    EXPECT_FALSE(thumbnailKindFromRaw(3).has_value());
}

TEST(OutOfSpace, FullDiskAndQuotaAlsoWhenWrapped)
{
    const auto error = [](int code) {
        return std::make_exception_ptr(std::system_error(code, std::generic_category()));
    };
    EXPECT_TRUE(isOutOfSpace(error(ENOSPC)));
    EXPECT_TRUE(isOutOfSpace(error(EDQUOT)));
    EXPECT_FALSE(isOutOfSpace(error(EACCES)));
    // The error number decides, not the wording: the same text without a number is no full disk.
    EXPECT_FALSE(isOutOfSpace(std::make_exception_ptr(ProtocolError("No space left on device"))));
    // The kit's own errors keep the number under a message with context.
    const FileWriteError full(QStringLiteral("write"), QStringLiteral("DCIM/A.JPG"), ENOSPC);
    EXPECT_EQ(full.message(), "Cannot write DCIM/A.JPG: No space left on device.");
    EXPECT_TRUE(isOutOfSpace(std::make_exception_ptr(full)));
    EXPECT_TRUE(
        isOutOfSpace(std::make_exception_ptr(FileWriteError(QStringLiteral("close"), QStringLiteral("a"), EDQUOT))));
    EXPECT_FALSE(
        isOutOfSpace(std::make_exception_ptr(FileWriteError(QStringLiteral("write"), QStringLiteral("a"), EIO))));
    EXPECT_FALSE(
        isOutOfSpace(std::make_exception_ptr(NetworkError(QStringLiteral("send to"), QStringLiteral("h"), 1, EPIPE))));
    // A folder of the download's path that could not be made on a full disk.
    EXPECT_TRUE(isOutOfSpace(std::make_exception_ptr(VaultFiles::FolderError(ENOSPC, QStringLiteral("DCIM")))));
    EXPECT_FALSE(isOutOfSpace(std::make_exception_ptr(VaultFiles::FolderError(EACCES, QStringLiteral("DCIM")))));
    std::exception_ptr wrapped;
    try {
        try {
            throw std::system_error(EDQUOT, std::system_category());
        } catch (...) {
            // This has to run inside the handler, where the quota error is still the current
            // exception and can be attached. The outer error has no number of its own, so
            // isOutOfSpace must follow the chain inwards to find it.
            std::throw_with_nested(std::runtime_error("Cannot write the file."));
        }
    } catch (...) {
        wrapped = std::current_exception();
    }
    EXPECT_TRUE(isOutOfSpace(wrapped));
    // A null pointer holds no exception to rethrow, so it needs an answer of its own.
    EXPECT_FALSE(isOutOfSpace(nullptr));
}
