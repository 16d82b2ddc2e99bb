#pragma once

#include "BrimstowKit/Vault/VaultFiles.h"

#include <QString>

#include <QCoroTask>

namespace kit {

// A vault's file store as the disposal of downloaded files sees it. presence and trash never
// throw: their problems are unknown and failed. The store must outlive every operation on it.
class VaultStore {
public:
    virtual ~VaultStore() = default;

    // Whether the store holds a vault: its manifest decodes with the current format.
    virtual QCoro::Task<bool> hasVault() = 0;
    virtual QCoro::Task<VaultFiles::Presence> presence(QString path) = 0;
    // Moves the file to the store's Trash; noTrash (the file untouched) when it has none.
    virtual QCoro::Task<VaultFiles::Disposal> trash(QString path) = 0;
    // Removes the file for good; a failure throws.
    virtual QCoro::Task<> deleteFile(QString path) = 0;
};

} // namespace kit
