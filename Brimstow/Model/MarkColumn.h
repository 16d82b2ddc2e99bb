#pragma once

#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/PhotoMark.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <memory>
#include <vector>

namespace app {

// The marks of a list of shots position by position, an empty mark where a shot has none, so that
// a pass over every shot reads them in order instead of looking each one up. It keeps the copies
// it was made from and fits only while the model holds those very copies: a list or table of
// marks changed since is another.
class MarkColumn {
public:
    MarkColumn() = default;
    MarkColumn(QList<kit::CameraItem> shots, QHash<uint64_t, kit::PhotoMark> marks);

    // The same column for another list of as many shots with the same ids in the same positions,
    // and the same marks.
    std::shared_ptr<const MarkColumn> rebound(QList<kit::CameraItem> shots) const;

    bool isFor(const QList<kit::CameraItem>& shots, const QHash<uint64_t, kit::PhotoMark>& marks) const
    {
        return m_shots.isSharedWith(shots) && m_marks.isSharedWith(marks);
    }
    const kit::PhotoMark& at(qsizetype position) const { return m_column[size_t(position)]; }

private:
    QList<kit::CameraItem> m_shots;
    QHash<uint64_t, kit::PhotoMark> m_marks;
    std::vector<kit::PhotoMark> m_column;
};

} // namespace app
