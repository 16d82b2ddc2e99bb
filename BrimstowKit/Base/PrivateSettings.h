#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace kit {

// Files of the user's own that no one else may read: the folders made for them get mode 0700
// and the files mode 0600, whatever the process's umask. Blocking.
class PrivateSettings {
public:
    // Makes the folder and every missing folder above it with mode 0700; folders already there
    // are left as they are. False, with errno set, when one cannot be made.
    static bool makeFolders(const QString& path);
    // makeFolders for a folder of the program's own: when it is there already with a wider mode
    // (made earlier with the umask's mode, or by hand), it gets mode 0700 again.
    static bool makeOwnFolders(const QString& path);

    // Writes one key of an INI settings file, or removes it when `value` is invalid, leaving the
    // file with mode 0600 in a folder made private. Throws an Error when the file cannot be written.
    static void write(const QString& file, const QString& key, const QVariant& value);
    // Writes several keys so, in one go, in the order given.
    static void write(const QString& file, const QList<std::pair<QString, QVariant>>& values);
};

} // namespace kit
