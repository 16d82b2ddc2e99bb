#pragma once

#include <QRectF>

namespace app {

// Where a new main window opens on a display whose visible area (without panels and docks) is
// `visible`: centred, at a 3 : 2 ratio, 85 % of the visible height unless that would take more
// than 85 % of the visible width.
QRectF mainWindowPlacement(const QRectF& visible);

} // namespace app
