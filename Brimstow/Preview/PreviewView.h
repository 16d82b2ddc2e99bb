#pragma once

#include "Brimstow/Preview/PreviewLoader.h"
#include "Brimstow/Preview/VideoPlayback.h"
#include "Brimstow/Values/PreviewSourceKind.h"

#include "BrimstowKit/Values/ShotInfo.h"
#include "BrimstowKit/Values/Version.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace kit {
class CancellationSource;
}

namespace app {

class AppModel;

// The preview of the shot the model names (AppModel.previewID), behind PreviewView.qml: what it
// shows of the shot (title, date, picture, versions, marks, download state) and what its
// controls do, as model calls. The picture comes from a PreviewLoader, loaded again whenever the
// inputs of the load change (the shot, a camera session, the version on screen, its vault file,
// a thumbnail made again, a file fetched from a share). Main thread only.
class PreviewView : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(PreviewViewModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // A preview is open.
    Q_PROPERTY(bool open READ open NOTIFY shotChanged)
    // The shot's id as decimal text: QML numbers cannot hold every 64-bit id.
    Q_PROPERTY(QString shotId READ shotId NOTIFY shotChanged)
    Q_PROPERTY(QString title READ title NOTIFY shotChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY shotChanged)
    Q_PROPERTY(bool isVideo READ isVideo NOTIFY shotChanged)
    // The shot's summary holds a position on the globe, for the title's place line.
    Q_PROPERTY(bool located READ located NOTIFY placeChanged)
    Q_PROPERTY(double latitude READ latitude NOTIFY placeChanged)
    Q_PROPERTY(double longitude READ longitude NOTIFY placeChanged)
    // The player of a video shot: active while its video plays from the vault, a share or the
    // camera.
    Q_PROPERTY(app::VideoPlayback* video READ video CONSTANT)

    Q_PROPERTY(QImage picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)
    Q_PROPERTY(QSize pictureSize READ pictureSize NOTIFY pictureChanged)
    // The pixel size the picture shown was decoded at (0 for none).
    Q_PROPERTY(int pictureLevel READ pictureLevel NOTIFY pictureChanged)
    // The file of the version on screen is not a picture of its kind.
    Q_PROPERTY(bool damaged READ damaged NOTIFY pictureChanged)

    // The tabs: one {version, label} per synced photo version, raw first.
    Q_PROPERTY(QVariantList versions READ versions NOTIFY filesChanged)
    // The version on screen (Version), -1 for none.
    Q_PROPERTY(int shownVersion READ shownVersion NOTIFY filesChanged)
    // The file the share button shares, empty when there is none on this computer.
    Q_PROPERTY(QString shareFile READ shareFile NOTIFY filesChanged)
    // The file the info panel reads: the file of the version on screen on this computer, else the
    // shot's packed thumbnail; empty for none.
    Q_PROPERTY(QString infoFile READ infoFile NOTIFY filesChanged)
    // Some version of the shot is in the vault.
    Q_PROPERTY(bool synced READ synced NOTIFY filesChanged)

    Q_PROPERTY(bool writable READ writable NOTIFY marksChanged)
    Q_PROPERTY(bool favorite READ favorite NOTIFY marksChanged)
    Q_PROPERTY(int rating READ rating NOTIFY marksChanged)
    Q_PROPERTY(bool selected READ selected NOTIFY marksChanged)

    // The download button: 0 queued, 1 syncing, 2 idle with "Download Now", 3 none.
    Q_PROPERTY(int download READ download NOTIFY downloadChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY downloadChanged)

    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY neighboursChanged)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY neighboursChanged)

    // A fly-in or fly-out is in the air; of this very shot.
    Q_PROPERTY(bool flying READ flying NOTIFY flightChanged)
    Q_PROPERTY(bool mediaHidden READ mediaHidden NOTIFY flightChanged)
    Q_PROPERTY(bool zoomed READ zoomed NOTIFY zoomedChanged)
    // Full-resolution decodes begun, for the benches and tests.
    Q_PROPERTY(int decodesStarted READ decodesStarted NOTIFY pictureChanged)

public:
    explicit PreviewView(QObject* parent = nullptr);
    ~PreviewView() override;

    AppModel* model() const;
    void setModel(AppModel* model);

    bool open() const { return m_id.has_value(); }
    QString shotId() const { return m_id ? QString::number(*m_id) : QString(); }
    QString title() const;
    QString dateText() const;
    bool isVideo() const;
    bool located() const { return position().has_value(); }
    double latitude() const { return position().value_or(kit::ShotInfo::Position {}).latitude; }
    double longitude() const { return position().value_or(kit::ShotInfo::Position {}).longitude; }
    QImage picture() const { return m_loader.picture().image; }
    bool hasPicture() const { return !m_loader.picture().image.isNull(); }
    QSize pictureSize() const { return m_loader.picture().image.size(); }
    int pictureLevel() const { return m_loader.picture().pixels; }
    bool damaged() const { return m_loader.picture().damaged; }
    QVariantList versions() const;
    int shownVersion() const;
    QString shareFile() const;
    QString infoFile() const;
    bool synced() const;
    bool writable() const;
    bool favorite() const;
    int rating() const;
    bool selected() const;
    int download() const;
    double fraction() const;
    bool hasPrevious() const;
    bool hasNext() const;
    bool flying() const;
    bool mediaHidden() const;
    bool zoomed() const { return m_zoomed; }
    int decodesStarted() const { return m_loader.decodesStarted(); }

    // The version on screen: the chosen one when it is synced, else the still, else the first.
    std::optional<kit::Version> shownVersionOf(const kit::CameraItem& shot) const;
    PreviewLoader& loader() { return m_loader; }
    VideoPlayback* video() { return &m_video; }

    Q_INVOKABLE void close();
    // To the neighbouring shot at offset -1 or +1; nothing when there is none.
    Q_INVOKABLE void step(int offset);
    Q_INVOKABLE void toggleSelection();
    Q_INVOKABLE void chooseVersion(int version);
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void rate(int rating);
    Q_INVOKABLE void syncNow();
    Q_INVOKABLE void stopSyncing();
    Q_INVOKABLE void showInFileManager();
    Q_INVOKABLE void removeLocalFiles();
    Q_INVOKABLE void deleteFromLibrary();
    // The zoom view's relative zoom: hides the controls above 1.01, asks for the full resolution
    // above 1.5.
    Q_INVOKABLE void zoomChanged(double relative);

signals:
    void modelChanged();
    void shotChanged();
    void placeChanged();
    void pictureChanged();
    void filesChanged();
    void marksChanged();
    void downloadChanged();
    void neighboursChanged();
    void flightChanged();
    void zoomedChanged();

private:
    const kit::CameraItem* shot() const;
    std::optional<kit::ShotInfo::Position> position() const;
    void previewChanged();
    // Loads again when the load's inputs changed, prefetches when the shot or version changed.
    void reload();
    // Starts the shot's video from its vault file, else from the stream the model gives, else asks
    // the model once per shot to connect its camera.
    void loadVideo(const kit::CameraItem& shot, const std::optional<std::pair<QString, PreviewSourceKind>>& source);
    // Cancels the share fetch of the shot or version no longer shown.
    void stopPrefetch();

    QPointer<AppModel> m_model;
    std::optional<uint64_t> m_id;
    PreviewLoader m_loader;
    QString m_loadIdentity;
    QString m_prefetchIdentity;
    std::unique_ptr<kit::CancellationSource> m_prefetching;
    bool m_zoomed = false;
    bool m_fullResolution = false;
    VideoPlayback m_video;
    // The last shot a stream was asked for; never cleared.
    std::optional<uint64_t> m_openedVideo;
};

} // namespace app
