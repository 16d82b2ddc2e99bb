/*
 * Turns the optional pairing in the model's state into a step number and one text for QML, and
 * button presses into calls on the model or words posted to its pairing runner. Nothing is cached:
 * a press does not alter the row directly, which rereads the state when the model signals a
 * change.
 */
#include "Brimstow/Devices/PairingRow.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/Runners/SystemPrimitives.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Values/PairingStep.h"
#include "Brimstow/Values/UserError.h"

#include "BrimstowKit/CameraLink/CameraCatalog.h"

#include "CameraMachine/Models/PairingWords.h"

namespace app {

namespace {

// step() hands the model's pairing kind over as a Step, one past None.
template<PairingRow::Step step, PairingStep::Kind kind>
constexpr bool follows = int(step) == int(kind) + 1;
// The shift leaves 0 for None, so searching has to be 0 in the model; an order changed on one side
// only fails to build.
static_assert(follows<PairingRow::Step::Searching, PairingStep::Kind::searching>
              && follows<PairingRow::Step::Confirming, PairingStep::Kind::confirming>
              && follows<PairingRow::Step::Found, PairingStep::Kind::found>
              && follows<PairingRow::Step::Failed, PairingStep::Kind::failed>
              && follows<PairingRow::Step::StaleBond, PairingStep::Kind::staleBond>);

} // namespace

AppModel* PairingRow::model() const
{
    return m_model;
}

void PairingRow::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        connect(m_model, &AppModel::pairingChanged, this, &PairingRow::changed);
        // canStart depends on the vault rather than on the pairing, so without this connection its
        // bindings would go stale when the vault is replaced.
        connect(m_model, &AppModel::vaultReplaced, this, &PairingRow::changed);
    }
    emit modelChanged();
    emit changed();
}

int PairingRow::step() const
{
    if (!m_model || !m_model->state().pairing)
        return int(Step::None);
    // found, 2 in the model, becomes Found, 3.
    return int(m_model->state().pairing->kind) + 1;
}

QString PairingRow::detail() const
{
    if (!m_model || !m_model->state().pairing)
        return {};
    const PairingStep& pairing = *m_model->state().pairing;
    switch (pairing.kind) {
    case PairingStep::Kind::found: {
        // The text is used as the catalogue key here; a camera the catalogue does not know keeps
        // that text as its name.
        const std::optional<kit::CameraModel> known = kit::CameraCatalog::model(pairing.text);
        return known ? known->name : pairing.text;
    }
    case PairingStep::Kind::failed:
        return pairing.text;
    case PairingStep::Kind::staleBond:
        return tr("This computer still has the camera's old pairing. In the Bluetooth settings, remove the device "
                  "%1, then try again.")
            .arg(pairing.text);
    // Listed rather than left to a default, so that the compiler can warn about a kind added
    // later.
    case PairingStep::Kind::searching:
    case PairingStep::Kind::confirming:
        return {};
    }
    return {};
}

bool PairingRow::canStart() const
{
    return m_model && m_model->vault();
}

void PairingRow::start()
{
    // Tested again because QML can call this whatever its button's state; it also rules out a null
    // model.
    if (canStart())
        m_model->startPairing();
}

void PairingRow::confirm()
{
    if (m_model)
        m_model->pairingRunner().post(QString::fromUtf8(machine::PairingWords::Inputs::confirm));
}

void PairingRow::cancel()
{
    if (m_model)
        m_model->pairingRunner().post(QString::fromUtf8(machine::PairingWords::Inputs::cancel));
}

void PairingRow::openBluetoothSettings()
{
    if (!m_model)
        return;
    // The optional holds the failure, so an empty one means the page was opened.
    if (const std::optional<QString> failure =
            SystemPrimitives::openSettings(SystemPrimitives::SettingsPage::bluetooth))
        m_model->showError(UserError(*failure));
}

} // namespace app
