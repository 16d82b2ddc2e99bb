#include "Brimstow/Shell/ShellSettings.h"
#include "Brimstow/Shell/WindowBackground.h"

#include "BrimstowKit/Async/AsyncMutex.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/PrivateSettings.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"

#include <QSettings>

namespace app {

ShellSettings::Stored ShellSettings::read(const QString& file)
{
    kit::assertMayBlock();
    const QSettings settings(file, QSettings::IniFormat);
    Stored stored;
    stored.icon = AppIcons::fromStored(settings.value(AppIcons::settingsKey));
    const QString translucent = settings.value(translucentKey).toString();
    stored.translucentWindow = translucent != QLatin1String("false");
    const QUrl endpoint(settings.value(storeEndpointKey).toString(), QUrl::StrictMode);
    if (endpoint.isValid()
        && (endpoint.scheme() == QLatin1String("https") || endpoint.scheme() == QLatin1String("http")))
        stored.storeEndpoint = endpoint;
    return stored;
}

ShellSettings::ShellSettings(QString file, Stored stored)
    : m_file(std::move(file)), m_stored(std::move(stored)), m_writes(std::make_shared<kit::AsyncMutex>())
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
    store(AppIcons::settingsKey, AppIcons::storedValue(icon));
    emit appIconChanged();
}

void ShellSettings::setTranslucentWindow(bool on)
{
    Q_ASSERT(kit::isMainThread());
    if (on == m_stored.translucentWindow)
        return;
    m_stored.translucentWindow = on;
    store(translucentKey, on);
    emit translucentWindowChanged();
}

void ShellSettings::store(QString key, QVariant value)
{
    kit::spawn(&ShellSettings::writeNow, m_writes, m_file, std::move(key), std::move(value));
}

QCoro::Task<> ShellSettings::writeNow(std::shared_ptr<kit::AsyncMutex> lock, QString file, QString key, QVariant value)
{
    auto guard = co_await lock->scopedLock();
    auto write = [file = std::move(file), key = std::move(key), value = std::move(value)] {
        kit::PrivateSettings::write(file, key, value);
    };
    try {
        co_await kit::offMain(std::move(write));
    } catch (const std::exception& error) {
        kit::appLog(kit::errorText(error));
    }
}

QCoro::Task<> ShellSettings::written()
{
    std::shared_ptr<kit::AsyncMutex> lock = m_writes;
    // Spawned writes start on the next turn of the loop; let them queue on the lock first.
    auto turn = [] {};
    co_await kit::offMain(std::move(turn));
    auto guard = co_await lock->scopedLock();
}

} // namespace app
