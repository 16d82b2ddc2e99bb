#pragma once

#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Platform/Trash.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>
#include <variant>

#include <sys/stat.h>

namespace kit {

// The single files of a folder vault, reached by their vault-relative paths without ever
// following a symbolic link on the way from the vault folder to the file, and never outside it.
// Also the error and result types of the whole vault layer.
class VaultFiles {
public:
    // The error of the vault layer: a kind and the message the user sees and the log shows.
    class Failure : public Error {
    public:
        enum class Kind { notAVaultMarker, keychain, notOnRemote, insideAppData, insideVault, libraryChanged, other };

        Failure(Kind kind, QString message) : Error(std::move(message)), m_kind(kind) {}

        Kind kind() const noexcept { return m_kind; }

    private:
        Kind m_kind;
    };

    // A folder on the way to a file could not be opened. Its message is
    // "Cannot open " + part + ": " + the system's text + ".".
    class FolderError : public SystemError {
    public:
        FolderError(int code, QString part);

        const QString& part() const noexcept { return m_part; }

    private:
        QString m_part;
    };

    // What a presence test found at a path.
    struct Presence {
        enum class Kind { present, absent, unknown };
        Kind kind = Kind::unknown;
        quint64 size = 0; // bytes, for present

        static Presence present(quint64 size) { return {Kind::present, size}; }
        static Presence absent() { return {Kind::absent, 0}; }
        static Presence unknown() { return {Kind::unknown, 0}; }
        bool operator==(const Presence&) const = default;
    };

    // What moving a file to the Trash did.
    struct Disposal {
        enum class Kind { failed, trashed, noTrash };
        Kind kind = Kind::failed;
        QString message; // why, for failed

        static Disposal failed(QString message) { return {Kind::failed, std::move(message)}; }
        static Disposal trashed() { return {Kind::trashed, {}}; }
        static Disposal noTrash() { return {Kind::noTrash, {}}; }
        bool operator==(const Disposal&) const = default;
    };

    // A file's place reached safely: the open folder that holds it and its name there.
    // The file itself need not exist.
    class Anchor {
    public:
        Anchor(FileDescriptor folder, QString name) : m_folder(std::move(folder)), m_name(std::move(name)) {}

        int folder() const noexcept { return m_folder.get(); }
        const QString& name() const noexcept { return m_name; }

        // The file's status without following a link, or the system error number.
        std::variant<struct ::stat, int> stat() const;
        // The absolute path of the open folder, or none when the system cannot say.
        std::optional<QString> folderPath() const;

    private:
        FileDescriptor m_folder;
        QString m_name;
    };

    // The parts of a vault-relative path, or none when the path must be refused: it is empty,
    // begins with "/", has a "." or ".." part or holds a NUL anywhere (containsNul).
    static std::optional<QStringList> safeParts(const QString& path);
    // Whether a path that outside input gives (an index another computer wrote) may be read or
    // written: relative, without empty, "." or ".." parts, without NUL.
    static bool isCleanPath(const QString& path);
    // The same parts, or refusal(path).
    static QStringList checkedParts(const QString& path);
    // Failure (kind other) "Refusing path " + path + "." for a path a rule refused, with a NUL
    // shown as \0 (shownPath).
    static Failure refusal(const QString& path);

    // Opens every folder of the path below the vault folder, making missing ones (mode 0755)
    // when create is set. Throws Failure (kind other) or FolderError. The root of this and of
    // every operation below is the vault folder, Vault::root(); a root that is itself a symbolic
    // link (the vault as the user chose it, Vault::url()) is resolved here, once, while links
    // below it are never followed.
    static Anchor anchor(const QString& path, const QString& root, bool create);

    static Presence presence(const QString& path, const QString& root);
    static Disposal trash(const QString& path, const QString& root, const Trash& trash = Trash::standard());
    // Deletes the regular file at the path for good. Throws Failure or FolderError.
    static void deleteFile(const QString& path, const QString& root);
    // A path other code may open the file by, or none when it is not safely inside the vault.
    static std::optional<QString> fileURL(const QString& path, const QString& root);
    // Those of the paths whose file is reached through a symbolic link, or through something on
    // the way that is not a folder: other code opening them by name would leave the vault. Each
    // folder is opened once. A path refused as text, or whose folder or file is missing or cannot
    // be opened for another reason, is not among them.
    static QSet<QString> linkedPaths(const QSet<QString>& paths, const QString& root);

    // Makes a folder (an absolute path) with any missing folders above it; 0 when it is there
    // afterwards, else the system's error number.
    static int makeFolders(const QString& path);
};

} // namespace kit
