#include "BrimstowKit/PTPSession/PTPSession.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/TimeLimit.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/PTPSession/CameraClosedConnection.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"
#include "BrimstowKit/PTPSession/CodeText.h"
#include "BrimstowKit/PTPSession/ContentsDataset.h"
#include "BrimstowKit/PTPSession/DatasetCursor.h"
#include "BrimstowKit/PTPSession/DeviceInfo.h"
#include "BrimstowKit/PTPSession/OperationRefused.h"
#include "BrimstowKit/PTPSession/PTPPackets.h"
#include "BrimstowKit/PTPSession/PacketSocket.h"
#include "BrimstowKit/PTPSession/Transaction.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <vector>

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>

namespace kit {

namespace {

constexpr uint16_t getDeviceInfo = 0x1001;
constexpr uint16_t closeSessionOperation = 0x1003;
constexpr uint16_t endAccessPoint = 0x9207;

// Parameter lists without a braced list, which cannot stand inside a co_await expression
// (docs/architecture.md, rule 5).
template<typename... Values>
QList<uint32_t> params(Values... values)
{
    QList<uint32_t> list;
    list.reserve(sizeof...(values));
    (list.append(uint32_t(values)), ...);
    return list;
}

// Locks the session's channel for close(), saying when it holds it: the lock can be granted
// just as the wait's time limit ends, and must then still be given back.
QCoro::Task<> takeChannel(AsyncMutex* mutex, bool* held, CancellationToken token)
{
    co_await mutex->lock(std::move(token));
    *held = true;
}

[[noreturn]] void rethrowGone()
{
    // The session was destroyed while this task waited; nothing of it may be touched.
    throw CancellationError();
}

ProtocolError hotspotFailed(const QString& reason)
{
    return ProtocolError(QStringLiteral("Ending the camera's hotspot failed: ") + reason);
}

// Hands worker-side progress to the main thread at most every 100 ms, and once at the end.
class ProgressRelay {
public:
    explicit ProgressRelay(PTPSession::Progress progress) : m_progress(std::move(progress)) {}

    void report(uint64_t bytes)
    {
        if (!m_progress)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now - m_last < std::chrono::milliseconds(100))
            return;
        m_last = now;
        post(bytes);
    }

    void finish(uint64_t bytes)
    {
        if (m_progress && bytes != m_posted)
            post(bytes);
    }

private:
    void post(uint64_t bytes)
    {
        m_posted = bytes;
        postToMain([progress = m_progress, bytes] { progress(bytes); });
    }

    PTPSession::Progress m_progress;
    std::chrono::steady_clock::time_point m_last {};
    uint64_t m_posted = 0;
};

// Opens one of the two connections, sends its init request and reads the camera's answer. A
// failed read cancels the connection, since its stream is out of step.
PacketSocket::Packet initialise(PacketSocket& channel, uint32_t type, QByteArrayView request, double limit)
{
    channel.open(30);
    channel.send(type, request);
    try {
        return channel.readPacket(PacketSocket::maximumPacket, PacketSocket::deadlineAfter(limit),
                                  "Camera stopped answering over PTP/IP.");
    } catch (...) {
        channel.cancel();
        throw;
    }
}

} // namespace

// What the event thread shares with the session: the channel it reads and a way back to the
// session on the main thread, open only while the session lives. The thread is detached and may
// see its channel end after the session, and at the program's end after the application object,
// is gone; it then posts nothing.
struct PTPSession::EventWatch {
    std::shared_ptr<PacketSocket> channel;
    std::mutex lock;
    QPointer<PTPSession> session; // read and copied under lock; emptied by the session's destructor
};

PTPSession::PTPSession(QString guid, QString wifiInterface, QObject* parent)
    : QObject(parent), m_host(QStringLiteral("192.168.122.1")), m_port(15740), m_guid(std::move(guid)),
      m_interface(std::move(wifiInterface))
{
    Q_ASSERT(isMainThread());
}

PTPSession::PTPSession(QString host, uint16_t port, QString guid, QObject* parent)
    : QObject(parent), m_host(std::move(host)), m_port(port), m_guid(std::move(guid))
{
    Q_ASSERT(isMainThread());
}

PTPSession::~PTPSession()
{
    Q_ASSERT(isMainThread());
    if (m_eventWatch) {
        const std::lock_guard lock(m_eventWatch->lock);
        m_eventWatch->session = nullptr;
    }
}

QCoro::Task<> PTPSession::connect(Log log)
{
    Q_ASSERT(isMainThread());
    QPointer<PTPSession> self(this);
    const double limit = timeLimit;

    // The work handed to offMain captures only plain pointers to this frame's locals, which
    // outlive it.
    m_command = std::make_shared<PacketSocket>(m_host, m_port, m_interface);
    // cancel() may have come first: a channel made after it is born cancelled, so nothing of a
    // cancelled session stays connected.
    if (m_closing)
        m_command->cancel();
    const std::shared_ptr<PacketSocket> commandChannel = m_command;
    const QString guid = m_guid;
    auto handshake = [command = commandChannel.get(), guidText = &guid, limit] {
        const PacketSocket::Packet ack =
            initialise(*command, PacketType::initCommandRequest, initCommandRequest(*guidText), limit);
        if (ack.type != PacketType::initCommandAck || ack.payload.size() < 24)
            throw ProtocolError(QStringLiteral("Camera refused command channel: type=%1.").arg(ack.type));
        return DatasetCursor(ack.payload).readU32();
    };
    const uint32_t connection = co_await offMain(std::move(handshake));
    if (!self)
        rethrowGone();

    m_event = std::make_shared<PacketSocket>(m_host, m_port, m_interface);
    if (m_closing)
        m_event->cancel();
    const std::shared_ptr<PacketSocket> eventChannel = m_event;
    auto eventHandshake = [event = eventChannel.get(), connection, limit] {
        QByteArray request;
        appendU32(request, connection);
        const PacketSocket::Packet ack = initialise(*event, PacketType::initEventRequest, request, limit);
        if (ack.type != PacketType::initEventAck)
            throw ProtocolError(QStringLiteral("Camera refused event channel."));
    };
    co_await offMain(std::move(eventHandshake));
    if (!self)
        rethrowGone();
    startEventThread();

    const Response info = co_await locked(getDeviceInfo, params());
    if (info.code != responseOK)
        throw OperationRefused(getDeviceInfo, info.code);
    const DeviceInfo device = DeviceInfo::parse(info.data);
    m_supported = device.supported;
    m_model = device.model;
    m_serialNumber = device.serialNumber;
    log(QStringLiteral("Camera reports %1 operations. Model %2, serial %3.")
            .arg(m_supported.size())
            .arg(m_model, m_serialNumber));
    log(QStringLiteral("Operations: ") + formatCodes(QList<uint16_t>(m_supported.begin(), m_supported.end())));
    log(QStringLiteral("Device properties: ") + formatCodes(device.properties));
    co_await openContentsSession(log);
}

void PTPSession::startEventThread()
{
    m_eventWatch = std::make_shared<EventWatch>();
    m_eventWatch->channel = m_event;
    m_eventWatch->session = this;
    // Detached: it ends when its channel fails, which cancel() causes at once, and so does the
    // program's end, the session gone or not. It never holds the session itself, only the way
    // back to it on the main thread.
    auto watching = [watch = m_eventWatch] {
        for (;;) {
            try {
                const PacketSocket::Packet packet = watch->channel->readPacket(PacketSocket::maximumPacket);
                if (packet.type == PacketType::probeRequest) {
                    try {
                        watch->channel->send(PacketType::probeResponse, {});
                    } catch (...) {
                        // A failed answer shows up as the next read's failure.
                    }
                }
            } catch (...) {
                const std::lock_guard lock(watch->lock);
                if (watch->session) {
                    postToMain([session = watch->session] {
                        if (session && !session->m_closing && session->onClose)
                            session->onClose();
                    });
                }
                return;
            }
        }
    };
    startWorkerThread(QStringLiteral("a camera's event channel"), std::move(watching),
                      [channel = m_event] { channel->cancel(); });
}

QCoro::Task<PTPSession::Response> PTPSession::transact(uint16_t opcode, QList<uint32_t> parameters,
                                                       std::optional<QByteArray> data, std::optional<double> limit,
                                                       DataSink sink, Progress progress)
{
    Q_ASSERT(isMainThread());
    Q_ASSERT_X(m_channel.isLocked(), "PTPSession::transact", "the caller must hold the command channel");
    if (!m_command)
        throw ProtocolError(QStringLiteral("Brimstow cancelled the PTP/IP connection."));
    QPointer<PTPSession> self(this);
    Transaction transaction;
    transaction.opcode = opcode;
    transaction.id = m_transactionID++;
    transaction.parameters = std::move(parameters);
    transaction.data = std::move(data);
    transaction.timeLimit = limit;
    transaction.sink = std::move(sink);
    ProgressRelay relay(std::move(progress));
    transaction.received = [relay = &relay](uint64_t bytes) { relay->report(bytes); };
    // This frame owns the channel, the transaction and the relay until the work has run; the
    // work captures plain pointers only (see connect).
    const std::shared_ptr<PacketSocket> command = m_command;
    auto run = [channel = command.get(), work = &transaction, relay = &relay] {
        Transaction::Outcome result = work->run(*channel);
        relay->finish(result.received);
        return result;
    };
    Transaction::Outcome outcome = co_await offMain(std::move(run));
    if (!self)
        rethrowGone();
    Response response;
    response.parameters = std::move(outcome.parameters);
    response.data = std::move(outcome.data);
    response.code = outcome.code;
    response.received = outcome.received;
    co_return response;
}

QCoro::Task<PTPSession::Response> PTPSession::locked(uint16_t opcode, QList<uint32_t> parameters,
                                                     std::optional<QByteArray> data)
{
    QPointer<PTPSession> self(this);
    co_await m_channel.lock();
    if (!self)
        rethrowGone();
    std::exception_ptr failure;
    Response response;
    try {
        response = co_await transact(opcode, std::move(parameters), std::move(data), timeLimit);
    } catch (...) {
        failure = std::current_exception();
    }
    if (self)
        m_channel.unlock();
    if (failure)
        std::rethrow_exception(failure);
    co_return response;
}

QCoro::Task<PTPSession::Response> PTPSession::exchange(std::optional<Lane> lane, uint16_t opcode,
                                                       QList<uint32_t> parameters, std::optional<QByteArray> data,
                                                       DataSink sink, Progress progress)
{
    QPointer<PTPSession> self(this);
    if (!lane) {
        co_await m_channel.lock();
        if (!self)
            rethrowGone();
        std::exception_ptr failure;
        Response response;
        try {
            response = co_await transact(opcode, std::move(parameters), std::move(data), timeLimit, std::move(sink),
                                         std::move(progress));
        } catch (...) {
            failure = std::current_exception();
        }
        if (self)
            m_channel.unlock();
        if (failure)
            std::rethrow_exception(failure);
        if (response.code != responseOK)
            throw OperationRefused(opcode, response.code);
        co_return response;
    }

    if (!co_await lane->request())
        throw ChannelStopped();
    std::exception_ptr failure;
    Response response;
    if (self) {
        // The grant also takes the mutex, so a lane's transaction never overlaps one run under
        // the lock (closing, storage operations) on the same channel. The wait for it fails only
        // when the session goes meanwhile; the lane still hears that its grant ended.
        bool held = false;
        try {
            co_await m_channel.lock();
            held = bool(self);
            if (held)
                response = co_await transact(opcode, std::move(parameters), std::move(data), std::nullopt,
                                             std::move(sink), std::move(progress));
        } catch (...) {
            failure = std::current_exception();
        }
        if (held && self)
            m_channel.unlock();
    }
    if (!self && !failure)
        failure = std::make_exception_ptr(CancellationError());
    co_await lane->finished(!failure);
    if (failure)
        std::rethrow_exception(failure);
    if (response.code != responseOK)
        throw OperationRefused(opcode, response.code);
    co_return response;
}

QCoro::Task<> PTPSession::openContentsSession(const Log& log)
{
    if (!m_supported.contains(0x9210))
        throw ProtocolError(QStringLiteral("Camera does not report Sony contents-session support."));
    const auto step = [this](uint16_t opcode, QList<uint32_t> parameters) -> QCoro::Task<Response> {
        return exchange(std::nullopt, opcode, std::move(parameters));
    };
    co_await step(0x9210, params(1, 1));
    co_await step(0x9201, params(1, 0, 0));
    co_await step(0x9201, params(2, 0, 0));
    uint32_t vendorVersion = 0;
    if (m_supported.contains(0x9216)) {
        const Response version = co_await step(0x9216, params());
        if (!version.parameters.isEmpty())
            vendorVersion = version.parameters.first();
    }
    // A named list: no conditional of class type in a co_await expression (docs/architecture.md,
    // rule 5).
    QList<uint32_t> contentsStep = params(300);
    if (vendorVersion >= 310)
        contentsStep.append(1);
    co_await step(0x9202, std::move(contentsStep));
    co_await step(0x9201, params(3, 0, 0));
    log(QStringLiteral("Contents session opened. Vendor version=%1.").arg(vendorVersion));
}

void PTPSession::cancel()
{
    Q_ASSERT(isMainThread());
    m_closing = true;
    // A session the camera closed, on either channel, ends for that reason: what fails because
    // of this cancel says the camera closed the connection, not that Brimstow cancelled it.
    const bool cameraClosed = (m_command && m_command->closedByCamera()) || (m_event && m_event->closedByCamera());
    const PacketSocket::CancelReason reason =
        cameraClosed ? PacketSocket::CancelReason::cameraClosed : PacketSocket::CancelReason::ours;
    if (m_command)
        m_command->cancel(reason);
    if (m_event)
        m_event->cancel(reason);
}

QCoro::Task<> PTPSession::close()
{
    Q_ASSERT(isMainThread());
    QPointer<PTPSession> self(this);
    m_closing = true;
    if (m_command) {
        bool held = false;
        try {
            // A lane's transaction runs without a limit and holds the channel: one the camera
            // never answers must not keep the session from closing. So the wait for the channel
            // has the same limit, and on expiry the channels are cancelled, which ends it.
            auto waitForChannel = [mutex = &m_channel, flag = &held](CancellationToken token) {
                return takeChannel(mutex, flag, std::move(token));
            };
            auto giveUp = [self] {
                if (self)
                    self->cancel();
            };
            co_await withTimeLimit(timeLimit, QStringLiteral("Camera stopped answering over PTP/IP."),
                                   std::move(waitForChannel), std::move(giveUp));
            if (!self)
                rethrowGone();
            co_await transact(closeSessionOperation, params(), std::nullopt, timeLimit);
        } catch (...) {
            // Closing reports nothing: the channels are cancelled whatever happened.
        }
        if (held && self)
            m_channel.unlock();
    }
    if (self)
        cancel();
}

QCoro::Task<> PTPSession::closeSession(Lane lane)
{
    Q_ASSERT(isMainThread());
    m_closing = true;
    co_await exchange(std::move(lane), closeSessionOperation, params());
}

QCoro::Task<> PTPSession::endHotspot(uint16_t value, std::optional<Lane> lane)
{
    Q_ASSERT(isMainThread());
    QByteArray data;
    appendU16(data, value);
    try {
        co_await exchange(std::move(lane), endAccessPoint, params(0xD308, 1), data);
    } catch (const CameraClosedConnection& closed) {
        // With the value 1 the camera may drop the connection as it ends its access point; the
        // caller tells that drop by its type.
        if (value == 1)
            throw;
        throw hotspotFailed(closed.message());
    } catch (const CancellationError&) {
        // A caller that is called off learns it as such, not as the camera's failure.
        throw;
    } catch (const std::exception& other) {
        throw hotspotFailed(errorText(other));
    }
}

QCoro::Task<> PTPSession::endHotspotAndClose()
{
    Q_ASSERT(isMainThread());
    QPointer<PTPSession> self(this);
    co_await endHotspot(2);
    if (!self)
        rethrowGone();
    co_await endHotspot(1);
    if (!self)
        rethrowGone();
    co_await close();
}

QCoro::Task<QList<ContentFile>> PTPSession::listContents(uint32_t slot, uint32_t pageSize, std::optional<Lane> lane,
                                                         std::function<void(int)> progress)
{
    Q_ASSERT(isMainThread());
    QPointer<PTPSession> self(this);
    const Response groupAnswer = co_await exchange(lane, 0x923B, params(slot));
    const QList<uint64_t> dateGroups = DatasetCursor(groupAnswer.data).readU64Array();
    if (dateGroups.isEmpty())
        co_return QList<ContentFile> {};

    uint64_t cursor = *std::min_element(dateGroups.begin(), dateGroups.end());
    QList<ContentFile> kept;              // in the order first seen
    QHash<uint64_t, qsizetype> keptIndex; // uniqueID -> position in kept
    for (;;) {
        if (!self)
            rethrowGone();
        const Response pageAnswer =
            co_await exchange(lane, 0x923C, params(cursor & 0xffffffff, cursor >> 32, pageSize, slot, 1));
        const QList<ContentFile> page = parseContentsDataset(pageAnswer.data);

        // Files not kept before this page; a later one of the same page replaces an earlier.
        QList<ContentFile> fresh;
        QHash<uint64_t, qsizetype> freshIndex;
        QSet<uint32_t> contents;
        uint64_t largestLocal = 0;
        for (const ContentFile& file : page) {
            contents.insert(file.contentID);
            largestLocal = std::max(largestLocal, file.local);
            if (keptIndex.contains(file.uniqueID))
                continue;
            if (const auto found = freshIndex.constFind(file.uniqueID); found != freshIndex.cend()) {
                fresh[*found] = file;
            } else {
                freshIndex.insert(file.uniqueID, fresh.size());
                fresh.append(file);
            }
        }
        for (const ContentFile& file : fresh) {
            keptIndex.insert(file.uniqueID, kept.size());
            kept.append(file);
        }
        if (progress)
            progress(int(kept.size()));

        if (uint64_t(contents.size()) < pageSize) {
            QSet<uint64_t> covered;
            for (const ContentFile& file : kept)
                covered.insert(file.local);
            QStringList missing;
            for (uint64_t group : dateGroups) {
                if (!covered.contains(group))
                    missing.append(QString::number(group));
            }
            if (!missing.isEmpty())
                throw ProtocolError(QStringLiteral("Listing missed date groups [%1]; inventory is incomplete.")
                                        .arg(missing.join(QStringLiteral(", "))));
            co_return sortedByLocalThenPath(std::move(kept));
        }
        if (fresh.isEmpty())
            throw ProtocolError(QStringLiteral("Contents cursor stalled at %1 on slot %2.").arg(cursor).arg(slot));
        cursor = largestLocal;
    }
}

QList<ContentFile> PTPSession::sortedByLocalThenPath(QList<ContentFile> files)
{
    // Paths compare as Unicode scalar values after canonical decomposition, not as UTF-16 units.
    struct Keyed {
        QList<uint> path;
        ContentFile file;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(files.size()));
    for (ContentFile& file : files)
        keyed.push_back({file.path.normalized(QString::NormalizationForm_D).toUcs4(), std::move(file)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.file.local != b.file.local)
            return a.file.local < b.file.local;
        return std::lexicographical_compare(a.path.begin(), a.path.end(), b.path.begin(), b.path.end());
    });
    QList<ContentFile> sorted;
    sorted.reserve(qsizetype(keyed.size()));
    for (Keyed& entry : keyed)
        sorted.append(std::move(entry.file));
    return sorted;
}

QCoro::Task<QList<uint32_t>> PTPSession::storageIDs()
{
    Q_ASSERT(isMainThread());
    const Response answer = co_await locked(0x1004, params());
    if (answer.code != responseOK)
        throw OperationRefused(0x1004, answer.code);
    co_return DatasetCursor(answer.data).readU32Array();
}

QCoro::Task<QByteArray> PTPSession::storageInfo(uint32_t storageID)
{
    Q_ASSERT(isMainThread());
    const Response answer = co_await locked(0x1005, params(storageID));
    if (answer.code != responseOK)
        throw OperationRefused(0x1005, answer.code);
    co_return answer.data;
}

QCoro::Task<QByteArray> PTPSession::read(ContentFile file, uint64_t offset, qint64 length, std::optional<Lane> lane)
{
    Q_ASSERT(isMainThread());
    if (length < 0)
        throw ProtocolError(QStringLiteral("A camera read of a negative length was asked for."));
    const uint64_t count = offset < file.size ? std::min(file.size - offset, uint64_t(length)) : 0;
    if (count > 0xffffffffu)
        throw ProtocolError(QStringLiteral("A camera read of %1 bytes does not fit in one request.").arg(count));
    if (count == 0)
        co_return QByteArray {};
    co_return co_await readRange(std::move(file), offset, uint32_t(count), std::move(lane));
}

QCoro::Task<QByteArray> PTPSession::readRange(ContentFile file, uint64_t offset, uint32_t count,
                                              std::optional<Lane> lane)
{
    Q_ASSERT(isMainThread());
    const Response answer = co_await exchange(std::move(lane), 0x923D, contentDataParameters(file, offset, count));
    co_return answer.data;
}

QCoro::Task<uint64_t> PTPSession::readRange(ContentFile file, uint64_t offset, uint32_t count, std::optional<Lane> lane,
                                            DataSink sink, Progress progress)
{
    Q_ASSERT(isMainThread());
    const Response answer = co_await exchange(std::move(lane), 0x923D, contentDataParameters(file, offset, count),
                                              std::nullopt, std::move(sink), std::move(progress));
    co_return answer.received;
}

QList<uint32_t> PTPSession::contentDataParameters(const ContentFile& file, uint64_t offset, uint32_t count)
{
    return params(file.uniqueID & 0xffffffff, file.uniqueID >> 32, offset & 0xffffffff, offset >> 32, count);
}

QCoro::Task<QByteArray> PTPSession::thumbnail(ContentFile file, ThumbnailKind kind, std::optional<Lane> lane)
{
    Q_ASSERT(isMainThread());
    const Response answer = co_await exchange(std::move(lane), 0x923E,
                                              params(file.uniqueID & 0xffffffff, file.uniqueID >> 32, uint32_t(kind)));
    co_return answer.data;
}

} // namespace kit
