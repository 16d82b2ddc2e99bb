/*
 * Draws a symbol file as a flat shape in one colour and keeps the result between paints. The
 * setters only schedule a repaint; paint() compares a key of file, colour and pixel size with that
 * of the kept image, and reads and tints again only when they differ.
 */
#include "Brimstow/Shell/SymbolTint.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace app {

SymbolTint::SymbolTint(QQuickItem* parent) : QQuickPaintedItem(parent)
{
}

void SymbolTint::setFile(const QString& file)
{
    if (file == m_file)
        return;
    m_file = file;
    emit fileChanged();
    update();
}

void SymbolTint::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void SymbolTint::paint(QPainter* painter)
{
    if (m_file.isEmpty() || width() <= 0 || height() <= 0)
        return;
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1;
    // Rounded up so that no part pixel is lost: a width of 10.5 at scale 1.5 is 15.75, hence 16
    // pixels.
    const QSize pixels(int(std::ceil(width() * scale)), int(std::ceil(height() * scale)));
    const QString key = m_file + QLatin1Char('|') + m_color.name(QColor::HexArgb) + QLatin1Char('|')
        + QString::number(pixels.width()) + QLatin1Char('x') + QString::number(pixels.height());
    if (key != m_drawnKey) {
        QImageReader reader(m_file);
        reader.setScaledSize(pixels);
        QImage shape = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!shape.isNull()) {
            // The symbol's own colours only give its coverage.
            QPainter tint(&shape);
            // SourceIn scales the fill by the alpha already there, so a half-covered pixel takes
            // the colour at half strength.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(shape.rect(), m_color);
        }
        m_drawn = shape;
        // Kept after a failed read too, so that an unreadable file is not tried again at each
        // paint.
        m_drawnKey = key;
    }
    if (!m_drawn.isNull())
        painter->drawImage(QRectF(0, 0, width(), height()), m_drawn);
}

} // namespace app
