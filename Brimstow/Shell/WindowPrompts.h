#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace app {

class AppModel;

// The main window's prompts over the model's pending values. Confirmations: deleting shots from
// the library, unpairing a camera, removing local files of shots no longer on the camera, and
// deleting for good where there is no Trash; each is shown while its value is pending; Cancel
// clears the value and calls nothing. Alerts: a camera switched on (while notifications are not
// allowed; an answer closes it until another camera asks), a camera that may still be on (until
// dismissed for that camera), the last backup's report and why downloads stopped. A
// confirmation reads the pending value again when it is clicked, and one that changes the vault
// first checks that the vault can be changed: when it can't, nothing is done, the value is
// cleared and `blocked` says why. Main thread only.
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
    Q_PROPERTY(bool switchOnShown READ switchOnShown NOTIFY changed)
    Q_PROPERTY(QString switchOnTitle READ switchOnTitle NOTIFY changed)
    Q_PROPERTY(bool leftOnShown READ leftOnShown NOTIFY changed)
    Q_PROPERTY(QString leftOnTitle READ leftOnTitle NOTIFY changed)
    Q_PROPERTY(QString leftOnMessage READ leftOnMessage CONSTANT)
    Q_PROPERTY(bool reportShown READ reportShown NOTIFY changed)
    Q_PROPERTY(QString reportTitle READ reportTitle NOTIFY changed)
    Q_PROPERTY(QString reportMessage READ reportMessage NOTIFY changed)
    // The report names saved shots: "Select These Photos" is offered.
    Q_PROPERTY(bool reportSelects READ reportSelects NOTIFY changed)
    Q_PROPERTY(bool stopShown READ stopShown NOTIFY changed)
    Q_PROPERTY(QString stopTitle READ stopTitle NOTIFY changed)
    Q_PROPERTY(QString stopMessage READ stopMessage NOTIFY changed)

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
    bool switchOnShown() const;
    QString switchOnTitle() const;
    bool leftOnShown() const;
    QString leftOnTitle() const;
    bool reportShown() const;
    QString reportTitle() const;
    QString reportMessage() const;
    bool reportSelects() const;
    bool stopShown() const;
    QString stopTitle() const;
    QString stopMessage() const;

    Q_INVOKABLE void confirmDeletion();
    Q_INVOKABLE void cancelDeletion();
    Q_INVOKABLE void confirmCameraRemoval();
    Q_INVOKABLE void cancelCameraRemoval();
    Q_INVOKABLE void confirmRemoval();
    Q_INVOKABLE void cancelRemoval();
    Q_INVOKABLE void confirmPermanent();
    Q_INVOKABLE void cancelPermanent();
    Q_INVOKABLE void connectCamera();
    Q_INVOKABLE void notNow();
    Q_INVOKABLE void switchOffAgain();
    Q_INVOKABLE void dismissLeftOn();
    // Selects the report's saved shots still in the library (select mode on), when any are.
    Q_INVOKABLE void selectSaved();
    Q_INVOKABLE void dismissReport();
    Q_INVOKABLE void dismissStop();

    // The text of the left-on alert and notification.
    static QString leftOnMessage();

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
    bool notificationsAllowed() const;
    QString cameraName(const QUuid& camera) const;
    // The asking camera changed: an answer given to another one no longer holds its alert down.
    void askingChanged();

    QPointer<AppModel> m_model;
    std::optional<QUuid> m_answered;        // the asking camera whose switch-on alert was answered
    std::optional<QUuid> m_dismissedLeftOn; // the stuck camera whose alert was dismissed last
};

} // namespace app
