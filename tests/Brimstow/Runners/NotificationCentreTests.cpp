// The notification centre over a notification service in memory: the buttons of each category,
// answers mapped back to their requests by the service's numbers, dismissals, withdrawals.
#include "Brimstow/Runners/NotificationCentre.h"

#include "BrimstowKit/Platform/FakeNotificationService.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

using app::NotificationAnswer;
using app::NotificationCentre;
using app::NotificationRequest;

namespace {

// Checks how NotificationCentre ties its requests' string identifiers to the numbers that the
// notification service gives out. A test adds a request, calls settle() so that it reaches the
// in-memory service, emits the service's signals with a number read from its shown list, and looks
// at the answers collected by the installed callback. A number exists only after settle(), because
// adding happens on a later turn of the event loop.
const QString cameraText = QStringLiteral("0a1b2c3d-0000-4000-8000-000000000001");

class NotificationCentreTest : public ::testing::Test {
protected:
    NotificationCentreTest()
    {
        // Runs in the constructor's body, when the answers list declared after the centre already
        // exists.
        centre.install([this](const NotificationAnswer& answer) { answers.push_back(answer); });
    }

    // Runs the turns of the event loop that deliver what was added.
    static void settle() { QCoreApplication::processEvents(); }

    // An empty category leaves the request with the default action only.
    NotificationRequest request(const QString& identifier, const QString& category, const QString& camera = cameraText)
    {
        return {identifier,
                QStringLiteral("Title"),
                QStringLiteral("Body"),
                category,
                {{QStringLiteral("camera"), camera}, {QStringLiteral("shots"), QStringLiteral("1,2")}}};
    }

    // Declared before the centre, which is constructed from it, so it is built first and destroyed
    // last.
    kit::FakeNotificationService service;
    NotificationCentre centre {service};
    std::vector<NotificationAnswer> answers;
};

TEST_F(NotificationCentreTest, eachCategoryShowsItsButtonsAfterTheDefaultAction)
{
    centre.add(request(QStringLiteral("camera-on-") + cameraText, QStringLiteral("camera-on")));
    centre.add(request(QStringLiteral("left-on-") + cameraText, QStringLiteral("left-on")));
    centre.add(request(QStringLiteral("download-stop"), QString()));
    EXPECT_TRUE(service.shown.empty()); // added on a later turn of the event loop
    settle();
    ASSERT_EQ(service.shown.size(), 3u);
    // The list is flat, a key followed by its label: "connect" is the key that comes back in an
    // answer and "Connect" the text shown. The default action has an empty label.
    EXPECT_EQ(service.shown[0].notification.actions,
              (QStringList {"default", "", "connect", "Connect", "not-now", "Not Now"}));
    EXPECT_EQ(service.shown[1].notification.actions,
              (QStringList {"default", "", "switch-off", "Try Switching It Off Again"}));
    EXPECT_EQ(service.shown[2].notification.actions, (QStringList {"default", ""}));
    EXPECT_EQ(service.shown[0].notification.summary, "Title");
}

TEST_F(NotificationCentreTest, anAnswerCarriesTheRequestAndItsUserInfo)
{
    centre.add(request(QStringLiteral("camera-on-") + cameraText, QStringLiteral("camera-on")));
    settle();
    // The signal carries only a number and an action key, so the identifier and user info checked
    // below must come from what the centre kept.
    emit service.actionInvoked(service.shown[0].id, QStringLiteral("connect"));
    // Servers close a notification after its action: that is no second answer.
    emit service.notificationClosed(service.shown[0].id, 2);
    // Reason 2 on a camera-on notification would count as a dismissal by itself, so a single
    // answer shows that the action had already settled the request.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].action, "connect");
    EXPECT_EQ(answers[0].request, QStringLiteral("camera-on-") + cameraText);
    EXPECT_EQ(answers[0].userInfo.value(QStringLiteral("camera")), cameraText);
    EXPECT_EQ(answers[0].userInfo.value(QStringLiteral("shots")), "1,2");
}

TEST_F(NotificationCentreTest, anUnknownNumberIsIgnored)
{
    centre.add(request(QStringLiteral("left-on-") + cameraText, QStringLiteral("left-on")));
    settle();
    // Only one notification is shown, so its number plus 40 belongs to no request.
    emit service.actionInvoked(service.shown[0].id + 40, QStringLiteral("switch-off"));
    emit service.notificationClosed(service.shown[0].id + 40, 2);
    EXPECT_TRUE(answers.empty());
}

TEST_F(NotificationCentreTest, dismissalAnswersOnlyForCameraOn)
{
    centre.add(request(QStringLiteral("camera-on-") + cameraText, QStringLiteral("camera-on")));
    centre.add(request(QStringLiteral("left-on-") + cameraText, QStringLiteral("left-on")));
    centre.add(request(QStringLiteral("pairing-lost-") + cameraText, QString()));
    settle();
    for (const auto& shown : service.shown)
        emit service.notificationClosed(shown.id, 2);
    // All three were closed for the same reason, so the category alone decides that one of them
    // answers.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].action, app::dismissNotificationAction);
    EXPECT_EQ(answers[0].request, QStringLiteral("camera-on-") + cameraText);
    // Closing that is not the user's (expired, closed by a call) answers nothing.
    centre.add(request(QStringLiteral("camera-on-x"), QStringLiteral("camera-on")));
    settle();
    // Reason 1 is expiry in the desktop notification specification, and the 2 used above is
    // dismissal by the user. The category is camera-on again, so here the reason alone keeps the
    // answer away.
    emit service.notificationClosed(service.shown.back().id, 1);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(NotificationCentreTest, withdrawTakesAwayWhatIsShownOrOnItsWay)
{
    const QString identifier = QStringLiteral("camera-on-") + cameraText;
    centre.withdraw(identifier); // nothing there: harmless
    EXPECT_TRUE(service.closed.empty());

    centre.add(request(identifier, QStringLiteral("camera-on")));
    settle();
    const uint first = service.shown[0].id;
    centre.withdraw(identifier);
    EXPECT_EQ(service.closed, std::vector<uint> {first});
    // A click can still arrive after the withdrawal; its number no longer leads to a request.
    emit service.actionInvoked(first, QStringLiteral("connect"));
    EXPECT_TRUE(answers.empty());

    // Withdrawn before the service gave its number: taken away as soon as it has one.
    centre.add(request(identifier, QStringLiteral("camera-on")));
    // No settle() comes between add and withdraw, so there is no number to close yet and the
    // withdrawal has to be remembered.
    centre.withdraw(identifier);
    settle();
    // The second notification does reach the service and is closed right afterwards, which is why
    // it counts as shown here and its number follows the first one in the closed list.
    ASSERT_EQ(service.shown.size(), 2u);
    EXPECT_EQ(service.closed, (std::vector<uint> {first, service.shown[1].id}));
    EXPECT_TRUE(centre.shown().isEmpty());
}

TEST_F(NotificationCentreTest, aRequestWithTheSameIdentifierReplacesTheShownOne)
{
    const QString identifier = QStringLiteral("download-stop");
    centre.add(request(identifier, QString()));
    settle();
    centre.add(request(identifier, QString()));
    settle();
    ASSERT_EQ(service.shown.size(), 2u);
    // The service records both deliveries, and the second names the first one's number as the one
    // it takes over.
    EXPECT_EQ(service.shown[1].replaces, service.shown[0].id);
    // Two deliveries, yet the centre lists the identifier once.
    EXPECT_EQ(centre.shown(), QStringList {identifier});
}

} // namespace
