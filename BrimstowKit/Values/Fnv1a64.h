#pragma once

#include <QStringView>

#include <cstdint>

namespace kit {

// FNV-1a 64 over the text's UTF-8 bytes: the ids of shots and the folder names of the working
// copies of vault indexes.
uint64_t fnv1a64(QStringView text);

} // namespace kit
