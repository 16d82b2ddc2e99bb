#pragma once

#include <QByteArray>

#include <cstddef>
#include <functional>

#include <sys/types.h>

namespace kit {

// The one way a file is written so that a reader sees either what was there or the whole new
// content, and the new content survives a crash once the write returns: a temporary file in the
// same folder, written whole, flushed, renamed to its name (without replacing anything, where
// asked), and then the folder flushed and checked. Every step works relative to the open folder
// and never follows a symbolic link. Blocking.
class DurableWrite {
public:
    enum class Step { none, create, fill, flush, rename, flushFolder };
    // Where a write stopped and the system's error number; step none means it is done. After a
    // failure before the rename the temporary file is gone; after a failed folder flush the new
    // file is in place but may not survive a crash.
    struct Outcome {
        Step step = Step::none;
        int error = 0;

        bool ok() const noexcept { return step == Step::none; }
    };
    // Writes the content into the open temporary file; returns 0 or the error number.
    using Fill = std::function<int(int descriptor)>;

    // `temporary` is the temporary file's name in the folder; it must not exist. With
    // `replace` false the rename fails with EEXIST where the name is taken.
    static Outcome write(int folder, const QByteArray& name, const QByteArray& temporary, const Fill& fill,
                         bool replace = true, mode_t mode = 0666);
    static Outcome write(int folder, const QByteArray& name, const QByteArray& temporary, const QByteArray& bytes,
                         bool replace = true, mode_t mode = 0666);

    // Writes every byte, going on after short writes and interruptions; 0 or the error number.
    static int writeAll(int descriptor, const char* data, std::size_t size);
    // Flushes a file or a folder to the storage device; 0 or the error number.
    static int flush(int descriptor);
    // Renames within or between open folders without ever replacing a target; 0 or the error
    // number (EEXIST where the target is taken).
    static int renameNoReplace(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to);
};

} // namespace kit
