/*
 * Copies one camera file into the vault in two layers: download settles size and path and wraps
 * the session in a chunk reader, then downloadWithReader hands reader and callbacks to
 * PartialFile::receive and sorts what it throws. The session is held through a QPointer that is
 * checked at the start of each read, because it may be destroyed while the download is suspended.
 */
#include "BrimstowKit/Transfer/CameraDownload.h"

#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"
#include "BrimstowKit/Transfer/DownloadErrors.h"
#include "BrimstowKit/Transfer/DownloadTarget.h"
#include "BrimstowKit/Transfer/DownloadYielded.h"
#include "BrimstowKit/Transfer/OutOfSpace.h"
#include "BrimstowKit/Transfer/PartialFile.h"
#include "BrimstowKit/Values/PathText.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QPointer>

#include <exception>

namespace kit::CameraDownload {

QCoro::Task<QString> download(PTPSession& session, ContentFile file, QString vault, std::optional<QString> path,
                              qint64 chunk, std::optional<Lane> lane, Progress progress, ShouldYield shouldYield,
                              Log log, CancellationToken cancel, NameFlush flush)
{
    const QString relative = path ? *path : safePathComponents(file.path);
    // Thrown before PartialFile is involved, so an empty size leaves no partial behind. As this is
    // a coroutine, the caller gets the error on awaiting the task.
    if (file.size == 0)
        throw DownloadBadData(QStringLiteral("Camera reported an empty file size."));
    // Source and size are taken out first, because the reader below moves file into itself.
    std::optional<QString> source = file.downloadSource();
    const uint64_t size = file.size;
    ChunkReader read = [session = QPointer<PTPSession>(&session), file = std::move(file), lane = std::move(lane)](
                           uint64_t offset, uint32_t count, DataSink sink) -> QCoro::Task<uint64_t> {
        // The session was destroyed while the download waited; nothing of it may be touched.
        if (!session)
            throw CancellationError();
        return session->readRange(file, offset, count, lane, std::move(sink));
    };
    // relative serves both as the path in the vault and as the display name, so it is copied, not
    // moved.
    co_return co_await downloadWithReader(std::move(vault), relative, size, std::move(source), std::move(log), relative,
                                          chunk, std::move(progress), std::move(shouldYield), std::move(read),
                                          std::move(cancel), flush);
}

QCoro::Task<QString> downloadWithReader(QString root, QString path, uint64_t size, std::optional<QString> source,
                                        Log log, QString displayName, qint64 chunk, Progress progress,
                                        ShouldYield shouldYield, ChunkReader read, CancellationToken cancel,
                                        NameFlush flush)
{
    PartialFile::CameraWriter writer;
    writer.log = std::move(log);
    writer.displayName = std::move(displayName);
    writer.chunk = chunk;
    writer.progress = std::move(progress);
    writer.shouldYield = std::move(shouldYield);
    writer.read = std::move(read);
    // Kept as a pointer so that the failure can be rethrown by type below and still be given whole
    // to isOutOfSpace.
    std::exception_ptr failure;
    QString written;
    try {
        written = co_await PartialFile::receive(std::move(root), std::move(path), size, std::move(source),
                                                std::move(writer), std::move(cancel), flush);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return written;
    try {
        // Handlers are tried in order, so the errors that pass unchanged stand before
        // std::exception, which would turn those derived from it into write failures. Anything not
        // derived from std::exception matches no handler and leaves as it came.
        std::rethrow_exception(failure);
    } catch (const DownloadTarget::LinkFailed& link) {
        // Unwraps the carried error, so that a camera failure is not reported as one of the vault.
        std::rethrow_exception(link.error);
    } catch (const DownloadYielded&) {
        throw;
    } catch (const ChannelStopped&) {
        throw;
    } catch (const CancellationError&) {
        throw;
    } catch (const DownloadSkip&) {
        throw;
    } catch (const std::exception& other) {
        throw DownloadWriteFailed(isOutOfSpace(failure), errorText(other));
    }
}

} // namespace kit::CameraDownload
