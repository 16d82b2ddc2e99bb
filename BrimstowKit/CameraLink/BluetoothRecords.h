#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>

namespace kit {

// The camera's battery at one moment, from its CC10 record.
struct BatteryReading {
    int64_t percent = 0;           // as the camera reports it, not clamped
    std::optional<bool> pluggedIn; // absent when the record does not say
    QDateTime readAt;              // when the record was decoded

    friend bool operator==(const BatteryReading&, const BatteryReading&) = default;
};

// JSON form: "percent" (integer), "pluggedIn" (Boolean, left out when absent), "readAt" (seconds
// since 2001-01-01 00:00:00 UTC). Reading needs "percent" and "readAt" of those types;
// "pluggedIn" may be missing or null. A reading that does not decode throws nlohmann's error.
void to_json(nlohmann::json& json, const BatteryReading& reading);
void from_json(const nlohmann::json& json, BatteryReading& reading);

// What one advertisement of the camera says.
struct AdvertisementState {
    uint16_t protocolVersion = 0;
    bool poweredOn = false;
    bool remotePowerEnabled = false;
    bool wifiHandoverSupported = false;
    bool pairingMode = false;
    std::optional<bool> wokenOverBluetooth; // absent without a wake item
    QByteArray payload;                     // every byte after the company identifier

    friend bool operator==(const AdvertisementState&, const AdvertisementState&) = default;
};

// The status of the camera's own access point, as raw bytes.
struct WiFiStatus {
    enum class State : uint8_t { terminated = 0, launching = 1, launched = 2, terminating = 3 };
    enum class Failure : uint8_t { none = 0, processing = 1, blocked = 2, timeout = 3, misc = 4, noMedia = 5 };

    uint8_t state = 0;
    uint8_t error = 0;

    bool isStarted() const { return state == uint8_t(State::launched) && error == uint8_t(Failure::none); }
    bool hasFailed() const { return error >= uint8_t(Failure::blocked) && error <= uint8_t(Failure::noMedia); }

    friend bool operator==(const WiFiStatus&, const WiFiStatus&) = default;
};

// The company identifier of the camera's maker as it leads manufacturer data (0x012D).
inline constexpr char cameraCompanyID[] = "\x2D\x01";

// The CC10 battery record: nothing below 14 bytes; percent at bytes 10-13 (big-endian); byte 18,
// when there, 2 for plugged in and 1 for on battery.
std::optional<BatteryReading> parseBatteryReading(const QByteArray& record, const QDateTime& at);

// Manufacturer data without its company identifier: 03 00, the protocol version (little-endian),
// two bytes, then items of a tag and a 16-bit little-endian value. Nothing when it is not the
// camera's layout.
std::optional<AdvertisementState> parseAdvertisement(const QByteArray& data);

// A CC09 record: items of a length byte L, a big-endian tag and L - 2 value bytes; the first item
// of tag 0x0001 is the Wi-Fi status. Nothing when there is none; ProtocolError when an item's
// length is below 2 or runs past the record, or the status item is too short.
std::optional<WiFiStatus> parseCameraStatus(const QByteArray& record);

// A CC06 or CC07 record: a length byte (the bytes that follow), two bytes, then an ASCII text
// padded with zero bytes. ProtocolError when the length does not match or the text is not ASCII.
QString parseWiFiCredential(const QByteArray& record);

// Each byte as two lower-case hexadecimal digits.
QStringList hexBytes(const QByteArray& bytes);

// The bytes as one run of lower-case hexadecimal digits, as log lines and messages show records.
QString hexText(const QByteArray& bytes);

} // namespace kit
