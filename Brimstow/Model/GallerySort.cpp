#include "Brimstow/Model/GallerySort.h"

#include <algorithm>

namespace app {

QString rawValue(GallerySort sort)
{
    return sort == GallerySort::oldestFirst ? QStringLiteral("oldestFirst") : QStringLiteral("newestFirst");
}

std::optional<GallerySort> gallerySortFromRaw(QStringView text)
{
    for (GallerySort sort : {GallerySort::newestFirst, GallerySort::oldestFirst}) {
        if (text == rawValue(sort))
            return sort;
    }
    return std::nullopt;
}

GallerySort readSortOrder(const QSettings& settings)
{
    const QVariant stored = settings.value(sortOrderKey);
    if (stored.typeId() != QMetaType::QString)
        return GallerySort::newestFirst;
    return stored.toString() == rawValue(GallerySort::oldestFirst) ? GallerySort::oldestFirst
                                                                   : GallerySort::newestFirst;
}

void writeSortOrder(QSettings& settings, GallerySort sort)
{
    settings.setValue(sortOrderKey, rawValue(sort));
}

bool newestFirst(const kit::CameraItem& a, const kit::CameraItem& b)
{
    const uint64_t left = a.localTime();
    const uint64_t right = b.localTime();
    if (left != right)
        return left > right;
    return a.key < b.key;
}

void sortNewestFirst(QList<kit::CameraItem>& shots)
{
    std::stable_sort(shots.begin(), shots.end(), newestFirst);
}

void arrange(QList<kit::CameraItem>& newestFirstShots, GallerySort sort)
{
    if (sort == GallerySort::oldestFirst)
        std::reverse(newestFirstShots.begin(), newestFirstShots.end());
}

} // namespace app
