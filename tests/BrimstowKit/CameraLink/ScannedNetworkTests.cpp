/*
 * Checks how a scanned network reads its signal bars from the tail, and that its equality and hash
 * agree, so that it can be kept in a QSet.
 */
#include "BrimstowKit/CameraLink/ScannedNetwork.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace kit;

TEST(ScannedNetwork, BarsFromTheTailsSecondByte)
{
    struct Case {
        QByteArray tail;
        int bars;
    };
    // The second byte is held within 1 to 4: 0 becomes 1 and 0xff, read as unsigned, becomes 4. A
    // tail too short to have it gives 1.
    const Case cases[] = {
        {QByteArray(), 1},
        {QByteArray("\x05", 1), 1},
        {QByteArray("\x05\x00", 2), 1},
        {QByteArray("\x00\x03", 2), 3},
        {QByteArray("\x00\x04\x09", 3), 4},
        {QByteArray("\x00\xff", 2), 4},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.tail.toHex().toStdString());
        EXPECT_EQ((ScannedNetwork {QStringLiteral("n"), item.tail}.bars()), item.bars);
    }
}

// Equal networks hash alike; the name, the tail's length and its bytes each tell them apart.
TEST(ScannedNetwork, HashesOverTheNameAndEachTailByte)
{
    // The fourth tail is the first plus a zero byte, which a comparison stopping at NUL would
    // miss.
    const ScannedNetwork networks[] = {
        {QStringLiteral("cam"), QByteArray("\x01\x03\x02", 3)},
        {QStringLiteral("cam"), QByteArray("\x01\x03\x03", 3)},
        {QStringLiteral("cam"), QByteArray("\x01\x03", 2)},
        {QStringLiteral("cam"), QByteArray("\x01\x03\x02\x00", 4)},
        {QStringLiteral("other"), QByteArray("\x01\x03\x02", 3)},
    };
    QSet<ScannedNetwork> set;
    for (const ScannedNetwork& network : networks)
        set.insert(network);
    // Equal to networks[0], so the set must stay at five.
    set.insert({QStringLiteral("cam"), QByteArray("\x01\x03\x02", 3)});
    EXPECT_EQ(set.size(), 5);
    EXPECT_EQ(qHash(networks[0], 7), qHash(ScannedNetwork {QStringLiteral("cam"), QByteArray("\x01\x03\x02", 3)}, 7));
}
