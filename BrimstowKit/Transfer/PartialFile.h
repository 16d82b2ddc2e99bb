#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Transfer/DownloadCallbacks.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <optional>

namespace kit {

// One download being written into a folder tree (the vault), so that no reader takes a
// half-written file for a finished one, an interrupted download resumes where its durable bytes
// end, and an existing different file is never written over.
//
// Where the folder can give a file a name without replacing one (side-file mode), the bytes go
// to a side file next to the final name (it + "." + UnfinishedMark::sideSuffix), which carries
// the source it came from and how many of its leading bytes were flushed to disk in extended
// attributes; when it is complete and flushed it is linked (or renamed without replacing) to its
// final name. Where it cannot (in-place mode), the bytes go to the final name itself, marked
// unfinished until complete. A folder whose file system has no user attributes takes side files
// without marks: such downloads start from byte 0 every time. Every step works relative to the
// open folder of the file and never follows a symbolic link at its name. All file work runs off
// the main thread.
struct PartialFile {
    static constexpr const char* sourceAttribute = "user.app.brimstow.source";
    static constexpr const char* keptAttribute = "user.app.brimstow.kept";
    // Durable bytes are recorded every 64 MiB, so an interruption costs at most that much again.
    static constexpr uint64_t checkpointInterval = 0x4000000;

    FileDescriptor handle;
    uint64_t start = 0;   // where writing begins: 0, or the resume offset
    bool tracked = false; // a source identity was given: kept and source are recorded

    int descriptor() const noexcept { return handle.get(); }

    using Log = CameraDownload::Log;
    using Progress = CameraDownload::Progress;
    using ShouldYield = CameraDownload::ShouldYield;
    using ChunkReader = CameraDownload::ChunkReader;

    // What the camera writer needs besides the file.
    struct CameraWriter {
        Log log;
        QString displayName;
        qint64 chunk = 0;  // bytes per read, at most 32 MiB
        Progress progress; // bytes of the file now on disk
        ShouldYield shouldYield;
        ChunkReader read;
    };

    // Writes the file at `path` below `root` (the vault folder, Vault::root()) from the camera and
    // returns its full path. A file of the expected size already at the final name is taken as
    // done; a partial of the same source is resumed. Throws the DownloadSkip errors, DownloadYielded, ChannelStopped,
    // DownloadTarget::LinkFailed around other reader failures, CancellationError, the vault's
    // anchoring errors, ProtocolError for file-system failures and FileWriteError for writes.
    static QCoro::Task<QString> receive(QString root, QString path, uint64_t expected, std::optional<QString> source,
                                        CameraWriter writer, CancellationToken cancel = {},
                                        CameraDownload::NameFlush flush = CameraDownload::NameFlush::now);
    // Fills the opened file from `start` to the expected size; it runs on the main thread and
    // hands its file work to workers.
    using Writer = std::function<QCoro::Task<>(PartialFile& file)>;
    // The same for a source without an identity (a file fetched from a share): opened, filled by
    // `writer` from 0, flushed and published the same way, never resumed.
    static QCoro::Task<QString> receive(QString root, QString path, uint64_t expected, Writer writer,
                                        CancellationToken cancel = {});

    // What a folder's file system can do for a download, found by probing the folder itself
    // with a hidden throwaway file and kept per folder (device and inode) for the process. Only a
    // definite answer is kept: a probe that fails for a passing reason (a full disk, an I/O
    // error) throws a ProtocolError with the SystemError nested, a write failure.
    struct FolderAbilities {
        bool noReplaceName = false;  // a hard link or a rename that never replaces a file
        bool userAttributes = false; // a user attribute can be set and read back
        bool operator==(const FolderAbilities&) const = default;
    };
    static FolderAbilities abilities(int folder);
    // Side-file mode: the folder can name a file without replacing one.
    static bool sideFileSupported(int folder);
    // Makes every probe answer `forced` (none: probe again), for tests of modes no file system
    // here has. Clears the kept answers.
    static void forceAbilities(std::optional<FolderAbilities> forced);

    // Empties the unfinished copy of the file at `path` in the vault `root` (the side file, or in
    // place a file marked unfinished) so that its next download starts from byte 0. Best effort.
    static void reset(const QString& path, const QString& root);
    // The bytes of the unfinished download of `path` a resume with `source` would keep; 0 when
    // there is none. Best effort.
    static uint64_t resumableBytes(const QString& path, const QString& root, const std::optional<QString>& source);
    // Deletes side files under the vault's DCIM and PRIVATE folders, and those of each camera's
    // sub-folder of the vault (`cameraFolders`, vault-relative, and every folder at the vault's
    // top, paired or not), left by earlier runs: those
    // modified before `launched` and either older than `window` seconds or without a source mark.
    // Stops when `cancel` is cancelled; returns how many it deleted.
    static int removeStale(const QString& root, const QDateTime& launched, double window,
                           const CancellationToken& cancel = {}, const QStringList& cameraFolders = {});

    // Where a resume may begin: the recorded durable bytes when the recorded source equals
    // `source`, else 0.
    static uint64_t resumeOffset(int descriptor, const std::optional<QString>& source);
    // Truncates to `offset`, records (or, untracked, removes) the marks and seeks to `offset`.
    static void prepare(int descriptor, uint64_t offset, const std::optional<QString>& source);
    static void writeMark(int descriptor, const char* attribute, const QString& value);
    // Flushes a tracked file to disk and records `offset` as kept; nothing for an untracked one.
    void checkpoint(uint64_t offset) const;
    // Reads the source in chunks into the file, from `start` to `expected`.
    static QCoro::Task<> copyFromCamera(PartialFile& file, uint64_t expected, CameraWriter writer,
                                        CancellationToken cancel);
    // Gives the complete side file its final name without ever replacing a file there.
    static void publish(int folder, const QString& sideName, const QString& finalName, const QString& finalPath,
                        uint64_t expected);
    // Makes the final name of the file at `path` in the vault `root` survive a crash: its folder
    // is flushed. Throws the vault's anchoring errors, or a SystemError with the flush's error.
    static void flushName(const QString& path, const QString& root);
    // Tests: every later flushName anchors its folder and then fails with `error` instead of
    // flushing it; 0 flushes again.
    static void failNameFlushesForTests(int error);
    // Tests: while held, every flushName anchors its folder and then waits until the hold is
    // released (before it fails as failNameFlushesForTests says).
    static void holdNameFlushesForTests(bool held);

private:
    static QCoro::Task<QString> receiveWith(QString root, QString path, uint64_t expected,
                                            std::optional<QString> source, Writer writer, CancellationToken cancel,
                                            CameraDownload::NameFlush flush);
};

} // namespace kit
