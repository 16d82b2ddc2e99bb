#pragma once

#include "Brimstow/Model/GalleryFilter.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

namespace app {

// One condition that a gallery filter holds, as the filter bar shows it: an id unique within the
// filter's conditions, the chip's text, and how to take just this condition out of a filter.
struct FilterCondition {
    QString id;
    QString label;
    std::function<void(GalleryFilter&)> clear;
};

// The conditions of a gallery filter in the bar's order, and the texts of exposure values. A
// value that is not finite, not positive or above 10^12 (or a shutter time whose "1/N" would be)
// is no exposure value: it is never written as a number.
struct FilterConditions {
    static QList<FilterCondition> of(const GalleryFilter& filter, const QLocale& locale = QLocale());

    // "f/2.8"; "1/250" below half a second, else "2 s"; "ISO 100"; "35 mm". None for no value.
    static std::optional<QString> apertureText(double value, const QLocale& locale = QLocale());
    static std::optional<QString> shutterText(double seconds, const QLocale& locale = QLocale());
    static std::optional<QString> isoText(double value, const QLocale& locale = QLocale());
    static std::optional<QString> focalText(double millimetres, const QLocale& locale = QLocale());
    // A range as its bounds' texts joined by an en dash, one text when both are the same; a bound
    // with no text is left out, and a range of neither has none.
    using Format = std::optional<QString> (*)(double, const QLocale&);
    static std::optional<QString> rangeText(const GalleryFilter::Range& range, Format format,
                                            const QLocale& locale = QLocale());
    // The capture-day condition: none for any; a custom range as its months, one when the same.
    static std::optional<QString> daysText(const GalleryFilter::Days& days, const QLocale& locale = QLocale());
};

} // namespace app
