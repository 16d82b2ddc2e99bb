// The link's rules on a fake central in virtual time: power waits, limits and what they leave
// behind, refusals, disconnections, and the camera exchanges' edge cases.
#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/CameraLink/CameraBLE.h"
#include "BrimstowKit/CameraLink/CameraWatcher.h"
#include "BrimstowKit/CameraLink/SonyUUID.h"
#include "BrimstowKit/Platform/FakeBluetoothCentral.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RunTask.h"

#include <gtest/gtest.h>

using namespace kit;
using namespace std::chrono_literals;

namespace {

// A version 5 UUID is computed from its namespace and name, so this identifier is the same in
// every run, and the fake central, the link and the advertisements below can all refer to one
// camera.
const QUuid camera = QUuid::createUuidV5(QUuid(), QStringLiteral("camera"));

// Two digits make one byte, so hex("0200") is the two bytes 02 00. QByteArray::fromHex skips
// characters that are not hex digits, so a typing slip here shortens the value instead of failing.
QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// Brings a link to the state most tests start from. The order matters: connect works on the
// peripheral that locate selected and refuses with "No camera selected." when there is none. A
// failure in either step is thrown on to the caller.
QCoro::Task<> ready(CameraBLE& link)
{
    co_await link.locate(camera, QString(), false, 30);
    co_await link.connect(60, false);
}

// What a task ended with: its error's text, or "done".
template<typename T>
QCoro::Task<QString> outcome(QCoro::Task<T> task)
{
    // Turning errors into text lets a test compare success and failure with a single EXPECT_EQ.
    // Only Error is caught: a CancellationError passes through, which is why ending wraps this
    // function. The task's own result is dropped.
    try {
        co_await task;
    } catch (const Error& error) {
        co_return error.message();
    }
    co_return QStringLiteral("done");
}

// What a task ended with, cancellation included.
template<typename T>
QCoro::Task<QString> ending(QCoro::Task<T> task)
{
    // The co_await has to stay inside the try block, because the cancellation surfaces when
    // outcome is resumed and not when it is called.
    try {
        co_return co_await outcome(std::move(task));
    } catch (const CancellationError&) {
        co_return QStringLiteral("cancelled");
    }
}

// Notes in `ended` that the task has ended.
QCoro::Task<QString> noting(QCoro::Task<QString> task, bool* ended)
{
    // The flag lets a test see that a task is still running without taking its result. It is set
    // only on a normal return, so an exception leaves it false, and the bool it points to must
    // outlive the task.
    QString result = co_await std::move(task);
    *ended = true;
    co_return result;
}

class LinkLogic : public ::testing::Test {
protected:
    // The virtual clock is installed before any test body runs, so the limits in these tests pass
    // only as far as a test advances them. The camera is known from the start, which lets locate
    // find it without a scan.
    LinkLogic()
    {
        Clock::use(&clock);
        central.known.insert(camera);
        // The keys of this map are the characteristics the fake camera offers, each with an empty
        // value at first. One that is left out, such as CC99 or DD32, is missing for the link.
        // Tests set central.values before they connect and change peripheral.values afterwards.
        for (const QUuid& characteristic :
             {SonyUUID::CC02(), SonyUUID::CC06(), SonyUUID::CC07(), SonyUUID::CC08(), SonyUUID::CC09(),
              SonyUUID::CC0A(), SonyUUID::CC0B(), SonyUUID::CC10(), SonyUUID::CC17(), SonyUUID::EE01(),
              SonyUUID::EE03(), SonyUUID::BB01(), SonyUUID::BB03(), SonyUUID::BB04(), SonyUUID::BB08(),
              SonyUUID::BB23(), SonyUUID::DD01(), SonyUUID::DD30(), SonyUUID::DD31(), SonyUUID::CC71(),
              SonyUUID::CC72(), SonyUUID::CC73(), SonyUUID::CC74(), SonyUUID::CC75(), SonyUUID::CC76(),
              SonyUUID::CC77(), SonyUUID::CCA8(), SonyUUID::CCA9()}) {
            central.values.insert(characteristic, {});
        }
    }
    // The clock is a member, so it has to be taken out of use before it is destroyed; otherwise
    // later code would reach a clock that no longer exists.
    ~LinkLogic() override { Clock::use(nullptr); }

    // Runs locate and connect to their end and hands out the peripheral they produced. The
    // reference is taken only after that, because central.latest is the peripheral made last.
    FakeBluetoothPeripheral& connected()
    {
        runTask([&] { return ready(link); });
        return *central.latest;
    }

    QStringList log;
    // The returned function captures this fixture and appends to its log, so it must not be called
    // after the fixture is gone. Lines from several exchanges in one test collect in the same list
    // unless the test clears it.
    CameraBLE::LogLine logLine()
    {
        return [this](const QString& line) { log.append(line); };
    }

    // Members are destroyed in reverse order: the link goes first, then the central it refers to,
    // and the clock last. Reordering them would leave the link holding a destroyed central for a
    // moment.
    VirtualClock clock;
    FakeBluetoothCentral central;
    CameraBLE link {central};
};

} // namespace

// The power wait has its own limit, separate from the one given to locate: with 100 s allowed for
// the search, 10 s of switched-off Bluetooth already end the call. Power that comes on after 3 s
// lets the same call go through.
TEST_F(LinkLogic, PowerWaits)
{
    central.powerNow = BluetoothPower::unknown;
    auto located = startTask([&] { return outcome(link.locate(camera, QString(), false, 100)); });
    clock.advance(3s);
    central.setPower(BluetoothPower::poweredOn);
    EXPECT_EQ(runTask(std::move(located)), "done");

    central.powerNow = BluetoothPower::poweredOff;
    auto off = startTask([&] { return outcome(link.locate(camera, QString(), false, 100)); });
    clock.advance(10s);
    EXPECT_EQ(runTask(std::move(off)), "Bluetooth did not become ready.");

    const std::pair<BluetoothPower, QString> refused[] = {
        {BluetoothPower::unsupported, "Bluetooth LE is not supported."},
        {BluetoothPower::unauthorized, "Bluetooth access is not authorized."},
    };
    // These two states cannot be waited out. The clock is not advanced here, so the refusal has to
    // come by itself and not from the 5 s limit, and each state has its own text.
    for (const auto& [power, message] : refused) {
        central.powerNow = power;
        EXPECT_EQ(runTask([&] { return outcome(link.waitUntilPoweredOn(5)); }), message);
    }
}

TEST_F(LinkLogic, ScanMatchesAndItsLimit)
{
    // With no known camera, locate has to scan. scanHolders counts those who keep the scan
    // running, so it must be 1 while locate waits and return to 0 on a match as well as on the
    // limit; a holder left behind would keep the scan going.
    central.known.clear();
    auto scan = startTask([&] { return outcome(link.locate(camera, QStringLiteral("ILCE"), false, 30)); });
    clock.settle();
    EXPECT_EQ(central.scanHolders, 1);
    // An advertisement with another identifier and another name must not end the scan. The next
    // one fits on both counts, and part of the name is enough: "ILCE" accepts "ILCE-7M4".
    emit central.advertised({QUuid::createUuid(), QStringLiteral("Phone"), {}, std::nullopt});
    emit central.advertised({camera, QStringLiteral("ILCE-7M4"), {}, std::nullopt});
    EXPECT_EQ(runTask(std::move(scan)), "done");
    EXPECT_EQ(central.scanHolders, 0);
    EXPECT_EQ(link.peripheralIdentifier(), camera);

    auto missed = startTask([&] { return outcome(link.locate(std::nullopt, QStringLiteral("NEX"), false, 30)); });
    clock.advance(30s);
    EXPECT_EQ(runTask(std::move(missed)), "Camera was not found during the scan.");
    EXPECT_EQ(central.scanHolders, 0);

    // A camera the platform reports while the scan is still starting matches at once, and the
    // scan is let go with it.
    central.heardOnStart = BluetoothAdvertisement {camera, QStringLiteral("ILCE-7M4"), {}, std::nullopt};
    EXPECT_EQ(runTask([&] { return outcome(link.locate(std::nullopt, QStringLiteral("ILCE"), false, 30)); }), "done");
    EXPECT_EQ(central.scanHolders, 0);
}

TEST_F(LinkLogic, ConnectionRefusalsAndLimits)
{
    CameraBLE unlocated(central);
    EXPECT_EQ(runTask([&] { return outcome(unlocated.connect(5, false)); }), "No camera selected.");

    runTask([&] { return link.locate(camera, QString(), false, 30); });
    // The peripheral notes the connect request but gives no answer, so the link's own 60 s limit
    // ends the attempt. The link must then also cancel at the platform, or the attempt would stay
    // open there.
    central.latest->silent.insert("connect");
    auto silent = startTask([&] { return outcome(link.connect(60, false)); });
    clock.advance(60s);
    EXPECT_EQ(runTask(std::move(silent)), "Camera did not accept the Bluetooth connection.");
    EXPECT_TRUE(central.latest->requests.contains("cancel"));

    const std::pair<bool, QString> failures[] = {
        {true, "The camera no longer has this computer's pairing."},
        {false, "Bluetooth connection failed: The connection could not be made."},
    };
    // "connect" is still silent from above, so the only answer is the failure emitted here. The
    // requests are cleared first so that the exact list can be compared. With the pairing removed,
    // the platform's text is replaced by a fixed one; otherwise it is quoted, with a full stop
    // added and without domain or code.
    for (const auto& [removed, message] : failures) {
        central.latest->requests.clear();
        auto refused = startTask([&] { return outcome(link.connect(60, false)); });
        clock.settle();
        emit central.latest->connectionFailed({"The connection could not be made", "QtBluetooth", 5}, removed);
        EXPECT_EQ(runTask(std::move(refused)), message);
        // A failed attempt leaves nothing connecting at the platform.
        EXPECT_EQ(central.latest->requests, (QStringList {"connect", "cancel"}));
    }
    const auto lost = [&]() -> QCoro::Task<> {
        auto refusal = [&] { emit central.latest->connectionFailed({"refused", "QtBluetooth", 0}, true); };
        // The failure is handed to later() before connect is awaited, so that it arrives while the
        // attempt is pending. Emitted directly at this point, it would come before there was an
        // attempt to fail.
        central.latest->later([refusal](FakeBluetoothPeripheral&) { refusal(); });
        co_await link.connect(60, false);
    };
    // The type is checked here because outcome reduces an error to its text. A caller can tell a
    // lost pairing from other failures by catching PairingLost.
    EXPECT_THROW(runTask(lost), PairingLost);

    // The connection itself now succeeds, but discovery finds no service. connect reports this as
    // its own failure, so a connected link without services does not count as ready.
    central.latest->silent.clear();
    central.latest->services = 0;
    EXPECT_EQ(runTask([&] { return outcome(link.connect(60, false)); }), "Service discovery failed: no services.");
}

TEST_F(LinkLogic, MissingCharacteristicsFailAtOnce)
{
    connected();
    // The short form CC99 is expanded with the Bluetooth base UUID, which gives the long
    // identifier in the message. The fixture does not offer it, so the read fails without the
    // clock being advanced towards its 30 s limit.
    const QUuid absent = SonyUUID::characteristic(u"CC99");
    EXPECT_EQ(runTask([&] { return outcome(link.read(absent, 30)); }),
              "Characteristic 0000CC99-0000-1000-8000-00805F9B34FB is missing.");
    // After disconnect the link no longer has the camera's characteristics, so even CC10, which
    // the fixture offers, counts as missing.
    link.disconnect();
    EXPECT_EQ(runTask([&] { return outcome(link.read(SonyUUID::CC10(), 30)); }),
              "Characteristic 0000CC10-0000-1000-8000-00805F9B34FB is missing.");
}

// The peripheral drops while a read, a write and a subscription wait: the owner hears of it first,
// then all three fail with the same text and none is left waiting.
TEST_F(LinkLogic, ADisconnectionEndsEveryPendingRequest)
{
    FakeBluetoothPeripheral& peripheral = connected();
    // A bare kind such as "read" silences every request of that kind, while "read CC10", used in
    // later tests, silences only that one.
    peripheral.silent = {"read", "write", "notify"};
    QStringList order;
    link.onDisconnect = [&order] { order.append("owner"); };
    auto reading = startTask([&] { return outcome(link.read(SonyUUID::CC10(), 30)); });
    auto writing = startTask([&] { return outcome(link.write(SonyUUID::CC02(), hex("03080d00"), 30)); });
    auto subscribing = startTask([&] { return outcome(link.subscribe(SonyUUID::CC09(), 30, {})); });
    // All three requests must be waiting before the link drops. Without this step the drop could
    // come before they were sent, and the test would not reach the pending case.
    clock.settle();
    emit peripheral.disconnected(std::nullopt);
    for (auto* task : {&reading, &writing, &subscribing}) {
        EXPECT_EQ(runTask(std::move(*task)), "Camera disconnected: no error.");
    }
    EXPECT_EQ(order, QStringList {"owner"});

    // A late answer finds no waiter, and a later limit has nothing to abandon.
    emit peripheral.valueRead(SonyUUID::CC10(), hex("00"), std::nullopt);
    // After a drop reported by the peripheral, unlike after link.disconnect(), the characteristic
    // is still known, so this read is sent and runs into its 5 s limit.
    auto late = startTask([&] { return outcome(link.read(SonyUUID::CC10(), 5)); });
    clock.advance(5s);
    EXPECT_EQ(runTask(std::move(late)), "Reading 0000CC10-0000-1000-8000-00805F9B34FB timed out.");
    // This failure belongs to the read that has already timed out. It must be discarded, and the
    // successful read below shows that it neither fails the next read nor leaves CC10 marked as
    // busy.
    emit peripheral.valueRead(SonyUUID::CC10(), hex("00"), BluetoothFailure {"late", "QtBluetooth", 5});
    peripheral.silent.clear();
    EXPECT_EQ(runTask([&] { return outcome(link.read(SonyUUID::CC10(), 5)); }), "done");
}

TEST_F(LinkLogic, PlatformFailuresOfRequests)
{
    FakeBluetoothPeripheral& peripheral = connected();
    peripheral.silent = {"read", "write", "notify"};
    // The three parts come back in the message as text, then domain and code in brackets: "The
    // value could not be written (QtBluetooth 2)." The action and the full identifier of the
    // characteristic stand in front.
    const BluetoothFailure failure {"The value could not be written", "QtBluetooth", 2};
    auto writing = startTask([&] { return outcome(link.write(SonyUUID::CC08(), hex("01"), 30)); });
    auto subscribing = startTask([&] { return outcome(link.subscribe(SonyUUID::CC09(), 30, {})); });
    clock.settle();
    emit peripheral.valueWritten(SonyUUID::CC08(), failure);
    emit peripheral.notificationsEnabled(SonyUUID::CC09(), failure);
    EXPECT_EQ(runTask(std::move(writing)),
              "Writing 0000CC08-0000-1000-8000-00805F9B34FB failed: The value could not be written (QtBluetooth 2).");
    EXPECT_EQ(runTask(std::move(subscribing)),
              "Subscribing to 0000CC09-0000-1000-8000-00805F9B34FB failed: The value "
              "could not be written (QtBluetooth 2).");
}

TEST_F(LinkLogic, PairingConfirmationBeforeTheWriteIsAnsweredCounts)
{
    FakeBluetoothPeripheral& peripheral = connected();
    // The answer to the EE01 write is held back, so the notifications below overtake it. Pairing
    // has to listen on EE03 before it writes, and keep what arrives until the write is answered.
    peripheral.silent = {"write EE01"};
    auto pairing = startTask([&] { return outcome(link.pair(90, logLine())); });
    clock.settle();
    // Of the three notifications only 07 confirms: 0200 and the empty one are logged and passed
    // over, and the empty one must not be indexed for its first byte. The write is answered only
    // afterwards.
    emit peripheral.valueChanged(SonyUUID::EE03(), hex("0200"));
    emit peripheral.valueChanged(SonyUUID::EE03(), {});
    emit peripheral.valueChanged(SonyUUID::EE03(), hex("07"));
    emit peripheral.valueWritten(SonyUUID::EE01(), std::nullopt);
    clock.advance(1s);
    EXPECT_EQ(runTask(std::move(pairing)), "done");
    EXPECT_EQ(log, (QStringList {"Pairing notification: 0200", "Pairing notification: ", "Pairing notification: 07"}));
    EXPECT_TRUE(peripheral.requests.contains("bond"));
    // A confirmation alone is not enough. Pairing goes on to bond and then reads CC10 as proof, so
    // that read has to be the last request.
    EXPECT_EQ(peripheral.requests.last(), "read CC10");
}

TEST_F(LinkLogic, PairingThatIsNotConfirmedOrNotProved)
{
    FakeBluetoothPeripheral& peripheral = connected();
    bool ended = false;
    auto silentCamera = startTask([&] { return noting(outcome(link.pair(90, logLine())), &ended); });
    // One second before the 90 s limit the call must still be waiting, and at 90 s it must end.
    // Checking both sides pins the limit down. The caller gets a general text, and the log holds
    // the precise reason.
    clock.advance(89s);
    EXPECT_FALSE(ended);
    clock.advance(1s);
    EXPECT_EQ(runTask(std::move(silentCamera)), "The camera did not confirm the pairing.");
    EXPECT_EQ(log.last(), "Pairing not confirmed: Camera did not confirm pairing.");

    peripheral.onWrite = [&peripheral](QUuid characteristic, QByteArray) {
        if (characteristic == SonyUUID::EE01()) {
            emit peripheral.valueChanged(SonyUUID::EE03(), hex("0701"));
        }
    };
    // The camera confirms with 0701, but the read that should prove the pairing gets no answer.
    // The first second brings the pairing to that read, and the next 10 s exhaust the read's own
    // limit, long before the 90 s of the whole call.
    peripheral.silent = {"read CC10"};
    auto unproved = startTask([&] { return outcome(link.pair(90, logLine())); });
    clock.advance(1s);
    clock.advance(10s);
    EXPECT_EQ(runTask(std::move(unproved)), "The camera did not confirm the pairing.");
    EXPECT_EQ(log.last(),
              "Pairing not confirmed: reading the camera after the registration failed: Reading "
              "0000CC10-0000-1000-8000-00805F9B34FB timed out.");
}

TEST_F(LinkLogic, InformationBatteryAndLogin)
{
    // The model ends in a byte that is not valid UTF-8 and in two zero bytes. Decoding turns 0xff
    // into the replacement character and keeps the zeros, so the text has 7 characters. The
    // explicit lengths are needed because a plain C string would stop at the first zero.
    central.values[SonyUUID::CC0B()] = QByteArray("ILCE\xff", 5) + QByteArray(2, '\0');
    central.values[SonyUUID::CC0A()] = "2.01";
    // These 26 digits make 13 bytes, from which no battery level can be taken. That is a missing
    // value and not an error: readInfo still returns model and firmware, and readBattery returns
    // empty.
    central.values[SonyUUID::CC10()] = hex("00000000000000000000000000");
    FakeBluetoothPeripheral& peripheral = connected();
    const CameraInfo info = runTask([&] { return link.readInfo(); });
    EXPECT_EQ(info.model, QStringLiteral("ILCE") + QChar(QChar::ReplacementCharacter) + QChar(0) + QChar(0));
    EXPECT_EQ(info.firmware, "2.01");
    EXPECT_FALSE(info.battery);
    EXPECT_FALSE(runTask([&] { return link.readBattery(10); }));

    // A battery read without an answer costs readInfo time but not its result: once that read has
    // given up, the model is still returned.
    peripheral.silent = {"read CC10"};
    auto withoutBattery = startTask([&] { return link.readInfo(); });
    clock.advance(30s);
    EXPECT_EQ(runTask(std::move(withoutBattery)).model.left(4), "ILCE");

    // An empty CC17 value is a successful read without a login in it, so readSSHLogin has to turn
    // it into an error of its own instead of returning empty credentials.
    peripheral.values[SonyUUID::CC17()] = {};
    EXPECT_EQ(runTask([&] { return outcome(link.readSSHLogin(10)); }), "The camera reported no SSH login.");
}

// A previous access point still ending: nothing is written until it has ended, one blocked status
// right after the start is forgiven, a second one ends the call.
TEST_F(LinkLogic, HotspotAfterAPreviousOneEnds)
{
    // In 04 00 01 03 00 the first byte counts the four that follow, 00 01 marks the status item,
    // and the last two are state 3 and error 0, as the first log line shows. State 3 is the
    // previous access point still ending.
    central.values[SonyUUID::CC09()] = hex("0400010300");
    FakeBluetoothPeripheral& peripheral = connected();
    auto start = startTask([&] { return outcome(link.startHotspot(45, logLine())); });
    clock.settle();
    EXPECT_FALSE(peripheral.requests.contains("write CC08 01"));
    emit peripheral.valueChanged(SonyUUID::CC09(), hex("0400010000"));
    clock.settle();
    EXPECT_TRUE(peripheral.requests.contains("write CC08 01"));
    // State 1 with error 2 is the blocked status. This first one is forgiven because the start
    // followed directly on the end of the previous access point. The settle after it lets the call
    // take it in before the next ones arrive.
    emit peripheral.valueChanged(SonyUUID::CC09(), hex("0400010102"));
    clock.settle();
    emit peripheral.valueChanged(SonyUUID::CC09(), hex("02000501")); // no status item: neither logged nor queued
    // This value cannot be decoded. It is logged and passed over, so it is the blocked status
    // after it that ends the call.
    emit peripheral.valueChanged(SonyUUID::CC09(), hex("010000"));
    emit peripheral.valueChanged(SonyUUID::CC09(), hex("0400010102"));
    EXPECT_EQ(runTask(std::move(start)), "Camera hotspot did not start: state=1 error=2.");
    EXPECT_EQ(log,
              (QStringList {
                  "Camera Wi-Fi state=3 error=0",
                  "The camera is still ending its last hotspot; waiting for it before starting one.",
                  "Camera Wi-Fi state=0 error=0",
                  "Camera Wi-Fi state=1 error=2",
                  "The camera refused the hotspot right after ending the last one; waiting for it to start.",
                  "Cannot decode Wi-Fi status: Invalid camera status record length.",
                  "Camera Wi-Fi state=1 error=2",
              }));
}

TEST_F(LinkLogic, HotspotThatStaysLaunching)
{
    central.values[SonyUUID::CC09()] = hex("0400010100");
    FakeBluetoothPeripheral& peripheral = connected();
    auto start = startTask([&] { return outcome(link.startHotspot(45, logLine())); });
    clock.settle();
    // State 2 is not enough by itself: with 1 in the error byte the start does not count as
    // finished. Only 0400010200, state 2 with error 0, ends the wait, as the running access point
    // further down shows. So the 45 s limit decides here.
    emit peripheral.valueChanged(SonyUUID::CC09(), hex("0400010201")); // launched, still processing
    clock.advance(45s);
    EXPECT_EQ(runTask(std::move(start)), "Camera hotspot did not start in time.");
}

TEST_F(LinkLogic, SettingsSessionRepliesAndReceipts)
{
    // The first byte, 0d, announces 13 bytes after it, but only 12 follow. The reply is refused
    // and quoted in full in the error. The value set further down has its 13 bytes and is
    // accepted.
    central.values[SonyUUID::BB23()] = hex("0d000101010000001301000000");
    FakeBluetoothPeripheral& peripheral = connected();
    // DD32, BB21, DD33 and DD21 are not offered: the session goes on without them.
    EXPECT_EQ(runTask([&] { return outcome(link.readWiFiFunction()); }),
              "Unexpected Wi-Fi setting reply: 0d000101010000001301000000.");
    const QStringList session {"write DD30 01",
                               "notify DD01",
                               "write DD31 01",
                               "notify BB04",
                               "notify BB08",
                               "write BB03 114002010100000001010000004341417070",
                               "write BB01 0c0001010100000013010000"
                               "00"};
    // Only the presence of each step is checked, not the order. The two literals at the end of the
    // list join into one request, write BB01 0c000101010000001301000000.
    for (const QString& step : session) {
        EXPECT_TRUE(peripheral.requests.contains(step)) << step.toStdString();
    }
    // Now all 14 bytes are there, and with 00 as the last one readWiFiFunction gives false.
    peripheral.values[SonyUUID::BB23()] = hex("0d00010101000000130100000000");
    EXPECT_FALSE(runTask([&] { return link.readWiFiFunction(); }));

    peripheral.onWrite = [&peripheral](QUuid characteristic, QByteArray value) {
        // Opening the session also writes to BB03, with 01 in byte 8, and that write must get no
        // receipt. Only the switch-on command has 0x15 there. The size is tested first, because
        // byte 8 of a shorter value must not be read.
        if (characteristic == SonyUUID::BB03() && value.size() > 8 && value[8] == 0x15) {
            // Only the third value is a full receipt for the command. The first has 16 in byte 8,
            // where the command has 15. The second has 17 bytes, although its first byte, 0x11,
            // announces 17 after it, which makes 18. Neither may end the call with an error.
            emit peripheral.valueChanged(SonyUUID::BB04(), hex("114001010100000016010000000100000000"));
            emit peripheral.valueChanged(SonyUUID::BB04(), hex("1140010101000000150100000001000000"));
            emit peripheral.valueChanged(SonyUUID::BB04(), hex("114001010100000015010000000100000000"));
        }
    };
    EXPECT_EQ(runTask([&] { return outcome(link.turnOnWiFi(15)); }), "done");
    // Without the handler the command is still written but no receipt comes, so the 15 s limit
    // ends the call.
    peripheral.onWrite = {};
    auto unconfirmed = startTask([&] { return outcome(link.turnOnWiFi(15)); });
    clock.advance(15s);
    EXPECT_EQ(runTask(std::move(unconfirmed)), "The camera did not confirm turning its Wi-Fi on.");
}

// The stack reports a read's value as a change as well, before the read's own answer: a change
// while a read is pending completes the read and never reaches the handler, and the answer that
// follows finds no read waiting and is dropped.
TEST_F(LinkLogic, AChangeWhileAReadIsPendingCompletesTheReadOnly)
{
    FakeBluetoothPeripheral& peripheral = connected();
    QList<QByteArray> notified;
    // The handler captures the local list by reference and is called during the emit itself, which
    // is why the checks below need no settle.
    auto handler = [&notified](const QByteArray& value) { notified.append(value); };
    runTask([&] { return link.subscribe(SonyUUID::CC10(), 10, handler); });
    peripheral.silent = {"read CC10"};
    auto reading = startTask([&] { return link.read(SonyUUID::CC10(), 10); });
    // The read has to be pending before the change is emitted; otherwise the change would go to
    // the handler as an ordinary notification.
    clock.settle();
    emit peripheral.valueChanged(SonyUUID::CC10(), hex("01"));
    emit peripheral.valueRead(SonyUUID::CC10(), hex("01"), std::nullopt);
    EXPECT_EQ(runTask(std::move(reading)), hex("01"));
    EXPECT_TRUE(notified.isEmpty());
    // With no read pending, a change is a notification.
    emit peripheral.valueChanged(SonyUUID::CC10(), hex("02"));
    EXPECT_EQ(notified, QList<QByteArray> {hex("02")});
    // A report for a characteristic nobody reads or handles is dropped.
    emit peripheral.valueRead(SonyUUID::CC0B(), hex("03"), std::nullopt);
    emit peripheral.valueChanged(SonyUUID::CC0B(), hex("03"));
    EXPECT_EQ(notified.size(), 1);
}

// The link drops while an exchange waits for the camera's answer: the wait ends at once with the
// disconnection's text, long before its limit.
TEST_F(LinkLogic, ADropEndsEveryWaitOnTheCameraAtOnce)
{
    const struct {
        const char* exchange;
        std::function<QCoro::Task<QString>(CameraBLE&, CameraBLE::LogLine)> run;
        // This must be the very last request at the moment of the drop. It proves that the
        // exchange has reached its wait for the camera and is not cut off in an earlier step,
        // which would test something else.
        QString waitingOn; // the request after which the exchange waits
        QString outcome;
        QString logged; // the exchange's last log line, when it logs
    } cases[] = {
        {"pairing confirmation",
         [](CameraBLE& ble, CameraBLE::LogLine log) { return outcome(ble.pair(90, std::move(log))); },
         "write EE01 06080100000000", "The camera did not confirm the pairing.",
         "Pairing not confirmed: Camera disconnected: no error."},
        {"join answer",
         [](CameraBLE& ble, CameraBLE::LogLine log) {
             // The three bytes given here appear in the expected write with their count in front:
             // 00 00 01 becomes 03 00 00 01.
             return outcome(ble.joinNetwork("home", "secret", hex("000001"), std::move(log), 60));
         },
         "write CC72 03000001", "Camera disconnected: no error.", "Sent; waiting for the camera's answer."},
        {"access point start",
         [](CameraBLE& ble, CameraBLE::LogLine log) { return outcome(ble.startHotspot(45, std::move(log))); },
         "write CC08 01",
         "Camera disconnected: no error.",
         {}},
        {"Wi-Fi switch-on receipt",
         [](CameraBLE& ble, CameraBLE::LogLine) { return outcome(ble.turnOnWiFi(15)); },
         "write BB03 0d40010101000000150100000001",
         "Camera disconnected: no error.",
         {}},
        {"network scan",
         [](CameraBLE& ble, CameraBLE::LogLine log) {
             return outcome(ble.scanNetworks(
                 std::move(log), [](const ScannedNetwork&) {}, 15));
         },
         "write CCA8 03000000",
         "Camera disconnected: no error.",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exchange);
        // Each case gets its own link, because the drop at its end leaves the link unusable for
        // the next one. The log is cleared after connecting, so that its last line comes from this
        // exchange.
        CameraBLE ble(central);
        runTask([&] { return ready(ble); });
        FakeBluetoothPeripheral& peripheral = *central.latest;
        log.clear();
        auto exchange = startTask([&] { return c.run(ble, logLine()); });
        clock.settle();
        ASSERT_EQ(peripheral.requests.last(), c.waitingOn);
        emit peripheral.disconnected(std::nullopt);
        EXPECT_EQ(runTask(std::move(exchange)), c.outcome);
        if (!c.logged.isEmpty()) {
            ASSERT_FALSE(log.isEmpty());
            EXPECT_EQ(log.last(), c.logged);
        }
        ble.disconnect();
    }
}

TEST_F(LinkLogic, ACancelledCallerLeavesNoWaiter)
{
    FakeBluetoothPeripheral& peripheral = connected();
    peripheral.silent = {"read CC10"};
    CancellationSource caller;
    auto reading = startTask([&] { return link.read(SonyUUID::CC10(), 30, caller.token()); });
    clock.settle();
    caller.cancel();
    EXPECT_THROW(runTask(std::move(reading)), CancellationError);
    // The answer to the cancelled read arrives late, with 01. The next read must return the new
    // value 02: getting 01 would mean that the old answer had been kept or matched to the wrong
    // read.
    emit peripheral.valueRead(SonyUUID::CC10(), hex("01"), std::nullopt);
    peripheral.silent.clear();
    peripheral.values[SonyUUID::CC10()] = hex("02");
    EXPECT_EQ(runTask([&] { return link.read(SonyUUID::CC10(), 30); }), hex("02"));
}

// Every camera exchange takes its caller's cancellation while it waits for the camera: it ends
// with CancellationError at once, not at its limit, and a bonding under way is called off.
TEST_F(LinkLogic, ACancelledCallerEndsEveryCameraExchange)
{
    // The time before the cancellation is kept below the limit passed to the exchange, for example
    // 5 s against the 10 s of readBattery. Otherwise the limit could end the exchange first, and
    // the case would not show the cancellation at work.
    struct Case {
        const char* name;
        QSet<QString> silent;
        std::chrono::seconds before; // virtual time the exchange runs before the caller cancels
        std::function<QCoro::Task<QString>(CameraBLE&, CancellationToken)> exchange;
    };
    const auto log = [](const QString&) {};
    const Case cases[] = {
        {"pair, waiting for the confirmation",
         {},
         10s,
         [log](CameraBLE& l, CancellationToken t) { return ending(l.pair(90, log, t)); }},
        {"pair, bonding",
         {"bond"},
         1s,
         [log](CameraBLE& l, CancellationToken t) { return ending(l.pair(90, log, t)); }},
        {"startHotspot",
         {},
         10s,
         [log](CameraBLE& l, CancellationToken t) { return ending(l.startHotspot(45, log, t)); }},
        {"readInfo", {"read CC0B"}, 10s, [](CameraBLE& l, CancellationToken t) { return ending(l.readInfo(t)); }},
        {"readBattery",
         {"read CC10"},
         5s,
         [](CameraBLE& l, CancellationToken t) { return ending(l.readBattery(10, t)); }},
        {"subscribeBattery",
         {"notify CC10"},
         5s,
         [](CameraBLE& l, CancellationToken t) { return ending(l.subscribeBattery(10, {}, t)); }},
        {"readSSHLogin",
         {"read CC17"},
         5s,
         [](CameraBLE& l, CancellationToken t) { return ending(l.readSSHLogin(10, t)); }},
        {"sendCC02Command",
         {"write CC02"},
         5s,
         [](CameraBLE& l, CancellationToken t) { return ending(l.sendCC02Command(10, t)); }},
        {"readWiFiFunction",
         {"read BB23"},
         10s,
         [](CameraBLE& l, CancellationToken t) { return ending(l.readWiFiFunction(t)); }},
        {"turnOnWiFi", {}, 10s, [](CameraBLE& l, CancellationToken t) { return ending(l.turnOnWiFi(15, t)); }},
    };
    central.values[SonyUUID::CC09()] = hex("0400010100"); // launching, and it stays so
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraBLE caseLink(central);
        runTask([&] { return ready(caseLink); });
        FakeBluetoothPeripheral& peripheral = *central.latest;
        // The silence is set only after the link is ready, so it affects the exchange and not the
        // connection.
        peripheral.silent = c.silent;
        peripheral.onWrite = [&peripheral](QUuid characteristic, QByteArray) {
            // The registration is confirmed only in the bonding case. In the other pairing case no
            // confirmation may come, or the exchange would move past the very wait that is to be
            // cancelled.
            if (characteristic == SonyUUID::EE01() && peripheral.silent.contains("bond")) {
                emit peripheral.valueChanged(SonyUUID::EE03(), hex("07"));
            }
        };
        CancellationSource caller;
        auto exchange = startTask([&] { return c.exchange(caseLink, caller.token()); });
        clock.advance(c.before);
        caller.cancel();
        // The clock stands still after the cancellation, so an exchange that ignored it could not
        // end through its own limit and pass for a quick one. ending is what makes "cancelled"
        // distinct from an error's text.
        EXPECT_EQ(runTask(std::move(exchange), 2s), "cancelled");
        if (c.silent.contains("bond")) {
            EXPECT_TRUE(peripheral.requests.contains("cancel bond"));
        }
    }
}

// A bonding that does not end within its limit is called off at the platform, and the log says
// why once.
TEST_F(LinkLogic, ABondThatDoesNotEndIsCalledOff)
{
    FakeBluetoothPeripheral& peripheral = connected();
    peripheral.silent = {"bond"};
    peripheral.onWrite = [&peripheral](QUuid characteristic, QByteArray) {
        if (characteristic == SonyUUID::EE01()) {
            emit peripheral.valueChanged(SonyUUID::EE03(), hex("07"));
        }
    };
    auto pairing = startTask([&] { return outcome(link.pair(90, logLine())); });
    clock.advance(1s);
    EXPECT_FALSE(peripheral.requests.contains("cancel bond"));
    // The bond has a limit of its own: it is not yet called off 1 s in, but it is by 31 s, well
    // before the 90 s of the whole pairing.
    clock.advance(30s);
    EXPECT_EQ(runTask(std::move(pairing)), "The camera did not confirm the pairing.");
    EXPECT_TRUE(peripheral.requests.contains("cancel bond"));
    EXPECT_EQ(log.last(), "Pairing not confirmed: The camera did not complete the bond.");
}

// A link destroyed while an exchange's answer is on its way: the exchange ends with
// CancellationError, never with success or values made up from nothing.
TEST_F(LinkLogic, ALinkDestroyedUnderAnExchangeEndsItAsCancelled)
{
    struct Case {
        const char* silent;
        std::function<void(FakeBluetoothPeripheral&)> answer;
        std::function<QCoro::Task<QString>(CameraBLE&)> exchange;
    };
    const auto log = [](const QString&) {};
    // Builds the answer for the cases below. Characteristic and value are captured by copy,
    // because the function runs long after this call has returned.
    const auto read = [](QUuid characteristic, QByteArray value) {
        return [characteristic, value](FakeBluetoothPeripheral& p) {
            emit p.valueRead(characteristic, value, std::nullopt);
        };
    };
    const Case cases[] = {
        {"notify EE03", [](FakeBluetoothPeripheral& p) { emit p.notificationsEnabled(SonyUUID::EE03(), std::nullopt); },
         [log](CameraBLE& l) { return ending(l.pair(90, log)); }},
        {"read CC0B", read(SonyUUID::CC0B(), "ILCE-7M4"), [](CameraBLE& l) { return ending(l.readInfo()); }},
        {"read CC10", read(SonyUUID::CC10(), hex("0000000000000000000000000055")),
         [](CameraBLE& l) { return ending(l.readBattery(10)); }},
        {"read CC09", read(SonyUUID::CC09(), hex("0400010200")),
         [log](CameraBLE& l) { return ending(l.startHotspot(45, log)); }},
        {"read CC06", read(SonyUUID::CC06(), hex("0700004142430000")),
         [log](CameraBLE& l) { return ending(l.startHotspot(45, log)); }},
        {"read BB23", read(SonyUUID::BB23(), hex("0d00010101000000130100000001")),
         [](CameraBLE& l) { return ending(l.readWiFiFunction()); }},
    };
    // State 2 with error 0 lets startHotspot go past the status and on to reading the name, which
    // the CC06 case needs. In the CC09 case the same status is held back and arrives as the
    // answer.
    central.values[SonyUUID::CC09()] = hex("0400010200");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.silent);
        auto caseLink = std::make_unique<CameraBLE>(central);
        runTask([&] { return ready(*caseLink); });
        central.latest->silent = {c.silent};
        auto exchange = startTask([&] { return c.exchange(*caseLink); });
        clock.settle();
        ASSERT_TRUE(central.latest->requests.contains(c.silent));
        // Nothing runs the event loop between the answer and the reset, so the exchange is resumed
        // only when its link is already gone. It must notice that before it touches the link. A
        // settle between the two lines would remove the case being tested.
        c.answer(*central.latest);
        caseLink.reset();
        EXPECT_EQ(runTask(std::move(exchange), 2s), "cancelled");
    }
}

// The system's own look-up of a known camera runs under the scan's limit and the caller's token.
TEST_F(LinkLogic, TheLookUpOfAKnownCameraHasTheScansLimit)
{
    // The camera is known, so locate asks the system instead of scanning, and here the system does
    // not answer. The limit has to cover this step too, and the text is the same as for a scan
    // without a result.
    central.lookUpHangs = true;
    auto located = startTask([&] { return ending(link.locate(camera, QString(), false, 30)); });
    clock.advance(30s);
    EXPECT_EQ(runTask(std::move(located), 2s), "Camera was not found during the scan.");

    CancellationSource caller;
    auto cancelled = startTask([&] { return ending(link.locate(camera, QString(), false, 30, caller.token())); });
    clock.advance(5s);
    caller.cancel();
    EXPECT_EQ(runTask(std::move(cancelled), 2s), "cancelled");

    auto answered = startTask([&] { return ending(link.locate(camera, QString(), false, 30)); });
    clock.settle();
    // The look-up is completed only after settle, when the third call has started it. The clock is
    // not advanced, so locate finishes on the answer alone, even after two look-ups that were
    // given up.
    central.lookUp->complete();
    EXPECT_EQ(runTask(std::move(answered), 2s), "done");
}

// The network name is decoded before the password is read: a malformed name is the error even
// when the password's read would fail.
TEST_F(LinkLogic, HotspotNameIsDecodedBeforeThePasswordIsRead)
{
    central.values[SonyUUID::CC09()] = hex("0400010200");
    // The length byte says 6, but seven bytes follow: 00 00, the letters 41 42 43 and 00 00. The
    // same name with 07 in front is accepted in the next test.
    central.values[SonyUUID::CC06()] = hex("0600004142430000");
    FakeBluetoothPeripheral& peripheral = connected();
    peripheral.silent = {"read CC07"};
    auto start = startTask([&] { return outcome(link.startHotspot(45, logLine())); });
    // If the password were read first, its silent read would have time to fail within these 30 s
    // and would show up as a different error. The last check also makes sure that it was not even
    // requested.
    clock.advance(30s);
    EXPECT_EQ(runTask(std::move(start)), "Invalid Wi-Fi credential record length.");
    EXPECT_FALSE(peripheral.requests.contains("read CC07"));
}

// An access point already running: the start is still written, and the call ends at once on the
// status read first.
TEST_F(LinkLogic, HotspotAlreadyRunning)
{
    central.values[SonyUUID::CC09()] = hex("0400010200");
    // The first byte counts the seven after it. 41 42 43 gives "ABC", and 70 77 64 in the next
    // value gives "pwd"; the zero bytes around them do not become part of the texts.
    central.values[SonyUUID::CC06()] = hex("0700004142430000");
    central.values[SonyUUID::CC07()] = hex("0700007077640000");
    FakeBluetoothPeripheral& peripheral = connected();
    const HotspotCredentials credentials = runTask([&] { return link.startHotspot(45, logLine()); });
    EXPECT_EQ(credentials.ssid, "ABC");
    EXPECT_EQ(credentials.password, "pwd");
    EXPECT_TRUE(peripheral.requests.contains("write CC08 01"));
}

// Which manufacturer data of a watched camera the watcher reports: the company identifier is not
// looked at, the layout after it decides.
TEST_F(LinkLogic, TheWatcherReportsByTheLayoutAfterTheCompany)
{
    const std::pair<const char*, bool> cases[] = {
        {"2d01030005000000214000", true},
        {"7500030005000000214000", true},  // another company, the camera's layout
        {"2d01", false},                   // the company identifier alone
        {"2d01030105000000214000", false}, // not 03 00 after the company
    };
    QList<AdvertisementState> heard;
    // The watcher is declared after the list its handler refers to, so it is destroyed first. It
    // listens on the same central as the link and holds the scan from watch onwards, with no
    // locate running.
    CameraWatcher watcher([&heard](QUuid, AdvertisementState state) { heard.append(state); }, central);
    watcher.watch({camera});
    EXPECT_EQ(central.scanHolders, 1);
    for (const auto& [data, reported] : cases) {
        // Cleared for each case, so that the count belongs to this advertisement alone. The
        // handler runs during the emit, and the data streamed after the check names the case that
        // failed.
        heard.clear();
        emit central.advertised({camera, QStringLiteral("ILCE-7M4"), {}, hex(data)});
        EXPECT_EQ(heard.size(), reported ? 1 : 0) << data;
    }
    // The data has the accepted layout, but the identifier is new and not among the watched ones.
    // A matching name and valid data do not make up for that.
    emit central.advertised({QUuid::createUuid(), QStringLiteral("ILCE-7M4"), {}, hex("2d01030005000000214000")});
    EXPECT_EQ(heard.size(), 0);
}
