#pragma once

#include "Brimstow/Runners/PermissionsRunner.h"
#include "Brimstow/Runners/Workflows.h"

#include <QList>
#include <QObject>

#include <functional>
#include <string_view>

namespace app {

// The permissions as the windows and the model see them: each status is the node that its
// domain of the permissions machine holds, read again after every step that changed the
// machine's state. It owns the runner that drives the machine and decides nothing itself.
// Main thread only.
class SystemPermissions final : public QObject, public Permissions {
    Q_OBJECT
    // The statuses as Permissions::Status values, each notifying on its own.
    Q_PROPERTY(int bluetooth READ bluetoothValue NOTIFY bluetoothChanged)
    Q_PROPERTY(int localNetwork READ localNetworkValue NOTIFY localNetworkChanged)
    Q_PROPERTY(int notifications READ notificationsValue NOTIFY notificationsChanged)
    Q_PROPERTY(int location READ locationValue NOTIFY locationChanged)
    Q_PROPERTY(int wifi READ wifiValue NOTIFY wifiChanged)

public:
    // A row of the Permissions page and its status.
    enum class Item { bluetooth, localNetwork, notifications, location, wifi };

    // `localNetworkAsked`: the user default that an earlier run asked for the local network.
    SystemPermissions(PermissionsRunner::Services services, bool localNetworkAsked);

    // The status a node id of the permissions machine shows as.
    static Status status(std::string_view nodeID);
    // The rows the Permissions page lists, in order; the Wi-Fi approval is never one.
    static QList<Item> pageItems(bool includeLocation);

    PermissionsRunner& runner() { return m_runner; }
    Status statusOf(Item item) const;
    // What a row's Allow button does.
    void request(Item item);
    // Reads the five statuses from the run again.
    void readStatuses();

    void install(std::function<void()> onBluetoothAllowed, std::function<void()> onRequestWiFi) override;
    void refresh(bool allowHotspot) override { m_runner.refresh(allowHotspot); }
    bool post(const QString& word) override { return m_runner.stepper().post(word.toStdString()); }
    void recheck() override { m_runner.feedCurrentState(); }
    Status bluetooth() const override { return m_bluetooth; }
    Status localNetwork() const override { return m_localNetwork; }
    Status notifications() const { return m_notifications; }
    Status location() const { return m_location; }
    Status wifi() const { return m_wifi; }

signals:
    void bluetoothChanged();
    void localNetworkChanged();
    void notificationsChanged();
    void locationChanged();
    void wifiChanged();

private:
    int bluetoothValue() const { return int(m_bluetooth); }
    int localNetworkValue() const { return int(m_localNetwork); }
    int notificationsValue() const { return int(m_notifications); }
    int locationValue() const { return int(m_location); }
    int wifiValue() const { return int(m_wifi); }
    void store(Status& field, Status value, void (SystemPermissions::*changed)());

    Status m_bluetooth = Status::notAsked;
    Status m_localNetwork = Status::notAsked;
    Status m_notifications = Status::notAsked;
    Status m_location = Status::notAsked;
    Status m_wifi = Status::notAsked;
    std::function<void()> m_onBluetoothAllowed;
    std::function<void()> m_onRequestWiFi;
    PermissionsRunner m_runner;
};

} // namespace app
