#include "BrimstowKit/Remote/ShareFixture.h"

#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Remote/Rclone.h"

#include <QElapsedTimer>

#include <atomic>
#include <future>
#include <thread>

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
    ADD_FAILURE() << method.toStdString() << " succeeded";
    return Rclone::Failure(method, 0, {});
}

} // namespace

TEST(Rclone, FailureMessagesComeFromTheErrorTextOnly)
{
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
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(runInTask([&] { Rclone::callNow("operations/stat", params); }),
                 "Blocking call on the main thread: .*Rclone::callNow\\(");
}

TEST(Rclone, TwoFirstCallsAtOnceBothAnswer)
{
    json results[2];
    std::thread calls[2];
    for (int i = 0; i < 2; ++i)
        calls[i] = std::thread([&results, i] { results[i] = Rclone::callNow("core/obscure", {{"clear", "x"}}); });
    for (auto& call : calls)
        call.join();
    EXPECT_TRUE(results[0]["obscured"].is_string());
    EXPECT_TRUE(results[1]["obscured"].is_string());
}

TEST(Rclone, RefusesMethodsOutsideItsListWithoutRunningThem)
{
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
    EXPECT_EQ(failed("brimstow/read", with(-1, 4)).status(), 400);
    EXPECT_EQ(failed("brimstow/read", with(0, 33554433)).status(), 400);
    EXPECT_EQ(Rclone::callNow("brimstow/read", with(0, 0)), json::object());
    EXPECT_EQ(Rclone::callNow("brimstow/read", with(6, 100))["data"], "Njc4OQ==");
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
        std::atomic<bool> stopAsked = false;
        std::atomic<bool> release = false;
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
                if ((stopAsked && c.endsWhenStopped) || release)
                    return {200, R"({"finished":true,"success":false,"error":"context canceled"})"};
                return {200, R"({"finished":false})"};
            },
            std::chrono::milliseconds(50), std::chrono::milliseconds(200));
        auto copy = std::async(std::launch::async, [] {
            try {
                Rclone::callNow("operations/copyfile", {{"srcFs", "/a"}, {"dstFs", "/b"}});
            } catch (const Rclone::Failure& failure) {
                return failure.text();
            }
            return QString("succeeded");
        });
        const bool ended = copy.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        release = true;
        EXPECT_TRUE(ended) << "the copy still waits " << c.message;
        EXPECT_TRUE(stopAsked) << c.message;
        EXPECT_EQ(copy.get(), c.message);
    }
}

struct ShareRclone : ShareTest {};

TEST_F(ShareRclone, AnInteractiveCallWithAWrongPasswordFailsAtOnce)
{
    const QString wrong = runTask([&] { return RemoteStore::connectionString(config, "Wrong-Pass-1"); });
    QElapsedTimer took;
    took.start();
    const Rclone::Failure failure =
        failed("operations/list", {{"fs", wrong.toStdString()}, {"remote", ""}}, Rclone::Calling::interactive);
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
    const QString local = temp.make("kept.txt", "new!");
    json params {{"srcFs", temp.path().toStdString()},
                 {"srcRemote", "kept.txt"},
                 {"dstFs", store->fs().toStdString()},
                 {"dstRemote", "kept.txt"},
                 {"_config", {{"IgnoreExisting", true}}}};
    Rclone::callNow("operations/copyfile", params, Rclone::Calling::interactive);
    EXPECT_EQ(onDisk("kept.txt"), QByteArray("old"));
}
