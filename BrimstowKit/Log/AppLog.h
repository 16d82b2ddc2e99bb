#pragma once

#include "BrimstowKit/Base/Error.h"

#include <QDebug>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace kit {

// How appLog joins its items and ends the printed line. Callers across the program use the
// defaults; the log file always ends a line with a line feed.
struct LogStyle {
    QString separator = QStringLiteral(" ");
    QString terminator = QStringLiteral("\n");
};

// Appends one time-stamped line to the log file. Never fails; callable from any thread.
void appendLogLine(const QString& text);

namespace detail {

void printLogText(const QString& text, const QString& terminator);

// The textual description of one logged value.
template<typename T>
QString logDescription(const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    } else if constexpr (std::is_convertible_v<const T&, QString>) {
        return QString(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        const std::string_view text(value);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    } else if constexpr (std::is_same_v<T, char>) {
        return QString(QLatin1Char(value));
    } else if constexpr (std::is_integral_v<T>) {
        return QString::number(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    } else if constexpr (std::is_base_of_v<std::exception, T>) {
        return errorText(value);
    } else {
        QString text;
        QDebug(&text).noquote().nospace() << value;
        return text;
    }
}

} // namespace detail

// The one log of the application, without levels: describes each item, joins the descriptions
// with the separator, prints the text and the terminator to standard output, and appends the text
// as one time-stamped line to the log file. Never fails; callable from any thread.
template<typename... Items>
void appLog(const LogStyle& style, const Items&... items)
{
    QStringList descriptions;
    (descriptions.append(detail::logDescription(items)), ...);
    const QString text = descriptions.join(style.separator);
    detail::printLogText(text, style.terminator);
    appendLogLine(text);
}

template<typename... Items>
void appLog(const Items&... items)
{
    appLog(LogStyle {}, items...);
}

// A log line that counts something, in the singular for one: `one` as it is, or `many` with the
// count as %1 ("1 file was left out." or "%1 files were left out.").
QString countedLine(qsizetype count, const QString& one, const QString& many);

} // namespace kit
