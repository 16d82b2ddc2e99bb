#include "BrimstowKit/Shots/HeifFile.h"

#include "BrimstowKit/Shots/PhotoFile.h"

#include <QFile>

#include <libheif/heif.h>

#include <cstring>

namespace kit {

namespace {

// Decoded images larger than this many pixels are refused: a hostile file could otherwise ask
// for gigabytes.
constexpr qint64 maxPixels = 200'000'000;

QImage decodeHandle(heif_image_handle* handle)
{
    const qint64 pixels = qint64(heif_image_handle_get_width(handle)) * heif_image_handle_get_height(handle);
    if (pixels <= 0 || pixels > maxPixels)
        return {};
    heif_image* image = nullptr;
    if (heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code
        != heif_error_Ok)
        return {};
    const int w = heif_image_get_width(image, heif_channel_interleaved);
    const int h = heif_image_get_height(image, heif_channel_interleaved);
    int stride = 0;
    const uint8_t* data = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    QImage result;
    if (data && w > 0 && h > 0) {
        result = QImage(w, h, QImage::Format_RGB888);
        for (int y = 0; y < h; ++y)
            std::memcpy(result.scanLine(y), data + qint64(y) * stride, size_t(w) * 3);
    }
    heif_image_release(image);
    return result;
}

} // namespace

std::optional<HeifFile> HeifFile::open(const QByteArray& encodedPath)
{
    if (PhotoFile::kindOf(QFile::decodeName(encodedPath)) != PhotoFile::Kind::heif)
        return std::nullopt;

    HeifFile file;
    file.m_context.reset(heif_context_alloc(), heif_context_free);
    if (heif_context_read_from_file(file.m_context.get(), encodedPath.constData(), nullptr).code != heif_error_Ok)
        return std::nullopt;
    heif_image_handle* primary = nullptr;
    if (heif_context_get_primary_image_handle(file.m_context.get(), &primary).code != heif_error_Ok)
        return std::nullopt;
    file.m_primary.reset(primary, heif_image_handle_release);
    return file;
}

int HeifFile::width() const
{
    return heif_image_handle_get_ispe_width(m_primary.get());
}

int HeifFile::height() const
{
    return heif_image_handle_get_ispe_height(m_primary.get());
}

QByteArray HeifFile::exif() const
{
    heif_item_id id = 0;
    if (heif_image_handle_get_list_of_metadata_block_IDs(m_primary.get(), "Exif", &id, 1) < 1)
        return {};
    const size_t size = heif_image_handle_get_metadata_size(m_primary.get(), id);
    if (size < 4 || size > 64 * 1024 * 1024)
        return {};
    QByteArray block(qsizetype(size), Qt::Uninitialized);
    if (heif_image_handle_get_metadata(m_primary.get(), id, block.data()).code != heif_error_Ok)
        return {};
    // The item starts with the big-endian offset of the TIFF header after these four bytes.
    const quint32 offset = quint32(uchar(block[0])) << 24 | quint32(uchar(block[1])) << 16
        | quint32(uchar(block[2])) << 8 | quint32(uchar(block[3]));
    if (offset > size - 4)
        return {};
    return block.mid(4 + qsizetype(offset));
}

QImage HeifFile::decode() const
{
    return decodeHandle(m_primary.get());
}

QImage HeifFile::decodeThumbnail() const
{
    heif_item_id id = 0;
    if (heif_image_handle_get_list_of_thumbnail_IDs(m_primary.get(), &id, 1) < 1)
        return {};
    heif_image_handle* thumbnail = nullptr;
    if (heif_image_handle_get_thumbnail(m_primary.get(), id, &thumbnail).code != heif_error_Ok)
        return {};
    QImage result = decodeHandle(thumbnail);
    heif_image_handle_release(thumbnail);
    return result;
}

} // namespace kit
