#pragma once

#include <QByteArray>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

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

    // Many files of one folder made durable together, for the cost of one flush of the file
    // system instead of two flushes each: every file is written whole under its temporary name,
    // then the file system is flushed (syncfs), and only then is each renamed to its name,
    // replacing what is there, and the folder flushed. A crash before the end leaves some names
    // without their new file, and temporaries, but never a name with a part of its content.
    class Batch;
};

class DurableWrite::Batch {
public:
    // The folder must stay open while the batch lives.
    explicit Batch(int folder) : m_folder(folder) {}
    // Removes the temporaries of files not yet named.
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // Writes the bytes under `temporary` (which must not exist), to be named `name` by commit.
    // 0 or the error number; a failed file leaves nothing behind.
    int add(const QByteArray& name, const QByteArray& temporary, const QByteArray& bytes, mode_t mode = 0666);
    // Makes every added file durable under its name: Step::flush when the file system cannot be
    // flushed (nothing is named then), Step::rename when a rename fails (the files before it are
    // named), Step::flushFolder when the folder's flush fails after all were named.
    Outcome commit();

private:
    int m_folder;
    std::vector<std::pair<QByteArray, QByteArray>> m_pending; // (temporary, name), in the order added
    std::size_t m_named = 0;                                  // how many of them are named
};

} // namespace kit
