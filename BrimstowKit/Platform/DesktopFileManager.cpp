/*
 * Shows files to the user through a D-Bus call and opens paths through a replaceable URL opener.
 * Direct opening and the fallback for a failed reveal both end in that opener, which the
 * constructor guarantees is set. Revealing runs as a coroutine on its own copies of the
 * connection, the opener and the paths.
 */
#include "BrimstowKit/Platform/DesktopFileManager.h"

#include "BrimstowKit/Log/AppLog.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>

#include <QCoroDBus>

#include <utility>

namespace kit {

namespace {

// Takes its values rather than the manager, which may be gone when the call answers.
QCoro::Task<> showItems(QDBusConnection bus, std::function<bool(const QUrl&)> openURL, QStringList paths)
{
    if (paths.isEmpty())
        co_return;
    QStringList uris;
    for (const QString& path : paths)
        uris.append(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // The method takes an array of strings and then one string, so the second argument is sent
    // even though it is empty.
    call << uris << QString();
    QDBusPendingCall pending = bus.asyncCall(call);
    const QDBusPendingReply<> reply = co_await pending;
    if (!reply.isError())
        co_return;
    appLog(QStringLiteral("The file manager cannot show the files: ") + reply.error().message());
    // Without a file manager that selects files, each folder that holds some is opened.
    QStringList folders;
    for (const QString& path : paths) {
        // Files in one folder open it once: /a/x, /a/y and /b/z give /a and /b, in that order.
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    for (const QString& folder : folders)
        openURL(QUrl::fromLocalFile(folder));
}

} // namespace

DesktopFileManager::DesktopFileManager(QDBusConnection sessionBus, std::function<bool(const QUrl&)> openURL)
    : m_bus(std::move(sessionBus)), m_openURL(std::move(openURL))
{
    if (!m_openURL)
        m_openURL = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

QCoro::Task<> DesktopFileManager::reveal(QStringList paths)
{
    return showItems(m_bus, m_openURL, std::move(paths));
}

bool DesktopFileManager::open(const QString& path)
{
    // The result is the opener's own answer, passed on unchanged.
    return m_openURL(QUrl::fromLocalFile(path));
}

} // namespace kit
