#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/CloudSetup.h"
#include "Brimstow/Values/UserError.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Platform/SecretStore.h"
#include "BrimstowKit/Remote/RemotePasswords.h"
#include "BrimstowKit/Transfer/PartialFile.h"
#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include "CameraMachine/Models/CloudWords.h"
#include "CameraMachine/Models/GlobalWords.h"
#include "CameraMachine/Models/VaultWords.h"

#include <QCoreApplication>
#include <QDir>

#include <chrono>
#include <cmath>
#include <limits>

namespace app {

namespace {

// Unfinished downloads older than this are not resumed any more.
constexpr double abandonedAge = 2'592'000; // 30 days, in seconds

QCoro::Task<> removeAbandoned(QString root, QDateTime launched, QStringList cameraFolders, kit::CancellationToken token)
{
    auto scan = [root, launched, cameraFolders, token] {
        return kit::PartialFile::removeStale(root, launched, abandonedAge, token, cameraFolders);
    };
    const int removed = co_await kit::offMain(std::move(scan));
    if (removed > 0)
        kit::appLog(QStringLiteral("Removed ") + QString::number(removed) + QStringLiteral(" unfinished download(s)."));
}

QCoro::Task<> useFolder(QPointer<AppModel> model, QString folder)
{
    if (model)
        co_await model->useVaultFolderTask(std::move(folder));
}

QCoro::Task<> useShare(QPointer<AppModel> model)
{
    if (model)
        co_await model->useCloudVaultTask();
}

// The wizard's cache size in bytes, refused when it is no whole number of GB that fits.
uint64_t cacheLimitOf(double gigabytes)
{
    constexpr double largest = double(std::numeric_limits<uint64_t>::max() >> 30);
    if (!std::isfinite(gigabytes) || gigabytes < 0 || gigabytes >= largest + 1)
        throw UserError(
            QCoreApplication::translate("AppModel", "The cache size is not a size this computer can keep."));
    return uint64_t(gigabytes) << 30;
}

} // namespace

void AppModel::showError(const std::exception& error)
{
    // The log keeps the detailed description; the user sees the short text.
    kit::appLog(QStringLiteral("Error shown to the user: ") + kit::errorText(error));
    emit errorShown(m_services.userMessage(error));
}

QCoro::Task<> AppModel::attachVaultPlace(kit::AppDatabase::Place place)
{
    Q_ASSERT(kit::isMainThread());
    QPointer self(this);
    // One switch at a time, in the order asked.
    std::shared_ptr<kit::AsyncMutex> switching = m_switching;
    auto guard = co_await switching->scopedLock();
    if (!self)
        co_return;
    std::shared_ptr<kit::AppDatabase> database = m_appDatabase;
    auto save = [database, place] {
        if (database)
            database->saveVault(place);
    };
    // The vault already open keeps its session: a second session on the same working copy would
    // take the lease and write the copy beside the one that is still leaving.
    if (m_vault && copyNameOf(m_vault->place()) == copyNameOf(place)) {
        co_await kit::offMain(std::move(save));
        if (!self)
            co_return;
        m_place = place;
        if (m_vault) {
            m_vault->setPlace(place);
            m_vault->post(QString::fromUtf8(machine::VaultWords::Inputs::find));
        }
        co_return;
    }
    std::unique_ptr<Archive> made = co_await m_services.makeArchive(place, m_appDatabase);
    if (!self)
        co_return;
    // Saved before the open session is left: a failure leaves it in use, untouched.
    co_await kit::offMain(std::move(save));
    if (!self)
        co_return;
    m_place = place;
    if (m_vault) {
        m_vault->setWaitOnLeave(false);
        m_vault->post(QString::fromUtf8(machine::VaultWords::Inputs::leave));
    }
    setVault(std::move(made));
    attachVault(m_vault.get());
    m_runner->stopCurrentWork();
    m_runner->postGlobal(QString::fromUtf8(machine::GlobalWords::Inputs::noticeVoid));
    // The per-vault state of the thumbnail maker was reset by setVault.

    m_cloudSync->post(QString::fromUtf8(machine::CloudWords::Inputs::restart));
    const uint64_t generation = m_vaultSession;
    co_await reloadWithThumbnails(self);
    // A later switch has done the rest for its own session.
    if (!self || m_vaultSession != generation)
        co_return;
    feedVaultWritable();
    startCameraSessions();
    m_vault->post(QString::fromUtf8(machine::VaultWords::Inputs::find));
}

void AppModel::useVaultFolder(const QString& folder)
{
    kit::spawn(useFolder, QPointer<AppModel>(this), folder);
}

QCoro::Task<> AppModel::useVaultFolderTask(QString folder)
{
    QPointer self(this);
    // The path as the system spells it, without percent-encoding; bookmarks are plain paths here.
    auto open = [folder] {
        const kit::Vault vault = kit::Vault::open(folder);
        return kit::AppDatabase::Place(kit::AppDatabase::Folder {vault.url(), kit::Vault::bookmark(vault.url()),
                                                                 kit::Vault::remountURL(vault.url())});
    };
    try {
        const kit::AppDatabase::Place place = co_await kit::offMain(std::move(open));
        if (self)
            co_await attachVaultPlace(place);
    } catch (const std::exception& error) {
        if (self)
            showError(error);
    }
}

void AppModel::useCloudVault()
{
    if (!m_cloudSetup)
        return;
    const std::optional<CloudSetup::Kind> kind = m_cloudSetup->chosenKind();
    if (!kind || *kind == CloudSetup::Kind::unknown)
        return;
    m_cloudSetup->setSaving(true);
    kit::spawn(useShare, QPointer<AppModel>(this));
}

QCoro::Task<> AppModel::useCloudVaultTask()
{
    QPointer self(this);
    CloudSetup* wizard = m_cloudSetup.get();
    if (!wizard)
        co_return;
    // The wizard is read through `wizard` only while it is still the one set when the task began.
    const uint64_t serial = m_cloudSetupSerial;
    const kit::RemoteConfig config = wizard->remoteConfig();
    const QString password = wizard->passwordToUse();
    const double gigabytes = wizard->cacheGB();
    try {
        const uint64_t cacheLimit = cacheLimitOf(gigabytes);
        std::shared_ptr<kit::VaultLocation> store = co_await m_services.openShare(config, password);
        if (!self)
            co_return;
        co_await kit::Vault::prepare(*store);
        if (!self)
            co_return;
        std::function<kit::SecretStore&()> secrets = m_services.secrets;
        const QString cache = cacheFolderOf(config);
        auto keep = [secrets, config, password, cache] {
            kit::assertMayBlock();
            kit::RemotePasswords::save(secrets(), password, config.account());
            if (const int error = kit::VaultFiles::makeFolders(cache); error != 0)
                //: %1 is a folder, %2 the system's reason.
                throw UserError(QCoreApplication::translate("AppModel", "Cannot create %1: %2.")
                                    .arg(cache, kit::systemErrorText(error)));
        };
        co_await kit::offMain(std::move(keep));
        if (!self)
            co_return;
        const kit::AppDatabase::Place place = kit::AppDatabase::Cloud {config, cacheLimit};
        co_await attachVaultPlace(place);
        if (!self)
            co_return;
        // The wizard goes with the switch; nothing below may touch it.
        if (m_cloudSetupSerial == serial) {
            wizard->setSaving(false);
            closeCloudSetup();
        }
        co_return;
    } catch (const std::exception& error) {
        if (self)
            showError(error);
    }
    if (self && m_cloudSetupSerial == serial)
        wizard->setSaving(false);
}

void AppModel::launchCleanup()
{
    Q_ASSERT(kit::isMainThread());
    if (!m_vault || !m_vault->isWritable())
        return;
    const std::optional<QString> root = m_vault->url();
    if (!root)
        return;
    if (m_state.cleanup)
        m_state.cleanup->cancel();
    const QHash<QString, QString> folders = cameraFolders();
    QStringList cameraFolderNames(folders.cbegin(), folders.cend());
    cameraFolderNames.sort();
    auto group = std::make_shared<kit::TaskGroup>();
    group->add(removeAbandoned, *root, m_state.launched, std::move(cameraFolderNames));
    setCleanup(std::move(group));
}

QCoro::Task<> AppModel::minuteTicker(QPointer<AppModel> model, kit::CancellationToken token)
{
    for (uint64_t ticks = 0;; ++ticks) {
        try {
            co_await kit::sleepFor(std::chrono::seconds(60), token);
        } catch (const kit::CancellationError&) {
            // Only the model's end cancels the ticker.
            co_return;
        }
        if (!model)
            co_return;
        if (Archive* vault = model->vault()) {
            // The hold's end when it has come while the lease is held, then the minute.
            vault->wake();
            if ((ticks + 1) % 5 == 0)
                vault->post(QString::fromUtf8(machine::VaultWords::Inputs::writeBack));
        }
    }
}

} // namespace app
