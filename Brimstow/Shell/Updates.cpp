/*
 * Hands C++ and QML the same object and keeps its one setting in memory, signalling when it
 * changes.
 */
#include "Brimstow/Shell/Updates.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <QJSEngine>

namespace app {

Updates& Updates::shared()
{
    Q_ASSERT(kit::isMainThread());
    static Updates* const updates = new Updates;
    return *updates;
}

Updates* Updates::create(QQmlEngine*, QJSEngine*)
{
    Updates* updates = &shared();
    // Otherwise the QML engine could delete the object while C++ still refers to it.
    QJSEngine::setObjectOwnership(updates, QJSEngine::CppOwnership);
    return updates;
}

void Updates::setAutomaticallyChecks(bool on)
{
    Q_ASSERT(kit::isMainThread());
    if (on == m_automaticallyChecks)
        return;
    m_automaticallyChecks = on;
    emit automaticallyChecksChanged();
}

} // namespace app
