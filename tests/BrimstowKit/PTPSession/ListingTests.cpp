/*
 * Fills emulated cards with dated files, lists them through a PTPSession and checks that the
 * result is complete, ordered and fetched with the expected requests. fillCard() writes the files
 * and returns the list that expectListing() later compares with the session's answer. The cards
 * are filled before the emulator starts, and the session is connected before it lists and
 * cancelled at the end. Emulator options such as repeat-page make the failing cases.
 */
#include "BrimstowKit/PTPSession/PTPSession.h"

#include "CameraEmulator.h"
#include "SessionSupport.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

using namespace kit;
using namespace testsupport;

namespace {

// Milliseconds, while the two constants below are seconds; fillCard() multiplies by 1000 before it
// adds this.
constexpr qint64 localOffset = 3'600'000; // the emulator's default camera clock
constexpr qint64 day = 86'400;
constexpr qint64 start = 1'700'000'000;

struct Expected {
    QString path;
    // Capture time in milliseconds on the camera's clock: a file taken at start has
    // 1'700'003'600'000.
    uint64_t local;
};

// `shots` shots, each a raw and a still (every fifth a video instead), spread over several days,
// some sharing one capture second with their neighbour.
std::vector<Expected> fillCard(CardFolder& card, int shots)
{
    std::vector<Expected> expected;
    for (int i = 0; i < shots; ++i) {
        // Shots are a minute apart and jump to the next day after every 400. Shot 3 is moved back
        // from start + 180 to start + 120, the second of shot 2, so the order must also hold for
        // equal times.
        const qint64 seconds = start + (i / 400) * day + (i % 400) * 60 - (i % 7 == 3 ? 60 : 0);
        // The folder changes every 500 shots: shot 1234 is DCIM/102MSDCF/DSC01234.MP4.
        const QString stem = QString("DCIM/%1MSDCF/DSC%2").arg(100 + i / 500).arg(i, 5, 10, QChar('0'));
        const QStringList extensions = i % 5 == 4 ? QStringList {".MP4"} : QStringList {".ARW", ".JPG"};
        for (const QString& extension : extensions) {
            card.add(stem + extension, 16 + i % 13, seconds);
            expected.push_back({stem + extension, uint64_t(seconds * 1000 + localOffset)});
        }
    }
    // The order a listing must have: by time, then by path. Shots 2 and 3 share a second, so both
    // files of shot 2 come first, the .ARW before the .JPG.
    std::stable_sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) {
        return a.local != b.local ? a.local < b.local : a.path < b.path;
    });
    return expected;
}

void expectListing(const QList<ContentFile>& files, const std::vector<Expected>& expected, uint32_t slot)
{
    // Leaves this helper on a count mismatch, so the loop never indexes past the end of files; the
    // calling test goes on.
    ASSERT_EQ(size_t(files.size()), expected.size());
    QSet<uint64_t> ids;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(files[qsizetype(i)].path, expected[i].path) << i;
        EXPECT_EQ(files[qsizetype(i)].local, expected[i].local) << i;
        EXPECT_EQ(files[qsizetype(i)].slot, slot);
        // The top byte of the ID carries the slot, which keeps equal files on two cards apart.
        EXPECT_EQ(files[qsizetype(i)].uniqueID >> 56, slot);
        ids.insert(files[qsizetype(i)].uniqueID);
    }
    // The set drops repeated IDs, so a smaller count means two files share one.
    EXPECT_EQ(size_t(ids.size()), expected.size());
}

} // namespace

TEST(Listing, TwoCardsWithThousandsOfFiles)
{
    CardFolder first;
    CardFolder second;
    const std::vector<Expected> one = fillCard(first, 1500);
    const std::vector<Expected> two = fillCard(second, 700);
    CameraEmulator camera({first.path(), second.path()});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });

    // Shared ownership: the callback holds its own reference to the list.
    auto progress = std::make_shared<QList<int>>();
    const QList<ContentFile> files = runTask(
        [&] { return session.listContents(1, 100, std::nullopt, [progress](int kept) { progress->append(kept); }); });
    expectListing(files, one, 1);
    // The cursor travels as two 32-bit halves, low half first: 1'700'003'600'000 goes out as
    // 3'491'518'080 and 395. Progress is reported once per page, with the running total of files
    // kept.
    const QList<QJsonObject> pages = camera.operations("0x923C");
    EXPECT_EQ(progress->size(), pages.size());
    EXPECT_EQ(progress->last(), files.size());
    EXPECT_TRUE(std::is_sorted(progress->begin(), progress->end()));
    // The first page starts at the smallest date group; each page asks for 100 contents of slot 1.
    EXPECT_EQ(CameraEmulator::parameters(pages[0]),
              (QList<qint64> {qint64((start * 1000 + localOffset) & 0xffffffff), (start * 1000 + localOffset) >> 32,
                              100, 1, 1}));
    // A page starts at the largest local time of the page before, so a boundary shot comes twice.
    EXPECT_GE(pages.size(), 15);

    // The same session lists the other card next, so a cursor or file carried over from slot 1
    // would show here.
    expectListing(runTask([&] { return session.listContents(2, 100, std::nullopt, {}); }), two, 2);
    session.cancel();
}

TEST(Listing, IncompleteOrStalledListingsFail)
{
    CardFolder card;
    fillCard(card, 150);
    {
        // Adds a date group that has no files, so the listing ends with a group it never met.
        CameraEmulator camera({card.path()}, {"extra-group:30"});
        PTPSession session("127.0.0.1", camera.port(), testGUID);
        runTask([&] { return connectSession(session); });
        EXPECT_EQ(failureOf([&] { return session.listContents(1, 100, std::nullopt, {}); }),
                  "ProtocolError: Listing missed date groups [30]; inventory is incomplete.");
        // The group 30 is the smallest, so the first page starts there.
        EXPECT_EQ(CameraEmulator::parameters(camera.operations("0x923C").first()).first(), 30);
        session.cancel();
    }
    {
        // The second page does not move the cursor on. The listing has to stop there with an
        // error, since asking again from the same place would never end.
        CameraEmulator camera({card.path()}, {"repeat-page"});
        PTPSession session("127.0.0.1", camera.port(), testGUID);
        runTask([&] { return connectSession(session); });
        const std::string failure = failureOf([&] { return session.listContents(1, 100, std::nullopt, {}); });
        const QList<QJsonObject> pages = camera.operations("0x923C");
        ASSERT_EQ(pages.size(), 2);
        // The error prints the cursor as one number, joined again from the halves that the second
        // request sent.
        const QList<qint64> second = CameraEmulator::parameters(pages[1]);
        EXPECT_EQ(failure,
                  "ProtocolError: Contents cursor stalled at " + std::to_string(second[0] | (second[1] << 32))
                      + " on slot 1.");
        session.cancel();
    }
    {
        // 0x923B comes before the pages; its refusal reaches the caller with the camera's code.
        CameraEmulator camera({card.path()}, {"refuse:923B:2008"});
        PTPSession session("127.0.0.1", camera.port(), testGUID);
        runTask([&] { return connectSession(session); });
        EXPECT_EQ(failureOf([&] { return session.listContents(1, 100, std::nullopt, {}); }),
                  "OperationRefused: Camera operation 0x923B returned 0x2008.");
        session.cancel();
    }
}

TEST(Listing, EmptyCardTakesOneTransaction)
{
    CardFolder card;
    CardFolder empty;
    // The other card has a file, so an empty result must come from slot 2 itself.
    card.add("DCIM/X.JPG", 10, start);
    CameraEmulator camera({card.path(), empty.path()});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });
    EXPECT_TRUE(runTask([&] { return session.listContents(2, 100, std::nullopt, {}); }).isEmpty());
    EXPECT_EQ(camera.operations("0x923B").size(), 1);
    EXPECT_TRUE(camera.operations("0x923C").isEmpty());
    session.cancel();
}
