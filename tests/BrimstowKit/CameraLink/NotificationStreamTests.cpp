// A call's notification stream and its failing end: the values put before a failure are taken
// first, and the end lets go of a stream nobody holds any more.
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/CameraLink/NotificationStream.h"
#include "tests/support/RunTask.h"

#include <gtest/gtest.h>

#include <optional>

using namespace kit;

TEST(NotificationStream, AFailureComesAfterTheValuesAndItsEndHoldsNoStream)
{
    std::optional<NotificationStream<int>> stream(std::in_place);
    std::optional<NotificationStream<int>::Producer> producer(stream->producer());
    const StreamFailure end = stream->failingEnd();
    producer->put(1);
    end.fail(std::make_exception_ptr(ProtocolError(QStringLiteral("Camera disconnected: no error."))));
    EXPECT_EQ(runTask([&] { return stream->next(); }), 1);
    try {
        runTask([&] { return stream->next(); });
        ADD_FAILURE() << "no error after the values";
    } catch (const ProtocolError& error) {
        EXPECT_EQ(error.message(), "Camera disconnected: no error.");
    }

    // A handler that still holds a producer keeps the stream; once it goes too, nothing does.
    stream.reset();
    EXPECT_FALSE(end.expired());
    producer.reset();
    EXPECT_TRUE(end.expired());
    end.fail(std::make_exception_ptr(ProtocolError(QStringLiteral("late"))));
}
