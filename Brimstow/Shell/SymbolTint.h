#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace app {

// A bundled symbol drawn in one colour: its shape filled with `color`, as the views draw white
// marks over pictures. The symbol's file is read at the item's pixel size whenever the size, the
// file or the colour changes.
class SymbolTint : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SymbolTint)

    // A resource path, ":/symbols/…".
    Q_PROPERTY(QString file READ file WRITE setFile NOTIFY fileChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit SymbolTint(QQuickItem* parent = nullptr);

    QString file() const { return m_file; }
    void setFile(const QString& file);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void fileChanged();
    void colorChanged();

private:
    QString m_file;
    QColor m_color = Qt::white;
    QImage m_drawn; // the tinted symbol at the size it was last drawn
    QString m_drawnKey;
};

} // namespace app
