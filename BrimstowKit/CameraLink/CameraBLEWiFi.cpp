// The camera's Wi-Fi on the link: starting its own access point, and the settings session with
// the Wi-Fi function's query and switch.
#include "BrimstowKit/CameraLink/CameraBLE.h"

#include "BrimstowKit/Async/TimeLimit.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/CameraLink/SonyUUID.h"

#include <QPointer>

namespace kit {

namespace {

// The byte 0x01, written to CC08, DD30 and DD31, and used as the body of the switch request in
// turnOnWiFi.
const QByteArray one = QByteArray(1, '\x01');

using Statuses = NotificationStream<WiFiStatus>;
using Receipts = NotificationStream<QByteArray>;

// What the start wait ended with.
QCoro::Task<WiFiStatus> nextStatus(Statuses statuses, CancellationToken token)
{
    // An empty result means that the stream has ended. It becomes an exception here, so the loops
    // in waitForHotspot handle nothing but real statuses.
    const std::optional<WiFiStatus> status = co_await statuses.next(token);
    if (!status) {
        throw ProtocolError(QStringLiteral("Camera status stream ended."));
    }
    co_return *status;
}

// Skips receipts until one answers the Wi-Fi switch. The length check also covers turnOnWiFi,
// which reads bytes 14 to 17 of the result without checking the size again.
QCoro::Task<QByteArray> wiFiOnReceipt(Receipts receipts, CancellationToken token)
{
    for (;;) {
        const std::optional<QByteArray> receipt = co_await receipts.next(token);
        if (!receipt) {
            throw ProtocolError(QStringLiteral("Settings receipts ended."));
        }
        // These are the positions settingsFrame gives a request: the prefix at bytes 1 and 2, the
        // code at byte 8. Receipts for another code, or shorter than 18 bytes, are passed over.
        if (receipt->size() >= 18 && uint8_t(receipt->at(1)) == 0x40 && uint8_t(receipt->at(2)) == 0x01
            && uint8_t(receipt->at(8)) == 0x15) {
            co_return *receipt;
        }
    }
}

} // namespace

// Layout: byte 0 is the length of what follows, not counting itself, then the prefix, five fixed
// bytes, the code, four fixed bytes and the body. For turnOnWiFi the content is 2 + 5 + 1 + 4 + 1
// = 13 bytes, so the frame is 0D 4001 0101000000 15 01000000 01.
QByteArray settingsFrame(const QByteArray& prefix, uint8_t code, const QByteArray& body)
{
    QByteArray content = prefix;
    content.append(QByteArray::fromHex("0101000000"));
    content.append(char(code));
    content.append(QByteArray::fromHex("01000000"));
    content.append(body);
    // The length has one byte. Builds without assertions don't check this, so callers must keep
    // the body within 243 bytes when the prefix has two.
    Q_ASSERT(content.size() <= 255);
    return QByteArray(1, char(uint8_t(content.size()))) + content;
}

// Subscribes before reading the current status, so a change between the two steps is still queued.
// The credentials are read after the camera has reported the hotspot as started.
QCoro::Task<HotspotCredentials> CameraBLE::startHotspot(double timeout, LogLine log, CancellationToken token)
{
    // The object may be destroyed while this coroutine is suspended, so self is checked after the
    // awaits, before members are used again.
    QPointer self(this);
    const Statuses statuses = cameraStream<WiFiStatus>();
    // The handler of this call's statuses: it logs each one, queues it and hands it on.
    Handler handler = [self, log, producer = statuses.producer()](const QByteArray& value) {
        std::optional<WiFiStatus> status;
        try {
            status = parseCameraStatus(value);
        } catch (const ProtocolError& error) {
            log(QStringLiteral("Cannot decode Wi-Fi status: ") + error.message());
            return;
        }
        if (!status) {
            return;
        }
        log(QStringLiteral("Camera Wi-Fi state=") + QString::number(status->state) + QStringLiteral(" error=")
            + QString::number(status->error));
        // Queued before the callback runs, so the wait has its status whatever onWiFiStatus does.
        // The callback needs the self check because the handler can be called after the object is
        // gone.
        producer.put(*status);
        if (self && self->onWiFiStatus) {
            self->onWiFiStatus(*status);
        }
    };
    // A copy for the status read below, let go right after so that the stream ends with the
    // link's handlers.
    std::optional<Handler> current = handler;
    co_await subscribe(SonyUUID::CC09(), 30, std::move(handler), token);
    throwIfGone(self);
    // A subscription reports later changes, so the present status has to be read. It goes through
    // the same handler and becomes an entry in the stream like a notification.
    const QByteArray first = co_await read(SonyUUID::CC09(), 30, token);
    throwIfGone(self);
    (*current)(first);
    current.reset();
    // Parsed a second time, for the state alone. A decoding error is dropped here because the
    // handler has already logged it for the same bytes.
    bool previousEnding = false;
    try {
        const std::optional<WiFiStatus> status = parseCameraStatus(first);
        previousEnding = status && status->state == uint8_t(WiFiStatus::State::terminating);
    } catch (const ProtocolError&) {
        previousEnding = false;
    }

    auto startWait = [this, log, statuses, previousEnding](CancellationToken token) {
        return waitForHotspot(statuses, previousEnding, log, token);
    };
    auto nothing = [] {};
    const QString message = QStringLiteral("Camera hotspot did not start in time.");
    const WiFiStatus ended = co_await withTimeLimit(timeout, message, std::move(startWait), std::move(nothing), token);
    throwIfGone(self);
    // waitForHotspot returns a failed status as a value, so the failure turns into an exception
    // here, with its state and error numbers in the message.
    if (!ended.isStarted()) {
        throw ProtocolError(QStringLiteral("Camera hotspot did not start: state=") + QString::number(ended.state)
                            + QStringLiteral(" error=") + QString::number(ended.error) + QLatin1Char('.'));
    }
    HotspotCredentials credentials;
    credentials.ssid = parseWiFiCredential(co_await read(SonyUUID::CC06(), 30, token));
    throwIfGone(self);
    credentials.password = parseWiFiCredential(co_await read(SonyUUID::CC07(), 30, token));
    throwIfGone(self);
    co_return credentials;
}

// Waits out a hotspot that is still ending, requests a new one, then returns the first status that
// is started or failed. Other statuses are skipped. The caller limits the time, as the loops have
// no limit of their own.
QCoro::Task<WiFiStatus> CameraBLE::waitForHotspot(NotificationStream<WiFiStatus> statuses, bool previousEnding,
                                                  LogLine log, CancellationToken token)
{
    QPointer self(this);
    if (previousEnding) {
        log(QStringLiteral("The camera is still ending its last hotspot; waiting for it before starting one."));
        for (;;) {
            const WiFiStatus status = co_await nextStatus(statuses, token);
            if (status.state == uint8_t(WiFiStatus::State::terminated)) {
                break;
            }
        }
    }
    throwIfGone(self);
    // Sent after the terminated status when a hotspot was ending, otherwise at once.
    co_await write(SonyUUID::CC08(), one, 30, token);
    bool justWritten = true;
    for (;;) {
        const WiFiStatus status = co_await nextStatus(statuses, token);
        if (status.isStarted()) {
            co_return status;
        }
        // One blocked error is forgiven, and only if a previous hotspot was ending. The flag then
        // drops, so a second blocked error goes on to the hasFailed check.
        if (status.error == uint8_t(WiFiStatus::Failure::blocked) && justWritten && previousEnding) {
            log(QStringLiteral(
                "The camera refused the hotspot right after ending the last one; waiting for it to start."));
            justWritten = false;
            continue;
        }
        if (status.hasFailed()) {
            co_return status;
        }
    }
}

// For reads whose value isn't needed: the result is discarded, and the limit is 5 instead of the
// 30 used elsewhere, so an unanswered read delays the session less.
QCoro::Task<> CameraBLE::readIgnoringFailure(QUuid characteristic, CancellationToken token)
{
    try {
        co_await read(characteristic, 5, token);
    } catch (const Error&) {
        // The session goes on without this value.
    }
}

// Both settings calls run this before sending their own frame. Failed writes and subscriptions end
// it, while the reads may fail. Of the three subscriptions, only BB04 feeds the receipts stream.
QCoro::Task<> CameraBLE::openSettingsSession(NotificationStream<QByteArray>::Producer receipts, CancellationToken token)
{
    QPointer self(this);
    const auto stillHere = [&self] { throwIfGone(self); };
    const Handler ignore = [](const QByteArray&) {};
    co_await write(SonyUUID::DD30(), one, 30, token);
    stillHere();
    co_await subscribe(SonyUUID::DD01(), 30, ignore, token);
    stillHere();
    co_await write(SonyUUID::DD31(), one, 30, token);
    stillHere();
    co_await readIgnoringFailure(SonyUUID::DD32(), token);
    stillHere();
    co_await readIgnoringFailure(SonyUUID::BB21(), token);
    stillHere();
    co_await readIgnoringFailure(SonyUUID::DD33(), token);
    stillHere();
    Handler forward = [receipts](const QByteArray& value) { receipts.put(value); };
    // Subscribed before the registration and any later request is written, so that their receipts
    // can't arrive unheard.
    co_await subscribe(SonyUUID::BB04(), 30, std::move(forward), token);
    stillHere();
    co_await readIgnoringFailure(SonyUUID::DD21(), token);
    stillHere();
    co_await subscribe(SonyUUID::BB08(), 30, ignore, token);
    stillHere();
    const QByteArray registration = settingsFrame(QByteArray::fromHex("4002"), 0x01, QByteArrayLiteral("CAApp"));
    co_await write(SonyUUID::BB03(), registration, 30, token);
    stillHere();
}

// The answer is read from BB23 after the query is written. The receipts stream is created because
// the session needs a producer, but nothing is awaited on it.
QCoro::Task<bool> CameraBLE::readWiFiFunction(CancellationToken token)
{
    QPointer self(this);
    const Receipts receipts = cameraStream<QByteArray>();
    co_await openSettingsSession(receipts.producer(), token);
    throwIfGone(self);
    const QByteArray query = settingsFrame(QByteArray::fromHex("0001"), 0x13, {});
    co_await write(SonyUUID::BB01(), query, 30, token);
    throwIfGone(self);
    const QByteArray reply = co_await read(SonyUUID::BB23(), 30, token);
    throwIfGone(self);
    // 14 bytes are needed to reach byte 13, the first body byte in the frame layout. Byte 8 must
    // repeat the query's code 0x13, and a value of 1 at byte 13 means on.
    if (reply.size() >= 14 && uint8_t(reply[8]) == 0x13) {
        co_return uint8_t(reply[13]) == 1;
    }
    throw ProtocolError(QStringLiteral("Unexpected Wi-Fi setting reply: ") + hexText(reply) + QLatin1Char('.'));
}

QCoro::Task<> CameraBLE::turnOnWiFi(double timeout, CancellationToken token)
{
    QPointer self(this);
    const Receipts receipts = cameraStream<QByteArray>();
    co_await openSettingsSession(receipts.producer(), token);
    throwIfGone(self);
    const QByteArray request = settingsFrame(QByteArray::fromHex("4001"), 0x15, one);
    co_await write(SonyUUID::BB03(), request, 30, token);
    throwIfGone(self);
    // The stream has been collecting since the session opened, so a receipt that arrives before
    // this wait begins is still found.
    auto receipt = [receipts](CancellationToken token) { return wiFiOnReceipt(receipts, token); };
    auto nothing = [] {};
    const QString message = QStringLiteral("The camera did not confirm turning its Wi-Fi on.");
    const QByteArray answer = co_await withTimeLimit(timeout, message, std::move(receipt), std::move(nothing), token);
    // The switch counts as accepted only when all four bytes are zero.
    for (int index = 14; index < 18; ++index) {
        if (answer[index] != '\0') {
            throw ProtocolError(QStringLiteral("The camera refused to turn its Wi-Fi on: ") + hexText(answer)
                                + QLatin1Char('.'));
        }
    }
}

} // namespace kit
