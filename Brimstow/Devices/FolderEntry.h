#pragma once

#include <QString>
#include <QVariantMap>

namespace app {

// One place or folder of this computer, identified by its canonical path.
struct FolderEntry {
    enum class Kind { home, volume, network, folder };

    QString id; // the absolute path, "." and ".." resolved, no "/" at the end but for the root
    QString name;
    Kind kind = Kind::folder;
    bool isVault = false; // it held a vault when the entry was made
    bool openable = false;
    QString refusal; // why it cannot be the vault (the user's text); empty when it can

    friend bool operator==(const FolderEntry&, const FolderEntry&) = default;

    // The canonical form of a folder path.
    static QString canonical(const QString& path);
    // What QML reads: id, name, kind ("home", "volume", "network", "folder"), isVault, openable,
    // refusal.
    QVariantMap toVariant() const;
};

} // namespace app
