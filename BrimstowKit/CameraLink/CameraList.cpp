#include "BrimstowKit/CameraLink/CameraList.h"

#include <algorithm>

namespace kit {

const CameraRecord* CameraList::record(const QUuid& id) const
{
    const auto found =
        std::find_if(records.cbegin(), records.cend(), [&id](const CameraRecord& r) { return r.id == id; });
    return found == records.cend() ? nullptr : &*found;
}

const CameraRecord* CameraList::record(const QString& cameraKey) const
{
    const auto found = std::find_if(records.cbegin(), records.cend(),
                                    [&cameraKey](const CameraRecord& r) { return r.cameraKey == cameraKey; });
    return found == records.cend() ? nullptr : &*found;
}

const CameraRecord* CameraList::activeRecord() const
{
    return active ? record(*active) : nullptr;
}

void CameraList::remove(const QUuid& id)
{
    const auto found =
        std::find_if(records.cbegin(), records.cend(), [&id](const CameraRecord& r) { return r.id == id; });
    if (found == records.cend())
        return;
    const qsizetype position = found - records.cbegin();
    records.removeAt(position);
    if (active != id)
        return;
    if (records.isEmpty())
        active.reset();
    else
        active = records[std::min(position, records.size() - 1)].id;
}

QString CameraList::displayName(const CameraRecord& record, bool raw)
{
    if (!raw && record.nickname && !record.nickname->isEmpty())
        return *record.nickname;
    return record.name;
}

} // namespace kit
