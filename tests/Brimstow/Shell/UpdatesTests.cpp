// Without an update feed there is no updater: no update commands, and the automatic-check setting
// reads false, is kept for the run only and is never stored by the application.

#include "Brimstow/Shell/Updates.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Updates, WithoutAFeedTheSettingIsOnlyKeptForTheRun)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    app::Updates& updates = app::Updates::shared();
    EXPECT_EQ(&updates, &app::Updates::shared()) << "one instance for the run";
    EXPECT_FALSE(updates.hasController());
    EXPECT_FALSE(updates.automaticallyChecks());

    QSignalSpy changed(&updates, &app::Updates::automaticallyChecksChanged);
    updates.setAutomaticallyChecks(true);
    EXPECT_TRUE(updates.automaticallyChecks());
    EXPECT_EQ(changed.count(), 1);
    updates.setAutomaticallyChecks(true);
    EXPECT_EQ(changed.count(), 1) << "the same value again signals nothing";
    updates.setAutomaticallyChecks(false);
    EXPECT_FALSE(updates.automaticallyChecks());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(updates.hasController()) << "the controller never changes";
    // Nothing was stored: the framework would keep the setting, not the application.
    EXPECT_TRUE(QDir(config.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    qunsetenv("XDG_CONFIG_HOME");
}

} // namespace
