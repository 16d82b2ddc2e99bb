/*
 * Judges what stands at a download's name: one check looks the path up and leaves the verdict to
 * the other, while unfinishedMark reads the mark through the parent folder.
 */
#include "BrimstowKit/Transfer/DownloadTarget.h"

#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>

namespace kit {

DownloadTarget DownloadTarget::check(const std::optional<struct ::stat>& status, uint64_t expected)
{
    if (!status)
        return absent();
    const uint64_t size = status->st_size > 0 ? uint64_t(status->st_size) : 0;
    // The type counts too: a symbolic link whose own length equals the expected size is still a
    // conflict.
    if (S_ISREG(status->st_mode) && size == expected)
        return complete();
    return conflict(size);
}

DownloadTarget DownloadTarget::check(const QString& path, uint64_t expected)
{
    assertMayBlock();
    struct ::stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return check(std::nullopt, expected);
    return check(status, expected);
}

DownloadTarget::Mark unfinishedMark(const QString& path)
{
    assertMayBlock();
    const QFileInfo place(path);
    const FileDescriptor folder(
        ::open(QFile::encodeName(place.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be opened proves nothing about the file, so the answer is not none.
    if (!folder.isOpen())
        return DownloadTarget::Mark::unknown;
    return UnfinishedMark::read(folder.get(), QFile::encodeName(place.fileName()));
}

} // namespace kit
