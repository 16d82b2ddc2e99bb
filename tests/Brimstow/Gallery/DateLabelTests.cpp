// The texts of a day's label: the day with the year only outside the current year, the weekday,
// and the counts of photos and videos.
#include "Brimstow/Gallery/DateLabel.h"

#include <gtest/gtest.h>

using app::DateLabel;

TEST(DateLabel, DayTextShowsTheYearOnlyForAnotherYear)
{
    // Each locale's own way of writing a date of the month and day (and year) alone, with the
    // words and signs it puts around the fields it keeps and none of those of the fields left out.
    const QDate today(2026, 12, 29);
    struct Case {
        QLocale locale;
        const char16_t* thisYear;
        const char16_t* otherYear;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), u"March 5", u"March 5, 2023"},
        {QLocale(QLocale::German, QLocale::Germany), u"5. M\u00E4rz", u"5. M\u00E4rz 2023"},
        {QLocale(QLocale::Japanese, QLocale::Japan), u"3\u67085\u65E5", u"2023\u5E743\u67085\u65E5"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), u"5 de mar\u00E7o", u"5 de mar\u00E7o de 2023"},
        {QLocale::c(), u"March 5", u"March 5, 2023"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateLabel::dayText(QDate(2026, 3, 5), today, c.locale), QString::fromUtf16(c.thisYear))
            << c.locale.name().toStdString();
        EXPECT_EQ(DateLabel::dayText(QDate(2023, 3, 5), today, c.locale), QString::fromUtf16(c.otherYear))
            << c.locale.name().toStdString();
    }
    EXPECT_EQ(DateLabel::weekdayText(QDate(2023, 3, 5), QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("Sunday"));
}

TEST(DateLabel, CountsTextLeavesOutWhatIsNone)
{
    struct Case {
        int photos, videos;
        const char16_t* text;
    } cases[] = {
        {3, 2, u"3 photos \u00B7 2 videos"},
        {4, 0, u"4 photos"},
        {0, 1, u"1 video"},
        {0, 0, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateLabel::countsText(c.photos, c.videos), QString::fromUtf16(c.text)) << c.photos << "/" << c.videos;
    }
}

TEST(DateLabel, CountsTextWritesTheCountsInTheLocalesWay)
{
    // The default locale, which the application sets from the language chosen, groups the digits.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DateLabel::countsText(12345, 1200), QStringLiteral("12.345 photos \u00B7 1.200 videos"));
    QLocale::setDefault(before);
}
