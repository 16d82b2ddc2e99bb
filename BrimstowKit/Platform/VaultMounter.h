#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace kit {

// Finds out how the network volume of a folder can be mounted again, and mounts it.
class VaultMounter {
public:
    virtual ~VaultMounter() = default;

    // The server address by which the folder's network volume can be mounted again, or none
    // for a local volume or one whose address cannot be told.
    virtual std::optional<QUrl> remountURL(const QString& folder) const = 0;
    // Mounts the address without asking for a user or password; true when it was mounted.
    // Blocks until the mount is done.
    virtual bool mount(const QUrl& url) const = 0;

    // The mounter of this computer.
    static const VaultMounter& standard();
};

} // namespace kit
