#pragma once

#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/CameraLink/BluetoothRecords.h"
#include "BrimstowKit/CameraLink/CameraInfo.h"
#include "BrimstowKit/CameraLink/NetworkJoin.h"
#include "BrimstowKit/CameraLink/NotificationStream.h"
#include "BrimstowKit/Platform/BluetoothCentral.h"
#include "BrimstowKit/Values/SSHCredentials.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>

#include <QCoroTask>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kit {

// The network name and password of the camera's own access point.
struct HotspotCredentials {
    QString ssid;
    QString password;
};

// The Bluetooth LE client for one camera, for one connection attempt: it finds the camera's
// peripheral, connects, discovers the camera's services and their characteristics, and reads,
// writes (with response) and subscribes to characteristics, each wait under its own time limit.
// Failures are thrown as ProtocolError with one complete sentence, or as PairingLost when the
// camera has dropped this computer's bond. Owners make a new link for each attempt, call
// disconnect() before dropping it, and never overlap two operations on one characteristic.
// Main thread only: the platform's reports arrive there, and every table is changed there.
class CameraBLE : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QByteArray&)>;
    using LogLine = std::function<void(const QString&)>;

    explicit CameraBLE(BluetoothCentral& central = BluetoothCentral::system());
    ~CameraBLE() override;

    QCoro::Task<> waitUntilPoweredOn(double timeout, CancellationToken token = {});
    // Takes the peripheral the system knows by `identifier`, or else scans for one whose name
    // contains `name` (and, with `pairingOnly`, that advertises the camera's pairing mode).
    QCoro::Task<> locate(std::optional<QUuid> identifier, QString name, bool pairingOnly, double timeout,
                         CancellationToken token = {});
    // Connects and discovers the camera's four services (every service with `allServices`);
    // each of the two stages has `timeout`. A cancelled `token` ends a waiting operation with
    // CancellationError after its abandon step, leaving no waiter behind.
    QCoro::Task<> connect(double timeout, bool allServices, CancellationToken token = {});
    QCoro::Task<QByteArray> read(QUuid characteristic, double timeout, CancellationToken token = {});
    QCoro::Task<> write(QUuid characteristic, QByteArray value, double timeout, CancellationToken token = {});
    // `handler` receives every notified value of the characteristic until a later subscription
    // to it or disconnect().
    QCoro::Task<> subscribe(QUuid characteristic, double timeout, Handler handler, CancellationToken token = {});
    void disconnect();

    bool isConnected() const;
    std::optional<QUuid> peripheralIdentifier() const;
    std::optional<QString> peripheralName() const;

    // Called first whenever the platform reports the peripheral disconnected.
    std::function<void()> onDisconnect;
    // Every Wi-Fi status the access-point start's subscription hears.
    std::function<void(WiFiStatus)> onWiFiStatus;

    // The camera's services. Each step takes `token`: a cancelled caller ends with
    // CancellationError, and so does a call whose link is destroyed under it.
    QCoro::Task<> pair(double timeout, LogLine log, CancellationToken token = {});
    QCoro::Task<CameraInfo> readInfo(CancellationToken token = {});
    QCoro::Task<std::optional<BatteryReading>> readBattery(double timeout, CancellationToken token = {});
    QCoro::Task<> subscribeBattery(double timeout, std::function<void(BatteryReading)> handler,
                                   CancellationToken token = {});
    QCoro::Task<SSHCredentials> readSSHLogin(double timeout, CancellationToken token = {});
    QCoro::Task<> sendCC02Command(double timeout, CancellationToken token = {});

    // The access point and the camera's settings.
    QCoro::Task<HotspotCredentials> startHotspot(double timeout, LogLine log, CancellationToken token = {});
    // Whether the camera's Wi-Fi function is on; its steps have fixed limits.
    QCoro::Task<bool> readWiFiFunction(CancellationToken token = {});
    QCoro::Task<> turnOnWiFi(double timeout, CancellationToken token = {});

    // The networks the camera sees within `duration` seconds of the scan request, each name once
    // (the first record of a name wins), in order of arrival, each also handed to onFound. A
    // cancelled scan gives what it found so far; a drop of the link ends it at once with the
    // disconnection's error.
    QCoro::Task<std::vector<ScannedNetwork>> scanNetworks(LogLine log,
                                                          std::function<void(const ScannedNetwork&)> onFound,
                                                          double duration, CancellationToken token = {});
    // Sends the network's name, password and up to three option bytes and gives the camera's
    // first answer, waited for at most `answerLimit` seconds.
    QCoro::Task<AccessPointResult> joinNetwork(QString ssid, QString password, QByteArray options, LogLine log,
                                               double answerLimit, CancellationToken token = {});

private:
    template<typename T>
    struct Waiter {
        quint64 id;
        Completion<T> completion;
    };
    template<typename T>
    using WaiterTable = std::map<QUuid, Waiter<T>>;

    void setPeripheral(std::unique_ptr<BluetoothPeripheral> peripheral);
    void powerChanged(BluetoothPower power);
    void advertised(const BluetoothAdvertisement& advertisement);
    void disconnected(const std::optional<BluetoothFailure>& failure);
    void servicesDiscovered(const std::optional<BluetoothFailure>& failure, int services,
                            const QList<QUuid>& characteristics);
    void valueRead(const QUuid& characteristic, const QByteArray& value,
                   const std::optional<BluetoothFailure>& failure);
    void valueChanged(const QUuid& characteristic, const QByteArray& value);

    QCoro::Task<> powerRequest();
    QCoro::Task<QUuid> scanRequest(QString name, bool pairingOnly);
    QCoro::Task<> connectRequest();
    QCoro::Task<> discoveryRequest(bool allServices);
    QCoro::Task<QByteArray> readRequest(QUuid characteristic, quint64 id);
    QCoro::Task<> writeRequest(QUuid characteristic, QByteArray value, quint64 id);
    QCoro::Task<> subscribeRequest(QUuid characteristic, Handler handler, quint64 id);
    QCoro::Task<> bondRequest();
    void abandonBond();
    void abandonScan();
    void abandonConnection();

    QCoro::Task<WiFiStatus> waitForHotspot(NotificationStream<WiFiStatus> statuses, bool previousEnding, LogLine log,
                                           CancellationToken token);
    // The settings session on the DD and BB services; its BB04 receipts go to `receipts`.
    QCoro::Task<> openSettingsSession(NotificationStream<QByteArray>::Producer receipts, CancellationToken token);
    // Reads whose failure does not stop the settings session.
    QCoro::Task<> readIgnoringFailure(QUuid characteristic, CancellationToken token);
    // Throws CancellationError once the link an operation runs on has been destroyed: nothing
    // it would still return could be trusted.
    static void throwIfGone(const QPointer<CameraBLE>& self);
    // A stream for one call's notifications that fails with the disconnection's error when the
    // link drops, so that a wait on the camera ends then rather than at its limit. The ends of
    // streams that are gone are let go here, so the list holds only the live ones.
    template<typename T>
    NotificationStream<T> cameraStream()
    {
        NotificationStream<T> stream;
        std::erase_if(m_streamFailures, [](const StreamFailure& end) { return end.expired(); });
        m_streamFailures.push_back(stream.failingEnd());
        return stream;
    }

    template<typename T>
    static void registerWaiter(WaiterTable<T>& table, const QUuid& characteristic, Waiter<T> waiter);
    template<typename T>
    static void abandonWaiter(WaiterTable<T>& table, const QUuid& characteristic, quint64 id);

    BluetoothCentral& m_central;
    std::unique_ptr<BluetoothPeripheral> m_peripheral;
    std::unique_ptr<BluetoothScan> m_scan;
    QSet<QUuid> m_characteristics;
    std::vector<Completion<>> m_powerWaiters;
    std::optional<Completion<QUuid>> m_scanWaiter;
    std::function<bool(const BluetoothAdvertisement&)> m_scanMatch;
    std::optional<Completion<>> m_connectWaiter;
    std::optional<Completion<>> m_discoveryWaiter;
    std::optional<Completion<>> m_bondWaiter;
    WaiterTable<QByteArray> m_readWaiters;
    WaiterTable<void> m_writeWaiters;
    WaiterTable<void> m_notifyWaiters;
    std::map<QUuid, Handler> m_notifyHandlers;
    std::vector<StreamFailure> m_streamFailures;
    quint64 m_nextRequest = 0;
};

// A settings request frame as BB01 and BB03 take it: a count of the bytes that follow, the
// prefix, 01 01 00 00 00, the request code, 01 00 00 00 and the body.
QByteArray settingsFrame(const QByteArray& prefix, uint8_t code, const QByteArray& body);

// Whether a discovery report ends the scan of locate: its name (the advertised local name, else
// the device's) contains `name`, and with `pairingOnly` its manufacturer data is the camera
// maker's and says the camera is in pairing mode.
bool isCandidate(const BluetoothAdvertisement& advertisement, const QString& name, bool pairingOnly);

} // namespace kit
