// The share wizard in the application's own window: the brimstow program started as a user starts
// it, on this test's X display (Xvfb) with a fresh home, beside the test's smbd on 127.0.0.1:445
// announced as "Studio" by an avahi-daemon of the test's own, whose private bus is the program's
// system bus, and a keyring on a private session bus. A new user opens the Manage sheet's Vault
// page, and "Use a Share…" walks through the wizard: the server found nearby chosen and probed at
// the address Avahi resolves, the sign-in with the share's user and password, the share, a folder
// browsed into, Done;
// the vault then opens on the share and the keyring holds the password. With the password taken
// out of the keyring, the program started again shows the vault's missing password; its repair
// opens the wizard, and signing in again mends it. Nothing the program wrote, nor anything on the
// share, holds the password or rclone's obscured form of it. What the views show is read from the
// window's accessibility tree, as a screen reader reads it; screenshots of each page go to the
// build folder.
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Remote/Rclone.h"
#include "BrimstowKit/Values/RemoteConfig.h"
#include "BrimstowKit/Vault/Vault.h"

#include "tests/BrimstowKit/Remote/SambaShare.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/AppWindow.h"
#include "tests/support/AvahiPeer.h"
#include "tests/support/PasswordSearch.h"
#include "tests/support/SessionKeyring.h"
#include "tests/support/ShareWizardSteps.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;
using testsupport::holdsPassword;
using testsupport::pause;
using testsupport::SambaShare;
using testsupport::toolOutput;

// The display this test and the application draw on; the keyring's start takes it out of this
// process's environment for a moment.
QByteArray& display()
{
    static QByteArray value;
    return value;
}

class ShareWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The daemon's bus comes before the keyring's: this program's buses are read once.
        ASSERT_TRUE(m_avahi.start()) << m_avahi.why();
        ASSERT_TRUE(m_avahi.publish(QStringLiteral("Studio"), QStringLiteral("studio-test.local"),
                                    QStringLiteral("127.0.0.1")));
        ASSERT_TRUE(testsupport::SessionKeyring::shared().ready())
            << "gnome-keyring-daemon does not start (tools/packages/test.list)";
        // xdotool and the application draw on this test's display again.
        qputenv("DISPLAY", display());
        ASSERT_TRUE(m_samba.ready()) << m_samba.why();
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            << "openssl is not installed (tools/packages/test.list)";
        // The share holds a folder with an empty folder inside, writable by the share's user.
        QDir().mkpath(m_samba.folder() + QStringLiteral("/Photos/Brimstow"));
        QProcess::execute(
            QStringLiteral("chown"),
            {QStringLiteral("-R"), QString::fromLatin1(SambaShare::user) + QLatin1Char(':'), m_samba.folder()});

        // The accessibility bus is on the keyring's session bus, before the application starts.
        const QString accessibility = m_tree.start();
        ASSERT_TRUE(accessibility.isEmpty()) << accessibility.toStdString();
        m_environment = m_app.environment();
        testsupport::AccessibleTree::expose(m_environment);
        ASSERT_NO_FATAL_FAILURE(start());
    }

    void TearDown() override
    {
        m_app.stop();
        toolOutput(QStringLiteral("secret-tool"), {QStringLiteral("clear"), QStringLiteral("user"), account()});
    }

    // Starts the program in the home and waits for its window.
    void start()
    {
        const QString failure = m_app.start(QStringLiteral(BRIMSTOW_PROGRAM), m_environment, QProcess::MergedChannels);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        m_tree.follow(m_app.process().processId());
    }

    static QString account()
    {
        return kit::RemoteConfig {
            QStringLiteral("smb"), QStringLiteral("127.0.0.1"), {}, {}, QString::fromLatin1(SambaShare::user)}
            .account();
    }
    // The chosen folder on the share's disk, and as the Vault page names it.
    QString chosenOnDisk() const { return m_samba.folder() + QStringLiteral("/Photos/Brimstow"); }
    static QString chosenLocation() { return QStringLiteral("127.0.0.1/share/Photos/Brimstow"); }

    // What the application printed so far: its log lines.
    QString output()
    {
        m_output += QString::fromUtf8(m_app.process().readAll());
        return m_output;
    }
    // Opens the Manage sheet on its Vault page.
    void openVaultPage()
    {
        m_app.key(QStringLiteral("ctrl+comma"));
        pause(1s);
        m_app.click(QPoint(m_app.sheet().x() + 253, m_app.sheet().y() + 24));
        ASSERT_TRUE(m_wizard.waitFor(QStringLiteral(""), QStringLiteral("Use a Share…")));
    }

    // The sign-in with the share's user and password, and the folder Photos/Brimstow chosen on
    // its share.
    void signIn()
    {
        m_wizard.signIn(QString::fromLatin1(SambaShare::user), QString::fromLatin1(SambaShare::password),
                        QString::fromLatin1(SambaShare::shareName));
    }
    void chooseFolder(const QString& name)
    {
        m_wizard.chooseFolder(QString::fromLatin1(SambaShare::shareName),
                              {QStringLiteral("Photos"), QStringLiteral("Brimstow")}, name);
    }

    // Every file the program wrote in its home, and every file on the share.
    QStringList written() const { return testsupport::filesBelow({m_app.path(QString()), m_samba.folder()}); }
    static QStringList holdingThePassword(const QStringList& files)
    {
        return testsupport::holdingPassword(files, SambaShare::password);
    }

    testsupport::AvahiPeer m_avahi;
    SambaShare m_samba;
    testsupport::AccessibleTree m_tree;
    testsupport::AppWindow m_app;
    QProcessEnvironment m_environment;
    QString m_output;
    testsupport::ShareWizardSteps m_wizard {m_app, m_tree, [this] { return output(); },
                                            QStringLiteral("share-window-")};
};

TEST_F(ShareWindow, choosesAVaultOnAShareAndMendsItsMissingPassword)
{
    // The check of the files below finds the password in both its forms.
    {
        const kit::BlockingAllowed blocking;
        const QByteArray obscured = QByteArray::fromStdString(
            kit::Rclone::callNow(QStringLiteral("core/obscure"), {{"clear", SambaShare::password}})["obscured"]);
        EXPECT_TRUE(holdsPassword("pass=\"" + obscured + "\"\n", SambaShare::password)) << obscured.toStdString();
        EXPECT_TRUE(holdsPassword(QByteArray("x") + SambaShare::password, SambaShare::password));
        EXPECT_FALSE(holdsPassword("pass=\"" + obscured + "\"\n", "Test-Pass-43"));
    }

    // A new user: the Vault page, and the wizard's server page with the address typed.
    ASSERT_NO_FATAL_FAILURE(openVaultPage());
    EXPECT_TRUE(m_wizard.shows(QStringLiteral("label"), QStringLiteral("Not set up"))) << m_tree.list().toStdString();
    m_wizard.shot(QStringLiteral("vault-page"));
    ASSERT_NO_FATAL_FAILURE(m_wizard.chooseNearby(QStringLiteral("Studio")));
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(chooseFolder(QStringLiteral("first")));
    // The confirm page names what was chosen.
    for (const QString& value : {QStringLiteral("127.0.0.1"), QStringLiteral("share"),
                                 QStringLiteral("Photos/Brimstow"), QString::fromLatin1(SambaShare::user)})
        EXPECT_TRUE(m_wizard.shows(QStringLiteral("push button"), value)) << value.toStdString() << "\n"
                                                                          << m_tree.list().toStdString();
    m_wizard.shot(QStringLiteral("confirm"));

    // Done: the vault opens on the share, which now holds its manifest, and the keyring holds
    // the password under the share's account.
    m_app.key(QStringLiteral("Return"));
    ASSERT_TRUE(m_wizard.waitFor(QStringLiteral("label"), chosenLocation(), 60s));
    m_wizard.shot(QStringLiteral("vault-on-share"));
    {
        const kit::BlockingAllowed blocking;
        EXPECT_TRUE(kit::Vault::isVault(chosenOnDisk()));
    }
    const std::optional<QByteArray> saved =
        toolOutput(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("user"), account()});
    ASSERT_TRUE(saved) << "secret-tool finds no password for " << account().toStdString();
    EXPECT_EQ(saved->trimmed(), QByteArray(SambaShare::password));

    // The password taken out of the keyring, the program started again: the Vault page shows
    // the missing password, and its repair opens the wizard on the confirm page.
    output();
    m_app.stop();
    ASSERT_TRUE(
        toolOutput(QStringLiteral("secret-tool"), {QStringLiteral("clear"), QStringLiteral("user"), account()}));
    ASSERT_FALSE(
        toolOutput(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("user"), account()}));
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openVaultPage());
    ASSERT_TRUE(m_wizard.waitFor(QStringLiteral("label"), QStringLiteral("No password is saved for the cloud"), 60s));
    EXPECT_TRUE(m_wizard.shows(QStringLiteral("label"), chosenLocation())) << m_tree.list().toStdString();
    m_wizard.shot(QStringLiteral("no-password"));
    ASSERT_NO_FATAL_FAILURE(m_wizard.press(QStringLiteral("push button"), QStringLiteral("Repair")));
    ASSERT_TRUE(m_wizard.waitFor(QStringLiteral("label"), QStringLiteral("Cache Limit")));
    EXPECT_TRUE(m_wizard.shows(QStringLiteral("push button"), QStringLiteral("Photos/Brimstow")))
        << m_tree.list().toStdString();
    m_wizard.shot(QStringLiteral("repair-confirm"));

    // The account's row goes back to the sign-in, which asks for the password again; the wizard
    // then walks on to the same folder and Done mends the vault.
    ASSERT_NO_FATAL_FAILURE(m_wizard.press(QStringLiteral("push button"), QString::fromLatin1(SambaShare::user)));
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(chooseFolder(QStringLiteral("repair")));
    m_app.key(QStringLiteral("Return"));
    ASSERT_TRUE(m_wizard.waitFor(QStringLiteral("label"), chosenLocation(), 60s));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return !m_wizard.shows(QStringLiteral("label"), QStringLiteral("No password is saved for the cloud")); },
        30s))
        << m_tree.list().toStdString();
    m_wizard.shot(QStringLiteral("repaired"));
    EXPECT_TRUE(
        toolOutput(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("user"), account()}));

    // Neither the log, the app database with its write-ahead log, the settings nor anything on
    // the share holds the password or its obscured form, while the program runs and after it
    // ended.
    const QStringList files = written();
    for (const QString& expected : {QStringLiteral("/Brimstow/Brimstow.log"), QStringLiteral("/Brimstow/app.sqlite"),
                                    QStringLiteral("/Brimstow/app.brimstow.conf")})
        EXPECT_TRUE(
            std::any_of(files.cbegin(), files.cend(), [&](const QString& file) { return file.endsWith(expected); }))
            << "nothing written as " << expected.toStdString() << ":\n"
            << files.join(u'\n').toStdString();
    EXPECT_TRUE(holdingThePassword(files).isEmpty()) << holdingThePassword(files).join(u'\n').toStdString();
    output();
    m_app.stop();
    EXPECT_TRUE(holdingThePassword(written()).isEmpty()) << holdingThePassword(written()).join(u'\n').toStdString();
    EXPECT_FALSE(holdsPassword(output().toUtf8(), SambaShare::password)) << "the program printed the password";
}

} // namespace

int main(int argc, char** argv)
{
    // The screenshots are grabbed from the display the application is shown on.
    qputenv("QT_QPA_PLATFORM", "xcb");
    display() = qgetenv("DISPLAY");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
