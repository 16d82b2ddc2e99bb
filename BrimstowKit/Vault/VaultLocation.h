#pragma once

#include "BrimstowKit/Vault/VaultFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

namespace kit {

// A place that stores vault files by path relative to the vault folder: a folder on a file
// system, or a folder on a share reached through the storage bridge. Paths use "/" between
// components and have no leading "/". Local files are named by absolute paths.
// The location must outlive every operation started on it.
class VaultLocation {
public:
    // The files read whole are the vault's own small files (its manifest and lease), which other
    // computers write: a larger one is refused rather than read into memory.
    static constexpr qint64 readLimit = 16 * 1024 * 1024;

    // What read throws when the path holds no vault file it reads: something other than a regular
    // file (a link, a folder, a FIFO), or a file larger than readLimit.
    class NotAVaultFile : public VaultFiles::Failure {
    public:
        explicit NotAVaultFile(QString message) : Failure(Kind::other, std::move(message)) {}
    };

    virtual ~VaultLocation() = default;

    // The file's bytes, or none when there is no file at the path; NotAVaultFile when it holds
    // none read here; other problems throw.
    virtual QCoro::Task<std::optional<QByteArray>> read(QString path) = 0;
    // Afterwards the file holds exactly the bytes; parent folders are made as needed.
    virtual QCoro::Task<> write(QByteArray bytes, QString path) = 0;
    // The same where no file is at the path, never replacing one: false when one is there (it
    // stays as it is). The first manifest and lease are written so, so that two computers that
    // start at once never replace each other's, and no reader sees them vanish.
    virtual QCoro::Task<bool> writeNew(QByteArray bytes, QString path) = 0;
    // Replaces the file at the path by a copy of the local file, which stays.
    virtual QCoro::Task<> put(QString localFile, QString path) = 0;
    // Replaces the local file by a copy of the vault file.
    virtual QCoro::Task<> fetch(QString path, QString localFile) = 0;
    // Removes the file (a folder with its contents); a missing file is no failure.
    virtual QCoro::Task<> remove(QString path) = 0;
    // The names (not paths) of the entries of the folder.
    virtual QCoro::Task<QStringList> list(QString folder) = 0;
    // A local path through which the file can be read directly, or none when the location has
    // no local files (callers then fetch).
    virtual std::optional<QString> url(const QString& path) const = 0;
};

} // namespace kit
