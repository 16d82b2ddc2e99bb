// libFuzzer target: an SSDP answer, a device description and a service description from any
// bytes, split at the first two zero bytes. Whatever they say, the service URL stays on the
// answer's host and port and a camera comes only with its model and serial tail.
#include "BrimstowKit/CameraLink/CameraDiscovery.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> parts = bytes.split('\0');
    const QHostAddress source(QStringLiteral("192.168.122.1"));
    const std::optional<QUrl> location = kit::CameraDiscovery::parseReply(QString::fromUtf8(parts.value(0)), source);
    if (location && (location->scheme() != u"http" || QHostAddress(location->host()) != source))
        __builtin_trap();
    const QUrl base = location.value_or(QUrl(QStringLiteral("http://192.168.122.1:64321/dd.xml")));
    if (const std::optional<QUrl> service = kit::CameraDiscovery::serviceURL(base, QString::fromUtf8(parts.value(1)))) {
        if (service->host() != base.host() || service->port(80) != base.port(80) || service->scheme() != base.scheme())
            __builtin_trap();
    }
    if (const std::optional<kit::LANCamera> camera =
            kit::CameraDiscovery::camera(base, QString::fromUtf8(parts.value(2)))) {
        if (camera->model.isEmpty() || camera->serialTail.isEmpty() || camera->host != base.host())
            __builtin_trap();
    }
    return 0;
}
