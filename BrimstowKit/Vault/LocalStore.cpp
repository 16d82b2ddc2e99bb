/*
 * Runs each operation on a folder vault as one blocking call on a worker through offMain. The work
 * captures copies of the root and path, not the store itself.
 */
#include "BrimstowKit/Vault/LocalStore.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Vault/Vault.h"

namespace kit {

QCoro::Task<bool> LocalStore::hasVault()
{
    auto work = [root = m_root] { return Vault::isVault(root); };
    co_return co_await offMain(std::move(work));
}

QCoro::Task<VaultFiles::Presence> LocalStore::presence(QString path)
{
    auto work = [root = m_root, path] { return VaultFiles::presence(path, root); };
    co_return co_await offMain(std::move(work));
}

QCoro::Task<VaultFiles::Disposal> LocalStore::trash(QString path)
{
    // Only the pointer is copied, so the Trash object must outlive the task.
    auto work = [root = m_root, path, trash = m_trash] { return VaultFiles::trash(path, root, *trash); };
    co_return co_await offMain(std::move(work));
}

QCoro::Task<> LocalStore::deleteFile(QString path)
{
    auto work = [root = m_root, path] { VaultFiles::deleteFile(path, root); };
    co_await offMain(std::move(work));
}

} // namespace kit
