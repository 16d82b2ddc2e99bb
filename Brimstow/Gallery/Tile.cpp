/*
 * Turns QML's pointer and menu events into model calls. It stores the shot's id, not the shot,
 * which is looked up in the model's state at each use. When none is found, click, selectOnly and
 * appeared do nothing.
 */
#include "Brimstow/Gallery/Tile.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"

#include <algorithm>
#include <cmath>

namespace app {

Tile::Tile(QObject* parent) : QObject(parent)
{
}

int Tile::thumbnailPixelSize(double points)
{
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(points))
        return 400;
    // 250 points need 500 pixels, rounded up to 600.
    return int(std::clamp(std::ceil(2 * points / 200) * 200, 400.0, 1000.0));
}

void Tile::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    emit modelChanged();
}

QString Tile::shotId() const
{
    return m_id ? QString::number(*m_id) : QString();
}

void Tile::setShotId(const QString& text)
{
    bool ok = false;
    const uint64_t id = text.toULongLong(&ok);
    // Unreadable text clears the id; the 0 returned for it could be a real id.
    const std::optional<uint64_t> parsed = ok ? std::optional(id) : std::nullopt;
    if (parsed == m_id)
        return;
    m_id = parsed;
    emit shotIdChanged();
}

const kit::CameraItem* Tile::shot() const
{
    if (!m_model || !m_id)
        return nullptr;
    const auto& byID = m_model->state().byID;
    const auto found = byID.constFind(*m_id);
    // Points into the model's hash, so it holds only until that changes; callers pass on copies.
    return found == byID.cend() ? nullptr : &*found;
}

void Tile::click(int modifiers)
{
    const kit::CameraItem* item = shot();
    if (!item)
        return;
    quint64 flags = 0;
    if (modifiers & Qt::ControlModifier)
        flags |= AppModel::commandFlag;
    if (modifiers & Qt::ShiftModifier)
        flags |= AppModel::shiftFlag;
    m_model->clickTile(kit::CameraItem(*item), flags);
}

void Tile::toggle()
{
    if (m_model && m_id)
        m_model->toggleSelection(*m_id);
}

void Tile::selectOnly()
{
    if (const kit::CameraItem* item = shot())
        m_model->selectOnly(kit::CameraItem(*item));
}

void Tile::appeared()
{
    if (const kit::CameraItem* item = shot())
        m_model->wantThumbnails(kit::CameraItem(*item));
}

void Tile::hover(bool inside)
{
    if (!m_model || !m_id)
        return;
    // Leaving clears the hover only while it is still this shot's, as another tile may have been
    // entered first.
    if (inside)
        m_model->setHoveredID(*m_id);
    else if (m_model->state().hoveredID == m_id)
        m_model->setHoveredID(std::nullopt);
}

AppModel* Tile::model() const
{
    return m_model;
}

} // namespace app
