#include "Brimstow/Values/BackupReport.h"

#include <QCoreApplication>
#include <QLocale>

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

QString BackupReport::message() const
{
    const QString counted = countedMessage();
    if (vanished <= 0)
        return counted;
    const QString gone = vanished == 1
        ? QCoreApplication::translate("BackupReport", "1 photo left the camera's card before it was backed up.")
        : QCoreApplication::translate("BackupReport", "%1 photos left the camera's card before they were backed up.")
              .arg(QLocale().toString(vanished));
    return counted + QLatin1Char(' ') + gone;
}

QString BackupReport::countedMessage() const
{
    // The name and the counts go in with one multi-argument arg(), so a name holding "%2" stays text;
    // the counts are written in the language's digits and grouping.
    const QLocale locale;
    const QString savedText = locale.toString(saved);
    const QString leftText = locale.toString(left);
    switch (outcome) {
    case Outcome::done:
        return QCoreApplication::translate("BackupReport", "%1 backed up %2 new photos automatically while charging.")
            .arg(camera, savedText);
    case Outcome::paused:
        return QCoreApplication::translate("BackupReport",
                                           "%1 stopped charging during the automatic backup, so the "
                                           "backup is paused. %2 backed up, %3 not yet backed up.")
            .arg(camera, savedText, leftText);
    case Outcome::incomplete:
        return QCoreApplication::translate("BackupReport",
                                           "%1 backed up %2 photos while charging; %3 could not be backed up.")
            .arg(camera, savedText, leftText);
    }
    return {};
}

} // namespace app
