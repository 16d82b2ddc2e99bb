#pragma once

#include "BrimstowKit/Async/Cancellation.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace kit {

// A failure the Bluetooth stack reported, with its description, the domain it comes from and
// its code in that domain.
struct BluetoothFailure {
    QString description;
    QString domain;
    int code = 0;
};

enum class BluetoothPower { unknown, resetting, unsupported, unauthorized, poweredOff, poweredOn };

// One advertisement heard, or a device a scan reports.
struct BluetoothAdvertisement {
    QUuid identifier;   // the peripheral's identifier on this computer
    QString localName;  // the advertised name, empty when none
    QString deviceName; // the device's own name, empty when none
    // The manufacturer data with its company identifier first (least significant byte first).
    std::optional<QByteArray> manufacturerData;
};

// One camera's peripheral: connection, service discovery, reads, writes, notifications and
// bonding. Each request is answered by one of the signals below, never inside the call, on the
// main thread.
class BluetoothPeripheral : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QUuid identifier() const = 0;
    virtual std::optional<QString> name() const = 0;
    virtual bool isConnected() const = 0;

    // connected() or connectionFailed().
    virtual void connectToPeripheral() = 0;
    // Cancels a pending or established connection; disconnected() follows an established one.
    virtual void cancelConnection() = 0;
    // Discovers the given services (all with an empty list) and their characteristics, without
    // reading any value: servicesDiscovered().
    virtual void discoverServices(const QList<QUuid>& services) = 0;
    // valueRead() with the characteristic's value; changes of the value arrive as valueChanged().
    // A read's own value is reported once: by valueRead(), or by a valueChanged() while the read
    // is still pending.
    virtual void readValue(const QUuid& characteristic) = 0;
    // A write that asks for a response: valueWritten().
    virtual void writeValue(const QUuid& characteristic, const QByteArray& value) = 0;
    // notificationsEnabled(); the notified values arrive as valueChanged().
    virtual void enableNotifications(const QUuid& characteristic) = 0;
    // Bonds with the peripheral, confirming without user input: bondEnded().
    virtual void bond() = 0;
    // Gives up a bonding still in progress; no bondEnded() is owed for it any more.
    virtual void cancelBond() = 0;

signals:
    void connected();
    // `pairingRemoved` when the peripheral refused because it no longer holds the bond this
    // computer holds.
    void connectionFailed(const kit::BluetoothFailure& failure, bool pairingRemoved);
    void disconnected(const std::optional<kit::BluetoothFailure>& failure);
    void servicesDiscovered(const std::optional<kit::BluetoothFailure>& failure, int services,
                            const QList<QUuid>& characteristics);
    void valueRead(const QUuid& characteristic, const QByteArray& value,
                   const std::optional<kit::BluetoothFailure>& failure);
    void valueChanged(const QUuid& characteristic, const QByteArray& value);
    void valueWritten(const QUuid& characteristic, const std::optional<kit::BluetoothFailure>& failure);
    void notificationsEnabled(const QUuid& characteristic, const std::optional<kit::BluetoothFailure>& failure);
    void bondEnded(const std::optional<kit::BluetoothFailure>& failure);
};

// While it lives, the central scans; its end lets the scan stop once no other holder needs it.
class BluetoothScan {
public:
    virtual ~BluetoothScan() = default;
};

// This computer's Bluetooth LE central: its power state, the peripherals it knows, and one
// shared scan that any number of holders keep running. Main thread only.
class BluetoothCentral : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual BluetoothPower power() const = 0;

    // The peripheral the system already knows by this identifier, in range or not; null when
    // it knows none. A cancelled `token` ends the look-up at once with CancellationError.
    virtual QCoro::Task<std::unique_ptr<BluetoothPeripheral>> knownPeripheral(QUuid identifier,
                                                                              CancellationToken token = {}) = 0;
    // The peripheral of an advertisement this central has reported; null for any other.
    virtual std::unique_ptr<BluetoothPeripheral> reportedPeripheral(const QUuid& identifier) = 0;

    // Starts the shared scan (no service filter, every advertisement reported, repeats
    // included) or joins it; it stops when the last holder lets go. Reports come as
    // advertised() while the central is powered on; a change of power ends the platform's scan
    // and the central starts it again once powered on while holders remain.
    virtual std::unique_ptr<BluetoothScan> startScan() = 0;

    // The system's central, one per process, shared by every link and the watcher.
    static BluetoothCentral& system();

signals:
    void powerChanged(kit::BluetoothPower power);
    void advertised(const kit::BluetoothAdvertisement& advertisement);
};

} // namespace kit
