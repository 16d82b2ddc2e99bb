#include "BrimstowKit/Platform/BlueZCentral.h"

#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Platform/BlueZAgent.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QPointer>

#include <algorithm>
#include <deque>
#include <functional>

namespace kit {

namespace {

const QString bluez = QStringLiteral("org.bluez");
const QString deviceInterface = QStringLiteral("org.bluez.Device1");
const QString qtDomain = QStringLiteral("QtBluetooth");
const QString bluezDomain = QStringLiteral("org.bluez");

using InterfaceMap = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, InterfaceMap>;

ManagedObjects managedObjects(const QDBusMessage& reply)
{
    ManagedObjects objects;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        reply.arguments().constFirst().value<QDBusArgument>() >> objects;
    }
    return objects;
}

QDBusPendingCall getManagedObjects()
{
    const QDBusMessage call =
        QDBusMessage::createMethodCall(bluez, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                       QStringLiteral("GetManagedObjects"));
    return QDBusConnection::systemBus().asyncCall(call);
}

// The object path of the device with this address on the adapter with that address.
QString devicePath(const ManagedObjects& objects, const QBluetoothAddress& adapter, const QBluetoothAddress& device)
{
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        const auto properties = object->constFind(deviceInterface);
        if (properties == object->cend()
            || QBluetoothAddress(properties->value(QStringLiteral("Address")).toString()) != device) {
            continue;
        }
        const QString adapterPath = qvariant_cast<QDBusObjectPath>(properties->value(QStringLiteral("Adapter"))).path();
        const auto adapterObject = objects.constFind(QDBusObjectPath(adapterPath));
        if (adapterObject == objects.cend()) {
            continue;
        }
        const QVariantMap adapterProperties = adapterObject->value(QStringLiteral("org.bluez.Adapter1"));
        if (QBluetoothAddress(adapterProperties.value(QStringLiteral("Address")).toString()) == adapter) {
            return object.key().path();
        }
    }
    return {};
}

// Calls `done` with the device's path (empty when BlueZ does not know it) and whether it is
// paired, from one look at BlueZ's objects.
void lookUpDevice(QObject* context, QBluetoothAddress adapter, QBluetoothAddress device,
                  std::function<void(QString, bool)> done)
{
    auto* watcher = new QDBusPendingCallWatcher(getManagedObjects(), context);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, context, [watcher, adapter, device, done = std::move(done)] {
            watcher->deleteLater();
            const ManagedObjects objects = managedObjects(watcher->reply());
            const QString path = devicePath(objects, adapter, device);
            const bool paired = !path.isEmpty()
                && objects.value(QDBusObjectPath(path)).value(deviceInterface).value(QStringLiteral("Paired")).toBool();
            done(path, paired);
        });
}

BluetoothFailure controllerFailure(QLowEnergyController::Error error)
{
    QString description;
    switch (error) {
    case QLowEnergyController::UnknownRemoteDeviceError:
        description = QStringLiteral("The camera could not be found");
        break;
    case QLowEnergyController::NetworkError:
        description = QStringLiteral("The connection could not be read or written");
        break;
    case QLowEnergyController::InvalidBluetoothAdapterError:
        description = QStringLiteral("No Bluetooth adapter is available");
        break;
    case QLowEnergyController::ConnectionError:
        description = QStringLiteral("The connection could not be made");
        break;
    case QLowEnergyController::RemoteHostClosedError:
        description = QStringLiteral("The camera closed the connection");
        break;
    case QLowEnergyController::AuthorizationError:
        description = QStringLiteral("The camera refused the connection's security");
        break;
    case QLowEnergyController::MissingPermissionsError:
        description = QStringLiteral("Bluetooth access is not permitted");
        break;
    default:
        description = QStringLiteral("Unknown Bluetooth error");
        break;
    }
    return {description, qtDomain, int(error)};
}

BluetoothFailure serviceFailure(QLowEnergyService::ServiceError error)
{
    QString description;
    switch (error) {
    case QLowEnergyService::OperationError:
        description = QStringLiteral("The operation is not possible in this state");
        break;
    case QLowEnergyService::CharacteristicReadError:
        description = QStringLiteral("The value could not be read");
        break;
    case QLowEnergyService::CharacteristicWriteError:
        description = QStringLiteral("The value could not be written");
        break;
    case QLowEnergyService::DescriptorReadError:
        description = QStringLiteral("The descriptor could not be read");
        break;
    case QLowEnergyService::DescriptorWriteError:
        description = QStringLiteral("The notifications could not be switched on");
        break;
    default:
        description = QStringLiteral("Unknown Bluetooth error");
        break;
    }
    return {description, qtDomain, int(error)};
}

QBluetoothUuid bluetoothUuid(const QUuid& uuid)
{
    return QBluetoothUuid(uuid);
}

// One peripheral on a Qt low-energy controller. Qt runs one GATT request at a time per
// controller and names no characteristic in a service's error, so each kind of request keeps
// its own queue of the characteristics asked for, in order, and an error ends the oldest.
class BlueZPeripheral final : public BluetoothPeripheral {
    enum class Request { read, write, subscription };

public:
    BlueZPeripheral(BlueZCentral* central, QBluetoothDeviceInfo info, QBluetoothAddress adapter)
        : m_central(central), m_info(std::move(info)), m_adapter(adapter)
    {
    }

    ~BlueZPeripheral() override
    {
        if (m_controller) {
            m_controller->disconnect(this);
        }
        // The agent stops accepting requests for a device nobody bonds with any more.
        if (!m_bondPath.isEmpty()) {
            bondFinished();
        }
    }

    QUuid identifier() const override { return BlueZCentral::identifierOf(m_adapter, m_info.address()); }

    std::optional<QString> name() const override
    {
        if (m_info.name().isEmpty()) {
            return std::nullopt;
        }
        return m_info.name();
    }

    bool isConnected() const override
    {
        return m_controller && m_controller->state() != QLowEnergyController::UnconnectedState
            && m_controller->state() != QLowEnergyController::ConnectingState
            && m_controller->state() != QLowEnergyController::ClosingState;
    }

    void connectToPeripheral() override
    {
        // BlueZ is asked to connect over its own interface first: Qt reports every refusal as an
        // unknown error, and only BlueZ's answer tells a camera that dropped our bond.
        QPointer self(this);
        m_connectWanted = true;
        const quint64 attempt = ++m_connectAttempt;
        lookUpDevice(this, m_adapter, m_info.address(), [self, attempt](QString path, bool paired) {
            if (!self || !self->m_connectWanted || self->m_connectAttempt != attempt) {
                return;
            }
            if (path.isEmpty()) {
                emit self->connectionFailed(
                    BluetoothFailure {QStringLiteral("The system does not know the camera"), bluezDomain, 0}, false);
                return;
            }
            self->connectDevice(path, paired, attempt);
        });
    }

    void cancelConnection() override
    {
        m_connectWanted = false;
        if (m_controller) {
            m_controller->disconnectFromDevice();
        }
        // BlueZ goes on connecting until its Connect call ends; a Disconnect calls that off, so
        // that a later attempt finds the device free.
        if (m_connectCall && m_connectCall->pending && !m_connectCall->calledOff) {
            m_connectCall->calledOff = true;
            m_central->endConnection(m_connectCall->path, m_connectCall->number);
        }
    }

    void discoverServices(const QList<QUuid>& services) override
    {
        if (!m_controller) {
            failDiscovery(controllerFailure(QLowEnergyController::UnknownError));
            return;
        }
        m_wanted = services;
        m_discovering = true;
        m_controller->discoverServices();
    }

    void readValue(const QUuid& characteristic) override
    {
        QLowEnergyService* service = serviceOf(characteristic);
        if (!service) {
            postFailure(&BluetoothPeripheral::valueRead, characteristic, true);
            return;
        }
        m_reads[service].push_back(characteristic);
        m_echoOwed.remove(characteristic);
        m_changedWhileRead.remove(characteristic);
        issue(service, Request::read,
              [&] { service->readCharacteristic(service->characteristic(bluetoothUuid(characteristic))); });
    }

    void writeValue(const QUuid& characteristic, const QByteArray& value) override
    {
        QLowEnergyService* service = serviceOf(characteristic);
        if (!service) {
            postFailure(&BluetoothPeripheral::valueWritten, characteristic, false);
            return;
        }
        m_writes[service].push_back(characteristic);
        issue(service, Request::write, [&] {
            service->writeCharacteristic(service->characteristic(bluetoothUuid(characteristic)), value,
                                         QLowEnergyService::WriteWithResponse);
        });
    }

    void enableNotifications(const QUuid& characteristic) override
    {
        QLowEnergyService* service = serviceOf(characteristic);
        const QLowEnergyDescriptor configuration = service
            ? service->characteristic(bluetoothUuid(characteristic))
                  .descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration)
            : QLowEnergyDescriptor();
        if (!configuration.isValid()) {
            postFailure(&BluetoothPeripheral::notificationsEnabled, characteristic, false);
            return;
        }
        m_subscriptions[service].push_back(characteristic);
        issue(service, Request::subscription,
              [&] { service->writeDescriptor(configuration, QLowEnergyCharacteristic::CCCDEnableNotification); });
    }

    void bond() override
    {
        m_central->registerAgent();
        QPointer self(this);
        const quint64 attempt = ++m_bondAttempt;
        lookUpDevice(this, m_adapter, m_info.address(), [self, attempt](QString path, bool) {
            if (!self || self->m_bondAttempt != attempt) {
                return;
            }
            if (path.isEmpty()) {
                emit self->bondEnded(
                    BluetoothFailure {QStringLiteral("The system does not know the camera"), bluezDomain, 0});
                return;
            }
            if (!self->m_bondPath.isEmpty()) {
                self->bondFinished();
            }
            self->m_bondPath = path;
            self->m_central->bondingStarted(path);
            const QDBusMessage call =
                QDBusMessage::createMethodCall(bluez, path, deviceInterface, QStringLiteral("Pair"));
            auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call, 60000), self);
            QObject::connect(watcher, &QDBusPendingCallWatcher::finished, self, [self, watcher, attempt] {
                watcher->deleteLater();
                if (self->m_bondAttempt != attempt) {
                    return;
                }
                self->bondFinished();
                const QDBusMessage reply = watcher->reply();
                if (reply.type() == QDBusMessage::ErrorMessage
                    && reply.errorName() != QStringLiteral("org.bluez.Error.AlreadyExists")) {
                    emit self->bondEnded(BluetoothFailure {reply.errorMessage(), reply.errorName(), 0});
                    return;
                }
                emit self->bondEnded(std::nullopt);
            });
        });
    }

    void cancelBond() override
    {
        ++m_bondAttempt;
        if (m_bondPath.isEmpty()) {
            return;
        }
        const QDBusMessage call =
            QDBusMessage::createMethodCall(bluez, m_bondPath, deviceInterface, QStringLiteral("CancelPairing"));
        QDBusConnection::systemBus().asyncCall(call);
        bondFinished();
    }

private:
    void bondFinished()
    {
        m_central->bondingEnded(m_bondPath);
        m_bondPath.clear();
    }

    void connectDevice(const QString& path, bool paired, quint64 attempt)
    {
        const QDBusMessage call =
            QDBusMessage::createMethodCall(bluez, path, deviceInterface, QStringLiteral("Connect"));
        auto connecting = std::make_shared<ConnectCall>(ConnectCall {path, m_central->connectStarted(path)});
        m_connectCall = connecting;
        // The answer is awaited by the central, so that a peripheral dropped meanwhile still has
        // a connection BlueZ made all the same ended there.
        auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call, 60000), m_central);
        QPointer self(this);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, m_central,
                         [self, watcher, connecting, central = m_central, paired, attempt] {
                             watcher->deleteLater();
                             connecting->pending = false;
                             const QDBusMessage reply = watcher->reply();
                             const bool wanted = self && self->m_connectAttempt == attempt && self->m_connectWanted;
                             // A connection made for nobody, or one BlueZ may still be making after
                             // the bus stopped waiting for it, is ended unless it was called off.
                             const bool made = reply.type() == QDBusMessage::ReplyMessage;
                             const bool unanswered =
                                 reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.NoReply");
                             if (((made && !wanted) || unanswered) && !connecting->calledOff) {
                                 connecting->calledOff = true;
                                 central->endConnection(connecting->path, connecting->number);
                             }
                             if (!wanted) {
                                 return;
                             }
                             if (!made) {
                                 self->connectRefused(reply, paired, attempt);
                                 return;
                             }
                             self->startController();
                         });
    }

    // A refused connection to a device that held a bond is a lost pairing when BlueZ's answer
    // names a bond that no longer works, or when BlueZ dropped the bond (`Paired` false) on the
    // refusal, whatever its reason.
    void connectRefused(const QDBusMessage& reply, bool paired, quint64 attempt)
    {
        const BluetoothFailure failure {reply.errorMessage(), reply.errorName(), 0};
        if (!paired || isLostBond(reply)) {
            emit connectionFailed(failure, paired);
            return;
        }
        QPointer self(this);
        lookUpDevice(this, m_adapter, m_info.address(), [self, failure, attempt](QString, bool pairedNow) {
            if (self && self->m_connectWanted && self->m_connectAttempt == attempt) {
                emit self->connectionFailed(failure, !pairedNow);
            }
        });
    }

    // Whether BlueZ refused a connection because the bond it holds no longer works: the peer's
    // authentication failed, or the peer asked for a key it no longer has.
    static bool isLostBond(const QDBusMessage& reply)
    {
        return reply.errorName() == QStringLiteral("org.bluez.Error.AuthenticationFailed")
            || reply.errorMessage().contains(QStringLiteral("key-missing"));
    }

    void startController()
    {
        m_controller = QLowEnergyController::createCentral(m_info, m_adapter, this);
        connect(m_controller, &QLowEnergyController::connected, this, [this] {
            m_everConnected = true;
            emit connected();
        });
        connect(m_controller, &QLowEnergyController::errorOccurred, this,
                [this](QLowEnergyController::Error error) { controllerError(error); });
        connect(m_controller, &QLowEnergyController::disconnected, this, [this] {
            m_services.clear();
            if (m_discovering) {
                m_discovering = false;
            }
            if (m_everConnected) {
                emit disconnected(std::exchange(m_lastFailure, std::nullopt));
            }
        });
        connect(m_controller, &QLowEnergyController::discoveryFinished, this, [this] { servicesFound(); });
        m_controller->connectToDevice();
    }

    void controllerError(QLowEnergyController::Error error)
    {
        const BluetoothFailure failure = controllerFailure(error);
        if (!m_everConnected) {
            // BlueZ's connection, made by our Connect call, goes with Qt's failed one.
            if (m_connectCall && !m_connectCall->calledOff) {
                m_connectCall->calledOff = true;
                m_central->endConnection(m_connectCall->path, m_connectCall->number);
            }
            emit connectionFailed(failure, false);
            return;
        }
        m_lastFailure = failure;
        if (m_discovering) {
            failDiscovery(failure);
        }
    }

    void servicesFound()
    {
        if (!m_discovering) {
            return;
        }
        for (const QBluetoothUuid& uuid : m_controller->services()) {
            if (!m_wanted.isEmpty() && !m_wanted.contains(QUuid(uuid))) {
                continue;
            }
            QLowEnergyService* service = m_controller->createServiceObject(uuid, this);
            if (!service) {
                continue;
            }
            m_pendingServices.append(service);
            watchService(service);
        }
        if (m_pendingServices.isEmpty()) {
            m_discovering = false;
            emit servicesDiscovered(std::nullopt, 0, {});
            return;
        }
        m_serviceCount = int(m_pendingServices.size());
        const QList<QPointer<QLowEnergyService>> services = m_pendingServices;
        for (const QPointer<QLowEnergyService>& service : services) {
            if (service) {
                service->discoverDetails(QLowEnergyService::SkipValueDiscovery);
            }
        }
    }

    void watchService(QLowEnergyService* service)
    {
        connect(service, &QLowEnergyService::stateChanged, this,
                [this, service](QLowEnergyService::ServiceState state) {
                    if (state == QLowEnergyService::RemoteServiceDiscovered) {
                        serviceDiscovered(service);
                    }
                });
        connect(service, &QLowEnergyService::characteristicRead, this,
                [this, service](const QLowEnergyCharacteristic& characteristic, const QByteArray& value) {
                    const QUuid uuid(characteristic.uuid());
                    take(m_reads[service], uuid);
                    // A change of another value while the read was pending was a notification,
                    // not the read's echo, which is then still to come.
                    const std::optional<QByteArray> changed =
                        m_changedWhileRead.contains(uuid) ? std::optional(m_changedWhileRead.take(uuid)) : std::nullopt;
                    if (changed != value
                        && characteristic.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration)
                               .isValid()) {
                        m_echoOwed.insert(uuid, OwedEcho {value, BootTime::now() + echoWindow});
                    }
                    emit valueRead(uuid, value, std::nullopt);
                });
        connect(service, &QLowEnergyService::characteristicChanged, this,
                [this, service](const QLowEnergyCharacteristic& characteristic, const QByteArray& value) {
                    const QUuid uuid(characteristic.uuid());
                    if (std::find(m_reads[service].begin(), m_reads[service].end(), uuid) != m_reads[service].end()) {
                        // Before the read's answer: the link takes it as the read's report.
                        m_changedWhileRead.insert(uuid, value);
                    } else if (const auto owed = m_echoOwed.constFind(uuid); owed != m_echoOwed.cend()) {
                        // Only a change of the same value soon after the answer is its echo.
                        const bool echo = owed->value == value && BootTime::now() <= owed->until;
                        m_echoOwed.erase(owed);
                        if (echo) {
                            return;
                        }
                    }
                    emit valueChanged(uuid, value);
                });
        connect(service, &QLowEnergyService::characteristicWritten, this,
                [this, service](const QLowEnergyCharacteristic& characteristic, const QByteArray&) {
                    take(m_writes[service], QUuid(characteristic.uuid()));
                    emit valueWritten(QUuid(characteristic.uuid()), std::nullopt);
                });
        connect(service, &QLowEnergyService::descriptorWritten, this,
                [this, service](const QLowEnergyDescriptor& descriptor, const QByteArray&) {
                    if (descriptor.uuid()
                        != QBluetoothUuid(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration)) {
                        return;
                    }
                    std::deque<QUuid>& queue = m_subscriptions[service];
                    if (!queue.empty()) {
                        const QUuid characteristic = queue.front();
                        queue.pop_front();
                        emit notificationsEnabled(characteristic, std::nullopt);
                    }
                });
        connect(service, &QLowEnergyService::errorOccurred, this,
                [this, service](QLowEnergyService::ServiceError error) { serviceError(service, error); });
    }

    void serviceDiscovered(QLowEnergyService* service)
    {
        if (!m_pendingServices.removeOne(service)) {
            return;
        }
        for (const QLowEnergyCharacteristic& characteristic : service->characteristics()) {
            m_services.insert(QUuid(characteristic.uuid()), service);
        }
        if (m_pendingServices.isEmpty() && m_discovering) {
            m_discovering = false;
            emit servicesDiscovered(std::nullopt, m_serviceCount, m_services.keys());
        }
    }

    // Sends one request on `service`; Qt refuses a request it cannot send with OperationError,
    // reported inside the call, and that error belongs to this request.
    template<typename Send>
    void issue(QLowEnergyService* service, Request kind, Send send)
    {
        m_lastRequest[service] = kind;
        m_issuing = true;
        send();
        m_issuing = false;
    }

    std::deque<QUuid>& queueOf(QLowEnergyService* service, Request kind)
    {
        switch (kind) {
        case Request::read:
            return m_reads[service];
        case Request::write:
            return m_writes[service];
        case Request::subscription:
            break;
        }
        return m_subscriptions[service];
    }

    void serviceError(QLowEnergyService* service, QLowEnergyService::ServiceError error)
    {
        const BluetoothFailure failure = serviceFailure(error);
        auto fail = [&](Request kind) {
            std::deque<QUuid>& queue = queueOf(service, kind);
            if (queue.empty()) {
                return;
            }
            // A refusal inside the call ends the request just queued, on a later turn as every
            // answer comes; any other error ends the oldest.
            const bool refused = m_issuing;
            const QUuid characteristic = refused ? queue.back() : queue.front();
            refused ? queue.pop_back() : queue.pop_front();
            postToMain([self = QPointer(this), kind, characteristic, failure] {
                if (!self) {
                    return;
                }
                if (kind == Request::read) {
                    emit self->valueRead(characteristic, QByteArray(), failure);
                } else if (kind == Request::write) {
                    emit self->valueWritten(characteristic, failure);
                } else {
                    emit self->notificationsEnabled(characteristic, failure);
                }
            });
        };
        switch (error) {
        case QLowEnergyService::CharacteristicReadError:
            fail(Request::read);
            break;
        case QLowEnergyService::CharacteristicWriteError:
            fail(Request::write);
            break;
        case QLowEnergyService::DescriptorWriteError:
            fail(Request::subscription);
            break;
        case QLowEnergyService::OperationError:
            // Qt names neither the request nor its kind: it is the latest kind sent here.
            if (const auto last = m_lastRequest.constFind(service); last != m_lastRequest.cend()) {
                fail(*last);
            }
            break;
        default:
            // A service that cannot finish its discovery offers no characteristics.
            if (m_pendingServices.contains(service)) {
                m_pendingServices.removeOne(service);
                if (m_pendingServices.isEmpty() && m_discovering) {
                    m_discovering = false;
                    emit servicesDiscovered(std::nullopt, m_serviceCount, m_services.keys());
                }
            }
            break;
        }
    }

    void failDiscovery(const BluetoothFailure& failure)
    {
        m_discovering = false;
        m_pendingServices.clear();
        postToMain([self = QPointer(this), failure] {
            if (self) {
                emit self->servicesDiscovered(failure, 0, {});
            }
        });
    }

    // Answers a request that cannot be sent, on a later turn as every answer comes.
    template<typename Signal>
    void postFailure(Signal signal, const QUuid& characteristic, bool withValue)
    {
        const BluetoothFailure failure {QStringLiteral("The camera does not offer this characteristic"), qtDomain,
                                        int(QLowEnergyService::OperationError)};
        postToMain([self = QPointer(this), signal, characteristic, withValue, failure] {
            if (!self) {
                return;
            }
            if constexpr (std::is_same_v<Signal, decltype(&BluetoothPeripheral::valueRead)>) {
                Q_UNUSED(withValue);
                emit(self->*signal)(characteristic, QByteArray(), failure);
            } else {
                emit(self->*signal)(characteristic, failure);
            }
        });
    }

    static void take(std::deque<QUuid>& queue, const QUuid& characteristic)
    {
        for (auto it = queue.begin(); it != queue.end(); ++it) {
            if (*it == characteristic) {
                queue.erase(it);
                return;
            }
        }
    }

    QLowEnergyService* serviceOf(const QUuid& characteristic) const { return m_services.value(characteristic); }

    // One Connect call to BlueZ, shared with the wait for its answer, which may outlive the
    // peripheral.
    struct ConnectCall {
        QString path;
        quint64 number = 0; // the central's number of the call
        bool pending = true;
        bool calledOff = false; // a Disconnect went out for it
    };
    // BlueZ reports the value after a read as a change within moments of the read's answer.
    static constexpr std::chrono::seconds echoWindow {1};
    struct OwedEcho {
        QByteArray value;
        BootTime::time_point until;
    };

    BlueZCentral* m_central;
    QBluetoothDeviceInfo m_info;
    QBluetoothAddress m_adapter;
    QLowEnergyController* m_controller = nullptr;
    bool m_connectWanted = false;
    quint64 m_connectAttempt = 0;               // a later attempt makes the earlier one's answer void
    std::shared_ptr<ConnectCall> m_connectCall; // the latest Connect call made here
    bool m_everConnected = false;
    bool m_discovering = false;
    QList<QUuid> m_wanted;
    int m_serviceCount = 0;
    QList<QPointer<QLowEnergyService>> m_pendingServices;
    QHash<QUuid, QLowEnergyService*> m_services;
    QHash<QLowEnergyService*, std::deque<QUuid>> m_reads;
    QHash<QLowEnergyService*, std::deque<QUuid>> m_writes;
    QHash<QLowEnergyService*, std::deque<QUuid>> m_subscriptions;
    QHash<QLowEnergyService*, Request> m_lastRequest;
    // BlueZ updates a characteristic's value after every read, and Qt reports that as a change
    // of a characteristic that can notify, before or after the read's own answer: the two are one
    // value report. The answered reads whose change has not come yet, with their values, for a
    // moment; the reads still waiting for their answer whose value changed meanwhile, with the
    // last value changed to.
    QHash<QUuid, OwedEcho> m_echoOwed;
    QHash<QUuid, QByteArray> m_changedWhileRead;
    bool m_issuing = false;
    std::optional<BluetoothFailure> m_lastFailure;
    quint64 m_bondAttempt = 0; // a later attempt, or a cancel, makes the earlier one's answer void
    QString m_bondPath;        // the device whose Pair call is pending
};

} // namespace

class BlueZCentral::Scan final : public BluetoothScan {
public:
    explicit Scan(BlueZCentral* central) : m_central(central), m_alive(central->m_alive)
    {
        m_central->scanHoldersChanged(+1);
    }
    ~Scan() override
    {
        if (!m_alive.expired()) {
            m_central->scanHoldersChanged(-1);
        }
    }

private:
    BlueZCentral* m_central;
    std::weak_ptr<bool> m_alive;
};

BlueZCentral::BlueZCentral() : m_local(new QBluetoothLocalDevice(this))
{
    connect(m_local, &QBluetoothLocalDevice::hostModeStateChanged, this, [this] {
        // Powering off ends the platform's scan; it starts again once powered on while it is held.
        if (power() != BluetoothPower::poweredOn && m_agent) {
            m_agent->stop();
        }
        emit powerChanged(power());
        startPlatformScan();
    });
}

BlueZCentral::~BlueZCentral() = default;

BluetoothPower BlueZCentral::power() const
{
    if (!m_local->isValid()) {
        return BluetoothPower::unsupported;
    }
    return m_local->hostMode() == QBluetoothLocalDevice::HostPoweredOff ? BluetoothPower::poweredOff
                                                                        : BluetoothPower::poweredOn;
}

QUuid BlueZCentral::identifierOf(const QBluetoothAddress& adapter, const QBluetoothAddress& device)
{
    // Our own namespace for the identifiers of peripherals on this computer.
    static const QUuid space(QStringLiteral("6b1f3c52-58d4-4c5e-9d0b-3e0f5a2c7b41"));
    return QUuid::createUuidV5(space, adapter.toString() + QLatin1Char('/') + device.toString());
}

QCoro::Task<std::unique_ptr<BluetoothPeripheral>> BlueZCentral::knownPeripheral(QUuid identifier,
                                                                                CancellationToken token)
{
    QPointer self(this);
    const QBluetoothAddress adapter = m_local->address();
    // The reply is awaited through a one-shot, so that the caller's token ends the wait at once
    // rather than after the bus's own limit.
    const OneShot<QDBusMessage> replied;
    auto* watcher = new QDBusPendingCallWatcher(getManagedObjects(), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, completion = replied.completion()] {
        watcher->deleteLater();
        completion.complete(watcher->reply());
    });
    const QDBusMessage reply = co_await replied.wait(token);
    if (!self) {
        co_return std::unique_ptr<BluetoothPeripheral>();
    }
    const ManagedObjects objects = managedObjects(reply);
    for (const InterfaceMap& interfaces : objects) {
        const auto properties = interfaces.constFind(deviceInterface);
        if (properties == interfaces.cend()) {
            continue;
        }
        const QBluetoothAddress address(properties->value(QStringLiteral("Address")).toString());
        if (identifierOf(adapter, address) != identifier) {
            continue;
        }
        if (devicePath(objects, adapter, address).isEmpty()) {
            continue;
        }
        QBluetoothDeviceInfo info(address, properties->value(QStringLiteral("Name")).toString(), 0);
        info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        co_return std::unique_ptr<BluetoothPeripheral>(std::make_unique<BlueZPeripheral>(this, info, adapter));
    }
    co_return std::unique_ptr<BluetoothPeripheral>();
}

std::unique_ptr<BluetoothPeripheral> BlueZCentral::reportedPeripheral(const QUuid& identifier)
{
    const auto found = m_reported.constFind(identifier);
    if (found == m_reported.cend()) {
        return nullptr;
    }
    return std::make_unique<BlueZPeripheral>(this, found->info, m_local->address());
}

std::unique_ptr<BluetoothScan> BlueZCentral::startScan()
{
    return std::make_unique<Scan>(this);
}

void BlueZCentral::scanHoldersChanged(int change)
{
    m_scanHolders += change;
    if (m_scanHolders > 0) {
        startPlatformScan();
    } else if (m_agent) {
        m_agent->stop();
    }
}

void BlueZCentral::startPlatformScan()
{
    if (m_scanHolders <= 0 || power() != BluetoothPower::poweredOn) {
        return;
    }
    if (!m_agent) {
        m_agent = new QBluetoothDeviceDiscoveryAgent(m_local->address(), this);
        // Continuous: the scan runs until the last holder lets go.
        m_agent->setLowEnergyDiscoveryTimeout(0);
        // The agent first lists the devices BlueZ remembers, in range or not; BlueZ gives a
        // signal strength only to a device heard in this discovery.
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
                [this](const QBluetoothDeviceInfo& info) {
                    if (info.rssi() != 0) {
                        report(info);
                    }
                });
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
                [this](const QBluetoothDeviceInfo& info, QBluetoothDeviceInfo::Fields) { report(info); });
        // The platform may end a discovery by itself (an error, the adapter stopping it): while
        // it is held it starts again.
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                [this] { platformScanEnded(m_agent->errorString()); });
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this,
                [this] { platformScanEnded(QStringLiteral("it finished")); });
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::canceled, this,
                [this] { platformScanEnded(QStringLiteral("it was cancelled")); });
    }
    if (m_agent->isActive()) {
        return;
    }
    m_agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    // Every advertisement counts (presence is renewed by repeats), so BlueZ must not filter out
    // the ones whose data did not change. The filter belongs to this process's discovery session,
    // which the agent has just started.
    auto* watcher = new QDBusPendingCallWatcher(getManagedObjects(), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, adapter = m_local->address()] {
        watcher->deleteLater();
        const ManagedObjects objects = managedObjects(watcher->reply());
        for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
            const QVariantMap properties = object->value(QStringLiteral("org.bluez.Adapter1"));
            if (properties.isEmpty()
                || QBluetoothAddress(properties.value(QStringLiteral("Address")).toString()) != adapter) {
                continue;
            }
            QDBusMessage filter = QDBusMessage::createMethodCall(
                bluez, object.key().path(), QStringLiteral("org.bluez.Adapter1"), QStringLiteral("SetDiscoveryFilter"));
            const QVariantMap options {{QStringLiteral("Transport"), QStringLiteral("le")},
                                       {QStringLiteral("DuplicateData"), true}};
            filter << options;
            QDBusConnection::systemBus().asyncCall(filter);
            return;
        }
    });
}

void BlueZCentral::platformScanEnded(const QString& reason)
{
    if (m_scanHolders <= 0 || power() != BluetoothPower::poweredOn) {
        return;
    }
    // Bounded: a discovery that ends again and again with nothing heard in between is left
    // stopped until a holder asks for the scan anew or the power comes back.
    if (m_scanRestarts >= maxScanRestarts) {
        appLog(QStringLiteral("The Bluetooth scan ended again (") + reason
               + QStringLiteral("); it is not started again until it is asked for anew."));
        return;
    }
    ++m_scanRestarts;
    appLog(QStringLiteral("The Bluetooth scan ended (") + reason + QStringLiteral("); starting it again."));
    postToMain([self = QPointer(this)] {
        if (self) {
            self->startPlatformScan();
        }
    });
}

void BlueZCentral::report(const QBluetoothDeviceInfo& info)
{
    m_scanRestarts = 0;
    if (!(info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration)) {
        return;
    }
    BluetoothAdvertisement advertisement;
    advertisement.identifier = identifierOf(m_local->address(), info.address());
    advertisement.localName = info.name();
    advertisement.deviceName = info.name();
    const QList<quint16> companies = info.manufacturerIds();
    if (!companies.isEmpty()) {
        const quint16 company = companies.constFirst();
        QByteArray data;
        data.append(char(company & 0xFF));
        data.append(char(company >> 8));
        data.append(info.manufacturerData(company));
        advertisement.manufacturerData = data;
    }
    // Devices with rotating random addresses keep adding new identifiers: the table keeps only
    // those heard within the presence window, and at most maxReported of them.
    const BootTime::time_point now = BootTime::now();
    m_reported.insert(advertisement.identifier, Reported {info, now});
    if (m_reported.size() > maxReported) {
        for (auto it = m_reported.begin(); it != m_reported.end();) {
            it = now - it->heard > reportedWindow ? m_reported.erase(it) : std::next(it);
        }
        while (m_reported.size() > maxReported) {
            auto oldest = std::min_element(m_reported.begin(), m_reported.end(),
                                           [](const Reported& a, const Reported& b) { return a.heard < b.heard; });
            m_reported.erase(oldest);
        }
    }
    emit advertised(advertisement);
}

void BlueZCentral::registerAgent()
{
    if (m_bondAgent) {
        return;
    }
    m_bondAgent = new BlueZAgent(this);
    QDBusConnection::systemBus().registerObject(QString::fromLatin1(BlueZAgent::path), m_bondAgent,
                                                QDBusConnection::ExportAllSlots);
    QDBusMessage call =
        QDBusMessage::createMethodCall(bluez, QStringLiteral("/org/bluez"), QStringLiteral("org.bluez.AgentManager1"),
                                       QStringLiteral("RegisterAgent"));
    call << QVariant::fromValue(QDBusObjectPath(QString::fromLatin1(BlueZAgent::path)))
         << QStringLiteral("NoInputNoOutput");
    QDBusConnection::systemBus().asyncCall(call);
}

void BlueZCentral::bondingStarted(const QString& path)
{
    registerAgent();
    m_bondAgent->bondingStarted(path);
}

void BlueZCentral::bondingEnded(const QString& path)
{
    if (m_bondAgent) {
        m_bondAgent->bondingEnded(path);
    }
}

quint64 BlueZCentral::connectStarted(const QString& path)
{
    const quint64 call = ++m_connectCalls;
    m_latestConnect.insert(path, call);
    return call;
}

void BlueZCentral::endConnection(const QString& path, quint64 call)
{
    if (m_latestConnect.value(path) != call) {
        return;
    }
    QDBusConnection::systemBus().asyncCall(
        QDBusMessage::createMethodCall(bluez, path, deviceInterface, QStringLiteral("Disconnect")));
}

BluetoothCentral& BluetoothCentral::system()
{
    static BlueZCentral* central = new BlueZCentral();
    return *central;
}

} // namespace kit
