/*
 * Orders a list of shots by rearranging its positions while the shots themselves stay put, and
 * turns the chosen order into its stored text and back. sortNewestFirst must have run, or the list
 * already be newest first, before arrange is called, since arrange only reverses.
 */
#include "Brimstow/Model/GallerySort.h"

#include "Brimstow/Model/TextOrder.h"

#include <algorithm>
#include <vector>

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
    // The type is checked before the text, so a missing value or one of another type ends here.
    if (stored.typeId() != QMetaType::QString)
        return GallerySort::newestFirst;
    return stored.toString() == rawValue(GallerySort::oldestFirst) ? GallerySort::oldestFirst
                                                                   : GallerySort::newestFirst;
}

void sortNewestFirst(ShownShots& shots)
{
    // Each shot's time is read once, and only positions move.
    struct Entry {
        uint64_t time;
        qsizetype shown;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(shots.size()));
    for (qsizetype n = 0; n < shots.size(); ++n)
        entries.push_back({shots.at(n).localTime(), n});
    std::stable_sort(entries.begin(), entries.end(), [&shots](const Entry& a, const Entry& b) {
        if (a.time != b.time)
            return a.time > b.time;
        return utf8Before(shots.at(a.shown).key, shots.at(b.shown).key);
    });
    // This copy keeps the old order while the loop overwrites the list. Positions 4, 7, 9 with
    // entries sorted to 2, 0, 1 become 9, 4, 7; without the copy, later steps would read places
    // already replaced.
    const QList<qsizetype> before = shots.positions();
    QList<qsizetype>& positions = shots.positions();
    for (size_t n = 0; n < entries.size(); ++n)
        positions[qsizetype(n)] = before.at(entries[n].shown);
}

void arrange(ShownShots& newestFirstShots, GallerySort sort)
{
    if (sort == GallerySort::oldestFirst)
        std::reverse(newestFirstShots.positions().begin(), newestFirstShots.positions().end());
}

} // namespace app
