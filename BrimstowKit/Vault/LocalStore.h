#pragma once

#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Vault/VaultStore.h"

namespace kit {

// The store of a folder vault: the safe file operations of VaultFiles on its folder, run on the
// worker pool.
class LocalStore : public VaultStore {
public:
    // root: the vault folder (Vault::root()).
    explicit LocalStore(QString root, const Trash& trash = Trash::standard()) : m_root(std::move(root)), m_trash(&trash)
    {
    }
    explicit LocalStore(const Vault& vault, const Trash& trash = Trash::standard()) : LocalStore(vault.root(), trash) {}

    const QString& root() const noexcept { return m_root; }

    QCoro::Task<bool> hasVault() override;
    QCoro::Task<VaultFiles::Presence> presence(QString path) override;
    QCoro::Task<VaultFiles::Disposal> trash(QString path) override;
    QCoro::Task<> deleteFile(QString path) override;

private:
    QString m_root;
    const Trash* m_trash;
};

} // namespace kit
