#pragma once

#include "Brimstow/Gallery/GridSlots.h"
#include "Brimstow/Gallery/SlotPool.h"

#include <QPointer>

namespace app {

class AppModel;

// The grid's pool of tile rows: each row a shot (its key the id as decimal text), placed at its
// cell (the roles "shotId", "slotX", "slotY"), with what its tile shows (TileValues) as content
// roles. When the model says tiles may have changed, the drawn rows are computed anew, so a
// change of one shot announces only the row that shows it, and only the roles it changed. Main
// thread only.
class TilePool : public SlotPool {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit TilePool(QObject* parent = nullptr);

    void setModel(AppModel* model);
    // Places one row per tile, in order.
    void place(const QList<TileSlot>& tiles);

private:
    QPointer<AppModel> m_model;
};

} // namespace app
