#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace app {

class AppModel;
class SystemPermissions;

// The Permissions page over the model: the rows it lists (Bluetooth, the local network,
// notifications, and location while the model allows the camera's own Wi-Fi), each row's status
// as the permissions workflow holds it, followed live, and what the rows' buttons do. Without the
// system's permissions (a stand-in the model was given) it lists no rows. Main thread only.
class PermissionsPage : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(PermissionsPageModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The rows, as Item values in order.
    Q_PROPERTY(QList<int> items READ items NOTIFY itemsChanged)
    // The status of every item (Permissions::Status values), indexed by Item.
    Q_PROPERTY(QList<int> statuses READ statuses NOTIFY statusesChanged)

public:
    // Upper-case, as QML reads enumerators; the values of SystemPermissions::Item.
    enum class Item { Bluetooth, LocalNetwork, Notifications, Location, WiFi };
    Q_ENUM(Item)
    // The values of Permissions::Status.
    enum class Status { NotAsked, Asking, Allowed, Denied, AllowedThisRun, Unknown };
    Q_ENUM(Status)

    AppModel* model() const;
    void setModel(AppModel* model);
    QList<int> items() const;
    QList<int> statuses() const;

    // A row's Allow button: the permissions workflow asks for it.
    Q_INVOKABLE void request(int item);
    // A refused row's button: the item's page of the desktop's settings; when this computer has no
    // settings application that opens it, the window's alert says so.
    Q_INVOKABLE void openSettings(int item);

signals:
    void modelChanged();
    void itemsChanged();
    void statusesChanged();

private:
    SystemPermissions* permissions() const;

    QPointer<AppModel> m_model;
};

} // namespace app
