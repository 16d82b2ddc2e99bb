/*
 * Paints small tag and shadow images on request, from addresses that carry every parameter.
 * requestImage() looks the address up in a cache under a lock and calls paint() on a miss; paint()
 * parses and checks the parts, then hands them to tag() or shadow(). Both draw a shape on a clear
 * canvas with room around it and pass it to shadowOf(), which blurs its alpha. Sizes are in points
 * until they are multiplied by the ratio.
 */
#include "Brimstow/Gallery/MarkImageProvider.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {

namespace {

// The ratios and sizes are read from the address, which the views build; anything outside these
// bounds is not one of theirs.
constexpr double largestRatio = 4;
constexpr double largestSide = 64;

// The alpha of `image` blurred by a Gaussian of `sigma` pixels, in both directions.
QImage blurred(const QImage& image, double sigma)
{
    QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    if (sigma <= 0)
        return alpha;
    // Beyond three deviations the weights are negligible. A sigma of 1.5 gives a reach of 5 and so
    // 11 weights.
    const int reach = int(std::ceil(3 * sigma));
    std::vector<double> weights(size_t(2 * reach + 1));
    double total = 0;
    for (int i = -reach; i <= reach; ++i)
        total += weights[size_t(i + reach)] = std::exp(-double(i * i) / (2 * sigma * sigma));
    // The weights are made to sum to 1, so the inside of a large opaque area keeps its alpha.
    for (double& weight : weights)
        weight /= total;
    const int width = alpha.width();
    const int height = alpha.height();
    // A Gaussian separates into a pass along the rows and one along the columns, which costs far
    // less than a square kernel. The first result is kept in doubles, so rounding happens just
    // once, at the end.
    std::vector<double> across(size_t(width) * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        const uchar* line = alpha.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            // Neighbours outside the image count as transparent, so a shape that touches the
            // border would have its blur cut off there; the callers leave padding for this.
            for (int i = -reach; i <= reach; ++i)
                if (x + i >= 0 && x + i < width)
                    sum += weights[size_t(i + reach)] * line[x + i];
            across[size_t(y) * size_t(width) + size_t(x)] = sum;
        }
    }
    for (int y = 0; y < height; ++y) {
        // Overwriting the image in place is fine here, as this pass reads from the buffer and not
        // from the image.
        uchar* line = alpha.scanLine(y);
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            for (int i = -reach; i <= reach; ++i)
                if (y + i >= 0 && y + i < height)
                    sum += weights[size_t(i + reach)] * across[size_t(y + i) * size_t(width) + size_t(x)];
            line[x] = uchar(std::clamp(std::lround(sum), 0L, 255L));
        }
    }
    return alpha;
}

// The shadow of the opaque parts of `shape`: black at `opacity`, blurred by a Gaussian whose
// deviation is `radius` points.
QImage shadowOf(const QImage& shape, double radius, double opacity, double ratio)
{
    // The radius is in points and the blur works in pixels: 2 points at a ratio of 1.5 are 3
    // pixels.
    const QImage alpha = blurred(shape, radius * ratio);
    QImage shadow(shape.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter painter(&shadow);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, alpha); // an alpha image paints as black of its alpha
    return shadow;
}

QImage clear(QSizeF points, double ratio)
{
    QImage image((points * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A symbol file drawn `side` pixels across in `color`.
QImage symbol(const QString& file, int side, const QColor& color)
{
    QImageReader reader(QStringLiteral(":/symbols/") + file);
    reader.setScaledSize(QSize(side, side));
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A file that can't be read gives a null image, which is returned before a painter is opened
    // on it.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    // SourceIn keeps the alpha already drawn and replaces the colour, so the symbol's own colours
    // don't matter.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

// The rating star's outline in a square `side` across: ten vertices clockwise from the top
// point, the centre 4 % of the height below the middle, stroked a fifth of the side wide.
void paintStar(QPainter& painter, double side)
{
    // For a side of 10 the box is 8, the centre lies at y 5.32, and the vertices alternate between
    // distances of 4 and 2.08.
    const double box = 0.8 * side;
    const double x = side / 2;
    const double y = side / 2 + 0.04 * box;
    const double outer = 0.5 * box;
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // With y growing downwards, -90 degrees points up; the next vertex, at -54, is an inner
        // one.
        const double angle = (-90 + 36 * i) * M_PI / 180;
        const double d = i % 2 == 0 ? outer : 0.52 * outer;
        const QPointF point(x + d * std::cos(angle), y + d * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    // Half of the stroke falls outside the outline, so at a side of 10 it thickens the star by 1
    // and rounds its corners.
    painter.setPen(QPen(Qt::black, 0.2 * side, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::black);
    painter.drawPath(path);
}

// tag/<ratio>/<text>
QImage tag(double ratio, const QString& text)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(9);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const double check = 7;
    // Margin, check mark, gap, text and margin in a row: a text 20 wide gives a capsule of 40 by
    // 16.
    const QSizeF capsule(5 + check + 3 + metrics.horizontalAdvance(text) + 5, 16);
    const double pad = MarkImageProvider::padding;

    QImage shape = clear(capsule + QSizeF(2 * pad, 2 * pad), ratio);
    {
        // The inner scope ends this painter before the shape is read for its shadow.
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ratio, ratio);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.92f));
        painter.drawRoundedRect(QRectF(QPointF(pad, pad), capsule), capsule.height() / 2, capsule.height() / 2);
    }
    QImage image = shadowOf(shape, 1, 0.35, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The shape is already in pixels, so it is drawn before the painter is scaled to points.
    painter.drawImage(0, 0, shape);
    painter.scale(ratio, ratio);
    const QColor ink = QColor::fromRgbF(0.11f, 0.11f, 0.11f);
    // The symbol is rendered at whole pixels, rounded up, then fitted into its 7 points: at a
    // ratio of 1.5 that is 11 pixels drawn into 10.5.
    const QImage mark =
        symbol(QStringLiteral("actions/object-select-symbolic.svg"), int(std::ceil(check * ratio)), ink);
    painter.drawImage(QRectF(pad + 5, pad + (capsule.height() - check) / 2, check, check), mark);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(pad + 5 + check + 3, pad, capsule.width() - check - 13, capsule.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

// shadow/<ratio>/<side>/<radius>/<opacity>/<shape>
QImage shadow(double ratio, double side, double radius, double opacity, const QString& shape)
{
    // The padding matches the blur's reach of three deviations. A side of 10 with radius 2 gets 6
    // on each edge, so the canvas is 22 points wide, or 44 pixels at a ratio of 2.
    const double pad = std::ceil(3 * radius);
    QImage silhouette = clear(QSizeF(side + 2 * pad, side + 2 * pad), ratio);
    QPainter painter(&silhouette);
    painter.setRenderHint(QPainter::Antialiasing);
    if (shape == QLatin1String("disc") || shape == QLatin1String("star")) {
        painter.scale(ratio, ratio);
        painter.translate(pad, pad);
        if (shape == QLatin1String("star")) {
            paintStar(painter, side);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawEllipse(QRectF(0, 0, side, side));
        }
    } else {
        // Any other shape name is taken as a symbol file, rendered at its pixel size; the painter
        // is therefore left unscaled in this branch.
        const QImage drawn = symbol(shape, int(std::ceil(side * ratio)), Qt::black);
        if (drawn.isNull())
            return {};
        painter.drawImage(QPointF(pad * ratio, pad * ratio), drawn);
    }
    // Painting has to end before the silhouette is read as an image.
    painter.end();
    return shadowOf(silhouette, radius, opacity, ratio);
}

} // namespace

void MarkImageProvider::install(QQmlEngine& engine)
{
    // The engine takes ownership of the provider and deletes it.
    engine.addImageProvider(QString::fromLatin1(name), new MarkImageProvider());
}

MarkImageProvider::MarkImageProvider() : QQuickImageProvider(QQuickImageProvider::Image)
{
}

// The requested size is ignored, since the address fixes the dimensions; the size reported back is
// in pixels.
QImage MarkImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    // Qt may call this from several threads. The lock is held while painting too, so an address is
    // painted once even when two requests for it meet.
    std::lock_guard guard(m_lock);
    auto found = m_made.constFind(id);
    // An address that paint() rejects is stored as a null image, so it isn't parsed again.
    if (found == m_made.cend())
        found = m_made.insert(id, paint(id));
    if (size)
        *size = found->size();
    return *found;
}

QImage MarkImageProvider::paint(const QString& id) const
{
    const QStringList parts = id.split(QLatin1Char('/'));
    if (parts.size() < 3)
        return {};
    bool read = false;
    const double ratio = parts[1].toDouble(&read);
    if (!read || !(ratio > 0 && ratio <= largestRatio))
        return {};
    // The text may contain slashes itself: "tag/2/a/b" has the text "a/b".
    if (parts[0] == QLatin1String("tag"))
        return tag(ratio, parts.mid(2).join(QLatin1Char('/')));
    if (parts[0] != QLatin1String("shadow") || parts.size() < 6)
        return {};
    bool sideRead = false;
    bool radiusRead = false;
    bool opacityRead = false;
    const double side = parts[2].toDouble(&sideRead);
    const double radius = parts[3].toDouble(&radiusRead);
    const double opacity = parts[4].toDouble(&opacityRead);
    if (!sideRead || !radiusRead || !opacityRead || !(side > 0 && side <= largestSide) || !(radius >= 0 && radius <= 8)
        || !(opacity >= 0 && opacity <= 1))
        return {};
    // Symbol names are paths, so the remaining parts are joined again.
    const QString shape = parts.mid(5).join(QLatin1Char('/'));
    // A parent step could lead out of the symbols folder that symbol() puts in front of the name.
    if (shape.contains(QLatin1String("..")))
        return {};
    return shadow(ratio, side, radius, opacity, shape);
}

} // namespace app
