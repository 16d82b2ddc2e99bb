// libFuzzer target: the default gateway from any bytes read as rtnetlink route messages. The walk
// stays inside the bytes and answers only a gateway that a message of them carries.
#include "BrimstowKit/Platform/LocalNetwork.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The walk copies the bytes into storage of exactly their length: the sanitizer sees a read
    // even one byte past them.
    const QByteArrayView routes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QSet<QString> interfaces {QStringLiteral("eth0")};
    const auto names = [](int index) -> std::optional<QString> {
        if (index == 2)
            return QStringLiteral("eth0");
        return std::nullopt;
    };
    if (const std::optional<kit::IPv4Address> gateway = kit::gatewayFromRoutes(routes, interfaces, names)) {
        bool carried = false;
        for (size_t at = 0; at + 4 <= size && !carried; ++at)
            carried = std::memcmp(data + at, gateway->data(), 4) == 0;
        if (!carried)
            __builtin_trap();
    }
    return 0;
}
