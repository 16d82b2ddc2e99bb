/*
 * Feeds an MP4/QuickTime file to FFmpeg's demuxer through callbacks that read from a descriptor or
 * a QIODevice. Both open overloads check their source, record its size in an Opened and hand it to
 * demux, which builds the I/O context around the callbacks and the format context on top of that.
 * Copies of a MovieFile share one Opened, and with it the read position and both contexts.
 */
#include "BrimstowKit/Shots/MovieFile.h"

#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QFile>
#include <QIODevice>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

struct MovieFile::Opened {
    // The bytes come from the file, or from the device when there is one.
    FileDescriptor file;
    QIODevice* device = nullptr;
    int64_t size = 0;
    int64_t position = 0;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;

    // The format context refers to io, so it is closed first. FFmpeg leaves an I/O context
    // supplied by its caller alone, so that one is freed here. After a failure in demux either
    // pointer may still be null.
    ~Opened()
    {
        avformat_close_input(&format);
        if (io) {
            // FFmpeg may have replaced the buffer given to avio_alloc_context, so the context's
            // current one is freed; avio_context_free does not do it.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }

    static int read(void* opaque, uint8_t* buffer, int size)
    {
        auto* self = static_cast<Opened*>(opaque);
        if (self->device)
            return self->readDevice(buffer, size);
        ssize_t got = -1;
        do
            got = ::pread(self->file.get(), buffer, std::size_t(size), self->position);
        while (got < 0 && errno == EINTR);
        if (got < 0)
            return AVERROR(errno);
        if (got == 0)
            return AVERROR_EOF;
        self->position += got;
        return int(got);
    }

    int readDevice(uint8_t* buffer, int size)
    {
        if (!device->seek(position))
            return AVERROR(EIO);
        const qint64 got = device->read(reinterpret_cast<char*>(buffer), size);
        if (got < 0)
            return AVERROR(EIO);
        if (got == 0)
            return AVERROR_EOF;
        position += got;
        return int(got);
    }

    static int64_t seek(void* opaque, int64_t offset, int whence)
    {
        auto* self = static_cast<Opened*>(opaque);
        // AVSEEK_FORCE is a flag mixed into whence and is masked off before the comparison.
        // AVSEEK_SIZE reports the size without moving. With a size of 1000, SEEK_END and -100 give
        // position 900; a result below zero is refused and leaves the position unchanged.
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return self->size;
        case SEEK_SET:
            break;
        case SEEK_CUR:
            offset += self->position;
            break;
        case SEEK_END:
            offset += self->size;
            break;
        default:
            return AVERROR(EINVAL);
        }
        if (offset < 0)
            return AVERROR(EINVAL);
        return self->position = offset;
    }

    // Every other file the demuxer would open (a data reference, a playlist's entry) is refused.
    static int refuse(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }
};

std::optional<MovieFile> MovieFile::open(const QString& filePath)
{
    assertMayBlock();
    auto opened = std::make_shared<Opened>();
    // Without O_NONBLOCK, opening a FIFO would wait for a writer before fstat could reject it.
    opened->file = FileDescriptor(::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct ::stat status {};
    if (!opened->file.isOpen() || ::fstat(opened->file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    opened->size = status.st_size;
    return demux(std::move(opened), QFile::encodeName(filePath));
}

std::optional<MovieFile> MovieFile::open(QIODevice& device)
{
    assertMayBlock();
    if (!device.isReadable() || device.isSequential())
        return std::nullopt;
    auto opened = std::make_shared<Opened>();
    opened->device = &device;
    opened->size = device.size();
    // A device has no path. The name is only a label, since the bytes come through the I/O
    // context.
    return demux(std::move(opened), QByteArrayLiteral("video.mp4"));
}

std::optional<MovieFile> MovieFile::demux(std::shared_ptr<Opened> opened, const QByteArray& name)
{
    // FFmpeg's own messages would go to standard error: the readers give their results only.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    constexpr int bufferSize = 64 * 1024;
    auto* buffer = static_cast<unsigned char*>(av_malloc(bufferSize));
    if (!buffer)
        return std::nullopt;
    // The callbacks keep the bare address of the Opened, which stays the same when the shared_ptr
    // is moved into the movie.
    opened->io = avio_alloc_context(buffer, bufferSize, 0, opened.get(), &Opened::read, nullptr, &Opened::seek);
    if (!opened->io) {
        av_free(buffer);
        return std::nullopt;
    }
    AVFormatContext* format = avformat_alloc_context();
    if (!format)
        return std::nullopt;
    format->pb = opened->io;
    format->io_open = &Opened::refuse;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "enable_drefs", "0", 0);
    const int result = avformat_open_input(&format, name.constData(), av_find_input_format("mov"), &options);
    av_dict_free(&options);
    if (result < 0)
        return std::nullopt; // avformat_open_input freed the context
    // Stored only after success, so that the destructor never closes a context avformat_open_input
    // has already freed.
    opened->format = format;
    MovieFile movie;
    movie.m_opened = std::move(opened);
    return movie;
}

AVFormatContext* MovieFile::context() const
{
    return m_opened->format;
}

} // namespace kit
