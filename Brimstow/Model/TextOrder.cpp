#include "Brimstow/Model/TextOrder.h"

#include <algorithm>

namespace app {

namespace {

// A UTF-16 unit moved so that units compare in code point order: surrogates (which stand for code
// points past U+FFFF) go above every other unit.
char16_t inCodePointOrder(char16_t unit) noexcept
{
    if (unit < 0xD800)
        return unit;
    return unit >= 0xE000 ? char16_t(unit - 0x800) : char16_t(unit + 0x2000);
}

} // namespace

bool utf8Before(QStringView a, QStringView b) noexcept
{
    return std::lexicographical_compare(
        a.utf16(), a.utf16() + a.size(), b.utf16(), b.utf16() + b.size(),
        [](char16_t x, char16_t y) { return inCodePointOrder(x) < inCodePointOrder(y); });
}

} // namespace app
