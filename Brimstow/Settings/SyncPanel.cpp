/*
 * Turns the model's download queue, current transfer and background activities into the texts and
 * numbers the Sync page binds to. The getters store nothing: they read the model afresh when
 * changed or activitiesChanged tells the page to, and they cope with a missing model. setModel
 * connects the model's signals to those two. The wording of the summary, the time left and an
 * activity's row sits in static functions that take their values as arguments.
 */
#include "Brimstow/Settings/SyncPanel.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/Values/Activity.h"
#include "Brimstow/Values/ByteCountText.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace app {

namespace {

// A count a plural text reads: past what an int holds it says the most it can.
int pluralCount(int64_t count)
{
    // Clamping in 64 bits before the cast keeps a large count from wrapping: 5,000,000,000 becomes
    // 2,147,483,647. A negative count reads as 0.
    return int(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max()));
}

QString ofText(uint64_t done, uint64_t total)
{
    //: bytes done of bytes in all, e.g. "2 MB of 5 MB"
    return SyncPanel::tr("%1 of %2").arg(byteCountText(done), byteCountText(total));
}

} // namespace

AppModel* SyncPanel::model() const
{
    return m_model;
}

void SyncPanel::setModel(AppModel* model)
{
    // A false from rebindModel skips the connections below, which a second run for the same model
    // would double.
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        // The braced list needs one common pointer type, so a signal with other parameters cannot
        // join it and needs a connect of its own.
        for (auto signal : {&AppModel::queueChanged, &AppModel::currentChanged, &AppModel::currentBaseChanged,
                            &AppModel::batchDoneChanged, &AppModel::partialChanged, &AppModel::listingsChanged,
                            &AppModel::bytesPerSecondChanged, &AppModel::pausedChanged, &AppModel::downloadsHeldChanged,
                            &AppModel::syncedChanged, &AppModel::vaultReplaced, &AppModel::cloudProgressChanged})
            connect(m_model, signal, this, &SyncPanel::changed);
        // The rows are rebuilt only when they change, not with every step of the progress.
        connect(m_model, &AppModel::activitiesChanged, this, &SyncPanel::activitiesChanged);
        // While the page shows, switching backups while charging on (here or elsewhere) asks for
        // the automatic Wi-Fi approval when the camera's own Wi-Fi is allowed.
        connect(m_model, &AppModel::backupWhileChargingChanged, this, [this] {
            if (m_model->backupWhileCharging() && m_model->allowHotspot())
                m_model->requestApproval(false);
        });
    }
    // Sent for a null model too, so that bindings drop the values of the model before.
    emit modelChanged();
    emit changed();
    emit activitiesChanged();
}

QString SyncPanel::title() const
{
    // The empty queue is tested first: downloads paused with nothing queued still read "Up to
    // Date", as does a panel without a model.
    if (queueEmpty())
        return tr("Up to Date");
    if (resumes())
        return tr("Paused");
    return tr("Syncing");
}

QString SyncPanel::rate() const
{
    if (!downloading() || resumes())
        return {};
    // The range is checked before the cast to uint64_t, which is undefined for NaN and for values
    // the type cannot hold. A rate of exactly 0 passes and is shown.
    const double perSecond = m_model->bytesPerSecond();
    // An unmeasured rate or one past what a byte count holds says nothing worth showing.
    if (!std::isfinite(perSecond) || perSecond < 0 || perSecond >= 0x1p63)
        return {};
    //: a transfer rate, e.g. "2 MB/s"
    return tr("%1/s").arg(byteCountText(uint64_t(perSecond)));
}

bool SyncPanel::downloading() const
{
    // The getters for the current file dereference state().current only after this returned true,
    // which covers a missing model as well.
    return m_model && m_model->state().current.has_value();
}

QString SyncPanel::currentShot() const
{
    // As text the id reaches QML digit for digit; a JavaScript number is exact only up to 2^53.
    return downloading() ? QString::number(m_model->state().current->id) : QString();
}

QString SyncPanel::currentName() const
{
    return downloading() ? m_model->state().current->name : QString();
}

double SyncPanel::currentFraction() const
{
    if (!downloading())
        return 0;
    const ActiveDownload& current = *m_model->state().current;
    // Divided as doubles, since whole numbers would give 0 until the last byte: 3 MB of 12 MB is
    // 0.25. A total of 0 gives 0 rather than a division by zero.
    return current.total == 0 ? 0 : double(current.received) / double(current.total);
}

QString SyncPanel::currentBytes() const
{
    if (!downloading())
        return {};
    const ActiveDownload& current = *m_model->state().current;
    return ofText(current.received, current.total);
}

bool SyncPanel::queueEmpty() const
{
    return !m_model || m_model->state().queue.isEmpty();
}

QString SyncPanel::summary() const
{
    if (!m_model)
        return {};
    return summaryOf(m_model->state().queue.size(), m_model->syncedIDs(), m_model->queueProgress(),
                     m_model->bytesPerSecond());
}

QString SyncPanel::queueBytes() const
{
    if (queueEmpty())
        return {};
    const auto [done, total] = m_model->queueProgress();
    return ofText(done, total);
}

bool SyncPanel::resumes() const
{
    return m_model && (m_model->paused() || m_model->downloadsHeld());
}

QString SyncPanel::toUpload() const
{
    const Archive* vault = m_model ? m_model->vault() : nullptr;
    // The row exists only for a vault whose place holds the Cloud alternative; elsewhere the text
    // is empty and cloudSync() is not asked.
    if (!vault || !std::holds_alternative<kit::AppDatabase::Cloud>(vault->place()))
        return {};
    const int64_t pending = m_model->cloudSync().pendingUploads();
    return pending >= 1 ? tr("%Ln items", nullptr, pluralCount(pending)) : QString();
}

QVariantList SyncPanel::activities() const
{
    QVariantList rows;
    if (!m_model)
        return rows;
    for (const Activity& activity : m_model->activities())
        rows.append(activityRow(activity));
    return rows;
}

void SyncPanel::pauseOrResume()
{
    if (m_model)
        m_model->pauseOrResumeDownloads();
}

// For example, 12 queued items with 100,000,000 of 1,000,000,000 bytes done and no measured rate
// leave 900,000,000 bytes at 9,000,000 a second: 100 seconds, shown as "12 items left · about 1
// min".
QString SyncPanel::summaryOf(qsizetype queued, int synced, std::pair<uint64_t, uint64_t> progress,
                             double bytesPerSecond)
{
    if (queued == 0)
        return tr("%Ln items synced", nullptr, synced);
    const auto [done, total] = progress;
    // Compared before subtracting, because the counts are unsigned and a done above total would
    // wrap to a huge remainder.
    const double remaining = done < total ? double(total - done) : 0;
    // NaN fails this comparison too, so the divisor is above 0 in every case.
    const double rate = bytesPerSecond > 0 ? bytesPerSecond : assumedRate;
    const double seconds = remaining / rate;
    // durationText cuts to whole minutes, so anything under 60 seconds would read "0 min" there.
    if (seconds >= 60)
        return tr("%Ln items left · about %1", nullptr, pluralCount(queued)).arg(durationText(seconds));
    return tr("%Ln items left · less than a minute", nullptr, pluralCount(queued));
}

QString SyncPanel::durationText(double seconds)
{
    // The cap comes before the cast, which is undefined for a double beyond qint64; a tiny rate
    // can make the time that long. Seconds are dropped, not rounded: 7,500 give 125 minutes, shown
    // as "2 hr 5 min", and 3,599 give "59 min".
    const auto minutes = seconds >= 0x1p62 ? std::numeric_limits<qint64>::max() / 60 : qint64(seconds / 60);
    const qint64 hours = minutes / 60;
    const QLocale locale;
    const QString hoursText = locale.toString(hours);
    const QString minutesText = locale.toString(minutes % 60);
    if (hours == 0)
        //: a time left in abbreviated minutes, as in "about 5 min"
        return tr("%1 min").arg(minutesText);
    if (minutes % 60 == 0)
        //: a time left in abbreviated hours, as in "about 2 hr"
        return tr("%1 hr").arg(hoursText);
    //: a time left in abbreviated hours and minutes, as in "about 2 hr 5 min"
    return tr("%1 hr %2 min").arg(hoursText, minutesText);
}

QVariantMap SyncPanel::activityRow(const Activity& activity)
{
    QString symbol;
    QString title;
    QString detail;
    // Stays negative for the kinds that report no progress, checking and repairing, and where the
    // activity has no fraction.
    double fraction = -1;
    switch (activity.kind) {
    case Activity::Kind::thumbnails:
        symbol = QStringLiteral("photo.on.rectangle");
        title = tr("Making thumbnails, %Ln left", nullptr, pluralCount(activity.left));
        fraction = activity.fraction.value_or(-1);
        break;
    case Activity::Kind::downloading:
        symbol = QStringLiteral("icloud.and.arrow.down");
        title = tr("Downloading from the cloud to show it");
        detail = activity.name;
        fraction = activity.fraction.value_or(-1);
        break;
    // The counter appears only for a round of more than one file. Name and numbers go into a
    // single arg call, which replaces all places at once, so a file name containing "%2" stays as
    // it is.
    case Activity::Kind::uploading:
        symbol = QStringLiteral("icloud.and.arrow.up");
        title = tr("Uploading to the cloud");
        //: the file being uploaded, then how many files of the round are done of all
        detail = activity.total > 1
            ? tr("%1 · %2 / %3")
                  .arg(activity.name, QLocale().toString(activity.done), QLocale().toString(activity.total))
            : activity.name;
        // The bar covers the whole round, not the one file: 2 files done of 4 with the third half
        // sent is 2.5 / 4 = 0.625. The max keeps a total of 0 from dividing by zero.
        if (activity.fraction)
            fraction = (double(activity.done) + *activity.fraction) / double(std::max<int64_t>(activity.total, 1));
        break;
    case Activity::Kind::checking:
        symbol = QStringLiteral("checklist");
        title = tr("Checking the vault against its folder");
        break;
    case Activity::Kind::repairing:
        symbol = QStringLiteral("list.bullet.rectangle");
        title = tr("Updating the vault’s index");
        break;
    }
    return {{QStringLiteral("symbol"), symbol},
            {QStringLiteral("title"), title},
            {QStringLiteral("detail"), detail},
            {QStringLiteral("fraction"), fraction}};
}

} // namespace app
