#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;

// The main window's menu commands over the model: the paired cameras and what may be done with
// the active one, the new shots, the Wi-Fi preferences that ask for the approval they need, and
// zoom. Every title, check mark and enabled state is read from the model and followed live.
// Main thread only.
class WindowCommands : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(WindowCommandsModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The paired cameras' names in the camera list's order, and their UUIDs.
    Q_PROPERTY(QStringList cameraNames READ cameraNames NOTIFY changed)
    Q_PROPERTY(QStringList cameraIDs READ cameraIDs NOTIFY changed)
    Q_PROPERTY(int activeIndex READ activeIndex NOTIFY changed)
    Q_PROPERTY(bool pairing READ pairing NOTIFY changed)
    Q_PROPERTY(bool settingUp READ settingUp NOTIFY changed)
    // "Rename “name”…" and "Unpair “name”…" of the active camera; empty without one.
    Q_PROPERTY(QString renameTitle READ renameTitle NOTIFY changed)
    Q_PROPERTY(QString unpairTitle READ unpairTitle NOTIFY changed)
    // "Select New Photos (n)".
    Q_PROPERTY(QString selectNewTitle READ selectNewTitle NOTIFY changed)
    Q_PROPERTY(bool hasNew READ hasNew NOTIFY changed)

public:
    AppModel* model() const;
    void setModel(AppModel* model);
    QStringList cameraNames() const;
    QStringList cameraIDs() const;
    int activeIndex() const;
    bool pairing() const;
    bool settingUp() const;
    QString renameTitle() const;
    QString unpairTitle() const;
    QString selectNewTitle() const;
    bool hasNew() const;

    // Makes the camera at `index` of the list the active one; the active one stays as it is.
    Q_INVOKABLE void chooseCamera(int index);
    Q_INVOKABLE void startPairing();
    Q_INVOKABLE void setUpNetwork();
    Q_INVOKABLE void rename();
    Q_INVOKABLE void unpair();
    // Backing up while charging, and the camera's own Wi-Fi: turned on together they ask for the
    // approval the camera's Wi-Fi needs.
    Q_INVOKABLE void setBackupWhileCharging(bool on);
    Q_INVOKABLE void setAllowHotspot(bool on);
    // Selects the new shots still in the library; select mode follows whether any are.
    Q_INVOKABLE void selectNew();
    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    Q_INVOKABLE void defaultSize();
    // "Open at Login": read back from the system each time the menu opens (one look at one file).
    Q_INVOKABLE bool loginItemOn() const;
    Q_INVOKABLE void setLoginItem(bool on);
    // The Manage sheet on the tab shown last.
    Q_INVOKABLE void openManage();

signals:
    void modelChanged();
    void changed();

private:
    QString activeName() const;

    QPointer<AppModel> m_model;
};

} // namespace app
