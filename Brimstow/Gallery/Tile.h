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
// its picture is asked at, and the tile's pointer and menu actions as model calls. When the model
// says a tile's values may have changed (tilesChanged, tilePicturesChanged), the tile computes its
// own and announces them only when they differ from those it announced last, so a change of one
// shot re-announces only the tile that shows it. While the tile is not drawn, what a change of its
// shot or of the model does to its marks, status and selection (changed) is announced only once
// it is drawn again: the grid builds tiles well ahead of its viewport, and those read their shot's
// marks only when it comes on screen. The shot and its picture's address are announced at once.
// Main thread only.
class Tile : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(TileModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged FINAL)
    // The shot's id as decimal text: QML numbers cannot hold every 64-bit id.
    Q_PROPERTY(QString shotId READ shotId WRITE setShotId NOTIFY shotIdChanged FINAL)
    Q_PROPERTY(bool drawn READ drawn WRITE setDrawn NOTIFY drawnChanged FINAL)

    Q_PROPERTY(bool isVideo READ isVideo NOTIFY changed FINAL)
    Q_PROPERTY(bool favorite READ favorite NOTIFY changed FINAL)
    Q_PROPERTY(int rating READ rating NOTIFY changed FINAL)
    Q_PROPERTY(bool damaged READ damaged NOTIFY changed FINAL)
    // The download's failure text; empty when there is none.
    Q_PROPERTY(QString failure READ failure NOTIFY changed FINAL)
    Q_PROPERTY(bool selected READ selected NOTIFY changed FINAL)
    Q_PROPERTY(bool selectMode READ selectMode NOTIFY changed FINAL)
    Q_PROPERTY(State state READ state NOTIFY changed FINAL)
    Q_PROPERTY(double fraction READ fraction NOTIFY changed FINAL)
    // The fraction as a whole percentage in the user's locale, for accessibility.
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed FINAL)
    // The versions in the vault as the tag reads them ("RAW", "JPEG", "RAW+HEIF"); empty for none.
    Q_PROPERTY(QString versionText READ versionText NOTIFY changed FINAL)
    // A video whose video file is in the vault: a checkmark instead of the tag.
    Q_PROPERTY(bool videoSynced READ videoSynced NOTIFY changed FINAL)

    // The loading key ("0-400", "-1-600", "3-800") and the picture's address built from it; the
    // address is empty while there is no file to decode, so the picture shown stays.
    Q_PROPERTY(QString loadingKey READ loadingKey NOTIFY loadingChanged FINAL)
    Q_PROPERTY(QString source READ source NOTIFY loadingChanged FINAL)

public:
    // Upper-case, as QML reads enumerators (TileState::Kind).
    enum class State { Queued, Syncing, Idle };
    Q_ENUM(State)

    explicit Tile(QObject* parent = nullptr);

    // The pixel size asked of the cache for a tile side of `points`: 400 up to 200 points, 600 up
    // to 300, 800 up to 400, 1000 above.
    static int thumbnailPixelSize(double points);

    AppModel* model() const;
    void setModel(AppModel* model);
    QString shotId() const;
    void setShotId(const QString& id);
    bool drawn() const { return m_drawn; }
    void setDrawn(bool drawn);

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
    void drawnChanged();
    void changed();
    void loadingChanged();

private:
    // What changed announces.
    struct Values {
        bool isVideo = false;
        bool favorite = false;
        int rating = 0;
        bool damaged = false;
        QString failure;
        bool selected = false;
        bool selectMode = false;
        State state = State::Idle;
        double fraction = 0;
        QString versionText;
        bool videoSynced = false;
        friend bool operator==(const Values&, const Values&) = default;
    };

    const kit::CameraItem* shot() const;
    Values values() const;
    // While drawn, emits changed when the values differ from those announced last; else once drawn.
    void announce();
    void refreshLoading();
    // The loading key and whether there is a file for the shot as the model tells now; whether
    // either changed.
    bool updateLoading();

    QPointer<AppModel> m_model;
    std::optional<uint64_t> m_id;
    QString m_key;
    bool m_hasSource = false;
    bool m_drawn = true;
    bool m_owed = false;           // a change not looked at while not drawn
    std::optional<Values> m_shown; // the values announced last; none before the first
};

} // namespace app
