// The LAN road with a gigabyte card, beside the bare download path, in one run. The roads' peers
// (the two network namespaces on their veth link, the camera's sshd, PTP/IP emulator and SSDP
// responder, the scripted Bluetooth camera, the keyring) serve one card of about 1 GB of JPEG,
// HEIF and MP4 files, real files made as the roads make them and sized up with bytes their
// readers skip (after a JPEG's end, in a trailing "free" box of HEIF and MP4), kept on disk.
// - road: this build's `brimstow` binary, paired with the camera, from its start until every
//   shot is in its folder vault, byte for byte;
// - bare: a PTP/IP session through the kit's SSH tunnel to the same camera, from the same
//   namespace, downloading the same files one after the other through CameraDownload::download
//   (PartialFile) into a folder, in the application's chunks.
// Each throughput is the card's bytes over the span from the first download's start to the last
// one's end, read alike for both from the written files: the earliest birth time (the partial
// file is made when its download starts and becomes the final file by a link) to the latest
// change time (the link that completes it). The bare span is also clocked. The time between files
// is also read as it happens, from the kernel's notices of each partial file made and each final
// name given, on the bench's own clock: the files' times are kept to the file system's timer tick
// (4 ms here) unless a finer time was handed out just before, which the application's index
// writes do between its files and the bare path does not, so the files' times read the
// application's waits longer than they are. Printed with the timeline of the run. Needs root,
// like the roads.
#include "GLibBuses.h"
#include "Pairing.h"
#include "RoadPeers.h"
#include "RunningApp.h"
#include "Timeline.h"

#include "Brimstow/Transfers/DownloadEngine.h"

#include "BrimstowKit/CameraLink/BlueZMock.h"
#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/Platform/BlueZCentral.h"
#include "BrimstowKit/Shots/MediaFixture.h"
#include "BrimstowKit/Transfer/CameraDownload.h"
#include "BrimstowKit/Transfer/SSHTunnel.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"
#include "BrimstowKit/Vault/Vault.h"
#include "support/RunTask.h"
#include "support/SessionKeyring.h"

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// One file of the card: its path on the card and its size.
struct CardFile {
    QString path;
    qint64 size = 0;
};

// A card as a camera fills it: many stills, some HEIF, a few long clips; 1,008 MB in all.
struct Kind {
    const char* pattern; // the card path, %1 the shot's number
    int count;
    qint64 size;
};
const Kind kinds[] {
    {"DCIM/100MSDCF/DSC%1.JPG", 48, 10'000'000},
    {"DCIM/100MSDCF/DSC%1.HIF", 16, 8'000'000},
    {"PRIVATE/M4ROOT/CLIP/C%1.MP4", 4, 100'000'000},
};

// Appends bytes until the file holds `size`: a JPEG's readers stop at its end marker, and an
// ISO media file's skip a "free" box. The bytes vary, so nothing on the way can squeeze them.
bool padTo(const QString& path, qint64 size, bool box, uint64_t seed)
{
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    qint64 left = size - file.size();
    if (left < 8)
        return false;
    if (box) {
        const uint32_t length = uint32_t(left);
        const char header[8] {
            char(length >> 24), char(length >> 16), char(length >> 8), char(length), 'f', 'r', 'e', 'e'};
        file.write(header, 8);
        left -= 8;
    }
    QByteArray block(1 << 20, Qt::Uninitialized);
    uint64_t state = seed * 0x9E3779B97F4A7C15ull + 1;
    while (left > 0) {
        auto* words = reinterpret_cast<uint64_t*>(block.data());
        for (qsizetype i = 0; i < block.size() / 8; ++i) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            words[i] = state;
        }
        const qint64 part = std::min<qint64>(left, block.size());
        if (file.write(block.constData(), part) != part)
            return false;
        left -= part;
    }
    return file.flush();
}

// Fills `root` with the card's files, each with its capture time as the file's time; their
// paths and sizes, or none when a file cannot be made.
std::optional<std::vector<CardFile>> makeCard(const QString& root)
{
    std::vector<CardFile> files;
    const qint64 first = 1'777'600'000; // 2026-05-01, in the afternoon
    const QString heifTemplate = QFileInfo(root).path() + QStringLiteral("/template.HIF");
    if (!fixture::writeHeif(heifTemplate, fixture::picture(640, 480)))
        return std::nullopt;
    int number = 0;
    for (const Kind& kind : kinds) {
        for (int i = 0; i < kind.count; ++i) {
            ++number;
            const QString path =
                QString::fromLatin1(kind.pattern).arg(number, kind.size > 50'000'000 ? 4 : 5, 10, QLatin1Char('0'));
            const QString full = root + u'/' + path;
            QDir().mkpath(QFileInfo(full).path());
            const qint64 time = first + number * 600;
            const QDateTime taken = QDateTime::fromSecsSinceEpoch(time, Qt::UTC);
            bool made = false;
            if (path.endsWith(QLatin1String(".JPG"))) {
                made = fixture::writeJpeg(full, fixture::picture(6000, 4000));
                if (made)
                    fixture::tagExif(
                        full,
                        {{"Exif.Photo.DateTimeOriginal", taken.toString("yyyy:MM:dd HH:mm:ss").toStdString()},
                         {"Exif.Image.Model", "ILCE-7M4"}});
            } else if (path.endsWith(QLatin1String(".HIF"))) {
                made = QFile::copy(heifTemplate, full);
            } else {
                made = fixture::writeMp4(full, taken.toString(Qt::ISODate));
            }
            if (!made || !padTo(full, kind.size, !path.endsWith(QLatin1String(".JPG")), uint64_t(number)))
                return std::nullopt;
            const utimbuf times {time, time};
            ::utime(QFile::encodeName(full).constData(), &times);
            files.push_back({path, kind.size});
        }
    }
    QFile::remove(heifTemplate);
    return files;
}

uint64_t totalBytes(const std::vector<CardFile>& files)
{
    uint64_t total = 0;
    for (const CardFile& file : files)
        total += uint64_t(file.size);
    return total;
}

// Whether every card file stands at its place under `folder` with its size.
bool allThere(const QString& folder, const std::vector<CardFile>& files)
{
    return std::all_of(files.begin(), files.end(), [&](const CardFile& file) {
        const QFileInfo there(folder + u'/' + file.path);
        return there.exists() && there.size() == file.size;
    });
}

// The first card file whose copy under `folder` differs from it, or none.
std::optional<QString> firstDifference(const QString& card, const QString& folder, const std::vector<CardFile>& files)
{
    for (const CardFile& file : files) {
        QFile original(card + u'/' + file.path);
        QFile copy(folder + u'/' + file.path);
        if (!original.open(QIODevice::ReadOnly) || !copy.open(QIODevice::ReadOnly))
            return file.path;
        while (!original.atEnd())
            if (original.read(4 << 20) != copy.read(4 << 20))
                return file.path;
        if (!copy.atEnd())
            return file.path;
    }
    return std::nullopt;
}

double seconds(const statx_timestamp& stamp)
{
    return double(stamp.tv_sec) + double(stamp.tv_nsec) / 1e9;
}

// When the downloads ran, as the files under `folder` tell: the span from the first one's start
// (the earliest birth time) to the last one's end (the latest change time), and the sum of the
// files' own times, so that the span less that sum is the time between downloads.
struct Span {
    double span = 0;
    double busy = 0;
};

// False when a file cannot be read or the disk keeps no birth times.
bool downloadSpan(const QString& folder, const std::vector<CardFile>& files, Span& measured)
{
    double start = 1e300;
    double end = 0;
    for (const CardFile& file : files) {
        struct statx status {};
        if (::statx(AT_FDCWD, QFile::encodeName(folder + u'/' + file.path).constData(), AT_SYMLINK_NOFOLLOW,
                    STATX_BTIME | STATX_CTIME, &status)
                != 0
            || !(status.stx_mask & STATX_BTIME))
            return false;
        start = std::min(start, seconds(status.stx_btime));
        end = std::max(end, seconds(status.stx_ctime));
        measured.busy += seconds(status.stx_ctime) - seconds(status.stx_btime);
    }
    measured.span = end - start;
    return true;
}

// Watches a folder and every folder made below it on a thread of its own and notes, on the
// monotonic clock, when a card file's partial file is made (a download starts) and when its final
// name appears (the download ends). Every event of one read of the descriptor gets that read's
// time, so a gap is read only when its end and the next start came in different reads: within one
// read (the watcher late) it would read short, down to nothing. Such gaps, and those around a
// file made in a new folder before its watch is added, are left out and counted as not seen.
class FileEvents {
public:
    FileEvents(const QString& root, const std::vector<CardFile>& files)
    {
        for (const CardFile& file : files) {
            const QByteArray name = QFile::encodeName(QFileInfo(file.path).fileName());
            m_finals.insert(name.toStdString());
            m_partials.insert((name + '.' + kit::UnfinishedMark::sideSuffix).toStdString());
        }
        m_notify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        m_stop = ::eventfd(0, EFD_CLOEXEC);
        if (m_notify < 0 || m_stop < 0)
            return;
        watchTree(QFile::encodeName(root).toStdString());
        m_thread = std::thread([this] { run(); });
    }
    ~FileEvents() { stop(); }
    FileEvents(const FileEvents&) = delete;
    FileEvents& operator=(const FileEvents&) = delete;

    void stop()
    {
        if (m_thread.joinable()) {
            const uint64_t one = 1;
            (void)!::write(m_stop, &one, sizeof one);
            m_thread.join();
        }
        for (const int descriptor : {m_notify, m_stop})
            if (descriptor >= 0)
                ::close(descriptor);
        m_notify = m_stop = -1;
    }

    // The seconds from each final name to the next partial file made, summed over the gaps read,
    // the gaps read and the gaps that could not be read (an end or a start not seen, or both in
    // one read). With any gap not seen, the sum reads short: the round's reading is unreadable.
    struct Between {
        double seconds = 0;
        int gaps = 0;
        int unseen = 0;
    };
    Between between(size_t files) const
    {
        const std::lock_guard guard(m_lock);
        Between found;
        for (size_t i = 0; i + 1 < m_events.size(); ++i) {
            if (m_events[i].ends && !m_events[i + 1].ends && m_events[i].read != m_events[i + 1].read) {
                found.seconds += m_events[i + 1].at - m_events[i].at;
                ++found.gaps;
            }
        }
        found.unseen = int(files) - 1 - found.gaps;
        return found;
    }

private:
    struct Event {
        double at;
        bool ends;
        // Which read of the descriptor brought it.
        uint64_t read;
    };

    void watchTree(const std::string& folder)
    {
        const int watch = ::inotify_add_watch(m_notify, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_ONLYDIR);
        if (watch < 0)
            return;
        m_folders[watch] = folder;
        QDir dir(QFile::decodeName(folder.c_str()));
        for (const QString& below : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            watchTree(folder + '/' + QFile::encodeName(below).toStdString());
    }

    void run()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        pollfd waits[2] {{m_notify, POLLIN, 0}, {m_stop, POLLIN, 0}};
        uint64_t reads = 0;
        while (::poll(waits, 2, -1) >= 0 && !(waits[1].revents & POLLIN)) {
            const ssize_t length = ::read(m_notify, buffer, sizeof buffer);
            ++reads;
            timespec now {};
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            const double at = double(now.tv_sec) + double(now.tv_nsec) / 1e9;
            for (ssize_t offset = 0; offset < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
                offset += ssize_t(sizeof(inotify_event) + event->len);
                if (event->len == 0)
                    continue;
                const std::string name(event->name);
                if (event->mask & IN_ISDIR) {
                    if (const auto folder = m_folders.find(event->wd); folder != m_folders.end())
                        watchTree(folder->second + '/' + name);
                    continue;
                }
                const bool ends = m_finals.count(name) > 0;
                if (!ends && m_partials.count(name) == 0)
                    continue;
                const std::lock_guard guard(m_lock);
                m_events.push_back({at, ends, reads});
            }
        }
    }

    int m_notify = -1;
    int m_stop = -1;
    std::set<std::string> m_finals;
    std::set<std::string> m_partials;
    std::map<int, std::string> m_folders;
    mutable std::mutex m_lock;
    std::vector<Event> m_events;
    std::thread m_thread;
};

QCoro::Task<> quietConnect(std::shared_ptr<kit::PTPSession> session)
{
    kit::PTPSession::Log quiet = [](const QString&) {};
    co_await session->connect(std::move(quiet));
}

QCoro::Task<QList<kit::ContentFile>> listed(std::shared_ptr<kit::PTPSession> session)
{
    std::function<void(int)> noProgress;
    QList<kit::ContentFile> files = co_await session->listContents(1, 100, std::nullopt, std::move(noProgress));
    co_return files;
}

QCoro::Task<bool> never()
{
    co_return false;
}

QCoro::Task<> downloadAll(std::shared_ptr<kit::PTPSession> session, QList<kit::ContentFile> files, QString folder)
{
    for (const kit::ContentFile& file : files) {
        kit::CameraDownload::ShouldYield shouldYield = [] { return never(); };
        kit::CameraDownload::Progress noProgress;
        kit::PTPSession::Log quiet = [](const QString&) {};
        co_await kit::CameraDownload::download(*session, file, folder, std::nullopt, app::DownloadEngine::chunkSize,
                                               std::nullopt, std::move(noProgress), std::move(shouldYield),
                                               std::move(quiet));
    }
}

class RoadBench {
public:
    // The peers, up as for the roads; an empty text, or what failed.
    std::string start()
    {
        if (::geteuid() != 0)
            return "the road needs root for its network namespaces and the camera's SSH account";
        if (!QFile::exists(QStringLiteral(BRIMSTOW_APP)))
            return "the application binary is not built";
        if (!m_spaces.up())
            return "cannot make the network namespaces";
        timeline.mark(QStringLiteral("namespaces up"));
        if (!m_bus.start())
            return "dbus-daemon is not installed";
        if (!testsupport::SessionKeyring::shared().ready())
            return "gnome-keyring does not run on its private session bus";
        road::outliveTheBuses();
        QDir().mkpath(card());
        const std::optional<std::vector<CardFile>> made = makeCard(card());
        if (!made)
            return "cannot make the card's files";
        files = *made;
        // The card's bytes reach the disk now, not while something is measured.
        ::sync();
        timeline.mark(QStringLiteral("card made"));
        // A camera's preview is a small picture; the emulator's would be each whole file, as many
        // bytes again on the link as the download. Named previews cost the link nothing, as small
        // ones nearly do, and leave the program more to do: it makes each thumbnail from the file.
        m_side = std::make_unique<road::CameraSide>(m_spaces, QStringList {card()}, QStringList {},
                                                    road::CameraSide::Previews::named);
        if (!m_side->start(m_root.filePath(QStringLiteral("camera.jsonl"))))
            return "the camera's sshd, emulator or SSDP responder does not start: "
                + (m_side->server ? m_side->server->why() : std::string());
        if (!m_peer.start({QStringLiteral("--paired")}))
            return "the scripted camera does not start: " + m_peer.errors().toStdString();
        m_peer.send(road::credentialsCommand(*m_side->server));
        m_identifier = kit::BlueZCentral::identifierOf(QBluetoothLocalDevice().address(),
                                                       QBluetoothAddress(testsupport::CameraPeer::address));
        timeline.mark(QStringLiteral("peers up"));
        return {};
    }

    QString card() const { return m_root.filePath(QStringLiteral("card")); }
    QString vault() const { return m_root.filePath(QStringLiteral("vault")); }
    QString vaultShots() const
    {
        return vault() + u'/'
            + kit::cameraFolderName(QStringLiteral("ILCE-EMU"), QStringLiteral("00000000EMU0001"), m_identifier);
    }
    QString bareFolder() const { return m_root.filePath(QStringLiteral("bare")); }

    // The application, on a computer of its own for each round, from its start until every shot
    // is in the vault; its wall time in seconds, or what failed.
    std::string road(int round, double& wall, FileEvents::Between& between)
    {
        road::Computer computer(m_root.filePath(QStringLiteral("computer%1").arg(round)));
        QDir().mkpath(vault());
        FileEvents events(vault(), files);
        road::pair(computer, kit::AppDatabase::Folder {kit::Vault::open(vault()).url(), {}, {}}, m_identifier,
                   *m_side->server);
        QElapsedTimer clock;
        clock.start();
        road::RunningApp app(computer, m_bus.address());
        timeline.mark(QStringLiteral("road: application started"));
        const QByteArray prefix = "Camera " + m_identifier.toString(QUuid::WithoutBraces).left(8).toUpper().toLatin1();
        if (!app.waitFor(prefix + ": connected over the LAN at 10.77.0.1.", 90s, [this] {
                m_peer.post(QStringLiteral("advertise ") + QString::fromLatin1(road::poweredOn.toHex()));
            }))
            return "the application does not connect:\n" + app.output().toStdString();
        timeline.mark(QStringLiteral("road: channel open"));
        const QByteArray listed = "Card has " + QByteArray::number(qsizetype(files.size())) + " new shots.";
        if (!app.waitFor(listed, 60s))
            return "the application does not list the card:\n" + app.output().toStdString();
        timeline.mark(QStringLiteral("road: card listed"));
        if (!app.waitUntil([&] { return QDir(vaultShots()).exists(); }, 60s))
            return "no download starts:\n" + app.output().toStdString();
        timeline.mark(QStringLiteral("road: first download started"));
        if (!app.waitUntil([&] { return allThere(vaultShots(), files); }, 900s))
            return "not every shot reaches the vault:\n" + app.output().toStdString();
        wall = double(clock.nsecsElapsed()) / 1e9;
        timeline.mark(QStringLiteral("road: every shot in the vault"));
        events.stop();
        between = events.between(files.size());
        app.quit();
        timeline.mark(QStringLiteral("road: application quit"));
        // The application's log, with its times, stays beside this program for a reader of where
        // the time went.
        const QString kept = QCoreApplication::applicationDirPath() + QStringLiteral("/road-app.log");
        QFile::remove(kept);
        QFile::copy(computer.logFile(), kept);
        if (const std::optional<QString> differs = firstDifference(card(), vaultShots(), files))
            return "the vault's " + differs->toStdString() + " differs from the card's";
        return {};
    }

    // The bare path through a tunnel of its own; the clocked seconds of the downloads, or what
    // failed.
    std::string bare(double& clocked, FileEvents::Between& between)
    {
        QDir().mkpath(bareFolder());
        FileEvents events(bareFolder(), files);
        const testsupport::SSHServer& server = *m_side->server;
        kit::SSHTunnel tunnel(road::Namespaces::cameraAddress, {server.user(), server.password(), server.fingerprint});
        std::shared_ptr<kit::PTPSession> session;
        try {
            const uint16_t port = runTask([&] { return tunnel.start(30); });
            timeline.mark(QStringLiteral("bare: tunnel open"));
            session =
                std::make_shared<kit::PTPSession>(QStringLiteral("127.0.0.1"), port, kit::CameraRecord::makePTPGUID());
            runTask([&] { return quietConnect(session); });
            const QList<kit::ContentFile> contents = runTask([&] { return listed(session); });
            timeline.mark(QStringLiteral("bare: card listed"));
            if (contents.size() != qsizetype(files.size()))
                return "the bare session lists " + std::to_string(contents.size()) + " files";
            QElapsedTimer clock;
            clock.start();
            runTask([&] { return downloadAll(session, contents, bareFolder()); }, 900s);
            clocked = double(clock.nsecsElapsed()) / 1e9;
            timeline.mark(QStringLiteral("bare: every file downloaded"));
            events.stop();
            between = events.between(files.size());
            runTask([&] { return session->close(); });
        } catch (const std::exception& error) {
            if (session)
                session->cancel();
            return std::string("the bare session fails: ") + error.what();
        }
        tunnel.stop();
        if (const std::optional<QString> differs = firstDifference(card(), bareFolder(), files))
            return "the bare copy of " + differs->toStdString() + " differs from the card's";
        return {};
    }

    road::Timeline timeline {QStringLiteral("the LAN road with 1 GB, then the bare download path")};
    std::vector<CardFile> files;

private:
    QTemporaryDir m_root {QDir::tempPath() + QStringLiteral("/brimstow-road-bench-XXXXXX")};
    road::Namespaces m_spaces;
    road::SystemBus m_bus;
    std::unique_ptr<road::CameraSide> m_side;
    testsupport::CameraPeer m_peer;
    QUuid m_identifier;
};

// One round's downloads, printed; the reading as it happens only when every gap was seen.
void print(const char* who, const Span& span, const FileEvents::Between& between, double megabytes)
{
    std::printf("  %-12s downloads %.2f s: %.2f s inside the files (%.1f MB/s), %.2f s between them; ", who, span.span,
                span.busy, megabytes / span.busy, span.span - span.busy);
    if (between.unseen > 0)
        std::printf("as it happens unreadable (%d gaps not seen, %d seen)\n", between.unseen, between.gaps);
    else
        std::printf("as it happens %.3f s between them (%d gaps)\n", between.seconds, between.gaps);
}

void roadBeside(benchmark::State& state)
{
    RoadBench bench;
    if (const std::string failed = bench.start(); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    const double megabytes = double(totalBytes(bench.files)) / 1e6;
    double wall = 0;
    double clocked = 0;
    Span app;
    Span bare;
    // The readings as they happen, over the rounds where they are readable.
    double appBetween = 0;
    double bareBetween = 0;
    int appReadable = 0;
    int bareReadable = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        double roundWall = 0;
        double roundClocked = 0;
        ::sync();
        Span appSpan;
        FileEvents::Between appSeen;
        const std::string road = bench.road(round, roundWall, appSeen);
        const bool appRead = road.empty() && downloadSpan(bench.vaultShots(), bench.files, appSpan);
        // Each round's copies go before the next are made, so the disk holds two gigabytes.
        QDir(bench.vault()).removeRecursively();
        if (!appRead) {
            state.SkipWithError(road.empty() ? "the vault's files have no birth times" : road.c_str());
            return;
        }
        ::sync();
        Span bareSpan;
        FileEvents::Between bareSeen;
        const std::string bareRun = bench.bare(roundClocked, bareSeen);
        const bool bareRead = bareRun.empty() && downloadSpan(bench.bareFolder(), bench.files, bareSpan);
        QDir(bench.bareFolder()).removeRecursively();
        if (!bareRead) {
            state.SkipWithError(bareRun.empty() ? "the bare files have no birth times" : bareRun.c_str());
            return;
        }
        state.SetIterationTime(roundWall);
        std::printf("round %d: %zu files, %.0f MB; the road's wall time %.2f s (start to every shot in the vault)\n",
                    round, bench.files.size(), megabytes, roundWall);
        print("application:", appSpan, appSeen, megabytes);
        print("bare:", bareSpan, bareSeen, megabytes);
        if (appSeen.unseen == 0) {
            appBetween += appSeen.seconds;
            ++appReadable;
        }
        if (bareSeen.unseen == 0) {
            bareBetween += bareSeen.seconds;
            ++bareReadable;
        }
        wall += roundWall;
        clocked += roundClocked;
        app.span += appSpan.span;
        app.busy += appSpan.busy;
        bare.span += bareSpan.span;
        bare.busy += bareSpan.busy;
    }
    const double rounds = double(state.iterations());
    state.counters["road_wall_s"] = wall / rounds;
    state.counters["app_MBps"] = megabytes * rounds / app.span;
    state.counters["bare_MBps"] = megabytes * rounds / bare.span;
    state.counters["bare_clocked_MBps"] = megabytes * rounds / clocked;
    state.counters["app_over_bare"] = bare.span / app.span;
    state.counters["app_between_s"] = (app.span - app.busy) / rounds;
    state.counters["bare_between_s"] = (bare.span - bare.busy) / rounds;
    if (appReadable > 0)
        state.counters["app_between_seen_s"] = appBetween / appReadable;
    if (bareReadable > 0)
        state.counters["bare_between_seen_s"] = bareBetween / bareReadable;
    state.counters["app_unreadable_rounds"] = rounds - appReadable;
    state.counters["bare_unreadable_rounds"] = rounds - bareReadable;
}

} // namespace

BENCHMARK(roadBeside)->Name("road/lan_1GB_app_bare")->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
