#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/PTPSession/Lane.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Transfer/DownloadCallbacks.h"
#include "BrimstowKit/Values/ContentFile.h"

#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <optional>

namespace kit {

// Copying one whole camera file into the vault: the session reads it chunk by chunk, a
// PartialFile writes it, and failures are sorted into what the download queue tells apart.
namespace CameraDownload {

// Copies one whole file of `session` into the vault folder `vault` (Vault::root()) at `path`
// (default: its card path made safe) in chunks of `chunk` bytes, resuming a partial of the same
// file, and returns the complete file's path. `progress` gets the bytes on disk; between chunks
// `shouldYield` may stop the download with DownloadYielded, leaving a resumable partial. A camera or transport failure
// reaches the caller unchanged, a refusal as DownloadBadData, a vault-side failure as
// DownloadWriteFailed; the DownloadSkip errors, ChannelStopped and CancellationError pass.
// `flush` says who flushes the folder once the file has its final name.
QCoro::Task<QString> download(PTPSession& session, ContentFile file, QString vault, std::optional<QString> path,
                              qint64 chunk, std::optional<Lane> lane, Progress progress, ShouldYield shouldYield,
                              Log log, CancellationToken cancel = {}, NameFlush flush = NameFlush::now);
// The same write and error mapping with every input given by the caller, the chunk reader
// included; `root` is the vault folder (Vault::root()).
QCoro::Task<QString> downloadWithReader(QString root, QString path, uint64_t size, std::optional<QString> source,
                                        Log log, QString displayName, qint64 chunk, Progress progress,
                                        ShouldYield shouldYield, ChunkReader read, CancellationToken cancel = {},
                                        NameFlush flush = NameFlush::now);

} // namespace CameraDownload

} // namespace kit
