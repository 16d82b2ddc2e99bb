#pragma once

#include <QHostAddress>
#include <QString>
#include <QUrl>

#include <optional>

namespace kit {

// A camera found on the local network: the host of its description, and what its service
// description says of it.
struct LANCamera {
    QString host;
    QString model;
    QString serialTail; // the end of the serial; usable only with exactly 8 characters
    QString wifiMAC;    // empty when the description has none

    // Whether the serial ends with this camera's 8-character tail.
    bool matches(const std::optional<QString>& serial) const;

    friend bool operator==(const LANCamera&, const LANCamera&) = default;
};

// The parsing of SSDP answers and UPnP descriptions, which come from anyone on the network.
class CameraDiscovery {
public:
    static constexpr const char* searchTarget = "urn:schemas-sony-com:service:DigitalImaging:1";

    // The search request: M-SEARCH for the search target with MX 2, lines ended by CR LF.
    static QByteArray searchRequest();

    // The LOCATION of an answer for the camera service (its ST is the search target, or its USN
    // contains it), taken only as an http URL whose host is the address the datagram came from.
    static std::optional<QUrl> parseReply(const QString& text, const QHostAddress& source);

    // The text between the first "<name>" and the next "</name>", trimmed; nothing when either
    // tag is missing or nothing is between them. A literal search: attributes, prefixes and
    // entities are not understood.
    static std::optional<QString> elementText(const QString& name, const QString& document);

    // The service description's URL: the device description's SCPDURL resolved against the
    // LOCATION, and only when it stays on the LOCATION's scheme, host and port.
    static std::optional<QUrl> serviceURL(const QUrl& location, const QString& deviceDescription);

    // The camera a service description describes; nothing without its model or serial tail.
    static std::optional<LANCamera> camera(const QUrl& location, const QString& serviceDescription);
};

} // namespace kit
