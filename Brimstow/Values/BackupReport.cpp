#include "Brimstow/Values/BackupReport.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace app {

QString title(BackupReport::Outcome outcome)
{
    switch (outcome) {
    case BackupReport::Outcome::done:
        return QCoreApplication::translate("BackupReport", "Automatic Backup Complete");
    case BackupReport::Outcome::paused:
        return QCoreApplication::translate("BackupReport", "Automatic Backup Paused");
    case BackupReport::Outcome::incomplete:
        return QCoreApplication::translate("BackupReport", "Automatic Backup Incomplete");
    }
    return {};
}

namespace {

// The count a plural message chooses its form by and writes (%Ln); no batch holds more.
int countOf(int64_t count)
{
    return int(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max()));
}

} // namespace

QString BackupReport::message() const
{
    const QString counted = countedMessage();
    if (vanished <= 0)
        return counted;
    return counted + QLatin1Char(' ')
        + QCoreApplication::translate("BackupReport", "%Ln photos left the camera's card before they were backed up.",
                                      nullptr, countOf(vanished));
}

QString BackupReport::countedMessage() const
{
    // The counts are written in the language's digits and grouping (%Ln, and the locale's own for
    // the others); the name goes in after the counts, so a name holding "%2" stays text.
    const QLocale locale;
    switch (outcome) {
    case Outcome::done:
        return QCoreApplication::translate("BackupReport", "%1 backed up %Ln new photos automatically while charging.",
                                           nullptr, countOf(saved))
            .arg(camera);
    case Outcome::paused:
        return QCoreApplication::translate("BackupReport",
                                           "%1 stopped charging during the automatic backup, so the "
                                           "backup is paused. %2 backed up, %3 not yet backed up.")
            .arg(camera, locale.toString(saved), locale.toString(left));
    case Outcome::incomplete:
        return QCoreApplication::translate("BackupReport",
                                           "%1 backed up %Ln photos while charging; %2 could not be backed up.",
                                           nullptr, countOf(saved))
            .arg(camera, locale.toString(left));
    }
    return {};
}

} // namespace app
