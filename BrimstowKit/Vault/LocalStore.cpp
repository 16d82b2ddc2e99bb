#include "BrimstowKit/Vault/LocalStore.h"

#include "BrimstowKit/Vault/Vault.h"

namespace kit {

QCoro::Task<bool> LocalStore::hasVault()
{
    co_return Vault::isVault(m_root);
}

QCoro::Task<VaultFiles::Presence> LocalStore::presence(QString path)
{
    co_return VaultFiles::presence(path, m_root);
}

QCoro::Task<VaultFiles::Disposal> LocalStore::trash(QString path)
{
    co_return VaultFiles::trash(path, m_root, *m_trash);
}

QCoro::Task<> LocalStore::deleteFile(QString path)
{
    VaultFiles::deleteFile(path, m_root);
    co_return;
}

} // namespace kit
