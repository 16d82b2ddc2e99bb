/*
 * Turns the signals of the Bluetooth central and peripheral into awaitable calls with a time
 * limit. Each request stores a waiter, asks the platform and suspends; the matching signal handler
 * takes the waiter out and completes or fails it, and an abandon function clears it when the wait
 * is given up. The usual order is locate(), which chooses the peripheral, then connect(), which
 * fills the set of known characteristics, and then read(), write() and subscribe(), which refuse a
 * characteristic outside that set. Signals that find no waiter are mostly ignored, so late answers
 * do no harm.
 */
#include "BrimstowKit/CameraLink/CameraBLE.h"

#include "BrimstowKit/Async/TimeLimit.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/CameraLink/BluetoothUnsupported.h"
#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/CameraLink/SonyUUID.h"

#include <QPointer>

namespace kit {

namespace {

// A description "Refused" with domain "att" and code 5 becomes "Refused (att 5).", closing the
// sentence that the caller began.
QString failureText(const BluetoothFailure& failure)
{
    return failure.description + QStringLiteral(" (") + failure.domain + QLatin1Char(' ')
        + QString::number(failure.code) + QStringLiteral(").");
}

} // namespace

bool isCandidate(const BluetoothAdvertisement& advertisement, const QString& name, bool pairingOnly)
{
    // The name in the advertisement itself goes first; the device name only fills in when that is
    // empty.
    const QString advertised = !advertisement.localName.isEmpty() ? advertisement.localName : advertisement.deviceName;
    // An empty name accepts every device. Otherwise part of the advertised name is enough, in the
    // same case: "Cam" matches "MyCam 2" but not "mycam".
    const bool nameMatches = name.isEmpty() || advertised.contains(name, Qt::CaseSensitive);
    if (!pairingOnly || !nameMatches) {
        return nameMatches;
    }
    const QByteArray data = advertisement.manufacturerData.value_or(QByteArray());
    // The length 2 is given because the array also holds a terminating zero, which is not part of
    // the identifier. The same two bytes are cut off below, as parseAdvertisement expects data
    // without them.
    if (data.size() < 3 || !data.startsWith(QByteArray(cameraCompanyID, 2))) {
        return false;
    }
    const std::optional<AdvertisementState> state = parseAdvertisement(data.sliced(2));
    return state && state->pairingMode;
}

// Both connections last as long as this object, so the handlers also run when nobody scans or
// waits for power and must check for a waiter themselves.
CameraBLE::CameraBLE(BluetoothCentral& central) : m_central(central)
{
    QObject::connect(&m_central, &BluetoothCentral::powerChanged, this, &CameraBLE::powerChanged);
    QObject::connect(&m_central, &BluetoothCentral::advertised, this, &CameraBLE::advertised);
}

CameraBLE::~CameraBLE() = default;

template<typename T>
void CameraBLE::registerWaiter(WaiterTable<T>& table, const QUuid& characteristic, Waiter<T> waiter)
{
    // The owners never overlap two requests of a kind on one characteristic; should it happen,
    // the earlier caller ends at once instead of waiting for its limit.
    if (const auto earlier = table.find(characteristic); earlier != table.end()) {
        // The copy outlives the erased entry, and the entry goes before the failure is reported,
        // so a caller that resumes at once does not find its old waiter still in the table.
        const Completion<T> superseded = earlier->second.completion;
        table.erase(earlier);
        superseded.fail(ProtocolError(QStringLiteral("Another request to ") + uuidText(characteristic)
                                      + QStringLiteral(" took this one's place.")));
    }
    // emplace keeps an entry that is already there, so without the erase above the new waiter
    // would be dropped.
    table.emplace(characteristic, std::move(waiter));
}

// Cancels a request's waiter only while the table still holds that very request. If request 8 has
// replaced request 7 on the same characteristic, the late clean-up of 7 finds id 8 and leaves it
// alone.
template<typename T>
void CameraBLE::abandonWaiter(WaiterTable<T>& table, const QUuid& characteristic, quint64 id)
{
    const auto found = table.find(characteristic);
    if (found == table.end() || found->second.id != id) {
        return;
    }
    const Completion<T> completion = found->second.completion;
    table.erase(found);
    completion.cancel();
}

// Takes ownership of the peripheral and routes its signals to the waiters. Assigning it destroys
// the former peripheral, and Qt drops that one's connections with it, so its late signals cannot
// answer requests made to the new one.
void CameraBLE::setPeripheral(std::unique_ptr<BluetoothPeripheral> peripheral)
{
    m_peripheral = std::move(peripheral);
    BluetoothPeripheral* p = m_peripheral.get();
    QObject::connect(p, &BluetoothPeripheral::connected, this, [this] {
        if (m_connectWaiter) {
            // The exchange empties the member before the waiter is completed, so a new attempt
            // started by the resumed caller would not be wiped out afterwards.
            std::exchange(m_connectWaiter, std::nullopt)->complete();
        }
    });
    QObject::connect(p, &BluetoothPeripheral::connectionFailed, this,
                     [this](const BluetoothFailure& failure, bool pairingRemoved) {
                         if (!m_connectWaiter) {
                             return;
                         }
                         const Completion<> waiter = *std::exchange(m_connectWaiter, std::nullopt);
                         // A removed pairing gets a type of its own, so that callers can tell it
                         // from an ordinary failed connection without reading the message.
                         if (pairingRemoved) {
                             waiter.fail(PairingLost());
                         } else {
                             waiter.fail(ProtocolError(QStringLiteral("Bluetooth connection failed: ")
                                                       + failure.description + QLatin1Char('.')));
                         }
                     });
    QObject::connect(p, &BluetoothPeripheral::disconnected, this, &CameraBLE::disconnected);
    QObject::connect(p, &BluetoothPeripheral::servicesDiscovered, this, &CameraBLE::servicesDiscovered);
    QObject::connect(p, &BluetoothPeripheral::valueRead, this, &CameraBLE::valueRead);
    QObject::connect(p, &BluetoothPeripheral::valueChanged, this, &CameraBLE::valueChanged);
    QObject::connect(p, &BluetoothPeripheral::valueWritten, this,
                     [this](const QUuid& characteristic, const std::optional<BluetoothFailure>& failure) {
                         const auto found = m_writeWaiters.find(characteristic);
                         if (found == m_writeWaiters.end()) {
                             return;
                         }
                         // Copied out first, because erasing the entry destroys the table's
                         // completion.
                         const Completion<> waiter = found->second.completion;
                         m_writeWaiters.erase(found);
                         if (failure) {
                             waiter.fail(ProtocolError(QStringLiteral("Writing ") + uuidText(characteristic)
                                                       + QStringLiteral(" failed: ") + failureText(*failure)));
                         } else {
                             waiter.complete();
                         }
                     });
    QObject::connect(p, &BluetoothPeripheral::notificationsEnabled, this,
                     [this](const QUuid& characteristic, const std::optional<BluetoothFailure>& failure) {
                         // This answers only the request to switch notifications on. The values
                         // themselves arrive through valueChanged, which uses m_notifyHandlers and
                         // not this table.
                         const auto found = m_notifyWaiters.find(characteristic);
                         if (found == m_notifyWaiters.end()) {
                             return;
                         }
                         const Completion<> waiter = found->second.completion;
                         m_notifyWaiters.erase(found);
                         if (failure) {
                             waiter.fail(ProtocolError(QStringLiteral("Subscribing to ") + uuidText(characteristic)
                                                       + QStringLiteral(" failed: ") + failureText(*failure)));
                         } else {
                             waiter.complete();
                         }
                     });
    QObject::connect(p, &BluetoothPeripheral::bondEnded, this, [this](const std::optional<BluetoothFailure>& failure) {
        if (!m_bondWaiter) {
            return;
        }
        const Completion<> waiter = *std::exchange(m_bondWaiter, std::nullopt);
        if (failure) {
            waiter.fail(ProtocolError(QStringLiteral("Bonding with the camera failed: ") + failure->description
                                      + QLatin1Char('.')));
        } else {
            waiter.complete();
        }
    });
}

void CameraBLE::powerChanged(BluetoothPower power)
{
    // Any other state leaves the waiters in place: the adapter may still come on, and their time
    // limit ends the wait otherwise.
    if (power != BluetoothPower::poweredOn) {
        return;
    }
    // Several callers may wait for power at once, so this is a list. It is emptied before the
    // first is completed, which keeps a waiter added meanwhile out of this loop.
    for (const Completion<>& waiter : std::exchange(m_powerWaiters, {})) {
        waiter.complete();
    }
}

void CameraBLE::advertised(const BluetoothAdvertisement& advertisement)
{
    // m_scanMatch stays set after a scan has ended, so it is the waiter that tells whether a scan
    // is still wanted.
    if (!m_scanWaiter || !m_scanMatch || !m_scanMatch(advertisement)) {
        return;
    }
    // The first match wins. The scan is let go before the caller resumes, so that it does not run
    // on while the camera is being connected.
    m_scan.reset();
    std::exchange(m_scanWaiter, std::nullopt)->complete(advertisement.identifier);
}

// Ends pending reads, writes, subscriptions, discovery, bonding and the registered streams with
// one message, so that they need not run into their time limits. onDisconnect is called first,
// while those waiters are still pending.
void CameraBLE::disconnected(const std::optional<BluetoothFailure>& failure)
{
    if (onDisconnect) {
        onDisconnect();
    }
    const QString message = QStringLiteral("Camera disconnected: ")
        + (failure ? failure->description : QStringLiteral("no error")) + QLatin1Char('.');
    // Each table is swapped for an empty one before its waiters fail, so a resumed caller that
    // registers a new request cannot change the table being walked.
    for (auto& [uuid, waiter] : std::exchange(m_readWaiters, {})) {
        waiter.completion.fail(ProtocolError(message));
    }
    for (auto& [uuid, waiter] : std::exchange(m_writeWaiters, {})) {
        waiter.completion.fail(ProtocolError(message));
    }
    for (auto& [uuid, waiter] : std::exchange(m_notifyWaiters, {})) {
        waiter.completion.fail(ProtocolError(message));
    }
    if (m_discoveryWaiter) {
        std::exchange(m_discoveryWaiter, std::nullopt)->fail(ProtocolError(message));
    }
    if (m_bondWaiter) {
        std::exchange(m_bondWaiter, std::nullopt)->fail(ProtocolError(message));
    }
    // Streams take an exception_ptr, so one exception is made and shared by them all.
    const std::exception_ptr dropped = std::make_exception_ptr(ProtocolError(message));
    for (const StreamFailure& end : std::exchange(m_streamFailures, {})) {
        end.fail(dropped);
    }
}

void CameraBLE::servicesDiscovered(const std::optional<BluetoothFailure>& failure, int services,
                                   const QList<QUuid>& characteristics)
{
    // The characteristics are recorded even when nobody waits any longer. Each report adds to the
    // set; disconnect() is what empties it.
    if (!failure && services > 0) {
        for (const QUuid& characteristic : characteristics) {
            m_characteristics.insert(characteristic);
        }
    }
    if (!m_discoveryWaiter) {
        return;
    }
    const Completion<> waiter = *std::exchange(m_discoveryWaiter, std::nullopt);
    // A discovery that succeeds without a single service counts as a failure, since no request
    // could follow it.
    if (failure || services == 0) {
        waiter.fail(ProtocolError(QStringLiteral("Service discovery failed: ")
                                  + (failure ? failure->description : QStringLiteral("no services"))
                                  + QLatin1Char('.')));
    } else {
        waiter.complete();
    }
}

void CameraBLE::valueRead(const QUuid& characteristic, const QByteArray& value,
                          const std::optional<BluetoothFailure>& failure)
{
    // No read waits when it was given up, or when valueChanged has already handed it the value;
    // the answer is then dropped.
    const auto found = m_readWaiters.find(characteristic);
    if (found == m_readWaiters.end()) {
        return;
    }
    const Completion<QByteArray> waiter = found->second.completion;
    m_readWaiters.erase(found);
    if (failure) {
        waiter.fail(ProtocolError(QStringLiteral("Reading ") + uuidText(characteristic) + QStringLiteral(" failed: ")
                                  + failureText(*failure)));
    } else {
        waiter.complete(value);
    }
}

void CameraBLE::valueChanged(const QUuid& characteristic, const QByteArray& value)
{
    // A change while a read is pending is that read's value report and goes to the read only; a
    // platform that reports the read's own value as a change too (before the read's answer, which
    // then finds no read waiting) must not have it heard as a notification.
    if (const auto read = m_readWaiters.find(characteristic); read != m_readWaiters.end()) {
        const Completion<QByteArray> waiter = read->second.completion;
        m_readWaiters.erase(read);
        waiter.complete(value);
        return;
    }
    const auto handler = m_notifyHandlers.find(characteristic);
    if (handler != m_notifyHandlers.end()) {
        // The handler may subscribe again or call disconnect(), which replaces or erases the table
        // entry, so a copy is run that stays alive until it returns.
        const Handler call = handler->second;
        call(value);
    }
}

// Returns at once when the adapter is on and throws at once when waiting cannot help. In the
// remaining states, such as an adapter that is switched off, it waits for powerChanged.
QCoro::Task<> CameraBLE::powerRequest()
{
    switch (m_central.power()) {
    case BluetoothPower::unsupported:
        throw BluetoothUnsupported();
    case BluetoothPower::unauthorized:
        throw ProtocolError(QStringLiteral("Bluetooth access is not authorized."));
    case BluetoothPower::poweredOn:
        co_return;
    default:
        break;
    }
    const OneShot<> powered;
    // Nothing suspends between the check of power() and this line, so a change to poweredOn cannot
    // slip in between unheard.
    m_powerWaiters.push_back(powered.completion());
    co_await powered.wait();
}

QCoro::Task<> CameraBLE::waitUntilPoweredOn(double timeout, CancellationToken token)
{
    auto operation = [this] { return powerRequest(); };
    // The clean-up may run when this object is already gone, so it holds a QPointer and checks it,
    // where a plain `this` would dangle. The other requests below do the same.
    auto abandon = [self = QPointer(this)] {
        if (self) {
            for (const Completion<>& waiter : std::exchange(self->m_powerWaiters, {})) {
                waiter.cancel();
            }
        }
    };
    const QString message = QStringLiteral("Bluetooth did not become ready.");
    co_await withTimeLimit(timeout, message, std::move(operation), std::move(abandon), token);
}

QCoro::Task<QUuid> CameraBLE::scanRequest(QString name, bool pairingOnly)
{
    const OneShot<QUuid> found;
    // The waiter and the match must be in place before startScan, because advertised() ignores
    // every report that comes without them.
    m_scanWaiter = found.completion();
    m_scanMatch = [name, pairingOnly](const BluetoothAdvertisement& advertisement) {
        return isCandidate(advertisement, name, pairingOnly);
    };
    // The central may report a match already while the scan starts (a camera it has just
    // heard): the scan is then let go at once instead of running on with nobody waiting.
    std::unique_ptr<BluetoothScan> scan = m_central.startScan();
    if (m_scanWaiter) {
        m_scan = std::move(scan);
    }
    co_return co_await found.wait();
}

void CameraBLE::abandonScan()
{
    // The scan goes even when no waiter is left, so that giving up never leaves one running.
    m_scan.reset();
    if (m_scanWaiter) {
        std::exchange(m_scanWaiter, std::nullopt)->cancel();
    }
}

// Chooses the peripheral to work with: the one the system already knows by its identifier, or else
// the first matching one heard in a scan. The power wait, the lookup and the scan each have their
// own limit, so with a timeout of 20 a call with an identifier may take about 10 + 20 + 20 before
// it fails.
QCoro::Task<> CameraBLE::locate(std::optional<QUuid> identifier, QString name, bool pairingOnly, double timeout,
                                CancellationToken token)
{
    // This object may be destroyed during any co_await below. After each one throwIfGone looks at
    // this pointer before a member is touched.
    QPointer self(this);
    co_await waitUntilPoweredOn(10, token);
    throwIfGone(self);
    const QString notFound = QStringLiteral("Camera was not found during the scan.");
    if (identifier) {
        // The system's answer comes over its bus, whose own limit is far longer than the scan's.
        auto lookUp = [&central = m_central, known = *identifier](CancellationToken lookUpToken) {
            return central.knownPeripheral(known, lookUpToken);
        };
        // The lookup registers no waiter here, so there is none to clear; it gets a token of its
        // own to be stopped by.
        auto nothing = [] {};
        std::unique_ptr<BluetoothPeripheral> known =
            co_await withTimeLimit(timeout, notFound, std::move(lookUp), std::move(nothing), token);
        throwIfGone(self);
        // An identifier unknown to the system is no error: the search goes on with the scan below.
        if (known) {
            setPeripheral(std::move(known));
            co_return;
        }
    }
    auto operation = [this, name, pairingOnly] { return scanRequest(name, pairingOnly); };
    auto abandon = [self] {
        if (self) {
            self->abandonScan();
        }
    };
    const QUuid found = co_await withTimeLimit(timeout, notFound, std::move(operation), std::move(abandon), token);
    throwIfGone(self);
    std::unique_ptr<BluetoothPeripheral> peripheral = m_central.reportedPeripheral(found);
    // The central may no longer have the device it reported, which the caller sees as a camera
    // that was not found.
    if (!peripheral) {
        throw ProtocolError(notFound);
    }
    setPeripheral(std::move(peripheral));
}

QCoro::Task<> CameraBLE::connectRequest()
{
    if (!m_peripheral) {
        throw ProtocolError(QStringLiteral("No camera selected."));
    }
    const OneShot<> connected;
    // Stored before the platform is asked, since a signal sent during connectToPeripheral() would
    // otherwise find no waiter and be lost.
    m_connectWaiter = connected.completion();
    m_peripheral->connectToPeripheral();
    co_await connected.wait();
}

void CameraBLE::abandonConnection()
{
    // Also after a failed attempt: the connection the platform may still be making goes too.
    if (m_peripheral) {
        m_peripheral->cancelConnection();
    }
    if (m_connectWaiter) {
        std::exchange(m_connectWaiter, std::nullopt)->cancel();
    }
}

QCoro::Task<> CameraBLE::discoveryRequest(bool allServices)
{
    const OneShot<> discovered;
    m_discoveryWaiter = discovered.completion();
    if (m_peripheral) {
        QList<QUuid> services;
        // With allServices the list stays empty, which asks for no particular service; otherwise
        // discovery is limited to these four.
        if (!allServices) {
            services = {SonyUUID::serviceCC(), SonyUUID::serviceEE(), SonyUUID::serviceBB(), SonyUUID::serviceDD()};
        }
        m_peripheral->discoverServices(services);
    }
    co_await discovered.wait();
}

// Connects to the peripheral that locate() chose and then discovers its services; reads, writes
// and subscriptions depend on that second step. Each step gets the whole timeout, so a timeout of
// 15 allows about 30 in all.
QCoro::Task<> CameraBLE::connect(double timeout, bool allServices, CancellationToken token)
{
    QPointer self(this);
    auto connection = [this] { return connectRequest(); };
    auto abandonConnecting = [self] {
        if (self) {
            self->abandonConnection();
        }
    };
    const QString notAccepted = QStringLiteral("Camera did not accept the Bluetooth connection.");
    co_await withTimeLimit(timeout, notAccepted, std::move(connection), std::move(abandonConnecting), token);
    // The discovery below captures `this`, so it must not start once the object has gone.
    throwIfGone(self);
    auto discovery = [this, allServices] { return discoveryRequest(allServices); };
    auto abandonDiscovery = [self] {
        // Discovery has nothing to call off at the peripheral, so only the waiter is cancelled.
        if (self && self->m_discoveryWaiter) {
            std::exchange(self->m_discoveryWaiter, std::nullopt)->cancel();
        }
    };
    const QString notDiscovered = QStringLiteral("Camera services were not discovered.");
    co_await withTimeLimit(timeout, notDiscovered, std::move(discovery), std::move(abandonDiscovery), token);
    throwIfGone(self);
}

QCoro::Task<QByteArray> CameraBLE::readRequest(QUuid characteristic, quint64 id)
{
    // The set is filled by discovery, so a read before connect() or after disconnect() ends here
    // at once instead of waiting for its limit.
    if (!m_characteristics.contains(characteristic)) {
        throw ProtocolError(QStringLiteral("Characteristic ") + uuidText(characteristic)
                            + QStringLiteral(" is missing."));
    }
    const OneShot<QByteArray> value;
    // Registered before readValue, so that even an immediate answer finds its waiter.
    registerWaiter(m_readWaiters, characteristic, Waiter<QByteArray> {id, value.completion()});
    if (m_peripheral) {
        m_peripheral->readValue(characteristic);
    }
    co_return co_await value.wait();
}

QCoro::Task<QByteArray> CameraBLE::read(QUuid characteristic, double timeout, CancellationToken token)
{
    // Reads, writes and subscriptions draw from one counter. The id is fixed before the request
    // starts, so that the request and its clean-up name the same waiter.
    const quint64 id = ++m_nextRequest;
    // The lambda is not a coroutine itself: it passes its captures by value into the frame of
    // readRequest, which therefore does not depend on the lambda after the call.
    auto operation = [this, characteristic, id] { return readRequest(characteristic, id); };
    auto abandon = [self = QPointer(this), characteristic, id] {
        if (self) {
            abandonWaiter(self->m_readWaiters, characteristic, id);
        }
    };
    const QString message = QStringLiteral("Reading ") + uuidText(characteristic) + QStringLiteral(" timed out.");
    co_return co_await withTimeLimit(timeout, message, std::move(operation), std::move(abandon), token);
}

// The value is taken by copy because the coroutine may outlive the caller's buffer while it is
// suspended.
QCoro::Task<> CameraBLE::writeRequest(QUuid characteristic, QByteArray value, quint64 id)
{
    if (!m_characteristics.contains(characteristic)) {
        throw ProtocolError(QStringLiteral("Characteristic ") + uuidText(characteristic)
                            + QStringLiteral(" is missing."));
    }
    const OneShot<> written;
    registerWaiter(m_writeWaiters, characteristic, Waiter<void> {id, written.completion()});
    if (m_peripheral) {
        m_peripheral->writeValue(characteristic, value);
    }
    co_await written.wait();
}

QCoro::Task<> CameraBLE::write(QUuid characteristic, QByteArray value, double timeout, CancellationToken token)
{
    const quint64 id = ++m_nextRequest;
    auto operation = [this, characteristic, value, id] { return writeRequest(characteristic, value, id); };
    auto abandon = [self = QPointer(this), characteristic, id] {
        if (self) {
            abandonWaiter(self->m_writeWaiters, characteristic, id);
        }
    };
    const QString message = QStringLiteral("Writing ") + uuidText(characteristic) + QStringLiteral(" timed out.");
    co_await withTimeLimit(timeout, message, std::move(operation), std::move(abandon), token);
}

QCoro::Task<> CameraBLE::subscribeRequest(QUuid characteristic, Handler handler, quint64 id)
{
    if (!m_characteristics.contains(characteristic)) {
        throw ProtocolError(QStringLiteral("Characteristic ") + uuidText(characteristic)
                            + QStringLiteral(" is missing."));
    }
    // The handler goes in before notifications are switched on, so a first value that arrives
    // ahead of the confirmation is still heard. A handler already there for this characteristic is
    // replaced.
    m_notifyHandlers.insert_or_assign(characteristic, std::move(handler));
    const OneShot<> enabled;
    registerWaiter(m_notifyWaiters, characteristic, Waiter<void> {id, enabled.completion()});
    if (m_peripheral) {
        m_peripheral->enableNotifications(characteristic);
    }
    co_await enabled.wait();
}

// Completes when the platform confirms the subscription, not when a first value arrives. The
// handler then stays in use until another subscription replaces it or disconnect() clears it.
QCoro::Task<> CameraBLE::subscribe(QUuid characteristic, double timeout, Handler handler, CancellationToken token)
{
    const quint64 id = ++m_nextRequest;
    auto operation = [this, characteristic, handler = std::move(handler), id] {
        return subscribeRequest(characteristic, handler, id);
    };
    auto abandon = [self = QPointer(this), characteristic, id] {
        if (self) {
            abandonWaiter(self->m_notifyWaiters, characteristic, id);
        }
    };
    const QString message =
        QStringLiteral("Subscribing to ") + uuidText(characteristic) + QStringLiteral(" timed out.");
    co_await withTimeLimit(timeout, message, std::move(operation), std::move(abandon), token);
}

QCoro::Task<> CameraBLE::bondRequest()
{
    if (!m_peripheral) {
        throw ProtocolError(QStringLiteral("No camera selected."));
    }
    const OneShot<> bonded;
    // Kept apart from the connect waiter, since bonding is answered by a signal of its own,
    // bondEnded.
    m_bondWaiter = bonded.completion();
    m_peripheral->bond();
    co_await bonded.wait();
}

void CameraBLE::abandonBond()
{
    // The platform's bonding goes on by itself unless it is called off.
    if (m_peripheral) {
        m_peripheral->cancelBond();
    }
    if (m_bondWaiter) {
        std::exchange(m_bondWaiter, std::nullopt)->cancel();
    }
}

// Looks only at the pointer it is given, as the object's members may be gone. CancellationError is
// not an Error, so a caller that catches Error for its text does not take this for a failure to
// show.
void CameraBLE::throwIfGone(const QPointer<CameraBLE>& self)
{
    if (!self) {
        throw CancellationError();
    }
}

// Forgets what was discovered, so further requests fail as missing until connect() has run again.
// The peripheral is kept, so that connect() needs no new locate(). Pending waiters are not touched
// here; the disconnected signal or their limits end them.
void CameraBLE::disconnect()
{
    if (m_peripheral) {
        m_peripheral->cancelConnection();
    }
    m_characteristics.clear();
    m_notifyHandlers.clear();
}

bool CameraBLE::isConnected() const
{
    return m_peripheral && m_peripheral->isConnected();
}

// Known from the moment locate() has chosen a peripheral, connected or not.
std::optional<QUuid> CameraBLE::peripheralIdentifier() const
{
    if (!m_peripheral) {
        return std::nullopt;
    }
    return m_peripheral->identifier();
}

// Like the identifier, the name can still be asked for after disconnect(), which keeps
// m_peripheral.
std::optional<QString> CameraBLE::peripheralName() const
{
    if (!m_peripheral) {
        return std::nullopt;
    }
    return m_peripheral->name();
}

} // namespace kit
