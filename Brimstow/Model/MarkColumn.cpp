/*
 * Lays the marks out by shot position and carries a finished column over to another list without
 * looking any shot up.
 */
#include "Brimstow/Model/MarkColumn.h"

namespace app {

MarkColumn::MarkColumn(QList<kit::CameraItem> shots, QHash<uint64_t, kit::PhotoMark> marks)
    : m_shots(std::move(shots)), m_marks(std::move(marks))
{
    m_column.resize(size_t(m_shots.size()));
    // The resize has already filled every position with an empty mark, so without marks nothing is
    // left to do.
    if (m_marks.isEmpty())
        return;
    for (qsizetype position = 0; position < m_shots.size(); ++position) {
        const auto found = m_marks.constFind(m_shots.at(position).id);
        if (found != m_marks.cend())
            m_column[size_t(position)] = *found;
    }
}

std::shared_ptr<const MarkColumn> MarkColumn::rebound(QList<kit::CameraItem> shots) const
{
    Q_ASSERT(shots.size() == m_shots.size());
    auto made = std::make_shared<MarkColumn>(*this);
    made->m_shots = std::move(shots);
    return made;
}

} // namespace app
