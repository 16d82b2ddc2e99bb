#include "BrimstowKit/Base/DurableWrite.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <cerrno>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace kit {

int DurableWrite::writeAll(int descriptor, const char* data, std::size_t size)
{
    assertMayBlock();
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;
        data += written;
        size -= std::size_t(written);
    }
    return 0;
}

int DurableWrite::flush(int descriptor)
{
    assertMayBlock();
    while (::fsync(descriptor) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

int DurableWrite::renameNoReplace(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to)
{
    assertMayBlock();
    if (::renameat2(fromFolder, from.constData(), toFolder, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // A file system without the flag: a hard link under the new name, then the old name removed
    // (a link never replaces either).
    if (::linkat(fromFolder, from.constData(), toFolder, to.constData(), 0) != 0)
        return errno;
    if (::unlinkat(fromFolder, from.constData(), 0) != 0) {
        const int error = errno;
        ::unlinkat(toFolder, to.constData(), 0);
        return error;
    }
    return 0;
}

DurableWrite::Outcome DurableWrite::write(int folder, const QByteArray& name, const QByteArray& temporary,
                                          const Fill& fill, bool replace, mode_t mode)
{
    assertMayBlock();
    const int file =
        ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (file < 0)
        return {Step::create, errno};
    Outcome outcome;
    if (const int error = fill(file); error != 0)
        outcome = {Step::fill, error};
    else if (const int error = flush(file); error != 0)
        outcome = {Step::flush, error};
    if (::close(file) != 0 && outcome.ok() && errno != EINTR)
        outcome = {Step::flush, errno};
    if (outcome.ok()) {
        const int error = replace
            ? (::renameat(folder, temporary.constData(), folder, name.constData()) == 0 ? 0 : errno)
            : renameNoReplace(folder, temporary, folder, name);
        if (error != 0)
            outcome = {Step::rename, error};
    }
    if (!outcome.ok()) {
        ::unlinkat(folder, temporary.constData(), 0);
        return outcome;
    }
    // The rename is durable only once the folder is flushed too.
    if (const int error = flush(folder); error != 0)
        return {Step::flushFolder, error};
    return {};
}

DurableWrite::Outcome DurableWrite::write(int folder, const QByteArray& name, const QByteArray& temporary,
                                          const QByteArray& bytes, bool replace, mode_t mode)
{
    assertMayBlock();
    return write(
        folder, name, temporary,
        [&bytes](int descriptor) { return writeAll(descriptor, bytes.constData(), std::size_t(bytes.size())); },
        replace, mode);
}

DurableWrite::Batch::~Batch()
{
    for (std::size_t i = m_named; i < m_pending.size(); ++i)
        ::unlinkat(m_folder, m_pending[i].first.constData(), 0);
}

int DurableWrite::Batch::add(const QByteArray& name, const QByteArray& temporary, const QByteArray& bytes, mode_t mode)
{
    assertMayBlock();
    const int file =
        ::openat(m_folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (file < 0)
        return errno;
    int error = writeAll(file, bytes.constData(), std::size_t(bytes.size()));
    if (::close(file) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0) {
        ::unlinkat(m_folder, temporary.constData(), 0);
        return error;
    }
    m_pending.emplace_back(temporary, name);
    return 0;
}

DurableWrite::Outcome DurableWrite::Batch::commit()
{
    assertMayBlock();
    if (m_named == m_pending.size())
        return {};
    while (::syncfs(m_folder) != 0) {
        if (errno != EINTR)
            return {Step::flush, errno};
    }
    for (; m_named < m_pending.size(); ++m_named) {
        const auto& [temporary, name] = m_pending[m_named];
        if (::renameat(m_folder, temporary.constData(), m_folder, name.constData()) != 0)
            return {Step::rename, errno};
    }
    if (const int error = flush(m_folder); error != 0)
        return {Step::flushFolder, error};
    return {};
}

} // namespace kit
