/*
 * Decodes the camera's byte records and advertisements into plain values, and turns battery
 * readings into JSON and back. The parsers share no state and check lengths before they index,
 * since byteAt leaves the range to its caller. Input that does not fit gives an empty optional in
 * some parsers and a ProtocolError in others.
 */
#include "BrimstowKit/CameraLink/BluetoothRecords.h"

#include "BrimstowKit/Base/ProtocolError.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace kit {

namespace {

// 2001-01-01 00:00:00 UTC in seconds since 1970, the date origin of the paired-camera list.
constexpr double referenceDate = 978307200.0;

// Plain char may be signed; the cast keeps 0xFF at 255 instead of -1 in the shifts and
// comparisons.
uint8_t byteAt(const QByteArray& bytes, qsizetype index)
{
    return uint8_t(bytes[index]);
}

} // namespace

void to_json(nlohmann::json& json, const BatteryReading& reading)
{
    json = nlohmann::json::object();
    json["percent"] = reading.percent;
    if (reading.pluggedIn) {
        json["pluggedIn"] = *reading.pluggedIn;
    }
    // One second after the origin is 978307201000 ms since 1970 and is stored as 1.0.
    json["readAt"] = double(reading.readAt.toMSecsSinceEpoch()) / 1000.0 - referenceDate;
}

void from_json(const nlohmann::json& json, BatteryReading& reading)
{
    const nlohmann::json& percent = json.at("percent");
    const nlohmann::json& readAt = json.at("readAt");
    if (!percent.is_number_integer() || !readAt.is_number()) {
        throw nlohmann::json::type_error::create(302, "battery reading needs an integer percent and a number readAt",
                                                 &json);
    }
    // Decoding into a local leaves the caller's reading untouched when get<bool>() throws.
    BatteryReading decoded;
    decoded.percent = percent.get<int64_t>();
    if (const auto plugged = json.find("pluggedIn"); plugged != json.end() && !plugged->is_null()) {
        decoded.pluggedIn = plugged->get<bool>();
    }
    const double seconds = readAt.get<double>() + referenceDate;
    // Rounding, not truncation, brings back a millisecond that the arithmetic in double left just
    // below its whole value.
    decoded.readAt = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), Qt::UTC);
    reading = std::move(decoded);
}

std::optional<BatteryReading> parseBatteryReading(const QByteArray& record, const QDateTime& at)
{
    if (record.size() < 14) {
        return std::nullopt;
    }
    BatteryReading reading;
    // Bytes 00 00 00 55 give 85. The unsigned type keeps a first byte of 0x80 or more from making
    // the result negative.
    reading.percent = int64_t((uint32_t(byteAt(record, 10)) << 24) | (uint32_t(byteAt(record, 11)) << 16)
                              | (uint32_t(byteAt(record, 12)) << 8) | uint32_t(byteAt(record, 13)));
    if (record.size() >= 19) {
        // Any other value leaves pluggedIn absent, as a record of 14 to 18 bytes does.
        if (byteAt(record, 18) == 2) {
            reading.pluggedIn = true;
        } else if (byteAt(record, 18) == 1) {
            reading.pluggedIn = false;
        }
    }
    reading.readAt = at;
    return reading;
}

std::optional<AdvertisementState> parseAdvertisement(const QByteArray& data)
{
    if (data.size() < 6 || byteAt(data, 0) != 0x03 || byteAt(data, 1) != 0x00) {
        return std::nullopt;
    }
    AdvertisementState state;
    state.protocolVersion = uint16_t(byteAt(data, 2) | (uint16_t(byteAt(data, 3)) << 8));
    std::optional<uint8_t> power;
    std::optional<uint8_t> pairing;
    std::optional<uint8_t> wake;
    // A tail of one or two bytes is ignored, and a repeated tag overwrites the earlier item. Only
    // the low byte of each value is looked at.
    for (qsizetype offset = 6; offset + 3 <= data.size(); offset += 3) {
        const uint8_t low = byteAt(data, offset + 1);
        switch (byteAt(data, offset)) {
        case 0x21:
            power = low;
            break;
        case 0x22:
            pairing = low;
            break;
        case 0x23:
            wake = low;
            break;
        default:
            break;
        }
    }
    if (power) {
        state.remotePowerEnabled = (*power & 0x80) != 0;
        state.poweredOn = (*power & 0x40) != 0;
        state.wifiHandoverSupported = (*power & 0x20) != 0;
    }
    state.pairingMode = pairing && (*pairing & 0x40) != 0;
    if (wake) {
        // The two bits are compared together: 0x20 gives false, while 0x00, 0x40 and 0x60 give
        // true.
        state.wokenOverBluetooth = (*wake & 0x60) != 0x20;
    }
    state.payload = data;
    return state;
}

std::optional<WiFiStatus> parseCameraStatus(const QByteArray& record)
{
    const qsizetype size = record.size();
    qsizetype offset = 0;
    while (size - offset >= 3) {
        const qsizetype length = byteAt(record, offset);
        // The length does not count its own byte, so an item takes length + 1 bytes. In 04 00 01
        // 02 00 the length 4 fills the record of 5 exactly, the tag is 0x0001, the state 2 and the
        // error 0.
        if (length < 2 || offset + length + 1 > size) {
            throw ProtocolError(QStringLiteral("Invalid camera status record length."));
        }
        const uint16_t tag = uint16_t((uint16_t(byteAt(record, offset + 1)) << 8) | byteAt(record, offset + 2));
        if (tag == 0x0001) {
            if (length < 4) {
                throw ProtocolError(QStringLiteral("Incomplete Wi-Fi status record."));
            }
            return WiFiStatus {byteAt(record, offset + 3), byteAt(record, offset + 4)};
        }
        offset += length + 1;
    }
    return std::nullopt;
}

QString parseWiFiCredential(const QByteArray& record)
{
    if (record.size() < 4 || qsizetype(byteAt(record, 0)) + 1 != record.size()) {
        throw ProtocolError(QStringLiteral("Invalid Wi-Fi credential record length."));
    }
    qsizetype end = record.size();
    // Stopping at 3 keeps the header out of the text: 06 00 00 61 62 00 00 ends at 5 and gives
    // "ab", and a text of zero bytes alone gives an empty string.
    while (end > 3 && record[end - 1] == '\0') {
        --end;
    }
    const QByteArray text = record.sliced(3, end - 3);
    for (const char c : text) {
        if (uint8_t(c) >= 0x80) {
            throw ProtocolError(QStringLiteral("Wi-Fi credential is not ASCII."));
        }
    }
    return QString::fromLatin1(text);
}

QStringList hexBytes(const QByteArray& bytes)
{
    QStringList digits;
    digits.reserve(bytes.size());
    for (const char c : bytes) {
        digits.append(QString::fromLatin1(QByteArray(1, c).toHex()));
    }
    return digits;
}

QString hexText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace kit
