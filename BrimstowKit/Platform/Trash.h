#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <variant>

namespace kit {

// Where files go when they are moved to the Trash. On Linux this is the freedesktop.org Trash:
// a folder "files" holding the trashed files and a folder "info" holding one ".trashinfo" file
// per trashed file, which records where it came from and when.
class Trash {
public:
    struct Folder {
        QString files;  // absolute path of the folder that receives the files
        QString info;   // absolute path of the folder that receives their info files
        QString topdir; // the volume's top folder for a volume Trash; empty for the home Trash
        bool operator==(const Folder&) const = default;
    };
    // The volume of the path has no Trash this user may use.
    struct Unsupported {
        bool operator==(const Unsupported&) const = default;
    };
    struct Failed {
        QString message;
        bool operator==(const Failed&) const = default;
    };
    using Lookup = std::variant<Folder, Unsupported, Failed>;

    virtual ~Trash() = default;

    // The Trash folder appropriate for files below the given folder, made when missing.
    virtual Lookup folderFor(const QString& path) const = 0;
    // Whether the path lies in a Trash folder (this user's own, or any volume's), where a vault
    // must not be taken up again.
    virtual bool contains(const QString& path) const = 0;

    // The content of the info file of a file trashed from originalPath (an absolute path).
    static QByteArray infoText(const Folder& folder, const QString& originalPath, const QDateTime& deleted);

    // This user's Trash on this computer.
    static const Trash& standard();
};

} // namespace kit
