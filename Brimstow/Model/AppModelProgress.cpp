#include "Brimstow/Model/AppModel.h"

#include <QCoreApplication>

#include <algorithm>

namespace app {

namespace {

// The bytes of the shot's files of the versions.
uint64_t sizeOf(const kit::CameraItem& shot, const Versions& versions)
{
    uint64_t size = 0;
    for (kit::Version version : versions) {
        if (const auto file = shot.files.find(version); file != shot.files.end())
            size += file->second.size;
    }
    return size;
}

// The queued versions of the shot that are not in the vault yet.
Versions stillToCome(const Versions& queued, const QHash<uint64_t, Versions>& synced, uint64_t id)
{
    const auto done = synced.constFind(id);
    if (done == synced.cend() || done->empty())
        return queued;
    Versions left;
    std::set_difference(queued.begin(), queued.end(), done->begin(), done->end(), std::inserter(left, left.end()));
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
    // A queued shot counts with the bytes still to come, and its partial bytes only up to them: a
    // shot with nothing left to come, or one missing from the library, adds neither side.
    for (auto entry = state.queue.cbegin(); entry != state.queue.cend(); ++entry) {
        const uint64_t id = entry.key();
        if (current && current->id == id)
            continue;
        const auto shot = state.byID.constFind(id);
        if (shot == state.byID.cend())
            continue;
        const Versions left = stillToCome(entry.value(), state.synced, id);
        if (left.empty())
            continue;
        const uint64_t size = sizeOf(*shot, left);
        total += size;
        done += std::min(state.partial.value(id, 0), size);
    }
    done += state.batchDone;
    total += state.batchDone;
    return {std::min(done, total), total};
}

TileState AppModel::tileStateOf(const ModelState& state, const kit::CameraItem& shot)
{
    const std::optional<ActiveDownload>& current = state.current;
    if (current && current->id == shot.id)
        return TileState::syncing(current->total == 0 ? 0 : double(current->received) / double(current->total));
    const auto queued = state.queue.constFind(shot.id);
    if (queued == state.queue.cend())
        return TileState::idle();
    const uint64_t size = sizeOf(shot, stillToCome(*queued, state.synced, shot.id));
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
    const kit::CameraRecord* record = m_state.cameraList.activeRecord();
    if (!record)
        return QCoreApplication::translate("AppModel", "No Camera");
    return kit::CameraList::displayName(*record, false);
}

Versions AppModel::unsyncedVersions(const kit::CameraItem& shot, kit::SyncFormat format) const
{
    if (!shot.onCard)
        return {};
    const Versions wanted = kit::versions(format);
    Versions onCamera;
    for (kit::Version version : shot.versions()) {
        if (wanted.contains(version))
            onCamera.insert(version);
    }
    return stillToCome(onCamera, m_state.synced, shot.id);
}

void AppModel::clickTile(const kit::CameraItem& shot, quint64 modifiers)
{
    if (modifiers & commandFlag) {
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

void AppModel::openPreview(const kit::CameraItem& shot)
{
    setPreviewID(shot.id);
}

} // namespace app
