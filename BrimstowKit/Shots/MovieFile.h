#pragma once

#include <QString>

#include <memory>
#include <optional>

struct AVFormatContext;

namespace kit {

// A movie file opened with FFmpeg as MP4/QuickTime and nothing else. FFmpeg chooses its demuxer
// by content, so a playlist named .MP4 would be read as one and make FFmpeg read the files it
// names; here the demuxer is fixed, and every byte comes through the one descriptor opened on
// the file: the demuxer can open no other file, protocol or reference. FFmpeg's messages are
// muted, as exiv2's are.
class MovieFile {
public:
    // Nothing for a file that cannot be opened, is no regular file or is no MP4/QuickTime file.
    // Blocking.
    static std::optional<MovieFile> open(const QString& filePath);

    AVFormatContext* context() const;

private:
    struct Opened;
    std::shared_ptr<Opened> m_opened;
};

} // namespace kit
