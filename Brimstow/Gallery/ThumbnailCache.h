#pragma once

#include "Brimstow/Gallery/DecodeGate.h"
#include "Brimstow/Gallery/MemoryCache.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Values/CameraItem.h"

#include <QCoroTask>
#include <QHash>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>

namespace app {

// The decoded thumbnails of shots, per shot and pixel size, shared by every view that shows a
// small picture of a shot (tiles, the preview's first picture and its fly-in). Decodes pass
// through the gate; a failure is never cached, so a file that cannot be decoded is tried again
// at its next request. Callers choose the file and tell when a stored thumbnail changed (evict,
// or refresh with the revision of the stored thumbnail). The grid tells how many bytes the
// pictures it has built draw, and the cache keeps about as much again around them: within its
// cost limit, so that a small grid on a large library does not hold hundreds of megabytes of
// pictures scrolled past long ago.
// image is awaited on the main thread; the other operations may be called from any thread.
class ThumbnailCache {
public:
    static constexpr qsizetype countLimit = 800;
    static constexpr int64_t costLimit = int64_t(256) * 1024 * 1024;
    // What the cache keeps at least, whatever the grid shows: the preview's and the small views'
    // pictures.
    static constexpr int64_t shownFloor = int64_t(32) * 1024 * 1024;

    // Blocking: makes the bitmap of the file at most px pixels on its longer side; a null image
    // when it cannot.
    using Decoder = std::function<QImage(const kit::CameraItem& shot, const QString& path, int px)>;

    // The one cache of the process, made on first use and never released.
    static ThumbnailCache& shared();

    // The picture of the file itself, else, for a video, the frame at its start; none for a file
    // whose first bytes are not of the version its name gives.
    static QImage decode(const kit::CameraItem& shot, const QString& path, int px);
    // The key of a shot's entry at a pixel size: 42 at 400 pixels is "42-400".
    static QString key(uint64_t id, int px);

    explicit ThumbnailCache(Decoder decoder = decode, qsizetype countLimit = ThumbnailCache::countLimit,
                            int64_t costLimit = ThumbnailCache::costLimit);
    ThumbnailCache(const ThumbnailCache&) = delete;
    ThumbnailCache& operator=(const ThumbnailCache&) = delete;

    // The cached image of the shot at px, else the file decoded, cached and answered; a null
    // image when it cannot be decoded or the token was cancelled while waiting for a slot. A
    // decode that has begun runs to its end and is cached even when the token is cancelled
    // meanwhile. Overlapping requests of one key each decode; the later store wins.
    QCoro::Task<QImage> image(kit::CameraItem shot, QString path, int px, kit::CancellationToken token = {});
    QImage cachedImage(uint64_t id, int px);
    // The image at the largest pixel size still cached for the shot; a null image when none is.
    QImage largestCached(uint64_t id);
    // Drops every cached size of the shot. A decode of the shot already under way when this is
    // called is not cached when it ends: it may have read the file before it changed.
    void evict(uint64_t id);
    // Evicts the shot unless it was already evicted for this revision of its stored thumbnail:
    // whatever was cached since then was decoded from that stored file, so it is kept.
    void refresh(uint64_t id, int revision);

    // The grid's built tiles draw at most `bytes` of pictures: the cache's cost bound becomes
    // twice that, at least shownFloor and at most the cost limit it was made with.
    void setShownCost(int64_t bytes);

    DecodeGate& gate() { return m_gate; }
    MemoryCache& memory() { return m_cache; }

private:
    // Drops every cached size of the shot and raises its fence; for a refresh (a revision), only
    // when the shot was not yet dropped for that revision.
    void drop(uint64_t id, std::optional<int> revision);
    // Stores the decode unless the shot was evicted since it began (the fence it began with).
    void store(uint64_t id, int px, const QImage& image, uint64_t fence);
    uint64_t fenceOf(uint64_t id) const;

    const Decoder m_decoder;
    MemoryCache m_cache;
    mutable std::mutex m_lock; // guards m_sizes, m_fences and m_refreshed
    QHash<uint64_t, std::set<int>> m_sizes;
    // Raised by each eviction of a shot; only shots evicted at least once have an entry.
    QHash<uint64_t, uint64_t> m_fences;
    // The stored-thumbnail revision each shot was last refreshed for; an eviction forgets it.
    QHash<uint64_t, int> m_refreshed;
    DecodeGate m_gate;
};

} // namespace app
