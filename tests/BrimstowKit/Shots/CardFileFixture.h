#pragma once

#include "BrimstowKit/Values/ContentFile.h"

namespace fixture {

// A camera's file as its card listing reports it.
inline kit::ContentFile cardFile(const QString& path, uint64_t size, uint64_t created, uint64_t local,
                                 uint32_t contentID = 7, uint32_t slot = 1)
{
    kit::ContentFile f;
    f.path = path;
    f.size = size;
    f.created = created;
    f.local = local;
    f.slot = slot;
    f.contentID = contentID;
    return f;
}

} // namespace fixture
