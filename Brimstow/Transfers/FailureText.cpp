/*
 * Turns a download failure into the translated sentence shown for the shot, and a skip error into
 * the matching kind of failure.
 */
#include "Brimstow/Transfers/FailureText.h"

#include "BrimstowKit/Transfer/DownloadErrors.h"

#include <QCoreApplication>

namespace app {

QString text(FailureText failure)
{
    switch (failure) {
    case FailureText::conflict:
        return QCoreApplication::translate(
            "Downloads", "A different file with this name is already in the vault, so this photo was skipped.");
    case FailureText::badData:
        return QCoreApplication::translate("Downloads", "The camera sent bad data for this photo, so it was skipped.");
    case FailureText::unfinished:
        return QCoreApplication::translate(
            "Downloads", "An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.");
    case FailureText::notRecorded:
        return QCoreApplication::translate(
            "Downloads", "Saved, but the library could not record it. Check and Repair records it again.");
    }
    // Reached only with a value that is none of the enumerators; the switch has no default, so
    // compilers can warn when a new one lacks a text.
    return {};
}

// The dynamic type decides. Any skip that is neither a conflict nor bad data counts as unfinished,
// so a new subclass needs its own test before the last line.
FailureText failureOf(const kit::DownloadSkip& skip)
{
    if (dynamic_cast<const kit::DownloadConflict*>(&skip))
        return FailureText::conflict;
    if (dynamic_cast<const kit::DownloadBadData*>(&skip))
        return FailureText::badData;
    return FailureText::unfinished;
}

} // namespace app
