#pragma once

#include "support/QtPrinters.h"
#include "support/SkipUnlessCI.h"

// Small media files made by the tests themselves: JPEGs written with Qt and tagged with exiv2,
// HEIF written with libheif, MP4 clips made with the ffmpeg command.

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <exiv2/exiv2.hpp>
#include <libheif/heif.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

// The tools a test reads its results back with come from tools/packages/: where one is missing,
// the test is skipped, and in CI it fails.
#define REQUIRE_TOOL(program)                                                                                          \
    do {                                                                                                               \
        if (QStandardPaths::findExecutable(program).isEmpty())                                                         \
            SKIP_UNLESS_CI((program) << " is not installed (tools/packages/shots.list)");                              \
    } while (false)

namespace fixture {

// A picture with a distinct top-left corner, so tests can tell the orientation apart.
inline QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 4, height / 4, Qt::red);
    return image;
}

inline bool writeJpeg(const QString& path, const QImage& image, int quality = 85)
{
    return image.save(path, "JPEG", quality);
}

using Tags = std::map<std::string, std::string>;

// Sets EXIF tags (by exiv2 key, value in exiv2's text form) on an existing image file, and
// optionally an embedded JPEG thumbnail.
inline void tagExif(const QString& path, const Tags& tags, const QImage* thumbnail = nullptr)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    for (const auto& [key, value] : tags)
        exif[key] = value;
    if (thumbnail) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        thumbnail->save(&buffer, "JPEG", 80);
        Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(bytes.constData()),
                                                long(bytes.size()));
    }
    image->writeMetadata();
}

inline bool canWriteHeif()
{
    return heif_have_encoder_for_format(heif_compression_HEVC);
}

// What a HEIF file of writeHeif carries besides its picture.
struct HeifExtras {
    QByteArray exifTiff;                                    // an EXIF block (a TIFF structure)
    heif_orientation orientation = heif_orientation_normal; // written as rotation and mirror boxes
    QImage thumbnail;                                       // encoded scaled into thumbnailBox
    int thumbnailBox = 160;
    int bitDepth = 8; // 8, or 10 for the primary image
    bool alpha = false;
};

inline heif_image* heifImage(const QImage& source, int bitDepth = 8, bool alpha = false)
{
    const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
    const int channels = alpha ? 4 : 3;
    const heif_chroma chroma = bitDepth > 8
        ? (alpha ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RRGGBB_LE)
        : (alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB);
    heif_image* image = nullptr;
    if (heif_image_create(rgba.width(), rgba.height(), heif_colorspace_RGB, chroma, &image).code != heif_error_Ok)
        return nullptr;
    heif_image_add_plane(image, heif_channel_interleaved, rgba.width(), rgba.height(), bitDepth);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar* from = rgba.constScanLine(y);
        uint8_t* row = plane + y * stride;
        for (int x = 0; x < rgba.width(); ++x)
            for (int c = 0; c < channels; ++c) {
                const uchar v = from[4 * x + c];
                if (bitDepth > 8) {
                    const uint16_t wide = uint16_t(v << (bitDepth - 8));
                    memcpy(row + 2 * (channels * x + c), &wide, 2);
                } else {
                    row[channels * x + c] = v;
                }
            }
    }
    return image;
}

// A HEIF file of the picture, with an EXIF block (HEIF's EXIF item puts a four-byte offset
// before it), an orientation and a thumbnail as asked.
inline bool writeHeif(const QString& path, const QImage& source, const HeifExtras& extras = {})
{
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = heifImage(source, extras.bitDepth, extras.alpha);
    heif_image* thumbnail = extras.thumbnail.isNull() ? nullptr : heifImage(extras.thumbnail);
    heif_encoding_options* options = heif_encoding_options_alloc();
    options->image_orientation = extras.orientation;
    bool ok = false;
    if (image && (thumbnail || extras.thumbnail.isNull())
        && heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok) {
        heif_encoder_set_lossy_quality(encoder, 60);
        heif_image_handle* handle = nullptr;
        if (heif_context_encode_image(context, image, encoder, options, &handle).code == heif_error_Ok) {
            ok = true;
            if (!extras.exifTiff.isEmpty())
                heif_context_add_exif_metadata(context, handle, extras.exifTiff.constData(),
                                               int(extras.exifTiff.size()));
            if (thumbnail)
                ok = heif_context_encode_thumbnail(context, thumbnail, handle, encoder, options, extras.thumbnailBox,
                                                   nullptr)
                         .code
                    == heif_error_Ok;
            heif_image_handle_release(handle);
            ok = ok && heif_context_write_to_file(context, QFile::encodeName(path).constData()).code == heif_error_Ok;
        }
    }
    heif_encoding_options_free(options);
    if (thumbnail)
        heif_image_release(thumbnail);
    if (image)
        heif_image_release(image);
    if (encoder)
        heif_encoder_release(encoder);
    heif_context_free(context);
    return ok;
}

// HEIF files rewritten after libheif made them, through their item properties: the 'ipco' box
// lists the properties (counted from 1), 'ipma' gives each item its property numbers in order.
namespace heifBoxes {

inline quint32 be32(const QByteArray& b, qsizetype at)
{
    return quint32(uchar(b[at])) << 24 | quint32(uchar(b[at + 1])) << 16 | quint32(uchar(b[at + 2])) << 8
        | quint32(uchar(b[at + 3]));
}

inline void put32(QByteArray& b, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (24 - 8 * i));
}

// The property boxes of 'ipco': their types and where each starts (at its size field).
inline std::vector<std::pair<QByteArray, qsizetype>> properties(const QByteArray& file)
{
    std::vector<std::pair<QByteArray, qsizetype>> found;
    const qsizetype ipco = file.indexOf("ipco");
    if (ipco < 4)
        return found;
    const qsizetype end = ipco - 4 + be32(file, ipco - 4);
    for (qsizetype at = ipco + 4; at + 8 <= end && be32(file, at) >= 8; at += be32(file, at))
        found.emplace_back(file.mid(at + 4, 4), at);
    return found;
}

} // namespace heifBoxes

// The file with each item's size property ('ispe') listed before its rotation ('irot'), as
// cameras write them; libheif itself writes them the other way round.
inline QByteArray withSizeBeforeRotation(QByteArray file)
{
    const auto boxes = heifBoxes::properties(file);
    std::vector<int> ispe, irot;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].first == "ispe")
            ispe.push_back(int(i + 1));
        if (boxes[i].first == "irot")
            irot.push_back(int(i + 1));
    }
    const qsizetype ipma = file.indexOf("ipma");
    if (ipma < 0 || (uchar(file[ipma + 7]) & 1)) // two-byte associations are not written here
        return file;
    const int version = uchar(file[ipma + 4]);
    const quint32 entries = heifBoxes::be32(file, ipma + 8);
    qsizetype at = ipma + 12;
    for (quint32 e = 0; e < entries; ++e) {
        at += version < 1 ? 2 : 4;
        const int count = uchar(file[at++]);
        for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j) {
                const int first = uchar(file[at + i]) & 0x7F, second = uchar(file[at + j]) & 0x7F;
                if (std::count(irot.begin(), irot.end(), first) && std::count(ispe.begin(), ispe.end(), second))
                    std::swap(file[at + i], file[at + j]);
            }
        at += count;
    }
    return file;
}

// The file with every size property of width × height declaring another size; the coded image
// stays as it is.
inline QByteArray withDeclaredSize(QByteArray file, int width, int height, quint32 declaredWidth,
                                   quint32 declaredHeight)
{
    for (const auto& [type, at] : heifBoxes::properties(file))
        if (type == "ispe" && heifBoxes::be32(file, at + 12) == quint32(width)
            && heifBoxes::be32(file, at + 16) == quint32(height)) {
            heifBoxes::put32(file, at + 12, declaredWidth);
            heifBoxes::put32(file, at + 16, declaredHeight);
        }
    return file;
}

// A short clip from ffmpeg's test source; creationTime in ISO 8601 (empty: none).
inline bool writeMp4(const QString& path, const QString& creationTime, int width = 64, int height = 48)
{
    QStringList args = {"-v",
                        "error",
                        "-y",
                        "-f",
                        "lavfi",
                        "-i",
                        QStringLiteral("testsrc=duration=1:size=%1x%2:rate=5").arg(width).arg(height),
                        "-pix_fmt",
                        "yuv420p"};
    if (!creationTime.isEmpty())
        args << "-metadata" << QStringLiteral("creation_time=") + creationTime;
    args << path;
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", args);
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

// Runs a command-line tool and gives its standard output, or nothing when it fails to start,
// runs past a minute or exits with an error.
inline std::optional<QByteArray> runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace fixture
