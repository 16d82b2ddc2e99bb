#pragma once

#include "BrimstowKit/PTPSession/Lane.h"
#include "BrimstowKit/Values/ContentFile.h"

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace kit {

class PTPSession;
class RemoteStore;

// The bytes of a video that the player reads through a device of its own (VideoDevice): ranges of
// the file served piece by piece from a read operation, from the camera's card over the open
// session, from a file of a vault on a share, or from a file on this computer.
//
// Main-thread object: requests start, deliver their pieces and finish on the main thread; only
// hasFailed may be read from any thread. Each request is kept under an id of its own, increasing
// from 1, so that a finished request removes only its own entry, and a cancelled one reports
// nothing more and makes no further read: a read in flight runs on and its piece is dropped, so
// the camera's command channel is free once that read ends.
class VideoLoader : public QObject {
    Q_OBJECT

public:
    // At most `count` bytes of the file from `offset`; fewer only at the end of the data.
    using Read = std::function<QCoro::Task<QByteArray>(uint64_t offset, qint64 count)>;
    // One piece of a request's range, in order.
    using Piece = std::function<void(uint64_t offset, const QByteArray& bytes)>;
    // The end of a request that was not cancelled: no text when its whole range arrived, else
    // the reason it stopped.
    using Finished = std::function<void(std::optional<QString> error)>;

    static constexpr qint64 cameraChunk = 2'097'152;
    static constexpr qint64 remoteChunk = 524'288;
    static constexpr qint64 fileChunk = 1'048'576;

    VideoLoader(uint64_t size, qint64 chunk, Read read, QObject* parent = nullptr);
    ~VideoLoader() override;

    // A video on the camera's card, read over the session's command channel through the lane
    // (or under the session's own lock without one), 2 MiB a read.
    static std::unique_ptr<VideoLoader> forCamera(std::shared_ptr<PTPSession> session, ContentFile file,
                                                  std::optional<Lane> lane);
    // A video of a vault on a share, `size` bytes as the camera listed it, 512 KiB a read.
    static std::unique_ptr<VideoLoader> forRemote(std::shared_ptr<const RemoteStore> store, QString path,
                                                  uint64_t size);
    // A video file on this computer, read off the main thread, 1 MiB a read; nothing when it
    // cannot be opened.
    static std::unique_ptr<VideoLoader> forFile(const QString& path);

    uint64_t size() const { return m_size; }
    qint64 chunk() const { return m_chunk; }

    // Serves the bytes from `start` up to `end` (cut at the size) and returns the request's id.
    // A range that starts at or past the size finishes at once without a read. A read that
    // returns nothing before the end, or fails, finishes the request with an error and marks the
    // loader failed for good; the loader's other requests go on.
    uint64_t request(uint64_t start, uint64_t end, Piece piece, Finished finished);
    // The bytes from `start` up to `end` (cut at the size) as one; throws Error with the reason a
    // request stops short.
    static QCoro::Task<QByteArray> fetch(QPointer<VideoLoader> self, uint64_t start, uint64_t end);
    // Stops the request: no piece and no end is reported for it afterwards. Nothing for an id the
    // loader does not hold.
    void cancel(uint64_t id);
    // Requests being served.
    int pending() const { return int(m_requests.size()); }
    // Some read of this loader failed. Any thread.
    bool hasFailed() const;
    // The video's first frame, upright and bounded by the edge, decoded off the main thread from
    // the loader's bytes; a null image when there is none, and hasFailed() then tells a read that
    // failed from a video that cannot be decoded. A loader gone meanwhile ends the decoding.
    static QCoro::Task<QImage> posterFrame(QPointer<VideoLoader> self, int maxPixelSize);

    // The name under which the player opens a device of this loader: a new one each call.
    static QUrl makeUrl();

private:
    // The text of a range that ended early.
    static QString shortText(uint64_t offset, uint64_t size);
    struct Served;
    static QCoro::Task<> serve(QPointer<VideoLoader> self, uint64_t id, uint64_t start, uint64_t end,
                               std::shared_ptr<Served> served);
    void markFailed();

    const uint64_t m_size;
    const qint64 m_chunk;
    const Read m_read;
    std::map<uint64_t, std::shared_ptr<Served>> m_requests;
    uint64_t m_nextID = 1;
    mutable QMutex m_state; // guards m_failed
    bool m_failed = false;
};

} // namespace kit
