/*
 * Gathers a tile's values from the model's tables and hands them out as a flat list of roles. The
 * order inside of() matters: the shot is copied first and the picture's source looked up late,
 * since that look-up may alter the tables. roleNames() and roles() are parallel lists matched by
 * position.
 */
#include "Brimstow/Gallery/TileValues.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Values/PercentText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

Tile::State stateOf(TileState::Kind kind)
{
    switch (kind) {
    case TileState::Kind::queued:
        return Tile::State::Queued;
    case TileState::Kind::syncing:
        return Tile::State::Syncing;
    case TileState::Kind::idle:
        break;
    }
    return Tile::State::Idle;
}

QString versionTextOf(const kit::CameraItem& shot, const Versions& synced)
{
    QStringList parts;
    if (synced.count(kit::Version::raw))
        parts.append(QStringLiteral("RAW"));
    // Raw comes before still whatever the set's order; a video file alone adds no part, so the
    // text stays empty.
    if (synced.count(kit::Version::still))
        parts.append(shot.stillFormatLabel());
    return parts.join(QLatin1Char('+'));
}

} // namespace

TileValues TileValues::of(AppModel& model, uint64_t id)
{
    TileValues values;
    // Set before the shot is looked up, so that an unknown shot still carries the select mode.
    values.selectMode = model.selectMode();
    const auto& byID = model.state().byID;
    const auto found = byID.constFind(id);
    if (found == byID.cend())
        return values;
    // A copy: the source lookup may change the model's tables.
    const kit::CameraItem shot = *found;
    const ModelState& state = model.state();
    const kit::PhotoMark mark = state.marks.value(id);
    const Versions synced = state.synced.value(id);
    values.isVideo = shot.isVideo();
    values.favorite = mark.favorite;
    values.rating = std::max(0, mark.rating);
    values.damaged = state.damaged.contains(id);
    values.failure = state.failures.value(id);
    values.selected = state.selection.contains(id);
    const TileState tileState = model.tileState(shot);
    values.status = stateOf(tileState.kind);
    values.fraction = tileState.fraction;
    // Only the text is clamped: a fraction of 1.2 reads as 100 percent while the fraction role
    // keeps 1.2.
    values.percentText = app::percentText(std::lround(std::clamp(values.fraction, 0.0, 1.0) * 100));
    values.versionText = versionTextOf(shot, synced);
    values.videoSynced = shot.isVideo() && synced.count(kit::Version::video);

    const bool hasSource = model.thumbnailSourceURL(shot).has_value();
    const auto& revisions = model.state().thumbnailRevision;
    const auto revision = revisions.constFind(id);
    // A recorded revision wins even without a source; otherwise 0 means a source and -1 none. Shot
    // 42 at revision 3 and 800 pixels gets the key "3-800" and an address ending in 42/800/3-800,
    // so a new revision or size changes the address.
    const int first = revision != revisions.cend() ? *revision : hasSource ? 0 : -1;
    const int pixels = Tile::thumbnailPixelSize(model.tileSize());
    values.loadingKey = QString::number(first) + QLatin1Char('-') + QString::number(pixels);
    if (hasSource)
        values.source = QStringLiteral("image://thumbnail/%1/%2/%3").arg(id).arg(pixels).arg(values.loadingKey);
    return values;
}

QList<QByteArray> TileValues::roleNames()
{
    return {"isVideo", "favorite", "rating",      "damaged",     "failure",     "selected",   "selectMode",
            "status",  "fraction", "percentText", "versionText", "videoSynced", "loadingKey", "source"};
}

QVariantList TileValues::roles() const
{
    // A value added here needs its name at the same position in roleNames(), or the roles after it
    // show their neighbours' values.
    return {isVideo,     favorite, rating,      damaged,     failure,     selected,   selectMode,
            int(status), fraction, percentText, versionText, videoSynced, loadingKey, source};
}

} // namespace app
