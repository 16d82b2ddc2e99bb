#pragma once

#include "BrimstowKit/Async/AsyncMutex.h"
#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/StopOnExit.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/PTPSession/DataSink.h"
#include "BrimstowKit/PTPSession/Lane.h"
#include "BrimstowKit/PTPSession/ThumbnailKind.h"
#include "BrimstowKit/Values/ContentFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kit {

class PacketSocket;

// The PTP/IP session with one camera: two packet channels (command and event), transactions on
// the command channel, the event channel kept answered, the device information and the vendor's
// contents session, inside which the card listing, storage information and content reads run.
//
// Main-thread object. All socket work runs off the main thread: each transaction runs whole on a
// worker (its data phase streaming into a buffer or the caller's sink there), while the calling
// task awaits it and receives throttled progress; the event channel has a thread of its own.
// The session never sends OpenSession: every operation runs outside a PTP session and
// transaction ids start at 0.
//
// One transaction at a time holds the command channel: through the session's AsyncMutex with a
// time limit per packet read, or through a Lane without one. A lane's grant takes the mutex too,
// so the two paths can never interleave two transactions, and the transaction counter only
// changes under the mutex.
class PTPSession : public QObject {
    Q_OBJECT

public:
    struct Response {
        QList<uint32_t> parameters;
        QByteArray data; // empty without a data phase, or when a sink took the data
        uint16_t code = 0;
        uint64_t received = 0; // bytes of the data phase, also those a sink took
    };
    using DataSink = kit::DataSink;
    // Bytes of the data phase received so far; called on the main thread, at most a few times
    // a second and once at the end of the data phase.
    using Progress = std::function<void(uint64_t)>;
    using Log = std::function<void(const QString&)>;

    // The camera's own access point: 192.168.122.1, port 15740, only over the Wi-Fi interface
    // the network service names.
    PTPSession(QString guid, QString wifiInterface, QObject* parent = nullptr);
    // Any host and port (the local end of a tunnel, a camera on the LAN).
    PTPSession(QString host, uint16_t port, QString guid, QObject* parent = nullptr);
    // Sends nothing and cancels nothing: the owner ends the session first.
    ~PTPSession() override;

    // Opens both channels, starts the event thread, reads the device information and opens the
    // contents session. On failure what it made stays; the owner ends it with cancel().
    QCoro::Task<> connect(Log log);

    // One transaction; the caller holds the command channel (the mutex or a lane's grant).
    // Does not judge the response code. With a time limit, every packet read separately gets it;
    // expiry cancels the command channel.
    QCoro::Task<Response> transact(uint16_t opcode, QList<uint32_t> parameters,
                                   std::optional<QByteArray> data = std::nullopt,
                                   std::optional<double> timeLimit = std::nullopt, DataSink sink = {},
                                   Progress progress = {});

    // Ends everything at once without a word to the camera. What then fails for it says
    // "Brimstow cancelled the PTP/IP connection.", or CameraClosedConnection when the camera had
    // closed either connection first.
    void cancel();
    // CloseSession under the lock (30 s), then cancel(); reports nothing.
    QCoro::Task<> close();
    // CloseSession through a lane without a time limit; the channels stay open.
    QCoro::Task<> closeSession(Lane lane);
    // Tells the camera to end its access point with `value` (0x9207).
    QCoro::Task<> endHotspot(uint16_t value, std::optional<Lane> lane = std::nullopt);
    // endHotspot 2, endHotspot 1, then close(); stops at the first failure.
    QCoro::Task<> endHotspotAndClose();

    // The whole inventory of one card slot, sorted by local time then path.
    QCoro::Task<QList<ContentFile>> listContents(uint32_t slot, uint32_t pageSize, std::optional<Lane> lane,
                                                 std::function<void(int)> progress);

    QCoro::Task<QList<uint32_t>> storageIDs();
    // The raw StorageInfo dataset (StorageInfo::fromDataset reads it).
    QCoro::Task<QByteArray> storageInfo(uint32_t storageID);

    // At most `length` bytes from `offset`, never past the file's recorded size; an empty range
    // costs no transaction.
    QCoro::Task<QByteArray> read(ContentFile file, uint64_t offset, qint64 length,
                                 std::optional<Lane> lane = std::nullopt);
    // Whatever the camera sends for exactly this range.
    QCoro::Task<QByteArray> readRange(ContentFile file, uint64_t offset, uint32_t count,
                                      std::optional<Lane> lane = std::nullopt);
    // The same range streamed into `sink` off the main thread (for downloads); returns the
    // number of bytes the camera sent.
    QCoro::Task<uint64_t> readRange(ContentFile file, uint64_t offset, uint32_t count, std::optional<Lane> lane,
                                    DataSink sink, Progress progress = {});
    QCoro::Task<QByteArray> thumbnail(ContentFile file, ThumbnailKind kind, std::optional<Lane> lane = std::nullopt);

    const QSet<uint16_t>& supported() const
    {
        Q_ASSERT(isMainThread());
        return m_supported;
    }
    const QString& model() const
    {
        Q_ASSERT(isMainThread());
        return m_model;
    }
    const QString& serialNumber() const
    {
        Q_ASSERT(isMainThread());
        return m_serialNumber;
    }
    bool isClosing() const
    {
        Q_ASSERT(isMainThread());
        return m_closing;
    }

    // Run on the main thread when the event channel fails while the session is not closing.
    std::function<void()> onClose;

    // The limit of every packet read under the lock and of the handshake, in seconds.
    double timeLimit = 30;

private:
    struct EventWatch;

    // The channel rule: one transaction through the lane (no limit) or under the mutex (with
    // timeLimit); then the response code must be OK, else OperationRefused for `opcode`.
    QCoro::Task<Response> exchange(std::optional<Lane> lane, uint16_t opcode, QList<uint32_t> parameters,
                                   std::optional<QByteArray> data = std::nullopt, DataSink sink = {},
                                   Progress progress = {});
    // One transaction under the mutex with timeLimit; the code is not judged.
    QCoro::Task<Response> locked(uint16_t opcode, QList<uint32_t> parameters,
                                 std::optional<QByteArray> data = std::nullopt);
    QCoro::Task<> openContentsSession(const Log& log);
    static QList<ContentFile> sortedByLocalThenPath(QList<ContentFile> files);
    static QList<uint32_t> contentDataParameters(const ContentFile& file, uint64_t offset, uint32_t count);
    void startEventThread();

    QString m_host;
    uint16_t m_port;
    QString m_guid;
    QString m_interface; // the only interface the channels may use; empty: any
    std::shared_ptr<PacketSocket> m_command;
    std::shared_ptr<PacketSocket> m_event;
    uint32_t m_transactionID = 0;
    std::shared_ptr<EventWatch> m_eventWatch;
    QSet<uint16_t> m_supported;
    QString m_model;
    QString m_serialNumber;
    AsyncMutex m_channel;
    bool m_closing = false;
    // A transfer still running as the program ends fails at once instead of holding up the quit.
    // Last, so that it goes first.
    StopOnExit m_stopOnExit {[this] { cancel(); }};
};

} // namespace kit
