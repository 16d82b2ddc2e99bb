#include "Brimstow/Model/AppModel.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Library/ThumbnailPacks.h"
#include "BrimstowKit/Log/AppLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>

namespace app {

namespace {

// Writes the loose thumbnail file whole, replacing an older one, through a temporary name that
// begins with "." so that a listing of the folder passes over it. Blocking.
void writeThumbnail(const QString& file, const QByteArray& data)
{
    kit::assertMayBlock();
    const QFileInfo info(file);
    const QString folder = info.path();
    if (!QDir().mkpath(folder))
        throw kit::SystemError(QStringLiteral("Cannot make the folder ") + folder + QLatin1Char('.'), EIO);
    const kit::FileDescriptor open(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const kit::DurableWrite::Outcome written = open.isOpen()
        ? kit::DurableWrite::write(open.get(), QFile::encodeName(info.fileName()),
                                   QFile::encodeName(QStringLiteral(".thumbnail-")
                                                     + QUuid::createUuid().toString(QUuid::WithoutBraces)
                                                     + QStringLiteral(".tmp")),
                                   data)
        : kit::DurableWrite::Outcome {kit::DurableWrite::Step::create, errno};
    if (!written.ok())
        throw kit::SystemError(QStringLiteral("Cannot write ") + file + QStringLiteral(": ")
                                   + kit::systemErrorText(written.error) + QLatin1Char('.'),
                               written.error);
}

} // namespace

QCoro::Task<> AppModel::storeThumbnailFile(QByteArray data, kit::CameraItem shot, Archive* vault)
{
    QPointer self(this);
    std::shared_ptr<kit::VaultLibrary> library = vault->library();
    if (!library)
        throw kit::Error(QStringLiteral("The vault has no working copy to keep thumbnails in."));
    auto write = [file = kit::ThumbnailPacks::localFile(shot.key, library->thumbsFolder()), data = std::move(data)] {
        writeThumbnail(file, data);
    };
    co_await kit::offMain(std::move(write));
    if (!self || vault != m_vault.get())
        co_return;
    co_await recordThumbnailInIndex(std::move(shot), vault);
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
            return QString::fromUtf8(error.what());
        }
    };
    if (const std::optional<QString> failure = co_await kit::offMain(std::move(record)))
        kit::appLog(QStringLiteral("Cannot record the thumbnail of"), shot.key + QStringLiteral(" in the vault index:"),
                    *failure);
}

} // namespace app
