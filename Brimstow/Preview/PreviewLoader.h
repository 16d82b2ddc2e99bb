#pragma once

#include "Brimstow/Gallery/DecodeGate.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/Version.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace app {

class ThumbnailCache;

// The picture the preview shows of its shot, sharpened as better data arrives: at once the
// largest picture of the shot the thumbnail cache holds, else its thumbnail decoded through the
// cache, then the file of the version on screen at 3,200 pixels and, once asked for, at 16,384.
// The file decodes pass a gate of their own (two at once, the newest request first), so that
// stepping through shots never runs more; a decode whose load was superseded before its turn is
// skipped. What a load stores is checked against the shot shown when it arrives: a superseded
// load's result is dropped, a smaller picture never replaces a larger one of the same shot and
// version, and stepping to another shot shows its own picture or the placeholder, never the
// previous shot's. Main thread only.
class PreviewLoader : public QObject {
    Q_OBJECT

public:
    static constexpr int thumbnailPixels = 400;
    static constexpr int sharpPixels = 3200;
    static constexpr int fullPixels = 16384;
    static constexpr int gateWidth = 2;

    // What a file decode gave: a picture, or none with the file's state.
    struct Decoded {
        QImage image;
        // The file is there but its first bytes are not of its version's kind.
        bool damaged = false;
    };
    // Blocking: the picture of the file of a version at most px pixels on its longer side.
    using Decoder = std::function<Decoded(const QString& path, kit::Version version, int px)>;

    // What one load works from, as the preview computed it.
    struct Request {
        kit::CameraItem shot;
        // The version on screen, none for a shot without a photo in the vault.
        std::optional<kit::Version> version;
        // The file a thumbnail of the shot can be made from.
        std::optional<QString> thumbnailSource;
        // The file of the version on screen on this computer, when it is synced and here.
        std::optional<QString> file;
    };

    // The picture on screen: the shot and version it shows and the pixel size it was asked at
    // (a cached or thumbnail picture has no version).
    struct Picture {
        uint64_t id = 0;
        std::optional<kit::Version> version;
        int pixels = 0;
        QImage image;
        bool damaged = false;
    };

    // The picture of a file when its first bytes are of the version's kind (JPEG or HEIF for a
    // still, a TIFF structure for a raw file), none when it cannot be decoded; damaged when its
    // first bytes are of another kind.
    static Decoded decodePhoto(const QString& path, kit::Version version, int px);
    // The size a JPEG is decoded at for a request of px: its decoder scales by halves as it
    // decodes, four times faster than decoding it whole and scaling after, so a request between
    // half the picture and the whole of it takes the half when it is at least nine tenths of the
    // request (3,000 pixels of a 24 MP photo for 3,200). Blocking: reads the file's header.
    static int jpegPixels(const QString& path, int px);

    explicit PreviewLoader(ThumbnailCache& cache, Decoder decoder = decodePhoto, QObject* parent = nullptr);
    ~PreviewLoader() override;

    // Starts the load of a shot, superseding the running one; the picture of another shot than
    // the one shown goes at once.
    void load(Request request);
    // Decodes the file of the version on screen at full resolution, once per load.
    void loadFullResolution();
    // Gives up everything under way and forgets the picture (the preview closes).
    void stop();

    const Picture& picture() const { return m_picture; }
    // File decodes begun since the loader was made.
    int decodesStarted() const { return m_decodesStarted; }
    DecodeGate& gate() { return *m_gate; }

signals:
    void pictureChanged();

private:
    static QCoro::Task<> run(QPointer<PreviewLoader> self, Request request, kit::CancellationToken token);
    static QCoro::Task<> sharpen(QPointer<PreviewLoader> self, Request request, int px, kit::CancellationToken token);
    // Stores the picture unless it is of another shot than the one loading or smaller than what
    // is shown of the same shot and version.
    void offer(Picture picture);
    void show(Picture picture);

    ThumbnailCache& m_cache;
    const Decoder m_decoder;
    // Shared with the decodes under way, which give their slot back after the loader may be gone.
    std::shared_ptr<DecodeGate> m_gate = std::make_shared<DecodeGate>(gateWidth);
    std::optional<Request> m_request;
    std::unique_ptr<kit::CancellationSource> m_loading;
    std::unique_ptr<kit::CancellationSource> m_full;
    Picture m_picture;
    int m_decodesStarted = 0;
};

} // namespace app
