// libFuzzer target: a camera that answers one transaction with any bytes. The client sends its
// request over loopback TCP and reads the answer through the packet channel and the transaction's
// data-phase rules; it must end in a response or a clear error, never a crash or a hang.
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/PTPSession/PacketSocket.h"
#include "BrimstowKit/PTPSession/Transaction.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace {

int listener()
{
    static const int fd = [] {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(s, 16);
        return s;
    }();
    return fd;
}

uint16_t port()
{
    sockaddr_in address {};
    socklen_t length = sizeof address;
    ::getsockname(listener(), reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const uint16_t serverPort = port();
    kit::PacketSocket channel(QStringLiteral("127.0.0.1"), serverPort);
    channel.open(5);
    const int camera = ::accept(listener(), nullptr, nullptr);
    // The answer goes out whole before the client reads, then the camera ends the stream.
    const int big = 1 << 22;
    ::setsockopt(camera, SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
    for (size_t sent = 0; sent < size;) {
        const ssize_t n = ::send(camera, data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += size_t(n);
    }
    ::shutdown(camera, SHUT_WR);

    kit::Transaction transaction;
    transaction.opcode = 0x923D;
    transaction.id = 0;
    transaction.parameters = {1, 0, 0, 0, 100};
    transaction.timeLimit = 5;
    uint64_t streamed = 0;
    if (size % 2)
        transaction.sink = [&streamed](QByteArrayView piece) { streamed += uint64_t(piece.size()); };
    try {
        const kit::Transaction::Outcome outcome = transaction.run(channel);
        if (outcome.received > kit::Transaction::maximumData || uint64_t(outcome.data.size()) > outcome.received)
            __builtin_trap();
    } catch (const kit::Error&) {
        // Every refusal of bad input is an error with a text; anything else escapes and counts.
    }
    ::close(camera);
    return 0;
}
