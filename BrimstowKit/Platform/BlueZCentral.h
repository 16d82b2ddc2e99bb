#pragma once

#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Platform/BluetoothCentral.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QHash>

class QBluetoothDeviceDiscoveryAgent;
class QBluetoothLocalDevice;

namespace kit {
class BlueZAgent;
}

namespace kit {

// The central on BlueZ: Qt Bluetooth for scanning, connections and GATT, and BlueZ's own D-Bus
// interface where Qt hides what is needed (the known devices, bonding through an agent of
// ours, whether a device still holds its bond). A peripheral's identifier is the name-based
// UUID of the adapter's and the device's addresses, so it stays the same across restarts.
class BlueZCentral : public BluetoothCentral {
    Q_OBJECT
public:
    BlueZCentral();
    ~BlueZCentral() override;

    BluetoothPower power() const override;
    QCoro::Task<std::unique_ptr<BluetoothPeripheral>> knownPeripheral(QUuid identifier,
                                                                      CancellationToken token = {}) override;
    std::unique_ptr<BluetoothPeripheral> reportedPeripheral(const QUuid& identifier) override;
    std::unique_ptr<BluetoothScan> startScan() override;

    // The identifier of a device seen through the adapter with the given address.
    static QUuid identifierOf(const QBluetoothAddress& adapter, const QBluetoothAddress& device);

    // The agent bonding registers with BlueZ once per process.
    void registerAgent();
    // A device (an object path) the agent accepts requests for while a link bonds with it; two
    // links bonding at once each have theirs accepted.
    void bondingStarted(const QString& path);
    void bondingEnded(const QString& path);

    // Every Connect call to a device (an object path) gets a number, the latest per device kept,
    // so that ending an earlier call's connection never ends the one a later call, from any
    // link, is making or made.
    quint64 connectStarted(const QString& path);
    // Asks BlueZ to disconnect the device, which also calls off a Connect call still pending
    // there, unless a Connect call later than `call` was made to it.
    void endConnection(const QString& path, quint64 call);

private:
    class Scan;
    void scanHoldersChanged(int change);
    void startPlatformScan();
    void platformScanEnded(const QString& reason);
    void report(const QBluetoothDeviceInfo& info);

    struct Reported {
        QBluetoothDeviceInfo info;
        BootTime::time_point heard;
    };
    static constexpr int maxScanRestarts = 5;
    static constexpr qsizetype maxReported = 256;
    static constexpr std::chrono::seconds reportedWindow {120};

    QBluetoothLocalDevice* m_local = nullptr;
    QBluetoothDeviceDiscoveryAgent* m_agent = nullptr;
    QHash<QUuid, Reported> m_reported;
    int m_scanHolders = 0;
    int m_scanRestarts = 0; // restarts since an advertisement was last heard
    BlueZAgent* m_bondAgent = nullptr;
    QHash<QString, quint64> m_latestConnect; // device path: the number of its latest Connect call
    quint64 m_connectCalls = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace kit
