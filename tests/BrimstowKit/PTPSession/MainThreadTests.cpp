/*
 * Calls members of a PTPSession from a second thread and expects the main-thread assertion to end
 * the process. Each call runs in a death test's child process, so the parent's session is still
 * usable for the last checks on the main thread.
 */
#include "SessionSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

using namespace kit;
using testsupport::testGUID;

namespace {

// Joins before returning, so the call has either aborted the process or finished by then.
void onAnotherThread(const std::function<void()>& call)
{
    std::thread worker(call);
    worker.join();
}

} // namespace

// The session is a main-thread object: each public member stops a debug build when another
// thread calls it, before it touches anything.
TEST(SessionThread, EveryPublicMemberBelongsToTheMainThread)
{
    // This style starts the test program afresh for each death test, instead of going on in a bare
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PTPSession session(QStringLiteral("127.0.0.1"), 9, testGUID);
    auto doomed = std::make_unique<PTPSession>(testGUID, QStringLiteral("wlan0"));
    // The returned tasks are dropped without being awaited, so the assertion has to fire during
    // the call itself.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"a constructor", [] { PTPSession other(testGUID, QStringLiteral("wlan0")); }},
        {"the destructor", [&] { doomed.reset(); }},
        {"connect", [&] { auto task = session.connect({}); }},
        {"cancel", [&] { session.cancel(); }},
        {"close", [&] { auto task = session.close(); }},
        {"storageIDs", [&] { auto task = session.storageIDs(); }},
        {"storageInfo", [&] { auto task = session.storageInfo(1); }},
        {"isClosing", [&] { static_cast<void>(session.isClosing()); }},
        {"supported", [&] { static_cast<void>(session.supported()); }},
        {"model", [&] { static_cast<void>(session.model()); }},
        {"serialNumber", [&] { static_cast<void>(session.serialNumber()); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_DEATH(onAnotherThread(call), "ASSERT: \"isMainThread\\(\\)\"");
    }
    // On the main thread the same members run.
    EXPECT_FALSE(session.isClosing());
    session.cancel();
    EXPECT_TRUE(session.isClosing());
}
