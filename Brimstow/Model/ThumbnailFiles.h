#pragma once

#include "BrimstowKit/Library/FileJobs.h"

#include <QString>

namespace app {

// The vault path of the thumbnail the camera made for a video clip: the card keeps it in a
// THMBNL folder beside the clip's folder, and the vault copies the card's layout, so
// PRIVATE/M4ROOT/CLIP/C0001.MP4 gives PRIVATE/M4ROOT/THMBNL/C0001T01.JPG.
QString clipThumbnailPath(const QString& clipPath);

// Logs each file a deletion left in place, in list order: "Kept <name> <version>: <reason>".
// Callable from any thread.
void logKeptFiles(const kit::FileJobs::Pairs& results);

} // namespace app
