#pragma once

#include <QSet>
#include <QString>

#include <cstdint>

namespace app {

// The result of one automatic backup while the camera charges.
struct BackupReport {
    // Every shot of the batch was backed up; the camera stopped charging during the backup; some
    // shots could not be backed up.
    enum class Outcome { done, paused, incomplete };

    QString camera; // the camera's display name
    Outcome outcome = Outcome::done;
    int64_t saved = 0;
    int64_t left = 0;
    QSet<uint64_t> savedIDs; // the shots backed up, carried by the backup notification
    int64_t vanished = 0;    // shots of the batch that left the card before they were backed up

    // The notification's and the alert's body, translated for the current locale, its counts
    // written in that locale (QLocale's default); shots that left
    // the card before they were backed up are named in a sentence of their own.
    QString message() const;

    friend bool operator==(const BackupReport&, const BackupReport&) = default;

private:
    QString countedMessage() const;
};

QString title(BackupReport::Outcome outcome);

} // namespace app
