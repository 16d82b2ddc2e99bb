#pragma once

#include "BrimstowKit/Values/Version.h"

#include <QHash>
#include <QList>
#include <QString>

#include <map>

namespace app {

// Where the model builds a map from records that repeat a key, the record that came first wins.
template<typename Key, typename Value>
void keepFirst(QHash<Key, Value>& map, const Key& key, const Value& value)
{
    if (!map.contains(key))
        map.insert(key, value);
}

// A map from records in their order, keyed by keyOf(record), valued by valueOf(record).
template<typename Key, typename Record, typename KeyOf, typename ValueOf>
auto firstByKey(const QList<Record>& records, KeyOf keyOf, ValueOf valueOf)
{
    QHash<Key, std::decay_t<decltype(valueOf(records.front()))>> map;
    map.reserve(records.size());
    for (const Record& record : records)
        keepFirst(map, Key(keyOf(record)), valueOf(record));
    return map;
}

template<typename Key, typename Record, typename KeyOf>
QHash<Key, Record> firstByKey(const QList<Record>& records, KeyOf keyOf)
{
    return firstByKey<Key>(records, keyOf, [](const Record& record) -> const Record& { return record; });
}

// The paths of a shot's copies: its vault paths, and a waiting copy's path only for a version
// that has no vault path.
std::map<kit::Version, QString> copyPaths(const std::map<kit::Version, QString>& localPaths,
                                          const QHash<kit::Version, QString>& waiting);

} // namespace app
