/*
 * Checks how GioVaultMounter turns a folder into the address needed to mount it again, and how it
 * hands such an address to gio. The address tests feed it a mount table written to a temporary
 * folder. The mount tests replace gio with a shell script that appends its arguments to a log, so
 * the assertions cover both the returned result and the exact command line. All of this runs
 * without a network or a real mount, but the script needs /bin/sh and must be marked executable
 * before the mounter starts it.
 */
#include "BrimstowKit/Platform/GioVaultMounter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kit;

namespace {

// Replaces the whole file and returns its path, so that a call can be used directly as a
// constructor argument. The file is closed before the permissions change and before anyone runs
// it, since Linux refuses to execute a file that is still open for writing.
QString write(const QString& path, const QByteArray& content, bool executable = false)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

// Mount points in the table stand for folders made below a temporary folder, so that the
// folders resolve as they would on a real system.
TEST(GioVaultMounter, TheRemountAddressComesFromTheMountHoldingTheFolder)
{
    QTemporaryDir temp;
    const QString root = temp.path();
    // The folders have to exist because the lookup is also tested with a missing one, which gives
    // no address.
    for (const QString folder : {"/mnt/nas photos/Vault", "/mnt/nfs/Vault", "/local/Vault",
                                 "/gvfs/smb-share:server=nas.local,share=photos%20all,user=anna/Vault",
                                 "/gvfs/sftp:host=box,port=2222,user=me/home/me/Vault", "/gvfs/unknown:x=y/Vault"})
        QDir().mkpath(root + folder);
    const QByteArray r = QFile::encodeName(root);
    // Rows follow the layout of /proc/self/mountinfo, where a space in a mount point is written as
    // the octal escape \040. The ext4 row for / holds whatever no deeper mount does, so
    // /local/Vault ends there and yields no address. The last two rows, one malformed and one
    // empty, must not spoil the rows before them.
    const QString table =
        write(root + "/mountinfo",
              "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
              "30 22 0:40 / "
                  + r
                  + "/mnt/nas\\040photos rw,relatime shared:9 - cifs //nas.local/photos rw,vers=3.1.1\n"
                    "31 22 0:41 / "
                  + r
                  + "/mnt/nfs rw - nfs4 fileserver:/export/pictures rw\n"
                    "32 22 0:42 / "
                  + r
                  + "/gvfs rw,nosuid,nodev - fuse.gvfsd-fuse gvfsd-fuse rw,user_id=0\n"
                    "garbage line\n"
                    "\n");
    const GioVaultMounter mounter(QStringLiteral("gio"), table);

    EXPECT_EQ(mounter.remountURL(root + "/mnt/nas photos/Vault"), QUrl("smb://nas.local/photos"));
    // The source fileserver:/export/pictures is split at the colon into host and path, and type
    // nfs4 still gives the scheme nfs.
    EXPECT_EQ(mounter.remountURL(root + "/mnt/nfs/Vault"), QUrl("nfs://fileserver/export/pictures"));
    // Below the gvfs mount the address comes from the folder's name, not from the table's source
    // field. The user moves in front of the host, and %20 in the share stays encoded.
    EXPECT_EQ(mounter.remountURL(root + "/gvfs/smb-share:server=nas.local,share=photos%20all,user=anna/Vault"),
              QUrl("smb://anna@nas.local/photos%20all"));
    // For sftp the address is the server's root: /home/me/Vault lies below the mount and is left
    // out.
    EXPECT_EQ(mounter.remountURL(root + "/gvfs/sftp:host=box,port=2222,user=me/home/me/Vault"),
              QUrl("sftp://me@box:2222/"));
    EXPECT_EQ(mounter.remountURL(root + "/gvfs/unknown:x=y/Vault"), std::nullopt);
    EXPECT_EQ(mounter.remountURL(root + "/local/Vault"), std::nullopt);
    EXPECT_EQ(mounter.remountURL(root + "/missing"), std::nullopt);
    EXPECT_EQ(GioVaultMounter("gio", root + "/no-table").remountURL(root + "/mnt/nfs/Vault"), std::nullopt);
}

// A stand-in for gio records its arguments and answers as told, so the mount call is seen whole.
TEST(GioVaultMounter, MountRunsGioMountWithTheAddress)
{
    QTemporaryDir temp;
    const QString calls = temp.path() + "/calls";
    // Each argument is logged with a | after it, so a split or added argument would show. If
    // standard input delivers a line, read succeeds and the script exits with 9, so mount can
    // succeed just when gio gets no answer to its prompts.
    const QString gio = write(
        temp.path() + "/gio",
        "#!/bin/sh\nprintf '%s|' \"$@\" >> '" + QFile::encodeName(calls)
            + "'\n"
              "read answer && exit 9\n"
              "case \"$2\" in smb://good/*) exit 0;; *) echo 'gio: Location is not mountable' >&2; exit 2;; esac\n",
        true);
    const GioVaultMounter mounter(gio);

    EXPECT_TRUE(mounter.mount(QUrl("smb://good/photos")));
    EXPECT_FALSE(mounter.mount(QUrl("smb://bad/photos")));
    // A program that cannot be started counts as a failed mount.
    EXPECT_FALSE(GioVaultMounter(temp.path() + "/no-such-gio").mount(QUrl("smb://good/photos")));
    QFile log(calls);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "mount|smb://good/photos|mount|smb://bad/photos|");
}

// The stored address is data: one that would read as an option of gio or names no server of a
// network file system never reaches gio at all.
TEST(GioVaultMounter, AnAddressThatIsNoNetworkServerIsNeverPassedToGio)
{
    QTemporaryDir temp;
    const QString calls = temp.path() + "/calls";
    // This script accepts everything, so a false result below has to come from the mounter's own
    // check.
    const QString gio = write(temp.path() + "/gio",
                              "#!/bin/sh\nprintf '%s|' \"$@\" >> '" + QFile::encodeName(calls) + "'\nexit 0\n", true);
    const GioVaultMounter mounter(gio);

    for (const char* address : {"--unmount-scheme=smb", "-l", "-u", "--eject", "file:///home/anna/Vault", "/mnt/nas",
                                "trash:///", "computer:///", "smb:///photos", "http://nas/photos", ""}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(mounter.mount(QUrl(QString::fromUtf8(address))));
    }
    // The script creates the log on its first run, so a missing file proves that it never ran.
    EXPECT_FALSE(QFile::exists(calls));
    // QUrl lower-cases the scheme when parsing, which is why the log shows smb.
    EXPECT_TRUE(mounter.mount(QUrl("SMB://nas/photos")));
    EXPECT_TRUE(mounter.mount(QUrl("davs://nas/photos")));
    QFile log(calls);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "mount|smb://nas/photos|mount|davs://nas/photos|");
}
