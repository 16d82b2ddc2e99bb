#pragma once

#include "Brimstow/Model/ModelState.h"

#include <QString>

#include <cstdint>

namespace app {

// The versions of a RAW and still pair (SyncFormat::both) the shot has on the camera and the vault
// lacks; `synced` holds the vault's versions and, on a share, those waiting in the cache for upload.
Versions missingVersions(const kit::CameraItem& shot, const ModelState& state);

// A shot left on the card is one of the camera with this key, on its card, with a version missing
// from the vault; one test of it behind both the backup report's count and the camera runner's
// question.

// How many shots are left on the card.
int64_t shotsLeftOnCard(const ModelState& state, const QString& cameraKey);
// Whether none is, stopping at the first one left.
bool cardFullyBackedUp(const ModelState& state, const QString& cameraKey);

} // namespace app
