#pragma once

namespace app {

// What a preview is loaded from: a photo file of the shot in the vault, its video file in the
// vault, or, with no version in the vault, its stored thumbnail (the full file only on the camera).
enum class PreviewSourceKind { local, localVideo, camera };

} // namespace app
