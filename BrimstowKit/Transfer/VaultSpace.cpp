#include "BrimstowKit/Transfer/VaultSpace.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace kit::VaultSpace {

namespace {

// a × b, or the largest value when it does not fit.
uint64_t saturatingProduct(uint64_t a, uint64_t b)
{
    uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<uint64_t>::max() : product;
}

int64_t clampedToSigned(uint64_t value)
{
    return int64_t(std::min<uint64_t>(value, uint64_t(std::numeric_limits<int64_t>::max())));
}

} // namespace

int64_t availableIn(const struct ::statvfs& volume)
{
    // Only the blocks an unprivileged writer may take: root's reserve is no room for a download.
    const uint64_t unit = volume.f_frsize != 0 ? volume.f_frsize : volume.f_bsize;
    return clampedToSigned(saturatingProduct(volume.f_bavail, unit));
}

std::optional<int64_t> available(const QString& path)
{
    assertMayBlock();
    struct ::statvfs volume {};
    if (::statvfs(QFile::encodeName(path).constData(), &volume) != 0)
        return std::nullopt;
    return availableIn(volume);
}

bool isEnough(std::optional<int64_t> available, uint64_t size)
{
    if (!available)
        return true;
    uint64_t needed = 0;
    if (__builtin_add_overflow(size, margin, &needed))
        return false;
    return uint64_t(std::max<int64_t>(*available, 0)) >= needed;
}

} // namespace kit::VaultSpace
