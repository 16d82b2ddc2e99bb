#pragma once

#include "BrimstowKit/Platform/VaultMounter.h"
#include "BrimstowKit/Vault/VaultCoder.h"
#include "BrimstowKit/Vault/VaultLocation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoroTask>

#include <optional>

namespace kit {

// A vault folder: a folder that holds the downloaded files and the hidden folder ".brimstow"
// whose manifest (format 6) makes it a vault. Folder URLs are absolute paths.
class Vault {
public:
    static inline const QString hiddenFolder = QStringLiteral(".brimstow");
    static inline const QString markerFile = QStringLiteral(".brimstow/manifest.json");
    static constexpr qint64 format = 6;

    // The JSON object of ".brimstow/manifest.json".
    struct Manifest {
        qint64 format = Vault::format;
        qint64 generation = 0;              // index publications so far
        std::optional<QString> publication; // id of the published index, left out when none

        bool operator==(const Manifest&) const = default;

        // Throws ProtocolError when the bytes do not decode; the format is not checked here.
        static Manifest decode(const QByteArray& bytes);
        QByteArray encode() const;
    };

    // The vault of a folder. Its root is resolved here, once: blocking.
    explicit Vault(QString url);

    // The folder as the user chose it: what is stored and what names the vault.
    const QString& url() const noexcept { return m_url; }
    // The same folder with its symbolic links resolved (the URL itself where it cannot be): the
    // root that every file operation in the vault is given (safe file operations, listings,
    // downloads, sidecars), so that they need not resolve it again.
    const QString& root() const noexcept { return m_root; }
    // Two vaults are equal when their URLs are.
    bool operator==(const Vault& other) const { return m_url == other.m_url; }

    static const VaultEncoder& encoder();
    static const VaultDecoder& decoder();

    // Whether the folder's manifest reads and decodes with format 6. Never fails.
    static bool isVault(const QString& folder);
    // The manifest; none when missing, undecodable or of another format. Other read failures throw.
    static std::optional<Manifest> readManifest(const QString& folder);
    static QCoro::Task<std::optional<Manifest>> readManifest(VaultLocation& location);
    // What one read of the folder's manifest says: whether it makes the folder a vault, and why
    // it keeps the folder from being used (from a newer version, of another format, does not
    // decode or cannot be read; empty when there is none or it reads). Never fails.
    struct ManifestStatus {
        bool isVault = false;
        QString refusal;
    };
    static ManifestStatus manifestStatus(const QString& folder);

    // The vault of the folder, made a vault (with a blank manifest) when it has no manifest; the
    // blank one never replaces a manifest another writer made meanwhile. A manifest that is there
    // but unreadable, undecodable or of another format is reported (Failure of kind other) and
    // left alone: it may hold other computers' published index. Opening an existing vault removes
    // this computer's stale temporary files from ".brimstow" (FolderLocation), as resolve does.
    static Vault open(const QString& folder);
    // The same for a vault on a share, without the folder check.
    static QCoro::Task<> prepare(VaultLocation& location);
    // Writes the manifest atomically.
    static void writeManifest(const Manifest& manifest, const QString& folder);

    // Throws Failure of kind insideAppData or insideVault when the folder may not hold a vault.
    static void checkFolder(const QString& folder);
    // The same check against the given data folders (those of this computer in checkFolder).
    static void checkFolder(const QString& folder, const QStringList& dataFolders);
    // The first vault found below the folder (a folder whose manifest file is there, whatever it
    // holds), searched level by level at most `depth` levels down and through at most `count`
    // folders; hidden folders (the vault's own among them), symbolic links and folders that cannot
    // be read are passed over. A vault beyond either bound is not found.
    static std::optional<QString> vaultBelow(const QString& folder, int depth, int count);

    // Finds a stored vault folder again. Bookmarks are plain paths on this system: given bytes
    // are read as a UTF-8 path and count only outside the Trash; then the stored path is tried.
    static std::optional<Vault> resolve(const std::optional<QByteArray>& bookmark, const QString& path);
    // Always none: there are no security-scoped bookmarks on this system; the path is stored.
    static std::optional<QByteArray> bookmark(const QString& folder);
    static std::optional<QUrl> remountURL(const QString& folder,
                                          const VaultMounter& mounter = VaultMounter::standard());
    static bool mount(const QUrl& url, const VaultMounter& mounter = VaultMounter::standard());
    // Whether a component of the path is a Trash folder (".Trash", ".Trashes", a volume's
    // ".Trash-<uid>") or the path lies in the home Trash.
    static bool isInTrash(const QString& url);

private:
    QString m_url;
    QString m_root;
};

} // namespace kit
