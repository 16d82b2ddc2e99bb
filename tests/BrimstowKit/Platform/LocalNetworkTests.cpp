// The default gateway from rtnetlink route messages built here byte by byte, and the running
// processes read from a /proc made in a temporary folder and from real child processes.
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Platform/LocalNetwork.h"
#include "BrimstowKit/Platform/RunningProcesses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

using kit::IPv4Address;

namespace {

// One RTM_NEWROUTE message: an IPv4 unicast route of the main table with the given attributes.
class RouteMessage {
public:
    // Starts with the 16-byte netlink header and the 12-byte route header, so the first attribute
    // lies at offset 28. The message length stays zero here and is filled in by bytes(), when the
    // attributes are known.
    explicit RouteMessage(unsigned char destinationLength = 0)
    {
        nlmsghdr header {};
        header.nlmsg_type = RTM_NEWROUTE;
        rtmsg route {};
        route.rtm_family = AF_INET;
        route.rtm_dst_len = destinationLength;
        route.rtm_table = RT_TABLE_MAIN;
        route.rtm_type = RTN_UNICAST;
        m_bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
        m_bytes.append(reinterpret_cast<const char*>(&route), NLMSG_ALIGN(sizeof route));
    }

    // Appends one attribute and returns the message, so that calls can be chained; their order is
    // the order in the bytes.
    RouteMessage& attribute(unsigned short type, QByteArray payload)
    {
        rtattr attribute {};
        attribute.rta_type = type;
        // The length counts the 4-byte attribute header and the payload without its padding, as
        // rtnetlink defines it. A payload of 13 bytes gives a length of 17, while 16 payload bytes
        // are appended so that the next attribute starts on a multiple of four.
        attribute.rta_len = static_cast<unsigned short>(RTA_LENGTH(payload.size()));
        m_bytes.append(reinterpret_cast<const char*>(&attribute), sizeof attribute);
        payload.resize(RTA_ALIGN(payload.size()), '\0');
        m_bytes.append(payload);
        return *this;
    }
    RouteMessage& gateway(IPv4Address address)
    {
        return attribute(RTA_GATEWAY, QByteArray(reinterpret_cast<const char*>(address.data()), 4));
    }
    RouteMessage& destination(IPv4Address address)
    {
        return attribute(RTA_DST, QByteArray(reinterpret_cast<const char*>(address.data()), 4));
    }
    // The index is stored in the machine's own byte order, unlike the addresses, whose bytes are
    // copied in the order they are written.
    RouteMessage& outInterface(std::int32_t index)
    {
        return attribute(RTA_OIF, QByteArray(reinterpret_cast<const char*>(&index), 4));
    }

    // The length is the first field of the netlink header, so it goes over the first four bytes.
    // It is set in a copy, which leaves the builder itself unchanged.
    QByteArray bytes() const
    {
        QByteArray bytes = m_bytes;
        const auto length = static_cast<std::uint32_t>(bytes.size());
        std::memcpy(bytes.data(), &length, sizeof length);
        return bytes;
    }

private:
    QByteArray m_bytes;
};

// Stands in for the system's lookup of interface names. Indexes such as 9 have no name, as when an
// interface has gone since the routes were read.
std::optional<QString> names(int index)
{
    switch (index) {
    case 2:
        return QStringLiteral("eth0");
    case 3:
        return QStringLiteral("tun0");
    case 4:
        return QStringLiteral("wlan0");
    default:
        return std::nullopt;
    }
}

// tun0 is left out on purpose: index 3 has a name but does not qualify, which keeps that case
// apart from an index without a name.
const QSet<QString> broadcast {QStringLiteral("eth0"), QStringLiteral("wlan0")};
constexpr IPv4Address router {192, 168, 1, 1};
constexpr IPv4Address other {10, 0, 0, 1};

TEST(GatewayFromRoutes, layouts)
{
    // This message is 44 bytes long: 28 for the two headers and 8 for each of the two attributes.
    // The cut cases below count from that.
    const QByteArray good = RouteMessage().gateway(router).outInterface(2).bytes();
    // The gateway is added last so that shortening the message cuts into it.
    QByteArray truncatedAttribute = RouteMessage().outInterface(2).gateway(other).bytes();
    {
        // The message ends 2 bytes into its gateway's address; the 2 bytes after it are still
        // there, so only the attribute's own bounds check keeps the address from being read.
        const auto length = static_cast<std::uint32_t>(truncatedAttribute.size() - 2);
        // The length becomes 42, which aligns to 44 again, so a walk over the messages still finds
        // the next one at its right place.
        std::memcpy(truncatedAttribute.data(), &length, sizeof length);
    }
    struct Case {
        const char* what;
        QByteArray routes;
        std::optional<IPv4Address> gateway;
    };
    // Cases that append or prepend the good route show whether the walk goes on after a skipped
    // message. good.left(40) still claims 44 bytes, so nothing of it may be used. The extra 10
    // bytes are fewer than a netlink header. The length 0x14 is 20, which leaves 4 bytes after the
    // header where a route needs 12.
    const std::vector<Case> cases {
        {"nothing", QByteArray(), std::nullopt},
        {"one default route", good, router},
        {"a default route with its destination 0.0.0.0 spelled out",
         RouteMessage().destination({0, 0, 0, 0}).gateway(router).outInterface(2).bytes(), router},
        {"the first qualifying route wins", good + RouteMessage().gateway(other).outInterface(4).bytes(), router},
        {"a route that is not the default is skipped",
         RouteMessage(24).destination({192, 168, 1, 0}).gateway(other).outInterface(2).bytes() + good, router},
        {"a destination other than 0.0.0.0 is skipped",
         RouteMessage().destination({10, 0, 0, 0}).gateway(other).outInterface(2).bytes(), std::nullopt},
        {"no gateway", RouteMessage().outInterface(2).bytes(), std::nullopt},
        {"no output interface", RouteMessage().gateway(router).bytes(), std::nullopt},
        {"an output interface without a name", RouteMessage().gateway(other).outInterface(9).bytes() + good, router},
        {"an interface that cannot broadcast is skipped", RouteMessage().gateway(other).outInterface(3).bytes(),
         std::nullopt},
        {"a truncated message ends the walk", good.left(good.size() - 4), std::nullopt},
        {"the bytes after the last whole message are left", good + good.left(10), router},
        {"a message with a truncated attribute counts for nothing", truncatedAttribute + good, router},
        {"a header too short for a route", QByteArray(good).replace(0, 4, QByteArray("\x14\0\0\0", 4)), std::nullopt},
    };
    for (const Case& each : cases)
        EXPECT_EQ(kit::gatewayFromRoutes(each.routes, broadcast, names), each.gateway) << each.what;
}

// The main table of a namespace whose default route has two next hops and no gateway of its own,
// as the kernel dumped it:
//   default nexthop via 10.3.0.1 dev va weight 1 nexthop via 10.4.0.1 dev vb weight 2
//   10.3.0.0/24 dev va proto kernel scope link src 10.3.0.2
//   10.4.0.0/24 dev vb proto kernel scope link src 10.4.0.2
// with va the interface of index 3 and vb that of index 5.
const QByteArray multipathTable = QByteArray::fromHex(
    "4800000018000200010000009a5c000002000000fe0300010000000008000f00fe000000240009001000000003000000"
    "080005000a0300011000000105000000080005000a0400013c00000018000200010000009a5c000002180000fe02fd01"
    "0000000008000f00fe000000080001000a030000080007000a03000208000400030000003c0000001800020001000000"
    "9a5c000002180000fe02fd010000000008000f00fe000000080001000a040000080007000a0400020800040005000000");

std::optional<QString> multipathNames(int index)
{
    if (index == 3)
        return QStringLiteral("va");
    if (index == 5)
        return QStringLiteral("vb");
    return std::nullopt;
}

TEST(GatewayFromRoutes, multipathDefaultRoutes)
{
    // The first route's RTA_MULTIPATH attribute starts 36 bytes into it and is 36 bytes long (its
    // next hops of 16 bytes each, at 40 and 56); cutting it keeps the message whole.
    const QByteArray route = multipathTable.left(72);
    // Overwrites the length of the multipath attribute and that of its second next hop. The
    // message's own length remains 72, so the damage stays inside this route and the following
    // message can still be found.
    const auto withLengths = [&route](std::uint16_t attributeLength, std::uint16_t secondHopLength) {
        QByteArray bytes = route;
        std::memcpy(bytes.data() + 36, &attributeLength, 2);
        std::memcpy(bytes.data() + 56, &secondHopLength, 2);
        return bytes;
    };
    // The two subnet routes that follow the default route; neither has a gateway.
    const QByteArray tail = multipathTable.mid(72);
    // A next hop of 13 bytes (an attribute of 5 inside) in an attribute of 13: the aligned step past
    // it ends three bytes beyond the attribute, where nothing may be read.
    const QByteArray overhang = [] {
        QByteArray hop(13, '\0');
        // The fields are length, flags, hops and interface index. Index 5 is vb, the interface
        // asked for, so the hop is not passed over because of its interface.
        const rtnexthop record {13, 0, 0, 5};
        std::memcpy(hop.data(), &record, sizeof record);
        // A length of 5 leaves one byte of payload, too little for an IPv4 address.
        const rtattr inner {5, RTA_GATEWAY};
        std::memcpy(hop.data() + sizeof record, &inner, sizeof inner);
        return RouteMessage().attribute(RTA_MULTIPATH, hop).bytes();
    }();
    struct Case {
        const char* what;
        QByteArray routes;
        QSet<QString> interfaces;
        std::optional<IPv4Address> gateway;
    };
    // Cases with vb alone make the walk pass the first hop, which uses va, and reach the damaged
    // second one. There a length of 20 exceeds the 16 bytes left, and 4 is less than the 8-byte
    // hop header. An attribute length of 30 ends at offset 66, inside the second hop at 56 to 72;
    // the result is then empty although the first hop is whole and va is allowed.
    const std::vector<Case> cases {
        {"the first next hop", multipathTable, {"va", "vb"}, IPv4Address {10, 3, 0, 1}},
        {"the first next hop through one of the interfaces", multipathTable, {"vb"}, IPv4Address {10, 4, 0, 1}},
        {"no next hop through one of the interfaces", multipathTable, {"eth0"}, std::nullopt},
        {"a next hop longer than its attribute", withLengths(36, 20), {"vb"}, std::nullopt},
        {"a next hop shorter than its header", withLengths(36, 4), {"vb"}, std::nullopt},
        {"an attribute that ends inside a next hop", withLengths(30, 16), {"va", "vb"}, std::nullopt},
        {"a next hop whose aligned length passes its attribute", overhang, {"vb"}, std::nullopt},
        {"a later route still counts after a broken one",
         withLengths(36, 20) + RouteMessage().gateway(router).outInterface(5).bytes() + tail,
         {"vb"},
         router},
    };
    for (const Case& each : cases)
        EXPECT_EQ(kit::gatewayFromRoutes(each.routes, each.interfaces, multipathNames), each.gateway) << each.what;
}

TEST(GatewayFromRoutes, unalignedBytes)
{
    // The extra byte in front shifts every header field off its natural alignment, so the parser
    // has to copy the fields out rather than read them through a cast pointer. The array is a
    // named variable because the view passed below points into it.
    const QByteArray shifted = QByteArray("x") + RouteMessage().gateway(router).outInterface(2).bytes();
    EXPECT_EQ(kit::gatewayFromRoutes(QByteArrayView(shifted).sliced(1), broadcast, names), router);
}

// The interface of the default route the kernel prefers, as the Devices page's advice on the
// camera's own Wi-Fi reads it, and which interfaces count as Wi-Fi.
TEST(PrimaryInterface, theLowestMetricWinsAndWiFiIsWhatTheKernelMarks)
{
    const auto metric = [](std::uint32_t value) { return QByteArray(reinterpret_cast<const char*>(&value), 4); };
    const QByteArray wired =
        RouteMessage().gateway(router).outInterface(2).attribute(RTA_PRIORITY, metric(100)).bytes();
    const QByteArray wireless =
        RouteMessage().gateway(other).outInterface(4).attribute(RTA_PRIORITY, metric(600)).bytes();
    struct Case {
        const char* what;
        QByteArray routes;
        std::optional<QString> interface;
    };
    // Unlike the gateway lookup, this one does not move on when the chosen interface has no name:
    // the route through index 9 carries no metric, still beats the wireless one with 600, and the
    // answer is empty. In the case of equal metrics neither route has the attribute, and the
    // earlier one wins.
    const std::vector<Case> cases {
        {"nothing", QByteArray(), std::nullopt},
        {"the lower metric first", wired + wireless, QStringLiteral("eth0")},
        {"the lower metric second", wireless + wired, QStringLiteral("eth0")},
        {"equal metrics: the first",
         RouteMessage().gateway(other).outInterface(4).bytes() + RouteMessage().gateway(router).outInterface(2).bytes(),
         QStringLiteral("wlan0")},
        {"a route that is not the default is left out",
         RouteMessage(24).destination({192, 168, 1, 0}).outInterface(2).bytes() + wireless, QStringLiteral("wlan0")},
        {"the preferred route's interface has no name",
         RouteMessage().gateway(router).outInterface(9).bytes() + wireless, std::nullopt},
        {"a multipath route: its first next hop", multipathTable, QStringLiteral("va")},
    };
    for (const Case& each : cases)
        EXPECT_EQ(kit::primaryInterface(each.routes,
                                        [](int index) {
                                            // Index 3 is va here, to fit the multipath table, in
                                            // place of the tun0 that names() would give.
                                            return index == 3 ? std::optional<QString>(QStringLiteral("va"))
                                                              : names(index);
                                        }),
                  each.interface)
            << each.what;

    QTemporaryDir interfaces;
    ASSERT_TRUE(interfaces.isValid());
    // Mirrors the layout of /sys/class/net. Either a wireless or a phy80211 entry marks the
    // interface as Wi-Fi; the statistics folder alone does not.
    for (const char* entry : {"wlan0/wireless", "wlp2s0/phy80211", "eth0/statistics"})
        ASSERT_TRUE(QDir().mkpath(interfaces.filePath(QString::fromLatin1(entry))));
    for (const auto& [name, wifi] : {std::pair {"wlan0", true},
                                     {"wlp2s0", true},
                                     {"eth0", false},
                                     {"gone", false},
                                     {"", false},
                                     {"../wlan0", false}}) {
        EXPECT_EQ(kit::isWirelessInterface(QString::fromLatin1(name), interfaces.path()), wifi) << name;
    }
}

// The dump is read from a datagram socket standing in for the kernel's netlink socket.
TEST(ReadRouteDump, takesItsOwnAnswerAndRefusesATruncatedDatagram)
{
    // Builds a message with a zeroed payload. The sequence number ties an answer to its request,
    // and the reads below ask for number 7.
    const auto message = [](std::uint16_t type, std::uint32_t sequence, qsizetype payload = 0) {
        QByteArray bytes(qsizetype(NLMSG_LENGTH(payload)), '\0');
        nlmsghdr header {};
        header.nlmsg_len = static_cast<std::uint32_t>(bytes.size());
        header.nlmsg_type = type;
        header.nlmsg_seq = sequence;
        std::memcpy(bytes.data(), &header, sizeof header);
        return bytes;
    };
    // The payload of 12 bytes is the size of a route header, so the message has 28 bytes and needs
    // no padding before the next one.
    const QByteArray route = message(RTM_NEWROUTE, 7, 12);
    struct Case {
        const char* what;
        std::vector<QByteArray> datagrams;
        std::optional<QByteArray> read;
    };
    // In the case of another request, the end message numbered 6 comes before the one numbered 7
    // and must not finish the read. The error message has a zeroed payload, hence error code 0,
    // and still gives no result. In the oversized case the route and the end message are both
    // intact, so the refusal comes from the datagram of 40,028 bytes having been cut.
    const std::vector<Case> cases {
        {"one datagram", {route + message(NLMSG_DONE, 7, 4)}, route},
        {"over two datagrams", {route, route + message(NLMSG_DONE, 7, 4)}, route + route},
        {"another request's messages are left",
         {message(RTM_NEWROUTE, 6, 12) + route, message(NLMSG_DONE, 6, 4) + message(NLMSG_DONE, 7, 4)},
         route},
        {"an error", {route + message(NLMSG_ERROR, 7, 20)}, std::nullopt},
        {"a datagram longer than the buffer",
         {route + QByteArray(40000, '\0'), message(NLMSG_DONE, 7, 4)},
         std::nullopt},
        {"no end before the time limit", {route}, std::nullopt},
    };
    for (const Case& each : cases) {
        int ends[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, ends), 0);
        const kit::FileDescriptor reader(ends[0]);
        const kit::FileDescriptor writer(ends[1]);
        // The writer stays open during the read, so a missing end message would block for good
        // without this limit of 50 ms.
        const timeval limit {0, 50'000};
        ::setsockopt(reader.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        // Every datagram is sent before anything is read, so they all have to fit into the
        // socket's queue; the larger buffer makes room for the 40,028 bytes.
        const int size = 1 << 20;
        ::setsockopt(writer.get(), SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
        for (const QByteArray& datagram : each.datagrams)
            ASSERT_EQ(::send(writer.get(), datagram.constData(), size_t(datagram.size()), 0), datagram.size())
                << each.what;
        EXPECT_EQ(kit::readRouteDump(reader.get(), 7), each.read) << each.what;
    }
}

TEST(CStringToString, stopsAtTheFirstZeroAndReplacesBadUTF8)
{
    // The explicit length of 9 takes in the zero and the text behind it; a length found by
    // searching for the zero would hide what is tested.
    EXPECT_EQ(kit::cStringToString(QByteArrayView("eth0\0junk", 9)), "eth0");
    // These three bytes contain no zero, so the end of the view has to end the string.
    EXPECT_EQ(kit::cStringToString(QByteArrayView("wl\xff", 3)), QStringLiteral("wl\uFFFD"));
}

class ProcTree : public ::testing::Test {
protected:
    // Makes one process folder with the two things the tests rely on: the status file and the exe
    // link. A failed assertion in here returns from this helper alone, not from the test that
    // called it.
    void process(int pid, const char* state, int user, const QString& executable)
    {
        const QString folder = root.filePath(QString::number(pid));
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile status(folder + QStringLiteral("/status"));
        ASSERT_TRUE(status.open(QIODevice::WriteOnly));
        // The Uid line has four columns: real, effective, saved and file system user. The last two
        // are 0, so a reader that took one of them would see the wrong user.
        status.write(QByteArray("Name:\tbrimstow\nState:\t") + state + "\nUid:\t" + QByteArray::number(user) + "\t"
                     + QByteArray::number(user) + "\t0\t0\n");
        // A symbolic link can be made to a path that does not exist, so the program need not be
        // installed. An empty path leaves the link out.
        if (!executable.isEmpty()) {
            ASSERT_TRUE(QFile::link(executable, folder + QStringLiteral("/exe")));
        }
    }

    QTemporaryDir root;
};

TEST_F(ProcTree, anotherCopyIsTheSameExecutableAndUserAliveUnderAnotherId)
{
    const QString program = QStringLiteral("/usr/bin/brimstow");
    // Processes 11 to 14 each differ from process 10 in one respect that rules them out, besides
    // the id. Process 15 differs in the suffix that Linux adds to the link's text once the running
    // file has been deleted, and it must still match.
    process(10, "S (sleeping)", 1000, program);                                // this process
    process(11, "Z (zombie)", 1000, program);                                  // ended, not reaped
    process(12, "S (sleeping)", 1001, program);                                // another user
    process(13, "R (running)", 1000, QStringLiteral("/usr/bin/other"));        // another program
    process(14, "S (sleeping)", 1000, QString());                              // no executable to read
    process(15, "S (sleeping)", 1000, program + QStringLiteral(" (deleted)")); // replaced on disk
    // A folder whose name is not a number is no process, so seven folders give six entries.
    ASSERT_TRUE(QDir().mkpath(root.filePath("self")));
    const std::vector<kit::RunningProcess> processes = kit::runningProcesses(root.path());
    ASSERT_EQ(processes.size(), 6u);
    const kit::RunningProcess own {10, program, 1000, false};
    std::vector<pid_t> others;
    for (const kit::RunningProcess& each : processes)
        if (kit::isOtherInstance(each, own))
            others.push_back(each.pid);
    EXPECT_EQ(others, std::vector<pid_t> {15});

    // Without an identity of its own, nothing matches, not even another process without one.
    const kit::RunningProcess anonymous {10, std::nullopt, 1000, false};
    // Process 14 has no executable either, so comparing two empty values as equal would wrongly
    // make it a match.
    for (const kit::RunningProcess& each : processes)
        EXPECT_FALSE(kit::isOtherInstance(each, anonymous)) << each.pid;
}

TEST(RunningProcesses, aChildOfTheSameProgramCountsUntilItIsAZombie)
{
    const kit::RunningProcess own = kit::ownProcess();
    ASSERT_TRUE(own.executable);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The child does not call exec, so it shares the executable and the user with this process and
    // differs by its id. It then waits in pause() and runs no test code.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    // Reads the real /proc afresh on every call, since the child's state changes between calls.
    const auto find = [&] {
        for (const kit::RunningProcess& each : kit::runningProcesses())
            if (each.pid == child)
                return std::optional(each);
        return std::optional<kit::RunningProcess>();
    };
    const std::optional<kit::RunningProcess> alive = find();
    ASSERT_TRUE(alive);
    EXPECT_TRUE(kit::isOtherInstance(*alive, own));
    EXPECT_FALSE(kit::isOtherInstance(own, own));

    ::kill(child, SIGKILL);
    // Ended but not reaped: a zombie.
    std::optional<kit::RunningProcess> ended;
    // The signal takes effect at some later moment, so this looks up to 200 times, 10 ms apart,
    // about 2 s in all. The comma expression stores the new reading before testing it, which
    // leaves the last one in ended for the checks below.
    for (int tries = 0; tries < 200 && !(ended = find(), ended && ended->zombie); ++tries)
        ::usleep(10000);
    ASSERT_TRUE(ended && ended->zombie);
    // This has to come before waitpid, which reaps the child and removes its entry from /proc.
    EXPECT_FALSE(kit::isOtherInstance(*ended, own));
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
}

} // namespace
