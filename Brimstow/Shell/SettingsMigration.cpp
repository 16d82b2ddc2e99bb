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
    // A library folder inside the container makes both names one file: nothing to copy.
    if (sandboxed && QFileInfo(*sandboxed).canonicalFilePath() != QFileInfo(preferences).canonicalFilePath()) {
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
