#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// The heart and the rating set from a menu over the selection, or by the mark keys over the shots
// a view names. Nothing is stored here: every change goes to the model's marks. Main thread only.
class MarkControls : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(MarkControlsModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // "Remove from Favorites" while every selected shot is a favourite, else "Add to Favorites".
    Q_PROPERTY(QString favoriteTitle READ favoriteTitle NOTIFY changed)
    // A selection and a vault this computer may write.
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)

public:
    AppModel* model() const;
    void setModel(AppModel* model);
    QString favoriteTitle() const;
    bool enabled() const;

    // The menu is built: its entries act on the selection as it is now.
    Q_INVOKABLE void build();
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void rate(int rating);

    // A key press of `text` with Qt::KeyboardModifiers `modifiers` over the shots `ids` (decimal
    // texts): 0 to 5 set the rating, the full stop toggles the heart. True when it was handled.
    Q_INVOKABLE bool markKey(const QString& text, int modifiers, const QStringList& ids);
    // The same over the shot under the pointer, as the gallery grid marks it.
    Q_INVOKABLE bool markHovered(const QString& text, int modifiers);

    // "%lld stars" of a rating.
    Q_INVOKABLE QString starsText(int rating) const;

signals:
    void modelChanged();
    void changed();

private:
    bool writable() const;

    QPointer<AppModel> m_model;
    QStringList m_built;
};

} // namespace app
