/*
 * Compares the file versions a shot has with those already synced, to tell how many shots a
 * camera's card still holds that are not fully backed up, and whether there are none.
 */
#include "Brimstow/Model/CardBackup.h"

#include <algorithm>

namespace app {

Versions missingVersions(const kit::CameraItem& shot, const ModelState& state)
{
    const Versions wanted = kit::versions(kit::SyncFormat::both);
    const Versions synced = state.synced.value(shot.id);
    Versions missing;
    // Only versions the shot has can be missing: with two wanted files and one synced, the other
    // is returned.
    for (const auto& [version, file] : shot.files) {
        if (wanted.contains(version) && !synced.contains(version))
            missing.insert(version);
    }
    return missing;
}

namespace {

bool isLeftOnCard(const kit::CameraItem& shot, const ModelState& state, const QString& cameraKey)
{
    return shot.camera == cameraKey && shot.onCard && !missingVersions(shot, state).empty();
}

} // namespace

int64_t shotsLeftOnCard(const ModelState& state, const QString& cameraKey)
{
    return std::count_if(state.items.cbegin(), state.items.cend(),
                         [&](const kit::CameraItem& shot) { return isLeftOnCard(shot, state, cameraKey); });
}

bool cardFullyBackedUp(const ModelState& state, const QString& cameraKey)
{
    // Also true when the camera has no shots in the list.
    return std::none_of(state.items.cbegin(), state.items.cend(),
                        [&](const kit::CameraItem& shot) { return isLeftOnCard(shot, state, cameraKey); });
}

} // namespace app
