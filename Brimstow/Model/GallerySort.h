#pragma once

#include "Brimstow/Model/ShownShots.h"

#include "BrimstowKit/Values/CameraItem.h"

#include <QHashFunctions>
#include <QList>
#include <QSettings>
#include <QString>
#include <QStringView>

#include <optional>

namespace app {

// The gallery's order. Listings are built newest first; oldestFirst is their exact reverse.
enum class GallerySort { newestFirst, oldestFirst };

// "newestFirst" or "oldestFirst", the text stored under sortOrderKey.
QString rawValue(GallerySort sort);
// Exactly one of the two raw texts; any other (other letter case included) gives none.
std::optional<GallerySort> gallerySortFromRaw(QStringView text);

inline size_t qHash(GallerySort sort, size_t seed = 0) noexcept
{
    return qHash(rawValue(sort), seed);
}

// The model's setting that keeps the order between launches.
inline const QString sortOrderKey = QStringLiteral("sortOrder");
// The stored "oldestFirst" gives oldestFirst; no value or any other text gives newestFirst. The
// model writes the order as rawValue, through its preference writes like every other preference.
GallerySort readSortOrder(const QSettings& settings);

// Sorts shots in the library's newest-first order: later local capture time first, equal times
// by key in UTF-8 byte order (utf8Before), the order the library read gives.
void sortNewestFirst(ShownShots& shots);
// Shots given newest first, in the gallery order: unchanged, or reversed for oldestFirst.
void arrange(ShownShots& newestFirstShots, GallerySort sort);

} // namespace app
