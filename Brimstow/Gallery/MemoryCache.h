#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <cstdint>
#include <list>
#include <mutex>

namespace app {

// Decoded images by key, bounded by a number of entries and by a total cost; when an insert goes
// past either bound, the entries used least recently are dropped until both hold again. An
// entry whose cost alone exceeds the bound is not kept. The cost bound may be lowered below the
// limit the cache was made with (and raised again up to it), as what is worth keeping changes.
// Safe for use from any thread.
class MemoryCache {
public:
    MemoryCache(qsizetype countLimit, int64_t costLimit);

    // The image under the key (a null image when there is none); counts as a use.
    QImage object(const QString& key);
    // Stores the image under the key, replacing what was there.
    void insert(const QString& key, const QImage& image, int64_t cost);
    void remove(const QString& key);

    // The cost bound from now on, within 0 and the cache's cost limit; a lower one drops the
    // entries used least recently until the total fits.
    void setCostBound(int64_t bound);
    int64_t costBound() const;

    qsizetype count() const;
    int64_t totalCost() const;

private:
    struct Entry {
        QString key;
        QImage image;
        int64_t cost = 0;
    };
    using Entries = std::list<Entry>;

    void dropLocked(Entries::iterator entry);
    // Drops the entries used least recently until both bounds hold.
    void fitLocked();

    const qsizetype m_countLimit;
    const int64_t m_costLimit;
    mutable std::mutex m_lock;
    int64_t m_costBound;
    Entries m_entries; // most recently used first
    QHash<QString, Entries::iterator> m_index;
    int64_t m_cost = 0;
};

} // namespace app
