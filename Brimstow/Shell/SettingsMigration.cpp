#include "Brimstow/Shell/SettingsMigration.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <QFileInfo>
#include <QSettings>

namespace app {

void migrateSettings(const QString& preferences, const std::optional<QString>& sandboxed)
{
    kit::assertMayBlock();
    QSettings settings(preferences, QSettings::IniFormat);
    if (settings.value(QLatin1String(settingsImportedKey)).toBool())
        return;
    // Settings that already name a vault are this build's own, and stay as they are. A library
    // folder inside the container makes both names one file: nothing to copy.
    const bool ownVault = settings.value(QStringLiteral("vault")).userType() == QMetaType::QString;
    if (sandboxed && !ownVault
        && QFileInfo(*sandboxed).canonicalFilePath() != QFileInfo(preferences).canonicalFilePath()) {
        QSettings old(*sandboxed, QSettings::IniFormat);
        if (old.status() == QSettings::NoError) {
            for (const QString& key : old.allKeys()) {
                if (key != QLatin1String(settingsImportedKey))
                    settings.setValue(key, old.value(key));
            }
        }
    }
    settings.setValue(QLatin1String(settingsImportedKey), true);
    settings.sync();
}

} // namespace app
