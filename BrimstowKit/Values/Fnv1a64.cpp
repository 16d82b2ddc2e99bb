/*
 * Hashes text bytewise, multiplication wrapping modulo 2^64; empty text gives the starting value.
 */
#include "BrimstowKit/Values/Fnv1a64.h"

#include <QByteArray>

namespace kit {

uint64_t fnv1a64(QStringView text)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : text.toUtf8()) {
        // Without the cast, a signed char above 0x7F would sign-extend and flip the hash's upper
        // bits.
        hash ^= static_cast<uint8_t>(byte);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

} // namespace kit
