#include "BrimstowKit/Platform/FreedesktopTrash.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace kit;

namespace {

dev_t deviceOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_dev;
}

} // namespace

TEST(FreedesktopTrash, FilesOnTheHomeVolumeGoToTheHomeTrash)
{
    QTemporaryDir temp;
    QDir().mkpath(temp.path() + "/Vault");
    const FreedesktopTrash trash(temp.path() + "/share/Trash");

    const Trash::Lookup lookup = trash.folderFor(temp.path() + "/Vault");

    const Trash::Folder expected {temp.path() + "/share/Trash/files", temp.path() + "/share/Trash/info", {}};
    EXPECT_EQ(std::get<Trash::Folder>(lookup), expected);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(expected.files).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_TRUE(QFileInfo(expected.info).isDir());
}

TEST(FreedesktopTrash, AMissingFolderHasNoTrashToFind)
{
    QTemporaryDir temp;
    const FreedesktopTrash trash(temp.path() + "/share/Trash");
    EXPECT_TRUE(std::holds_alternative<Trash::Failed>(trash.folderFor(temp.path() + "/missing")));
}

// Another volume: /dev/shm is a tmpfs of its own on Linux, its top folder /dev/shm. One test, as
// both steps use the one .Trash-<uid> folder there.
TEST(FreedesktopTrash, FilesOnAnotherVolumeGoToThatVolumesOwnTrash)
{
    QTemporaryDir home;
    const QString shm = QStringLiteral("/dev/shm");
    if (!QFileInfo(shm).isDir() || deviceOf(shm) == deviceOf(home.path()) || deviceOf(shm) == deviceOf("/dev"))
        GTEST_SKIP() << "/dev/shm is not a volume of its own here";
    const QString own = shm + "/.Trash-" + QString::number(::getuid());
    if (QFileInfo::exists(own) || QFileInfo(own).isSymLink())
        GTEST_SKIP() << own.toStdString() << " is in use";
    QTemporaryDir vault(shm + "/brimstow-trash-test-XXXXXX");
    const FreedesktopTrash trash(home.path() + "/Trash");

    // A volume Trash that somebody made a link is not used.
    QTemporaryDir elsewhere(shm + "/brimstow-trash-target-XXXXXX");
    ASSERT_TRUE(QFile::link(elsewhere.path(), own));
    const Trash::Lookup linked = trash.folderFor(vault.path());
    QFile::remove(own);
    EXPECT_TRUE(std::holds_alternative<Trash::Unsupported>(linked));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());

    // An administrator's sticky ".Trash" is used through this user's own folder in it, never
    // through a folder for this user's id that somebody else made there. Making that folder
    // another user's takes root.
    const QString shared = shm + "/.Trash";
    if (::geteuid() == 0 && !QFileInfo::exists(shared) && !QFileInfo(shared).isSymLink()) {
        const QString mine = shared + "/" + QString::number(::getuid());
        ASSERT_EQ(::mkdir(QFile::encodeName(shared).constData(), 0777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        EXPECT_EQ(std::get<Trash::Folder>(trash.folderFor(vault.path())),
                  (Trash::Folder {mine + "/files", mine + "/info", shm}));
        QDir(mine).removeRecursively();

        ASSERT_EQ(::mkdir(QFile::encodeName(mine).constData(), 0777), 0);
        ASSERT_EQ(::chown(QFile::encodeName(mine).constData(), ::getuid() + 4242, ::getgid()), 0);
        EXPECT_EQ(std::get<Trash::Folder>(trash.folderFor(vault.path())),
                  (Trash::Folder {own + "/files", own + "/info", shm}));
        EXPECT_TRUE(QDir(mine).isEmpty());
        QDir(shared).removeRecursively();
        QDir(own).removeRecursively();
    }

    const Trash::Lookup lookup = trash.folderFor(vault.path());
    EXPECT_EQ(std::get<Trash::Folder>(lookup), (Trash::Folder {own + "/files", own + "/info", shm}));
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/Trash"));
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(own).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    // A vault file trashed there records its path from the volume's top folder.
    QDir().mkpath(vault.path() + "/2024");
    QFile file(vault.path() + "/2024/A.JPG");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(VaultFiles::trash("2024/A.JPG", vault.path(), trash), VaultFiles::Disposal::trashed());
    EXPECT_TRUE(QFileInfo::exists(own + "/files/A.JPG"));
    QFile info(own + "/info/A.JPG.trashinfo");
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QString relative = vault.path().mid(shm.size() + 1) + "/2024/A.JPG";
    EXPECT_TRUE(info.readAll().startsWith("[Trash Info]\nPath=" + relative.toUtf8() + "\n"));
    QDir(own).removeRecursively();
}

TEST(FreedesktopTrash, InfoTextRecordsTheOriginalPlace)
{
    const QDateTime deleted(QDate(2026, 3, 1), QTime(8, 15, 7), Qt::LocalTime);
    EXPECT_EQ(Trash::infoText({"/h/Trash/files", "/h/Trash/info", {}}, "/home/me/Vault/a b%.jpg", deleted),
              "[Trash Info]\nPath=/home/me/Vault/a%20b%25.jpg\nDeletionDate=2026-03-01T08:15:07\n");
    // A volume Trash records the path from the volume's top folder.
    EXPECT_EQ(Trash::infoText({"/media/d/.Trash-1000/files", "/media/d/.Trash-1000/info", "/media/d"},
                              "/media/d/Vault/é.jpg", deleted),
              "[Trash Info]\nPath=Vault/%C3%A9.jpg\nDeletionDate=2026-03-01T08:15:07\n");
}
