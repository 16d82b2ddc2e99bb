#pragma once

// The picture the thumbnail benchmarks encode into their JPEGs.

#include <QImage>
#include <QRandomGenerator>

namespace benchphoto {

// Photo-like content: smooth gradients with fine noise, so the JPEG carries a realistic amount
// of detail (about 5 MB per 24-megapixel file at quality 90).
inline QImage photo(int seed)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    QRandomGenerator random {quint32(seed)};
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int noise = int(random.bounded(24));
            line[x] =
                qRgb((x * 255 / 6000 + noise) & 0xFF, (y * 255 / 4000 + noise) & 0xFF, ((x + y) / 40 + noise) & 0xFF);
        }
    }
    return image;
}

} // namespace benchphoto
