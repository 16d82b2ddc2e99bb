#pragma once

#include "BrimstowKit/PTPSession/DataSink.h"

#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <functional>

namespace kit::CameraDownload {

// What a download reports and asks while it runs, and how it reads the camera, without the
// session itself.
using Log = std::function<void(const QString&)>;
// Bytes of the file now on disk.
using Progress = std::function<void(uint64_t)>;
// Asked between two chunks of a download whether more urgent work waits.
using ShouldYield = std::function<QCoro::Task<bool>()>;
// Reads exactly [offset, offset + count) of a file and hands its bytes to the sink, which runs on
// a worker thread and writes them to the file; returns how many bytes were sent.
using ChunkReader = std::function<QCoro::Task<uint64_t>(uint64_t offset, uint32_t count, DataSink sink)>;
// Whether a download flushes its folder once the file has its final name, so the name survives a
// crash when the download returns, or leaves that flush to its caller (PartialFile::flushName),
// who then does it before anything counts on the file.
enum class NameFlush { now, byCaller };

} // namespace kit::CameraDownload
