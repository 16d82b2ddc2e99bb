#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace app {

// Draws a picture stretched to the item's size, cut into tiles no larger than every renderer
// takes as one texture, so that a picture of any size is drawn whole. The textures are made once
// for each picture; zooming and panning only move and scale them.
class PhotoItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PhotoItem)

    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)

public:
    // The largest texture side that every scene graph renderer takes (OpenGL ES 3.0 promises
    // 2,048; the others more).
    static constexpr int tileSide = 2048;

    explicit PhotoItem(QQuickItem* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);

    // The tiles of a picture of `size`: rows from the top, each from the left.
    static QList<QRect> tiles(QSize size);

signals:
    void imageChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QImage m_image;
    bool m_newImage = false;
};

} // namespace app
