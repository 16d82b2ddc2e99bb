#pragma once

namespace app {

// Whether a window's transparent pixels show what lies behind it: a Wayland compositor always
// composites; on X11 only while a compositing manager owns the screen's _NET_WM_CM selection.
// Elsewhere (offscreen) a translucent background would show black, so the answer is false.
class WindowBackground {
public:
    static bool compositing();
};

} // namespace app
