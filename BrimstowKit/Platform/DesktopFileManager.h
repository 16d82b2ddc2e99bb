#pragma once

#include "BrimstowKit/Platform/FileManager.h"

#include <QDBusConnection>
#include <QUrl>

#include <functional>

namespace kit {

// The freedesktop.org file manager (org.freedesktop.FileManager1.ShowItems on the session bus)
// and QDesktopServices for opening. Without a file manager on the bus, revealing opens the
// folders that hold the files instead.
class DesktopFileManager : public FileManager {
public:
    // openURL: how a URL is opened; QDesktopServices::openUrl when empty.
    explicit DesktopFileManager(QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                                std::function<bool(const QUrl&)> openURL = {});

    QCoro::Task<> reveal(QStringList paths) override;
    bool open(const QString& path) override;

private:
    QDBusConnection m_bus;
    std::function<bool(const QUrl&)> m_openURL;
};

} // namespace kit
