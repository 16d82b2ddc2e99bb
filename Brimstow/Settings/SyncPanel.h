#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <utility>

namespace app {

class AppModel;
struct Activity;

// The Sync page's status block over the model: whether the downloads are up to date, paused or
// running, the file being downloaded with its progress, the queue's summary with the time left,
// the uploads still waiting for a vault on a share, and the background activities. Every text is
// made here from the model's values and follows them live; the one action is Pause/Resume. While
// it lives, switching backups while charging on asks for the automatic Wi-Fi approval when the
// camera's own Wi-Fi is allowed. Main thread only.
class SyncPanel : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(SyncPanelModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // "Up to Date", "Paused" or "Syncing".
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The download rate while a file downloads and nothing holds the downloads; empty otherwise.
    Q_PROPERTY(QString rate READ rate NOTIFY changed)
    Q_PROPERTY(bool downloading READ downloading NOTIFY changed)
    // The file being downloaded: its shot's id in decimal, its name, the fraction received and
    // "received of total".
    Q_PROPERTY(QString currentShot READ currentShot NOTIFY changed)
    Q_PROPERTY(QString currentName READ currentName NOTIFY changed)
    Q_PROPERTY(double currentFraction READ currentFraction NOTIFY changed)
    Q_PROPERTY(QString currentBytes READ currentBytes NOTIFY changed)
    Q_PROPERTY(bool queueEmpty READ queueEmpty NOTIFY changed)
    // "N items synced", or the items and the time left.
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    // The batch's bytes done of its total; empty while the queue is empty.
    Q_PROPERTY(QString queueBytes READ queueBytes NOTIFY changed)
    // The Pause/Resume button resumes (paused or held) rather than pauses.
    Q_PROPERTY(bool resumes READ resumes NOTIFY changed)
    // "N items" waiting to be uploaded to the share; empty when no such row is shown.
    Q_PROPERTY(QString toUpload READ toUpload NOTIFY changed)
    // One map per activity, in the model's order: symbol, title, detail (empty for none) and
    // fraction (negative for an indeterminate bar).
    Q_PROPERTY(QVariantList activities READ activities NOTIFY activitiesChanged)

public:
    // The rate the time left is reckoned with while none is measured, in bytes per second.
    static constexpr double assumedRate = 9'000'000;

    AppModel* model() const;
    void setModel(AppModel* model);

    QString title() const;
    QString rate() const;
    bool downloading() const;
    QString currentShot() const;
    QString currentName() const;
    double currentFraction() const;
    QString currentBytes() const;
    bool queueEmpty() const;
    QString summary() const;
    QString queueBytes() const;
    bool resumes() const;
    QString toUpload() const;
    QVariantList activities() const;

    Q_INVOKABLE void pauseOrResume();

    // The queue's summary: the items synced while none are queued, else the items queued and the
    // time left for the bytes still to come (done, total) at the rate (the assumed one when the
    // rate is not above 0).
    static QString summaryOf(qsizetype queued, int synced, std::pair<uint64_t, uint64_t> progress,
                             double bytesPerSecond);
    // Seconds in hours and minutes, abbreviated, units of zero left out ("3 min", "1 hr 5 min").
    static QString durationText(double seconds);
    // One activity's row: symbol, title, detail and fraction.
    static QVariantMap activityRow(const Activity& activity);

signals:
    void modelChanged();
    void changed();
    void activitiesChanged();

private:
    QPointer<AppModel> m_model;
};

} // namespace app
