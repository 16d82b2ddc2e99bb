#include "BrimstowKit/Shots/RawFile.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Shots/PhotoFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <libraw/libraw.h>

#include <algorithm>
#include <memory>

namespace kit::RawFile {

namespace {

// The bodies one entry of LibRaw's camera list stands for, spelt as the bodies name themselves
// in their files. An entry is the make and the model ("Sony ILCE-7M3"), perhaps with a remark
// in brackets after a blank (" (A7 III)", sometimes cut short); besides, the list writes two
// bodies in one entry ("ILCE-3000 / 3500", "DSLR-A380 / A390"), a body with its variant
// ("SLT-A55(V)": SLT-A55 and SLT-A55V), a generation as a Roman numeral ("DSC-RX100 VA": the
// body's DSC-RX100M5A) and one as a bare digit ("ILCE-7S2": ILCE-7SM2). The entry as written
// stays one of the names, so an entry of another notation still names itself.
QStringList bodiesOf(QString entry)
{
    const qsizetype remark = entry.indexOf(QStringLiteral(" ("));
    if (remark >= 0)
        entry.truncate(remark);
    const QStringList alternatives = entry.split(QStringLiteral(" / "));
    const QString& first = alternatives.front();
    // A second body replaces the first one's model number, after its last hyphen or blank.
    const QString stem = first.left(std::max(first.lastIndexOf(u'-'), first.lastIndexOf(u' ')) + 1);
    static const QRegularExpression roman(QStringLiteral(" ([IVX]+)(A?)$"));
    static const QStringList numerals = {"II", "III", "IV", "V", "VI", "VII", "VIII", "IX"}; // 2 to 9
    static const QRegularExpression bareDigit(QStringLiteral("([0-9][A-Z])([2-9])$"));
    QStringList names;
    for (qsizetype i = 0; i < alternatives.size(); ++i) {
        const QString name = i == 0 ? first : stem + alternatives[i].trimmed();
        if (name.endsWith(QStringLiteral("(V)"))) {
            names << name.chopped(3) << name.chopped(3) + u'V';
            continue;
        }
        names << name;
        const QRegularExpressionMatch generation = roman.match(name);
        if (const qsizetype n = numerals.indexOf(generation.captured(1)); generation.hasMatch() && n >= 0)
            names << name.left(generation.capturedStart()) + u'M' + QString::number(n + 2) + generation.captured(2);
        if (const QRegularExpressionMatch m = bareDigit.match(name); m.hasMatch())
            names << name.left(m.capturedStart()) + m.captured(1) + u'M' + m.captured(2);
    }
    return names;
}

// Every body LibRaw's camera list names ("SONY ILCE-7SM2"), in upper case.
const QSet<QString>& listedBodies()
{
    static const QSet<QString> bodies = [] {
        QSet<QString> names;
        for (const char* const* entry = LibRaw::cameraList(); entry && *entry; ++entry)
            for (const QString& name : bodiesOf(QString::fromLatin1(*entry)))
                names.insert(name.toUpper());
        return names;
    }();
    return bodies;
}

// Whether LibRaw's colour table has a matrix for the body it identified. Without one LibRaw
// takes the camera's colours for sRGB.
bool hasColours(const libraw_colordata_t& colour)
{
    for (const auto& row : colour.cam_xyz)
        for (const float value : row)
            if (value != 0)
                return true;
    return false;
}

void ignoreDataError(void*, const char*, int)
{
}

} // namespace

bool knows(const QString& make, const QString& model)
{
    return listedBodies().contains((make.trimmed() + u' ' + model.trimmed()).toUpper());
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
    // A DNG carries its colours. Of other files, LibRaw's colour table also gives a new body
    // the colours of an older one whose name starts its own (ILCE-7M4 those of ILCE-7), so only
    // a body its camera list names is decoded.
    if (body.dng_version == 0 && !(knows(make, model) && hasColours(raw->imgdata.color)))
        return result;
    result.known = true;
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
