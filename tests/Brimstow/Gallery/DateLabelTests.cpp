// The texts of a day's label: the day with the year only outside the current year, the weekday,
// and the counts of photos and videos.
#include "Brimstow/Gallery/DateLabel.h"

#include <gtest/gtest.h>

using app::DateLabel;

TEST(DateLabel, DayTextShowsTheYearOnlyForAnotherYear)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDate today(2026, 12, 29);
    EXPECT_EQ(DateLabel::dayText(QDate(2026, 3, 5), today, english), QStringLiteral("March 5"));
    EXPECT_EQ(DateLabel::dayText(QDate(2023, 3, 5), today, english), QStringLiteral("March 5, 2023"));
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(DateLabel::dayText(QDate(2026, 3, 5), today, german), QStringLiteral("5. März"));
    EXPECT_EQ(DateLabel::dayText(QDate(2023, 3, 5), today, german), QStringLiteral("5. März 2023"));
    EXPECT_EQ(DateLabel::weekdayText(QDate(2023, 3, 5), english), QStringLiteral("Sunday"));
}

TEST(DateLabel, CountsTextLeavesOutWhatIsNone)
{
    struct Case {
        int photos, videos;
        const char16_t* text;
    } cases[] = {
        {3, 2, u"3 photos \u00B7 2 videos"},
        {4, 0, u"4 photos"},
        {0, 1, u"1 videos"},
        {0, 0, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateLabel::countsText(c.photos, c.videos), QString::fromUtf16(c.text)) << c.photos << "/" << c.videos;
    }
}
