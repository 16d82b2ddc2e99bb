#include "Brimstow/Model/AppModel.h"

#include <QCoreApplication>

#include <algorithm>

namespace app {

namespace {

// The queued versions of the shot that are not in the vault yet, and the bytes of its files of
// them (a version without a file adds none). Allocates nothing: it runs for every queued shot.
struct StillToCome {
    bool any = false;
    uint64_t size = 0;
};

StillToCome stillToCome(const kit::CameraItem& shot, const Versions& queued, const QHash<uint64_t, Versions>& synced)
{
    const auto done = synced.constFind(shot.id);
    const Versions* vault = done == synced.cend() ? nullptr : &*done;
    StillToCome left;
    for (kit::Version version : queued) {
        if (vault && vault->contains(version))
            continue;
        left.any = true;
        if (const auto file = shot.files.find(version); file != shot.files.end())
            left.size += file->second.size;
    }
    return left;
}

} // namespace

std::pair<uint64_t, uint64_t> AppModel::queueProgressOf(const ModelState& state)
{
    const std::optional<ActiveDownload>& current = state.current;
    uint64_t done = 0;
    uint64_t total = 0;
    if (current) {
        done = current->received > state.currentBase ? current->received - state.currentBase : 0;
        total = current->total > state.currentBase ? current->total - state.currentBase : 0;
    }
    // A queued shot counts with the bytes still to come and its partial bytes: a shot with nothing
    // left to come, or one missing from the library, adds neither side. Done is held to the total.
    for (auto entry = state.queue.cbegin(); entry != state.queue.cend(); ++entry) {
        const uint64_t id = entry.key();
        if (current && current->id == id)
            continue;
        const auto shot = state.byID.constFind(id);
        if (shot == state.byID.cend())
            continue;
        const StillToCome left = stillToCome(*shot, entry.value(), state.synced);
        if (!left.any)
            continue;
        total += left.size;
        done += state.partial.value(id, 0);
    }
    done += state.batchDone;
    total += state.batchDone;
    return {std::min(done, total), total};
}

void AppModel::followTiles()
{
    // The shot itself, its marks, versions, failure and damage, its download status and the selection.
    for (auto input :
         {&AppModel::byIDChanged, &AppModel::marksChanged, &AppModel::syncedChanged, &AppModel::damagedChanged,
          &AppModel::failuresChanged, &AppModel::selectionChanged, &AppModel::selectModeChanged,
          &AppModel::queueChanged, &AppModel::currentChanged, &AppModel::partialChanged})
        connect(this, input, this, &AppModel::tilesChanged);
    // Where the thumbnail is read from (thumbnailSourceURL), its revision and the size asked.
    for (auto input : {&AppModel::byIDChanged, &AppModel::thumbnailRevisionChanged, &AppModel::tileSizeChanged,
                       &AppModel::syncedChanged, &AppModel::fetchedChanged, &AppModel::thumbnailsChanged,
                       &AppModel::videoThumbnailsChanged, &AppModel::damagedChanged, &AppModel::vaultReplaced})
        connect(this, input, this, &AppModel::tilePicturesChanged);
}

TileState AppModel::tileStateOf(const ModelState& state, const kit::CameraItem& shot)
{
    const std::optional<ActiveDownload>& current = state.current;
    if (current && current->id == shot.id)
        return TileState::syncing(current->total == 0 ? 0 : double(current->received) / double(current->total));
    const auto queued = state.queue.constFind(shot.id);
    if (queued == state.queue.cend())
        return TileState::idle();
    const uint64_t size = stillToCome(shot, *queued, state.synced).size;
    const auto partial = state.partial.constFind(shot.id);
    if (partial == state.partial.cend() || size == 0)
        return TileState::queued(0);
    return TileState::queued(std::min(double(*partial) / double(size), 1.0));
}

int AppModel::syncedIDs() const
{
    return int(std::count_if(m_state.synced.cbegin(), m_state.synced.cend(),
                             [](const Versions& versions) { return !versions.empty(); }));
}

QString AppModel::activeCameraName() const
{
    const std::optional<kit::CameraRecord> record = m_state.cameraList.activeRecord();
    if (!record)
        return QCoreApplication::translate("AppModel", "No Camera");
    return m_state.cameraList.displayName(*record);
}

Versions AppModel::unsyncedVersions(const kit::CameraItem& shot, kit::SyncFormat format) const
{
    if (!shot.onCard)
        return {};
    const Versions wanted = kit::versions(format);
    const Versions vault = m_state.synced.value(shot.id);
    Versions left;
    for (kit::Version version : shot.versions()) {
        if (wanted.contains(version) && !vault.contains(version))
            left.insert(version);
    }
    return left;
}

void AppModel::clickTile(const kit::CameraItem& shot, quint64 modifiers)
{
    // In select mode a plain click selects, as Command does outside it.
    if ((modifiers & commandFlag) || (m_state.selectMode && !(modifiers & shiftFlag))) {
        toggleSelection(shot.id);
        return;
    }
    if (!(modifiers & shiftFlag) || (!m_state.selectMode && m_state.selection.isEmpty()) || !m_state.anchor) {
        openPreview(shot);
        return;
    }
    const auto found = m_state.listings.find(scopeOf(m_state.page));
    if (found == m_state.listings.end()) {
        openPreview(shot);
        return;
    }
    const Listing& listing = found->second;
    const auto from = listing.index.constFind(*m_state.anchor);
    const auto to = listing.index.constFind(shot.id);
    if (from == listing.index.cend() || to == listing.index.cend()) {
        openPreview(shot);
        return;
    }
    setSelectMode(true);
    ItemIDs selection = m_state.selection;
    for (int position = std::min(*from, *to); position <= std::max(*from, *to); ++position)
        selection.insert(listing.shown.at(position).id);
    setSelection(std::move(selection));
}

void AppModel::toggleSelection(uint64_t id)
{
    ItemIDs selection = m_state.selection;
    if (selection.remove(id)) {
        setSelection(std::move(selection));
    } else {
        selection.insert(id);
        setSelection(std::move(selection));
        setSelectMode(true);
    }
    setAnchor(id);
}

} // namespace app
