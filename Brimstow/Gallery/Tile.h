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

// One gallery tile's pointer and menu actions on its shot, as model calls. What the tile shows of
// its shot comes from the roles of its row in the grid's tile pool (TileValues). Main thread only.
class Tile : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(TileModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged FINAL)
    // The shot's id as decimal text: QML numbers cannot hold every 64-bit id.
    Q_PROPERTY(QString shotId READ shotId WRITE setShotId NOTIFY shotIdChanged FINAL)

public:
    // The download status a tile shows; upper-case, as QML reads enumerators (TileState::Kind).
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

private:
    const kit::CameraItem* shot() const;

    QPointer<AppModel> m_model;
    std::optional<uint64_t> m_id;
};

} // namespace app
