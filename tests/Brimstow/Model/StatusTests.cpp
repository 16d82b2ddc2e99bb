/*
 * Pins the plain values that the interface shows or passes around: their texts, equality, hashing
 * and conversion from raw numbers. Each test builds values through factories, aggregates or
 * conversion functions and compares them at once, so no model or database is involved. The tests
 * share no state and can run in any order. Wordings and raw numbers are spelt out literally, so
 * changing one in the code means changing it here too.
 */
#include "Brimstow/Values/Activity.h"
#include "Brimstow/Values/BackupReport.h"
#include "Brimstow/Values/ChosenPaths.h"
#include "Brimstow/Values/Connection.h"
#include "Brimstow/Values/DownloadStop.h"
#include "Brimstow/Values/GuidePage.h"
#include "Brimstow/Values/NetworkSetup.h"
#include "Brimstow/Values/PairingStep.h"
#include "Brimstow/Values/TileState.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

using namespace app;

TEST(StatusTexts, AreTheShownTexts)
{
    using Outcome = BackupReport::Outcome;
    struct Case {
        QString text;
        const char* expected;
    };
    // The texts are made while the table is built, and the loop below compares them. In a report
    // the numbers after the outcome are the photos backed up and those that were not; the last one
    // counts photos gone from the card. So 0, 1 and 3 give "0 photos", "1 could not be backed up"
    // and "3 photos left", while a last number of 1 switches to "1 photo" and "it was".
    const Case cases[] = {
        {title(DownloadStop::noSpace), "Not Enough Space in the Vault"},
        {title(DownloadStop::cannotWrite), "Can’t Write to the Vault"},
        {message(DownloadStop::noSpace),
         "Downloads have stopped. Free up space in the vault, then click Resume on the Sync page."},
        {message(DownloadStop::cannotWrite),
         "Downloads have stopped. Check the vault, then click Resume on the Sync page."},
        {title(Outcome::done), "Automatic Backup Complete"},
        {title(Outcome::paused), "Automatic Backup Paused"},
        {title(Outcome::incomplete), "Automatic Backup Incomplete"},
        {BackupReport {QStringLiteral("ZV-E1"), Outcome::done, 12, 0, {}, 0}.message(),
         "ZV-E1 backed up 12 new photos automatically while charging."},
        {BackupReport {QStringLiteral("A7 IV"), Outcome::paused, 3, 9, {}, 0}.message(),
         "A7 IV stopped charging during the automatic backup, so the backup is paused. 3 backed up, 9 not yet backed "
         "up."},
        {BackupReport {QStringLiteral("A7 IV"), Outcome::incomplete, 0, 1, {}, 0}.message(),
         "A7 IV backed up 0 photos while charging; 1 could not be backed up."},
        // A name is inserted as text: a placeholder in it is not filled.
        {BackupReport {QStringLiteral("%2 cam"), Outcome::paused, 5, 7, {}, 0}.message(),
         "%2 cam stopped charging during the automatic backup, so the backup is paused. 5 backed up, 7 not yet backed "
         "up."},
        {BackupReport {QStringLiteral("ZV-E1"), Outcome::done, 2, 0, {}, 1}.message(),
         "ZV-E1 backed up 2 new photos automatically while charging. 1 photo left the camera's card before it was "
         "backed up."},
        {BackupReport {QStringLiteral("ZV-E1"), Outcome::incomplete, 0, 1, {}, 3}.message(),
         "ZV-E1 backed up 0 photos while charging; 1 could not be backed up. 3 photos left the camera's card before "
         "they were backed up."},
    };
    // Decoded as UTF-8 because "Can’t" holds a curly apostrophe: three bytes, which a Latin-1
    // reading would turn into three characters.
    for (const Case& item : cases)
        EXPECT_EQ(item.text, QString::fromUtf8(item.expected));
}

TEST(Connection, EqualityTakesTheCaseAndThePayload)
{
    // One part of the value changes at a time: first the step, then the text, then neither.
    EXPECT_NE(Connection::failed(ConnectStep::wifi, QStringLiteral("x")),
              Connection::failed(ConnectStep::card, QStringLiteral("x")));
    EXPECT_NE(Connection::failed(ConnectStep::wifi, QStringLiteral("x")),
              Connection::failed(ConnectStep::wifi, QStringLiteral("y")));
    EXPECT_EQ(Connection::failed(ConnectStep::wifi, QStringLiteral("x")),
              Connection::failed(ConnectStep::wifi, QStringLiteral("x")));
    // The step is the same and the text is empty, so the case alone must tell these two apart.
    EXPECT_NE(Connection::connecting(ConnectStep::camera), Connection::failed(ConnectStep::camera, {}));
    EXPECT_NE(Connection::waiting(Wait::switchOn), Connection::waiting(Wait::network));
    EXPECT_NE(Connection::offline(), Connection::connected());
    EXPECT_NE(Connection::offline(), Connection::pairingLost());
    EXPECT_EQ(Connection {}, Connection::offline());

    struct Case {
        int raw;
        std::optional<ConnectStep> step;
    };
    // The raw values 0 to 2 are steps. Their neighbours -1 and 3 must give no step rather than an
    // enumerator outside the enum.
    for (const Case& item : {Case {-1, std::nullopt}, Case {0, ConnectStep::camera}, Case {1, ConnectStep::wifi},
                             Case {2, ConnectStep::card}, Case {3, std::nullopt}}) {
        SCOPED_TRACE(item.raw);
        EXPECT_EQ(connectStepFromRaw(item.raw), item.step);
    }
}

TEST(Activity, EqualityAndHashTakeEveryPayload)
{
    const Activity finished = Activity::thumbnails(0, 1);
    EXPECT_EQ(finished.left, 0);
    EXPECT_EQ(finished.fraction, 1.0);
    EXPECT_NE(finished, Activity::thumbnails(0, 0.5));
    // A fraction that is not known differs from a known fraction of zero.
    EXPECT_NE(Activity::downloading(QStringLiteral("a"), std::nullopt), Activity::downloading(QStringLiteral("a"), 0));
    EXPECT_NE(Activity::uploading(QStringLiteral("a"), 1, 2, std::nullopt),
              Activity::uploading(QStringLiteral("a"), 2, 2, std::nullopt));
    EXPECT_NE(Activity::checking(), Activity::repairing());
    // Equal values must hash alike, or a hash container would miss an entry it holds. Unequal
    // hashes for unequal values are not demanded, since collisions are allowed.
    EXPECT_EQ(qHash(Activity::uploading(QStringLiteral("a"), 1, 2, 0.5)),
              qHash(Activity::uploading(QStringLiteral("a"), 1, 2, 0.5)));
}

TEST(TileState, EqualityTakesTheCaseAndTheFraction)
{
    // Both carry 0.5, so comparing the fraction alone would wrongly make them equal.
    EXPECT_NE(TileState::queued(0.5), TileState::syncing(0.5));
    EXPECT_NE(TileState::syncing(0), TileState::syncing(0.1));
    EXPECT_EQ(TileState {}, TileState::idle());
}

TEST(FlowTypes, Equality)
{
    // Giving an empty name is not the same as giving none.
    EXPECT_NE(NetworkSetup::Step::networks(), NetworkSetup::Step::networks(QString()));
    EXPECT_NE(NetworkSetup::Step::joining(QStringLiteral("home")), NetworkSetup::Step::remote(QStringLiteral("home")));
    EXPECT_EQ(NetworkSetup::Step::networks(QStringLiteral("home")),
              NetworkSetup::Step::networks(QStringLiteral("home")));

    const kit::ScannedNetwork home {QStringLiteral("home"), QByteArray("\x01\x03", 2)};
    const kit::ScannedNetwork work {QStringLiteral("work"), QByteArray("\x01\x02", 2)};
    NetworkSetup one;
    one.networks = {home, work};
    NetworkSetup other = one;
    EXPECT_EQ(one, other);
    // The same two networks in another order make a different setup, because lists compare
    // position by position.
    other.networks = {work, home};
    EXPECT_NE(one, other);
    // Back to an equal copy first, so that the failure is the one difference left.
    other = one;
    other.failure = NetworkSetup::Failure::wrongPassword;
    EXPECT_NE(one, other);

    EXPECT_NE(PairingStep::found(QStringLiteral("A7")), PairingStep::staleBond(QStringLiteral("A7")));
    EXPECT_NE(PairingStep::searching(), PairingStep::confirming());
    EXPECT_NE(PairingStep::failed(QStringLiteral("a")), PairingStep::failed(QStringLiteral("b")));

    EXPECT_EQ(guidePageFromRaw(0), GuidePage::permissions);
    EXPECT_EQ(guidePageFromRaw(1), GuidePage::vault);
    // 2 and -1 lie just outside the two pages on either side.
    EXPECT_EQ(guidePageFromRaw(2), std::nullopt);
    EXPECT_EQ(guidePageFromRaw(-1), std::nullopt);
}

TEST(ChosenPaths, CountOnlyInTheVaultTheyWereChosenIn)
{
    // Held by pointer so that it can be destroyed before the chosen paths are.
    auto vaultA = std::make_unique<QObject>();
    QObject vaultB;
    const ChosenPaths chosen {vaultA.get(), {{kit::Version::raw, QStringLiteral("2025/A.ARW")}}};
    EXPECT_EQ(chosen.path(kit::Version::raw, vaultA.get()), QStringLiteral("2025/A.ARW"));
    EXPECT_EQ(chosen.path(kit::Version::still, vaultA.get()), std::nullopt);
    EXPECT_EQ(chosen.path(kit::Version::raw, &vaultB), std::nullopt);
    // A guarded pointer to a destroyed object reads as null and would equal the null asked for
    // next. Having no vault must still not count as the vault of the choice.
    vaultA.reset();
    EXPECT_EQ(chosen.path(kit::Version::raw, nullptr), std::nullopt);
}
