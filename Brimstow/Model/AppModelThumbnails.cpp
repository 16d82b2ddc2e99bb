/*
 * Writes a shot's thumbnail to its local file off the main thread, then marks it as local in the
 * vault index. The file comes first, so the index is not told of a picture that was not written.
 * The result speaks for the picture alone: a failed index write is logged and changes nothing for
 * the caller.
 */
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ThumbnailMaking.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Library/ThumbnailPacks.h"
#include "BrimstowKit/Log/AppLog.h"

#include <QPointer>

namespace app {

QCoro::Task<bool> AppModel::storeThumbnailFile(QByteArray data, kit::CameraItem shot, Archive* vault)
{
    QPointer self(this);
    std::shared_ptr<kit::VaultLibrary> library = vault->library();
    if (!library)
        throw kit::Error(QStringLiteral("The vault has no working copy to keep thumbnails in."));
    auto write = [file = kit::ThumbnailPacks::localFile(shot.key, library->thumbsFolder()), data = std::move(data)] {
        return ThumbnailMaking::writePicture(file, data);
    };
    const bool picture = co_await kit::offMain(std::move(write));
    // The model or the vault may have gone during the wait, so self is tested before m_vault is
    // read, and vault is only compared until it proves to be the open one.
    if (picture && self && vault == m_vault.get())
        co_await recordThumbnailInIndex(std::move(shot), vault);
    co_return picture;
}

QCoro::Task<> AppModel::recordThumbnailInIndex(kit::CameraItem shot, Archive* vault)
{
    if (!vault->isWritable())
        co_return;
    std::shared_ptr<kit::VaultLibrary> library = vault->library();
    if (!library)
        co_return;
    auto record = [library, key = shot.key]() -> std::optional<QString> {
        try {
            library->database().markThumbnailLocal(key);
            return std::nullopt;
        } catch (const std::exception& error) {
            return kit::errorText(error);
        }
    };
    if (const std::optional<QString> failure = co_await kit::offMain(std::move(record)))
        kit::appLog(QStringLiteral("Cannot record the thumbnail of"), shot.key + QStringLiteral(" in the vault index:"),
                    *failure);
}

} // namespace app
