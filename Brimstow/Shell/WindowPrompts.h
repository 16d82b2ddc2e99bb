#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// The main window's confirmations over the model's pending values: deleting shots from the
// library, unpairing a camera, removing local files of shots no longer on the camera, and
// deleting for good where there is no Trash. Each is shown while its value is pending; Cancel
// clears the value and calls nothing. A confirmation reads the pending value again when it is
// clicked, and one that changes the vault first checks that the vault can be changed: when it
// can't, nothing is done, the value is cleared and `blocked` says why. Main thread only.
class WindowPrompts : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(WindowPromptsModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool deletionShown READ deletionShown NOTIFY changed)
    Q_PROPERTY(QString deletionTitle READ deletionTitle NOTIFY changed)
    Q_PROPERTY(bool cameraRemovalShown READ cameraRemovalShown NOTIFY changed)
    Q_PROPERTY(QString cameraRemovalTitle READ cameraRemovalTitle NOTIFY changed)
    Q_PROPERTY(bool removalShown READ removalShown NOTIFY changed)
    Q_PROPERTY(bool permanentShown READ permanentShown NOTIFY changed)
    Q_PROPERTY(QString permanentMessage READ permanentMessage NOTIFY changed)

public:
    AppModel* model() const;
    void setModel(AppModel* model);
    bool deletionShown() const;
    QString deletionTitle() const;
    bool cameraRemovalShown() const;
    QString cameraRemovalTitle() const;
    bool removalShown() const;
    bool permanentShown() const;
    QString permanentMessage() const;

    Q_INVOKABLE void confirmDeletion();
    Q_INVOKABLE void cancelDeletion();
    Q_INVOKABLE void confirmCameraRemoval();
    Q_INVOKABLE void cancelCameraRemoval();
    Q_INVOKABLE void confirmRemoval();
    Q_INVOKABLE void cancelRemoval();
    Q_INVOKABLE void confirmPermanent();
    Q_INVOKABLE void cancelPermanent();

    // "The vault can't be changed right now." and the reason, or empty while it can be.
    static QString unchangeableText(const AppModel& model);

signals:
    void modelChanged();
    void changed();
    // A confirmed change of the vault was refused: `text` says why.
    void blocked(const QString& text);

private:
    // False, after saying why, when the vault can't be changed.
    bool vaultChangeable();

    QPointer<AppModel> m_model;
};

} // namespace app
