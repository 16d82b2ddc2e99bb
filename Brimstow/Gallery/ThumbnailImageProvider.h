#pragma once

#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QSize>
#include <QString>

#include <functional>

class QQmlEngine;

namespace app {

class AppModel;

// The "thumbnail" image provider, through which tiles show their shot's thumbnail:
// image://thumbnail/<shot id>/<pixel size>/<loading key>. The key only makes a changed key a new
// request. On the main thread it asks the model for the file to decode; a shot whose thumbnail was
// stored anew since the start is evicted first, once for each revision of it, then the shared cache
// answers at that pixel size. A request without a picture (no shot, no file, not decodable,
// cancelled) ends with an empty image and no error text. A requested size is the size the picture
// is drawn at on screen: the cached picture is scaled on the engine's image loading thread to just
// cover it and cut to it about its centre, so the texture holds the pixels shown, whole, and the
// scene graph copies them as they are rather than filtering them on every frame; the cache keeps
// the picture at its pixel size for the next size asked.
class ThumbnailImageProvider : public QQuickAsyncImageProvider {
public:
    static constexpr const char* name = "thumbnail";
    // The model whose shots are shown, asked on the main thread at each request; none ends the
    // request without a picture.
    using ModelSource = std::function<AppModel*()>;

    // Adds the provider to the engine, which owns it.
    static void install(QQmlEngine& engine, ModelSource model);

    explicit ThumbnailImageProvider(ModelSource model);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    // The image scaled, keeping its proportions, to the smallest size that still covers drawn,
    // down or up, and cut to drawn about its centre; the image itself when it is drawn's size
    // already or drawn is empty.
    static QImage filling(const QImage& image, QSize drawn);

private:
    ModelSource m_model;
};

} // namespace app
