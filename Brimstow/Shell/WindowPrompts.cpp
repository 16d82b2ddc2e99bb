#include "Brimstow/Shell/WindowPrompts.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"
#include "Brimstow/VaultSession/Archive.h"

#include <QCoreApplication>

namespace app {

namespace {

QString text(const char* english)
{
    return QCoreApplication::translate("WindowPrompts", english);
}

} // namespace

AppModel* WindowPrompts::model() const
{
    return m_model;
}

void WindowPrompts::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    if (m_model) {
        for (auto signal :
             {&AppModel::pendingItemDeletionChanged, &AppModel::pendingCameraRemovalChanged,
              &AppModel::pendingRemovalChanged, &AppModel::pendingPermanentDeletionChanged, &AppModel::camerasChanged})
            connect(m_model, signal, this, &WindowPrompts::changed);
    }
    emit modelChanged();
    emit changed();
}

bool WindowPrompts::deletionShown() const
{
    return m_model && m_model->state().pendingItemDeletion.has_value();
}

QString WindowPrompts::deletionTitle() const
{
    const qsizetype count = deletionShown() ? m_model->state().pendingItemDeletion->size() : 0;
    return text("Delete %1 items from the library?").arg(count);
}

bool WindowPrompts::cameraRemovalShown() const
{
    return m_model && m_model->state().pendingCameraRemoval.has_value();
}

QString WindowPrompts::cameraRemovalTitle() const
{
    QString name;
    if (cameraRemovalShown()) {
        const kit::CameraList& cameras = m_model->state().cameraList;
        if (const auto record = cameras.record(*m_model->state().pendingCameraRemoval))
            name = cameras.displayName(*record);
    }
    return text("Unpair “%1”?").arg(name);
}

bool WindowPrompts::removalShown() const
{
    return m_model && m_model->state().pendingRemoval.has_value();
}

bool WindowPrompts::permanentShown() const
{
    return m_model && m_model->state().pendingPermanentDeletion.has_value();
}

QString WindowPrompts::permanentMessage() const
{
    const qsizetype count = permanentShown() ? m_model->state().pendingPermanentDeletion->size() : 0;
    return text("This location has no Trash, so %1 files cannot be recovered after deletion.").arg(count);
}

QString WindowPrompts::unchangeableText(const AppModel& model)
{
    const Archive* vault = model.vault();
    if (vault && vault->isWritable())
        return {};
    QString reason;
    if (!vault)
        reason = text("No vault is chosen.");
    else if (vault->leaseIsOther())
        reason = text("Another computer is using the vault.");
    else if (!vault->reachable())
        reason = text("The vault can't be reached.");
    else
        reason = text("This computer doesn't hold the vault's lease.");
    return text("The vault can't be changed right now.") + QLatin1Char(' ') + reason;
}

bool WindowPrompts::vaultChangeable()
{
    const QString refused = unchangeableText(*m_model);
    if (refused.isEmpty())
        return true;
    emit blocked(refused);
    return false;
}

void WindowPrompts::confirmDeletion()
{
    if (!deletionShown())
        return;
    ItemIDs ids = *m_model->state().pendingItemDeletion;
    if (!vaultChangeable()) {
        m_model->setPendingItemDeletion(std::nullopt);
        return;
    }
    m_model->deleteFromLibrary(std::move(ids), true);
}

void WindowPrompts::cancelDeletion()
{
    if (deletionShown())
        m_model->setPendingItemDeletion(std::nullopt);
}

void WindowPrompts::confirmCameraRemoval()
{
    if (cameraRemovalShown())
        m_model->removeCamera(*m_model->state().pendingCameraRemoval, true);
}

void WindowPrompts::cancelCameraRemoval()
{
    if (cameraRemovalShown())
        m_model->setPendingCameraRemoval(std::nullopt);
}

void WindowPrompts::confirmRemoval()
{
    if (!removalShown())
        return;
    ItemIDs ids = *m_model->state().pendingRemoval;
    if (!vaultChangeable()) {
        m_model->setPendingRemoval(std::nullopt);
        return;
    }
    m_model->removeLocalFiles(std::move(ids), true);
}

void WindowPrompts::cancelRemoval()
{
    if (removalShown())
        m_model->setPendingRemoval(std::nullopt);
}

void WindowPrompts::confirmPermanent()
{
    if (!permanentShown())
        return;
    if (!vaultChangeable()) {
        m_model->setPendingPermanentDeletion(std::nullopt);
        return;
    }
    m_model->deletePermanently();
}

void WindowPrompts::cancelPermanent()
{
    if (permanentShown())
        m_model->setPendingPermanentDeletion(std::nullopt);
}

} // namespace app
