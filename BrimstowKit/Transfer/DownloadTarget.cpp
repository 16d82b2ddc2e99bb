#include "BrimstowKit/Transfer/DownloadTarget.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Transfer/PartialFile.h"

#include <QFile>

#include <cerrno>

#include <sys/xattr.h>

namespace kit {

DownloadTarget DownloadTarget::check(const std::optional<struct ::stat>& status, uint64_t expected)
{
    if (!status)
        return absent();
    const uint64_t size = status->st_size > 0 ? uint64_t(status->st_size) : 0;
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

DownloadTarget::Mark DownloadTarget::readMark(int descriptor)
{
    assertMayBlock();
    if (::fgetxattr(descriptor, PartialFile::unfinishedAttribute, nullptr, 0) >= 0)
        return Mark::marked;
    return errno == ENODATA ? Mark::none : Mark::unknown;
}

DownloadTarget::Mark unfinishedMark(const QString& path)
{
    assertMayBlock();
    const QByteArray name = QFile::encodeName(path);
    if (::lgetxattr(name.constData(), PartialFile::unfinishedAttribute, nullptr, 0) >= 0)
        return DownloadTarget::Mark::marked;
    return errno == ENODATA ? DownloadTarget::Mark::none : DownloadTarget::Mark::unknown;
}

} // namespace kit
