// The camera's services on the link: pairing, information, battery, SSH login and the command
// that sends the camera back to sleep.
#include "BrimstowKit/CameraLink/CameraBLE.h"

#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/TimeLimit.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/CameraLink/SonyUUID.h"

#include <QPointer>

namespace kit {

namespace {

const QByteArray pairingRequest = QByteArray::fromHex("06080100000000");
const QByteArray sleepCommand = QByteArray::fromHex("03080D00");

QDateTime now()
{
    return QDateTime::currentDateTimeUtc();
}

QCoro::Task<> nextConfirmation(NotificationStream<char> stream, CancellationToken token)
{
    const std::optional<char> event = co_await stream.next(token);
    if (!event) {
        throw ProtocolError(QStringLiteral("Pairing stream ended."));
    }
}

} // namespace

QCoro::Task<> CameraBLE::pair(double timeout, LogLine log, CancellationToken token)
{
    QPointer self(this);
    const NotificationStream<char> confirmations = cameraStream<char>();
    Handler handler = [log, producer = confirmations.producer()](const QByteArray& value) {
        log(QStringLiteral("Pairing notification: ") + hexText(value));
        if (!value.isEmpty() && uint8_t(value[0]) == 0x07) {
            producer.put(0);
        }
    };
    co_await subscribe(SonyUUID::EE03(), 30, std::move(handler), token);
    throwIfGone(self);
    co_await write(SonyUUID::EE01(), pairingRequest, 60, token);
    throwIfGone(self);
    try {
        auto confirmation = [confirmations](CancellationToken waitToken) {
            return nextConfirmation(confirmations, waitToken);
        };
        auto nothing = [] {};
        const QString message = QStringLiteral("Camera did not confirm pairing.");
        co_await withTimeLimit(timeout, message, std::move(confirmation), std::move(nothing), token);
    } catch (const ProtocolError& error) {
        log(QStringLiteral("Pairing not confirmed: ") + error.message());
        throw PairingNotConfirmed();
    }
    co_await sleepFor(std::chrono::seconds(1), token);
    throwIfGone(self);
    // The system stores the bond through BlueZ; the camera's confirmation alone does not.
    try {
        auto bonding = [this] { return bondRequest(); };
        auto abandon = [self] {
            if (self) {
                self->abandonBond();
            }
        };
        const QString message = QStringLiteral("The camera did not complete the bond.");
        co_await withTimeLimit(30, message, std::move(bonding), std::move(abandon), token);
    } catch (const Error& error) {
        log(QStringLiteral("Pairing not confirmed: ") + error.message());
        throw PairingNotConfirmed();
    }
    throwIfGone(self);
    try {
        co_await read(SonyUUID::CC10(), 10, token);
    } catch (const Error& error) {
        log(QStringLiteral("Pairing not confirmed: reading the camera after the registration failed: ")
            + error.message());
        throw PairingNotConfirmed();
    }
}

QCoro::Task<CameraInfo> CameraBLE::readInfo(CancellationToken token)
{
    QPointer self(this);
    CameraInfo info;
    const QByteArray model = co_await read(SonyUUID::CC0B(), 30, token);
    throwIfGone(self);
    info.model = QString::fromUtf8(model);
    const QByteArray firmware = co_await read(SonyUUID::CC0A(), 30, token);
    throwIfGone(self);
    info.firmware = QString::fromUtf8(firmware);
    try {
        const QByteArray battery = co_await read(SonyUUID::CC10(), 30, token);
        info.battery = parseBatteryReading(battery, now());
    } catch (const Error&) {
        // The information stands without the battery.
    }
    throwIfGone(self);
    co_return info;
}

QCoro::Task<std::optional<BatteryReading>> CameraBLE::readBattery(double timeout, CancellationToken token)
{
    QPointer self(this);
    const QByteArray record = co_await read(SonyUUID::CC10(), timeout, token);
    throwIfGone(self);
    co_return parseBatteryReading(record, now());
}

QCoro::Task<> CameraBLE::subscribeBattery(double timeout, std::function<void(BatteryReading)> handler,
                                          CancellationToken token)
{
    QPointer self(this);
    Handler decode = [handler = std::move(handler)](const QByteArray& value) {
        if (const std::optional<BatteryReading> reading = parseBatteryReading(value, now())) {
            handler(*reading);
        }
    };
    co_await subscribe(SonyUUID::CC10(), timeout, std::move(decode), token);
    throwIfGone(self);
}

QCoro::Task<SSHCredentials> CameraBLE::readSSHLogin(double timeout, CancellationToken token)
{
    QPointer self(this);
    const QByteArray record = co_await read(SonyUUID::CC17(), timeout, token);
    throwIfGone(self);
    std::optional<SSHCredentials> login = parseSSHLogin(record);
    if (!login) {
        throw ProtocolError(QStringLiteral("The camera reported no SSH login."));
    }
    co_return std::move(*login);
}

QCoro::Task<> CameraBLE::sendCC02Command(double timeout, CancellationToken token)
{
    QPointer self(this);
    co_await write(SonyUUID::CC02(), sleepCommand, timeout, token);
    throwIfGone(self);
}

} // namespace kit
