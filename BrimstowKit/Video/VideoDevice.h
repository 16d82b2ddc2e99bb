#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QWaitCondition>

#include <QCoroTask>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kit {

class VideoLoader;

// A seekable, read-only device over a VideoLoader, which the player opens as its source. It holds
// a window of the file around the reading position: a read takes what the window holds, and a
// position outside it (a seek) gives up the range being read and asks for one from there; the
// next range is asked for before the reader reaches the window's end, so that playing rarely
// waits. At most about twice the window is held.
//
// Thread-safe: the player reads it on the main thread (GStreamer, whose Qt 6.4 source element
// ends the stream when bytesAvailable is 0 at its read, so it plays only from a source that keeps
// ahead of it) or on its demuxer thread (FFmpeg). On the main thread a read never waits: it gives
// what is there, and readyRead follows when more arrives. On another thread a read of bytes not
// yet there waits for them, since the FFmpeg demuxer takes a read of nothing for the end of the
// file; the wait ends with the bytes, a failure, close(), interrupt() or while the main thread is
// inside the player (see Yield). The loader's requests are made on the main thread, where the
// device lives. A failed request ends the device: every read then
// fails, atEnd() is true and failed() is emitted once.
class VideoDevice : public QIODevice {
    Q_OBJECT

public:
    // The loader must outlive the device.
    explicit VideoDevice(VideoLoader& loader, QObject* parent = nullptr);
    ~VideoDevice() override;

    // Opens read-only and unbuffered and asks for the file's start.
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

    // Reads what a demuxer reads while it opens the file and holds it for the device's life, so
    // that a player that opens the file on the main thread (the FFmpeg backend does, inside
    // setSourceDevice) finds it there: the file's first 2 MiB and, of an MP4 whose index (its
    // moov box, at most 32 MiB) lies past them, that box. Throws the loader's error.
    static QCoro::Task<> prime(QPointer<VideoDevice> self);

    // On the main thread, before the player is stopped: the bytes come through the main thread,
    // so a read waiting on the demuxer's thread, which holds the demuxer's lock that stopping
    // takes, would never end. From now on a read on another thread never waits: it gives what is
    // held, and nothing, the end, when nothing is.
    void interrupt();

    // While one lives, the main thread is inside the player (a seek), which may take the
    // demuxer's lock that a waiting read holds: reads on other threads do not wait then and a
    // waiting one gives way, as after interrupt(). Main thread only.
    class Yield {
    public:
        explicit Yield(VideoDevice& device);
        ~Yield();
        Yield(const Yield&) = delete;
        Yield& operator=(const Yield&) = delete;

    private:
        VideoDevice& m_device;
    };

    // The reason the device ended, once it has.
    std::optional<QString> failure() const;
    // Bytes held now, for the tests of its bound.
    qint64 held() const;

signals:
    void failed(const QString& reason);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    // With the lock held: makes sure the bytes at `pos` are held or asked for.
    void cover(uint64_t pos) const;
    // On the main thread: asks the loader for [from, to) for the window of this generation.
    void fetch(uint64_t from, uint64_t to, uint64_t generation);
    void arrived(uint64_t generation, uint64_t offset, const QByteArray& bytes);
    void ended(uint64_t generation, std::optional<QString> error);

    QPointer<VideoLoader> m_loader;
    const uint64_t m_size;
    const uint64_t m_window;

    // What prime() holds: ranges of the file, each (start, bytes); set before the player reads.
    std::vector<std::pair<uint64_t, QByteArray>> m_pinned;
    // The bytes at `pos` that a held range has, from there to its end; with the lock held.
    std::optional<QByteArrayView> pinnedAt(uint64_t pos) const;

    mutable QMutex m_lock;
    mutable QWaitCondition m_change;
    // The bytes held: [m_start, m_start + m_bytes.size()), then what is asked for up to m_asked.
    mutable QByteArray m_bytes;
    mutable uint64_t m_start = 0;
    mutable uint64_t m_asked = 0;
    mutable bool m_fetching = false;
    // Where the reader is, as the main thread may read it.
    uint64_t m_readAt = 0;
    // Counts the windows: a piece of an earlier one is dropped.
    mutable uint64_t m_generation = 0;
    std::optional<QString> m_failure;
    bool m_closed = true;
    // Set by interrupt() for good; counts the Yields alive.
    bool m_interrupted = false;
    int m_yielding = 0;

    // The loader's request under way; main thread only, as the loader's requests are.
    uint64_t m_request = 0;
};

} // namespace kit
