/*
 * Computes the layout from the clicked label's frame, the stack's position and height, and the
 * drift; row positions and limits are derived on each call, not stored.
 */
#include "Brimstow/Gallery/DateStack.h"

#include <algorithm>
#include <cmath>

namespace app {

template<typename T>
void DateStack::assign(T& field, const T& value)
{
    // Setting an equal value emits nothing, so bindings are not reevaluated needlessly.
    if (field == value)
        return;
    field = value;
    emit changed();
}

void DateStack::setCount(int count)
{
    assign(m_count, std::max(0, count));
}

void DateStack::setCurrentIndex(int index)
{
    assign(m_current, index);
}

void DateStack::setGlobalOrigin(const QRectF& origin)
{
    assign(m_globalOrigin, origin);
}

void DateStack::setPlacement(const QPointF& placement)
{
    assign(m_placement, placement);
}

void DateStack::setHeight(double height)
{
    assign(m_height, height);
}

std::pair<double, double> DateStack::driftRange() const
{
    const QRectF local = origin();
    const int below = std::max(0, m_count - 1 - m_current);
    const double top = local.top() - pitch() * m_current - 8;
    const double bottom = local.top() + pitch() * below + local.height() + 8;
    // With a label 30 high at 100, 5 rows, current 1 and height 200, the pitch is 36, top is 56
    // and bottom 246, so drift runs from 0 to 46.
    return {std::min(0.0, top), std::max(0.0, bottom - m_height)};
}

double DateStack::rowY(int row) const
{
    return origin().top() + pitch() * (row - m_current) - m_drift;
}

QList<int> DateStack::visibleRows() const
{
    const QRectF local = origin();
    // Guards the divisions by the pitch below.
    if (pitch() <= 0 || m_count == 0)
        return {};
    const int first = m_current + int(std::ceil((m_drift - local.top()) / pitch()));
    const int last = m_current + int(std::ceil((m_height + local.height() + 6 + m_drift - local.top()) / pitch())) - 1;
    QList<int> rows;
    for (int row = std::max(first, 0); row <= std::min(last, m_count - 1); ++row)
        rows.append(row);
    return rows;
}

void DateStack::scroll(double delta, bool precise)
{
    const auto [lower, upper] = driftRange();
    // Within limits 0 to 46, a notch delta of -3 moves drift from 0 to 30, and a second one stops
    // at 46.
    assign(m_drift, std::min(std::max(m_drift - (precise ? delta : delta * 10), lower), upper));
}

} // namespace app
