#pragma once

#include "BrimstowKit/Platform/VaultMounter.h"

#include <QList>

#include <functional>

namespace kit {

// A mounter for tests: a fixed remount address, a fixed mount result, an optional action run
// by a mount (to make the volume's folder appear), and the addresses it was asked to mount.
class FakeVaultMounter : public VaultMounter {
public:
    std::optional<QUrl> address;
    bool mounts = true;
    std::function<void(const QUrl&)> onMount;
    mutable QList<QUrl> mounted;

    std::optional<QUrl> remountURL(const QString&) const override { return address; }

    bool mount(const QUrl& url) const override
    {
        mounted.append(url);
        if (mounts && onMount)
            onMount(url);
        return mounts;
    }
};

} // namespace kit
