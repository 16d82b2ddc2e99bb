/*
 * Reads the folder from the model's vault on each call and hands a new choice back to the model.
 * use() emits nothing itself: current is reread when the model signals vaultReplaced.
 */
#include "Brimstow/Devices/VaultFolderChoice.h"

#include "Brimstow/Devices/FolderEntry.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/VaultSession/Archive.h"

#include <variant>

namespace app {

void VaultFolderChoice::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model)
        connect(m_model, &AppModel::vaultReplaced, this, &VaultFolderChoice::currentChanged);
    emit modelChanged();
    emit currentChanged();
}

QString VaultFolderChoice::current() const
{
    const Archive* vault = m_model ? m_model->vault() : nullptr;
    if (!vault)
        return {};
    // Gives null when the vault's place is not a local folder, which then reads as empty, just
    // like no vault.
    const auto* folder = std::get_if<kit::AppDatabase::Folder>(&vault->place());
    return folder ? FolderEntry::canonical(folder->path) : QString();
}

void VaultFolderChoice::use(const QString& folder)
{
    if (m_model && !folder.isEmpty())
        m_model->useVaultFolder(folder);
}

AppModel* VaultFolderChoice::model() const
{
    return m_model;
}

} // namespace app
