#include "BrimstowKit/CameraLink/ScannedNetwork.h"

#include <gtest/gtest.h>

using namespace kit;

TEST(ScannedNetwork, BarsFromTheTailsSecondByte)
{
    struct Case {
        QByteArray tail;
        int bars;
    };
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
