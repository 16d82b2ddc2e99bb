/*
 * Reads the stored preferences at the start and keeps them in step with the model afterwards.
 * readStart gathers the cameras, the preferences, the database and the vault's place with blocking
 * reads, and carries on with less when the cameras, the database or the place cannot be read.
 * Later the setters change the model, hand the value to the settings store and, for the switches
 * that the camera runs know, broadcast a word when the value really changed. The pause and the
 * vault's writability go to the app-wide run instead and are not written to the settings here.
 */
#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/AppModelStart.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"

#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/GlobalWords.h"

#include <QPointer>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The names in the settings file: under a changed key the stored value is no longer found and the
// default applies.
const QString connectWhenOnKey = QStringLiteral("connectWhenOn");
const QString connectOnDemandKey = QStringLiteral("connectOnDemand");
const QString backupWhileChargingKey = QStringLiteral("backupWhileCharging");
const QString autoImportKey = QStringLiteral("autoImport");
const QString allowHotspotKey = QStringLiteral("allowHotspot");
const QString localNetworkAskedKey = QStringLiteral("localNetworkAsked");
const QString tileSizeKey = QStringLiteral("tileSize");
const QString ignoredKey = QStringLiteral("ignoredProblems");

// What the runs call the same switches. switched puts the word for on or off before them, and
// preferenceFacts lists them with their values.
const QString connectWhenOnFact = QString::fromUtf8(machine::CameraWords::Settings::connectOnPowerOn);
const QString connectOnDemandFact = QString::fromUtf8(machine::CameraWords::Settings::connectOnDemand);
const QString backupWhileChargingFact = QString::fromUtf8(machine::CameraWords::Settings::backupWhileCharging);
const QString autoImportFact = QString::fromUtf8(machine::CameraWords::Settings::autoImport);
const QString allowHotspotFact = QString::fromUtf8(machine::CameraWords::Settings::hotspot);

// A stored Boolean: the settings file keeps it as the text "true" or "false"; any other value
// gives the fallback.
bool storedBoolean(const QSettings& settings, const QString& key, bool fallback)
{
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // The comparison is exact, so "True" or "1" gives the fallback.
    const QString text = value.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return fallback;
}

QString switched(bool on, const QString& fact)
{
    return QString::fromUtf8(on ? machine::CameraWords::Settings::switchOn : machine::CameraWords::Settings::switchOff)
        + fact;
}

} // namespace

double storedTileSize(const QVariant& value)
{
    bool ok = false;
    const double size = value.toDouble(&ok);
    // The test for finite values matters: std::clamp would let NaN through, as it compares false
    // with both limits. Zero, negative numbers and text that is no number give the default; a huge
    // size is cut to largestTile.
    if (!ok || !std::isfinite(size) || size <= 0)
        return AppModel::defaultTileSize;
    return std::clamp(size, AppModel::smallestTile, AppModel::largestTile);
}

// All or nothing: one entry of the wrong type discards the whole map, so the result never holds
// just a part of the stored entries.
QHash<QString, QStringList> storedIgnored(const QVariant& value)
{
    const int type = value.typeId();
    if (type != QMetaType::QVariantMap && type != QMetaType::QVariantHash)
        return {};
    QHash<QString, QStringList> ignored;
    const QVariantHash entries = value.toHash();
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        const QVariant& keys = entry.value();
        if (keys.typeId() != QMetaType::QStringList && keys.typeId() != QMetaType::QVariantList)
            return {};
        QStringList texts;
        for (const QVariant& key : keys.toList()) {
            if (key.typeId() != QMetaType::QString)
                return {};
            texts.append(key.toString());
        }
        ignored.insert(entry.key(), texts);
    }
    return ignored;
}

StoredPreferences readPreferences(const QString& settingsFile)
{
    kit::assertMayBlock();
    const QSettings settings(settingsFile, QSettings::IniFormat);
    StoredPreferences stored;
    stored.sortOrder = readSortOrder(settings);
    // Without the key, stored keeps the size it was constructed with.
    if (settings.contains(tileSizeKey))
        stored.tileSize = storedTileSize(settings.value(tileSizeKey));
    stored.connectWhenOn = storedBoolean(settings, connectWhenOnKey, true);
    stored.connectOnDemand = storedBoolean(settings, connectOnDemandKey, true);
    stored.backupWhileCharging = storedBoolean(settings, backupWhileChargingKey, false);
    // These three are false when absent. QVariant::toBool also takes text such as "yes" as true,
    // where storedBoolean would give its fallback.
    stored.autoImport = settings.value(autoImportKey).toBool();
    stored.allowHotspot = settings.value(allowHotspotKey).toBool();
    stored.localNetworkAsked = settings.value(localNetworkAskedKey).toBool();
    stored.ignored = storedIgnored(settings.value(ignoredKey));
    return stored;
}

AppModel::Start readStart(const AppServices& services)
{
    kit::assertMayBlock();
    AppModel::Start start;
    try {
        start.cameras = services.loadCameras();
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Cannot read the paired cameras: ") + kit::errorText(error));
        // A failure is logged and leaves the list empty, so the start goes on.
        start.cameras = {};
    }
    start.preferences = readPreferences(services.settings->file());
    try {
        start.appDatabase = services.openAppDatabase();
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Cannot open this computer's database: ") + kit::errorText(error));
        start.appDatabase.reset();
    }
    // The vault's place is stored in the database, so without one it stays unset.
    if (start.appDatabase) {
        try {
            start.place = start.appDatabase->loadVault();
        } catch (const std::exception& error) {
            kit::appLog(QStringLiteral("Cannot read the place of the vault: ") + kit::errorText(error));
            start.place.reset();
        }
    }
    return start;
}

void AppModel::setTileSize(double size)
{
    // The same limits as in storedTileSize, so the size written is one that reading accepts
    // unchanged.
    const double kept = std::isfinite(size) && size > 0 ? std::clamp(size, smallestTile, largestTile) : defaultTileSize;
    assign(m_state.tileSize, kept, &AppModel::tileSizeChanged);
    writePreference(tileSizeKey, kept);
}

void AppModel::setIgnored(QHash<QString, QStringList> ignored)
{
    // Built before ignored is moved into the model, in the shape that storedIgnored accepts: a map
    // of string lists.
    QVariantMap stored;
    for (auto entry = ignored.cbegin(); entry != ignored.cend(); ++entry)
        stored.insert(entry.key(), entry.value());
    assign(m_state.ignored, std::move(ignored), &AppModel::ignoredChanged);
    writePreference(ignoredKey, stored);
}

void AppModel::setPreference(bool& field, bool value, const QString& key, const QString& fact,
                             void (AppModel::*changed)())
{
    const bool didChange = assign(field, value, changed);
    // Written even without a change, so the file then holds the value itself and no longer relies
    // on a default; the broadcast is for changes only.
    writePreference(key, value);
    if (didChange)
        m_runner->broadcast(switched(value, fact));
}

void AppModel::setConnectWhenOn(bool on)
{
    setPreference(m_state.connectWhenOn, on, connectWhenOnKey, connectWhenOnFact, &AppModel::connectWhenOnChanged);
}

void AppModel::setConnectOnDemand(bool on)
{
    setPreference(m_state.connectOnDemand, on, connectOnDemandKey, connectOnDemandFact,
                  &AppModel::connectOnDemandChanged);
}

void AppModel::setBackupWhileCharging(bool on)
{
    setPreference(m_state.backupWhileCharging, on, backupWhileChargingKey, backupWhileChargingFact,
                  &AppModel::backupWhileChargingChanged);
}

void AppModel::setAutoImport(bool on)
{
    setPreference(m_state.autoImport, on, autoImportKey, autoImportFact, &AppModel::autoImportChanged);
}

void AppModel::setAllowHotspot(bool on)
{
    setPreference(m_state.allowHotspot, on, allowHotspotKey, allowHotspotFact, &AppModel::allowHotspotChanged);
    m_permissions->refresh(on);
}

// Posts only on a change: pausing twice sends one pause word.
void AppModel::setPaused(bool paused)
{
    if (assign(m_state.paused, paused, &AppModel::pausedChanged))
        m_runner->postGlobal(
            QString::fromUtf8(paused ? machine::GlobalWords::Inputs::pause : machine::GlobalWords::Inputs::resume));
}

// Names the same five facts that the setters broadcast, so a new switch has to be added in both
// places.
QList<std::pair<QString, bool>> AppModel::preferenceFacts() const
{
    return {{connectWhenOnFact, m_state.connectWhenOn},
            {connectOnDemandFact, m_state.connectOnDemand},
            {backupWhileChargingFact, m_state.backupWhileCharging},
            {autoImportFact, m_state.autoImport},
            {allowHotspotFact, m_state.allowHotspot}};
}

void AppModel::feedVaultWritable()
{
    // No vault counts as not writable.
    const bool writable = m_vault && m_vault->isWritable();
    if (m_state.fedWritable == writable)
        return;
    // Remembered before the word and the signal go out, so a call made from within them finds no
    // difference and returns.
    m_state.fedWritable = writable;
    m_runner->postGlobal(QString::fromUtf8(writable ? machine::GlobalWords::Inputs::available
                                                    : machine::GlobalWords::Inputs::unavailable));
    emit vaultWritableChanged();
}

// Goes to the settings only; readPreferences picks it up at the next start.
void AppModel::markLocalNetworkAsked()
{
    writePreference(localNetworkAskedKey, true);
}

void AppModel::writePreference(QString key, QVariant value)
{
    m_services.settings->store(std::move(key), std::move(value));
}

QCoro::Task<> AppModel::preferencesWritten()
{
    return m_services.settings->written();
}

} // namespace app
