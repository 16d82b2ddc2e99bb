#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace kit {
struct CameraItem;
}

namespace app {

class AppModel;

// One gallery tile's view of the model: the marks, status and selection of its shot, the address
// its picture is asked at, and the tile's pointer and menu actions as model calls. Re-read from the
// model whenever a value it shows changes. Main thread only.
class Tile : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(TileModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The shot's id as decimal text: QML numbers cannot hold every 64-bit id.
    Q_PROPERTY(QString shotId READ shotId WRITE setShotId NOTIFY shotIdChanged)

    Q_PROPERTY(bool isVideo READ isVideo NOTIFY changed)
    Q_PROPERTY(bool favorite READ favorite NOTIFY changed)
    Q_PROPERTY(int rating READ rating NOTIFY changed)
    Q_PROPERTY(bool damaged READ damaged NOTIFY changed)
    // The download's failure text; empty when there is none.
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(bool selected READ selected NOTIFY changed)
    Q_PROPERTY(bool selectMode READ selectMode NOTIFY changed)
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    // The fraction as a whole percentage in the user's locale, for accessibility.
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    // The versions in the vault as the tag reads them ("RAW", "JPEG", "RAW+HEIF"); empty for none.
    Q_PROPERTY(QString versionText READ versionText NOTIFY changed)
    // A video whose video file is in the vault: a checkmark instead of the tag.
    Q_PROPERTY(bool videoSynced READ videoSynced NOTIFY changed)

    // The loading key ("0-400", "-1-600", "3-800") and the picture's address built from it; the
    // address is empty while there is no file to decode, so the picture shown stays.
    Q_PROPERTY(QString loadingKey READ loadingKey NOTIFY loadingChanged)
    Q_PROPERTY(QString source READ source NOTIFY loadingChanged)

public:
    // Upper-case, as QML reads enumerators (TileState::Kind).
    enum class State { Queued, Syncing, Idle };
    Q_ENUM(State)

    explicit Tile(QObject* parent = nullptr);

    // The pixel size asked of the cache for a tile side of `points`: 400 up to 200 points, 600 up
    // to 300, 800 up to 400, 1000 above.
    static int thumbnailPixelSize(double points);

    AppModel* model() const { return m_model; }
    void setModel(AppModel* model);
    QString shotId() const;
    void setShotId(const QString& id);

    bool isVideo() const;
    bool favorite() const;
    int rating() const;
    bool damaged() const;
    QString failure() const;
    bool selected() const;
    bool selectMode() const;
    State state() const;
    double fraction() const;
    QString percentText() const;
    QString versionText() const;
    bool videoSynced() const;
    QString loadingKey() const { return m_key; }
    QString source() const;

    // A click on the tile with the held keys (Qt::KeyboardModifiers).
    Q_INVOKABLE void click(int modifiers);
    // The pick circle.
    Q_INVOKABLE void toggle();
    // The context menu opens: an unselected shot becomes the whole selection.
    Q_INVOKABLE void selectOnly();
    // The tile appears: its stored thumbnail is made when it has none.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void hover(bool inside);

signals:
    void modelChanged();
    void shotIdChanged();
    void changed();
    void loadingChanged();

private:
    const kit::CameraItem* shot() const;
    void refreshLoading();
    // The loading key and whether there is a file for the shot as the model tells now; whether
    // either changed.
    bool updateLoading();

    QPointer<AppModel> m_model;
    std::optional<uint64_t> m_id;
    QString m_key;
    bool m_hasSource = false;
};

} // namespace app
