// Linked into the test programs of the application: they read its texts as a user who chose
// English does, through the English catalogue that holds the plural forms ("1 item", not the
// source's "%n items"), installed as the application object is made. The locale the tests run in
// stays as it is.
#include "Brimstow/Shell/AppLanguage.h"

#include <QCoreApplication>

namespace {

void installEnglishCatalogue()
{
    app::AppLanguage {QStringLiteral("en")}.installCatalogues();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishCatalogue)
