#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Remote/Rclone.h"
#include "BrimstowKit/Values/RemoteConfig.h"
#include "BrimstowKit/Vault/FileListing.h"
#include "BrimstowKit/Vault/VaultLocation.h"
#include "BrimstowKit/Vault/VaultStore.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace kit {

// The file store of a vault in a folder of an SMB share, every operation one or a few calls of
// the synchronisation library (Rclone). Paths are relative to the vault folder, with "/" between
// components; a path that is not clean (VaultFiles::isCleanPath) is refused with
// VaultFiles::refusal before the share is called. Nothing is cached; the store holds only its
// description and connection string, so copies may be used from several tasks at once. Files the application replaces are copied under
// a temporary name (FolderLocation::temporaryName) and moved into place; media uploads and the
// first manifest and lease never replace a file.
class RemoteStore : public VaultStore, public VaultLocation, public FileListing {
public:
    using File = StoredFile;

    // The outcome of an upload: stored (this upload's copy took the name), or a conflict with the
    // file, of size `existing`, that held the name and was left as it was, whatever its size.
    struct Upload {
        enum class Kind { stored, conflict };
        Kind kind = Kind::stored;
        qint64 existing = 0;
        static Upload stored() { return {Kind::stored, 0}; }
        static Upload conflict(qint64 existing) { return {Kind::conflict, existing}; }
        bool operator==(const Upload&) const = default;
    };

    // A store made from a description and the connection string already built for it; an
    // interactive store (the browser's) tries each library call once.
    RemoteStore(RemoteConfig config, QString fs, Rclone::Calling calling = Rclone::Calling::background)
        : m_config(std::move(config)), m_fs(std::move(fs)), m_calling(calling)
    {
    }

    // The store of a description and its password; throws the library's failure of the
    // obscuring call.
    static QCoro::Task<RemoteStore> open(RemoteConfig config, QString password);
    // The same, signed in: one try of the share with the password, which a vault session makes
    // first. Throws the library's failure; a refused sign-in (Rclone::Failure::Cause::
    // signInRefused) at once, without a logon, when the server refused that password before.
    static QCoro::Task<RemoteStore> signIn(RemoteConfig config, QString password);

    // The library's fs text of the share folder:
    // :smb,host="…",user="…",pass="<obscured>":share/path. At the share's top level it also
    // names an encoding without Dot and RightPeriod: with them rclone 1.60 creates a stray "．"
    // folder at the top of the share with every upload there. A password is obscured once in a
    // process, so one description and password always give the same text.
    static QCoro::Task<QString> connectionString(RemoteConfig config, QString password,
                                                 Rclone::Calling calling = Rclone::Calling::background);

    const RemoteConfig& config() const noexcept { return m_config; }
    const QString& fs() const noexcept { return m_fs; }
    Rclone::Calling calling() const noexcept { return m_calling; }

    // Every file below the vault folder, in the library's order. Throws Rclone::Failure.
    QCoro::Task<QList<File>> listAll() const override;
    // A failed call is unknown, a folder unknown, nothing there absent; throws only a refused
    // sign-in, which is never taken for an unknown file.
    QCoro::Task<VaultFiles::Presence> stat(QString path) const;
    // The same for a path that should name a file, a folder there counting as absent: one look
    // at the path, where stat lists the parent folder when nothing is there.
    QCoro::Task<VaultFiles::Presence> fileStat(QString path) const;
    // Uploads a local file of `size` bytes to `path` without ever replacing a file: under a
    // temporary name first, then moved into place only where nothing is there, so that no crash
    // leaves a partial file under a vault name; on a share one call of the entry module
    // (Rclone::uploadMethod), which never makes the vault folder itself. Throws
    // VaultFiles::Failure (notOnRemote) "<path> is not on the remote after uploading it." and the
    // library's failures.
    QCoro::Task<Upload> upload(QString localFile, qint64 size, QString path) const;
    // A local copy of the file in a new temporary folder, which the caller owns. A cancelled
    // download stops its transfer, removes its folder and throws CancellationError.
    QCoro::Task<QString> download(QString path, CancellationToken token) const;
    // At most `count` bytes from `offset` (fewer at the end). Throws ProtocolError "The remote gave
    // no data for <path>." when the reply has no data, and the library's failures.
    QCoro::Task<QByteArray> readRange(QString path, uint64_t offset, int64_t count) const;
    // readRange as the capture-time reader of files on the share takes it (ShotTime::RangedRead).
    std::function<QCoro::Task<QByteArray>(QString, uint64_t, uint64_t)> rangedRead() const;
    // The whole file, or none when there is none; "<path> cannot be checked on the remote."
    // (VaultFiles::Failure, notOnRemote) when its presence is unknown.
    QCoro::Task<std::optional<QByteArray>> readWhole(QString path) const;
    // Deletes this computer's temporary files below the folder older than
    // FolderLocation::staleAfter: what uploads and writes that were cut off left. Never fails.
    QCoro::Task<> removeStaleTemporaries(QString folder = {}) const;

    // A diagnostic run against the share, in a folder ".brimstow-rclone-test" of its own that it
    // removes at the end: how long the listings take, the speed of an upload of `megabytes` MiB
    // and the names seen during it, and what the library does when a copy or a rename meets an
    // existing file. Each finding is one line to `log`. A failing step ends the run with its error
    // (the test folder stays), except the copy and the rename onto an existing file, which log a
    // refusal and go on.
    QCoro::Task<> selfTest(int megabytes, std::function<void(const QString&)> log) const;

    // A new, empty local folder for one operation: the system's temporary folder +
    // "/brimstow-remote-" + a new UUID. Throws ProtocolError when it cannot be made.
    static QString temporaryFolder();

    // How long after this process first saw it as it is a temporary name beside the manifest or
    // the lease counts as a replacement under way (judged by this process's own sightings, never
    // by the time the share gives it), and the waits before a reader that finds the file absent
    // reads again.
    static constexpr std::chrono::seconds replacementWindow {60};

    // VaultStore. trash always answers noTrash: a share has no Trash.
    QCoro::Task<bool> hasVault() override;
    QCoro::Task<VaultFiles::Presence> presence(QString path) override;
    QCoro::Task<VaultFiles::Disposal> trash(QString path) override;
    QCoro::Task<> deleteFile(QString path) override;

    // VaultLocation. A manifest or lease found absent while a replacement of it is under way is
    // read again after 1 s and 3 s before it counts as absent: the library's move onto an
    // existing file deletes the destination first. The read and its waits are one piece of work
    // on the worker pool. url is always none.
    QCoro::Task<std::optional<QByteArray>> read(QString path) override;
    QCoro::Task<> write(QByteArray bytes, QString path) override;
    // Copied with the library's IgnoreExisting, then read back: true when the file holds the bytes.
    QCoro::Task<bool> writeNew(QByteArray bytes, QString path) override;
    QCoro::Task<> put(QString localFile, QString path) override;
    QCoro::Task<> fetch(QString path, QString localFile) override;
    QCoro::Task<> remove(QString path) override;
    // A folder that is not there lists nothing, without a failed listing.
    QCoro::Task<QStringList> list(QString folder) override;
    std::optional<QString> url(const QString& path) const override;

private:
    QCoro::Task<QString> uploadTemporary(QString localFile, QString path) const;

    RemoteConfig m_config;
    QString m_fs;
    Rclone::Calling m_calling = Rclone::Calling::background;
};

} // namespace kit
