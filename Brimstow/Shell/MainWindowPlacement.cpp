#include "Brimstow/Shell/MainWindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace app {

QRectF mainWindowPlacement(const QRectF& visible)
{
    const double maxHeight = 0.85 * visible.height();
    const double h = std::min(0.85 * visible.width() * 2 / 3, maxHeight);
    // std::round takes halves away from zero; the width comes from the unrounded height.
    const double width = std::round(1.5 * h);
    const double height = std::round(h);
    const QPointF centre = visible.center();
    return {centre.x() - width * 0.5, centre.y() - height * 0.5, width, height};
}

} // namespace app
