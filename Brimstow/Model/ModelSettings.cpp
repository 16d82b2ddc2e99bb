/*
 * Asks AppPaths for the path at each call, keeping no copy.
 */
#include "Brimstow/Model/ModelSettings.h"

#include "BrimstowKit/Base/AppPaths.h"

namespace app {

QString modelSettingsFile()
{
    return kit::AppPaths::preferences();
}

} // namespace app
