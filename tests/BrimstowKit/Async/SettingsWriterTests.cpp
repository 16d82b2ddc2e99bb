// Everything that writes the settings file goes through one writer: the writes reach the file in
// the order asked for, none is lost to another's, and a failed one loses nothing already there.

#include "BrimstowKit/Async/SettingsWriter.h"

#include "tests/support/RunTask.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(SettingsWriter, WritesReachTheFileInTheOrderAskedFor)
{
    QTemporaryDir root;
    const QString file = root.path() + "/config/Brimstow/app.brimstow.conf";
    const auto writer = std::make_shared<kit::SettingsWriter>(file);
    // Two parts of the program, each its own keys, one key both write; each write reads the file
    // and writes it whole, so one that ran beside another would drop the other's key.
    for (int i = 0; i < 30; ++i) {
        writer->store(QStringLiteral("shell%1").arg(i), i);
        writer->store(QStringLiteral("model%1").arg(i), i);
        writer->store(QStringLiteral("shared"), i);
    }
    writer->store(QStringLiteral("shell0"), QVariant());
    runTask([&] { return writer->written(); });
    const QSettings settings(file, QSettings::IniFormat);
    EXPECT_FALSE(settings.contains("shell0")) << "removed last";
    for (int i = 1; i < 30; ++i) {
        EXPECT_EQ(settings.value(QStringLiteral("shell%1").arg(i)).toInt(), i);
        EXPECT_EQ(settings.value(QStringLiteral("model%1").arg(i)).toInt(), i);
    }
    EXPECT_EQ(settings.value("shared").toInt(), 29) << "the last value asked for";
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // A write awaited is in the file when it resolves, after those asked for before.
    writer->store(QStringLiteral("shared"), 40);
    runTask([&] { return writer->write(QStringLiteral("awaited"), true); });
    const QSettings after(file, QSettings::IniFormat);
    EXPECT_TRUE(after.value("awaited").toBool());
    EXPECT_EQ(after.value("shared").toInt(), 40);
}

TEST(SettingsWriter, AWriteThatFailsIsLoggedAndTheNextGoesOn)
{
    QTemporaryDir root;
    // A file where the settings' folder should be: the folder cannot be made.
    const QString blocker = root.path() + "/Brimstow";
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
    }
    const QString file = blocker + "/app.brimstow.conf";
    const kit::SettingsWriter writer(file);
    runTask([&] { return writer.write(QStringLiteral("lost"), 1); });
    QFile kept(blocker);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "not a folder") << "the file in the way is left as it was";
    kept.close();

    ASSERT_TRUE(QFile::remove(blocker));
    runTask([&] { return writer.write(QStringLiteral("later"), 3); });
    const QSettings settings(file, QSettings::IniFormat);
    EXPECT_EQ(settings.value("later").toInt(), 3);
    EXPECT_FALSE(settings.contains("lost"));
}

} // namespace
