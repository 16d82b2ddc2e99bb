/*
 * Turns the model's state into what the views show about the active camera and about work in
 * progress. The connection values are worked out afresh from the runner's nodes at each call,
 * while the number of shots lacking a thumbnail is kept between calls, because a thumbnail run
 * reads it at every change. That number is counted once, adjusted by each edit of a single shot,
 * and dropped when a set changes in another way. The activity rows then combine it with the
 * vault's health and the cloud transfers.
 */
#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "CameraMachine/Models/CameraWords.h"

#include <algorithm>

namespace app {

void AppModel::followStatus()
{
    // The runner's nodes, tracked cameras and failures change with cameraStatesChanged.
    m_connectionStatus.follow(
        this, {&AppModel::camerasChanged, &AppModel::cameraStatesChanged, &AppModel::allowHotspotChanged});
    // The count at the start of a thumbnail run and the shots read again are stored before the
    // run sets makingThumbnails.
    m_activities.follow(this,
                        {&AppModel::vaultReplaced, &AppModel::vaultHealthChanged, &AppModel::readingTimesChanged,
                         &AppModel::makingThumbnailsChanged, &AppModel::syncedChanged, &AppModel::thumbnailsChanged,
                         &AppModel::damagedChanged, &AppModel::cloudProgressChanged});
}

// The order of the checks decides: lost pairing outranks a session, a session outranks the wish to
// connect, and that wish outranks a stored failure. A domain without a node gives an empty
// optional, which equals none of the words compared here.
Connection AppModel::connectionStatus() const
{
    const std::optional<kit::CameraRecord> record = m_state.cameraList.activeRecord();
    if (!record)
        return Connection::offline();
    const QUuid& camera = record->identifier;
    const auto node = [&](const char* domain) { return m_runner->nodeID(camera, QString::fromUtf8(domain)); };
    const std::optional<QString> power = node(machine::CameraWords::Domains::camera);
    // An untracked camera is offline whatever nodes or failure the runner may still hold for it.
    if (!m_runner->trackedCameras().contains(camera))
        return Connection::offline();
    if (node(machine::CameraWords::Domains::pairing) == QLatin1String(machine::CameraWords::Pairing::lost))
        return Connection::pairingLost();
    const std::optional<QString> connection = node(machine::CameraWords::Domains::connection);
    if (connection == QLatin1String(machine::CameraWords::Connection::userSession)
        || connection == QLatin1String(machine::CameraWords::Connection::backupSession)) {
        const QString phase = node(machine::CameraWords::Domains::sessionPhase).value_or(QString());
        // An expired session still counts as connected, so the status does not drop back to
        // connecting.
        if (phase == QLatin1String(machine::CameraWords::SessionPhase::work)
            || phase == QLatin1String(machine::CameraWords::SessionPhase::expired))
            return Connection::connected();
        if (phase == QLatin1String(machine::CameraWords::SessionPhase::ready)
            || phase == QLatin1String(machine::CameraWords::SessionPhase::listing))
            return Connection::connecting(ConnectStep::card);
        if (phase == QLatin1String(machine::CameraWords::SessionPhase::build))
            return Connection::connecting(ConnectStep::wifi);
        // Also reached when the session has no phase node yet, since the phase is then an empty
        // text.
        return Connection::connecting(ConnectStep::camera);
    }
    if (node(machine::CameraWords::Domains::user) == QLatin1String(machine::CameraWords::User::want)) {
        if (power == QLatin1String(machine::CameraWords::Camera::on)) {
            const QString network = node(machine::CameraWords::Domains::lan).value_or(QString());
            const bool searching = network == QLatin1String(machine::CameraWords::Lan::never)
                || network == QLatin1String(machine::CameraWords::Lan::justOn)
                || network == QLatin1String(machine::CameraWords::Lan::firstSearch)
                || network == QLatin1String(machine::CameraWords::Lan::waiting);
            // A missing network node counts as not searching, so a camera that is on then shows as
            // connecting.
            return searching ? Connection::waiting(Wait::network) : Connection::connecting(ConnectStep::camera);
        }
        // With the hotspot allowed, the camera's own Wi-Fi may be used.
        return m_state.allowHotspot ? Connection::connecting(ConnectStep::camera) : Connection::waiting(Wait::switchOn);
    }
    // Reached only with no session and no wish to connect, so a new attempt hides the failure of
    // an earlier one.
    if (const std::optional<QString> failure = m_runner->failure(camera))
        return Connection::failed(ConnectStep::wifi, *failure);
    return Connection::offline();
}

// Three answers: true for on, false for off or woken, and empty when there is no active camera or
// its node says anything else.
std::optional<bool> AppModel::activeCameraWoken() const
{
    const std::optional<kit::CameraRecord> record = m_state.cameraList.activeRecord();
    if (!record)
        return std::nullopt;
    const std::optional<QString> power =
        m_runner->nodeID(record->identifier, QString::fromUtf8(machine::CameraWords::Domains::camera));
    if (power == QLatin1String(machine::CameraWords::Camera::on))
        return true;
    if (power == QLatin1String(machine::CameraWords::Camera::off)
        || power == QLatin1String(machine::CameraWords::Camera::woken))
        return false;
    return std::nullopt;
}

bool AppModel::usingCameraHotspot() const
{
    const std::optional<kit::CameraRecord> record = m_state.cameraList.activeRecord();
    if (!record)
        return false;
    const std::optional<QString> link =
        m_runner->nodeID(record->identifier, QString::fromUtf8(machine::CameraWords::Domains::transport));
    // The link counts from the moment it is being built, not only once it is up.
    return link == QLatin1String(machine::CameraWords::Transport::buildAP)
        || link == QLatin1String(machine::CameraWords::Transport::upAP);
}

// True for a shot with at least one synced version and no thumbnail, unless it is marked damaged
// and is not being read again. thumbnailProblemCounts() applies the same rule in its loop; the two
// must change together, or the kept count drifts.
bool AppModel::lacksThumbnail(uint64_t id) const
{
    const auto synced = m_state.synced.constFind(id);
    if (synced == m_state.synced.cend() || synced->empty() || m_state.thumbnails.contains(id))
        return false;
    return !m_state.damaged.contains(id) || m_state.rereading.contains(id);
}

void AppModel::editThumbnailSet(ItemIDs ModelState::*field, void (AppModel::*changed)(), uint64_t id, bool in)
{
    // Must be read before the edit, as the difference between before and after corrects the count.
    const bool lacked = lacksThumbnail(id);
    ItemIDs& ids = m_state.*field;
    const bool edited = in ? addTo(ids, id) : ids.remove(id);
    if (!edited)
        return;
    // A shot that lacked a thumbnail and now has one gives 0 - 1, so a count of 12 becomes 11.
    // Without a kept count there is nothing to correct, and the next read counts afresh.
    if (m_lackingThumbnails)
        *m_lackingThumbnails += int(lacksThumbnail(id)) - int(lacked);
    // Tells the handler from followLackingThumbnails() that the count already includes this
    // change.
    m_countKeptFor = changed;
    emit(this->*changed)();
    m_countKeptFor = nullptr;
}

void AppModel::followLackingThumbnails()
{
    // Connected before the values that read the count, so that they read it counted again.
    for (void (AppModel::*changed)() : {&AppModel::syncedChanged, &AppModel::thumbnailsChanged,
                                        &AppModel::damagedChanged, &AppModel::vaultReplaced}) {
        // The mark covers one emission only: it is cleared here, so if a later slot sends the same
        // signal again, the count is dropped.
        connect(this, changed, this, [this, changed] {
            if (m_countKeptFor == changed)
                m_countKeptFor = nullptr;
            else
                m_lackingThumbnails.reset();
        });
    }
}

int AppModel::thumbnailProblemCounts() const
{
    // Read at every change of a thumbnail during a run: counted once, then kept by each change.
    if (m_lackingThumbnails)
        return *m_lackingThumbnails;
    int count = 0;
    for (auto entry = m_state.synced.cbegin(); entry != m_state.synced.cend(); ++entry) {
        const uint64_t id = entry.key();
        if (entry->empty() || m_state.thumbnails.contains(id))
            continue;
        if (m_state.damaged.contains(id) && !m_state.rereading.contains(id))
            continue;
        ++count;
    }
    m_lackingThumbnails = count;
    return count;
}

QList<Activity> AppModel::activities() const
{
    QList<Activity> rows;
    const Archive::Health health = m_vault ? m_vault->health() : Archive::Health::unknown;
    if (health == Archive::Health::repairing)
        rows.append(Activity::repairing());
    else if (health == Archive::Health::checking)
        rows.append(Activity::checking());
    else if (m_state.readingTimes)
        rows.append(Activity::repairing());

    if (m_state.makingThumbnails) {
        const int left = thumbnailProblemCounts();
        // Shots may be added during a run, so the total grows to at least what is left and the
        // fraction stays between 0 and 1. With 40 at the start and 30 left it is 0.25; with 50
        // left the total becomes 50 and the fraction 0.
        const int start = std::max(m_state.thumbnailsAtStart, left);
        rows.append(Activity::thumbnails(left, start == 0 ? 0 : double(start - left) / double(start)));
    }

    const QHash<QString, double> progress = m_cloudSync->progress();
    // An empty result means no progress is known for that name, which differs from a fraction of
    // 0.
    const auto fractionOf = [&progress](const QString& name) -> std::optional<double> {
        const auto found = progress.constFind(name);
        return found == progress.cend() ? std::nullopt : std::optional<double>(*found);
    };
    const QStringList downloading = m_cloudSync->downloading();
    if (!downloading.isEmpty())
        rows.append(Activity::downloading(downloading.last(), fractionOf(downloading.last())));
    if (const std::optional<CloudSync::Transfer> transfer = m_cloudSync->transfer())
        rows.append(Activity::uploading(transfer->name, transfer->done, transfer->total, fractionOf(transfer->name)));
    return rows;
}

} // namespace app
