#pragma once

#include "BrimstowKit/Vault/UnfinishedMark.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <optional>

#include <sys/stat.h>

namespace kit {

// What stands at a download's final name, judged against the size the file must have.
struct DownloadTarget {
    enum class Kind { conflict, absent, complete };
    Kind kind = Kind::absent;
    uint64_t size = 0; // of the file found, for conflict

    static DownloadTarget conflict(uint64_t size) { return {Kind::conflict, size}; }
    static DownloadTarget absent() { return {Kind::absent, 0}; }
    static DownloadTarget complete() { return {Kind::complete, 0}; }
    bool operator==(const DownloadTarget&) const = default;

    // No status: absent; a regular file of the expected size: complete; anything else: conflict
    // with the size found (a negative size counts as 0).
    static DownloadTarget check(const std::optional<struct ::stat>& status, uint64_t expected);
    // The same for a path, read without following a symbolic link at its end.
    static DownloadTarget check(const QString& path, uint64_t expected);

    // Whether a file carries the unfinished mark.
    using Mark = UnfinishedMark::State;

    // A failure of the camera link met while reading a download's chunks, carried out of the
    // write so that the session can hand the original error to its caller unchanged.
    struct LinkFailed : std::exception {
        explicit LinkFailed(std::exception_ptr error) : error(std::move(error)) {}
        const char* what() const noexcept override { return "The camera link failed during a download."; }
        std::exception_ptr error;
    };
};

// The unfinished mark of the file at a path, read without following a symbolic link at its end;
// unknown when the file is missing or unreadable.
DownloadTarget::Mark unfinishedMark(const QString& path);

} // namespace kit
