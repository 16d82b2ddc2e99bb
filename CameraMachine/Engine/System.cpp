/*
 * Tests names by plain character ranges, so the result does not depend on the locale;
 * System::validate uses it.
 */
#include "CameraMachine/Engine/System.h"

namespace machine {

bool isLowerCamelCase(std::string_view text)
{
    if (text.empty() || text.front() < 'a' || text.front() > 'z')
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

} // namespace machine
