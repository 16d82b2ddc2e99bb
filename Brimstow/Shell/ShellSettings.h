#pragma once

#include "Brimstow/Shell/AppIcon.h"
#include "Brimstow/Shell/AppLanguage.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kit {
class SettingsWriter;
}

namespace app {

// The shell's own settings in the application's settings file: the icon design ("appIcon"), the
// translucent main window ("translucentWindow", true when absent) and the store's lookup endpoint
// ("storeLookupEndpoint", none when absent: no lookup is made) and the interface language
// (AppLanguage::settingsKey: absent for the system's, else a list of its one code). Read once at start-up; a change
// is written in the background by the settings file's one writer. Main thread.
class ShellSettings final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes its settings.")
    Q_PROPERTY(bool translucentWindow READ translucentWindow WRITE setTranslucentWindow NOTIFY translucentWindowChanged)
    Q_PROPERTY(QUrl iconSource READ iconSource NOTIFY appIconChanged)
    // Whether the desktop shows through a transparent window (WindowBackground).
    Q_PROPERTY(bool compositing READ compositing CONSTANT)

public:
    struct Stored {
        AppIcon icon = AppIcon::shenyang;
        bool translucentWindow = true;
        QUrl storeEndpoint;
        AppLanguage language;
    };
    static inline const QString translucentKey = QStringLiteral("translucentWindow");
    static inline const QString storeEndpointKey = QStringLiteral("storeLookupEndpoint");

    // Blocking.
    static Stored read(const QString& file);

    ShellSettings(std::shared_ptr<kit::SettingsWriter> writer, Stored stored);
    ~ShellSettings() override;

    AppIcon appIcon() const { return m_stored.icon; }
    void setAppIcon(AppIcon icon);
    bool translucentWindow() const { return m_stored.translucentWindow; }
    void setTranslucentWindow(bool on);
    QUrl iconSource() const { return AppIcons::source(m_stored.icon); }
    bool compositing() const;
    const QUrl& storeEndpoint() const { return m_stored.storeEndpoint; }
    // The interface language stored; the running interface keeps the one it started with.
    const AppLanguage& appLanguage() const { return m_stored.language; }
    // Stores the choice of `code`: the system's (empty) removes the key.
    void setAppLanguage(const QString& code);

    // Resolves once every change made so far is in the file.
    QCoro::Task<> written() const;

signals:
    void appIconChanged();
    void translucentWindowChanged();

private:
    std::shared_ptr<kit::SettingsWriter> m_writer;
    Stored m_stored;
};

} // namespace app
