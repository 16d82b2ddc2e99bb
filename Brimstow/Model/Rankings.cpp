/*
 * Copies the name and count pairs into a vector, sorts that and drops the counts, since a hash
 * itself has no order to sort.
 */
#include "Brimstow/Model/Rankings.h"

#include "Brimstow/Model/TextOrder.h"

#include <algorithm>
#include <vector>

namespace app {

QStringList rankedNames(const QHash<QString, int>& counts)
{
    struct Entry {
        int count;
        QString name;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        entries.push_back({it.value(), it.key()});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // With a at 3, b at 5 and c at 3 the list is b, a, c.
        return a.count != b.count ? a.count > b.count : utf8Before(a.name, b.name);
    });
    QStringList names;
    names.reserve(qsizetype(entries.size()));
    for (const Entry& entry : entries)
        names.append(entry.name);
    return names;
}

} // namespace app
