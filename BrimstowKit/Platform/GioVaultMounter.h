#pragma once

#include "BrimstowKit/Platform/VaultMounter.h"

namespace kit {

// Remounting through GIO/gvfs: the address comes from the mount table (a kernel SMB or NFS
// mount, or a gvfs FUSE folder such as .../gvfs/smb-share:server=nas,share=photos) and
// `gio mount` mounts it again.
class GioVaultMounter : public VaultMounter {
public:
    explicit GioVaultMounter(QString gio = QStringLiteral("gio"),
                             QString mountTable = QStringLiteral("/proc/self/mountinfo"));

    std::optional<QUrl> remountURL(const QString& folder) const override;
    bool mount(const QUrl& url) const override;

private:
    QString m_gio;
    QString m_mountTable;
};

} // namespace kit
