/*
 * Builds a hash from each shot's id to its position in the list, which lookups and comparison then
 * go through.
 */
#include "Brimstow/Model/ShotsByID.h"

namespace app {

ShotsByID::ShotsByID(QList<kit::CameraItem> items) : m_items(std::move(items))
{
    // A repeated id keeps its last position, so size() can be less than the list's length.
    m_positions.reserve(m_items.size());
    for (qsizetype position = 0; position < m_items.size(); ++position)
        m_positions.insert(m_items.at(position).id, position);
}

ShotsByID ShotsByID::rebound(QList<kit::CameraItem> items) const
{
    Q_ASSERT(items.size() == m_items.size());
    ShotsByID rebound;
    rebound.m_items = std::move(items);
    rebound.m_positions = m_positions;
    return rebound;
}

kit::CameraItem ShotsByID::value(uint64_t id) const
{
    const auto position = m_positions.constFind(id);
    return position == m_positions.cend() ? kit::CameraItem() : m_items.at(*position);
}

bool operator==(const ShotsByID& a, const ShotsByID& b)
{
    if (a.isSharedWith(b))
        return true;
    // With as many ids on both sides, finding each of a's ids in b is enough; b can hold no extra
    // one.
    if (a.size() != b.size())
        return false;
    for (auto shot = a.cbegin(); shot != a.cend(); ++shot) {
        const auto other = b.constFind(shot.key());
        if (other == b.cend() || !(*other == *shot))
            return false;
    }
    return true;
}

} // namespace app
