/*
 * Holds the editing state of one camera's name, reading the nickname and placeholder from the
 * model's camera list on demand instead of keeping copies. A draft reaches the model only through
 * edit and then commit.
 */
#include "Brimstow/Devices/NameField.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"

#include "BrimstowKit/CameraLink/CameraCatalog.h"

#include <QUuid>

namespace app {

AppModel* NameField::model() const
{
    return m_model;
}

void NameField::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model)
        connect(m_model, &AppModel::camerasChanged, this, &NameField::recordChanged);
    emit modelChanged();
    // Both texts are looked up in the model, so a new model can change them with no camerasChanged
    // from it.
    emit recordChanged();
}

void NameField::setCamera(const QString& camera)
{
    if (camera == m_camera)
        return;
    m_camera = camera;
    // Ends the edit begun for the former camera, so a late commit cannot give its draft to the new
    // one.
    setEdited(false);
    emit cameraChanged();
    emit recordChanged();
}

QString NameField::nickname() const
{
    if (!m_model)
        return {};
    const std::optional<kit::CameraRecord> record = m_model->cameraList().record(QUuid::fromString(m_camera));
    // No record and no nickname both read as empty, so committing a blank draft over an unset
    // nickname renames nothing.
    return record && record->nickname ? *record->nickname : QString();
}

QString NameField::placeholder() const
{
    if (!m_model)
        return {};
    const std::optional<kit::CameraRecord> record = m_model->cameraList().record(QUuid::fromString(m_camera));
    if (!record)
        return {};
    const std::optional<kit::CameraModel> known = kit::CameraCatalog::model(record->name);
    return known ? known->name : record->name;
}

void NameField::edit()
{
    setEdited(true);
}

void NameField::setEdited(bool edited)
{
    if (edited == m_edited)
        return;
    m_edited = edited;
    emit editedChanged();
}

bool NameField::commit(const QString& draft)
{
    if (!m_edited || !m_model)
        return false;
    // With the nickname "Porch", the draft " Porch " trims to the same name: the edit ends,
    // nothing is renamed and the result is false.
    const QString name = draft.trimmed();
    // A camera unpaired meanwhile keeps no name.
    const bool renames = m_model->cameraList().record(QUuid::fromString(m_camera)) && name != nickname();
    // Still edited while the model renames, so that the field keeps the text as typed.
    if (renames)
        m_model->renameCamera(QUuid::fromString(m_camera), name);
    setEdited(false);
    return renames;
}

} // namespace app
