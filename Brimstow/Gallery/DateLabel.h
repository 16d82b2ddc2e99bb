#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace app {

// The texts of a day's label, shown over each day section, in the floating day label and in the
// rows of the date list: the day, its weekday and its counts. Days are calendar days of the
// gallery's GMT calendar.
struct DateLabel {
    // The month in full and the day of month, as the locale writes a date of just those (its order,
    // words and separators); with the year only when the day is not in `today`'s year.
    static QString dayText(const QDate& day, const QDate& today, const QLocale& locale = QLocale());
    // The abbreviated month and the year, in the locale's order for those two fields.
    static QString monthText(const QDate& day, const QLocale& locale = QLocale());
    // The year and the month as two digits, numeric only, in the locale's order ("03/2024").
    static QString numericMonthText(const QDate& day, const QLocale& locale = QLocale());
    static QString weekdayText(const QDate& day, const QLocale& locale = QLocale());
    // "3 photos · 2 videos", leaving out a kind of which there is none; empty with neither.
    static QString countsText(int photos, int videos);
};

} // namespace app
