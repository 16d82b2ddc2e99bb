/*
 * Counts how often each 8-bit value of red, green and blue occurs in a picture; compute makes the
 * bounded picture from a file and of counts its pixels.
 */
#include "Brimstow/Preview/Histogram.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Shots/Thumbnails.h"

#include <QColorSpace>

namespace app {

std::optional<Histogram> Histogram::compute(const QString& path)
{
    kit::assertMayBlock();
    const QImage picture = kit::imageThumbnail(path, sampleSize);
    if (picture.isNull())
        return std::nullopt;
    return of(picture);
}

Histogram Histogram::of(const QImage& image)
{
    QImage srgb = image;
    // A picture with no valid colour space is counted with its values as they stand.
    if (srgb.colorSpace().isValid() && srgb.colorSpace() != QColorSpace::SRgb)
        srgb.convertToColorSpace(QColorSpace::SRgb);
    // The loop below reads each scan line as QRgb, which needs this 32-bit format whatever the
    // picture came in.
    srgb.convertTo(QImage::Format_RGB32);
    Histogram counts;
    for (int y = 0; y < srgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(srgb.constScanLine(y));
        for (int x = 0; x < srgb.width(); ++x) {
            ++counts.red[qRed(line[x])];
            ++counts.green[qGreen(line[x])];
            ++counts.blue[qBlue(line[x])];
        }
    }
    return counts;
}

QVariantList Histogram::toList() const
{
    QVariantList channels;
    for (const std::array<int, 256>* channel : {&red, &green, &blue}) {
        QVariantList counts;
        counts.reserve(256);
        for (int count : *channel)
            counts.append(count);
        channels.append(QVariant(counts));
    }
    return channels;
}

} // namespace app
