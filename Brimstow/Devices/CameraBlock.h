#pragma once

#include "Brimstow/Values/ConnectionSteps.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// One paired camera's block on the Devices page, over the model: whether it is the active camera
// and the one in network setup, the line of its model and firmware, what is on its card, its
// stored battery reading, the connection status shown for it and what its buttons and menu do.
// Every value follows the model; a camera that left the list shows nothing and its actions do
// nothing. Main thread only.
class CameraBlock : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(CameraBlockModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The camera's identifier as text.
    Q_PROPERTY(QString camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(bool paired READ paired NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool inSetup READ inSetup NOTIFY changed)
    // "Set Up Network…" may be chosen: no pairing runs and this camera is not in network setup.
    Q_PROPERTY(bool canSetUpNetwork READ canSetUpNetwork NOTIFY changed)
    // The catalogue's name of its model (else the advertised name), and for the active camera with
    // its information read, " · Firmware <version>".
    Q_PROPERTY(QString description READ description NOTIFY changed)
    // For the active camera with files on its card: "<count> files · <size>"; else empty.
    Q_PROPERTY(QString cardText READ cardText NOTIFY changed)
    Q_PROPERTY(bool hasBattery READ hasBattery NOTIFY changed)
    Q_PROPERTY(int batteryPercent READ batteryPercent NOTIFY changed)
    // The percentage in the user's locale, as the battery text shows it; empty without a reading.
    Q_PROPERTY(QString batteryText READ batteryText NOTIFY changed)
    // The stored reading's charging flag: Charge values.
    Q_PROPERTY(int charging READ charging NOTIFY changed)
    // The connection status shown (Connection::Kind values): the model's for the active camera,
    // offline for the others.
    Q_PROPERTY(int connection READ connection NOTIFY changed)
    // Whether the camera runner holds the camera as switched on: Presence values.
    Q_PROPERTY(int presence READ presence NOTIFY changed)
    Q_PROPERTY(bool hotspot READ hotspot NOTIFY changed)
    // The connection steps drawn for the camera from the three values above: each step's state
    // ("done", "active", "failed" or "pending"; camera, Wi-Fi, card), the camera step's pulse, the
    // Wi-Fi step's symbol, the status in words and the words of each step.
    Q_PROPERTY(QStringList stepStates READ stepStates NOTIFY changed)
    Q_PROPERTY(bool cameraPulsing READ cameraPulsing NOTIFY changed)
    Q_PROPERTY(QString wifiSymbol READ wifiSymbol NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QStringList stepTexts READ stepTexts CONSTANT)

public:
    // Upper-case, as QML reads enumerators; the order of Connection::Kind.
    enum class Status { Connecting, Waiting, Failed, Offline, PairingLost, Connected };
    Q_ENUM(Status)
    enum class Charge { Unknown, Charging, NotCharging };
    Q_ENUM(Charge)
    enum class Presence { NotKnown, On, Off };
    Q_ENUM(Presence)

    AppModel* model() const;
    void setModel(AppModel* model);
    QString camera() const { return m_camera; }
    void setCamera(const QString& camera);

    bool paired() const;
    bool active() const;
    bool inSetup() const;
    bool canSetUpNetwork() const;
    QString description() const;
    QString cardText() const;
    bool hasBattery() const;
    int batteryPercent() const;
    QString batteryText() const;
    int charging() const;
    int connection() const;
    int presence() const;
    bool hotspot() const;
    QStringList stepStates() const;
    bool cameraPulsing() const;
    QString wifiSymbol() const;
    QString statusText() const;
    QStringList stepTexts() const;

    // The menu's items and the connection button.
    Q_INVOKABLE void switchTo();
    Q_INVOKABLE void setUpNetwork();
    // Asks the user to confirm; the model removes the camera once confirmed.
    Q_INVOKABLE void unpair();
    // The connection button of the active camera, by the status shown: cancel or disconnect,
    // connect or try again, pair again.
    Q_INVOKABLE void connectionAction();
    // The Cancel button under the network setup.
    Q_INVOKABLE void cancelSetup();

signals:
    void modelChanged();
    void cameraChanged();
    void changed();

private:
    ConnectionSteps steps() const;

    QPointer<AppModel> m_model;
    QString m_camera;
};

} // namespace app
