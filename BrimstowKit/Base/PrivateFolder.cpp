/*
 * Creates a folder and then checks what stands at the path, so an existing folder passes the same
 * tests as a new one.
 */
#include "BrimstowKit/Base/PrivateFolder.h"

#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace kit {

int makePrivateFolder(const QString& path, bool followLinks)
{
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is no failure yet: the checks below decide.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return errno;
    struct stat status {};
    if ((followLinks ? ::stat(native.constData(), &status) : ::lstat(native.constData(), &status)) != 0)
        return errno;
    if (!S_ISDIR(status.st_mode))
        return ENOTDIR;
    return followLinks || status.st_uid == ::getuid() ? 0 : EPERM;
}

} // namespace kit
