#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace app {

// The column of the "Jump to a Date" list: one row a day label high per day of the listing, 6
// points apart, the row of the day it was opened from laid exactly over the label clicked, the
// others above and below in listing order. The column scrolls on its own (drift, positive moves
// the rows up) until its first row sits 8 points below the stack's top or its last row 8 points
// above its bottom, and not at all where everything fits. Only the rows that meet the stack are
// built. Main thread only.
class DateStack : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DateStackModel)

    Q_PROPERTY(int count READ count WRITE setCount NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY changed)
    // The clicked label's frame in window coordinates.
    Q_PROPERTY(QRectF globalOrigin READ globalOrigin WRITE setGlobalOrigin NOTIFY changed)
    // The stack's own top-left corner in window coordinates, and its height.
    Q_PROPERTY(QPointF placement READ placement WRITE setPlacement NOTIFY changed)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed)
    Q_PROPERTY(double drift READ drift NOTIFY changed)
    // The clicked label's frame in the stack's coordinates.
    Q_PROPERTY(QRectF origin READ origin NOTIFY changed)
    Q_PROPERTY(QList<int> visibleRows READ visibleRows NOTIFY changed)

public:
    using QObject::QObject;

    int count() const { return m_count; }
    void setCount(int count);
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    QRectF globalOrigin() const { return m_globalOrigin; }
    void setGlobalOrigin(const QRectF& origin);
    QPointF placement() const { return m_placement; }
    void setPlacement(const QPointF& placement);
    double height() const { return m_height; }
    void setHeight(double height);
    double drift() const { return m_drift; }

    QRectF origin() const { return m_globalOrigin.translated(-m_placement); }
    double pitch() const { return origin().height() + 6; }
    // The lowest and highest drift allowed; 0 always lies between them.
    std::pair<double, double> driftRange() const;
    // The row's top in the stack's coordinates.
    Q_INVOKABLE double rowY(int row) const;
    // The rows to build, ascending: from the first whose top is at or below the stack's top to one
    // beyond the row the bottom edge cuts.
    QList<int> visibleRows() const;

    // A wheel turn of `delta` points (positive: towards the top), multiplied by 10 when the wheel
    // gives notches rather than precise deltas.
    Q_INVOKABLE void scroll(double delta, bool precise);

signals:
    void changed();

private:
    template<typename T>
    void assign(T& field, const T& value);

    int m_count = 0;
    int m_current = 0;
    QRectF m_globalOrigin;
    QPointF m_placement;
    double m_height = 0;
    double m_drift = 0;
};

} // namespace app
