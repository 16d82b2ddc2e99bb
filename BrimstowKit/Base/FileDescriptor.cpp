/*
 * Closes the held descriptor on destruction or before a moved-in one replaces it, with -1 standing
 * for none.
 */
#include "BrimstowKit/Base/FileDescriptor.h"

#include <unistd.h>

namespace kit {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace kit
