/*
 * Tells the user about cameras and stopped downloads, by system notification where that is
 * allowed, and switches downloads between paused and running. The camera notices are rows of one
 * constant table; each camera method names its kind, and notifyCamera takes the row, looks the
 * camera up in the paired list and asks for permission at the point the row sets. A stop of the
 * downloads is also kept in the model, which shows an alert instead when notifications are not
 * allowed. The notices and the pause switch assert that they run on the main thread.
 */
#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/Values/CameraLabel.h"

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/Log/AppLog.h"

#include "CameraMachine/Models/GlobalWords.h"

#include <QCoreApplication>

namespace app {

namespace {

// rest follows the prefix directly, so it brings its own leading space, as the table's log lines
// do.
QString cameraLine(const QUuid& camera, const QString& rest)
{
    return cameraPrefix(camera) + rest;
}

// Localized once, on first use, for the life of the process.
const QString& leftOnBody()
{
    static const QString body = QCoreApplication::translate(
        "AppModel",
        "The camera was woken to back it up while charging and could not be switched off again, so it may be "
        "running down its battery. Turn its power switch on and off.");
    return body;
}

// When a camera notification tells the permissions run that the application wants to notify:
// before it asks whether the camera is still paired, or after (and after its log line).
enum class AskToNotify { beforeRecord, afterRecord };

// One kind of camera notification. Its identifier is the prefix and the camera's UUID.
struct CameraNotice {
    // Differs from row to row, so that two kinds of notice about one camera get different
    // identifiers.
    const char* prefix;
    // nullptr: the notification has no category.
    const char* category;
    AskToNotify ask;
    // Logged after the camera's prefix once the camera is known; nullptr: no line.
    const char* logLine;
    // %1: the camera's name; marked for translation, translated when shown.
    const char* title;
    // A function and not a text, because the constant table exists before any translation can be
    // loaded; the text is looked up when the notice is shown.
    QString (*body)();
};

// The values index cameraNotices, so a new kind needs its row at the same place, and noLAN must
// stay last for the check of the size.
enum class CameraNoticeKind { cameraOn, leftOn, notFound, pairingLost, wifiApproval, wifiDenied, noLAN };

// In the order of CameraNoticeKind.
constexpr CameraNotice cameraNotices[] = {
    {"camera-on-", "camera-on", AskToNotify::beforeRecord, nullptr, QT_TRANSLATE_NOOP("AppModel", "%1 Is On"),
     [] { return QCoreApplication::translate("AppModel", "Connect to it now?"); }},
    {"left-on-", "left-on", AskToNotify::beforeRecord, nullptr, QT_TRANSLATE_NOOP("AppModel", "%1 May Still Be On"),
     [] { return leftOnBody(); }},
    {"not-found-", nullptr, AskToNotify::afterRecord, " was not found.", QT_TRANSLATE_NOOP("AppModel", "%1 Not Found"),
     [] {
         return QCoreApplication::translate("AppModel",
                                            "Switch the camera on and keep it near this computer, then connect again.");
     }},
    {"pairing-lost-", nullptr, AskToNotify::afterRecord, " needs to be paired again.",
     QT_TRANSLATE_NOOP("AppModel", "%1 Needs to Be Paired Again"),
     [] {
         return QCoreApplication::translate(
             "AppModel",
             "The camera no longer has this computer's pairing. Remove it in the system's Bluetooth "
             "settings, then click here to pair it again.");
     }},
    {"wifi-approval-", nullptr, AskToNotify::afterRecord, nullptr,
     QT_TRANSLATE_NOOP("AppModel", "Allow Brimstow to Join %1’s Wi-Fi"),
     [] {
         return QCoreApplication::translate(
             "AppModel",
             "Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time "
             "it does so after it opens. Click “Continue” in Brimstow’s window to go on.");
     }},
    {"wifi-denied-", nullptr, AskToNotify::afterRecord, nullptr,
     QT_TRANSLATE_NOOP("AppModel", "Backup over %1’s Wi-Fi Paused"),
     [] {
         return QCoreApplication::translate(
             "AppModel",
             "Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, "
             "so the first backup over the camera’s Wi-Fi then requires you to "
             "click “Continue” at the computer.");
     }},
    {"no-lan-", nullptr, AskToNotify::afterRecord, " is not on the LAN and the hotspot is not allowed.",
     QT_TRANSLATE_NOOP("AppModel", "%1 Is Not on Your Network"),
     [] {
         return QCoreApplication::translate(
             "AppModel",
             "Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the "
             "camera's own Wi-Fi in the Camera menu.");
     }},
};
// noLAN is 6, so seven rows are required. This checks the number of rows, not their order.
static_assert(std::size(cameraNotices) == static_cast<size_t>(CameraNoticeKind::noLAN) + 1);

// Shows one camera's notification of the kind, while the camera is paired and notifications are
// allowed.
void notifyCamera(CameraNoticeKind kind, const QUuid& camera, const kit::CameraList& cameras, Permissions& permissions,
                  Notifier& notifier)
{
    Q_ASSERT(kit::isMainThread());
    const CameraNotice& notice = cameraNotices[static_cast<size_t>(kind)];
    // Here permission is asked for even if the camera turns out not to be paired.
    if (notice.ask == AskToNotify::beforeRecord && !permissions.mayNotify())
        return;
    const std::optional<kit::CameraRecord> record = cameras.record(camera);
    if (!record)
        return;
    // Comes before the second permission check, so the log has the line even when no notification
    // may be shown.
    if (notice.logLine)
        kit::appLog(cameraLine(camera, QString::fromUtf8(notice.logLine)));
    if (notice.ask == AskToNotify::afterRecord && !permissions.mayNotify())
        return;
    const QString name = cameras.displayName(*record, false);
    NotificationRequest request;
    // Kind and camera make the identifier, so a repeated notice reuses the same one.
    request.identifier = QString::fromUtf8(notice.prefix) + kit::uuidText(camera);
    request.title = QCoreApplication::translate("AppModel", notice.title).arg(name);
    request.body = notice.body();
    if (notice.category)
        request.category = QString::fromUtf8(notice.category);
    // Carried on its own as well, since the prefixes in the identifier differ in length.
    request.userInfo.insert(QStringLiteral("camera"), kit::uuidText(camera));
    notifier.add(std::move(request));
}

} // namespace

// Without permission this ends before the camera is looked up, as its row asks first; the same
// holds for notifyLeftOn.
void AppModel::notifyCameraOn(const QUuid& camera)
{
    notifyCamera(CameraNoticeKind::cameraOn, camera, m_state.cameraList, *m_permissions, *m_notifier);
}

void AppModel::notifyLeftOn(const QUuid& camera)
{
    notifyCamera(CameraNoticeKind::leftOn, camera, m_state.cameraList, *m_permissions, *m_notifier);
}

void AppModel::notifyNotFound(const QUuid& camera)
{
    notifyCamera(CameraNoticeKind::notFound, camera, m_state.cameraList, *m_permissions, *m_notifier);
}

void AppModel::notifyPairingLost(const QUuid& camera)
{
    notifyCamera(CameraNoticeKind::pairingLost, camera, m_state.cameraList, *m_permissions, *m_notifier);
}

void AppModel::notifyWiFiApproval(const QUuid& camera)
{
    notifyCamera(CameraNoticeKind::wifiApproval, camera, m_state.cameraList, *m_permissions, *m_notifier);
}

void AppModel::notifyWiFiDenied(const QUuid& camera)
{
    notifyCamera(CameraNoticeKind::wifiDenied, camera, m_state.cameraList, *m_permissions, *m_notifier);
}

void AppModel::notifyNoLAN(const QUuid& camera)
{
    notifyCamera(CameraNoticeKind::noLAN, camera, m_state.cameraList, *m_permissions, *m_notifier);
}

// The stop is kept in the model first, whether or not a notification may follow.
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
    // One identifier for every kind of stop, and the one that clearDownloadStop withdraws.
    request.identifier = QStringLiteral("download-stop");
    request.title = title(stop);
    request.body = message(stop);
    m_notifier->add(std::move(request));
}

// Clears the alert and the notification alike, since it does not know which of the two
// notifyDownloadStop chose.
void AppModel::clearDownloadStop()
{
    Q_ASSERT(kit::isMainThread());
    setDownloadStop(std::nullopt);
    setDownloadStopAlert(std::nullopt);
    m_notifier->withdraw(QStringLiteral("download-stop"));
}

// The user's own pause is looked at first: with both paused and downloadsHeld set,
// setPaused(false) runs, which posts the resume word itself.
void AppModel::pauseOrResumeDownloads()
{
    Q_ASSERT(kit::isMainThread());
    if (m_state.paused) {
        setPaused(false);
        return;
    }
    // After a stop the app-wide run holds the downloads; it lifts the hold and the notice itself.
    if (m_state.downloadsHeld) {
        // Posted directly, because paused is already false here and setPaused(false) would find no
        // change and post nothing.
        m_runner->postGlobal(QString::fromUtf8(machine::GlobalWords::Inputs::resume));
        return;
    }
    setPaused(true);
}

} // namespace app
