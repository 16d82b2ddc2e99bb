// libFuzzer target: the camera's Bluetooth records from any bytes. Each decoder gives a value or
// a clear error and never reads past the record; the first byte picks the decoder so that one
// corpus reaches all of them.
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/CameraLink/BluetoothRecords.h"
#include "BrimstowKit/Values/SSHCredentials.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    // The fuzzer's own bytes, without a copy and so without the terminator a copy would add: the
    // sanitizer sees a read even one byte past them.
    const QByteArray record = QByteArray::fromRawData(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 5) {
    case 0: {
        const std::optional<kit::BatteryReading> reading = kit::parseBatteryReading(record, {});
        if (reading && (reading->percent < 0 || reading->percent > 0xFFFFFFFFll || record.size() < 14)) {
            __builtin_trap();
        }
        break;
    }
    case 1: {
        const std::optional<kit::AdvertisementState> state = kit::parseAdvertisement(record);
        if (state && state->payload != record) {
            __builtin_trap();
        }
        break;
    }
    case 2:
        try {
            kit::parseCameraStatus(record);
        } catch (const kit::ProtocolError&) {
        }
        break;
    case 3:
        try {
            const QString text = kit::parseWiFiCredential(record);
            if (text.size() > record.size()) {
                __builtin_trap();
            }
        } catch (const kit::ProtocolError&) {
        }
        break;
    default:
        if (const std::optional<kit::SSHCredentials> login = kit::parseSSHLogin(record)) {
            if (login->user.isEmpty() || login->password.isEmpty() || login->fingerprint.isEmpty()) {
                __builtin_trap();
            }
        }
        break;
    }
    return 0;
}
