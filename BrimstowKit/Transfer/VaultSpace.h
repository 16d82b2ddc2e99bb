#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include <sys/statvfs.h>

namespace kit {

// The free space of the volume that holds the vault, judged before a download starts.
namespace VaultSpace {

// The room that must stay free beside a download: 2,000,000,000 bytes.
inline constexpr uint64_t margin = 2'000'000'000;

// The bytes an unprivileged writer may still use on the volume that holds `path`, or none when
// the volume does not tell. Blocking.
std::optional<int64_t> available(const QString& path);
// What `available` reports for a volume that statvfs described so: its blocks free to an
// unprivileged writer, the product saturated.
int64_t availableIn(const struct ::statvfs& volume);
// Whether a file of `size` bytes fits with the margin to spare; an unknown free space never stops
// a download. The sum saturates, so a size no disk can hold never fits.
bool isEnough(std::optional<int64_t> available, uint64_t size);

} // namespace VaultSpace

} // namespace kit
