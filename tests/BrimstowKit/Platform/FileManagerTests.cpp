#include "BrimstowKit/Platform/DesktopFileManager.h"

#include "support/RunTask.h"
#include "support/StandardStreams.h"
#include "tests/support/PrivateBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QUrl>

#include <gtest/gtest.h>

using namespace kit;

namespace {

// org.freedesktop.FileManager1 in this process, recording what it is asked to show.
class FileManager1 : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override
    {
        return QStringLiteral("<interface name=\"org.freedesktop.FileManager1\">"
                              "<method name=\"ShowItems\"><arg type=\"as\" direction=\"in\"/>"
                              "<arg type=\"s\" direction=\"in\"/></method></interface>");
    }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != QStringLiteral("org.freedesktop.FileManager1")
            || message.member() != QStringLiteral("ShowItems"))
            return false;
        shown.append(message.arguments().value(0).toStringList());
        startupIDs.append(message.arguments().value(1).toString());
        connection.send(message.createReply());
        return true;
    }

    QList<QStringList> shown;
    QStringList startupIDs;
};

} // namespace

TEST(DesktopFileManager, RevealAsksTheFileManagerToShowTheFilesByTheirURLs)
{
    testsupport::PrivateBus bus;
    START_PRIVATE_BUS(bus);
    QDBusConnection server = bus.connect(QStringLiteral("server"));
    FileManager1 service;
    ASSERT_TRUE(server.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"), &service));
    ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    QStringList opened;
    DesktopFileManager manager(bus.connect(QStringLiteral("client")), [&opened](const QUrl& url) {
        opened.append(url.toString());
        return true;
    });

    runTask([&] { return manager.reveal({"/vault/2024/a b#1.ARW", "/vault/2024/c.JPG"}); });
    runTask([&] { return manager.reveal({}); });

    ASSERT_EQ(service.shown.size(), 1) << "nothing to show asks nothing";
    EXPECT_EQ(service.shown[0], QStringList({"file:///vault/2024/a%20b%231.ARW", "file:///vault/2024/c.JPG"}));
    EXPECT_EQ(service.startupIDs, QStringList {QString()});
    EXPECT_TRUE(opened.isEmpty());
}

TEST(DesktopFileManager, WithoutAFileManagerRevealOpensEachFolderOnce)
{
    testsupport::PrivateBus bus;
    START_PRIVATE_BUS(bus);
    QStringList opened;
    DesktopFileManager manager(bus.connect(QStringLiteral("client")), [&opened](const QUrl& url) {
        opened.append(url.toLocalFile());
        return true;
    });

    const QByteArray logged = testsupport::standardOutputOf([&] {
        runTask([&] { return manager.reveal({"/vault/2024/a.ARW", "/vault/2025/b.ARW", "/vault/2024/a.JPG"}); });
    });
    EXPECT_EQ(opened, QStringList({"/vault/2024", "/vault/2025"}));
    EXPECT_TRUE(logged.contains("The file manager cannot show the files: ")) << "the failure is logged";

    EXPECT_TRUE(manager.open(QStringLiteral("/vault/2024/a b.JPG")));
    EXPECT_EQ(opened.last(), QStringLiteral("/vault/2024/a b.JPG"));
}
