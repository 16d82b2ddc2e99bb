#include "BrimstowKit/Shots/HeifFile.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Shots/PhotoFile.h"

#include <QFile>

#include <libheif/heif.h>

#include <algorithm>
#include <vector>

namespace kit {

namespace {

// libheif 1.15 bounds only the sides of an image (its own default allows 4 GiB): it checks the
// size every item declares as the file is read, refusing the file, and the coded size when a
// decode makes its image, failing the decode. A declared image of sides at most this, at 4 bytes a
// pixel, stays within the cap on decoded bytes; withinBounds bounds each decode by the declared
// size before it starts. (A declared panorama longer than this is refused too: no camera writes
// one as HEIF.)
constexpr int maxCodedSide = 16384;
static_assert(qint64(maxCodedSide) * maxCodedSide * 4 <= PhotoFile::maxDecodedBytes);

// The memory a decode takes, from the image's declared size: the codec's planes at full
// resolution (a second byte per sample above 8 bits, a fourth plane for alpha) and the
// interleaved RGB image made from them.
qint64 decodedBytes(const heif_image_handle* handle, qint64 pixels)
{
    const qint64 sampleBytes = heif_image_handle_get_luma_bits_per_pixel(handle) > 8 ? 2 : 1;
    const qint64 planes = heif_image_handle_has_alpha_channel(handle) ? 4 : 3;
    return pixels * (planes * sampleBytes + 3);
}

// A decode is refused before it starts when the image declares more pixels or a larger decoded
// buffer than the bounds allow: a hostile or huge file would otherwise take gigabytes.
bool withinBounds(const heif_image_handle* handle)
{
    const qint64 width = heif_image_handle_get_ispe_width(handle), height = heif_image_handle_get_ispe_height(handle);
    const qint64 pixels =
        std::max(width * height, qint64(heif_image_handle_get_width(handle)) * heif_image_handle_get_height(handle));
    return width > 0 && height > 0 && pixels <= PhotoFile::maxPixels
        && decodedBytes(handle, pixels) <= PhotoFile::maxDecodedBytes;
}

QImage decodeHandle(heif_image_handle* handle)
{
    if (!withinBounds(handle))
        return {};
    heif_image* image = nullptr;
    if (heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code
        != heif_error_Ok)
        return {};
    const int w = heif_image_get_width(image, heif_channel_interleaved);
    const int h = heif_image_get_height(image, heif_channel_interleaved);
    int stride = 0;
    const uint8_t* data = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    if (!data || w <= 0 || h <= 0) {
        heif_image_release(image);
        return {};
    }
    // The image keeps libheif's buffer, without a copy, and releases it with its last copy.
    return QImage(
        data, w, h, stride, QImage::Format_RGB888,
        [](void* decoded) { heif_image_release(static_cast<heif_image*>(decoded)); }, image);
}

} // namespace

std::optional<HeifFile> HeifFile::open(const QByteArray& encodedPath)
{
    assertMayBlock();
    if (PhotoFile::kindOf(QFile::decodeName(encodedPath)) != PhotoFile::Kind::heif)
        return std::nullopt;

    HeifFile file;
    file.m_context.reset(heif_context_alloc(), heif_context_free);
    heif_context_set_maximum_image_size_limit(file.m_context.get(), maxCodedSide);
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
    assertMayBlock();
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
    assertMayBlock();
    return decodeHandle(m_primary.get());
}

QImage HeifFile::decodeThumbnail(int minimumSize, bool orSmaller) const
{
    assertMayBlock();
    const int count = heif_image_handle_get_number_of_thumbnails(m_primary.get());
    if (count <= 0)
        return {};
    std::vector<heif_item_id> ids(std::size_t(std::min(count, 16)));
    const int listed = heif_image_handle_get_list_of_thumbnail_IDs(m_primary.get(), ids.data(), int(ids.size()));
    std::shared_ptr<heif_image_handle> chosen;
    int chosenSize = 0;
    for (int i = 0; i < listed; ++i) {
        heif_image_handle* thumbnail = nullptr;
        if (heif_image_handle_get_thumbnail(m_primary.get(), ids[std::size_t(i)], &thumbnail).code != heif_error_Ok)
            continue;
        std::shared_ptr<heif_image_handle> handle(thumbnail, heif_image_handle_release);
        const int size = std::max(heif_image_handle_get_width(thumbnail), heif_image_handle_get_height(thumbnail));
        // The smallest that is large enough; while none is, the largest.
        const bool large = size >= minimumSize, chosenLarge = chosenSize >= minimumSize;
        const bool better =
            !chosen || (large && (!chosenLarge || size < chosenSize)) || (!large && !chosenLarge && size > chosenSize);
        if (better) {
            chosen = std::move(handle);
            chosenSize = size;
        }
    }
    if (!chosen || (chosenSize < minimumSize && !orSmaller))
        return {};
    return decodeHandle(chosen.get());
}

} // namespace kit
