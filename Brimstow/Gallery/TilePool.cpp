/*
 * Feeds the slot pool with shots: place() turns tiles into keyed entries, and the function given
 * to setContent() turns a key back into that shot's values. Both model signals lead to refresh().
 */
#include "Brimstow/Gallery/TilePool.h"

#include "Brimstow/Gallery/TileValues.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"

namespace app {

TilePool::TilePool(QObject* parent)
    : SlotPool({QByteArrayLiteral("shotId"), QByteArrayLiteral("slotX"), QByteArrayLiteral("slotY")}, parent)
{
    setContent(TileValues::roleNames(), TileValues().roles(), [this](const QString& key) {
        bool ok = false;
        const uint64_t id = key.toULongLong(&ok);
        // With no model, or a key that is no number, the row gets the default values.
        return m_model && ok ? TileValues::of(*m_model, id).roles() : TileValues().roles();
    });
}

void TilePool::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        connect(m_model, &AppModel::tilesChanged, this, &TilePool::refresh);
        connect(m_model, &AppModel::tilePicturesChanged, this, &TilePool::refresh);
    }
    refresh();
}

void TilePool::place(const QList<TileSlot>& tiles)
{
    QList<Entry> entries;
    entries.reserve(tiles.size());
    for (const TileSlot& slot : tiles) {
        const QString id = QString::number(slot.id);
        // The values follow the order of the role names given in the constructor.
        entries.append(Entry {id, {id, slot.origin.x(), slot.origin.y()}});
    }
    SlotPool::place(entries);
}

} // namespace app
