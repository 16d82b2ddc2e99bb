#pragma once

#include "Brimstow/Transfers/Transfers.h"

#include <QPointer>

#include <memory>

namespace app {

class AppModel;

// The application's vault upkeep: once the vault is writable, the shots recorded under a paired
// camera's identifier move to its key; once it has been checked, the thumbnail maker starts again
// from the beginning, so that what waited for the check is made. The model is made after its
// services, so it is handed in through `model` once it exists. Main thread.
class VaultUpkeep final : public Transfers {
public:
    explicit VaultUpkeep(std::shared_ptr<QPointer<AppModel>> model) : m_model(std::move(model)) {}

    void vaultWritable() override;
    void vaultChecked() override;

private:
    std::shared_ptr<QPointer<AppModel>> m_model;
};

} // namespace app
