// The store lookup: the version comparison, the lookup address, the region code, the rules that
// pick the listing from an answer (through a fake fetch) and the fetch itself against an HTTP
// server on loopback.
#include "BrimstowKit/Platform/StoreVersion.h"

#include "BrimstowKit/Base/Error.h"

#include "tests/support/RunTask.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

using kit::StoreVersion;

TEST(StoreVersion, NewerVersionsCompareComponentByComponent)
{
    struct Case {
        const char* candidate;
        const char* running;
        bool newer;
    };
    const std::vector<Case> cases {
        {"1.2.1", "1.2", true},
        {"1.2.0", "1.2", false},
        {"1.2", "1.2.0", false},
        {"1.10", "1.9", true},
        {"1.9", "1.10", false},
        {"2.0", "2", false},
        {"2", "1.99.99", true},
        {"0.1", "0.1", false},
        {"10", "9", true},
        {"1.0.0.1", "1", true},
        {"1.2", "1.3", false},
        // Not a version text, in either position: never newer.
        {"1.2a", "1.2", false},
        {"1.2", "1.2a", false},
        {"1..2", "1.1", false},
        {"2", "1..2", false},
        {".2", "1", false},
        {"2.", "1", false},
        {"", "1", false},
        {"2", "", false},
        {"-2", "1", false},
        {"+2", "1", false},
        {" 2", "1", false},
        {"２", "1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoreVersion::isNewerVersion(c.candidate, c.running), c.newer)
            << c.candidate << " against " << c.running;
}

TEST(StoreVersion, TheLookupAddressCarriesTheBundleAndTheCountry)
{
    // Without a country the parameter is left out altogether, not sent empty. A country is passed
    // on as it is given: "jp" stays in lower case here, since regionCode() is what changes the
    // case.
    const QUrl endpoint("https://store.example");
    EXPECT_EQ(StoreVersion::lookupURL(endpoint, "app.brimstow", std::nullopt).toString(),
              "https://store.example/lookup?bundleId=app.brimstow");
    EXPECT_EQ(StoreVersion::lookupURL(endpoint, "app.brimstow", QString("jp")).toString(),
              "https://store.example/lookup?bundleId=app.brimstow&country=jp");
}

TEST(StoreVersion, ARegionCodeNamesARegionOrNothing)
{
    // Two letters come back in upper case, so "de" gives "DE". A text of another length, such as
    // the three letters of "XYZ", gives nullopt and is not cut to fit.
    EXPECT_EQ(StoreVersion::regionCode("JP"), QString("JP"));
    EXPECT_EQ(StoreVersion::regionCode("de"), QString("DE"));
    EXPECT_EQ(StoreVersion::regionCode(""), std::nullopt);
    EXPECT_EQ(StoreVersion::regionCode("XYZ"), std::nullopt);
}

// Runs the lookup for running version 1.2 of "app.brimstow" over an answer; the URL asked for
// goes to `asked`.
std::optional<QUrl> lookUp(const QByteArray& answer, QUrl* asked = nullptr)
{
    // A lambda that is a coroutine keeps its captures in the closure and not in the coroutine's
    // frame, so the closure must live until the task has ended. This one is a local variable that
    // outlives the runTask() below. It notes the URL before it answers, so the URL is known even
    // if the answer does not decode.
    auto fetch = [answer, asked](QUrl url) -> QCoro::Task<QByteArray> {
        if (asked)
            *asked = url;
        co_return answer;
    };
    return runTask([&] {
        return StoreVersion::newerVersionURL(QUrl("https://store.example"), "1.2", "app.brimstow", QString("de"),
                                             fetch);
    });
}

TEST(StoreVersion, TheFirstListingOfTheBundleDecides)
{
    struct Case {
        const char* name;
        const char* answer;
        const char* url; // nullptr: nothing
    };
    // The bundle id must match exactly, and the first match settles the matter: with 1.1 listed
    // before 5, the running 1.2 is compared with 1.1 and nothing is offered. A newer listing's
    // https address comes back with the scheme macappstore and its host, path and query unchanged.
    const std::vector<Case> cases {
        {"no listings", R"({"results": []})", nullptr},
        {"a newer listing", R"({"results": [{"bundleId": "app.brimstow", "version": "1.2.1",
            "trackViewUrl": "https://apps.example/app/brimstow/id42?mt=12&uo=4"}]})",
         "macappstore://apps.example/app/brimstow/id42?mt=12&uo=4"},
        {"an equal listing", R"({"results": [{"bundleId": "app.brimstow", "version": "1.2.0",
            "trackViewUrl": "https://apps.example/app/brimstow/id42"}]})",
         nullptr},
        {"another bundle first", R"({"results": [
            {"bundleId": "app.other", "version": "9", "trackViewUrl": "https://apps.example/other"},
            {"bundleId": "app.brimstow", "version": "1.3", "trackViewUrl": "https://apps.example/brimstow"}]})",
         "macappstore://apps.example/brimstow"},
        {"a second match is never looked at", R"({"results": [
            {"bundleId": "app.brimstow", "version": "1.1", "trackViewUrl": "https://apps.example/old"},
            {"bundleId": "app.brimstow", "version": "5", "trackViewUrl": "https://apps.example/new"}]})",
         nullptr},
        {"a bundle id differing in case", R"({"results": [{"bundleId": "App.Brimstow", "version": "5",
            "trackViewUrl": "https://apps.example/x"}]})",
         nullptr},
        {"a version with a letter", R"({"results": [{"bundleId": "app.brimstow", "version": "1.3b",
            "trackViewUrl": "https://apps.example/x"}]})",
         nullptr},
        {"an address that is no URL", R"({"results": [{"bundleId": "app.brimstow", "version": "1.3",
            "trackViewUrl": "http://[::1"}]})",
         nullptr},
        {"unknown keys are ignored", R"({"resultCount": 1, "results": [{"bundleId": "app.brimstow",
            "version": "2", "trackViewUrl": "https://apps.example/x", "price": 0}]})",
         "macappstore://apps.example/x"},
    };
    for (const Case& c : cases) {
        QUrl asked;
        const std::optional<QUrl> url = lookUp(c.answer, &asked);
        // Checked for every row, because it also proves that the fetch ran: a row that expects
        // nothing could otherwise pass without any lookup.
        EXPECT_EQ(asked.toString(), "https://store.example/lookup?bundleId=app.brimstow&country=de") << c.name;
        if (c.url)
            EXPECT_EQ(url.value_or(QUrl()).toString(), c.url) << c.name;
        else
            EXPECT_EQ(url, std::nullopt) << c.name;
    }
}

TEST(StoreVersion, AnAnswerThatDoesNotDecodeIsAnError)
{
    // All listings have to decode, not just the one that decides. In the last text the listing for
    // app.brimstow is complete, but the one before it has no version or address, and that alone is
    // an error. An empty list, by contrast, is a valid answer.
    for (const char* answer : {"", "not json", "[]", R"({"result": []})", R"({"results": {}})",
                               R"({"results": [{"bundleId": "app.brimstow", "version": "2"}]})",
                               R"({"results": [{"bundleId": "app.brimstow", "version": 2, "trackViewUrl": "x"}]})",
                               R"({"results": [{"bundleId": "app.other"}, {"bundleId": "app.brimstow",
                                  "version": "2", "trackViewUrl": "https://apps.example/x"}]})"})
        EXPECT_THROW(lookUp(answer), kit::Error) << answer;
}

TEST(StoreVersion, AFailingFetchReachesTheCallerAndNoEndpointFetchesNothing)
{
    // The co_return is never reached, but it makes the lambda a coroutine. Without it the
    // exception would leave the plain call, before there was a task to await, and the test would
    // not cover a fetch that fails while awaited.
    auto failing = [](QUrl) -> QCoro::Task<QByteArray> {
        throw kit::Error("offline");
        co_return QByteArray();
    };
    EXPECT_THROW(runTask([&] {
                     return StoreVersion::newerVersionURL(QUrl("https://store.example"), "1", "app.brimstow",
                                                          std::nullopt, failing);
                 }),
                 kit::Error);
    // With no endpoint the failing fetch is never called.
    EXPECT_EQ(
        runTask([&] { return StoreVersion::newerVersionURL(QUrl(), "1", "app.brimstow", std::nullopt, failing); }),
        std::nullopt);
}

// An HTTP server on loopback that answers every request with `status` and `body`, and keeps the
// request line it got.
class LoopbackServer {
public:
    // listen() is given no port, so the system picks a free one and endpoint() reads it back; test
    // runs side by side do not collide.
    LoopbackServer(int status, QByteArray body)
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        // status and body are captured by value, since the constructor's parameters are gone by
        // the time a client connects.
        QObject::connect(&m_server, &QTcpServer::newConnection, [this, status, body] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // The socket is the context object too, so this connection ends with the socket.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, status, body] {
                // A request may arrive in several pieces. They are gathered until the blank line
                // that ends the headers is there, and only then is the answer sent.
                m_request += socket->readAll();
                if (!m_request.contains("\r\n\r\n"))
                    return;
                // Content-Length is counted from the body, so the client knows where the answer
                // ends. disconnectFromHost() still sends the bytes waiting to be written before it
                // closes.
                socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\n"
                              + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n"
                              + body);
                socket->disconnectFromHost();
            });
        });
    }
    QUrl endpoint() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }
    QByteArray requestLine() const { return m_request.left(m_request.indexOf("\r\n")); }

private:
    QTcpServer m_server;
    QByteArray m_request;
};

TEST(StoreVersion, TheFetchOverHTTPReadsTheStoresAnswer)
{
    LoopbackServer server(200, R"({"results": [{"bundleId": "app.brimstow", "version": "0.2",
        "trackViewUrl": "https://apps.example/app/brimstow/id42"}]})");
    // The server's handlers run on this same thread, so the lookup can get its answer only while
    // the event loop keeps turning; a fetch that blocked the thread would wait for itself.
    const std::optional<QUrl> url = runTask([&] {
        return StoreVersion::newerVersionURL(server.endpoint(), "0.1", "app.brimstow", QString("JP"),
                                             StoreVersion::fetchOverHTTP);
    });
    // The real fetch asks for the same address that lookupURL() builds, with the country in the
    // case it was given.
    EXPECT_EQ(server.requestLine(), "GET /lookup?bundleId=app.brimstow&country=JP HTTP/1.1");
    EXPECT_EQ(url.value_or(QUrl()).toString(), "macappstore://apps.example/app/brimstow/id42");

    LoopbackServer missing(404, "{}");
    // Stays empty when nothing is thrown, so the comparison below fails in that case as well. The
    // body is valid JSON, which shows that the status alone makes the error.
    QString message;
    try {
        runTask([&] { return StoreVersion::fetchOverHTTP(missing.endpoint()); });
    } catch (const kit::Error& error) {
        message = error.message();
    }
    EXPECT_EQ(message, "The store answered with status 404.");

    // Nothing listens here any more.
    auto gone = std::make_unique<LoopbackServer>(200, "{}");
    // The endpoint is read while the server still listens, because it asks the server for its
    // port. Only then does reset() close that port.
    const QUrl closed = gone->endpoint();
    gone.reset();
    const auto fetchClosed = [&closed] { return StoreVersion::fetchOverHTTP(closed); };
    // A connection that cannot be made gives the same error type as a bad status, so a caller has
    // one type to catch.
    EXPECT_THROW(runTask(fetchClosed), kit::Error);
}

} // namespace
