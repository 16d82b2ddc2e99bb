#include "BrimstowKit/Vault/UnfinishedMark.h"

#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/xattr.h>

namespace kit::UnfinishedMark {

State read(int descriptor)
{
    assertMayBlock();
    if (::fgetxattr(descriptor, attribute, nullptr, 0) >= 0)
        return State::marked;
    // EOPNOTSUPP is ENOTSUP's other name on Linux; both are named for the systems that differ.
    if (errno == ENODATA || errno == ENOTSUP || errno == EOPNOTSUPP)
        return State::none;
    return State::unknown;
}

State read(int folder, const QByteArray& name)
{
    assertMayBlock();
    const FileDescriptor file(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen())
        return State::unknown;
    return read(file.get());
}

} // namespace kit::UnfinishedMark
