#pragma once

// A decoder the tests hold: each decode waits on its worker thread until the test lets its file
// through (or every file), and it records what it decoded. Files named "none…" decode to nothing;
// the others to a picture px wide and 3/4 as high, tinted by the shot's id.

#include "Brimstow/Gallery/ThumbnailCache.h"

#include "Brimstow/Model/Shots.h"
#include "Brimstow/Transfers/VaultWorld.h"

#include "BrimstowKit/Async/Spawn.h"

#include "support/RunTask.h"

#include <QImage>
#include <QStringList>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

namespace gallerytest {

using app::DecodeGate;
using app::MemoryCache;
using app::ThumbnailCache;

inline QColor tintOf(uint64_t id)
{
    return QColor::fromRgb(int(id % 256), int((id / 256) % 256), 128);
}

inline QImage tinted(uint64_t id, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(tintOf(id));
    return image;
}

class Decodes {
public:
    ~Decodes() { letAllThrough(); }

    QImage decode(const kit::CameraItem& shot, const QString& path, int px)
    {
        std::unique_lock lock(m_lock);
        m_begun.append(path);
        ++m_running;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_all || m_through.count(path); });
        --m_running;
        ++m_ended;
        m_changed.notify_all();
        return path.startsWith(QStringLiteral("none")) ? QImage() : tinted(shot.id, px, px * 3 / 4);
    }

    ThumbnailCache::Decoder decoder()
    {
        return [this](const kit::CameraItem& shot, const QString& path, int px) { return decode(shot, path, px); };
    }

    void letThrough(const QString& path)
    {
        const std::lock_guard guard(m_lock);
        m_through.insert(path);
        m_changed.notify_all();
    }
    void letAllThrough()
    {
        const std::lock_guard guard(m_lock);
        m_all = true;
        m_changed.notify_all();
    }

    QStringList begun() const
    {
        const std::lock_guard guard(m_lock);
        return m_begun;
    }
    int running() const
    {
        const std::lock_guard guard(m_lock);
        return m_running;
    }
    int ended() const
    {
        const std::lock_guard guard(m_lock);
        return m_ended;
    }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    QStringList m_begun;
    std::set<QString> m_through;
    bool m_all = false;
    int m_running = 0;
    int m_ended = 0;
};

inline kit::CameraItem stillShot(uint64_t id)
{
    kit::CameraItem shot = modeltest::still(QStringLiteral("S%1").arg(id), 1);
    shot.id = id;
    return shot;
}

// One request of the cache, running on the main thread's event loop; its answer once it ended.
struct Asked {
    std::shared_ptr<std::optional<QImage>> answer = std::make_shared<std::optional<QImage>>();
    std::shared_ptr<kit::CancellationSource> source = std::make_shared<kit::CancellationSource>();

    bool ended() const { return answer->has_value(); }
    QImage image() const { return answer->value_or(QImage()); }
};

inline QCoro::Task<> ask(ThumbnailCache* cache, kit::CameraItem shot, QString path, int px, Asked asked)
{
    const kit::CancellationToken token = asked.source->token();
    QImage image = co_await cache->image(std::move(shot), std::move(path), px, token);
    *asked.answer = std::move(image);
}

// Starts a request and lets it run up to where it waits (at the gate or for its decode).
inline Asked request(ThumbnailCache& cache, const kit::CameraItem& shot, const QString& path, int px)
{
    Asked asked;
    kit::spawn(ask, &cache, shot, path, px, asked);
    transferstest::settle(std::chrono::milliseconds(20));
    return asked;
}

} // namespace gallerytest
