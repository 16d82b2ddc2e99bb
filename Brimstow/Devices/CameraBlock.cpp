/*
 * Answers the questions of one camera's block by reading the model afresh on each call; only the
 * model pointer and the identifier text are kept. The model's signals are joined into the single
 * changed(), so any one of them makes the views read the values again. Most getters and actions
 * rest on active(), which is false without a model and so also guards the pointer.
 */
#include "Brimstow/Devices/CameraBlock.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Values/ByteCountText.h"
#include "Brimstow/Values/Connection.h"
#include "Brimstow/Values/PercentText.h"

#include "BrimstowKit/CameraLink/CameraCatalog.h"

#include "CameraMachine/Models/SetupWords.h"

#include <QUuid>

#include <algorithm>
#include <climits>

namespace app {

namespace {

// The views read the connection as a Status: its enumerators stand in the order of the model's
// kinds, which connection() hands over as they are.
template<CameraBlock::Status status, Connection::Kind kind>
constexpr bool same = int(status) == int(kind);
// connection() hands QML the kind as a plain int, which is read there as a Status. Reordering
// either enum stops the build here instead of showing a wrong status. A kind appended at the end
// is not caught and needs its own entry.
static_assert(same<CameraBlock::Status::Connecting, Connection::Kind::connecting>
              && same<CameraBlock::Status::Waiting, Connection::Kind::waiting>
              && same<CameraBlock::Status::Failed, Connection::Kind::failed>
              && same<CameraBlock::Status::Offline, Connection::Kind::offline>
              && same<CameraBlock::Status::PairingLost, Connection::Kind::pairingLost>
              && same<CameraBlock::Status::Connected, Connection::Kind::connected>);

QUuid identifierOf(const QString& camera)
{
    // Text that is not a UUID gives the null QUuid rather than an error.
    return QUuid::fromString(camera);
}

} // namespace

AppModel* CameraBlock::model() const
{
    return m_model;
}

void CameraBlock::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    // A getter that starts to read other model state needs that state's signal in this list, or
    // the views keep the old value. The braced list also requires all signals to share one
    // signature; a different one needs its own connect().
    if (m_model)
        for (auto signal : {&AppModel::camerasChanged, &AppModel::infoChanged, &AppModel::cardFilesChanged,
                            &AppModel::cardBytesChanged, &AppModel::pairingChanged, &AppModel::setupCameraChanged,
                            &AppModel::connectionStatusChanged, &AppModel::cameraStatesChanged,
                            &AppModel::allowHotspotChanged, &AppModel::networkSetupChanged})
            connect(m_model, signal, this, &CameraBlock::changed);
    emit modelChanged();
    // Emitted without a model too, so the views drop the values of the previous one.
    emit changed();
}

void CameraBlock::setCamera(const QString& camera)
{
    if (camera == m_camera)
        return;
    m_camera = camera;
    emit cameraChanged();
    // The other properties notify through changed() and not cameraChanged(), and they depend on
    // the identifier, so both signals are needed.
    emit changed();
}

bool CameraBlock::paired() const
{
    return m_model && m_model->cameraList().record(identifierOf(m_camera));
}

bool CameraBlock::active() const
{
    if (!m_model)
        return false;
    const std::optional<kit::CameraRecord> record = m_model->cameraList().activeRecord();
    return record && record->identifier == identifierOf(m_camera);
}

bool CameraBlock::inSetup() const
{
    return m_model && m_model->state().setupCamera == identifierOf(m_camera);
}

bool CameraBlock::canSetUpNetwork() const
{
    // paired() must stay first: it is false without a model, which makes the dereference after it
    // valid.
    return paired() && !m_model->state().pairing && !inSetup();
}

QString CameraBlock::description() const
{
    if (!m_model)
        return {};
    const std::optional<kit::CameraRecord> record = m_model->cameraList().record(identifierOf(m_camera));
    if (!record)
        return {};
    const std::optional<kit::CameraModel> known = kit::CameraCatalog::model(record->name);
    const QString name = known ? known->name : record->name;
    // state().info carries no identifier into this test, so without active() another camera's
    // block would show the active camera's firmware.
    if (active() && m_model->state().info)
        //: the camera's model name, then its firmware version
        return tr("%1 · Firmware %2").arg(name, m_model->state().info->firmware);
    return name;
}

QString CameraBlock::cardText() const
{
    if (!active() || m_model->cardFiles() < 1)
        return {};
    // tr() fills %Ln from the count and picks the plural form, which leaves %1 to arg(): 12 files
    // read "12 files · " and then the size.
    return tr("%Ln files · %1", nullptr, m_model->cardFiles()).arg(byteCountText(m_model->cardBytes()));
}

bool CameraBlock::hasBattery() const
{
    if (!m_model)
        return false;
    const std::optional<kit::CameraRecord> record = m_model->cameraList().record(identifierOf(m_camera));
    return record && record->battery;
}

int CameraBlock::batteryPercent() const
{
    if (!hasBattery())
        return 0;
    // hasBattery() has just confirmed the model, the record and its battery, so neither optional
    // is empty here.
    const int64_t percent = m_model->cameraList().record(identifierOf(m_camera))->battery->percent;
    // Clamped before narrowing: 3000000000 becomes 2147483647 instead of wrapping to a negative
    // number. The value is not limited to 0 to 100.
    return int(std::clamp<int64_t>(percent, INT_MIN, INT_MAX));
}

QString CameraBlock::batteryText() const
{
    if (!hasBattery())
        return {};
    return percentText(batteryPercent());
}

int CameraBlock::charging() const
{
    if (!hasBattery())
        return int(Charge::Unknown);
    const std::optional<bool> plugged = m_model->cameraList().record(identifierOf(m_camera))->battery->pluggedIn;
    // Unknown covers two cases: no reading at all, and a reading that does not say whether the
    // camera is plugged in.
    if (!plugged)
        return int(Charge::Unknown);
    return int(*plugged ? Charge::Charging : Charge::NotCharging);
}

int CameraBlock::connection() const
{
    return int(active() ? m_model->connectionStatus().kind : Connection::Kind::offline);
}

int CameraBlock::presence() const
{
    if (!m_model)
        return int(Presence::NotKnown);
    // Presence is asked for by identifier, so unlike the connection it does not depend on the
    // camera being active.
    const std::optional<bool> on = m_model->presence(identifierOf(m_camera));
    if (!on)
        return int(Presence::NotKnown);
    return int(*on ? Presence::On : Presence::Off);
}

bool CameraBlock::hotspot() const
{
    return active() && m_model->usingCameraHotspot();
}

ConnectionSteps CameraBlock::steps() const
{
    if (!m_model)
        return {};
    // For camera B while A is active, this gives offline, B's own presence and no hotspot, so A's
    // connection never shows in B's steps.
    return {active() ? m_model->connectionStatus() : Connection::offline(), m_model->presence(identifierOf(m_camera)),
            hotspot()};
}

QStringList CameraBlock::stepStates() const
{
    return steps().stateNames();
}

bool CameraBlock::cameraPulsing() const
{
    return steps().cameraPulsing();
}

QString CameraBlock::wifiSymbol() const
{
    return steps().wifiSymbol();
}

QString CameraBlock::statusText() const
{
    return steps().statusText();
}

QStringList CameraBlock::stepTexts() const
{
    return ConnectionSteps::stepTexts();
}

void CameraBlock::switchTo()
{
    if (m_model)
        m_model->chooseCamera(identifierOf(m_camera));
}

void CameraBlock::setUpNetwork()
{
    // Tested again at the call, since QML can invoke this whatever the button last showed.
    if (canSetUpNetwork())
        m_model->startNetworkSetup(identifierOf(m_camera));
}

void CameraBlock::unpair()
{
    if (m_model)
        m_model->removeCamera(identifierOf(m_camera), false);
}

void CameraBlock::connectionAction()
{
    // Connecting and disconnecting below take no identifier, so without this test another camera's
    // block would act on the active one.
    if (!active())
        return;
    // The status is read at the time of the press, so the action fits the current state even if
    // the button was drawn for an earlier one.
    switch (m_model->connectionStatus().kind) {
    case Connection::Kind::connecting:
    case Connection::Kind::waiting:
    case Connection::Kind::connected:
        m_model->disconnectActiveCamera();
        return;
    case Connection::Kind::failed:
    case Connection::Kind::offline:
        m_model->connectPreviewCamera();
        return;
    case Connection::Kind::pairingLost:
        m_model->pairAgain(identifierOf(m_camera));
        return;
    }
}

void CameraBlock::cancelSetup()
{
    // The cancel input names no camera, so only the block of the camera in setup may post it.
    if (inSetup())
        m_model->setup().post(QString::fromUtf8(machine::SetupWords::Inputs::cancel));
}

} // namespace app
