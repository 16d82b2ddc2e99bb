#pragma once

// A file system of its own mounted on a folder for one test (ramfs has no extended attributes,
// as exFAT and FAT disks have none), unmounted when the value goes. Mounting needs root: where it
// cannot be had the test is skipped, except in CI, where it fails.

#include "support/SkipUnlessCI.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>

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

    // Mounts the same file system again with other options (a tmpfs grows or shrinks so).
    bool remount(const char* options)
    {
        return mounted && ::mount(nullptr, m_path.constData(), nullptr, MS_REMOUNT, options) == 0;
    }

    // Why there is no mount, for the skip or failure message.
    const std::string& why() const noexcept { return m_why; }

    bool mounted = false;

private:
    QByteArray m_path;
    std::string m_why;
};

// A small ext4 file system in an image file of `megabytes` beside the folder, loop-mounted on
// the folder for one test and unmounted when the value goes (the loop device goes with it).
// Needs root, mkfs.ext4 and mount: where they cannot be had the test is skipped, except in CI.
class LoopMount {
public:
    LoopMount(const QString& folder, int megabytes) : m_path(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        const QString image = folder + QStringLiteral(".img");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(megabytes) << 20)) {
            m_why = "cannot make the image file";
            return;
        }
        file.close();
        if (QProcess::execute(
                QStringLiteral("mkfs.ext4"),
                {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-m"), QStringLiteral("0"), image})
            != 0) {
            m_why = "mkfs.ext4 failed";
            return;
        }
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, folder})
            != 0) {
            m_why = "cannot loop-mount " + image.toStdString();
            return;
        }
        mounted = true;
    }
    ~LoopMount()
    {
        if (mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    LoopMount(const LoopMount&) = delete;
    LoopMount& operator=(const LoopMount&) = delete;

    const std::string& why() const noexcept { return m_why; }

    bool mounted = false;

private:
    QByteArray m_path;
    std::string m_why;
};

} // namespace testsupport

// Ends the test when the mount (a ScratchMount or a LoopMount) is missing: skipped on a developer's machine, failed in CI.
#define REQUIRE_SCRATCH_MOUNT(scratch)                                                                                 \
    do {                                                                                                               \
        if (!(scratch).mounted)                                                                                        \
            SKIP_UNLESS_CI((scratch).why());                                                                           \
    } while (false)
