#include "BrimstowKit/Shots/RawFile.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Shots/PhotoFile.h"

#include <QFile>
#include <QStringList>

#include <libraw/libraw.h>

#include <memory>

namespace kit::RawFile {

namespace {

const QStringList& cameraList()
{
    static const QStringList list = [] {
        QStringList names;
        for (const char* const* entry = LibRaw::cameraList(); entry && *entry; ++entry)
            names << QString::fromLatin1(*entry);
        return names;
    }();
    return list;
}

void ignoreDataError(void*, const char*, int) {}

} // namespace

bool knows(const QString& make, const QString& model)
{
    // Entries read "Sony ILCE-7M3 (A7 III)": the body's name, then at most a remark.
    const QString body = make + u' ' + model;
    for (const QString& entry : cameraList())
        if (entry.compare(body, Qt::CaseInsensitive) == 0
            || (entry.startsWith(body, Qt::CaseInsensitive) && entry[body.size()] == u' '))
            return true;
    return false;
}

Decoded decode(const QString& filePath)
{
    assertMayBlock();
    Decoded result;
    if (PhotoFile::kindOf(filePath) != PhotoFile::Kind::tiff)
        return result;
    const auto raw = std::make_unique<LibRaw>();
    raw->set_dataerror_handler(&ignoreDataError, nullptr);
    raw->imgdata.params.half_size = 1;
    raw->imgdata.params.max_raw_memory_mb = unsigned(PhotoFile::maxDecodedBytes >> 20);
    if (raw->open_file(QFile::encodeName(filePath).constData()) != LIBRAW_SUCCESS)
        return result;
    const libraw_iparams_t& body = raw->imgdata.idata;
    const QString make = QString::fromLatin1(body.normalized_make), model = QString::fromLatin1(body.normalized_model);
    result.camera = make.isEmpty() ? model : make + u' ' + model;
    if (body.dng_version == 0 && !knows(make, model))
        return result;
    // The raw samples (two bytes each), the half-size image of four 16-bit channels and the
    // 8-bit result: about five bytes per sensor pixel.
    const qint64 pixels = qint64(raw->imgdata.sizes.raw_width) * raw->imgdata.sizes.raw_height;
    if (pixels <= 0 || pixels > PhotoFile::maxPixels || pixels * 5 > PhotoFile::maxDecodedBytes)
        return result;
    if (raw->unpack() != LIBRAW_SUCCESS || raw->dcraw_process() != LIBRAW_SUCCESS)
        return result;
    int error = 0;
    libraw_processed_image_t* image = raw->dcraw_make_mem_image(&error);
    if (!image)
        return result;
    if (error != LIBRAW_SUCCESS || image->type != LIBRAW_IMAGE_BITMAP || image->colors != 3 || image->bits != 8
        || image->width == 0 || image->height == 0) {
        LibRaw::dcraw_clear_mem(image);
        return result;
    }
    // The image keeps LibRaw's buffer, without a copy, and frees it with its last copy.
    result.image = QImage(
        image->data, image->width, image->height, qsizetype(image->width) * 3, QImage::Format_RGB888,
        [](void* decoded) { LibRaw::dcraw_clear_mem(static_cast<libraw_processed_image_t*>(decoded)); }, image);
    return result;
}

} // namespace kit::RawFile
