/*
 * Checks four queue sources against one table of text and rank, converting the text in both
 * directions.
 */
#include "BrimstowKit/Values/QueueSource.h"

#include <gtest/gtest.h>

using namespace kit;

TEST(QueueSourceText, RawValuesAndRanks)
{
    const std::tuple<QueueSource, const char16_t*, int> cases[] = {
        {QueueSource::now, u"now", 2},
        {QueueSource::manual, u"manual", 3},
        {QueueSource::automatic, u"auto", 4},
        {QueueSource::backup, u"backup", 4},
    };
    for (const auto& [source, text, sourceRank] : cases) {
        EXPECT_EQ(rawValue(source), QString::fromUtf16(text));
        EXPECT_EQ(queueSourceFromRaw(text), source);
        // Ranks are not unique: automatic and backup share 4.
        EXPECT_EQ(rank(source), sourceRank);
    }
    // Matching is exact, and automatic is stored as "auto", so its enumerator name is refused.
    EXPECT_EQ(queueSourceFromRaw(u"Now"), std::nullopt);
    EXPECT_EQ(queueSourceFromRaw(u"automatic"), std::nullopt);
}
