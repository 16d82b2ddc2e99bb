// The model's user notifications: their texts and order of steps with the fakes, and one posted
// and answered through the notification centre on python3-dbusmock's notification daemon.
#include "ModelFakes.h"

#include "Brimstow/Runners/NotificationCentre.h"

#include "BrimstowKit/Platform/NotificationService.h"

#include "support/PrivateBus.h"
#include "support/RunTask.h"
#include "support/StandardStreams.h"

#include <QDBusArgument>
#include <QFile>

#include <gtest/gtest.h>

using namespace modeltest;
using app::AppModel;
using app::DownloadStop;
using Status = app::Permissions::Status;

namespace {

// The first eight digits differ between the two cameras, because the journal and the log name a
// camera by them.
const QUuid camera("{aaaaaaaa-0000-0000-0000-000000000001}");
const QUuid twin("{bbbbbbbb-0000-0000-0000-000000000002}");
// Notice identifiers and userInfo carry the id in upper case without braces, while the fakes'
// journal has it in lower case. It must stay below camera, as constants in one source file are
// initialised in the order written.
const QString upper = camera.toString(QUuid::WithoutBraces).toUpper();

struct NoticeWorld {
    // Declared before the model, so that the model is destroyed first and the world it points into
    // is still there.
    ModelWorld world;
    std::unique_ptr<AppModel> model;
    NoticeWorld()
    {
        // Both cameras have the same model name on purpose: the second one's title must then carry
        // a number.
        world.cameras.cameras = {pairedCamera(camera, "ILCE-7M4", "cam-a"), pairedCamera(twin, "ILCE-7M4", "cam-b")};
        model = world.make();
        // Possible only after make, which creates the permissions object. Its status starts at
        // notAsked.
        world.permissions->notificationStatus = Status::allowed;
        // Drops the lines of the model's start, so that a test sees only what its own calls cause.
        world.journal->clear();
    }
    // Needs at least one posted request, since QList::last may not be called on an empty list.
    const app::NotificationRequest& last() const { return world.notifier->added.last(); }
};

using Notify = void (AppModel::*)(const QUuid&);

// One row of the table below. The model's methods share one signature, so a pointer to member lets
// a single loop call them all.
struct Notice {
    Notify notify;
    const char* prefix;
    const char* category;
    QString title;
    const char* body;
    const char* logLine; // after "Camera AAAAAAAA", or none
};

} // namespace

TEST(ModelNotices, EachCameraNoticeHasItsTexts)
{
    // The first two rows alone have a category. The rows with a log line are the ones for a camera
    // not found, a lost pairing and a camera off the LAN.
    const Notice notices[] = {
        {&AppModel::notifyCameraOn, "camera-on-", "camera-on", "α7 IV Is On", "Connect to it now?", nullptr},
        {&AppModel::notifyLeftOn, "left-on-", "left-on", "α7 IV May Still Be On",
         "The camera was woken to back it up while charging and could not be switched off again, so it may be "
         "running down its battery. Turn its power switch on and off.",
         nullptr},
        {&AppModel::notifyNotFound, "not-found-", "", "α7 IV Not Found",
         "Switch the camera on and keep it near this computer, then connect again.", " was not found."},
        {&AppModel::notifyPairingLost, "pairing-lost-", "", "α7 IV Needs to Be Paired Again",
         "The camera no longer has this computer's pairing. Remove it in the system's Bluetooth settings, then "
         "click here to pair it again.",
         " needs to be paired again."},
        {&AppModel::notifyWiFiApproval, "wifi-approval-", "", "Allow Brimstow to Join α7 IV’s Wi-Fi",
         "Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it "
         "does so after it opens. Click “Continue” in Brimstow’s window to go on.",
         nullptr},
        {&AppModel::notifyWiFiDenied, "wifi-denied-", "", "Backup over α7 IV’s Wi-Fi Paused",
         "Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, "
         "so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the "
         "computer.",
         nullptr},
        {&AppModel::notifyNoLAN, "no-lan-", "", "α7 IV Is Not on Your Network",
         "Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera's own Wi-Fi "
         "in the Camera menu.",
         " is not on the LAN and the hotspot is not allowed."},
    };
    NoticeWorld w;
    for (const Notice& notice : notices) {
        w.world.journal->clear();
        // Calls the row's method while standard output is captured, since the log line is checked
        // there.
        const QByteArray said = testsupport::standardOutputOf([&] { (w.model.get()->*notice.notify)(camera); });
        // The two lines are the word to the permissions and the "notify" line with the title. This
        // must be an ASSERT: had nothing been posted, last() would give the previous row's
        // request.
        ASSERT_EQ(w.world.journal->size(), 2) << notice.prefix;
        EXPECT_EQ(w.world.journal->first(), "permissions 想发通知");
        const app::NotificationRequest& request = w.last();
        // For the first row this is "camera-on-AAAAAAAA-0000-0000-0000-000000000001". The id keeps
        // notices of different cameras apart.
        EXPECT_EQ(request.identifier, notice.prefix + upper);
        EXPECT_EQ(request.category, notice.category);
        EXPECT_EQ(request.title, notice.title);
        EXPECT_EQ(request.body, notice.body);
        EXPECT_EQ(request.userInfo, (QHash<QString, QString> {{"camera", upper}}));
        // Rows without a log line claim nothing about the output.
        if (notice.logLine) {
            EXPECT_TRUE(said.contains(("Camera AAAAAAAA" + QString(notice.logLine)).toUtf8())) << said.toStdString();
        }
    }
    // The second camera of the same name carries its number.
    w.model->notifyCameraOn(twin);
    EXPECT_EQ(w.last().title, "α7 IV 2 Is On");
}

TEST(ModelNotices, DeniedOrUnpairedCamerasGetNoNotice)
{
    NoticeWorld w;
    w.world.permissions->notificationStatus = Status::denied;
    // Denied notifications suppress the notice but not the log line, and the permissions are still
    // told that a notice was wanted.
    const QByteArray said = testsupport::standardOutputOf([&] { w.model->notifyNotFound(camera); });
    EXPECT_TRUE(said.contains("Camera AAAAAAAA was not found."));
    EXPECT_EQ(*w.world.journal, QStringList {"permissions 想发通知"});

    w.world.permissions->notificationStatus = Status::allowed;
    // An id that is in none of the camera records, as after a camera was removed.
    const QUuid gone = QUuid::createUuid();
    w.world.journal->clear();
    w.model->notifyNoLAN(gone);
    w.model->notifyWiFiDenied(gone);
    // These two stop before they even tell the permissions.
    EXPECT_TRUE(w.world.journal->isEmpty());
    w.model->notifyCameraOn(gone);
    // The camera-on notice tells the permissions first and finds the camera missing afterwards, so
    // one line remains, with no "notify" after it.
    EXPECT_EQ(*w.world.journal, QStringList {"permissions 想发通知"});
}

TEST(ModelNotices, ADownloadStopIsANoticeOrElseAnAlert)
{
    NoticeWorld w;
    w.model->notifyDownloadStop(DownloadStop::noSpace);
    EXPECT_EQ(w.model->state().downloadStop, DownloadStop::noSpace);
    // The identifier names no camera and no reason, so clearing can withdraw the notice without
    // knowing which stop it was for.
    EXPECT_EQ(w.last().identifier, "download-stop");
    EXPECT_EQ(w.last().title, "Not Enough Space in the Vault");
    EXPECT_EQ(w.last().body, "Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.");
    EXPECT_TRUE(w.last().userInfo.isEmpty() && w.last().category.isEmpty());
    // A notice was posted, so no alert is needed in the window as well.
    EXPECT_FALSE(w.model->state().downloadStopAlert);

    w.world.permissions->notificationStatus = Status::denied;
    w.model->notifyDownloadStop(DownloadStop::cannotWrite);
    EXPECT_EQ(w.model->state().downloadStop, DownloadStop::cannotWrite);
    // With notices denied the alert takes over, and the stop itself is recorded in both cases.
    EXPECT_EQ(w.model->state().downloadStopAlert, DownloadStop::cannotWrite);

    w.world.journal->clear();
    w.model->clearDownloadStop();
    EXPECT_FALSE(w.model->state().downloadStop || w.model->state().downloadStopAlert);
    // Without a stop the withdrawal is still sent.
    w.model->clearDownloadStop();
    // One withdrawal per call, the second made with no stop left to clear.
    EXPECT_EQ(*w.world.journal, (QStringList {"withdraw download-stop", "withdraw download-stop"}));
}

TEST(ModelNotices, PauseAndResumeHaveThreeOutcomes)
{
    NoticeWorld w;
    w.model->pauseOrResumeDownloads();
    EXPECT_TRUE(w.model->paused());
    w.model->pauseOrResumeDownloads();
    EXPECT_FALSE(w.model->paused());
    // Called before the journal is cleared, so that anything it causes is not counted below.
    w.model->setDownloadsHeld(true);
    w.world.journal->clear();
    w.model->pauseOrResumeDownloads();
    // While downloads are held, the same command sends "继续" to the app-wide machine and does not
    // pause.
    EXPECT_FALSE(w.model->paused());
    EXPECT_EQ(*w.world.journal, QStringList {"global 继续"});
}

namespace {

// Serves both as the bus name of the daemon and as the interface its signals belong to.
const QString daemonName = QStringLiteral("org.freedesktop.Notifications");

void emitFromDaemon(QDBusConnection& bus, const QString& name, const QString& signature, const QVariantList& values)
{
    // The mock is asked to emit the signal itself, so that it comes from the daemon's own
    // connection and not from the test's.
    QDBusMessage call =
        QDBusMessage::createMethodCall(daemonName, QStringLiteral("/org/freedesktop/Notifications"),
                                       QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"));
    // EmitSignal takes the signal's values as an array of variants: for the signature "us" that is
    // two entries, a number and a text.
    QDBusArgument arguments;
    arguments.beginArray(QMetaType::fromType<QDBusVariant>());
    for (const QVariant& value : values)
        arguments << QDBusVariant(value);
    arguments.endArray();
    call << daemonName << name << signature << QVariant::fromValue(arguments);
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    // A failed ASSERT in a helper returns from the helper only; the test goes on and fails at its
    // own wait.
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
}

} // namespace

TEST(ModelNotices, TheCameraOnNoticeIsAnsweredThroughTheDaemon)
{
    if (!QFile::exists(QStringLiteral("/usr/lib/python3/dist-packages/dbusmock/templates/notification_daemon.py")))
        SKIP_UNLESS_CI("needs python3-dbusmock (tools/packages/platform.list)");
    testsupport::PrivateBus bus;
    START_PRIVATE_BUS(bus);
    QDBusConnection connection = bus.connect(QStringLiteral("notices"));
    testsupport::PeerProcess daemon;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the daemon at the private bus, so that it neither takes the name on the user's
    // session bus nor meets the daemon there.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    daemon.setProcessEnvironment(environment);
    daemon.start(QStringLiteral("/usr/bin/python3"), {"-m", "dbusmock", "--template", "notification_daemon"});
    ASSERT_TRUE(daemon.waitForStarted(5000));
    // A started process has not claimed its name yet, and a notice sent before that would find no
    // daemon.
    ASSERT_TRUE(testsupport::waitUntil([&] { return connection.interface()->isServiceRegistered(daemonName); }))
        << daemon.readAllStandardError().toStdString();

    // Declared before the world and the model, because the notification centre made below keeps
    // using it until the model goes.
    kit::FreedesktopNotifications service(connection);
    app::NotificationCentre* centre = nullptr;
    ModelWorld world;
    world.cameras.cameras = {pairedCamera(camera, "ILCE-7M4", "cam-a")};
    app::AppServices services = world.services();
    // Replaced before the model is made, so the real centre takes the place of FakeNotifier and
    // world.notifier stays null.
    services.makeNotifier = [&service, &centre] {
        auto made = std::make_unique<app::NotificationCentre>(service);
        centre = made.get();
        return std::unique_ptr<app::Notifier>(std::move(made));
    };
    auto model = runTask([&] { return AppModel::make(std::move(services)); });
    ASSERT_TRUE(centre);
    world.permissions->notificationStatus = Status::allowed;
    // The fake runtime answers a node only for a camera that is tracked and has a row, so both are
    // set for the model to see this one as on.
    world.runtime->tracked = {camera};
    world.runtime->nodes[camera][QStringLiteral("相机")] = QStringLiteral("ON");

    // Sent first so that it gets number 1 and the camera's notice number 2, which the signal below
    // relies on.
    model->notifyDownloadStop(DownloadStop::cannotWrite);
    model->notifyCameraOn(camera);
    // Both must be up before the stop is cleared; the next wait then shows that the withdrawal
    // took away that one alone.
    ASSERT_TRUE(testsupport::waitUntil([&] { return centre->shown().size() == 2; }));
    EXPECT_TRUE(centre->shown().contains("camera-on-" + upper));
    model->clearDownloadStop();
    ASSERT_TRUE(testsupport::waitUntil([&] { return centre->shown() == QStringList {"camera-on-" + upper}; }));

    // The daemon numbered the camera's notice 2: its "connect" reaches the camera's machine.
    world.journal->clear();
    // The value must be unsigned: the "u" in the signature is a 32-bit unsigned number, and "s" is
    // the key of the button clicked.
    emitFromDaemon(connection, QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                   {QVariant::fromValue(2u), QStringLiteral("connect")});
    EXPECT_TRUE(testsupport::waitUntil([&] { return world.journal->contains("camera aaaaaaaa 点连接"); }))
        << world.journal->join(" | ").toStdString();
    // The model goes while the daemon still runs, so whatever it does on leaving has a daemon to
    // talk to.
    model.reset();
    daemon.kill();
    // Waits for the killed process to end, so that the QProcess is not destroyed while it still
    // runs.
    daemon.waitForFinished(5000);
}
