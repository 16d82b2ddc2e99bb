/*
 * Passes each vault event on to the model, or does nothing while there is none.
 */
#include "Brimstow/Transfers/VaultUpkeep.h"

#include "Brimstow/Model/AppModel.h"

#include "BrimstowKit/Async/Spawn.h"

namespace app {

namespace {

QCoro::Task<> moveShots(QPointer<AppModel> model)
{
    // The model may have gone by the time the task runs.
    if (model)
        co_await model->moveShotsToCameraKeys();
}

} // namespace

void VaultUpkeep::vaultWritable()
{
    if (*m_model)
        kit::spawn(moveShots, *m_model);
}

void VaultUpkeep::vaultChecked()
{
    if (AppModel* model = *m_model)
        model->startThumbnailMaker();
}

} // namespace app
