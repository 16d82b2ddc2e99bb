/*
 * Routes the five text setters through one template, given the field to write and the signal to
 * emit, so that all compare, store and emit alike.
 */
#include "Brimstow/Gallery/TileItem.h"

namespace app {

namespace {

// Sets `field` and tells of it, only when the value changes.
template<typename Signal>
void assign(TileItem* item, QString& field, const QString& value, Signal changed)
{
    // An equal value emits nothing, so bindings are not evaluated again.
    if (field == value)
        return;
    // Stored before the signal, whose directly connected handlers may read it back.
    field = value;
    emit(item->*changed)();
}

} // namespace

TileItem::TileItem(QQuickItem* parent) : QQuickItem(parent)
{
}

void TileItem::setShotId(const QString& value)
{
    assign(this, m_shotId, value, &TileItem::shotIdChanged);
}

void TileItem::setFailure(const QString& value)
{
    assign(this, m_failure, value, &TileItem::failureChanged);
}

void TileItem::setPercentText(const QString& value)
{
    assign(this, m_percentText, value, &TileItem::percentTextChanged);
}

void TileItem::setVersionText(const QString& value)
{
    assign(this, m_versionText, value, &TileItem::versionTextChanged);
}

void TileItem::setSource(const QString& value)
{
    assign(this, m_source, value, &TileItem::sourceChanged);
}

} // namespace app
