#include "BrimstowKit/Transfer/PartialFile.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"
#include "BrimstowKit/PTPSession/OperationRefused.h"
#include "BrimstowKit/Transfer/DownloadErrors.h"
#include "BrimstowKit/Transfer/DownloadTarget.h"
#include "BrimstowKit/Transfer/DownloadYielded.h"
#include "BrimstowKit/Transfer/FileWriteError.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace kit {

namespace {

// Attribute values longer than this cannot be read and count as absent.
constexpr size_t attributeBuffer = 1024;

std::optional<QString> readAttribute(int descriptor, const char* attribute)
{
    char buffer[attributeBuffer];
    const ssize_t length = ::fgetxattr(descriptor, attribute, buffer, sizeof buffer);
    if (length < 0)
        return std::nullopt;
    return QString::fromUtf8(buffer, qsizetype(length));
}

std::optional<uint64_t> parseKept(const QString& text)
{
    QStringView digits(text);
    if (digits.startsWith(u'+'))
        digits = digits.mid(1);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const uint64_t value = digits.toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

uint64_t sizeOf(const struct ::stat& status)
{
    return status.st_size > 0 ? uint64_t(status.st_size) : 0;
}

// A download's file once opened: its folder, names, and either the file to write or the news
// that the final name already holds it.
struct Opened {
    std::optional<VaultFiles::Anchor> anchor;
    QString finalPath;
    QString sideName;
    bool complete = false;
    PartialFile file;
};

Opened openTarget(const QString& root, const QString& path, uint64_t expected, const std::optional<QString>& source)
{
    Opened opened;
    opened.anchor.emplace(VaultFiles::anchor(path, root, true));
    const VaultFiles::Anchor& anchor = *opened.anchor;
    opened.finalPath = QDir::cleanPath(root + u'/' + VaultFiles::checkedParts(path).join(u'/'));
    opened.sideName = UnfinishedMark::sideName(anchor.name());
    const QString sidePath = UnfinishedMark::sideName(opened.finalPath);

    const auto status = anchor.stat();
    if (const auto* found = std::get_if<struct ::stat>(&status)) {
        const DownloadTarget target = DownloadTarget::check(*found, expected);
        if (target.kind != DownloadTarget::Kind::complete)
            throw DownloadConflict(opened.finalPath, target.size, expected);
        // The right size is not enough: a file still marked unfinished is someone's partial.
        const FileDescriptor existing(::openat(anchor.folder(), QFile::encodeName(anchor.name()).constData(),
                                               O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        if (existing.isOpen() && UnfinishedMark::read(existing.get()) == UnfinishedMark::State::none) {
            opened.complete = true;
            return opened;
        }
        throw DownloadConflict(opened.finalPath, expected, expected);
    }

    FileDescriptor file(::openat(anchor.folder(), QFile::encodeName(opened.sideName).constData(),
                                 O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file.isOpen()) {
        const int error = errno;
        throw ProtocolError(QStringLiteral("Cannot create ") + opened.sideName + QStringLiteral(": ")
                            + systemErrorText(error) + u'.');
    }
    // A side file with a second name could be written through that name by someone else.
    struct ::stat sideStatus {};
    if (::fstat(file.get(), &sideStatus) != 0 || !S_ISREG(sideStatus.st_mode) || sideStatus.st_nlink != 1)
        throw DownloadConflict(sidePath, 0, expected);
    const uint64_t offset = PartialFile::resumeOffset(file.get(), source);
    try {
        PartialFile::prepare(file.get(), offset, source);
    } catch (...) {
        throw DownloadConflict(sidePath, 0, expected);
    }
    const off_t position = ::lseek(file.get(), 0, SEEK_CUR);
    opened.file.start = position > 0 ? uint64_t(position) : 0;
    opened.file.tracked = source.has_value();
    opened.file.handle = std::move(file);
    return opened;
}

// After a failed write: a side file stays for a resume only when some of its bytes are durable
// (kept above 0, from this run or an earlier one). Bytes streamed since are no resume point, so
// a file with nothing kept is removed, empty or not.
void removeUnlessKept(int folder, const QString& sideName, int descriptor)
{
    struct ::stat status {};
    if (::fstat(descriptor, &status) != 0)
        return;
    const std::optional<QString> keptText = readAttribute(descriptor, PartialFile::keptAttribute);
    const std::optional<uint64_t> kept = keptText ? parseKept(*keptText) : std::nullopt;
    if (status.st_size == 0 || kept.value_or(0) == 0)
        ::unlinkat(folder, QFile::encodeName(sideName).constData(), 0);
}

void complete(Opened& opened, const QString& path, uint64_t expected, const CancellationToken& cancel)
{
    PartialFile& file = opened.file;
    if (DurableWrite::flush(file.descriptor()) != 0)
        throw ProtocolError(QStringLiteral("Cannot flush ") + path + QStringLiteral(" to disk."));
    struct ::stat status {};
    if (::fstat(file.descriptor(), &status) != 0 || sizeOf(status) != expected)
        throw ProtocolError(QStringLiteral("The written file size does not match."));
    cancel.throwIfCancelled();
    ::fremovexattr(file.descriptor(), PartialFile::keptAttribute);
    ::fremovexattr(file.descriptor(), PartialFile::sourceAttribute);
    if (::close(file.handle.release()) != 0)
        throw FileWriteError(QStringLiteral("close"), path, errno);
    const int folder = opened.anchor->folder();
    PartialFile::publish(folder, opened.sideName, opened.anchor->name(), opened.finalPath, expected);
    // The new name itself must survive a crash, or the finished file would vanish with it.
    if (DurableWrite::flush(folder) != 0)
        throw ProtocolError(QStringLiteral("Cannot flush ") + path + QStringLiteral(" to disk."));
}

// One chunk's bytes as the sink writes them on the worker thread: never more than asked for,
// and a write failure remembered (not thrown) so that the camera's transaction still runs to
// its end and the command channel stays in step.
struct ChunkWrite {
    int descriptor = -1;
    uint64_t offset = 0;
    uint64_t room = 0;
    uint64_t written = 0;
    int error = 0;
};

DataSink sinkFor(std::shared_ptr<ChunkWrite> chunk)
{
    return [chunk](QByteArrayView piece) {
        if (chunk->error != 0)
            return;
        const char* data = piece.data();
        uint64_t left = std::min(uint64_t(piece.size()), chunk->room - chunk->written);
        while (left > 0) {
            const ssize_t done = ::pwrite(chunk->descriptor, data, size_t(left), off_t(chunk->offset + chunk->written));
            if (done < 0) {
                if (errno == EINTR)
                    continue;
                chunk->error = errno;
                return;
            }
            data += done;
            left -= uint64_t(done);
            chunk->written += uint64_t(done);
        }
    };
}

} // namespace

uint64_t PartialFile::resumeOffset(int descriptor, const std::optional<QString>& source)
{
    assertMayBlock();
    if (!source)
        return 0;
    const std::optional<QString> recorded = readAttribute(descriptor, sourceAttribute);
    if (!recorded || *recorded != *source)
        return 0;
    const std::optional<QString> keptText = readAttribute(descriptor, keptAttribute);
    const std::optional<uint64_t> kept = keptText ? parseKept(*keptText) : std::nullopt;
    if (!kept)
        return 0;
    struct ::stat status {};
    if (::fstat(descriptor, &status) != 0)
        return 0;
    return std::min(sizeOf(status), *kept);
}

void PartialFile::prepare(int descriptor, uint64_t offset, const std::optional<QString>& source)
{
    assertMayBlock();
    if (::ftruncate(descriptor, off_t(offset)) != 0)
        throw ProtocolError(systemErrorText(errno));
    if (source) {
        writeMark(descriptor, keptAttribute, QString::number(offset));
        writeMark(descriptor, sourceAttribute, *source);
    } else {
        ::fremovexattr(descriptor, keptAttribute);
        ::fremovexattr(descriptor, sourceAttribute);
    }
    if (::lseek(descriptor, off_t(offset), SEEK_SET) < 0)
        throw ProtocolError(systemErrorText(errno));
}

void PartialFile::writeMark(int descriptor, const char* attribute, const QString& value)
{
    assertMayBlock();
    const QByteArray bytes = value.toUtf8();
    if (::fsetxattr(descriptor, attribute, bytes.constData(), size_t(bytes.size()), 0) != 0) {
        const int error = errno;
        throw ProtocolError(QStringLiteral("Cannot record ") + QLatin1String(attribute)
                            + QStringLiteral(" on an unfinished download: ") + systemErrorText(error) + u'.');
    }
}

void PartialFile::checkpoint(uint64_t offset) const
{
    assertMayBlock();
    if (!tracked)
        return;
    if (DurableWrite::flush(descriptor()) != 0)
        throw ProtocolError(QStringLiteral("Cannot flush an unfinished download to disk."));
    writeMark(descriptor(), keptAttribute, QString::number(offset));
}

void PartialFile::publish(int folder, const QString& sideName, const QString& finalName, const QString& finalPath,
                          uint64_t expected)
{
    assertMayBlock();
    const QByteArray side = QFile::encodeName(sideName);
    const QByteArray name = QFile::encodeName(finalName);
    // Linked where the file system can, else renamed; both fail rather than replace a file that
    // appeared at the final name meanwhile. Once linked, the side name's removal may fail
    // without harm: the file is complete under its final name.
    if (::linkat(folder, side.constData(), folder, name.constData(), 0) == 0) {
        ::unlinkat(folder, side.constData(), 0);
        return;
    }
    const int error = DurableWrite::renameNoReplace(folder, side, folder, name);
    if (error == 0)
        return;
    struct ::stat status {};
    const bool standing = ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (error == EEXIST || standing)
        throw DownloadConflict(finalPath, standing ? sizeOf(status) : 0, expected);
    throw ProtocolError(QStringLiteral("Cannot name ") + finalPath + QStringLiteral(": ") + systemErrorText(error)
                        + u'.');
}

QCoro::Task<> PartialFile::copyFromCamera(PartialFile& file, uint64_t expected, CameraWriter writer,
                                          CancellationToken cancel)
{
    if (file.start > 0) {
        if (writer.log)
            writer.log(
                QStringLiteral("Resuming %1 at %2 of %3 bytes.").arg(writer.displayName).arg(file.start).arg(expected));
        if (writer.progress)
            writer.progress(file.start);
    }
    // A read's count travels as 32 bits.
    const uint64_t chunkSize = uint64_t(std::clamp<qint64>(writer.chunk, 1, 0xffffffff));
    uint64_t position = file.start;
    uint64_t lastCheckpoint = file.start;
    std::exception_ptr failure;
    try {
        while (position < expected) {
            cancel.throwIfCancelled();
            if (position != file.start && writer.shouldYield) {
                const bool yield = co_await writer.shouldYield();
                if (yield)
                    throw DownloadYielded();
            }

            const auto count = uint32_t(std::min(expected - position, chunkSize));
            auto chunk = std::make_shared<ChunkWrite>();
            chunk->descriptor = file.descriptor();
            chunk->offset = position;
            chunk->room = count;
            uint64_t received = 0;
            std::exception_ptr readFailure;
            DataSink sink = sinkFor(chunk);
            try {
                received = co_await writer.read(position, count, std::move(sink));
            } catch (...) {
                readFailure = std::current_exception();
            }
            if (readFailure) {
                try {
                    std::rethrow_exception(readFailure);
                } catch (const ChannelStopped&) {
                    throw;
                } catch (const OperationRefused& refused) {
                    throw DownloadBadData(refused.message());
                } catch (...) {
                    throw DownloadTarget::LinkFailed(std::current_exception());
                }
            }
            // Camera bytes are untrusted: nothing, or more than asked for, is no chunk of this file.
            if (received == 0 || received > count)
                throw DownloadBadData(QStringLiteral("Invalid download chunk at offset %1.").arg(position));
            if (chunk->error != 0)
                throw FileWriteError(QStringLiteral("write"), writer.displayName, chunk->error);
            position += received;
            if (writer.progress)
                writer.progress(position);
            if (position - lastCheckpoint >= checkpointInterval && position < expected) {
                auto checkpointing = [target = &file, position] { target->checkpoint(position); };
                co_await offMain(std::move(checkpointing));
                lastCheckpoint = position;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // What is on disk so far is kept for a resume; the first error is the one reported.
        if (position > lastCheckpoint) {
            try {
                auto checkpointing = [target = &file, position] { target->checkpoint(position); };
                co_await offMain(std::move(checkpointing));
            } catch (...) {
            }
        }
        std::rethrow_exception(failure);
    }
}

QCoro::Task<QString> PartialFile::receive(QString root, QString path, uint64_t expected, std::optional<QString> source,
                                          CameraWriter writer, CancellationToken cancel)
{
    Writer write = [expected, writer = std::move(writer), cancel](PartialFile& file) {
        return copyFromCamera(file, expected, writer, cancel);
    };
    co_return co_await receiveWith(std::move(root), std::move(path), expected, std::move(source), std::move(write),
                                   std::move(cancel));
}

QCoro::Task<QString> PartialFile::receive(QString root, QString path, uint64_t expected, Writer writer,
                                          CancellationToken cancel)
{
    std::optional<QString> untracked;
    co_return co_await receiveWith(std::move(root), std::move(path), expected, std::move(untracked), std::move(writer),
                                   std::move(cancel));
}

QCoro::Task<QString> PartialFile::receiveWith(QString root, QString path, uint64_t expected,
                                              std::optional<QString> source, Writer writer, CancellationToken cancel)
{
    auto opening = [root, path, expected, source] { return openTarget(root, path, expected, source); };
    Opened opened = co_await offMain(std::move(opening));
    if (opened.complete)
        co_return opened.finalPath;

    std::exception_ptr failure;
    try {
        co_await writer(opened.file);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        auto cleaning = [target = &opened] {
            removeUnlessKept(target->anchor->folder(), target->sideName, target->file.descriptor());
        };
        co_await offMain(std::move(cleaning));
        std::rethrow_exception(failure);
    }
    auto completing = [target = &opened, path, expected, cancel] { complete(*target, path, expected, cancel); };
    co_await offMain(std::move(completing));
    co_return opened.finalPath;
}

} // namespace kit
