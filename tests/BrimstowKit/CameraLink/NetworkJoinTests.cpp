/*
 * Checks the byte layouts of a camera's network scan records and join answers, and of the request
 * frames sent to it: a record gives a name and a tail, the tail gives band, bars and security, and
 * input that cannot be parsed or framed is expected as nullopt.
 */
#include "BrimstowKit/CameraLink/NetworkJoin.h"

#include <gtest/gtest.h>

using namespace kit;

namespace {

// Builds eight filler bytes, a length byte, the name and the tail. The length counts UTF-8 bytes,
// so "Café" gives 5; pass another length to make it disagree with the name.
QByteArray record(const QByteArray& name, const QByteArray& tail, int length = -1)
{
    return QByteArray(8, '\x7f') + char(length < 0 ? name.size() : length) + name + tail;
}

} // namespace

TEST(NetworkJoin, ScannedRecords)
{
    EXPECT_EQ(parseScannedNetwork(QByteArray(9, '\0')), std::nullopt);
    EXPECT_EQ(parseScannedNetwork(record("home", "", 0)), std::nullopt);
    EXPECT_EQ(parseScannedNetwork(record("ab", "c", 5)), std::nullopt);       // 12 bytes, name of 5 cut short
    EXPECT_EQ(parseScannedNetwork(record("\xc3\x28", "\x01")), std::nullopt); // not UTF-8
    EXPECT_EQ(parseScannedNetwork(record("Café", "")), (ScannedNetwork {QStringLiteral("Café"), QByteArray()}));
    EXPECT_EQ(parseScannedNetwork(record("home", QByteArray("\x02\x00\x00\x09", 4))),
              (ScannedNetwork {QStringLiteral("home"), QByteArray("\x02\x00\x00\x09", 4)}));
}

TEST(NetworkJoin, TailGivesBandAndSecurity)
{
    struct Case {
        QByteArray tail;
        bool is5GHz;
        int bars;
        bool secured;
    };
    // A first byte of 2 gives 5 GHz, the second is held within 1 to 4 bars (7 becomes 4), and a
    // third byte of 0 means open. Without a third byte the network counts as secured.
    const Case cases[] = {
        {QByteArray(), false, 1, true},
        {QByteArray("\x02\x00\x00", 3), true, 1, false},
        {QByteArray("\x01\x07\x03", 3), false, 4, true},
        {QByteArray("\x01\x03", 2), false, 3, true},
        {QByteArray("\x01\x02\x01", 3), false, 2, false},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.tail.toHex().toStdString());
        const ScannedNetwork network {QStringLiteral("n"), item.tail};
        EXPECT_EQ(network.is5GHz(), item.is5GHz);
        EXPECT_EQ(network.bars(), item.bars);
        EXPECT_EQ(network.secured(), item.secured);
    }
}

TEST(NetworkJoin, JoinAnswers)
{
    using Kind = AccessPointResult::Kind;
    EXPECT_EQ(parseJoinAnswer(QByteArray("\0\0\0\0", 4)), (AccessPointResult {Kind::joined, {}}));
    EXPECT_EQ(parseJoinAnswer(QByteArray("\0\0\0\x02", 4)), (AccessPointResult {Kind::notFound, {}}));
    EXPECT_EQ(parseJoinAnswer(QByteArray("\0\0\0\x03\x09", 5)), (AccessPointResult {Kind::wrongPassword, {}}));
    EXPECT_EQ(parseJoinAnswer(QByteArray("\0\0\0\x01", 4)), (AccessPointResult {Kind::other, "00000001"}));
    EXPECT_EQ(parseJoinAnswer(QByteArray("\0\0\0", 3)), (AccessPointResult {Kind::other, "000000"}));
}

TEST(NetworkJoin, RequestFrames)
{
    // The first two bytes hold the payload size plus 2, high byte first: 3 + 2 = 5. The literal is
    // split because "\x00ABC" would be read as one hex escape.
    EXPECT_EQ(frameAccessPointRequest("ABC"),
              QByteArray("\x00\x05\x00\x00"
                         "ABC",
                         7));
    EXPECT_EQ(frameAccessPointRequest(QByteArray()), QByteArray("\x00\x02\x00\x00", 4));
    // 65533 + 2 = 65535 still fits the two length bytes; one byte more does not.
    EXPECT_EQ(frameAccessPointRequest(QByteArray(65533, 'x'))->left(2), QByteArray("\xff\xff", 2));
    EXPECT_EQ(frameAccessPointRequest(QByteArray(65534, 'x')), std::nullopt);
}
