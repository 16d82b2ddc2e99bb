/*
 * Drives the cloud setup model as a user would, page by page, and checks what it offers after each
 * step. The first tests need no server; the fixture tests work against a Samba share and a session
 * keyring, and the last one adds an Avahi daemon. Probes, sign-ins, listings and keyring reads end
 * later than the call that starts them, so a test makes a change and then waits for the answer.
 * Where an answer must not arrive, the test lets a fixed time pass and looks again. The wizards
 * made with services() share one keyring store, so what a test saves there has to be removed after
 * it.
 */
#include "Brimstow/Settings/CloudSetupModel.h"
#include "Brimstow/Values/UserMessage.h"

#include "BrimstowKit/Platform/FakeSecretStore.h"
#include "BrimstowKit/Remote/RemotePasswords.h"
#include "BrimstowKit/Remote/ShareFixture.h"
#include "BrimstowKit/Vault/Vault.h"

#include "support/AvahiPeer.h"
#include "support/MainWork.h"
#include "support/SessionKeyring.h"
#include "support/StandardStreams.h"
#include "support/WaitUntil.h"

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

using app::CloudSetup;
using app::CloudSetupModel;
using Probe = CloudSetupModel::Probe;
using Step = CloudSetupModel::Step;
using Kind = CloudSetup::Kind;

namespace {

// The wizard's services on the test's private keyring, with the application's user texts.
CloudSetupModel::Services services()
{
    CloudSetupModel::Services wizard;
    // The store is made at the first call and lives until the program ends, so the reference stays
    // valid for each wizard that holds it. A password saved through one services() result is seen
    // by wizards built from another.
    wizard.secrets = []() -> kit::SecretStore& {
        static const std::unique_ptr<kit::SecretStore> keyring = kit::RemotePasswords::keyring();
        return *keyring;
    };
    // The sign-in tests compare loginMessage() with the application's own wording, so errors have
    // to pass through the same function here.
    wizard.userMessage = [](const std::exception& error) { return app::userMessage(error); };
    return wizard;
}

kit::RemoteConfig shareAt(const QString& host, const QString& path)
{
    // The share and the user are fixed because the test of the saved location checks for "Media"
    // and "anna" by value; the host and the path are what its cases vary.
    return {"smb", host, "Media", path, "anna"};
}

} // namespace

TEST(CloudSetupModel, StartsFromTheSavedLocation)
{
    // Without a saved location the wizard opens on the server page, with one on the confirm page.
    // The saved path is split at its slashes: the last piece is the chosen folder and those before
    // it are the crumbs, so "a/b/c" gives crumbs a and b and folder c. Empty pieces are dropped,
    // so "/a//b/" gives a and b. An empty path means the top of the share is itself the choice.
    const struct {
        const char* name;
        std::optional<kit::RemoteConfig> saved;
        // A limit in bytes, which cacheGB() gives in units of 1024³: 10,737,418,240 /
        // 1,073,741,824 = 10. Zero stands for no saved limit and gives 64.
        uint64_t cacheLimit;
        Step step;
        QStringList crumbs;
        QString folder;
        bool choseCurrent;
        double cacheGB;
        // The displayed name leaves out a "local" label wherever it stands: "nas.local" becomes
        // "nas" and "box.local.lan" becomes "box.lan". A numeric address stays whole.
        QString serverName;
    } cases[] = {
        {"no saved location", std::nullopt, 0, Step::server, {}, "", false, 64, ""},
        {"a limit of 10 GiB", std::nullopt, 10'737'418'240, Step::server, {}, "", false, 10, ""},
        {"the top of the share", shareAt("nas.local", ""), 0, Step::confirm, {}, "", true, 64, "nas"},
        {"one folder", shareAt("box.local.lan", "Photos"), 0, Step::confirm, {}, "Photos", false, 64, "box.lan"},
        {"a deeper folder", shareAt("10.0.0.9", "a/b/c"), 0, Step::confirm, {"a", "b"}, "c", false, 64, "10.0.0.9"},
        {"empty pieces", shareAt("10.0.0.9", "/a//b/"), 0, Step::confirm, {"a"}, "b", false, 64, "10.0.0.9"},
    };
    for (const auto& expected : cases) {
        const CloudSetupModel setup(expected.saved, expected.cacheLimit, services());
        EXPECT_EQ(setup.step(), expected.step) << expected.name;
        EXPECT_EQ(setup.crumbs(), expected.crumbs) << expected.name;
        EXPECT_EQ(setup.folder(), expected.folder) << expected.name;
        EXPECT_EQ(setup.choseCurrent(), expected.choseCurrent) << expected.name;
        EXPECT_EQ(setup.cacheGB(), expected.cacheGB) << expected.name;
        if (expected.saved) {
            ASSERT_EQ(setup.servers().size(), 1) << expected.name;
            EXPECT_EQ(setup.servers().first().name, expected.serverName) << expected.name;
            EXPECT_EQ(setup.host(), expected.saved->host) << expected.name;
            EXPECT_EQ(setup.share(), "Media") << expected.name;
            EXPECT_EQ(setup.user(), "anna") << expected.name;
            // Building the wizard from a saved location already starts the sign-in, and nothing
            // has waited since, so it cannot have been answered yet.
            EXPECT_EQ(setup.login(), Probe::checking) << expected.name;
        } else {
            EXPECT_TRUE(setup.servers().isEmpty()) << expected.name;
            // The user suggested here depends on who runs the test, so only its presence can be
            // checked.
            EXPECT_FALSE(setup.user().isEmpty()) << "the login name";
        }
    }
}

TEST(CloudSetupModel, NamesNewFoldersAfterTheListedOnes)
{
    // Builds a listing from bare names, since the kind and the flag play no part in naming. The
    // first free name wins, the plain one before those numbered from 2: a listing with only "New
    // Folder 2" still gives "New Folder".
    auto named = [](const QStringList& names) {
        QList<CloudSetupModel::Folder> folders;
        for (const QString& name : names)
            folders.append({name, Kind::empty, false});
        return CloudSetupModel::newFolderName(folders);
    };
    EXPECT_EQ(named({}), "New Folder");
    EXPECT_EQ(named({"New Folder"}), "New Folder 2");
    EXPECT_EQ(named({"New Folder", "New Folder 2"}), "New Folder 3");
    EXPECT_EQ(named({"New Folder 2"}), "New Folder");
    EXPECT_EQ(named({"new folder"}), "New Folder") << "compared exactly";
}

// A keyring that takes its time over each read, counting them.
struct SlowKeyring : kit::FakeSecretStore {
    Reading read(const QString& key) override
    {
        ++reads;
        // Longer than the 100 ms the test lets pass, so the read for the first account is still
        // under way when the rest of the name is typed.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return FakeSecretStore::read(key);
    }
    // Atomic because the slow read runs beside the test's thread, which types on meanwhile and
    // looks at the count at the end.
    std::atomic<int> reads = 0;
};

// Typing a server and a user reads the keyring once at a time, not once a keystroke: the read
// under way reads again for the account typed meanwhile, and that read's answer is kept.
TEST(CloudSetupModel, ReadsTheKeyringOnceAtATimeForTheLatestAccount)
{
    SlowKeyring keyring;
    // The key joins scheme, user and host. Only the finished account has an entry, so the password
    // can appear only if the last read was for "anna" at "nas".
    keyring.secrets.insert("smb://anna@nas", "Saved-Secret-5");
    CloudSetupModel::Services wizard;
    wizard.secrets = [&keyring]() -> kit::SecretStore& { return keyring; };
    CloudSetupModel setup(std::nullopt, 0, std::move(wizard));
    // Three hosts and a user are set without a wait between them and must share one read. The
    // three users after the spin share the second, which makes the two counted at the end.
    for (const char* host : {"n", "na", "nas"})
        setup.setHost(host);
    setup.setUser("a");
    testsupport::spin(std::chrono::milliseconds(100)); // the read for "a" begins
    for (const char* user : {"an", "ann", "anna"})
        setup.setUser(user);
    ASSERT_TRUE(testsupport::waitUntil([&] { return setup.hasSavedPassword(); }));
    EXPECT_EQ(setup.passwordToUse(), "Saved-Secret-5");
    // The keyring belongs to this test's frame, so no read may outlive it. The wait also gives a
    // surplus read the time to show in the count.
    EXPECT_TRUE(testsupport::waitUntil(testsupport::mainWorkDone));
    EXPECT_EQ(keyring.reads, 2) << "the first read, then one for the account typed meanwhile";
}

TEST(CloudSetupModel, TrimsTheUserButNotTheHost)
{
    CloudSetupModel setup(std::nullopt, 0, services());
    // setHost() keeps its text as given, while setUser() drops the blanks around the name, the tab
    // included. Trimming a typed address is the part of setManual(), which the probe test covers.
    setup.setHost(" nas ");
    setup.setUser(" anna\t");
    EXPECT_EQ(setup.remoteConfig().user, "anna");
    EXPECT_EQ(setup.remoteConfig().host, " nas ");
    EXPECT_EQ(setup.passwordToUse(), "") << "neither typed nor saved";
}

// The wizard against the test's smbd and keyring.
struct ShareWizard : remotetest::ShareTest {
    void SetUp() override
    {
        // Asked before the share is set up, so that a machine without these daemons skips the test
        // early.
        if (!testsupport::SessionKeyring::shared().ready())
            SKIP_UNLESS_CI("dbus-daemon and gnome-keyring-daemon are needed for the wizard's keyring");
        ShareTest::SetUp();
    }
    void TearDown() override
    {
        // A test that paused the keyring can stop at a failed ASSERT before its own resume. The
        // wait and the removal below need a keyring that answers.
        testsupport::SessionKeyring::shared().resume();
        // The keyring reads and probes the wizards left running end before the program does.
        EXPECT_TRUE(testsupport::waitUntil(testsupport::mainWorkDone));
        // The store outlives the test. A password left in it would be found by the next wizard for
        // the same account, and the tests that expect none would sign in.
        kit::RemotePasswords::remove(services().secrets(), config.account());
    }

    // A wizard signed in with the share's password and showing the share's top.
    void signInAndBrowse(CloudSetupModel& setup)
    {
        setup.setManual("127.0.0.1");
        // The probe has to succeed before next() can leave the server page. A failed ASSERT
        // returns from this helper only; the calling test records the failure and runs on.
        ASSERT_TRUE(testsupport::waitUntil([&] { return setup.canContinue(); }));
        setup.next();
        setup.setUser(testsupport::SambaShare::user);
        setup.setPassword(testsupport::SambaShare::password);
        // On the login page next() starts the sign-in, and the step moves on only when the server
        // has accepted it. A refused one stays on the login page.
        setup.next();
        ASSERT_TRUE(testsupport::waitUntil([&] { return setup.step() == Step::share; }));
        EXPECT_EQ(setup.shares(), QStringList {"share"});
        EXPECT_FALSE(setup.canContinue()) << "no share chosen";
        setup.chooseShare("share");
        setup.next();
        ASSERT_EQ(setup.step(), Step::folder);
        // Names are listed before their kinds are known, so this waits for the kind of the top and
        // of the first row; later rows may still lack theirs. The share must hold at least one
        // visible folder, or the wait runs out.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return setup.current() && setup.current()->kind && !setup.folders().isEmpty()
                && setup.folders().first().kind;
        }));
    }
};

TEST_F(ShareWizard, ProbesATypedAddressOnlyAfterThePause)
{
    const struct {
        const char* name;
        QStringList typed; // each 0.4 s after the one before
        Probe answer;
    } cases[] = {
        {"the server, with blanks around it", {" 127.0.0.1 "}, Probe::ok},
        {"nothing on port 445", {"127.0.0.2"}, Probe::failed},
        {"typed on before the pause ended", {"127.0.0.2", "127.0.0.1"}, Probe::ok},
    };
    for (const auto& [name, typed, answer] : cases) {
        CloudSetupModel setup(std::nullopt, 0, services());
        QElapsedTimer sinceLast;
        for (const QString& address : typed) {
            // The timer is not valid until its first start, so the first address of a case is
            // typed without a delay before it.
            if (sinceLast.isValid())
                testsupport::spin(std::chrono::milliseconds(400)); // typing on, within the pause
            setup.setManual(address);
            sinceLast.start();
        }
        // The host follows the typed text at once, without the blanks around it; only the probe is
        // held back.
        EXPECT_EQ(setup.host(), typed.last().trimmed()) << name;
        // The pause has not ended: nothing may have been probed, neither this text nor the one before.
        testsupport::spin(std::chrono::milliseconds(600) - std::chrono::milliseconds(sinceLast.elapsed()));
        // In the third case 1000 ms have gone by since the first address but only 600 ms since the
        // second. A pause that did not start anew with each change would have ended by now.
        EXPECT_EQ(setup.manualProbe(), Probe::checking) << name;
        ASSERT_TRUE(testsupport::waitUntil([&] { return setup.manualProbe() != Probe::checking; })) << name;
        // Counted from the last address typed: the lower bound shows that the pause was kept, the
        // upper one that the probe followed it without much delay.
        EXPECT_GE(sinceLast.elapsed(), 700) << name;
        EXPECT_LT(sinceLast.elapsed(), 2000) << name;
        EXPECT_EQ(setup.manualProbe(), answer) << name;
        EXPECT_EQ(setup.hostProbe(), answer) << name;
        EXPECT_EQ(setup.canContinue(), answer == Probe::ok) << name;
        // Emptying the field takes the address back, so the probe returns to having no answer at
        // all, which is not the same as a failed one.
        setup.setManual("");
        EXPECT_EQ(setup.host(), "") << name;
        EXPECT_EQ(setup.manualProbe(), std::nullopt) << name;
    }
}

TEST_F(ShareWizard, RefusesAWrongPasswordQuicklyWithOneLineThatHoldsNoPassword)
{
    CloudSetupModel setup(std::nullopt, 0, services());
    setup.setManual("127.0.0.1");
    ASSERT_TRUE(testsupport::waitUntil([&] { return setup.canContinue(); }));
    setup.next();
    setup.setUser(testsupport::SambaShare::user);
    const QString wrong = "Wrong-Secret-77";
    setup.setPassword(wrong);
    QElapsedTimer took;
    // The wait belongs inside the captured part, because next() returns before the server has
    // refused and the log line is written after that. The clock starts in there too, so that
    // setting up the capture is not measured.
    const QByteArray log = testsupport::writtenTo(stdout, [&] {
        took.start();
        setup.next();
        EXPECT_TRUE(testsupport::waitUntil([&] { return setup.login() == Probe::failed; }));
    });
    EXPECT_LT(took.elapsed(), 2000);
    EXPECT_TRUE(setup.loginRefused());
    EXPECT_EQ(setup.loginMessage(), "The user name or password is incorrect.");
    EXPECT_EQ(setup.step(), Step::login);
    EXPECT_EQ(log.count("SMB sign-in to 127.0.0.1 failed: "), 1) << log.constData();
    // Looks for the password as typed and also for a "pass=" option, which would give away a
    // logged option string even if the password in it were written in another form.
    EXPECT_FALSE(log.contains(wrong.toUtf8())) << log.constData();
    EXPECT_FALSE(log.contains("pass=")) << log.constData();
    EXPECT_FALSE(setup.loginMessage().contains(wrong));
    EXPECT_TRUE(setup.canContinue()) << "the sign-in may be tried again";
}

TEST_F(ShareWizard, BrowsesTheShareAndChoosesAFolder)
{
    // Made directly on the disk, one folder for each thing the listing must tell apart: one with a
    // folder inside, one with nothing in it and one whose leading dot must keep it out of the
    // list.
    QDir().mkpath(samba.folder() + "/Other/Inner");
    QDir().mkpath(samba.folder() + "/Empty");
    QDir().mkpath(samba.folder() + "/.hidden");
    // The test's own user made these folders; the share's user has to own them before the wizard
    // can make a new folder inside "Other" through the share.
    chownToShareUser(samba.folder());
    runTask([&] { return kit::Vault::prepare(*store); });

    CloudSetupModel setup(std::nullopt, 0, services());
    signInAndBrowse(setup);
    // signInAndBrowse() waited for the first row's kind only, and the comparison below needs the
    // kind of every row.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return std::all_of(setup.folders().cbegin(), setup.folders().cend(),
                           [](const auto& folder) { return folder.kind.has_value(); });
    }));
    // The rows come in the order of their names, without ".hidden". The last field is true for
    // "Other", which holds "Inner", and false for "Empty", which holds nothing.
    const QList<CloudSetupModel::Folder> expected {
        {"Empty", Kind::empty, false}, {"Other", Kind::other, true}, {"Vault", Kind::vault, true}};
    EXPECT_EQ(setup.folders(), expected);
    EXPECT_EQ(setup.current()->name, "share");
    EXPECT_EQ(setup.current()->kind, Kind::other);
    EXPECT_FALSE(setup.canContinue()) << "nothing chosen";

    // choose() marks a row without moving, and path() then already ends in that row. open() moves
    // into a folder and so drops the mark.
    setup.choose("Vault");
    EXPECT_EQ(setup.chosenKind(), Kind::vault);
    EXPECT_EQ(setup.path(), "Vault");
    setup.open("Other");
    EXPECT_EQ(setup.folder(), "") << "a move clears the choice";
    ASSERT_TRUE(testsupport::waitUntil([&] { return setup.current() && setup.current()->kind; }));
    // One row tells the listing of "Other" from that of the top, which had three.
    ASSERT_TRUE(testsupport::waitUntil([&] { return setup.folders().size() == 1 && setup.folders().first().kind; }));
    EXPECT_EQ(setup.folders().first().name, "Inner");
    // Chooses the open folder itself, so the path is made of the crumbs alone, with no row's name
    // added.
    setup.chooseCurrent();
    EXPECT_EQ(setup.path(), "Other");
    // The folder is made inside "Other" and becomes the choice without a further call, which is
    // why the path changes with it.
    setup.newFolder();
    ASSERT_TRUE(testsupport::waitUntil([&] { return setup.folders().size() == 2; }));
    EXPECT_EQ(setup.folder(), "New Folder");
    EXPECT_EQ(setup.path(), "Other/New Folder");
    EXPECT_TRUE(QFileInfo(samba.folder() + "/Other/New Folder").isDir());
    // Zero crumbs are kept, which leads back to the top of the share and clears the choice as any
    // move does.
    setup.goUp(0);
    EXPECT_TRUE(setup.crumbs().isEmpty());
    EXPECT_EQ(setup.folder(), "");

    // The size is checked as well because all_of is true for an empty list, which would end the
    // wait before the top is listed again.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return setup.current() && setup.current()->kind && setup.folders().size() == 3
            && std::all_of(setup.folders().cbegin(), setup.folders().cend(),
                           [](const auto& folder) { return folder.kind.has_value(); });
    }));
    EXPECT_FALSE(setup.canContinue()) << "the folder page waits for a choice";
    setup.choose("Empty");
    setup.next();
    EXPECT_EQ(setup.step(), Step::confirm);
    EXPECT_TRUE(setup.canContinue());
    // The path counts from the top of the share, and the password is asked for separately through
    // passwordToUse().
    const kit::RemoteConfig chosen = setup.remoteConfig();
    EXPECT_EQ(chosen.host, "127.0.0.1");
    EXPECT_EQ(chosen.share, "share");
    EXPECT_EQ(chosen.path, "Empty");
    EXPECT_EQ(setup.passwordToUse(), testsupport::SambaShare::password);
}

TEST_F(ShareWizard, AChangeOfServerOrUserClearsEverythingBelowIt)
{
    const struct {
        const char* name;
        std::function<void(CloudSetupModel&)> change;
    } cases[] = {
        {"another server", [](CloudSetupModel& setup) { setup.setManual("127.0.0.2"); }},
        {"another user", [](CloudSetupModel& setup) { setup.setUser("someone"); }},
    };
    for (const auto& [name, change] : cases) {
        CloudSetupModel setup(std::nullopt, 0, services());
        signInAndBrowse(setup);
        // Brings the wizard to a location it accepts first, so that the refusals further down can
        // only come from the change.
        setup.choose("Vault");
        setup.next();
        ASSERT_TRUE(setup.canContinue()) << name;
        // A listing under way when the change comes must not land.
        setup.go(int(Step::folder));
        setup.open("Vault");
        change(setup);
        // Looked at right after the change, with no wait: the old server's or user's data must be
        // gone at once, not when the next answer arrives.
        const std::pair<const char*, bool> cleared[] = {{"shares", setup.shares().isEmpty()},
                                                        {"share", setup.share().isEmpty()},
                                                        {"crumbs", setup.crumbs().isEmpty()},
                                                        {"current", !setup.current()},
                                                        {"folders", setup.folders().isEmpty()},
                                                        {"folder", setup.folder().isEmpty()},
                                                        {"choice", !setup.choseCurrent() && !setup.chosenKind()},
                                                        {"sign-in", !setup.login()}};
        for (const auto& [what, empty] : cleared)
            EXPECT_TRUE(empty) << name << ": " << what;
        testsupport::spin(std::chrono::milliseconds(1500)); // the cancelled listing's answers
        EXPECT_FALSE(setup.current()) << name;
        EXPECT_TRUE(setup.folders().isEmpty()) << name;
        // go() reaches a page whatever its conditions, so the test can ask canContinue() on pages
        // that next() would no longer lead to.
        setup.go(int(Step::confirm));
        EXPECT_FALSE(setup.canContinue()) << name << ": Done on a location nobody listed";
        setup.go(int(Step::share));
        EXPECT_FALSE(setup.canContinue()) << name;
    }
}

// A new folder made on one server lands in no listing of another server or user, even one that
// shows a share of the same name at the same place.
TEST_F(ShareWizard, ANewFolderLandsOnlyWhereItWasMade)
{
    const struct {
        const char* name;
        std::function<void(CloudSetupModel&)> change;
    } cases[] = {
        {"another server", [](CloudSetupModel& setup) { setup.setHost("localhost"); }},
        {"another user", [](CloudSetupModel& setup) { setup.setUser("someone"); }},
    };
    for (const auto& [name, change] : cases) {
        // Both cases make the same folder. One left from the first would end the wait on the disk
        // at once in the second, and the wizard would have to pick "New Folder 2".
        QDir(samba.folder() + "/New Folder").removeRecursively();
        CloudSetupModel setup(std::nullopt, 0, services());
        signInAndBrowse(setup);
        setup.newFolder();
        // The folder is still being made at this point. That work completes on the server, as the
        // wait below shows; only its answer must be dropped.
        change(setup);
        setup.chooseShare("share");
        ASSERT_TRUE(testsupport::waitUntil([&] { return QFileInfo(samba.folder() + "/New Folder").isDir(); })) << name;
        testsupport::spin(std::chrono::milliseconds(500)); // the library's answer reaches the wizard
        EXPECT_TRUE(setup.folders().isEmpty()) << name;
        EXPECT_EQ(setup.folder(), "") << name;
        EXPECT_FALSE(setup.chosenKind()) << name;
    }
}

TEST_F(ShareWizard, TakesASavedShareOnlyFromTheListAndNeverSignsInWithoutAPassword)
{
    // A saved location whose password is not in the keyring: no sign-in is tried.
    const int refusedBefore = samba.refusedLogons();
    CloudSetupModel setup(config, 0, services());
    // The sign-in counts as checking while the keyring is read, then ends with no result. That
    // differs from failed, since no logon was tried, and the server's unchanged count of refusals
    // confirms it.
    ASSERT_TRUE(testsupport::waitUntil([&] { return setup.login() != Probe::checking; }));
    EXPECT_EQ(setup.login(), std::nullopt);
    EXPECT_EQ(samba.refusedLogons(), refusedBefore);
    setup.go(int(Step::share));
    EXPECT_EQ(setup.share(), "share");
    EXPECT_FALSE(setup.canContinue()) << "the saved share is not listed yet";
    setup.go(int(Step::login));
    EXPECT_FALSE(setup.canContinue()) << "no password";
}

// Signed in as another user before the keyring told that user's password: the sign-in waits for
// that read, finds none, tries no logon and says what the server's refusal would.
TEST_F(ShareWizard, SaysWhyASignInWithoutAPasswordIsNotTried)
{
    // Gives the first user a saved password, so that the wizard holds one when the user changes.
    kit::RemotePasswords::save(services().secrets(), testsupport::SambaShare::password, config.account());
    CloudSetupModel setup(std::nullopt, 0, services());
    setup.setHost("127.0.0.1");
    setup.setUser(testsupport::SambaShare::user);
    // Goes straight to the login page, since the probe of the server plays no part here.
    setup.go(int(Step::login));
    ASSERT_TRUE(testsupport::waitUntil([&] { return setup.hasSavedPassword(); }));
    const int refusedBefore = samba.refusedLogons();
    setup.setUser("someone");
    ASSERT_TRUE(setup.canContinue()) << "the password read last is kept until the next read ends";
    // The password still held belongs to the user before. The sign-in must wait for the new user's
    // read instead of sending it, and the count of refused logons shows that it was not sent.
    setup.next();
    ASSERT_TRUE(testsupport::waitUntil([&] { return setup.login() != Probe::checking; }));
    // A sign-in asked for with next() ends as failed with a reason, while the one a saved location
    // starts by itself ends with no result.
    EXPECT_EQ(setup.login(), Probe::failed);
    EXPECT_TRUE(setup.loginRefused());
    EXPECT_EQ(setup.loginMessage(), "The user name or password is incorrect.");
    EXPECT_FALSE(setup.hasSavedPassword());
    EXPECT_EQ(setup.step(), Step::login);
    EXPECT_EQ(samba.refusedLogons(), refusedBefore);
}

TEST_F(ShareWizard, WaitsForTheKeyringOnlyWithoutATypedPasswordAndNeverLong)
{
    kit::RemotePasswords::save(services().secrets(), testsupport::SambaShare::password, config.account());

    // The saved password signs in from the saved location.
    {
        CloudSetupModel setup(config, 0, services());
        ASSERT_TRUE(testsupport::waitUntil([&] { return setup.login() == Probe::ok; }));
        EXPECT_TRUE(setup.hasSavedPassword());
        EXPECT_EQ(setup.shares(), QStringList {"share"});
        // The saved folder's kind is known only after the share has been read, so a successful
        // sign-in alone is too early to ask whether the wizard can go on.
        ASSERT_TRUE(testsupport::waitUntil([&] { return setup.chosenKind().has_value(); }));
        EXPECT_TRUE(setup.canContinue());
    }

    // A paused keyring gives no answer at all, unlike one that answers that it has no password, so
    // only a limit on the wait can end the read.
    ASSERT_TRUE(testsupport::SessionKeyring::shared().pause());
    {
        // The keyring does not answer: the typed password signs in at once.
        CloudSetupModel setup(std::nullopt, 0, services());
        setup.setHost("127.0.0.1");
        setup.setUser(testsupport::SambaShare::user);
        setup.setPassword(testsupport::SambaShare::password);
        QElapsedTimer took;
        took.start();
        setup.signIn(false);
        ASSERT_TRUE(testsupport::waitUntil([&] { return setup.login() != Probe::checking; }));
        EXPECT_EQ(setup.login(), Probe::ok);
        EXPECT_LT(took.elapsed(), 2000);

        // Without a typed password the sign-in gives up on the keyring after its wait.
        setup.setPassword("");
        took.restart();
        setup.signIn(false);
        ASSERT_TRUE(testsupport::waitUntil([&] { return setup.login() != Probe::checking; }));
        // The bounds fit a wait of about five seconds: below 4900 ms the wizard would have given
        // up early, above 6000 ms the paused keyring would be holding it up.
        EXPECT_GE(took.elapsed(), 4900);
        EXPECT_LT(took.elapsed(), 6000);
        EXPECT_EQ(setup.login(), std::nullopt) << "the saved password counts as absent";
    }
    ASSERT_TRUE(testsupport::SessionKeyring::shared().resume());
}

// The wizard with an avahi-daemon of its own, started before the keyring opens the session bus.
struct ShareWizardNearby : ShareWizard {
    void SetUp() override
    {
        if (!avahi.start())
            SKIP_UNLESS_CI(avahi.why());
        ShareWizard::SetUp();
    }
    // Held by the fixture so that the daemon keeps running through the test and its TearDown.
    testsupport::AvahiPeer avahi;
};

TEST_F(ShareWizardNearby, FindsAServerAndProbesTheAddressAvahiResolves)
{
    // The name's ".local" host needs mDNS in the system's resolver, which it lacks here: only the
    // address Avahi resolves answers.
    ASSERT_TRUE(avahi.publish("Studio", "studio-test.local", "127.0.0.1"));
    CloudSetupModel::Services wizard = services();
    // services() sets no browser, so this is the one test in which the wizard looks for servers on
    // the network.
    wizard.makeBrowser = [](QString type) { return std::make_unique<kit::ServiceBrowser>(std::move(type)); };
    CloudSetupModel setup(std::nullopt, 0, wizard);
    setup.startBrowsing();
    // Calling it twice must not list the server twice; the size of one below depends on that.
    setup.startBrowsing();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !setup.servers().isEmpty(); }, std::chrono::seconds(20)));
    ASSERT_EQ(setup.servers().size(), 1);
    EXPECT_EQ(setup.servers().first().name, "Studio");
    // Until it is resolved, the row's host is the service's name with ".local" added, not the
    // published host "studio-test.local".
    EXPECT_EQ(setup.servers().first().host, "Studio.local");
    setup.setHost("Studio.local");
    EXPECT_EQ(setup.hostProbe(), Probe::checking);
    EXPECT_FALSE(setup.canContinue());
    ASSERT_TRUE(testsupport::waitUntil([&] { return setup.servers().first().probe != Probe::checking; }));
    EXPECT_EQ(setup.servers().first().probe, Probe::ok);
    // The resolved address replaces the name in the row, and host() has to change with it, or the
    // choice would no longer match any row listed.
    EXPECT_EQ(setup.servers().first().host, "127.0.0.1");
    EXPECT_EQ(setup.host(), "127.0.0.1") << "the chosen server stays chosen";
    EXPECT_TRUE(setup.canContinue());
    setup.cancelBrowser();
    EXPECT_EQ(setup.servers().size(), 1) << "the servers found stay listed";
}
