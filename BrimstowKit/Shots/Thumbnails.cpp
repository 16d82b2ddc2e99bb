#include "BrimstowKit/Shots/Thumbnails.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Shots/ExivImage.h"
#include "BrimstowKit/Shots/HeifFile.h"
#include "BrimstowKit/Shots/MovieFile.h"
#include "BrimstowKit/Shots/PhotoFile.h"
#include "BrimstowKit/Shots/RawFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTransform>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <memory>
#include <mutex>
#include <optional>

namespace kit {

namespace {

// Frames larger than this many pixels are not decoded (a hostile file could ask for gigabytes).
constexpr qint64 maxVideoPixels = 100'000'000;

QImage scaledTo(const QImage& image, int maxPixelSize)
{
    if (image.isNull() || maxPixelSize <= 0)
        return {};
    const QSize target = boundedSize(image.size(), maxPixelSize);
    if (target == image.size())
        return image;
    return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The EXIF orientation (1 to 8) applied to an image stored in the camera's sensor orientation.
QImage oriented(const QImage& image, int64_t orientation)
{
    QTransform t;
    switch (orientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        t.rotate(180);
        break;
    case 4:
        return image.mirrored(false, true);
    case 5: // transpose
        t.rotate(-90);
        return image.mirrored(true, false).transformed(t);
    case 6:
        t.rotate(90);
        break;
    case 7: // transverse
        t.rotate(90);
        return image.mirrored(true, false).transformed(t);
    case 8:
        t.rotate(-90);
        break;
    default:
        return image;
    }
    return image.transformed(t);
}

// A JPEG through Qt's image I/O (its JPEG reader only: Qt would otherwise choose a reader by
// content), decoded at the bounded size and turned upright.
QImage readJpeg(QIODevice* device, int maxPixelSize, bool upright = true)
{
    QImageReader reader(device, "jpeg");
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(upright);
    const QSize stored = reader.size();
    if (stored.isValid())
        reader.setScaledSize(boundedSize(stored, maxPixelSize));
    return scaledTo(reader.read(), maxPixelSize);
}

QImage readJpeg(const QString& filePath, int maxPixelSize)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readJpeg(&file, maxPixelSize);
}

// The embedded preview closest to the wanted size: the smallest at least that large, else the
// largest; or the largest of all when `largest` is set.
QImage embeddedPreview(const ExivImage& file, int maxPixelSize, bool largest)
{
    Exiv2::Image* image = file.image();
    if (!image)
        return {};
    try {
        const Exiv2::PreviewManager previews(*image);
        const Exiv2::PreviewPropertiesList list = previews.getPreviewProperties();
        if (list.empty())
            return {};
        const Exiv2::PreviewProperties* chosen = &list.back();
        if (!largest)
            for (const Exiv2::PreviewProperties& p : list)
                if (int(std::max(p.width_, p.height_)) >= maxPixelSize) {
                    chosen = &p;
                    break;
                }
        const Exiv2::PreviewImage preview = previews.getPreviewImage(*chosen);
        QByteArray bytes(reinterpret_cast<const char*>(preview.pData()), qsizetype(preview.size()));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // Decoded at the bounded size, then turned as the file says.
        const QImage decoded = readJpeg(&buffer, maxPixelSize, false);
        if (decoded.isNull())
            return {};
        return scaledTo(oriented(decoded, file.integer("Exif.Image.Orientation").value_or(1)), maxPixelSize);
    } catch (...) {
        return {};
    }
}

// Whether a key is new to a set of keys noted for the log, which it then joins.
bool firstNote(QSet<QString>& noted, const QString& key)
{
    static std::mutex lock;
    const std::lock_guard guard(lock);
    if (noted.contains(key))
        return false;
    noted.insert(key);
    return true;
}

// Says once for each body whose raw data is not decoded that its thumbnails come from the
// previews its files carry.
void noteUndecodedBody(const QString& camera)
{
    static QSet<QString> noted;
    if (!firstNote(noted, camera))
        return;
    appLog(
        QStringLiteral("The raw files of %1 are not decoded here: their thumbnails come from the previews they carry.")
            .arg(camera.isEmpty() ? QStringLiteral("an unknown camera") : camera));
}

// Says once for each raw file of a decoded body that gives no image that its thumbnail comes from
// its preview.
void noteUndecodedFile(const QString& filePath)
{
    static QSet<QString> noted;
    if (!firstNote(noted, filePath))
        return;
    appLog(QStringLiteral(
               "The raw file %1 is damaged or too large to decode: its thumbnail comes from the preview it carries.")
               .arg(filePath));
}

} // namespace

QSize boundedSize(QSize size, int maxPixelSize)
{
    if (size.isEmpty() || maxPixelSize <= 0)
        return size;
    const int longer = std::max(size.width(), size.height());
    if (longer <= maxPixelSize)
        return size;
    const double scale = double(maxPixelSize) / longer;
    return QSize(std::max(1, int(std::lround(size.width() * scale))),
                 std::max(1, int(std::lround(size.height() * scale))))
        .boundedTo(QSize(maxPixelSize, maxPixelSize));
}

QImage imageThumbnail(const QString& filePath, int maxPixelSize)
{
    assertMayBlock();
    if (maxPixelSize <= 0)
        return {};
    switch (PhotoFile::kindOf(filePath)) {
    case PhotoFile::Kind::heif:
        if (const auto heif = HeifFile::open(QFile::encodeName(filePath))) {
            // The file's own thumbnail where it is large enough: the same picture for a
            // fraction of the decoding.
            const QImage thumbnail = heif->decodeThumbnail(maxPixelSize, false);
            return scaledTo(thumbnail.isNull() ? heif->decode() : thumbnail, maxPixelSize);
        }
        return {};
    case PhotoFile::Kind::tiff: {
        const RawFile::Decoded raw = RawFile::decode(filePath);
        if (!raw.image.isNull())
            return scaledTo(raw.image, maxPixelSize);
        const auto exiv = ExivImage::open(filePath);
        if (!exiv)
            return {};
        // A file LibRaw could not read at all names its body only in its own tags.
        const QString model = exiv->text("Exif.Image.Model").value_or(QString());
        const bool known = raw.known
            || (raw.camera.isEmpty()
                && (exiv->integer("Exif.Image.DNGVersion")
                    || RawFile::knows(exiv->text("Exif.Image.Make").value_or(QString()), model)));
        if (known)
            noteUndecodedFile(filePath);
        else
            noteUndecodedBody(raw.camera.isEmpty() ? model : raw.camera);
        return embeddedPreview(*exiv, maxPixelSize, true);
    }
    case PhotoFile::Kind::jpeg:
        return readJpeg(filePath, maxPixelSize);
    case PhotoFile::Kind::other:
        break;
    }
    return {};
}

QImage previewThumbnail(const QString& filePath, int maxPixelSize)
{
    assertMayBlock();
    if (maxPixelSize <= 0)
        return {};
    const PhotoFile::Kind kind = PhotoFile::kindOf(filePath);
    if (kind == PhotoFile::Kind::heif) {
        const auto heif = HeifFile::open(QFile::encodeName(filePath));
        if (!heif)
            return {};
        const QImage thumbnail = heif->decodeThumbnail(maxPixelSize, true);
        return scaledTo(thumbnail.isNull() ? heif->decode() : thumbnail, maxPixelSize);
    }
    if (kind != PhotoFile::Kind::jpeg && kind != PhotoFile::Kind::tiff)
        return {};
    if (const auto exiv = ExivImage::open(filePath)) {
        const QImage preview = embeddedPreview(*exiv, maxPixelSize, false);
        if (!preview.isNull())
            return preview;
    }
    // A raw file without a preview gives none; a JPEG is decoded whole.
    return kind == PhotoFile::Kind::jpeg ? readJpeg(filePath, maxPixelSize) : QImage();
}

namespace {

struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

// The clip's display rotation in degrees (clockwise), from the stream's display matrix.
double displayRotation(const AVStream* stream)
{
    size_t size = 0;
    const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!matrix || size < 9 * sizeof(int32_t))
        return 0;
    const double angle = -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    return std::isfinite(angle) ? angle : 0;
}

QImage frameToImage(const AVFrame* frame, double pixelAspect, int maxPixelSize)
{
    const int width = frame->width, height = frame->height;
    if (width <= 0 || height <= 0 || qint64(width) * height > maxVideoPixels)
        return {};
    QSize display(width, height);
    if (pixelAspect > 0 && std::isfinite(pixelAspect) && pixelAspect != 1)
        display.setWidth(std::max(1, int(std::lround(width * pixelAspect))));
    const QSize target = boundedSize(display, maxPixelSize);
    SwsContext* scaler = sws_getContext(width, height, AVPixelFormat(frame->format), target.width(), target.height(),
                                        AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler)
        return {};
    QImage image(target, QImage::Format_RGB888);
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    const int rows = sws_scale(scaler, frame->data, frame->linesize, 0, height, planes, strides);
    sws_freeContext(scaler);
    return rows > 0 ? image : QImage();
}

// The first frame of the movie's first video stream.
QImage firstFrame(const std::optional<MovieFile>& movie, int maxPixelSize)
{
    if (!movie)
        return {};
    AVFormatContext* format = movie->context();
    if (avformat_find_stream_info(format, nullptr) < 0)
        return {};
    // The first video stream that can be decoded. A cover picture is a stream of its own but no
    // video: a file without video gives none.
    const AVCodec* codec = nullptr;
    int index = -1;
    for (unsigned i = 0; i < format->nb_streams && index < 0; ++i) {
        const AVStream* candidate = format->streams[i];
        if (candidate->codecpar->codec_type == AVMEDIA_TYPE_VIDEO
            && !(candidate->disposition & AV_DISPOSITION_ATTACHED_PIC)
            && (codec = avcodec_find_decoder(candidate->codecpar->codec_id)))
            index = int(i);
    }
    if (index < 0)
        return {};
    AVStream* stream = format->streams[index];
    const std::unique_ptr<AVCodecContext, CodecCloser> decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0
        || avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return {};
    const std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    const std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    if (!packet || !frame)
        return {};

    // Packets go in until the decoder gives its first frame; at the end of the file the
    // decoder is drained once.
    bool draining = false;
    for (;;) {
        const int received = avcodec_receive_frame(decoder.get(), frame.get());
        if (received == 0)
            break;
        if (received != AVERROR(EAGAIN) || draining)
            return {};
        if (av_read_frame(format, packet.get()) < 0) {
            draining = true;
            avcodec_send_packet(decoder.get(), nullptr);
            continue;
        }
        const int sent = packet->stream_index == index ? avcodec_send_packet(decoder.get(), packet.get()) : 0;
        av_packet_unref(packet.get());
        if (sent < 0 && sent != AVERROR(EAGAIN))
            return {};
    }
    const AVRational sar =
        frame->sample_aspect_ratio.num > 0 ? frame->sample_aspect_ratio : stream->sample_aspect_ratio;
    const double aspect = sar.num > 0 && sar.den > 0 ? av_q2d(sar) : 1;
    QImage image = frameToImage(frame.get(), aspect, maxPixelSize);
    const double rotation = displayRotation(stream);
    if (!image.isNull() && std::fmod(std::abs(rotation), 360) > 1) {
        QTransform t;
        t.rotate(std::round(rotation / 90) * 90);
        image = image.transformed(t);
    }
    return image;
}

} // namespace

QImage videoPosterFrameNow(const QString& filePath, int maxPixelSize)
{
    assertMayBlock();
    return maxPixelSize > 0 ? firstFrame(MovieFile::open(filePath), maxPixelSize) : QImage();
}

QImage videoPosterFrameNow(QIODevice& device, int maxPixelSize)
{
    assertMayBlock();
    return maxPixelSize > 0 ? firstFrame(MovieFile::open(device), maxPixelSize) : QImage();
}

QCoro::Task<QImage> videoPosterFrame(QString filePath, int maxPixelSize)
{
    auto work = [filePath, maxPixelSize] { return videoPosterFrameNow(filePath, maxPixelSize); };
    co_return co_await offMain(std::move(work));
}

} // namespace kit
