#pragma once

// A file system of its own mounted on a folder for one test (ramfs has no extended attributes,
// as exFAT and FAT disks have none), unmounted when the value goes. Mounting needs root: where it
// cannot be had the test is skipped, except in CI, where it fails.

#include "support/SkipUnlessCI.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/mount.h>

namespace testsupport {

class ScratchMount {
public:
    ScratchMount(const QString& folder, const char* type, const char* options = nullptr)
        : m_path(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        if (::mount(type, m_path.constData(), type, 0, options) == 0)
            mounted = true;
        else
            m_why = std::string("cannot mount ") + type + ": " + std::strerror(errno);
    }
    ~ScratchMount()
    {
        if (mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    // Why there is no mount, for the skip or failure message.
    const std::string& why() const noexcept { return m_why; }

    bool mounted = false;

private:
    QByteArray m_path;
    std::string m_why;
};

} // namespace testsupport

// Ends the test when the mount is missing: skipped on a developer's machine, failed in CI.
#define REQUIRE_SCRATCH_MOUNT(scratch)                                                                                 \
    do {                                                                                                               \
        if (!(scratch).mounted)                                                                                        \
            SKIP_UNLESS_CI((scratch).why());                                                                           \
    } while (false)
