/*
 * Keeps the picture and, when the scene graph asks, turns it into one texture node for each tile
 * under a plain root node. setImage only stores the picture and raises m_newImage; updatePaintNode
 * then rebuilds the nodes, and otherwise just places them again. Building and placing both rely on
 * tiles() giving the same order.
 */
#include "Brimstow/Style/PhotoItem.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>

#include <algorithm>

namespace app {

PhotoItem::PhotoItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void PhotoItem::setImage(const QImage& image)
{
    // Compares identity, not pixels: an image sharing the same data is skipped, while an equal
    // picture loaded separately is taken as new.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    m_newImage = true;
    update();
    emit imageChanged();
}

// A 5000 by 3000 picture gives columns of 2048, 2048 and 904 and rows of 2048 and 952, so six
// tiles; an empty size gives none.
QList<QRect> PhotoItem::tiles(QSize size)
{
    QList<QRect> tiles;
    for (int y = 0; y < size.height(); y += tileSide) {
        for (int x = 0; x < size.width(); x += tileSide)
            tiles.append(QRect(x, y, std::min(tileSide, size.width() - x), std::min(tileSide, size.height() - y)));
    }
    return tiles;
}

void PhotoItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* PhotoItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // Also keeps the divisions below from a zero picture size. The next call gets no old node and
    // so rebuilds, even with m_newImage false.
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    QSGNode* root = old;
    if (!root || m_newImage) {
        // Deleting the root deletes its tile nodes too, and with them the textures they own.
        delete root;
        root = new QSGNode();
        for (const QRect& tile : tiles(m_image.size())) {
            auto* node = new QSGSimpleTextureNode();
            const QImage part = tile.size() == m_image.size() ? m_image : m_image.copy(tile);
            node->setTexture(window()->createTextureFromImage(part));
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
            root->appendChildNode(node);
        }
        m_newImage = false;
    }
    // A picture 4096 wide in an item 1024 wide has scaleX 0.25, so its second tile starts at 512
    // and is 512 wide.
    const double scaleX = width() / m_image.width();
    const double scaleY = height() / m_image.height();
    const QList<QRect> parts = tiles(m_image.size());
    QSGNode* child = root->firstChild();
    for (const QRect& tile : parts) {
        auto* node = static_cast<QSGSimpleTextureNode*>(child);
        node->setRect(QRectF(tile.x() * scaleX, tile.y() * scaleY, tile.width() * scaleX, tile.height() * scaleY));
        child = child->nextSibling();
    }
    return root;
}

} // namespace app
