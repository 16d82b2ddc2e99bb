/*
 * Fills, slices and compares lists of positions into a shared list of shots; only toList() builds
 * a new list of shots.
 */
#include "Brimstow/Model/ShownShots.h"

#include <algorithm>
#include <numeric>

namespace app {

// m_shots is declared before m_positions, so it already holds the moved list when its size is
// read.
ShownShots::ShownShots(QList<kit::CameraItem> shots) : m_shots(std::move(shots)), m_positions(m_shots.size())
{
    std::iota(m_positions.begin(), m_positions.end(), qsizetype(0));
}

ShownShots::ShownShots(QList<kit::CameraItem> shots, QList<qsizetype> positions)
    : m_shots(std::move(shots)), m_positions(std::move(positions))
{
}

ShownShots ShownShots::mid(qsizetype first, qsizetype count) const
{
    // QList::mid clamps the range: of five positions, mid(3, 10) gives the last two.
    return ShownShots(m_shots, m_positions.mid(first, count));
}

ShownShots ShownShots::rebound(QList<kit::CameraItem> shots) const
{
    Q_ASSERT(shots.size() == m_shots.size());
    return ShownShots(std::move(shots), m_positions);
}

QList<kit::CameraItem> ShownShots::toList() const
{
    QList<kit::CameraItem> list;
    list.reserve(size());
    for (const kit::CameraItem& shot : *this)
        list.append(shot);
    return list;
}

bool operator==(const ShownShots& a, const ShownShots& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace app
