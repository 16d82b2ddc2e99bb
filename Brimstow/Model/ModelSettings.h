#pragma once

#include <QString>

namespace app {

// The file of the model's settings: the application's preferences file (kit::AppPaths::preferences,
// "Brimstow/<appID>.conf" in the library's configuration folder, the name a sandboxed run's
// preferences are looked for under), read with QSettings::IniFormat.
QString modelSettingsFile();

} // namespace app
