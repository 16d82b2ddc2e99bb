#include "Brimstow/Model/Rankings.h"

#include <QByteArray>

#include <algorithm>
#include <tuple>
#include <vector>

namespace app {

QStringList rankedNames(const QHash<QString, int>& counts)
{
    struct Entry {
        int count;
        QByteArray bytes;
        QString name;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        entries.push_back({it.value(), it.key().toUtf8(), it.key()});
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return std::tie(b.count, a.bytes) < std::tie(a.count, b.bytes); });
    QStringList names;
    names.reserve(qsizetype(entries.size()));
    for (const Entry& entry : entries)
        names.append(entry.name);
    return names;
}

} // namespace app
