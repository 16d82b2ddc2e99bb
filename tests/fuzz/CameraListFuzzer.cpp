// libFuzzer target: the paired-camera list's decoder from any bytes. A document that is not JSON
// or lacks its cameras array is an error; any other decodes entry by entry, and what decoded
// encodes and decodes again to the same list.
#include "BrimstowKit/CameraLink/CameraList.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kit::DecodedCameraList decoded;
    try {
        decoded = kit::decodeCameraList(nlohmann::json::parse(data, data + size));
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    kit::CameraList list = decoded.list;
    for (kit::CameraRecord& record : list.cameras) {
        if (record.ssh)
            record.ssh->password.clear();
    }
    for (kit::CameraProfile& profile : list.profiles) {
        if (profile.ssh)
            profile.ssh->password.clear();
    }
    const kit::DecodedCameraList again =
        kit::decodeCameraList(nlohmann::json::parse(kit::encodeCameraList(list).dump(2)));
    if (again.dropped != 0 || !(again.list == list))
        __builtin_trap();
    return 0;
}
