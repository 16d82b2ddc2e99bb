// The camera's own Wi-Fi: scanning for networks and joining one, over the link.

#include "BrimstowKit/CameraLink/CameraBLE.h"

#include "BrimstowKit/Async/TimeLimit.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/CameraLink/SonyUUID.h"

#include <QSet>

namespace kit {

namespace {

constexpr double stepLimit = 30;

// What one scan found; the handler stops adding once the scan has ended.
struct ScanFinds {
    std::vector<ScannedNetwork> networks;
    QSet<QString> names;
    bool open = true;
};

// The error of the link's drop, which fails `dropped`; the wait otherwise lasts until it is
// cancelled, as the caller holds a producer so that the stream never ends by itself.
QCoro::Task<std::optional<ProtocolError>> dropOf(NotificationStream<char> dropped, CancellationToken token)
{
    std::optional<ProtocolError> error;
    try {
        co_await dropped.next(token);
    } catch (const ProtocolError& drop) {
        error = drop;
    }
    co_return error;
}

QByteArray framed(const QByteArray& payload)
{
    std::optional<QByteArray> frame = frameAccessPointRequest(payload);
    if (!frame)
        throw ProtocolError(QStringLiteral("The network's name, password or option is too long to send."));
    return *frame;
}

} // namespace

QCoro::Task<std::vector<ScannedNetwork>> CameraBLE::scanNetworks(LogLine log,
                                                                 std::function<void(const ScannedNetwork&)> onFound,
                                                                 double duration, CancellationToken token)
{
    QPointer self(this);
    auto finds = std::make_shared<ScanFinds>();
    Handler handler = [log, onFound, finds](const QByteArray& record) {
        log(QStringLiteral("CCA9 ") + hexText(record));
        const std::optional<ScannedNetwork> network = parseScannedNetwork(record);
        if (!network || !finds->open)
            return;
        // Canonically equivalent spellings of a name are one name.
        const QString name = network->ssid.normalized(QString::NormalizationForm_C);
        if (finds->names.contains(name))
            return;
        finds->names.insert(name);
        finds->networks.push_back(*network);
        onFound(*network);
    };
    // Nothing is put into it: it only tells that the link dropped, which ends the scan at once.
    const NotificationStream<char> dropped = cameraStream<char>();
    const NotificationStream<char>::Producer scanning = dropped.producer();
    co_await subscribe(SonyUUID::CCA9(), stepLimit, std::move(handler), token);
    throwIfGone(self);
    co_await write(SonyUUID::CCA8(), QByteArray("\x03\x00\x00\x00", 4), stepLimit, token);
    throwIfGone(self);
    std::optional<ProtocolError> drop;
    try {
        auto untilDropped = [dropped](CancellationToken group) { return dropOf(dropped, group); };
        auto nothing = [] {};
        drop = co_await withTimeLimit(duration, QStringLiteral("The scan's time is up."), std::move(untilDropped),
                                      std::move(nothing), token);
    } catch (const ProtocolError&) {
        // The scan's time is up: what it found is the result.
    } catch (const CancellationError&) {
        // A cancelled scan gives what it found so far.
    }
    finds->open = false;
    if (drop) {
        throw *drop;
    }
    co_return std::move(finds->networks);
}

QCoro::Task<AccessPointResult> CameraBLE::joinNetwork(QString ssid, QString password, QByteArray options, LogLine log,
                                                      double answerLimit, CancellationToken token)
{
    QPointer self(this);
    // Every frame is made first, so that nothing is sent of a request that cannot be sent whole.
    const QByteArray name = framed(ssid.toUtf8());
    const QByteArray secret = framed(password.toUtf8());
    const QUuid* const optionCharacteristics[] = {&SonyUUID::CC75(), &SonyUUID::CC76(), &SonyUUID::CC77()};

    const NotificationStream<QByteArray> answers = cameraStream<QByteArray>();
    Handler handler = [log, producer = answers.producer()](const QByteArray& answer) {
        log(QStringLiteral("CC71 ") + hexText(answer));
        producer.put(answer);
    };
    co_await subscribe(SonyUUID::CC71(), stepLimit, std::move(handler), token);
    throwIfGone(self);
    co_await write(SonyUUID::CC72(), QByteArray("\x03\x00\x00\x00", 4), stepLimit, token);
    throwIfGone(self);
    co_await write(SonyUUID::CC73(), name, stepLimit, token);
    throwIfGone(self);
    co_await write(SonyUUID::CC74(), secret, stepLimit, token);
    throwIfGone(self);
    for (qsizetype index = 0; index < std::min<qsizetype>(options.size(), 3); ++index) {
        co_await write(*optionCharacteristics[index], framed(options.sliced(index, 1)), stepLimit, token);
        throwIfGone(self);
    }
    co_await write(SonyUUID::CC72(), QByteArray("\x03\x00\x00\x01", 4), stepLimit, token);
    throwIfGone(self);
    log(QStringLiteral("Sent; waiting for the camera's answer."));

    auto first = [answers](CancellationToken group) { return answers.next(group); };
    auto nothing = [] {};
    const std::optional<QByteArray> answer = co_await withTimeLimit(
        answerLimit, QStringLiteral("The camera did not answer on CC71."), std::move(first), std::move(nothing), token);
    throwIfGone(self);
    if (!answer)
        throw ProtocolError(QStringLiteral("CC71 notifications ended."));
    co_return parseJoinAnswer(*answer);
}

} // namespace kit
