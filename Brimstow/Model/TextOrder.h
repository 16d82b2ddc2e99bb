#pragma once

#include <QStringView>

namespace app {

// Whether a comes before b in the order of their UTF-8 bytes, which is the order of their code
// points and the order SQLite gives texts; it differs from QString's UTF-16 order for characters
// past U+FFFF against those from U+E000 to U+FFFF. Nothing is converted.
bool utf8Before(QStringView a, QStringView b) noexcept;

} // namespace app
