#include "BrimstowKit/Video/VideoDevice.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Video/VideoLoader.h"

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
    return uint64_t(loader.chunk()) * 4;
}

} // namespace

VideoDevice::VideoDevice(VideoLoader& loader, QObject* parent)
    : QIODevice(parent), m_loader(&loader), m_size(loader.size()), m_window(windowOf(loader))
{
}

VideoDevice::~VideoDevice()
{
    VideoDevice::close();
}

bool VideoDevice::open(OpenMode mode)
{
    if (mode & WriteOnly)
        return false;
    {
        const QMutexLocker lock(&m_lock);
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
        ++m_generation;
        m_bytes.clear();
        m_fetching = false;
        m_change.wakeAll();
    }
    if (m_loader && m_request != 0)
        m_loader->cancel(m_request);
    m_request = 0;
    if (isOpen())
        QIODevice::close();
}

qint64 VideoDevice::size() const
{
    return qint64(m_size);
}

bool VideoDevice::seek(qint64 pos)
{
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
    return m_failure || m_closed || uint64_t(pos()) >= m_size;
}

qint64 VideoDevice::bytesAvailable() const
{
    const QMutexLocker lock(&m_lock);
    const uint64_t at = uint64_t(pos());
    if (m_failure || m_closed || at >= m_size)
        return 0;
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
    const QMutexLocker lock(&m_lock);
    return m_bytes.size();
}

void VideoDevice::cover(uint64_t pos) const
{
    const uint64_t end = m_start + uint64_t(m_bytes.size());
    const bool held = pos >= m_start && pos < end;
    // The position follows on what is held, inside what is being asked for.
    const bool coming = m_fetching && pos >= m_start && pos < m_asked;
    if (!held && !coming) {
        ++m_generation;
        m_bytes.clear();
        m_start = pos;
        m_asked = std::min(pos + m_window, m_size);
        m_fetching = true;
    } else if (!m_fetching && m_asked < m_size && m_asked - pos < m_window / 2) {
        // Half the window left: ask for the next one behind it.
        const uint64_t from = m_asked;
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
        if (generation != m_generation || m_closed)
            return;
    }
    if (!m_loader)
        return;
    // One request at a time: a new window gives up the range of the one before.
    if (m_request != 0)
        m_loader->cancel(m_request);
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
        if (generation != m_generation || offset != m_start + uint64_t(m_bytes.size()))
            return;
        // What lies a window behind the reading position is not read again soon: let it go.
        const uint64_t at = std::min<uint64_t>(m_readAt, m_start + uint64_t(m_bytes.size()));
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
        m_fetching = false;
        if (error)
            m_failure = error;
        m_change.wakeAll();
    }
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
        if (m_failure || m_closed)
            return -1;
        const uint64_t at = uint64_t(pos());
        if (at >= m_size || maxSize <= 0)
            return 0;
        cover(at);
        const uint64_t end = m_start + uint64_t(m_bytes.size());
        if (at >= m_start && at < end) {
            const qint64 count = qint64(std::min<uint64_t>(end - at, uint64_t(maxSize)));
            std::memcpy(data, m_bytes.constData() + (at - m_start), size_t(count));
            m_readAt = at + uint64_t(count);
            cover(at + uint64_t(count) < m_size ? at + uint64_t(count) : at);
            return count;
        }
        if (!mayWait)
            return 0;
        m_change.wait(&m_lock);
    }
}

qint64 VideoDevice::writeData(const char*, qint64)
{
    return -1;
}

} // namespace kit
