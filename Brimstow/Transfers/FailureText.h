#pragma once

#include <QString>

namespace kit {
class DownloadSkip;
}

namespace app {

// The texts a shot shows when it could not be downloaded, translated for the current locale.
enum class FailureText { conflict, badData, unfinished, notRecorded };

QString text(FailureText failure);
// The text of a file the download skipped: a file in its way, the camera's bad data, or else an
// unfinished copy that cannot be safely replaced.
FailureText failureOf(const kit::DownloadSkip& skip);

} // namespace app
