#pragma once

namespace app {

// How one attempt at a thumbnail ended: made; the file cannot be read as an image; not possible
// now, left for later.
enum class Made { made, damaged, later };

} // namespace app
