/*
 * Checks the calls into the rclone library, from the errors of a single call to what is remembered
 * between calls: refused sign-ins, and copies that did not end when stopped. Some tests let the
 * linked library work on a temporary folder, others put a ScopedStandIn in its place that answers
 * each method with a status and a JSON text, and the ShareRclone tests talk to a Samba share.
 * callNow() blocks until it has a reply or throws a Failure, which failed() hands to the test as a
 * value.
 */
#include "BrimstowKit/Remote/ShareFixture.h"

#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Remote/Rclone.h"
#include "BrimstowKit/Vault/Vault.h"

#include <QElapsedTimer>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using namespace remotetest;
using nlohmann::json;

namespace {

// The failure of a call that must fail.
Rclone::Failure failed(const QString& method, const json& params, Rclone::Calling calling = Rclone::Calling::background)
{
    try {
        Rclone::callNow(method, params, calling);
    } catch (const Rclone::Failure& failure) {
        return failure;
    }
    // Reached only when the call succeeded. The test is marked as failed, and a failure with
    // status 0 and no text lets the caller's own checks go on.
    ADD_FAILURE() << method.toStdString() << " succeeded";
    return Rclone::Failure(method, 0, {});
}

} // namespace

TEST(Rclone, FailureMessagesComeFromTheErrorTextOnly)
{
    // Only a string under "error" is shown. Any other reply is described by its length, as the 15
    // bytes of "not json at all", so the password echoed under "input" stays out of the message.
    // Inside an error text the quoted value after pass= is replaced by ***.
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"error":"object not found","status":404})", "object not found"},
        {"not json at all", "no error text (15 bytes)"},
        {R"({"status":404,"input":{"pass":"x"}})", "no error text (35 bytes)"},
        {R"({"error":42})", "no error text (12 bytes)"},
        {R"(["error"])", "no error text (9 bytes)"},
        {R"({"error":"couldn't connect :smb,host=\"h\",pass=\"T2JzY3VyZWQ\":share"})",
         R"(couldn't connect :smb,host="h",pass=***:share)"},
    };
    for (const auto& [reply, message] : cases)
        EXPECT_EQ(Rclone::failureMessage(reply), message) << reply.toStdString();
    EXPECT_STREQ(Rclone::Failure("operations/list", 500, "boom").what(), "rclone operations/list failed (500): boom");
}

TEST(Rclone, CallsRunOffTheMainThreadAndAnswerObjects)
{
    TempFolder temp;
    temp.make("a.txt", "12345");
    const json params {{"fs", temp.path().toStdString()}, {"remote", "a.txt"}};
    const json reply = runTask([&] { return Rclone::call("operations/stat", params); });
    EXPECT_EQ(reply["item"]["Size"], 5);
    // In this style GoogleTest starts the test program anew for the death test instead of carrying
    // on in a fork, which matters once the process may have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The blocking form ends the process when it is called inside a task on the main thread. The
    // plain test bodies here may call it, since they are not tasks.
    EXPECT_DEATH(runInTask([&] { Rclone::callNow("operations/stat", params); }),
                 "Blocking call on the main thread: .*Rclone::callNow\\(");
}

TEST(Rclone, TwoFirstCallsAtOnceBothAnswer)
{
    json results[2];
    std::thread calls[2];
    // Each thread writes to its own element and is joined before that element is read, so the
    // array needs no lock. The index is captured by value because the loop goes on changing it.
    for (int i = 0; i < 2; ++i)
        calls[i] = std::thread([&results, i] { results[i] = Rclone::callNow("core/obscure", {{"clear", "x"}}); });
    for (auto& call : calls)
        call.join();
    EXPECT_TRUE(results[0]["obscured"].is_string());
    EXPECT_TRUE(results[1]["obscured"].is_string());
}

TEST(Rclone, RefusesMethodsOutsideItsListWithoutRunningThem)
{
    // A refusal is recognised by status 404. The unknown job below fails as well, but with another
    // status and the library's own text, which shows that job/stop did get through.
    for (const char* method : {"core/command", "core/quit", "config/dump", "config/create", "options/set"}) {
        const Rclone::Failure failure = failed(method, {{"command", "true"}});
        EXPECT_EQ(failure.status(), 404) << method;
    }
    // The stall stop's method runs: an unknown job is its own error.
    const Rclone::Failure stop = failed("job/stop", {{"jobid", 999999}});
    EXPECT_NE(stop.status(), 404);
    EXPECT_TRUE(stop.text().contains("job not found")) << stop.what();
}

TEST(Rclone, ParametersThatAreNotJSONSendNothing)
{
    // The bytes FF FE are not valid UTF-8, so the parameters cannot be written out as JSON text
    // and the call ends in a ProtocolError, which is not the library's answer.
    const json params {{"fs", std::string("\xff\xfe")}};
    EXPECT_THROW(Rclone::callNow("operations/stat", params), ProtocolError);
}

TEST(Rclone, RangedReadsAreBounded)
{
    TempFolder temp;
    temp.make("f.bin", "0123456789");
    const json base {{"fs", temp.path().toStdString()}, {"remote", "f.bin"}};
    auto with = [&](json offset, json count) {
        json params = base;
        params["offset"] = offset;
        params["count"] = count;
        return params;
    };
    // A negative offset is refused with status 400, and so is a count of 33554433, one more than
    // 32 × 1024 × 1024.
    EXPECT_EQ(failed("brimstow/read", with(-1, 4)).status(), 400);
    EXPECT_EQ(failed("brimstow/read", with(0, 33554433)).status(), 400);
    // Reading nothing succeeds with an empty object, so a caller cannot count on "data" being
    // there.
    EXPECT_EQ(Rclone::callNow("brimstow/read", with(0, 0)), json::object());
    // The file has 10 bytes, so from offset 6 only 4 of the 100 asked for are left. They are
    // "6789", which is Njc4OQ== in Base64; a count past the end is no error.
    EXPECT_EQ(Rclone::callNow("brimstow/read", with(6, 100))["data"], "Njc4OQ==");
    // A missing count is an error of its own and does not mean "up to the end".
    json withoutCount = base;
    withoutCount["offset"] = 0;
    EXPECT_NE(failed("brimstow/read", withoutCount).status(), 200);
}

TEST(Rclone, AStalledCopyIsStoppedAndAStopThatNeverEndsItFails)
{
    // A job whose bytes never move; after job/stop it ends with an error, or (as when stopping
    // does not free the SMB client) never.
    struct Case {
        bool endsWhenStopped;
        const char* message;
    };
    const Case cases[] = {
        {true, "the transfer stopped moving for 0.05 s: context canceled"},
        {false, "the transfer stopped moving for 0.05 s and did not end within 0.2 s of being stopped"},
    };
    for (const Case& c : cases) {
        // Atomic because the copy runs on another thread: the function below sets stopAsked while
        // this thread reads it, and this thread sets release.
        std::atomic<bool> stopAsked = false;
        std::atomic<bool> release = false;
        // core/stats reports 5 bytes each time, which the stall watch takes as no movement. After
        // 50 ms of that it calls job/stop and then gives the job 200 ms to end; these are the two
        // durations passed last, and they appear in the messages as 0.05 s and 0.2 s.
        Rclone::ScopedStandIn standIn(
            [&](const QString& method, const std::string&) -> std::pair<int, QByteArray> {
                if (method == "operations/copyfile")
                    return {200, R"({"jobid":7})"};
                if (method == "core/stats")
                    return {200, R"({"bytes":5})"};
                if (method == "job/stop") {
                    stopAsked = true;
                    return {200, "{}"};
                }
                // Questions about the job's status end up here. The job ends after the stop in the
                // first case only; release ends it in both.
                if ((stopAsked && c.endsWhenStopped) || release)
                    return {200, R"({"finished":true,"success":false,"error":"context canceled"})"};
                return {200, R"({"finished":false})"};
            },
            std::chrono::milliseconds(50), std::chrono::milliseconds(200));
        // On a thread of its own so that the test can stop waiting after 5 seconds; a callNow()
        // that never came back would otherwise hang the whole run.
        auto copy = std::async(std::launch::async, [] {
            try {
                Rclone::callNow("operations/copyfile", {{"srcFs", "/a"}, {"dstFs", "/b"}});
            } catch (const Rclone::Failure& failure) {
                return failure.text();
            }
            return QString("succeeded");
        });
        const bool ended = copy.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        // Must come before get(). If the copy still waits, this lets its job end, as both get()
        // and the destructor of a future from std::async block until the thread is done.
        release = true;
        EXPECT_TRUE(ended) << "the copy still waits " << c.message;
        EXPECT_TRUE(stopAsked) << c.message;
        EXPECT_EQ(copy.get(), c.message);
    }
}

// A copy's stats group, which the library keeps ticking until it is deleted, is deleted once the
// copy's job has ended, however it ended; a stopped copy that goes on running keeps its group.
// The linked library takes the deletion.
TEST(Rclone, ACopysStatsGroupGoesOnceItsJobHasEnded)
{
    // No ScopedStandIn exists yet, so the library itself answers, with an empty object even for a
    // group that no copy made.
    EXPECT_EQ(Rclone::callNow("core/stats-delete", {{"group", "brimstow/none"}}), json::object());
    struct Case {
        const char* status; // the job's status once asked
        bool deleted;
    };
    const Case cases[] = {
        {R"({"finished":true,"success":true,"output":{}})", true},
        {R"({"finished":true,"success":false,"error":"the share refused it"})", true},
        {R"({"finished":false})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Guards group and deleted, which the function below writes during the copy and the test
        // reads afterwards.
        std::mutex lock;
        std::string group;
        std::vector<std::string> deleted;
        Rclone::ScopedStandIn standIn(
            [&](const QString& method, const std::string& input) -> std::pair<int, QByteArray> {
                const std::lock_guard hold(lock);
                const json params = json::parse(input);
                if (method == "operations/copyfile") {
                    // The group's name is chosen inside Rclone and sent along with the copy. It is
                    // noted here so that a later deletion can be matched with it.
                    group = params.value("_group", "");
                    return {200, R"({"jobid":3})"};
                }
                if (method == "core/stats-delete")
                    deleted.push_back(params.value("group", ""));
                if (method == "job/status")
                    return {200, c.status};
                return {200, R"({"bytes":5})"};
            },
            std::chrono::milliseconds(20), std::chrono::milliseconds(40));
        try {
            Rclone::callNow("operations/copyfile", {{"srcFs", "/a"}, {"srcRemote", "f"}, {"dstFs", "/b"}});
        } catch (const Rclone::Failure&) {
            // Two of the cases fail; only the group matters here.
        }
        const std::lock_guard hold(lock);
        // Two missing names would compare equal below, so an empty one is ruled out first.
        EXPECT_FALSE(group.empty());
        // Comparing whole lists also catches a group deleted twice. In the third case the job is
        // still unfinished 40 ms after its stop, and no deletion may come.
        EXPECT_EQ(deleted, c.deleted ? std::vector<std::string> {group} : std::vector<std::string> {});
    }
}

// A suite name of its own, because GoogleTest does not allow TEST and TEST_F in the same suite and
// Rclone is already used with TEST.
struct ShareRclone : ShareTest {};

TEST_F(ShareRclone, AnInteractiveCallWithAWrongPasswordFailsAtOnce)
{
    const QString wrong = runTask([&] { return RemoteStore::connectionString(config, "Wrong-Pass-1"); });
    QElapsedTimer took;
    took.start();
    const Rclone::Failure failure =
        failed("operations/list", {{"fs", wrong.toStdString()}, {"remote", ""}}, Rclone::Calling::interactive);
    // The limit of 3 seconds leaves room for one attempt at signing in but not for a series of
    // tries with pauses between them.
    EXPECT_LT(took.elapsed(), 3000);
    EXPECT_TRUE(failure.text().contains("The attempted logon is invalid")) << failure.what();
    // Neither the password nor its obscured form is in the error.
    const QString obscured = wrong.section("pass=\"", 1).section('"', 0, 0);
    EXPECT_FALSE(QString(failure.what()).contains(obscured));
    EXPECT_FALSE(QString(failure.what()).contains("Wrong-Pass-1"));
}

TEST_F(ShareRclone, ACallKeepsItsOwnConfigBesideTheSingleTry)
{
    // IgnoreExisting and LowLevelRetries together: the copy leaves the file as it was.
    make("kept.txt", "old");
    // The two files differ in content and length, so a copy that did overwrite would show on the
    // share.
    const QString local = temp.make("kept.txt", "new!");
    json params {{"srcFs", temp.path().toStdString()},
                 {"srcRemote", "kept.txt"},
                 {"dstFs", store->fs().toStdString()},
                 {"dstRemote", "kept.txt"},
                 {"_config", {{"IgnoreExisting", true}}}};
    // An interactive call puts its own setting for a single try into _config. That has to be added
    // to the caller's settings: if it replaced them, IgnoreExisting would be lost and the share
    // would hold "new!".
    Rclone::callNow("operations/copyfile", params, Rclone::Calling::interactive);
    EXPECT_EQ(onDisk("kept.txt"), QByteArray("old"));
}

TEST(Rclone, AFailuresCauseIsReadFromTheServersText)
{
    using Cause = Rclone::Failure::Cause;
    // Method and status are the same in every row, so the text alone decides. A locked account
    // counts as a refused sign-in, just as a wrong password does. A refused network connection
    // does not, since it says nothing about the password.
    const std::pair<const char*, Cause> cases[] = {
        {"couldn't connect SMB: response error: The attempted logon is invalid. This is either due to a bad username "
         "or authentication information.",
         Cause::signInRefused},
        {"couldn't connect SMB: response error: The user account has been automatically locked because too many "
         "invalid logon attempts or password change attempts have been requested.",
         Cause::signInRefused},
        {"rename \\Vault\\a.ARW.X.tmp \\Vault\\a.ARW: file already exists", Cause::nameTaken},
        {"Write: response error: An operation failed because the disk was full.", Cause::shareFull},
        {"write /v/a.ARW: no space left on device", Cause::shareFull},
        {"couldn't initialize SMB: response error: {Network Name Not Found} The specified share name cannot be found "
         "on the remote server.",
         Cause::shareGone},
        {"response error: The network name was deleted.", Cause::shareGone},
        {"couldn't connect SMB: dial tcp 127.0.0.1:445: connect: connection refused", Cause::other},
        {"object not found", Cause::other},
    };
    for (const auto& [message, cause] : cases)
        EXPECT_EQ(Rclone::Failure("m", 500, message).cause(), cause) << message;
}

// A refused sign-in is remembered for the connection string that carries the password: later
// background calls with it fail at once, calls with another are made, and an interactive call
// (the user's own try) is always made, its success forgetting the refusal.
TEST(Rclone, ARefusedSignInEndsLaterCallsWithItsPasswordAtOnce)
{
    // The two strings differ only in the password, so a refusal remembered by host, user or share
    // would wrongly stop calls with the other one.
    const std::string refused = ":smb,host=\"h\",user=\"u\",pass=\"OLD\":share/Vault";
    const std::string other = ":smb,host=\"h\",user=\"u\",pass=\"NEW\":share/Vault";
    std::atomic<bool> accepts = false;
    // One entry for each call that reaches the function below, so its size tells calls really made
    // from calls answered out of memory.
    QStringList made;
    Rclone::ScopedStandIn server(
        [&](const QString&, const std::string& input) -> std::pair<int, QByteArray> {
            const json params = json::parse(input);
            // stat and list name the share in fs, while a copy names it in dstFs.
            const std::string fs = params.value("fs", params.value("dstFs", std::string()));
            // Takes what follows pass= up to the next colon, quotation marks included, which is
            // why the expected entry is "OLD" with its marks.
            made.append(QString::fromStdString(fs).section("pass=", 1).section(':', 0, 0));
            if (fs == refused && !accepts)
                return {500,
                        R"({"error":"couldn't connect SMB: response error: The attempted logon is invalid. )"
                        R"(This is either due to a bad username or authentication information."})"};
            return {200, R"({"item":null})"};
        },
        std::chrono::seconds(20), std::chrono::seconds(10));
    const json onRefused {{"fs", refused}, {"remote", "x"}};
    const json onOther {{"fs", other}, {"remote", "x"}};
    const json copyOnRefused {{"srcFs", "/tmp"}, {"srcRemote", "a"}, {"dstFs", refused}, {"dstRemote", "a"}};

    EXPECT_EQ(failed("operations/stat", onRefused, Rclone::Calling::signIn).cause(),
              Rclone::Failure::Cause::signInRefused);
    EXPECT_EQ(made, QStringList {"\"OLD\""});
    // Later calls with it, of any method, are not made.
    for (const Rclone::Calling calling : {Rclone::Calling::signIn, Rclone::Calling::background}) {
        const Rclone::Failure again = failed("operations/list", onRefused, calling);
        EXPECT_EQ(again.cause(), Rclone::Failure::Cause::signInRefused);
        EXPECT_TRUE(again.text().contains("The attempted logon is invalid")) << again.what();
    }
    // The copy carries the refused string as its destination and not as fs, and it is held back
    // all the same.
    EXPECT_EQ(failed("operations/copyfile", copyOnRefused).cause(), Rclone::Failure::Cause::signInRefused);
    EXPECT_EQ(made.size(), 1);
    Rclone::callNow("operations/stat", onOther);
    EXPECT_EQ(made.size(), 2);
    // A password saved forgets every refusal: the next call tries again.
    Rclone::forgetRefusals();
    // With the memory cleared, the first call is made and its refusal is remembered anew. The
    // second is then answered from memory, so the count goes from 2 to 3 and stays there.
    failed("operations/stat", onRefused);
    EXPECT_EQ(made.size(), 3);
    failed("operations/stat", onRefused);
    EXPECT_EQ(made.size(), 3);

    // The user's own try is made; refused, it changes nothing, and accepted, it forgets.
    failed("operations/stat", onRefused, Rclone::Calling::interactive);
    // The interactive call passes by the memory and is counted. Its refusal leaves the memory as
    // it was, so the background call after it is not made and the count remains 4.
    EXPECT_EQ(made.size(), 4);
    failed("operations/stat", onRefused);
    EXPECT_EQ(made.size(), 4);
    // From now on the old password is accepted. The interactive call succeeds and clears the
    // refusal, which lets the background call through too: 4 + 2 = 6.
    accepts = true;
    Rclone::callNow("operations/stat", onRefused, Rclone::Calling::interactive);
    Rclone::callNow("operations/stat", onRefused);
    EXPECT_EQ(made.size(), 6);
}

// A copy the stall watch stopped that does not end stays a job inside the library: every later
// copy stops it again, and while four such copies run no new one starts.
TEST(Rclone, CopiesThatDoNotEndWhenStoppedAreStoppedAgainAndCapped)
{
    std::mutex lock;
    std::map<int, int> stops; // job id -> job/stop calls
    std::set<int> ended;
    int started = 0;
    Rclone::ScopedStandIn standIn(
        [&](const QString& method, const std::string& input) -> std::pair<int, QByteArray> {
            // Taken on every call, so the test must not hold this mutex while a copy runs: a
            // std::mutex cannot be locked again, and the call would never come back.
            const std::lock_guard hold(lock);
            if (method == "operations/copyfile") {
                ++started;
                // The job ids are the running count of started copies, so the copy numbered n gets
                // job n.
                return {200, QByteArray(R"({"jobid":)") + QByteArray::number(started) + "}"};
            }
            if (method == "core/stats")
                return {200, R"({"bytes":5})"};
            const int id = json::parse(input).value("jobid", 0);
            if (method == "job/stop") {
                ++stops[id];
                return {200, "{}"};
            }
            // Stopping alone never ends a job here; only the test does that, by putting its id
            // into ended.
            if (ended.contains(id))
                return {200, R"({"finished":true,"success":false,"error":"context canceled"})"};
            return {200, R"({"finished":false})"};
        },
        std::chrono::milliseconds(20), std::chrono::milliseconds(40));
    const json copy {{"srcFs", "/a"}, {"srcRemote", "f"}, {"dstFs", "/b"}, {"dstRemote", "f"}};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // A job gets one stop from its own stall watch and one from each copy after it. After the
        // fourth copy job 1 has had 4 stops and job 4 has had 1.
        EXPECT_TRUE(failed("operations/copyfile", copy).text().contains("did not end"));
        const std::lock_guard hold(lock);
        EXPECT_EQ(started, n);
        // Each earlier copy was stopped again by each copy after it.
        for (int earlier = 1; earlier <= n; ++earlier)
            EXPECT_EQ(stops[earlier], 1 + n - earlier) << earlier;
    }
    // The fifth attempt is refused before operations/copyfile is called, so started stays at 4,
    // yet it stops the four running jobs once more.
    const Rclone::Failure refused = failed("operations/copyfile", copy);
    EXPECT_EQ(refused.text(), "4 copies stopped earlier have not ended yet; no other copy starts until they do");
    {
        // The lock gets a block of its own so that it is released before the next copy calls the
        // function.
        const std::lock_guard hold(lock);
        EXPECT_EQ(started, 4);
        ended = {1, 2};
    }
    // Two of them have ended: they are forgotten, the others stopped again, and a copy starts.
    EXPECT_TRUE(failed("operations/copyfile", copy).text().contains("did not end"));
    const std::lock_guard hold(lock);
    EXPECT_EQ(started, 5);
    // Job 1 had 4 stops after the fourth copy and 1 from the refused attempt; having ended, it
    // gets no more. Job 3 had 2, then 1 from the refused attempt and 1 from the last copy, which
    // makes 4.
    EXPECT_EQ(stops[1], 5);
    EXPECT_EQ(stops[3], 4);
}

// With the wrong password a share's session signs in with one logon, and no later call with
// that password logs on again; the right one then signs in.
TEST_F(ShareRclone, AWrongPasswordIsRefusedWithOneLogonAndNotTriedAgain)
{
    // Logons refused before this point may already be in the server's count, so only the
    // difference from here on matters.
    const int before = samba.refusedLogons();
    // A lambda called on the spot turns the caught exception into a const value. If the sign-in
    // goes through, the test is marked as failed and an empty failure lets the remaining checks
    // run.
    const Rclone::Failure refusal = [&] {
        try {
            runTask([&] { return RemoteStore::signIn(config, "Wrong-Pass-2"); });
        } catch (const Rclone::Failure& refused) {
            return refused;
        }
        ADD_FAILURE() << "the wrong password signed in";
        return Rclone::Failure({}, 0, {});
    }();
    EXPECT_EQ(refusal.cause(), Rclone::Failure::Cause::signInRefused) << refusal.what();
    EXPECT_EQ(samba.refusedLogons(), before + 1);

    // Opening a store with the refused password neither throws nor adds a logon; the failures come
    // when the store is used.
    const RemoteStore wrong = runTask([&] { return RemoteStore::open(config, "Wrong-Pass-2"); });
    EXPECT_NE(failure([&] { runTask([&] { return wrong.readWhole(Vault::markerFile); }); }), "<no failure>");
    EXPECT_NE(failure([&] { runTask([&] { return wrong.listAll(); }); }), "<no failure>");
    EXPECT_NE(failure([&] { runTask([&] { return RemoteStore::signIn(config, "Wrong-Pass-2"); }); }), "<no failure>");
    // Reading, listing and signing in again have each failed, and the server has still seen one
    // refused logon, so none of them tried the password again.
    EXPECT_EQ(samba.refusedLogons(), before + 1);

    // Another password makes another connection string, so the remembered refusal does not hold
    // this sign-in back. An exception here would fail the test.
    runTask([&] { return RemoteStore::signIn(config, testsupport::SambaShare::password); });
    EXPECT_EQ(samba.refusedLogons(), before + 1);
}
