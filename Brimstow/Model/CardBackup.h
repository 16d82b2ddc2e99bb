#pragma once

#include "Brimstow/Model/ModelState.h"

#include <QString>

#include <cstdint>

namespace app {

// The versions of a RAW and still pair (SyncFormat::both) the shot has on the camera and the vault
// lacks; `synced` holds the vault's versions and, on a share, those waiting in the cache for upload.
Versions missingVersions(const kit::CameraItem& shot, const ModelState& state);

// How many shots of the camera with this key are on its card with a version missing from the
// vault: none when the card is fully backed up. The one walk behind both the camera runner's
// question and the backup report's count of shots left.
int64_t shotsLeftOnCard(const ModelState& state, const QString& cameraKey);

} // namespace app
