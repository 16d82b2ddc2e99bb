#pragma once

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

#include <map>
#include <optional>
#include <string>

// The tools a test reads its results back with come from tools/packages/: where one is missing,
// the test is skipped, and in CI it fails.
#define REQUIRE_TOOL(program) \
    do { \
        if (QStandardPaths::findExecutable(program).isEmpty()) { \
            if (qEnvironmentVariableIsSet("CI")) \
                FAIL() << (program) << " is not installed (tools/packages/shots.list)"; \
            GTEST_SKIP() << (program) << " is not installed (tools/packages/shots.list)"; \
        } \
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

// A HEIF file of the picture with an EXIF block (a TIFF structure after the four-byte offset
// that HEIF's EXIF item carries).
inline bool writeHeif(const QString& path, const QImage& source, const QByteArray& exifTiff = {})
{
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    bool ok = false;
    if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok
        && heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image).code
            == heif_error_Ok) {
        heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
        int stride = 0;
        uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        for (int y = 0; y < rgb.height(); ++y)
            memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
        heif_encoder_set_lossy_quality(encoder, 60);
        heif_image_handle* handle = nullptr;
        if (heif_context_encode_image(context, image, encoder, nullptr, &handle).code == heif_error_Ok) {
            if (!exifTiff.isEmpty())
                heif_context_add_exif_metadata(context, handle, exifTiff.constData(), int(exifTiff.size()));
            heif_image_handle_release(handle);
            ok = heif_context_write_to_file(context, QFile::encodeName(path).constData()).code == heif_error_Ok;
        }
    }
    if (image)
        heif_image_release(image);
    if (encoder)
        heif_encoder_release(encoder);
    heif_context_free(context);
    return ok;
}

// A short clip from ffmpeg's test source; creationTime in ISO 8601 (empty: none).
inline bool writeMp4(const QString& path, const QString& creationTime, int width = 64, int height = 48)
{
    QStringList args = {"-v", "error", "-y", "-f", "lavfi", "-i",
                        QStringLiteral("testsrc=duration=1:size=%1x%2:rate=5").arg(width).arg(height),
                        "-pix_fmt", "yuv420p"};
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
