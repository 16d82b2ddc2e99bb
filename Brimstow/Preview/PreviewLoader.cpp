#include "Brimstow/Preview/PreviewLoader.h"

#include "Brimstow/Gallery/ThumbnailCache.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Shots/PhotoFile.h"
#include "BrimstowKit/Shots/Thumbnails.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <utility>

#include <fcntl.h>

namespace app {

int PreviewLoader::jpegPixels(const QString& path, int px)
{
    QImageReader reader(path, "jpeg");
    const QSize size = reader.size();
    const int longer = std::max(size.width(), size.height());
    const int half = longer / 2;
    return longer > px && half > 0 && half <= px && half * 10 >= px * 9 ? half : px;
}

PreviewLoader::Decoded PreviewLoader::decodePhoto(const QString& path, kit::Version version, int px)
{
    const kit::FileDescriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // A file gone since the model named it is no damage: the picture stays as it was.
    if (!file.isOpen())
        return {};
    const QByteArray head = kit::PhotoFile::head(file.get());
    if (!kit::PhotoFile::isOfVersion(head, version))
        return {QImage(), true};
    // A photo of its kind that gives no picture (a decode that failed, a file cut short) is no
    // damage either: what is on screen stays.
    return {
        kit::imageThumbnail(path, kit::PhotoFile::kind(head) == kit::PhotoFile::Kind::jpeg ? jpegPixels(path, px) : px),
        false};
}

PreviewLoader::PreviewLoader(ThumbnailCache& cache, Decoder decoder, QObject* parent)
    : QObject(parent), m_cache(cache), m_decoder(std::move(decoder))
{
}

PreviewLoader::~PreviewLoader()
{
    // Quietly: nothing is left to tell about a picture going with its loader.
    if (m_loading)
        m_loading->cancel();
    if (m_full)
        m_full->cancel();
}

void PreviewLoader::load(Request request)
{
    if (m_loading)
        m_loading->cancel();
    if (m_full)
        m_full->cancel();
    m_full.reset();
    m_loading = std::make_unique<kit::CancellationSource>();
    const uint64_t id = request.shot.id;
    // Another shot: what is on screen is not its picture. The same shot loaded again keeps it
    // until something at least as sharp arrives.
    if (m_picture.id != id)
        show(Picture {id, std::nullopt, 0, QImage(), false});
    m_request = request;
    // Synchronously, so that the first frame after the click shows it.
    if (const QImage cached = m_cache.largestCached(id); !cached.isNull())
        offer(Picture {id, std::nullopt, std::max(cached.width(), cached.height()), cached, false});
    kit::spawn(run, QPointer(this), std::move(request), m_loading->token());
}

void PreviewLoader::loadFullResolution()
{
    if (!m_request || m_full)
        return;
    m_full = std::make_unique<kit::CancellationSource>();
    kit::spawn(sharpen, QPointer(this), *m_request, fullPixels, m_full->token());
}

void PreviewLoader::stop()
{
    if (m_loading)
        m_loading->cancel();
    if (m_full)
        m_full->cancel();
    m_loading.reset();
    m_full.reset();
    m_request.reset();
    show(Picture {});
}

QCoro::Task<> PreviewLoader::run(QPointer<PreviewLoader> self, Request request, kit::CancellationToken token)
{
    if (!self || token.isCancelled())
        co_return;
    const uint64_t id = request.shot.id;
    if (self->m_cache.largestCached(id).isNull() && request.thumbnailSource) {
        QImage thumbnail = co_await self->m_cache.image(request.shot, *request.thumbnailSource, thumbnailPixels, token);
        if (!self || token.isCancelled())
            co_return;
        if (!thumbnail.isNull())
            self->offer(Picture {id, std::nullopt, thumbnailPixels, std::move(thumbnail), false});
    }
    co_await sharpen(self, std::move(request), sharpPixels, token);
}

QCoro::Task<> PreviewLoader::sharpen(QPointer<PreviewLoader> self, Request request, int px,
                                     kit::CancellationToken token)
{
    if (!self || token.isCancelled() || !request.version || !request.file)
        co_return;
    const std::shared_ptr<DecodeGate> gate = self->m_gate;
    // A load superseded while it waits for its turn leaves without decoding.
    if (!co_await gate->enter(token))
        co_return;
    if (!self || token.isCancelled()) {
        gate->leave();
        co_return;
    }
    ++self->m_decodesStarted;
    // Not stopped by a cancellation: a decode under way runs to its end and its result is dropped.
    auto work = [decoder = self->m_decoder, path = *request.file, version = *request.version, px] {
        Decoded decoded = decoder(path, version, px);
        if (!decoded.image.isNull())
            decoded.image = decoded.image.convertToFormat(
                decoded.image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        return decoded;
    };
    Decoded decoded;
    try {
        decoded = co_await kit::offMain(std::move(work));
    } catch (...) {
        gate->leave();
        throw;
    }
    gate->leave();
    if (!self || token.isCancelled())
        co_return;
    if (decoded.damaged) {
        self->show(Picture {request.shot.id, request.version, 0, QImage(), true});
        co_return;
    }
    if (!decoded.image.isNull())
        self->offer(Picture {request.shot.id, request.version, px, std::move(decoded.image), false});
}

void PreviewLoader::offer(Picture picture)
{
    if (!m_request || picture.id != m_request->shot.id)
        return;
    const bool sameShot = picture.id == m_picture.id && !m_picture.image.isNull();
    // A thumbnail never replaces a file's decode of the shot, nor a smaller decode a larger one of
    // the same version.
    if (sameShot && picture.pixels < m_picture.pixels && (!picture.version || picture.version == m_picture.version))
        return;
    show(std::move(picture));
}

void PreviewLoader::show(Picture picture)
{
    const bool same = picture.id == m_picture.id && picture.version == m_picture.version
        && picture.pixels == m_picture.pixels && picture.damaged == m_picture.damaged
        && picture.image.cacheKey() == m_picture.image.cacheKey();
    m_picture = std::move(picture);
    if (!same)
        emit pictureChanged();
}

} // namespace app
