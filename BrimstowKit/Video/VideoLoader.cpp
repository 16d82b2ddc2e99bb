/*
 * Serves ranges of a video by repeated calls of one read function, which the factories bind to a
 * camera session, a remote store or a local file. A request stores its callbacks in a Served entry
 * and spawns serve, which reads chunk by chunk, hands on each piece and reports the end. The entry
 * is shared between the map and the task, so cancelling reaches a task that is waiting for a read.
 * fetch gathers one request into a single array, and posterFrame runs a decoder over a VideoDevice
 * on the loader.
 */
#include "BrimstowKit/Video/VideoLoader.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Remote/RemoteStore.h"
#include "BrimstowKit/Shots/Thumbnails.h"
#include "BrimstowKit/Video/VideoDevice.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointer>
#include <QUuid>

#include <algorithm>
#include <memory>
#include <utility>

namespace kit {

// What a request's task shares with the loader: its callbacks and whether it was cancelled.
struct VideoLoader::Served {
    Piece piece;
    Finished finished;
    // Set by cancel and the destructor; serve looks at it after each read and each piece.
    bool cancelled = false;
};

// A chunk of 0 would make serve ask for 0 bytes and take the empty answer for a file cut short,
// hence at least 1.
VideoLoader::VideoLoader(uint64_t size, qint64 chunk, Read read, QObject* parent)
    : QObject(parent), m_size(size), m_chunk(std::max<qint64>(chunk, 1)), m_read(std::move(read))
{
}

VideoLoader::~VideoLoader()
{
    // The tasks under way see the loader gone and report nothing more.
    for (auto& [id, served] : m_requests)
        served->cancelled = true;
}

std::unique_ptr<VideoLoader> VideoLoader::forCamera(std::shared_ptr<PTPSession> session, ContentFile file,
                                                    std::optional<Lane> lane)
{
    // Taken before the file is moved into the read function, which also shares ownership of the
    // session.
    const uint64_t size = file.size;
    Read read = [session = std::move(session), file = std::move(file), lane = std::move(lane)](
                    uint64_t offset, qint64 count) { return session->read(file, offset, count, lane); };
    return std::make_unique<VideoLoader>(size, cameraChunk, std::move(read));
}

std::unique_ptr<VideoLoader> VideoLoader::forRemote(std::shared_ptr<const RemoteStore> store, QString path,
                                                    uint64_t size)
{
    Read read = [store = std::move(store), path = std::move(path)](uint64_t offset, qint64 count) {
        return store->readRange(path, offset, count);
    };
    return std::make_unique<VideoLoader>(size, remoteChunk, std::move(read));
}

std::unique_ptr<VideoLoader> VideoLoader::forFile(const QString& path)
{
    const QFileInfo info(path);
    // An early check only; the file is opened by each read, and one that has vanished since fails
    // there.
    if (!info.isFile() || !info.isReadable())
        return nullptr;
    Read read = [path](uint64_t offset, qint64 count) -> QCoro::Task<QByteArray> {
        // Captures copies, because it runs on another thread and may outlast the loader.
        auto work = [path, offset, count] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw Error(file.errorString());
            if (!file.seek(qint64(offset)))
                throw Error(file.errorString());
            const QByteArray bytes = file.read(count);
            // An empty result without a file error is the end of the data and is returned as such;
            // serve decides whether it came too early.
            if (bytes.isEmpty() && file.error() != QFileDevice::NoError)
                throw Error(file.errorString());
            return bytes;
        };
        return offMain(std::move(work));
    };
    return std::make_unique<VideoLoader>(uint64_t(info.size()), fileChunk, std::move(read));
}

uint64_t VideoLoader::request(uint64_t start, uint64_t end, Piece piece, Finished finished)
{
    Q_ASSERT(isMainThread());
    const uint64_t id = m_nextID++;
    auto served = std::make_shared<Served>(Served {std::move(piece), std::move(finished)});
    // Entered before the task starts, since serve removes the entry when it finishes, which for an
    // empty range may be at once.
    m_requests.emplace(id, served);
    // With a size of 100, a request for [90, 200) becomes [90, 100); one that starts at 120 has
    // nothing to loop over and finishes without an error.
    spawn(serve, QPointer(this), id, start, std::min(end, m_size), std::move(served));
    return id;
}

QCoro::Task<QByteArray> VideoLoader::fetch(QPointer<VideoLoader> self, uint64_t start, uint64_t end)
{
    if (!self)
        throw Error(QStringLiteral("The video is gone."));
    // Shared by both callbacks. Pieces arrive in order and without gaps, so appending them is
    // enough and their offsets can be ignored.
    auto bytes = std::make_shared<QByteArray>();
    OneShot<QByteArray> done;
    self->request(
        start, end, [bytes](uint64_t, const QByteArray& piece) { bytes->append(piece); },
        [bytes, completion = done.completion()](std::optional<QString> error) {
            if (error)
                completion.fail(Error(*error));
            else
                completion.complete(std::move(*bytes));
        });
    co_return co_await done.wait();
}

void VideoLoader::cancel(uint64_t id)
{
    Q_ASSERT(isMainThread());
    const auto found = m_requests.find(id);
    // An id that has finished or was cancelled before is no longer in the map, so cancelling twice
    // does no harm.
    if (found == m_requests.end())
        return;
    found->second->cancelled = true;
    m_requests.erase(found);
}

bool VideoLoader::hasFailed() const
{
    // The lock is what lets other threads ask while markFailed writes on the main thread.
    const QMutexLocker lock(&m_state);
    return m_failed;
}

QCoro::Task<QImage> VideoLoader::posterFrame(QPointer<VideoLoader> self, int maxPixelSize)
{
    if (!self)
        co_return QImage();
    // The device lives on the main thread, where the loader hands over its pieces: the decoder's
    // reads on the pool wait for them, and end when the loader goes.
    const std::unique_ptr<VideoDevice> device = std::make_unique<VideoDevice>(*self);
    // Opened before the decoding starts, so the file's first range is already asked for.
    if (!device->open(QIODevice::ReadOnly))
        co_return QImage();
    VideoDevice* reading = device.get();
    // Without a loader no more pieces come, and a decoder waiting for one would wait for good.
    // With the device as context the connection ends along with it.
    connect(self, &QObject::destroyed, reading, [reading] { reading->interrupt(); });
    auto decode = [reading, maxPixelSize] { return videoPosterFrameNow(*reading, maxPixelSize); };
    // The device belongs to this coroutine and so stays alive until the decoder, which has only a
    // bare pointer to it, is done.
    QImage image = co_await offMain(std::move(decode));
    device->close();
    co_return image;
}

void VideoLoader::markFailed()
{
    const QMutexLocker lock(&m_state);
    m_failed = true;
}

QUrl VideoLoader::makeUrl()
{
    // The random part keeps two devices, even of the same loader, from sharing a name.
    return QUrl(QStringLiteral("brimstow-video://video/") + QUuid::createUuid().toString(QUuid::WithoutBraces)
                + QStringLiteral(".mp4"));
}

QString VideoLoader::shortText(uint64_t offset, uint64_t size)
{
    return QStringLiteral("unexpected end of data at offset %1 of %2").arg(offset).arg(size);
}

QCoro::Task<> VideoLoader::serve(QPointer<VideoLoader> self, uint64_t id, uint64_t start, uint64_t end,
                                 std::shared_ptr<Served> served)
{
    // The request may have been cancelled, or the loader destroyed, before the task got to run.
    if (!self || served->cancelled)
        co_return;
    // The task keeps its own read, so that a read in flight outlives a loader that goes.
    const Read read = self->m_read;
    const qint64 chunk = self->m_chunk;
    const uint64_t size = self->m_size;
    uint64_t offset = start;
    std::optional<QString> error;
    try {
        while (offset < end) {
            // For [0, 5 MiB) and a chunk of 2 MiB the reads are 2, 2 and 1 MiB.
            const qint64 count = qint64(std::min<uint64_t>(end - offset, uint64_t(chunk)));
            QByteArray bytes = co_await read(offset, count);
            // Checked again after every suspension and every callback, since either can see the
            // request cancelled or the loader deleted.
            if (served->cancelled || !self)
                co_return;
            if (bytes.isEmpty()) {
                // A file shorter than announced: the player must not take it for the whole.
                error = shortText(offset, size);
                break;
            }
            // Bytes beyond the count would overlap the next piece or run past the requested end.
            if (bytes.size() > count)
                bytes.truncate(count);
            served->piece(offset, bytes);
            if (served->cancelled || !self)
                co_return;
            // Moves on by what came, not by what was asked: after 300 bytes of 1000 the next read
            // starts at the 301st, so a short read leaves no gap.
            offset += uint64_t(bytes.size());
        }
    } catch (const std::exception& failure) {
        // Takes in what the piece callback throws as well, which then counts as a failed read.
        error = errorText(failure);
    }
    // Any failed read marks the loader, also one that a cancel overtook.
    if (error && self)
        self->markFailed();
    if (!self || served->cancelled)
        co_return;
    // Removed before the callback runs, so that pending() no longer counts it there. The callback
    // may also delete the loader, which is not touched afterwards; `served` is kept alive by this
    // task.
    self->m_requests.erase(id);
    served->finished(std::move(error));
}

} // namespace kit
