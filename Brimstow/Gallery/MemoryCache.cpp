/*
 * Pairs a list in order of use with a hash from key to list position, so that finding, promoting
 * and removing an entry needs no walk through the list. The public methods take the lock
 * themselves; fitLocked and dropLocked expect it held, as the mutex is not recursive.
 */
#include "Brimstow/Gallery/MemoryCache.h"

#include <algorithm>

namespace app {

MemoryCache::MemoryCache(qsizetype countLimit, int64_t costLimit)
    : m_countLimit(countLimit), m_costLimit(costLimit), m_costBound(costLimit)
{
}

QImage MemoryCache::object(const QString& key)
{
    const std::lock_guard guard(m_lock);
    const auto found = m_index.constFind(key);
    if (found == m_index.cend())
        return {};
    // Splicing relinks the node without copying it, so the iterator held in the index stays valid.
    m_entries.splice(m_entries.begin(), m_entries, *found);
    return (*found)->image;
}

void MemoryCache::insert(const QString& key, const QImage& image, int64_t cost)
{
    const std::lock_guard guard(m_lock);
    // The old entry goes before the cost is checked: a replacement that is too costly leaves the
    // key empty, not with its former image.
    if (const auto found = m_index.constFind(key); found != m_index.cend())
        dropLocked(*found);
    if (cost > m_costBound)
        return;
    m_entries.push_front(Entry {key, image, cost});
    m_index.insert(key, m_entries.begin());
    m_cost += cost;
    fitLocked();
}

void MemoryCache::setCostBound(int64_t bound)
{
    const std::lock_guard guard(m_lock);
    m_costBound = std::clamp<int64_t>(bound, 0, m_costLimit);
    fitLocked();
}

int64_t MemoryCache::costBound() const
{
    const std::lock_guard guard(m_lock);
    return m_costBound;
}

void MemoryCache::remove(const QString& key)
{
    const std::lock_guard guard(m_lock);
    if (const auto found = m_index.constFind(key); found != m_index.cend())
        dropLocked(*found);
}

qsizetype MemoryCache::count() const
{
    const std::lock_guard guard(m_lock);
    return m_index.size();
}

int64_t MemoryCache::totalCost() const
{
    const std::lock_guard guard(m_lock);
    return m_cost;
}

void MemoryCache::fitLocked()
{
    // With a cost bound of 100, entries of 40 (oldest) and 50 and a new one of 30 make 120;
    // dropping the 40 leaves 80.
    while (m_entries.size() > std::size_t(m_countLimit) || m_cost > m_costBound)
        dropLocked(std::prev(m_entries.end()));
}

void MemoryCache::dropLocked(Entries::iterator entry)
{
    // The cost and key are read from the entry, so it is erased last.
    m_cost -= entry->cost;
    m_index.remove(entry->key);
    m_entries.erase(entry);
}

} // namespace app
