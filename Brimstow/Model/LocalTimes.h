#pragma once

#include "BrimstowKit/Values/CameraItem.h"

#include <QList>

#include <cstdint>

namespace app {

// A shot's local capture time in milliseconds since 1970 (CameraItem::localTime; a time past what
// a date can hold stays the latest one).
int64_t localMilliseconds(const kit::CameraItem& shot);

// Each shot's local time, position by position: a pass over a whole library then reads one flat
// list instead of every shot's files. The model builds it once per library read, beside its list
// of shots, and replaces both together, so that the list always matches the shots position by
// position; passingShots and countMonths take it instead of reading the shots' files, and the
// gallery's listing work is fast only because it is not rebuilt per listing.
QList<int64_t> localTimes(const QList<kit::CameraItem>& shots);

} // namespace app
