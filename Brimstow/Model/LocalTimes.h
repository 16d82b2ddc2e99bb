#pragma once

#include "BrimstowKit/Values/CameraItem.h"

#include <QList>

#include <cstdint>

namespace app {

// A shot's local capture time in milliseconds since 1970 (CameraItem::localTime; a time past what
// a date can hold stays the latest one).
int64_t localMilliseconds(const kit::CameraItem& shot);

// Each shot's local time, taken once: a pass over a whole library then reads one flat list
// instead of every shot's files.
QList<int64_t> localTimes(const QList<kit::CameraItem>& shots);

} // namespace app
