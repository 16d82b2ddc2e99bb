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
// entry whose cost alone exceeds the bound is not kept. Safe for use from any thread.
class MemoryCache {
public:
    MemoryCache(qsizetype countLimit, int64_t costLimit);

    // The image under the key (a null image when there is none); counts as a use.
    QImage object(const QString& key);
    // Stores the image under the key, replacing what was there.
    void insert(const QString& key, const QImage& image, int64_t cost);
    void remove(const QString& key);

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

    const qsizetype m_countLimit;
    const int64_t m_costLimit;
    mutable std::mutex m_lock;
    Entries m_entries; // most recently used first
    QHash<QString, Entries::iterator> m_index;
    int64_t m_cost = 0;
};

} // namespace app
