#include "Brimstow/Gallery/ThumbnailCache.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Shots/PhotoFile.h"
#include "BrimstowKit/Shots/Thumbnails.h"
#include "BrimstowKit/Values/ContentFile.h"
#include "BrimstowKit/Values/Version.h"

#include <QFile>

#include <algorithm>
#include <utility>

#include <fcntl.h>

namespace app {

ThumbnailCache& ThumbnailCache::shared()
{
    static ThumbnailCache* const instance = new ThumbnailCache();
    return *instance;
}

QImage ThumbnailCache::decode(const kit::CameraItem& shot, const QString& path, int px)
{
    // The decoders go by content: a file whose name gives a version is decoded only when its
    // first bytes are of that version's kind, so a JPEG named .MP4 draws no picture before the
    // thumbnail maker has called it damaged.
    if (const std::optional<kit::Version> version = kit::versionFromFileExtension(kit::upperExtension(path))) {
        const kit::FileDescriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (!file.isOpen() || !kit::PhotoFile::isOfVersion(kit::PhotoFile::head(file.get()), *version))
            return {};
    }
    QImage image = kit::imageThumbnail(path, px);
    if (image.isNull() && shot.isVideo())
        image = kit::videoPosterFrameNow(path, px);
    return image;
}

QString ThumbnailCache::key(uint64_t id, int px)
{
    return QString::number(id) + QLatin1Char('-') + QString::number(px);
}

ThumbnailCache::ThumbnailCache(Decoder decoder, qsizetype countLimit, int64_t costLimit)
    : m_decoder(std::move(decoder)), m_cache(countLimit, costLimit)
{
}

QCoro::Task<QImage> ThumbnailCache::image(kit::CameraItem shot, QString path, int px, kit::CancellationToken token)
{
    if (QImage hit = m_cache.object(key(shot.id, px)); !hit.isNull())
        co_return hit;
    const uint64_t fence = fenceOf(shot.id);
    if (!co_await m_gate.enter(token))
        co_return QImage();
    // Granted just as the caller was cancelled: the slot goes back at once.
    if (token.isCancelled()) {
        m_gate.leave();
        co_return QImage();
    }
    const uint64_t id = shot.id;
    // On a worker thread, and not stopped by the caller's cancellation. The picture is kept in the
    // format both scene graph renderers take as it is, so that no tile showing it converts it
    // (a JPEG decodes to 24-bit pixels, which each texture would convert again on the render path).
    auto work = [decoder = m_decoder, shot = std::move(shot), path = std::move(path), px] {
        QImage image = decoder(shot, path, px);
        if (image.isNull())
            return image;
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    };
    QImage decoded;
    try {
        decoded = co_await kit::offMain(std::move(work));
    } catch (...) {
        m_gate.leave();
        throw;
    }
    if (!decoded.isNull())
        store(id, px, decoded, fence);
    m_gate.leave();
    co_return decoded;
}

void ThumbnailCache::setShownCost(int64_t bytes)
{
    // The memory cache keeps the bound within the limit it was made with.
    m_cache.setCostBound(std::max(2 * bytes, shownFloor));
}

QImage ThumbnailCache::cachedImage(uint64_t id, int px)
{
    return m_cache.object(key(id, px));
}

QImage ThumbnailCache::largestCached(uint64_t id)
{
    std::set<int> sizes;
    {
        const std::lock_guard guard(m_lock);
        sizes = m_sizes.value(id);
    }
    for (auto size = sizes.crbegin(); size != sizes.crend(); ++size)
        if (QImage image = m_cache.object(key(id, *size)); !image.isNull())
            return image;
    return {};
}

void ThumbnailCache::evict(uint64_t id)
{
    drop(id, std::nullopt);
}

void ThumbnailCache::refresh(uint64_t id, int revision)
{
    drop(id, revision);
}

void ThumbnailCache::drop(uint64_t id, std::optional<int> revision)
{
    std::set<int> sizes;
    {
        const std::lock_guard guard(m_lock);
        if (revision) {
            if (const auto done = m_refreshed.constFind(id); done != m_refreshed.cend() && *done == *revision)
                return;
            m_refreshed.insert(id, *revision);
        } else {
            m_refreshed.remove(id);
        }
        sizes = m_sizes.take(id);
        ++m_fences[id];
    }
    for (int size : sizes)
        m_cache.remove(key(id, size));
}

void ThumbnailCache::store(uint64_t id, int px, const QImage& image, uint64_t fence)
{
    // The memory cache is filled under the lock as well, so that an eviction cannot fall between
    // the fence's check and the store and leave the stale image behind.
    const std::lock_guard guard(m_lock);
    if (m_fences.value(id) != fence)
        return;
    m_cache.insert(key(id, px), image, int64_t(image.bytesPerLine()) * image.height());
    m_sizes[id].insert(px);
}

uint64_t ThumbnailCache::fenceOf(uint64_t id) const
{
    const std::lock_guard guard(m_lock);
    return m_fences.value(id);
}

} // namespace app
