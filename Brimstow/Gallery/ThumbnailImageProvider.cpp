#include "Brimstow/Gallery/ThumbnailImageProvider.h"

#include "Brimstow/Gallery/ThumbnailCache.h"
#include "Brimstow/Model/AppModel.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/Spawn.h"

#include <QQmlEngine>
#include <QQuickTextureFactory>
#include <QQuickWindow>

#include <memory>
#include <mutex>
#include <optional>

namespace app {

namespace {

class ThumbnailResponse;

// What a response shares with its loading task on the main thread. The response lives on the
// engine's image loading thread and may go once it has finished; the task reaches it only through
// here, under the lock.
struct Request {
    std::mutex lock;
    ThumbnailResponse* response = nullptr;
    bool cancelled = false;
    // Main thread only.
    std::optional<kit::CancellationSource> cancellation;
};

// The decoded picture, made into a texture only by the window that draws it: the response is
// read on the image loading thread, where no scene graph is at hand. A picture small enough goes
// into the scene graph's shared atlas, so that the grid's pictures are drawn together rather than
// one texture each.
class PictureTexture : public QQuickTextureFactory {
public:
    explicit PictureTexture(QImage image) : m_image(std::move(image)) {}

    QSGTexture* createTexture(QQuickWindow* window) const override
    {
        return window->createTextureFromImage(m_image, QQuickWindow::TextureCanUseAtlas);
    }
    QSize textureSize() const override { return m_image.size(); }
    int textureByteCount() const override { return int(m_image.sizeInBytes()); }
    QImage image() const override { return m_image; }

private:
    QImage m_image;
};

class ThumbnailResponse : public QQuickImageResponse {
public:
    ThumbnailResponse(std::shared_ptr<Request> request, QSize drawn) : m_request(std::move(request)), m_drawn(drawn)
    {
        m_request->response = this;
    }
    ~ThumbnailResponse() override
    {
        const std::lock_guard guard(m_request->lock);
        m_request->response = nullptr;
    }

    // Asked once the response has finished, on the engine's image loading thread: the picture is
    // scaled there, so the main thread only hands the cached one on, and a cancelled request,
    // never asked, scales nothing.
    QQuickTextureFactory* textureFactory() const override
    {
        return m_image.isNull() ? nullptr : new PictureTexture(ThumbnailImageProvider::filling(m_image, m_drawn));
    }

    // Only a request still waiting for a decode slot stops; a decode under way ends and is cached.
    void cancel() override
    {
        kit::postToMain([request = m_request] {
            request->cancelled = true;
            if (request->cancellation)
                request->cancellation->cancel();
        });
    }

    // Called with the request's lock held: the image is taken, and finished is emitted on the
    // response's own thread, after the engine has connected to it.
    void deliver(QImage image)
    {
        m_image = std::move(image);
        QMetaObject::invokeMethod(
            this, [this] { emit finished(); }, Qt::QueuedConnection);
    }

private:
    std::shared_ptr<Request> m_request;
    const QSize m_drawn;
    QImage m_image;
};

void deliver(Request& request, QImage image)
{
    const std::lock_guard guard(request.lock);
    if (request.response)
        request.response->deliver(std::move(image));
}

// The parts of "<shot id>/<px>/<key>"; none when the text does not read as one.
std::optional<std::pair<uint64_t, int>> parse(const QString& id)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    if (parts.size() < 2)
        return std::nullopt;
    bool shotRead = false;
    bool sizeRead = false;
    const uint64_t shot = parts[0].toULongLong(&shotRead);
    const int px = parts[1].toInt(&sizeRead);
    if (!shotRead || !sizeRead || px <= 0)
        return std::nullopt;
    return std::pair(shot, px);
}

QCoro::Task<> load(ThumbnailImageProvider::ModelSource model, QString id, std::shared_ptr<Request> request)
{
    ThumbnailCache& cache = ThumbnailCache::shared();
    request->cancellation.emplace();
    const kit::CancellationToken token = request->cancellation->token();
    if (request->cancelled)
        request->cancellation->cancel();
    const std::optional<std::pair<uint64_t, int>> asked = parse(id);
    AppModel* shown = model ? model() : nullptr;
    if (!asked || !shown || !shown->state().byID.contains(asked->first)) {
        deliver(*request, QImage());
        co_return;
    }
    const kit::CameraItem item = shown->state().byID.value(asked->first);
    const std::optional<QString> path = shown->thumbnailSourceURL(item);
    if (!path) {
        deliver(*request, QImage());
        co_return;
    }
    // A thumbnail stored anew since the start makes what was cached before it stale; once evicted
    // for that revision, the pictures decoded since are answered from the cache.
    if (const int revision = shown->state().thumbnailRevision.value(item.id); revision > 0)
        cache.refresh(item.id, revision);
    deliver(*request, co_await cache.image(item, *path, asked->second, token));
}

} // namespace

void ThumbnailImageProvider::install(QQmlEngine& engine, ModelSource model)
{
    engine.addImageProvider(QString::fromLatin1(name), new ThumbnailImageProvider(std::move(model)));
}

QImage ThumbnailImageProvider::filling(const QImage& image, QSize drawn)
{
    if (image.isNull() || drawn.width() <= 0 || drawn.height() <= 0)
        return image;
    const QSize fitted = image.size().scaled(drawn, Qt::KeepAspectRatioByExpanding);
    const QImage scaled =
        fitted == image.size() ? image : image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (fitted == drawn)
        return scaled;
    return scaled.copy(
        QRect(QPoint((fitted.width() - drawn.width()) / 2, (fitted.height() - drawn.height()) / 2), drawn));
}

ThumbnailImageProvider::ThumbnailImageProvider(ModelSource model) : m_model(std::move(model))
{
}

QQuickImageResponse* ThumbnailImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    auto request = std::make_shared<Request>();
    auto* response = new ThumbnailResponse(request, requestedSize);
    kit::spawn(load, m_model, id, std::move(request));
    return response;
}

} // namespace app
