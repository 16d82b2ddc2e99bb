#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// What stands in a scope's grid while its listing has no day sections: the setup guide without a
// vault, "Opening the vault…" while the vault is first found, taken and read, the pairing prompt
// without a camera, the camera's connection status, "No Photos Yet",
// the no-match row with its Reset, or "No favorites yet". Whether it is shown follows the listing,
// what it shows the model's empty grid content. Main thread only.
class EmptyState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(EmptyStateModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // 0: the favourites grid, 1: the grid of every shot (AppModel::Scope).
    Q_PROPERTY(int scope READ scope WRITE setScope NOTIFY scopeChanged)
    // The grid has nothing to show, so the empty state stands in its place.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // What it shows, all of it from the model's empty grid content.
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    // The status message (Content::status); camera failures verbatim.
    Q_PROPERTY(QString message READ message NOTIFY contentChanged)
    // The symbol above the content: "heart", "camera" or "photo.on.rectangle.angled".
    Q_PROPERTY(QString symbol READ symbol NOTIFY contentChanged)

public:
    // Upper-case, as QML reads enumerators.
    enum class Content { Guide, Opening, Pairing, Status, NoPhotos, NoMatch, NoFavorites };
    Q_ENUM(Content)

    AppModel* model() const;
    void setModel(AppModel* model);
    int scope() const { return m_scope; }
    void setScope(int scope);

    bool shown() const;
    Content content() const;
    QString message() const;
    QString symbol() const;

    // The no-match row's Reset: every criterion of the filter open again.
    Q_INVOKABLE void reset();
    // "Pair Camera…".
    Q_INVOKABLE void pairCamera();

signals:
    void modelChanged();
    void scopeChanged();
    // The listings changed (AppModel::listingsChanged).
    void shownChanged();
    // The empty grid content changed (AppModel::emptyGridContentChanged).
    void contentChanged();

private:
    QPointer<AppModel> m_model;
    int m_scope = 1;
};

} // namespace app
