/*
 * Turns packed coastline bytes into pairs of points in world pixels and paints map tiles from
 * them. stretches() reads the file on first use, cells() indexes the pairs by grid cell, and
 * tile() draws just the pairs listed under its square. Both tables are function statics, built
 * once and only read afterwards, so threads can share them.
 */
#include "Brimstow/Map/Coastlines.h"

#include "Brimstow/Map/WebMercator.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace app {

namespace {

const QString packedFile = QStringLiteral(":/Brimstow/Map/coastlines.bin");
// The stretches are listed by the cells of a 64 by 64 grid over the world they reach into, so that
// a tile draws only its own.
constexpr int gridCells = 64;
constexpr double cellPixels = double(WebMercator::tileSize) / gridCells;
constexpr char magic[] = "BRCOAST1";

// Copies the next value, in the machine's own byte order, and moves `at` past it; when too few
// bytes are left, both stay as they were.
template<typename Value>
bool take(const QByteArray& bytes, qsizetype& at, Value& value)
{
    if (at + qsizetype(sizeof value) > bytes.size())
        return false;
    std::memcpy(&value, bytes.constData() + at, sizeof value);
    at += qsizetype(sizeof value);
    return true;
}

} // namespace

std::vector<QVector2D> Coastlines::stretchesOf(const QByteArray& packed)
{
    std::vector<QVector2D> stretches;
    if (!packed.startsWith(magic))
        return stretches;
    qsizetype at = qsizetype(std::strlen(magic));
    uint32_t lines = 0;
    if (!take(packed, at, lines))
        return stretches;
    for (uint32_t line = 0; line < lines; ++line) {
        uint32_t points = 0;
        // A point is two floats, 8 bytes. Checking the whole line here is why the results of
        // take() below can be ignored. A line cut short discards the lines before it too.
        if (!take(packed, at, points) || at + qsizetype(points) * 8 > packed.size())
            return {};
        QPointF previous;
        for (uint32_t point = 0; point < points; ++point) {
            float longitude = 0;
            float latitude = 0;
            take(packed, at, longitude);
            take(packed, at, latitude);
            const QPointF here = WebMercator::worldPoint(latitude, longitude, 0);
            // A stretch across the whole map is a line that wraps at the 180th meridian: none.
            if (point > 0 && std::abs(here.x() - previous.x()) < WebMercator::tileSize / 2) {
                // Both ends are stored for each stretch: points A, B, C become A B B C, so a pair
                // starts at an even index.
                stretches.emplace_back(previous);
                stretches.emplace_back(here);
            }
            previous = here;
        }
    }
    return stretches;
}

const QColor Coastlines::sea(0xdd, 0xe7, 0xec);
const QColor Coastlines::shore(0x6d, 0x8f, 0xa3);

namespace {

// The stretches (by their first point's index) reaching into each cell of the grid.
const std::vector<std::vector<uint32_t>>& cells()
{
    static const std::vector<std::vector<uint32_t>> grid = [] {
        std::vector<std::vector<uint32_t>> made(size_t(gridCells * gridCells));
        const std::vector<QVector2D>& stretches = Coastlines::stretches();
        // The clamp keeps the world's far edge in the grid: 256 / 4 is 64, which becomes 63.
        const auto cell = [](float pixels) { return std::clamp(int(pixels / cellPixels), 0, gridCells - 1); };
        for (size_t index = 0; index + 1 < stretches.size(); index += 2) {
            const QVector2D& from = stretches[index];
            const QVector2D& to = stretches[index + 1];
            // The stretch is listed in each cell of its bounding box, even one it does not touch:
            // from (3, 3) to (9, 5) that is columns 0 to 2 and rows 0 to 1.
            for (int row = cell(std::min(from.y(), to.y())); row <= cell(std::max(from.y(), to.y())); ++row) {
                for (int column = cell(std::min(from.x(), to.x())); column <= cell(std::max(from.x(), to.x()));
                     ++column)
                    made[size_t(row * gridCells + column)].push_back(uint32_t(index));
            }
        }
        return made;
    }();
    return grid;
}

} // namespace

QImage Coastlines::tile(TileKey key)
{
    QImage image(WebMercator::tileSize, WebMercator::tileSize, QImage::Format_RGB32);
    image.fill(sea);
    const std::vector<QVector2D>& all = stretches();
    // At zoom 3 the scale is 8: tile (5, 2) has its corner at (1280, 512) and its square at (160,
    // 64) with a side of 32, which covers columns 40 to 47 and rows 16 to 23.
    const double scale = std::exp2(key.zoom);
    const QPointF corner(WebMercator::wrappedColumn(key.x, key.zoom) * WebMercator::tileSize,
                         key.y * WebMercator::tileSize);
    // The tile's square in world pixels at zoom 0, and the grid's cells under it.
    const QRectF square(corner / scale, QSizeF(WebMercator::tileSize, WebMercator::tileSize) / scale);
    const int left = std::clamp(int(square.left() / cellPixels), 0, gridCells - 1);
    // Rounding up and stepping back one leaves out the next cell when the tile ends exactly on a
    // cell border.
    const int right = std::clamp(int(std::ceil(square.right() / cellPixels)) - 1, left, gridCells - 1);
    const int top = std::clamp(int(square.top() / cellPixels), 0, gridCells - 1);
    const int bottom = std::clamp(int(std::ceil(square.bottom() / cellPixels)) - 1, top, gridCells - 1);
    std::vector<uint32_t> drawn;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const std::vector<uint32_t>& listed = cells()[size_t(row * gridCells + column)];
            drawn.insert(drawn.end(), listed.begin(), listed.end());
        }
    }
    // A stretch in several cells was collected once for each; drawn twice, its antialiased edges
    // would come out darker.
    std::sort(drawn.begin(), drawn.end());
    drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(shore, 1.2));
    for (uint32_t index : drawn) {
        const QPointF from = QPointF(all[index].toPointF()) * scale - corner;
        const QPointF to = QPointF(all[index + 1].toPointF()) * scale - corner;
        painter.drawLine(from, to);
    }
    return image;
}

const std::vector<QVector2D>& Coastlines::stretches()
{
    static const std::vector<QVector2D> world = [] {
        QFile file(packedFile);
        // A file that does not open is not tried again: the list stays empty and tiles are plain
        // sea.
        return file.open(QIODevice::ReadOnly) ? stretchesOf(file.readAll()) : std::vector<QVector2D> {};
    }();
    return world;
}

} // namespace app
