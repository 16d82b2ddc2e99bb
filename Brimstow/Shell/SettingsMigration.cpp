#include "Brimstow/Shell/SettingsMigration.h"

#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/PrivateSettings.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"

#include <QFileInfo>
#include <QSettings>

namespace app {

void migrateSettings(const QString& preferences, const std::optional<QString>& sandboxed)
{
    kit::assertMayBlock();
    const QSettings settings(preferences, QSettings::IniFormat);
    if (settings.value(QLatin1String(settingsImportedKey)).toBool())
        return;
    // Settings that already name a vault are this build's own, and stay as they are. A library
    // folder inside the container makes both names one file: nothing to copy.
    const bool ownVault = settings.value(QStringLiteral("vault")).userType() == QMetaType::QString;
    QList<std::pair<QString, QVariant>> values;
    if (sandboxed && !ownVault
        && QFileInfo(*sandboxed).canonicalFilePath() != QFileInfo(preferences).canonicalFilePath()) {
        const QSettings old(*sandboxed, QSettings::IniFormat);
        if (old.status() == QSettings::NoError) {
            for (const QString& key : old.allKeys()) {
                if (key != QLatin1String(settingsImportedKey))
                    values.append({key, old.value(key)});
            }
        }
    }
    values.append({QLatin1String(settingsImportedKey), true});
    // The first write at the first start: it makes the settings' folder, private.
    try {
        kit::PrivateSettings::write(preferences, values);
    } catch (const std::exception& error) {
        kit::appLog(kit::errorText(error));
    }
}

} // namespace app
