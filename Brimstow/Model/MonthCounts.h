#pragma once

#include <QDateTime>
#include <QList>

namespace app {

// Shots per calendar month over the whole library: the first instant of every month from the
// earliest shot's to the latest's, months without shots included, each with its count (made by
// countMonths). An empty library gives two empty lists.
struct MonthCounts {
    QList<QDateTime> months;
    QList<int> counts;

    friend bool operator==(const MonthCounts&, const MonthCounts&) = default;
};

} // namespace app
