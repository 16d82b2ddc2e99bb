#pragma once

#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/ContentFile.h"
#include "BrimstowKit/Values/Version.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <set>
#include <utility>

namespace app {

using VersionSet = std::set<kit::Version>;

// The versions of one shot to copy from the camera, in the order they are copied: its queued
// versions not yet in the vault that have a camera file, smallest file first, files of equal size
// in version order (raw, still, video), so the same queue always gives the same order. The sum of
// their sizes is the shot's total byte count (orderTotal).
QList<std::pair<kit::Version, kit::ContentFile>> downloadOrder(const kit::CameraItem& shot,
                                                               const QHash<uint64_t, VersionSet>& queue,
                                                               const QHash<uint64_t, VersionSet>& synced);
uint64_t orderTotal(const QList<std::pair<kit::Version, kit::ContentFile>>& order);

} // namespace app
