#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace app {

// The names of a statistics count, most frequent first; names of equal count by their UTF-8 bytes (utf8Before),
// so the same counts always give the same list whatever order the map holds them in.
QStringList rankedNames(const QHash<QString, int>& counts);

} // namespace app
