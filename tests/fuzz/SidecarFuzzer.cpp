// Rewrites arbitrary bytes as a present sidecar. A result must be well-formed XML that carries
// the rating; anything else must be a clean error.
#include "BrimstowKit/Shots/XMPSidecar.h"

#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray out;
    try {
        out = kit::XMPSidecar::applyRating(3, bytes);
    } catch (const kit::Error&) {
        return 0;
    }
    QXmlStreamReader check(out);
    while (!check.atEnd())
        check.readNext();
    if (check.hasError() || !out.contains("Rating=\"3\""))
        std::abort();
    return 0;
}
