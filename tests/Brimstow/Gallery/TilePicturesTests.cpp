// What a tile's two pictures were last asked for.
#include "Brimstow/Gallery/TilePictures.h"

#include <gtest/gtest.h>

namespace {

TEST(TilePictures, EachPictureKeepsItsOwnAddress)
{
    app::TilePictures asked;
    const QString first = QStringLiteral("image://thumbnail/1/a");
    const QString second = QStringLiteral("image://thumbnail/2/a");
    // Nothing has been asked for yet, so even picture 0 holds no address.
    EXPECT_FALSE(asked.holds(0, first));

    asked.setAsked(0, first);
    asked.setAsked(1, second);
    EXPECT_TRUE(asked.holds(0, first));
    // Crossed over on purpose: one address shared by both pictures would make the last one set
    // answer for either index.
    EXPECT_FALSE(asked.holds(0, second));
    EXPECT_TRUE(asked.holds(1, second));
    EXPECT_FALSE(asked.holds(1, first));

    // A picture given up holds nothing, and the other keeps its address.
    asked.setAsked(0, QString());
    EXPECT_FALSE(asked.holds(0, first));
    EXPECT_TRUE(asked.holds(1, second));
}

TEST(TilePictures, AnIndexOutsideTheTwoPicturesNeitherHoldsNorChangesThem)
{
    app::TilePictures asked;
    const QString address = QStringLiteral("image://thumbnail/1/a");
    // Both pictures get the same address, so a write through a wrong index that landed on either
    // one would show in the last two checks.
    asked.setAsked(0, address);
    asked.setAsked(1, address);
    for (const int index : {-1, 2, 100}) {
        asked.setAsked(index, QString());
        EXPECT_FALSE(asked.holds(index, address)) << index;
        // Even the empty address just passed in is not held there.
        EXPECT_FALSE(asked.holds(index, QString())) << index;
    }
    EXPECT_TRUE(asked.holds(0, address));
    EXPECT_TRUE(asked.holds(1, address));
}

} // namespace
