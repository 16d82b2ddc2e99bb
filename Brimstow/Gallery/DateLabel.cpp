#include "Brimstow/Gallery/DateLabel.h"

#include <QCoreApplication>
#include <QList>

namespace app {

namespace {

// One piece of a date format: a run of one pattern letter, or text between them (quoted literals
// keep their quotes).
struct Piece {
    QString text;
    bool field = false;
};

QList<Piece> pieces(const QString& format)
{
    QList<Piece> result;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype end = i + 1;
        if (c.isLetter() && c.unicode() < 128) {
            while (end < format.size() && format.at(end) == c)
                ++end;
            result.append(Piece {format.mid(i, end - i), true});
        } else {
            bool quoted = c == u'\'';
            while (end < format.size() && (quoted || !(format.at(end).isLetter() && format.at(end).unicode() < 128))) {
                if (format.at(end) == u'\'')
                    quoted = !quoted;
                ++end;
            }
            result.append(Piece {format.mid(i, end - i), false});
        }
        i = end;
    }
    return result;
}

// The locale's long date (its month written out) reduced to month, day and, when asked, year, with
// the text that stood between the fields that are left.
QString dayFormat(const QLocale& locale, bool withYear)
{
    QList<Piece> kept;
    for (const Piece& piece : pieces(locale.dateFormat(QLocale::LongFormat))) {
        if (piece.field) {
            const QChar letter = piece.text.at(0);
            if (letter == u'd' && piece.text.size() >= 3)
                continue; // the weekday
            if (letter == u'y' && !withYear)
                continue;
            if (letter != u'd' && letter != u'M' && letter != u'y')
                continue;
        } else if (!kept.isEmpty() && !kept.last().field) {
            continue; // the text after a field left out, beside the text before it
        }
        kept.append(piece);
    }
    while (!kept.isEmpty() && !kept.first().field)
        kept.removeFirst();
    while (!kept.isEmpty() && !kept.last().field)
        kept.removeLast();
    QString format;
    for (const Piece& piece : kept)
        format += piece.text;
    return format.isEmpty() ? (withYear ? QStringLiteral("MMMM d, yyyy") : QStringLiteral("MMMM d")) : format;
}

} // namespace

QString DateLabel::dayText(const QDate& day, const QDate& today, const QLocale& locale)
{
    return locale.toString(day, dayFormat(locale, day.year() != today.year()));
}

QString DateLabel::weekdayText(const QDate& day, const QLocale& locale)
{
    return locale.dayName(day.dayOfWeek(), QLocale::LongFormat);
}

QString DateLabel::countsText(int photos, int videos)
{
    QStringList parts;
    if (photos > 0)
        parts.append(QCoreApplication::translate("DateLabel", "%n photos", nullptr, photos));
    if (videos > 0)
        parts.append(QCoreApplication::translate("DateLabel", "%n videos", nullptr, videos));
    return parts.join(QStringLiteral(" \u00B7 "));
}

} // namespace app
