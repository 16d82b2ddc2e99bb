#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Values/CameraLabel.h"

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/Log/AppLog.h"

#include <QCoreApplication>

namespace app {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("AppModel", text);
}

QString cameraLine(const QUuid& camera, const QString& rest)
{
    return cameraPrefix(camera) + rest;
}

// Localized once, on first use, for the life of the process.
const QString& leftOnBody()
{
    static const QString body =
        tr("The camera was woken to back it up while charging and could not be switched off again, so it may be "
           "running down its battery. Turn its power switch on and off.");
    return body;
}

// Shows one camera's notification; identifier: the prefix and the camera's UUID.
void showCameraNotice(Notifier& notifier, const QString& prefix, const QUuid& camera, const QString& category,
                      QString title, QString body)
{
    NotificationRequest request;
    request.identifier = prefix + kit::uuidText(camera);
    request.title = std::move(title);
    request.body = std::move(body);
    request.category = category;
    request.userInfo.insert(QStringLiteral("camera"), kit::uuidText(camera));
    notifier.add(std::move(request));
}

} // namespace

// Each tells the permissions run first that the application wants to notify; whether the camera
// is still paired is asked before or after that as each kind has it.
void AppModel::notifyCameraOn(const QUuid& camera)
{
    Q_ASSERT(kit::isMainThread());
    if (!m_permissions->mayNotify())
        return;
    const std::optional<kit::CameraRecord> record = m_state.cameraList.record(camera);
    if (!record)
        return;
    const QString name = m_state.cameraList.displayName(*record, false);
    showCameraNotice(*m_notifier, QStringLiteral("camera-on-"), camera, QStringLiteral("camera-on"),
                     tr("%1 Is On").arg(name), tr("Connect to it now?"));
}

void AppModel::notifyLeftOn(const QUuid& camera)
{
    Q_ASSERT(kit::isMainThread());
    if (!m_permissions->mayNotify())
        return;
    const std::optional<kit::CameraRecord> record = m_state.cameraList.record(camera);
    if (!record)
        return;
    const QString name = m_state.cameraList.displayName(*record, false);
    showCameraNotice(*m_notifier, QStringLiteral("left-on-"), camera, QStringLiteral("left-on"),
                     tr("%1 May Still Be On").arg(name), leftOnBody());
}

void AppModel::notifyNotFound(const QUuid& camera)
{
    Q_ASSERT(kit::isMainThread());
    const std::optional<kit::CameraRecord> record = m_state.cameraList.record(camera);
    if (!record)
        return;
    kit::appLog(cameraLine(camera, QStringLiteral(" was not found.")));
    if (!m_permissions->mayNotify())
        return;
    const QString name = m_state.cameraList.displayName(*record, false);
    showCameraNotice(*m_notifier, QStringLiteral("not-found-"), camera, {}, tr("%1 Not Found").arg(name),
                     tr("Switch the camera on and keep it near this computer, then connect again."));
}

void AppModel::notifyPairingLost(const QUuid& camera)
{
    Q_ASSERT(kit::isMainThread());
    const std::optional<kit::CameraRecord> record = m_state.cameraList.record(camera);
    if (!record)
        return;
    kit::appLog(cameraLine(camera, QStringLiteral(" needs to be paired again.")));
    if (!m_permissions->mayNotify())
        return;
    const QString name = m_state.cameraList.displayName(*record, false);
    showCameraNotice(*m_notifier, QStringLiteral("pairing-lost-"), camera, {},
                     tr("%1 Needs to Be Paired Again").arg(name),
                     tr("The camera no longer has this computer's pairing. Choose Forget for it in System Settings "
                        "→ Bluetooth, then click here to pair it again."));
}

void AppModel::notifyWiFiApproval(const QUuid& camera)
{
    Q_ASSERT(kit::isMainThread());
    const std::optional<kit::CameraRecord> record = m_state.cameraList.record(camera);
    if (!record)
        return;
    if (!m_permissions->mayNotify())
        return;
    const QString name = m_state.cameraList.displayName(*record, false);
    showCameraNotice(*m_notifier, QStringLiteral("wifi-approval-"), camera, {},
                     tr("Allow Brimstow to Join %1’s Wi-Fi").arg(name),
                     tr("Apps from the App Store cannot change Wi-Fi settings automatically, so the system asks the "
                        "first time Brimstow joins the camera’s Wi-Fi after it opens. Click “Allow” to continue."));
}

void AppModel::notifyWiFiDenied(const QUuid& camera)
{
    Q_ASSERT(kit::isMainThread());
    const std::optional<kit::CameraRecord> record = m_state.cameraList.record(camera);
    if (!record)
        return;
    if (!m_permissions->mayNotify())
        return;
    const QString name = m_state.cameraList.displayName(*record, false);
    showCameraNotice(*m_notifier, QStringLiteral("wifi-denied-"), camera, {},
                     tr("Backup over %1’s Wi-Fi Paused").arg(name),
                     tr("Brimstow was not allowed to join the camera’s Wi-Fi. Apps from the App Store cannot change "
                        "Wi-Fi settings automatically, so after Brimstow opens, the first backup over the camera’s "
                        "Wi-Fi requires you to click “Allow” at the computer."));
}

void AppModel::notifyNoLAN(const QUuid& camera)
{
    Q_ASSERT(kit::isMainThread());
    const std::optional<kit::CameraRecord> record = m_state.cameraList.record(camera);
    if (!record)
        return;
    kit::appLog(cameraLine(camera, QStringLiteral(" is not on the LAN and the hotspot is not allowed.")));
    if (!m_permissions->mayNotify())
        return;
    const QString name = m_state.cameraList.displayName(*record, false);
    showCameraNotice(*m_notifier, QStringLiteral("no-lan-"), camera, {}, tr("%1 Is Not on Your Network").arg(name),
                     tr("Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the "
                        "camera's own Wi-Fi in the Camera menu."));
}

void AppModel::notifyDownloadStop(DownloadStop stop)
{
    Q_ASSERT(kit::isMainThread());
    setDownloadStop(stop);
    if (!m_permissions->mayNotify()) {
        // The window shows the same texts as an alert instead.
        setDownloadStopAlert(stop);
        return;
    }
    NotificationRequest request;
    request.identifier = QStringLiteral("download-stop");
    request.title = title(stop);
    request.body = message(stop);
    m_notifier->add(std::move(request));
}

void AppModel::clearDownloadStop()
{
    Q_ASSERT(kit::isMainThread());
    setDownloadStop(std::nullopt);
    setDownloadStopAlert(std::nullopt);
    m_notifier->withdraw(QStringLiteral("download-stop"));
}

void AppModel::pauseOrResumeDownloads()
{
    Q_ASSERT(kit::isMainThread());
    if (m_state.paused) {
        setPaused(false);
        return;
    }
    // After a stop the app-wide run holds the downloads; it lifts the hold and the notice itself.
    if (m_state.downloadsHeld) {
        m_runner->postGlobal(QStringLiteral("继续"));
        return;
    }
    setPaused(true);
}

} // namespace app
