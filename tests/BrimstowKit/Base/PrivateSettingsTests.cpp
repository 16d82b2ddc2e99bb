// The settings file is the user's alone: mode 0600 in a folder of mode 0700, whatever the umask
// and however the folder was made before.

#include "BrimstowKit/Base/PrivateSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString& path)
{
    struct stat status {};
    // The mask drops the file type and keeps the permission bits along with setuid, setgid and
    // sticky: 0100600 becomes 0600. A path that cannot be read gives 0, which matches none of the
    // modes expected below.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST(PrivateSettings, TheFileAndItsFolderAreMadePrivate)
{
    struct Case {
        const char* name;
        mode_t folderBefore; // 0: absent
    };
    const std::vector<Case> cases {
        {"a folder made afresh", 0},
        {"a folder made earlier with the umask's mode", 0755},
        {"a folder open to all", 0777},
        {"a private folder", 0700},
    };
    // Under this umask a plain creation would give at most 0644 for a file and 0755 for a folder,
    // so the private modes cannot come about by themselves.
    const mode_t umask = ::umask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString parent = root.path() + "/config";
        const QString folder = parent + "/Brimstow";
        const QString file = folder + "/app.brimstow.conf";
        ASSERT_TRUE(QDir().mkpath(parent));
        ASSERT_EQ(::chmod(QFile::encodeName(parent).constData(), 0755), 0);
        if (c.folderBefore != 0) {
            ASSERT_TRUE(QDir().mkpath(folder));
            // Set with chmod because the umask would cut a mode given at creation: 0777 would end
            // up as 0755.
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderBefore), 0);
        }

        kit::PrivateSettings::write(file, {{"tileSize", 120}, {"sortOrder", "oldestFirst"}});
        EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("tileSize").toInt(), 120);
        EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("sortOrder").toString(), "oldestFirst");
        EXPECT_EQ(modeOf(file), 0600u);
        EXPECT_EQ(modeOf(folder), 0700u);
        EXPECT_EQ(modeOf(parent), 0755u) << "a folder of the user's own above is theirs to set";
    }
    ::umask(umask);
}

} // namespace
