/*
 * Reads the shell's preferences from an INI file into one plain struct, which then stays in memory
 * as the value the getters return. The blocking read comes first and its result is handed to the
 * constructor. After that a setter changes the struct, passes the key to the shared writer and,
 * for the icon and the translucency, emits a change signal.
 */
#include "Brimstow/Shell/ShellSettings.h"
#include "Brimstow/Shell/WindowBackground.h"

#include "BrimstowKit/Async/SettingsWriter.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QSettings>

namespace app {

ShellSettings::Stored ShellSettings::read(const QString& file)
{
    kit::assertMayBlock();
    const QSettings settings(file, QSettings::IniFormat);
    Stored stored;
    stored.icon = AppIcons::fromStored(settings.value(AppIcons::settingsKey));
    const QString translucent = settings.value(translucentKey).toString();
    // Only the exact text "false" turns this off; an absent key or an empty value leaves the
    // window translucent.
    stored.translucentWindow = translucent != QLatin1String("false");
    const QUrl endpoint(settings.value(storeEndpointKey).toString(), QUrl::StrictMode);
    // An empty or malformed address, or one of another scheme such as a local file, leaves the
    // endpoint empty.
    if (endpoint.isValid()
        && (endpoint.scheme() == QLatin1String("https") || endpoint.scheme() == QLatin1String("http")))
        stored.storeEndpoint = endpoint;
    stored.language = AppLanguage::current(settings.value(AppLanguage::settingsKey));
    return stored;
}

ShellSettings::ShellSettings(std::shared_ptr<kit::SettingsWriter> writer, Stored stored)
    : m_writer(std::move(writer)), m_stored(std::move(stored))
{
}

ShellSettings::~ShellSettings() = default;

bool ShellSettings::compositing() const
{
    return WindowBackground::compositing();
}

void ShellSettings::setAppIcon(AppIcon icon)
{
    Q_ASSERT(kit::isMainThread());
    if (icon == m_stored.icon)
        return;
    m_stored.icon = icon;
    m_writer->store(AppIcons::settingsKey, AppIcons::storedValue(icon));
    emit appIconChanged();
}

void ShellSettings::setTranslucentWindow(bool on)
{
    Q_ASSERT(kit::isMainThread());
    if (on == m_stored.translucentWindow)
        return;
    m_stored.translucentWindow = on;
    m_writer->store(translucentKey, on);
    emit translucentWindowChanged();
}

void ShellSettings::setAppLanguage(const QString& code)
{
    Q_ASSERT(kit::isMainThread());
    // Unlike the other two setters, this one stores without comparing first and emits no signal.
    m_stored.language = AppLanguage::current(code);
    m_writer->store(AppLanguage::settingsKey, code.isEmpty() ? QVariant() : QVariant(QStringList {code}));
}

QCoro::Task<> ShellSettings::written() const
{
    return m_writer->written();
}

} // namespace app
