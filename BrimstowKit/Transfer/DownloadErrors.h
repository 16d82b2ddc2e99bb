#pragma once

#include "BrimstowKit/Base/Error.h"

#include <QString>

#include <cstdint>

namespace kit {

// The errors after which the download queue skips the one file and goes on. They steer the queue,
// so they are no Error: catching Error never swallows a skip.
class DownloadSkip : public MessageException<DownloadSkip> {
protected:
    explicit DownloadSkip(QString message) : MessageException(std::move(message)) {}
};

// The file is left alone for a reason given in the text.
class DownloadSkipped : public DownloadSkip {
public:
    explicit DownloadSkipped(QString reason) : DownloadSkip(std::move(reason)) {}
    const QString& reason() const noexcept { return message(); }
};

// The camera's answer cannot be written as the file it claims to be.
class DownloadBadData : public DownloadSkip {
public:
    explicit DownloadBadData(QString reason) : DownloadSkip(std::move(reason)) {}
    const QString& reason() const noexcept { return message(); }
};

// Another file stands where the download would go; it is never written over.
class DownloadConflict : public DownloadSkip {
public:
    DownloadConflict(QString path, uint64_t existing, uint64_t expected)
        : DownloadSkip(QStringLiteral("A different file already exists at %1 (%2 bytes, expected %3).")
                           .arg(path)
                           .arg(existing)
                           .arg(expected)),
          path(std::move(path)), existing(existing), expected(expected)
    {
    }
    QString path;
    uint64_t existing;
    uint64_t expected;
};

// The vault side of a download failed; outOfSpace tells a full disk from other failures.
class DownloadWriteFailed : public Error {
public:
    DownloadWriteFailed(bool outOfSpace, QString reason) : Error(std::move(reason)), outOfSpace(outOfSpace) {}

    const QString& reason() const noexcept { return message(); }

    bool outOfSpace;
};

} // namespace kit
