#pragma once

#include "BrimstowKit/Vault/VaultLocation.h"

#include <chrono>

namespace kit {

// The location of a vault in a folder of the file system. The vault folder itself may be
// reached through a symbolic link (the user chose it); below it no link is ever followed, and
// paths that could leave the vault (absolute, empty, with "." or "..") are refused.
// The asynchronous operations run their blocking work on the worker pool (offMain); the *Now
// forms are the same work as blocking calls, for code that already runs off the main thread.
class FolderLocation : public VaultLocation {
public:
    explicit FolderLocation(QString root) : m_root(std::move(root)) {}

    const QString& root() const noexcept { return m_root; }

    // Something other than a regular file at the path, or a file larger than readLimit, throws
    // NotAVaultFile.
    std::optional<QByteArray> readNow(const QString& path) const;
    // Written to a temporary file beside the target, flushed to disk, renamed over the target
    // and the folder flushed, so that a crash leaves the old file or the new one. Whatever stands
    // at the path is replaced itself, never followed; a folder there is moved aside (logged), and
    // removeStaleTemporariesNow removes it a day later.
    void writeNow(const QByteArray& bytes, const QString& path) const;
    // The same, but only where no file is at the path: false when one is there (it stays as it
    // is), also one that appears while this writes.
    bool writeNewNow(const QByteArray& bytes, const QString& path) const;
    void putNow(const QString& localFile, const QString& path) const;
    void fetchNow(const QString& path, const QString& localFile) const;
    void removeNow(const QString& path) const;
    QStringList listNow(const QString& folder) const;

    // Removes this computer's temporary files (see temporaryName) older than staleAfter from the
    // folder and the folders in it: what writers that were killed left. Never another computer's,
    // never anything but a regular file. Also removes, with all they hold, the folders that a write
    // moved aside (name + "." + UUID + ".aside") more than asideKeptFor ago. Blocking; never fails.
    void removeStaleTemporariesNow(const QString& folder) const;

    // A temporary file beside `name` is named name + "." + this computer's id + "." + a new UUID +
    // ".tmp", so that a computer can tell its own leftovers from other computers'. An id that is
    // not a plain name (letters, digits and "-", at most 64) is replaced by its hash. Blocking on
    // first use, when the id is read (VaultLease::computerID).
    static QString temporaryName(const QString& name);
    // Whether a name (not a path) is one that temporaryName gave on this computer. Blocking on
    // first use, as temporaryName.
    static bool isOwnTemporary(const QString& name);
    static constexpr std::chrono::minutes staleAfter {10};
    static constexpr std::chrono::hours asideKeptFor {24};

    QCoro::Task<std::optional<QByteArray>> read(QString path) override;
    QCoro::Task<> write(QByteArray bytes, QString path) override;
    QCoro::Task<bool> writeNew(QByteArray bytes, QString path) override;
    QCoro::Task<> put(QString localFile, QString path) override;
    QCoro::Task<> fetch(QString path, QString localFile) override;
    QCoro::Task<> remove(QString path) override;
    QCoro::Task<QStringList> list(QString folder) override;
    std::optional<QString> url(const QString& path) const override;

private:
    QString m_root;
};

// Forces a file to stable storage. Throws ProtocolError "Cannot open <path> to flush it." or
// "Cannot flush <path> to disk.".
void flushFile(const QString& path);

} // namespace kit
