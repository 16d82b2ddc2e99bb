/*
 * Follows the shot the model previews and turns it into picture loads, video playback, a prefetch
 * and the properties the view reads. Model signals lead to previewChanged(), which settles the
 * shot, or straight to reload(), which starts a new load only when its identity string differs
 * from the last one. The user's actions go to the model, and the change comes back through its
 * signals. Zooming in far enough asks the loader for the full resolution.
 */
#include "Brimstow/Preview/PreviewView.h"

#include "Brimstow/Gallery/ThumbnailCache.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/Preview/ZoomGeometry.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Video/VideoLoader.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <utility>

namespace app {

namespace {

// The names go into the identity strings of reload(), so they must differ from one another, or a
// change of version would load nothing. No version gives an empty name.
QString versionName(std::optional<kit::Version> version)
{
    if (!version)
        return {};
    switch (*version) {
    case kit::Version::raw:
        return QStringLiteral("raw");
    case kit::Version::still:
        return QStringLiteral("still");
    case kit::Version::video:
        return QStringLiteral("video");
    }
    return {};
}

// The arguments are taken by value, since the coroutine can go on after the call that spawned it
// has returned and the model's entry for the shot has changed.
QCoro::Task<> prefetch(QPointer<AppModel> model, kit::CameraItem shot, std::optional<kit::Version> version,
                       kit::CancellationToken token)
{
    if (!model)
        co_return;
    try {
        co_await model->prefetchForPreview(std::move(shot), version, std::move(token));
    } catch (const kit::CancellationError&) {
        // The preview stepped away or closed: the fetch stopped, as asked.
    }
}

QCoro::Task<> reveal(QPointer<AppModel> model, kit::CameraItem shot)
{
    if (model)
        co_await model->showInFileManager(std::move(shot));
}

QCoro::Task<> rateShot(QPointer<AppModel> model, int rating, ItemIDs ids)
{
    if (model)
        co_await model->setRating(rating, std::move(ids));
}

} // namespace

PreviewView::PreviewView(QObject* parent) : QObject(parent), m_loader(ThumbnailCache::shared())
{
    connect(&m_loader, &PreviewLoader::pictureChanged, this, &PreviewView::pictureChanged);
}

PreviewView::~PreviewView()
{
    // Only the prefetch has to be cancelled by hand: the loader is a member and cancels its own
    // loads as it is destroyed.
    stopPrefetch();
}

void PreviewView::stopPrefetch()
{
    if (m_prefetching)
        m_prefetching->cancel();
    m_prefetching.reset();
}

AppModel* PreviewView::model() const
{
    return m_model.data();
}

void PreviewView::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        // The shot shown depends on both the preview ID and byID, so an ID that arrives before its
        // entry shows nothing until byID holds it.
        connect(m_model, &AppModel::previewIDChanged, this, &PreviewView::previewChanged);
        connect(m_model, &AppModel::byIDChanged, this, &PreviewView::previewChanged);
        // A signal that changes nothing for this shot is harmless, because reload() ends at an
        // equal identity without a new load.
        for (auto signal :
             {&AppModel::previewVersionChanged, &AppModel::syncedChanged, &AppModel::sessionChanged,
              &AppModel::thumbnailRevisionChanged, &AppModel::fetchedChanged, &AppModel::thumbnailsChanged}) {
            connect(m_model, signal, this, &PreviewView::reload);
            connect(m_model, signal, this, &PreviewView::filesChanged);
        }
        // Where the vault's files are on this computer follows the vault and its check.
        for (auto signal : {&AppModel::vaultReplaced, &AppModel::vaultOpeningChanged, &AppModel::vaultHealthChanged})
            connect(m_model, signal, this, &PreviewView::filesChanged);
        for (auto signal : {&AppModel::marksChanged, &AppModel::selectionChanged, &AppModel::vaultOpeningChanged,
                            &AppModel::currentBaseChanged})
            connect(m_model, signal, this, &PreviewView::marksChanged);
        for (auto signal : {&AppModel::queueChanged, &AppModel::currentChanged, &AppModel::syncedChanged,
                            &AppModel::currentBaseChanged})
            connect(m_model, signal, this, &PreviewView::downloadChanged);
        connect(m_model, &AppModel::listingsChanged, this, &PreviewView::neighboursChanged);
        connect(m_model, &AppModel::flightChanged, this, &PreviewView::flightChanged);
        connect(m_model, &AppModel::shotInfoChanged, this, &PreviewView::placeChanged);
    }
    emit modelChanged();
    // Run once by hand, because a model that already previews a shot sends no signal for it.
    // Without a model this clears the shot and stops the loads.
    previewChanged();
}

// The pointer leads into the model's byID and is good only until that map changes. Use it at once
// and never store it; tasks that run later, such as prefetch and reveal, are given a copy.
const kit::CameraItem* PreviewView::shot() const
{
    if (!m_model || !m_id)
        return nullptr;
    const auto found = m_model->state().byID.constFind(*m_id);
    return found == m_model->state().byID.cend() ? nullptr : &*found;
}

// Empty both when the model holds no info on the shot and when that info has no position.
std::optional<kit::ShotInfo::Position> PreviewView::position() const
{
    if (!m_model || !m_id)
        return std::nullopt;
    const auto found = m_model->state().shotInfo.constFind(*m_id);
    return found == m_model->state().shotInfo.cend() ? std::nullopt : found->position();
}

void PreviewView::previewChanged()
{
    std::optional<uint64_t> id;
    // An ID that byID does not hold counts as no preview, so a set m_id has a shot behind it at
    // this point.
    if (m_model && m_model->state().previewID && m_model->state().byID.contains(*m_model->state().previewID))
        id = m_model->state().previewID;
    if (id != m_id) {
        m_id = id;
        // The zoomed state belongs to the shot that is leaving, so it falls here without waiting
        // for the zoom's next report.
        if (m_zoomed) {
            m_zoomed = false;
            emit zoomedChanged();
        }
        emit shotChanged();
        emit placeChanged();
        emit filesChanged();
        emit marksChanged();
        emit downloadChanged();
        emit neighboursChanged();
        emit flightChanged();
    }
    // Runs for an unchanged ID too, as byID may have brought a new entry for the same shot.
    reload();
}

void PreviewView::reload()
{
    const kit::CameraItem* item = shot();
    if (!item) {
        // An empty identity means that no load was started since the last stop, so the loader has
        // nothing to give up. Clearing both identities lets the same shot load and prefetch again
        // when it is reopened.
        if (!m_loadIdentity.isEmpty())
            m_loader.stop();
        m_video.stop();
        m_loadIdentity.clear();
        m_prefetchIdentity.clear();
        stopPrefetch();
        return;
    }
    const ModelState& state = m_model->state();
    const std::optional<kit::Version> version = shownVersionOf(*item);
    const std::optional<std::pair<QString, PreviewSourceKind>> source = m_model->previewSource(*item);
    const std::optional<QString> thumbnailSource = m_model->thumbnailSourceURL(*item);
    const QString dash = QStringLiteral("-");
    // Holds what a load depends on. Shot 7 with a session, its still shown from /v/a.jpg,
    // thumbnail revision 2, no thumbnail source and one fetched entry gives
    // "7-true-still-/v/a.jpg-2--1". When the session goes, "true" becomes "false" and the shot
    // loads again.
    const QString identity = QString::number(item->id) + dash
        + (state.session ? QStringLiteral("true") : QStringLiteral("false")) + dash + versionName(version) + dash
        + (source ? source->first : QString()) + dash + QString::number(state.thumbnailRevision.value(item->id)) + dash
        + thumbnailSource.value_or(QString()) + dash + QString::number(state.fetched.value(item->id).size());
    // Shot and version alone, so that a new thumbnail revision or an opening session reloads the
    // picture without breaking off the fetch under way.
    const QString prefetchIdentity = QString::number(item->id) + dash + versionName(version);
    if (prefetchIdentity != m_prefetchIdentity) {
        m_prefetchIdentity = prefetchIdentity;
        stopPrefetch();
        m_prefetching = std::make_unique<kit::CancellationSource>();
        kit::spawn(prefetch, m_model, *item, version, m_prefetching->token());
    }
    if (identity == m_loadIdentity)
        return;
    m_loadIdentity = identity;
    // The loader decodes at full resolution once per load, so the flag has to fall with each new
    // load, or zoomChanged() would not ask for it again.
    m_fullResolution = false;
    PreviewLoader::Request request {*item, version, thumbnailSource, std::nullopt};
    // Without a file the loader stays at the cached picture or thumbnail.
    if (version && state.synced.value(item->id).contains(*version))
        request.file = m_model->fileURL(*item, *version);
    m_loader.load(std::move(request));
    loadVideo(*item, source);
}

// Tries a local video file first and then, for a video shot, the camera's stream. Whatever finds
// no loader stops the player, so that the previous shot's video does not play on.
void PreviewView::loadVideo(const kit::CameraItem& shot,
                            const std::optional<std::pair<QString, PreviewSourceKind>>& source)
{
    if (source && source->second == PreviewSourceKind::localVideo) {
        // A local file that gives no loader ends here; the camera is not tried in its place.
        std::unique_ptr<kit::VideoLoader> loader = kit::VideoLoader::forFile(source->first);
        if (loader)
            m_video.play(std::move(loader));
        else
            m_video.stop();
        return;
    }
    if (!shot.isVideo()) {
        m_video.stop();
        return;
    }
    // Keeps a failed stream from asking for the camera over and over. On the first pass for shot 7
    // the old value is another one, so the camera is connected; when reload() returns with shot 7
    // and still no loader, the old value is 7 and nothing more is asked.
    const std::optional<uint64_t> opened = std::exchange(m_openedVideo, shot.id);
    std::unique_ptr<kit::VideoLoader> loader = m_model->cameraVideoLoader(shot);
    if (loader) {
        m_video.play(std::move(loader));
        return;
    }
    m_video.stop();
    // Once the session opens, the load runs again and finds the stream.
    if (shot.onCard && opened != shot.id)
        m_model->connectPreviewCamera();
}

QString PreviewView::title() const
{
    const kit::CameraItem* item = shot();
    return item ? item->name() : QString();
}

QString PreviewView::dateText() const
{
    const kit::CameraItem* item = shot();
    if (!item)
        return {};
    // The camera's wall-clock time as it was taken, in the user's locale: the locale's long date
    // with the month's short name and no weekday, and its short time.
    const QLocale locale;
    // The US English "dddd, MMMM d, yyyy" loses "dddd, " and then has its month shortened, which
    // leaves "MMM d, yyyy". Where a locale puts the weekday last, trimmed() takes off the space
    // left behind.
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("d{4}[,.]?\\s*")));
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    // Read in UTC, so that the computer's own time zone does not shift the hour shown.
    const QDateTime wallClock = item->localDate().toTimeZone(QTimeZone::utc());
    return locale.toString(wallClock, format.trimmed() + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat));
}

bool PreviewView::isVideo() const
{
    const kit::CameraItem* item = shot();
    return item && item->isVideo();
}

// The chosen version counts only while it is synced for this shot; after it come the still and
// then the first synced one. With raw chosen, a shot that has only its still shows the still, but
// the choice stays in the model and applies again at the next shot with a raw file.
std::optional<kit::Version> PreviewView::shownVersionOf(const kit::CameraItem& shot) const
{
    const QList<kit::Version> synced = m_model->syncedPhotoVersions(shot);
    const std::optional<kit::Version> chosen = m_model->state().previewVersion;
    if (chosen && synced.contains(*chosen))
        return chosen;
    if (synced.isEmpty())
        return std::nullopt;
    if (synced.contains(kit::Version::still))
        return kit::Version::still;
    return synced.first();
}

QVariantList PreviewView::versions() const
{
    QVariantList tabs;
    const kit::CameraItem* item = shot();
    if (!item)
        return tabs;
    // The number in each tab is the enum's value, which chooseVersion() takes back.
    for (const kit::Version version : m_model->syncedPhotoVersions(*item)) {
        const QString label = version == kit::Version::raw ? QStringLiteral("RAW") : item->stillFormatLabel();
        tabs.append(QVariantMap {{QStringLiteral("version"), int(version)}, {QStringLiteral("label"), label}});
    }
    return tabs;
}

int PreviewView::shownVersion() const
{
    const kit::CameraItem* item = shot();
    if (!item)
        return -1;
    const std::optional<kit::Version> version = shownVersionOf(*item);
    return version ? int(*version) : -1;
}

QString PreviewView::infoFile() const
{
    const kit::CameraItem* item = shot();
    if (!item)
        return {};
    // Falls back to the packed thumbnail when there is no synced file to name.
    const QString file = shareFile();
    return file.isEmpty() ? m_model->packedThumbnailURL(*item).value_or(QString()) : file;
}

QString PreviewView::shareFile() const
{
    const kit::CameraItem* item = shot();
    if (!item)
        return {};
    const Versions synced = m_model->state().synced.value(item->id);
    // A video's version is fixed here, because shownVersionOf() picks among photo versions only.
    const std::optional<kit::Version> version = item->isVideo() ? kit::Version::video : shownVersionOf(*item);
    if (!version || !synced.contains(*version))
        return {};
    return m_model->fileURL(*item, *version).value_or(QString());
}

bool PreviewView::synced() const
{
    return m_id && !m_model->state().synced.value(*m_id).empty();
}

// True also means that the model exists, which toggleFavorite() and deleteFromLibrary() rely on.
bool PreviewView::writable() const
{
    return m_model && m_model->vault() && m_model->vault()->isWritable();
}

bool PreviewView::favorite() const
{
    return m_id && m_model && m_model->state().marks.value(*m_id).favorite;
}

int PreviewView::rating() const
{
    return m_id && m_model ? m_model->state().marks.value(*m_id).rating : 0;
}

bool PreviewView::selected() const
{
    return m_id && m_model && m_model->state().selection.contains(*m_id);
}

// 0 is queued, 1 syncing, 2 can be synced now and 3 none of these, also without a shot. The tile's
// state goes first, so a queued shot answers 0 whatever canSyncNow() would say.
int PreviewView::download() const
{
    const kit::CameraItem* item = shot();
    if (!item)
        return 3;
    const TileState state = m_model->tileState(*item);
    switch (state.kind) {
    case TileState::Kind::queued:
        return 0;
    case TileState::Kind::syncing:
        return 1;
    case TileState::Kind::idle:
        break;
    }
    return m_model->canSyncNow(*item) ? 2 : 3;
}

double PreviewView::fraction() const
{
    const kit::CameraItem* item = shot();
    return item ? m_model->tileState(*item).fraction : 0;
}

bool PreviewView::hasPrevious() const
{
    return m_id && m_model && m_model->neighbourID(*m_id, -1).has_value();
}

bool PreviewView::hasNext() const
{
    return m_id && m_model && m_model->neighbourID(*m_id, 1).has_value();
}

bool PreviewView::flying() const
{
    return m_model && m_model->state().flight.has_value();
}

bool PreviewView::mediaHidden() const
{
    // flying() has to come first, since the flight is read without a check after it. A flight of
    // another shot hides nothing.
    return flying() && m_id && m_model && m_model->state().flight->id == *m_id;
}

void PreviewView::close()
{
    if (m_model)
        m_model->closePreview();
}

void PreviewView::step(int offset)
{
    if (!m_id || !m_model)
        return;
    // At either end there is no neighbour and nothing happens. Only the model's ID is set; the
    // shot here changes when previewIDChanged arrives.
    if (const std::optional<uint64_t> next = m_model->neighbourID(*m_id, offset))
        m_model->setPreviewID(*next);
}

void PreviewView::toggleSelection()
{
    if (m_id && m_model)
        m_model->toggleSelection(*m_id);
}

void PreviewView::chooseVersion(int version)
{
    // Checked before the cast, because the view passes a plain number; one outside raw to still is
    // ignored.
    if (m_model && version >= int(kit::Version::raw) && version <= int(kit::Version::still))
        m_model->setPreviewVersion(kit::Version(version));
}

void PreviewView::toggleFavorite()
{
    if (m_id && writable())
        m_model->toggleFavorite(ItemIDs {*m_id});
}

void PreviewView::rate(int rating)
{
    if (m_id && writable())
        kit::spawn(rateShot, m_model, rating, ItemIDs {*m_id});
}

void PreviewView::syncNow()
{
    if (const kit::CameraItem* item = shot())
        m_model->syncNow(*item);
}

void PreviewView::stopSyncing()
{
    if (m_id && m_model)
        m_model->dequeue(ItemIDs {*m_id}, true, true);
}

void PreviewView::showInFileManager()
{
    if (const kit::CameraItem* item = shot())
        kit::spawn(reveal, m_model, *item);
}

void PreviewView::removeLocalFiles()
{
    if (m_id && m_model)
        m_model->removeLocalFiles(ItemIDs {*m_id}, false);
}

void PreviewView::deleteFromLibrary()
{
    if (!m_id || !writable())
        return;
    const ItemIDs ids {*m_id};
    // Nothing is deleted here: the shot is only noted in the model as pending. The same set is not
    // noted twice.
    if (m_model->state().pendingItemDeletion != ids)
        m_model->setPendingItemDeletion(ids);
}

// Takes the same value repeatedly: zoomedChanged goes out only when the threshold is crossed, and
// the full resolution is asked for once per load. Zooming back out does not give up that decode.
void PreviewView::zoomChanged(double relative)
{
    const bool zoomed = relative > ZoomGeometry::zoomedInAbove;
    if (zoomed != m_zoomed) {
        m_zoomed = zoomed;
        emit zoomedChanged();
    }
    if (relative > ZoomGeometry::originalAbove && !m_fullResolution) {
        m_fullResolution = true;
        m_loader.loadFullResolution();
    }
}

} // namespace app
