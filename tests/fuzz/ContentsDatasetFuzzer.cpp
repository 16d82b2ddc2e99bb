// libFuzzer target: any bytes given to the contents-dataset parser end in a list of files or a
// ProtocolError, never a crash, a hang or an allocation beyond the input's own size.
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/PTPSession/ContentsDataset.h"
#include "BrimstowKit/PTPSession/DatasetCursor.h"
#include "BrimstowKit/PTPSession/DeviceInfo.h"
#include "BrimstowKit/PTPSession/StorageInfo.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const QList<kit::ContentFile> files = kit::parseContentsDataset(bytes);
        // Every file record takes at least 64 bytes of the answer.
        if (qsizetype(files.size()) * 64 > bytes.size())
            __builtin_trap();
    } catch (const kit::ProtocolError&) {
    }
    // The other camera datasets share the cursor; run them over the same bytes.
    try {
        kit::DeviceInfo::parse(bytes);
    } catch (const kit::ProtocolError&) {
    }
    try {
        kit::StorageInfo::fromDataset(bytes);
    } catch (const kit::ProtocolError&) {
    }
    try {
        kit::DatasetCursor(bytes).readU64Array();
    } catch (const kit::ProtocolError&) {
    }
    return 0;
}
