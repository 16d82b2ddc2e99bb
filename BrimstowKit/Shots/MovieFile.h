#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

struct AVFormatContext;
class QIODevice;

namespace kit {

// A movie file opened with FFmpeg as MP4/QuickTime and nothing else. FFmpeg chooses its demuxer
// by content, so a playlist named .MP4 would be read as one and make FFmpeg read the files it
// names; here the demuxer is fixed, and every byte comes through the one descriptor opened on
// the file, or the one device given: the demuxer can open no other file, protocol or reference.
// FFmpeg's messages are muted, as exiv2's are.
class MovieFile {
public:
    // Nothing for a file that cannot be opened, is no regular file or is no MP4/QuickTime file.
    // Blocking.
    static std::optional<MovieFile> open(const QString& filePath);
    // The same over a seekable device's bytes, which must outlive the movie; reads that wait for
    // their bytes block the caller.
    static std::optional<MovieFile> open(QIODevice& device);

    AVFormatContext* context() const;

private:
    struct Opened;
    static std::optional<MovieFile> demux(std::shared_ptr<Opened> opened, const QByteArray& name);
    std::shared_ptr<Opened> m_opened;
};

} // namespace kit
