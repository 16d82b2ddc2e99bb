#include "BrimstowKit/Base/FileDescriptor.h"

#include <cstring>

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

QString systemErrorText(int code)
{
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not be the buffer.
    return QString::fromLocal8Bit(::strerror_r(code, buffer, sizeof buffer));
}

} // namespace kit
