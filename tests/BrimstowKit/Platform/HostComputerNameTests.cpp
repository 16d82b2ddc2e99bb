/*
 * Writes small machine-info files and checks which name is chosen from them, with the system's
 * host name as the fallback, then checks that asking for the name inside a task ends the program.
 */
#include "BrimstowKit/Platform/HostComputerName.h"

#include "support/RunTask.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kit;

TEST(HostComputerName, ThePrettyNameComesFirstThenTheHostName)
{
    QTemporaryDir temp;
    // The values cover no quotes, double quotes with escaped quotes inside, and single quotes
    // around UTF-8 text. An empty value counts like a missing key.
    const std::pair<QByteArray, QString> cases[] = {
        {"PRETTY_HOSTNAME=Studio\n", "Studio"},
        {"# comment\nCHASSIS=laptop\nPRETTY_HOSTNAME=\"Anna's \\\"Laptop\\\"\"\n", "Anna's \"Laptop\""},
        {"PRETTY_HOSTNAME='Büro Rechner'\n", "Büro Rechner"},
        {"PRETTY_HOSTNAME=\n", QSysInfo::machineHostName()},
        {"ICON_NAME=computer\n", QSysInfo::machineHostName()},
    };
    for (const auto& [content, name] : cases) {
        QFile file(temp.path() + "/machine-info");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        EXPECT_EQ(HostComputerName(file.fileName()).localizedName(), name) << content.toStdString();
    }
    EXPECT_EQ(HostComputerName(temp.path() + "/missing").localizedName(), QSysInfo::machineHostName());
}

TEST(HostComputerName, ReadingTheNameInATaskStopsTheProgram)
{
    // The threadsafe style runs the death test in a freshly started copy of the program, not in a
    // bare fork, which matters once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const HostComputerName name;
    EXPECT_DEATH(runInTask([&] { name.localizedName(); }),
                 "Blocking call on the main thread: .*HostComputerName::localizedName");
}
