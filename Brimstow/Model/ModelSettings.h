#pragma once

#include <QString>

namespace app {

// The file of the model's settings: "Brimstow/Brimstow.conf" in the configuration folder of
// this computer's library (~/.config, or a Flatpak's own), read with QSettings::IniFormat.
QString modelSettingsFile();

} // namespace app
