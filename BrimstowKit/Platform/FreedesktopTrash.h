#pragma once

#include "BrimstowKit/Platform/Trash.h"

namespace kit {

// The freedesktop.org Trash: the home Trash ($XDG_DATA_HOME/Trash) for files on its own volume,
// otherwise the volume's "$topdir/.Trash/$uid" (when an administrator made a sticky ".Trash")
// or "$topdir/.Trash-$uid".
class FreedesktopTrash : public Trash {
public:
    // homeTrash: the home Trash folder; empty means the one the environment names.
    explicit FreedesktopTrash(QString homeTrash = {});

    Lookup folderFor(const QString& path) const override;
    bool contains(const QString& path) const override;

    // The home Trash folder the environment names: $XDG_DATA_HOME/Trash, or
    // ~/.local/share/Trash when XDG_DATA_HOME is unset or not absolute.
    static QString homeTrashFolder();

private:
    QString m_homeTrash;
};

} // namespace kit
