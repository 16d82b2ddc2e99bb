/*
 * Maps each reason for stopped downloads to a translated title and message, looked up at every
 * call so that the text follows the translation installed at that time.
 */
#include "Brimstow/Values/DownloadStop.h"

#include <QCoreApplication>

namespace app {

QString title(DownloadStop stop)
{
    switch (stop) {
    case DownloadStop::noSpace:
        return QCoreApplication::translate("DownloadStop", "Not Enough Space in the Vault");
    case DownloadStop::cannotWrite:
        return QCoreApplication::translate("DownloadStop", "Can’t Write to the Vault");
    }
    // Reached only by a value outside the enumerators, which yields an empty title.
    return {};
}

QString message(DownloadStop stop)
{
    switch (stop) {
    case DownloadStop::noSpace:
        return QCoreApplication::translate(
            "DownloadStop", "Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.");
    case DownloadStop::cannotWrite:
        return QCoreApplication::translate(
            "DownloadStop", "Downloads have stopped. Check the vault, then click Resume on the Sync page.");
    }
    return {};
}

} // namespace app
