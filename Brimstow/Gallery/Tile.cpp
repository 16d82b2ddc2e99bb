#include "Brimstow/Gallery/Tile.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace app {

Tile::Tile(QObject* parent) : QObject(parent)
{
}

int Tile::thumbnailPixelSize(double points)
{
    if (std::isnan(points))
        return 400;
    return int(std::clamp(std::ceil(2 * points / 200) * 200, 400.0, 1000.0));
}

void Tile::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        connect(m_model, &AppModel::tilesChanged, this, &Tile::announce);
        connect(m_model, &AppModel::tilePicturesChanged, this, &Tile::refreshLoading);
    }
    emit modelChanged();
    announce();
    refreshLoading();
}

QString Tile::shotId() const
{
    return m_id ? QString::number(*m_id) : QString();
}

void Tile::setShotId(const QString& text)
{
    bool ok = false;
    const uint64_t id = text.toULongLong(&ok);
    const std::optional<uint64_t> parsed = ok ? std::optional(id) : std::nullopt;
    if (parsed == m_id)
        return;
    m_id = parsed;
    // The key and the source follow the shot before it is announced; the source names the shot,
    // so it changes with it even when the key stays.
    updateLoading();
    emit shotIdChanged();
    announce();
    emit loadingChanged();
}

void Tile::setDrawn(bool drawn)
{
    if (drawn == m_drawn)
        return;
    m_drawn = drawn;
    emit drawnChanged();
    if (m_drawn && m_owed)
        announce();
}

void Tile::announce()
{
    m_owed = !m_drawn;
    if (!m_drawn)
        return;
    Values now = values();
    if (m_shown == now)
        return;
    m_shown = std::move(now);
    emit changed();
}

Tile::Values Tile::values() const
{
    return Values {isVideo(),    favorite(), rating(),   damaged(),     failure(),    selected(),
                   selectMode(), state(),    fraction(), versionText(), videoSynced()};
}

const kit::CameraItem* Tile::shot() const
{
    if (!m_model || !m_id)
        return nullptr;
    const auto& byID = m_model->state().byID;
    const auto found = byID.constFind(*m_id);
    return found == byID.cend() ? nullptr : &*found;
}

bool Tile::isVideo() const
{
    const kit::CameraItem* item = shot();
    return item && item->isVideo();
}

bool Tile::favorite() const
{
    return m_model && m_id && m_model->state().marks.value(*m_id).favorite;
}

int Tile::rating() const
{
    return m_model && m_id ? std::max(0, m_model->state().marks.value(*m_id).rating) : 0;
}

bool Tile::damaged() const
{
    return m_model && m_id && m_model->state().damaged.contains(*m_id);
}

QString Tile::failure() const
{
    return m_model && m_id ? m_model->state().failures.value(*m_id) : QString();
}

bool Tile::selected() const
{
    return m_model && m_id && m_model->state().selection.contains(*m_id);
}

bool Tile::selectMode() const
{
    return m_model && m_model->selectMode();
}

Tile::State Tile::state() const
{
    const kit::CameraItem* item = shot();
    if (!item)
        return State::Idle;
    switch (m_model->tileState(*item).kind) {
    case TileState::Kind::queued:
        return State::Queued;
    case TileState::Kind::syncing:
        return State::Syncing;
    case TileState::Kind::idle:
        break;
    }
    return State::Idle;
}

double Tile::fraction() const
{
    const kit::CameraItem* item = shot();
    return item ? m_model->tileState(*item).fraction : 0;
}

QString Tile::percentText() const
{
    const QLocale locale;
    return locale.toString(std::lround(std::clamp(fraction(), 0.0, 1.0) * 100)) + locale.percent();
}

QString Tile::versionText() const
{
    const kit::CameraItem* item = shot();
    if (!item)
        return {};
    const Versions synced = m_model->state().synced.value(item->id);
    QStringList parts;
    if (synced.count(kit::Version::raw))
        parts.append(QStringLiteral("RAW"));
    if (synced.count(kit::Version::still))
        parts.append(item->stillFormatLabel());
    return parts.join(QLatin1Char('+'));
}

bool Tile::videoSynced() const
{
    const kit::CameraItem* item = shot();
    return item && item->isVideo() && m_model->state().synced.value(item->id).count(kit::Version::video);
}

void Tile::refreshLoading()
{
    if (updateLoading())
        emit loadingChanged();
}

bool Tile::updateLoading()
{
    QString key;
    bool hasSource = false;
    if (const kit::CameraItem* item = shot()) {
        const kit::CameraItem copy = *item; // the source lookup may change the model's tables
        hasSource = m_model->thumbnailSourceURL(copy).has_value();
        const auto& revisions = m_model->state().thumbnailRevision;
        const auto revision = revisions.constFind(copy.id);
        const int first = revision != revisions.cend() ? *revision : hasSource ? 0 : -1;
        key = QString::number(first) + QLatin1Char('-') + QString::number(thumbnailPixelSize(m_model->tileSize()));
    }
    if (key == m_key && hasSource == m_hasSource)
        return false;
    m_key = key;
    m_hasSource = hasSource;
    return true;
}

QString Tile::source() const
{
    if (!m_hasSource || !m_model)
        return {};
    return QStringLiteral("image://thumbnail/%1/%2/%3")
        .arg(shotId())
        .arg(thumbnailPixelSize(m_model->tileSize()))
        .arg(m_key);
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
