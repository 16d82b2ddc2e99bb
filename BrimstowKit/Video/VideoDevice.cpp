/*
 * Turns the loader's pieces, which arrive on the main thread, into ordinary reads for a player on
 * either thread. Opening, seeking, reading and bytesAvailable go through cover, which queues fetch
 * to the main thread; the request made there comes back through arrived and ended, and both wake a
 * waiting read. m_lock guards the window that the two sides share, while m_request belongs to the
 * main thread alone. m_generation ties queued calls and callbacks to one window, so that those of
 * an abandoned window are ignored. Ranges pinned by prime are answered first and leave the window
 * where it is.
 */
#include "BrimstowKit/Video/VideoDevice.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Video/VideoLoader.h"

#include <QByteArrayView>

#include <QMetaObject>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <utility>

namespace kit {

namespace {

// How far ahead of the reading position bytes are asked for: four reads of the loader.
uint64_t windowOf(const VideoLoader& loader)
{
    // With the loader's 2 MiB camera chunk this is 8 MiB, with the 512 KiB remote chunk 2 MiB.
    return uint64_t(loader.chunk()) * 4;
}

// `count` bytes of `bytes` from `at` as one big-endian number.
uint64_t bigEndian(const QByteArray& bytes, int at, int count)
{
    // Each byte shifts the earlier ones up by eight bits: 00 00 01 20 gives 1 * 256 + 32 = 288.
    // The cast through uchar keeps bytes from 0x80 up from being sign-extended. The caller makes
    // sure that `at + count` lies within the array.
    uint64_t value = 0;
    for (int i = at; i < at + count; ++i)
        value = value << 8 | uint64_t(uchar(bytes[i]));
    return value;
}

} // namespace

VideoDevice::VideoDevice(VideoLoader& loader, QObject* parent)
    : QIODevice(parent), m_loader(&loader), m_size(loader.size()), m_window(windowOf(loader))
{
}

VideoDevice::~VideoDevice()
{
    // Named with its class because a destructor does not dispatch to overrides; it cancels the
    // request and wakes a waiting read.
    VideoDevice::close();
}

bool VideoDevice::open(OpenMode mode)
{
    // ReadWrite contains the WriteOnly bit, so it is refused as well.
    if (mode & WriteOnly)
        return false;
    {
        const QMutexLocker lock(&m_lock);
        // Cleared before cover queues its fetch, since fetch does nothing for a closed device.
        m_closed = false;
        cover(0);
    }
    return QIODevice::open(ReadOnly | Unbuffered);
}

void VideoDevice::close()
{
    {
        const QMutexLocker lock(&m_lock);
        m_closed = true;
        // A fetch still queued, or a piece still to come, carries the old number and is dropped.
        // Together with the emptied window this makes a later open ask for the start anew.
        ++m_generation;
        m_bytes.clear();
        m_fetching = false;
        m_change.wakeAll();
    }
    // Done after the lock is released; m_request needs none, being touched on the main thread
    // only.
    if (m_loader && m_request != 0)
        m_loader->cancel(m_request);
    m_request = 0;
    if (isOpen())
        QIODevice::close();
}

void VideoDevice::interrupt()
{
    const QMutexLocker lock(&m_lock);
    m_interrupted = true;
    m_change.wakeAll();
}

VideoDevice::Yield::Yield(VideoDevice& device) : m_device(device)
{
    Q_ASSERT(isMainThread());
    const QMutexLocker lock(&m_device.m_lock);
    ++m_device.m_yielding;
    // A read already asleep in readData has to wake to see the count; it then returns 0 instead of
    // sleeping on.
    m_device.m_change.wakeAll();
}

VideoDevice::Yield::~Yield()
{
    const QMutexLocker lock(&m_device.m_lock);
    // A count rather than a flag, so that with two Yields alive the end of one does not let reads
    // wait again. Nobody needs waking here, as reads only gain the right to wait.
    --m_device.m_yielding;
}

qint64 VideoDevice::size() const
{
    return qint64(m_size);
}

bool VideoDevice::seek(qint64 pos)
{
    // A position equal to the size is allowed and reads as the end. The base class moves pos()
    // first, which readData and atEnd go by.
    if (pos < 0 || uint64_t(pos) > m_size || !QIODevice::seek(pos))
        return false;
    const QMutexLocker lock(&m_lock);
    m_readAt = uint64_t(pos);
    if (!m_closed)
        cover(uint64_t(pos));
    return true;
}

bool VideoDevice::atEnd() const
{
    const QMutexLocker lock(&m_lock);
    const uint64_t at = uint64_t(pos());
    if (m_failure || m_closed || m_interrupted || at >= m_size)
        return true;
    // The FFmpeg demuxer reads again at once after a read of nothing and learns of the end only
    // here: a read that may not wait and would give nothing has to end it.
    if (m_yielding == 0)
        return false;
    // The same two sources that readData takes from, the window and the pinned ranges, so that
    // both agree on whether a read would give nothing.
    const bool held = at >= m_start && at < m_start + uint64_t(m_bytes.size());
    return !held && !pinnedAt(at);
}

qint64 VideoDevice::bytesAvailable() const
{
    const QMutexLocker lock(&m_lock);
    const uint64_t at = uint64_t(pos());
    if (m_failure || m_closed || at >= m_size)
        return 0;
    if (const std::optional<QByteArrayView> pinned = pinnedAt(at))
        return pinned->size();
    // Asking has an effect: a position not held starts its fetch here, so a player that polls
    // before it reads still gets its readyRead.
    cover(at);
    const uint64_t end = m_start + uint64_t(m_bytes.size());
    return at >= m_start && at < end ? qint64(end - at) : 0;
}

std::optional<QString> VideoDevice::failure() const
{
    const QMutexLocker lock(&m_lock);
    return m_failure;
}

qint64 VideoDevice::held() const
{
    // Counts the window only, not what prime has pinned.
    const QMutexLocker lock(&m_lock);
    return m_bytes.size();
}

void VideoDevice::cover(uint64_t pos) const
{
    const uint64_t end = m_start + uint64_t(m_bytes.size());
    const bool held = pos >= m_start && pos < end;
    // The position follows on what is held, inside what is being asked for.
    const bool coming = m_fetching && pos >= m_start && pos < m_asked;
    // A jump: the old bytes are of no use, and the new generation shuts out pieces still coming
    // for them. For a window of 8 MiB and a seek to 100 MiB, [100, 108) MiB is asked for.
    if (!held && !coming) {
        ++m_generation;
        m_bytes.clear();
        m_start = pos;
        m_asked = std::min(pos + m_window, m_size);
        m_fetching = true;
    } else if (!m_fetching && m_asked < m_size && m_asked - pos < m_window / 2) {
        // Half the window left: ask for the next one behind it.
        const uint64_t from = m_asked;
        // The generation stays, since the new bytes are appended to those held. With 8 MiB held
        // from 0 and the reader past 4 MiB, [8, 16) MiB is asked for. Setting m_fetching at once
        // keeps the next call from asking again.
        m_asked = std::min(from + m_window, m_size);
        m_fetching = true;
        auto* self = const_cast<VideoDevice*>(this);
        QMetaObject::invokeMethod(
            self, [self, from, to = m_asked, generation = m_generation] { self->fetch(from, to, generation); },
            Qt::QueuedConnection);
        return;
    } else {
        return;
    }
    // Queued even on the main thread: fetch takes m_lock, which the caller holds and which is not
    // recursive. The const_cast is needed because bytesAvailable, a const method, also starts
    // fetches.
    auto* self = const_cast<VideoDevice*>(this);
    QMetaObject::invokeMethod(
        self, [self, from = pos, to = m_asked, generation = m_generation] { self->fetch(from, to, generation); },
        Qt::QueuedConnection);
}

void VideoDevice::fetch(uint64_t from, uint64_t to, uint64_t generation)
{
    Q_ASSERT(isMainThread());
    {
        const QMutexLocker lock(&m_lock);
        // The reader may have jumped again, or the device closed, while this call was queued.
        if (generation != m_generation || m_closed)
            return;
    }
    if (!m_loader)
        return;
    // One request at a time: a new window gives up the range of the one before.
    if (m_request != 0)
        m_loader->cancel(m_request);
    // The callbacks sit in the loader and may run after the device is gone, so they hold a guarded
    // pointer instead of `this`.
    QPointer self(this);
    m_request = m_loader->request(
        from, to,
        [self, generation](uint64_t offset, const QByteArray& bytes) {
            if (self)
                self->arrived(generation, offset, bytes);
        },
        [self, generation](std::optional<QString> error) {
            if (self)
                self->ended(generation, std::move(error));
        });
}

void VideoDevice::arrived(uint64_t generation, uint64_t offset, const QByteArray& bytes)
{
    {
        const QMutexLocker lock(&m_lock);
        // The window is one unbroken run, so a piece is taken only if it starts exactly where the
        // held bytes end.
        if (generation != m_generation || offset != m_start + uint64_t(m_bytes.size()))
            return;
        // What lies a window behind the reading position is not read again soon: let it go.
        const uint64_t at = std::min<uint64_t>(m_readAt, m_start + uint64_t(m_bytes.size()));
        // With a window of 8 MiB held from 0 and the reader at 10 MiB, the first 2 MiB go and
        // m_start becomes 2 MiB. The clamp above keeps a reader beyond the held bytes from
        // dropping more than there is.
        if (at > m_start + m_window) {
            const uint64_t drop = at - m_window - m_start;
            m_bytes.remove(0, qsizetype(drop));
            m_start += drop;
        }
        m_bytes.append(bytes);
        m_change.wakeAll();
    }
    emit readyRead();
}

void VideoDevice::ended(uint64_t generation, std::optional<QString> error)
{
    {
        const QMutexLocker lock(&m_lock);
        if (generation != m_generation)
            return;
        m_request = 0;
        // Lets cover ask for the following range; until then it takes the bytes as still coming.
        m_fetching = false;
        if (error)
            m_failure = error;
        m_change.wakeAll();
    }
    // Signals are emitted without the lock, since a slot may read or call failure(), which take
    // it. The failure is already stored by then.
    if (error) {
        setErrorString(*error);
        emit failed(*error);
    }
    // A reader waiting for readyRead asks again: for the next window, or to learn of the end.
    emit readyRead();
}

qint64 VideoDevice::readData(char* data, qint64 maxSize)
{
    const bool mayWait = !isMainThread();
    QMutexLocker lock(&m_lock);
    for (;;) {
        // Checked before the bytes held, so that after a failure nothing more is given out. The
        // loop comes back here after each wake, as any of these may have changed meanwhile.
        if (m_failure || m_closed)
            return -1;
        const uint64_t at = uint64_t(pos());
        if (at >= m_size || maxSize <= 0)
            return 0;
        if (const std::optional<QByteArrayView> pinned = pinnedAt(at)) {
            const qint64 count = std::min<qint64>(pinned->size(), maxSize);
            std::memcpy(data, pinned->data(), size_t(count));
            // pos() moves on only after this method returns, so the position behind the bytes just
            // given is noted here for arrived.
            m_readAt = at + uint64_t(count);
            return count;
        }
        cover(at);
        const uint64_t end = m_start + uint64_t(m_bytes.size());
        if (at >= m_start && at < end) {
            const qint64 count = qint64(std::min<uint64_t>(end - at, uint64_t(maxSize)));
            std::memcpy(data, m_bytes.constData() + (at - m_start), size_t(count));
            m_readAt = at + uint64_t(count);
            // Looks ahead from the new position, which may start the next range early. At the
            // file's end it stays at the old one: the size itself is never held, and covering it
            // would throw the window away.
            cover(at + uint64_t(count) < m_size ? at + uint64_t(count) : at);
            return count;
        }
        if (!mayWait || m_interrupted || m_yielding > 0)
            return 0;
        m_change.wait(&m_lock);
    }
}

std::optional<QByteArrayView> VideoDevice::pinnedAt(uint64_t pos) const
{
    // The first match wins, and prime puts the index ahead of the file's head. If an index of
    // 3,000,000 bytes starts at 1,000,000, position 1,500,000 gives its remaining 2,500,000 bytes,
    // not the 597,152 left in the head.
    for (const auto& [start, bytes] : m_pinned)
        if (pos >= start && pos < start + uint64_t(bytes.size()))
            return QByteArrayView(bytes).sliced(qsizetype(pos - start));
    return std::nullopt;
}

QCoro::Task<> VideoDevice::prime(QPointer<VideoDevice> self)
{
    constexpr uint64_t head = 2'097'152;
    constexpr uint64_t largestIndex = 33'554'432;
    constexpr int boxLimit = 64;
    if (!self || !self->m_loader)
        co_return;
    const uint64_t size = self->m_size;
    QByteArray start = co_await VideoLoader::fetch(self->m_loader, 0, head);
    if (!self)
        co_return;
    std::vector<std::pair<uint64_t, QByteArray>> pinned;
    // The top-level boxes of an MP4, each a 32-bit big-endian size (1: a 64-bit size follows;
    // 0: to the end of the file) and a four-letter type.
    uint64_t offset = 0;
    for (int box = 0; box < boxLimit && offset + 8 <= size; ++box) {
        QByteArray header;
        if (offset + 16 <= uint64_t(start.size())) {
            header = start.mid(qsizetype(offset), 16);
        } else {
            // Cut at the file's size, so a box near the end may give 8 to 15 bytes: enough for the
            // short form of the size.
            header = co_await VideoLoader::fetch(self->m_loader, offset, offset + 16);
            if (!self)
                co_return;
        }
        if (header.size() < 8)
            break;
        uint64_t length = bigEndian(header, 0, 4);
        if (length == 1 && header.size() >= 16)
            length = bigEndian(header, 8, 8);
        else if (length == 0)
            length = size - offset;
        // No box is shorter than its own header, and a length of 0 would keep the walk in place. A
        // size of 1 without its 64-bit field also ends here.
        if (length < 8)
            break;
        // An index wholly inside the head needs no second copy, and one above the limit is left to
        // the window. The walk stops at it either way.
        if (header.mid(4, 4) == "moov") {
            if (offset + length > uint64_t(start.size()) && length <= largestIndex) {
                QByteArray index = co_await VideoLoader::fetch(self->m_loader, offset, offset + length);
                if (!self)
                    co_return;
                pinned.emplace_back(offset, std::move(index));
            }
            break;
        }
        offset += length;
    }
    pinned.emplace_back(0, std::move(start));
    // Put in place in one step under the lock, after every fetch has succeeded; an error thrown
    // earlier leaves m_pinned as it was.
    const QMutexLocker lock(&self->m_lock);
    self->m_pinned = std::move(pinned);
}

qint64 VideoDevice::writeData(const char*, qint64)
{
    return -1;
}

} // namespace kit
