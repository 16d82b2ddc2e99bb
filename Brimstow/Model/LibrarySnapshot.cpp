/*
 * Turns the library's rows into a framed, checksummed byte stream and back, and keeps it in a file
 * beside a small seal file. Writer and Reader walk untagged fields in one fixed order, so a change
 * on one side needs the same change on the other and a new formatVersion. Shots and photo
 * information travel in blocks that are decoded on several threads. save and seal write the two
 * files; take reads both, removes the seal and gives the rows only if the seal's key and the
 * index's sizes, times and identity still match.
 */
#include "Brimstow/Model/LibrarySnapshot.h"

#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/SideBySide.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

constexpr char snapshotMagic[8] = {'B', 'R', 'M', 'S', 'N', 'A', 'P', '\n'};
constexpr char sealMagic[8] = {'B', 'R', 'M', 'S', 'E', 'A', 'L', '\n'};
// payloadOf compares this for equality, so a file with any other number, lower or higher, is
// refused and not converted.
constexpr uint32_t formatVersion = 1;
// The magic, the version, the payload's length and its checksum.
constexpr qsizetype checksumSize = 16;
// Comes to 36 bytes. payloadOf refuses anything shorter before it reads a field.
constexpr qsizetype headerSize = 8 + 4 + 8 + checksumSize;

const QString databaseFile = QStringLiteral("library.sqlite");

// Little-endian numbers and UTF-8 texts with their byte length.
class Writer {
public:
    void byte(uint8_t value) { m_out.append(char(value)); }
    void number32(uint32_t value)
    {
        // The lowest byte goes first whatever the machine's own order: 0x01020304 is written as 04
        // 03 02 01.
        for (int shift = 0; shift < 32; shift += 8)
            byte(uint8_t(value >> shift));
    }
    void number(uint64_t value)
    {
        for (int shift = 0; shift < 64; shift += 8)
            byte(uint8_t(value >> shift));
    }
    void signedNumber(int64_t value) { number(uint64_t(value)); }
    void real(double value)
    {
        uint64_t bits = 0;
        // Copies the bit pattern, so the value comes back exactly, with no rounding through text.
        std::memcpy(&bits, &value, sizeof bits);
        number(bits);
    }
    // Counts and byte lengths take four bytes, so the value must fit in 32 bits.
    void count(qsizetype value) { number32(uint32_t(value)); }
    void text(const QString& value)
    {
        // The length written is that of the UTF-8 bytes, not of the QString: "é" is one character
        // but has length 2.
        const QByteArray utf8 = value.toUtf8();
        count(utf8.size());
        m_out.append(utf8);
    }
    void raw(QByteArrayView bytes) { m_out.append(bytes); }
    template<typename Value, typename Write>
    void optional(const std::optional<Value>& value, Write write)
    {
        byte(value ? 1 : 0);
        if (value)
            write(*value);
    }

    // Gives a reference, so that framed can move the finished buffer out of its writer.
    QByteArray& bytes() { return m_out; }

private:
    QByteArray m_out;
};

// Reads what Writer wrote; a read past the end, or a count greater than the bytes left, fails the
// reader once and every later read gives zero.
class Reader {
public:
    // Keeps only a view: the bytes must outlive the reader, and also the views that raw and Recent
    // hand on.
    explicit Reader(QByteArrayView in) : m_in(in) {}

    bool failed() const { return m_failed; }
    bool atEnd() const { return m_at == m_in.size(); }
    void fail(const char* why)
    {
        // Only the first reason is kept. Reads after a failure call fail again with "it ends
        // early", which would otherwise hide the real cause.
        if (!m_failed)
            m_why = QString::fromUtf8(why);
        m_failed = true;
    }
    const QString& why() const { return m_why; }

    uint8_t byte()
    {
        if (m_failed || m_at >= m_in.size()) {
            fail("it ends early");
            return 0;
        }
        return uint8_t(m_in[m_at++]);
    }
    uint32_t number32()
    {
        uint32_t value = 0;
        // Needs no check of its own: past the end each byte counts as zero and the failure is
        // already noted, so callers may test failed() once after many reads.
        for (int shift = 0; shift < 32; shift += 8)
            value |= uint32_t(byte()) << shift;
        return value;
    }
    uint64_t number()
    {
        uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 8)
            value |= uint64_t(byte()) << shift;
        return value;
    }
    int64_t signedNumber() { return int64_t(number()); }
    double real()
    {
        const uint64_t bits = number();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    bool flag()
    {
        const uint8_t value = byte();
        if (value > 1)
            fail("a flag is neither 0 nor 1");
        return value == 1;
    }
    // A count of entries, each at least one byte long.
    qsizetype count()
    {
        const uint32_t value = number32();
        // With 10 bytes left, a count of 11 fails. Callers pass the result to reserve and sliced,
        // so this bound keeps a damaged count from reserving more entries than there are bytes, or
        // from slicing past the end.
        if (qsizetype(value) > m_in.size() - m_at) {
            fail("a count is larger than what follows");
            return 0;
        }
        return qsizetype(value);
    }
    QString text()
    {
        const qsizetype size = count();
        // A size of zero may be an empty text or a failed count, so the failure flag decides and
        // not the size.
        if (m_failed)
            return {};
        const QString value = QString::fromUtf8(m_in.sliced(m_at, size));
        m_at += size;
        return value;
    }
    // The last text a field read, as bytes and as decoded.
    struct Recent {
        // A view into the reader's input, valid only as long as that input.
        QByteArrayView bytes;
        QString text;
    };
    // A text that most shots repeat (a camera, a lens): the same bytes as the field's last give
    // that text again, shared, so that a run of shots repeating it decodes and holds it once.
    QString text(Recent& recent)
    {
        const qsizetype size = count();
        if (m_failed)
            return {};
        const QByteArrayView bytes = m_in.sliced(m_at, size);
        m_at += size;
        // A null pointer means that the field has not been read yet, so the first text is decoded
        // even when it is empty. Afterwards the raw bytes are compared, which costs no decoding.
        if (recent.bytes.data() == nullptr || bytes != recent.bytes) {
            recent.text = QString::fromUtf8(bytes);
            recent.bytes = bytes;
        }
        return recent.text;
    }
    QByteArrayView raw(qsizetype size)
    {
        if (m_failed || size > m_in.size() - m_at) {
            fail("it ends early");
            return {};
        }
        const QByteArrayView value = m_in.sliced(m_at, size);
        m_at += size;
        return value;
    }
    kit::Version version()
    {
        const uint8_t value = byte();
        // video is the highest value accepted. An unknown one is still cast and returned, but the
        // reader has failed by then, and the decoders check that before they give out a result.
        if (value > uint8_t(kit::Version::video))
            fail("a version is unknown");
        return kit::Version(value);
    }
    template<typename Value, typename Read>
    std::optional<Value> optional(Read read)
    {
        if (!flag())
            return std::nullopt;
        return read();
    }

private:
    QByteArrayView m_in;
    qsizetype m_at = 0;
    bool m_failed = false;
    QString m_why;
};

// Used for both the snapshot and its seal, so that take can compare the two keys. The fields must
// stay in the order in which readKey takes them.
void writeKey(Writer& out, const LibrarySnapshot::Key& key)
{
    out.text(key.copy);
    out.number(key.device);
    out.number(key.inode);
    out.raw(key.session.toRfc4122());
    out.signedNumber(key.shotWrites);
    out.signedNumber(key.adoptions);
    out.signedNumber(key.appWrites);
}

LibrarySnapshot::Key readKey(Reader& in)
{
    LibrarySnapshot::Key key;
    key.copy = in.text();
    key.device = in.number();
    key.inode = in.number();
    // The session is 16 bare bytes without a length before them. If they are missing, raw gives an
    // empty view and the reader has failed.
    key.session = QUuid::fromRfc4122(in.raw(16));
    key.shotWrites = in.signedNumber();
    key.adoptions = in.signedNumber();
    key.appWrites = in.signedNumber();
    return key;
}

void writeFile(Writer& out, const kit::ContentFile& file)
{
    out.text(file.path);
    out.number(file.size);
    out.number32(file.format);
    out.number(file.uniqueID);
    out.number32(file.slot);
    out.number32(file.contentID);
    out.number(file.created);
    out.number(file.local);
}

kit::ContentFile readFile(Reader& in)
{
    kit::ContentFile file;
    file.path = in.text();
    file.size = in.number();
    file.format = in.number32();
    file.uniqueID = in.number();
    file.slot = in.number32();
    file.contentID = in.number32();
    file.created = in.number();
    file.local = in.number();
    return file;
}

void writeShot(Writer& out, const kit::CameraItem& shot)
{
    out.text(shot.key);
    out.number(shot.id);
    out.byte(shot.onCard ? 1 : 0);
    out.text(shot.camera);
    // Each map is written as its count and then pairs of version and value. readShot takes the
    // files first and the local paths second.
    out.count(qsizetype(shot.files.size()));
    for (const auto& [version, file] : shot.files) {
        out.byte(uint8_t(version));
        writeFile(out, file);
    }
    out.count(qsizetype(shot.localPaths.size()));
    for (const auto& [version, path] : shot.localPaths) {
        out.byte(uint8_t(version));
        out.text(path);
    }
}

kit::CameraItem readShot(Reader& in, Reader::Recent& camera)
{
    kit::CameraItem shot;
    shot.key = in.text();
    shot.id = in.number();
    shot.onCard = in.flag();
    shot.camera = in.text(camera);
    // Testing failed() in the loop ends it at the first damaged entry; otherwise it would go on
    // inserting zero entries for the rest of the count.
    for (qsizetype n = in.count(); n > 0 && !in.failed(); --n) {
        const kit::Version version = in.version();
        shot.files.insert_or_assign(version, readFile(in));
    }
    for (qsizetype n = in.count(); n > 0 && !in.failed(); --n) {
        const kit::Version version = in.version();
        shot.localPaths.insert_or_assign(version, in.text());
    }
    // The id is stored although it follows from the key. Computing it again here catches a
    // snapshot whose ids were made by a different rule, which a checksum cannot notice.
    if (!in.failed() && shot.id != kit::CameraItem::idFor(shot.key))
        in.fail("a shot's id is not its key's");
    return shot;
}

void writeInfo(Writer& out, const kit::ShotInfo& info)
{
    const auto text = [&](const QString& value) { out.text(value); };
    const auto real = [&](double value) { out.real(value); };
    const auto number = [&](int64_t value) { out.signedNumber(value); };
    // Each of the ten fields starts with a presence byte, so an information with nothing set takes
    // 10 bytes, and a missing value stays distinct from a zero.
    out.optional(info.model, text);
    out.optional(info.lens, text);
    out.optional(info.aperture, real);
    out.optional(info.exposure, real);
    out.optional(info.iso, number);
    out.optional(info.focal, real);
    out.optional(info.focal35, number);
    out.optional(info.latitude, real);
    out.optional(info.longitude, real);
    out.optional(info.look, text);
}

// The texts of photo information that runs of shots repeat.
struct InfoTexts {
    Reader::Recent model;
    Reader::Recent lens;
    Reader::Recent look;
};

kit::ShotInfo readInfo(Reader& in, InfoTexts& recent)
{
    const auto real = [&] { return in.real(); };
    const auto number = [&] { return in.signedNumber(); };
    kit::ShotInfo info;
    // Each repeated text has its own Recent. With one shared by model and lens, the two would
    // alternate and hardly ever match the last text.
    info.model = in.optional<QString>([&] { return in.text(recent.model); });
    info.lens = in.optional<QString>([&] { return in.text(recent.lens); });
    info.aperture = in.optional<double>(real);
    info.exposure = in.optional<double>(real);
    info.iso = in.optional<int64_t>(number);
    info.focal = in.optional<double>(real);
    info.focal35 = in.optional<int64_t>(number);
    info.latitude = in.optional<double>(real);
    info.longitude = in.optional<double>(real);
    info.look = in.optional<QString>([&] { return in.text(recent.look); });
    return info;
}

} // namespace

// A checksum against damage, not against a forger: four lanes of FNV-1a 64 over 8-byte words,
// the tail bytes folded into the first lane, the lanes and the length mixed at the end. It reads
// tens of megabytes in a few milliseconds, where a cryptographic hash would cost the start.
QByteArray LibrarySnapshot::checksum(QByteArrayView payload)
{
    constexpr uint64_t prime = 0x100000001b3;
    // The lanes start from different values, and each step is reversible because the prime is odd.
    // The same words fed to two lanes therefore still leave them different.
    uint64_t lanes[4] = {0xcbf29ce484222325, 0x84222325cbf29ce4, 0x9ce484222325cbf2, 0x2325cbf29ce48422};
    const char* data = payload.data();
    // For 45 bytes there are 5 whole words: the first loop takes words 0 to 3, one per lane, the
    // second takes word 4, and the last takes bytes 40 to 44.
    const qsizetype words = payload.size() / 8;
    qsizetype n = 0;
    for (; n + 4 <= words; n += 4) {
        for (int lane = 0; lane < 4; ++lane) {
            uint64_t word = 0;
            // Copied and not read through a pointer, since the payload may start at any address
            // and need not be aligned for 8-byte words.
            std::memcpy(&word, data + (n + lane) * 8, 8);
            lanes[lane] = (lanes[lane] ^ word) * prime;
        }
    }
    for (; n < words; ++n) {
        uint64_t word = 0;
        std::memcpy(&word, data + n * 8, 8);
        lanes[0] = (lanes[0] ^ word) * prime;
    }
    for (qsizetype at = words * 8; at < payload.size(); ++at)
        lanes[0] = (lanes[0] ^ uint8_t(data[at])) * prime;
    // Starting from the length and its complement makes the length part of the sum. The two halves
    // then take the lanes in opposite orders, 0 to 3 and 3 to 0, and give 8 bytes each, the 16 of
    // checksumSize.
    uint64_t forward = uint64_t(payload.size());
    uint64_t backward = ~forward;
    for (int lane = 0; lane < 4; ++lane) {
        forward = (forward ^ lanes[lane]) * prime;
        backward = (backward ^ lanes[3 - lane]) * prime;
    }
    QByteArray sum;
    for (const uint64_t half : {forward, backward}) {
        for (int shift = 0; shift < 64; shift += 8)
            sum.append(char(uint8_t(half >> shift)));
    }
    return sum;
}

namespace {

// The magic, the version, the length and the checksum before the payload.
QByteArray framed(const char (&magic)[8], Writer& payload)
{
    Writer whole;
    whole.raw(QByteArrayView(magic, 8));
    whole.number32(formatVersion);
    whole.number(uint64_t(payload.bytes().size()));
    whole.raw(LibrarySnapshot::checksum(payload.bytes()));
    whole.raw(payload.bytes());
    // bytes() returns a reference, so without the move the whole buffer would be copied here.
    return std::move(whole.bytes());
}

// The payload of framed bytes, or why they are not framed as this program frames them.
std::variant<QByteArrayView, QString> payloadOf(const char (&magic)[8], QByteArrayView bytes)
{
    // The size is tested first, so first(8) and the header reads below cannot run past the end.
    if (bytes.size() < headerSize || bytes.first(8) != QByteArrayView(magic, 8))
        return QStringLiteral("it is not one");
    Reader header(bytes.first(headerSize));
    header.raw(8);
    if (const uint32_t version = header.number32(); version != formatVersion)
        return QStringLiteral("its format version is ") + QString::number(version);
    // The length must match exactly, so both a file cut short and one with bytes added are refused
    // before the checksum is computed.
    if (header.number() != uint64_t(bytes.size() - headerSize))
        return QStringLiteral("its length does not match");
    const QByteArrayView payload = bytes.sliced(headerSize);
    if (header.raw(checksumSize) != LibrarySnapshot::checksum(payload))
        return QStringLiteral("its checksum does not match");
    // The result points into the caller's bytes, which must be kept until decoding is done.
    return payload;
}

void writeWhole(const QString& file, const QByteArray& bytes)
{
    kit::assertMayBlock();
    const QFileInfo info(file);
    // A failure here or below is only logged and the caller is not told. What is lost is the file,
    // and take then finds none or one that it refuses.
    if (const int error = kit::VaultFiles::makeFolders(info.path()); error != 0) {
        kit::appLog(QStringLiteral("Cannot create ") + info.path() + QStringLiteral(": ")
                    + kit::systemErrorText(error));
        return;
    }
    kit::FileDescriptor folder(::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The temporary name, such as ".copy.snapshot.", a fresh UUID and ".tmp", lies in the same
    // folder and differs for each write. If one is left behind, it fits the pattern that
    // clearAtStart removes.
    const kit::DurableWrite::Outcome written = folder.isOpen()
        ? kit::DurableWrite::write(folder.get(), QFile::encodeName(info.fileName()),
                                   QFile::encodeName(QLatin1Char('.') + info.fileName() + QLatin1Char('.')
                                                     + QUuid::createUuid().toString(QUuid::WithoutBraces)
                                                     + QStringLiteral(".tmp")),
                                   bytes)
        : kit::DurableWrite::Outcome {kit::DurableWrite::Step::create, errno};
    if (!written.ok())
        kit::appLog(QStringLiteral("Cannot write ") + file + QStringLiteral(": ")
                    + kit::systemErrorText(written.error));
}

// The file's content; none when it is missing or cannot be read (logged unless missing).
std::optional<QByteArray> readWhole(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        // Asked only after the open has failed, to tell a file that is absent, which is ordinary,
        // from one that cannot be read.
        if (in.exists())
            kit::appLog(QStringLiteral("Cannot read ") + file + QStringLiteral(": ") + in.errorString());
        return std::nullopt;
    }
    return in.readAll();
}

// Removes the file and flushes its folder, so that the removal is on the disk before what
// follows; a missing file is no failure.
void removeDurably(const QString& file)
{
    const QByteArray name = QFile::encodeName(file);
    if (::unlink(name.constData()) != 0) {
        if (errno != ENOENT)
            kit::appLog(QStringLiteral("Cannot remove ") + file + QStringLiteral(": ") + kit::systemErrorText(errno));
        return;
    }
    // The name is an entry of the folder, so it is the folder that must be flushed, not the
    // removed file.
    kit::FileDescriptor folder(
        ::open(QFile::encodeName(QFileInfo(file).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        kit::DurableWrite::flush(folder.get());
}

// The shots and the photo information are written in blocks, which a start decodes side by
// side: the block count, then per block its entry count, its byte length and its bytes.
constexpr qsizetype blockEntries = 8192;

void writeBlocks(Writer& out, qsizetype total, const std::function<void(Writer&, qsizetype)>& write)
{
    // Rounds up: 20,000 entries give 3 blocks of 8192, 8192 and 3616, and no entries give a count
    // of 0 with nothing after it.
    const qsizetype count = (total + blockEntries - 1) / blockEntries;
    out.count(count);
    for (qsizetype first = 0; first < total; first += blockEntries) {
        const qsizetype entries = std::min(blockEntries, total - first);
        // A block is built in its own writer because its byte length must stand before its bytes.
        // That length lets readBlocks step over a block without decoding it.
        Writer block;
        for (qsizetype n = first; n < first + entries; ++n)
            write(block, n);
        out.count(entries);
        out.count(block.bytes().size());
        out.raw(block.bytes());
    }
}

// One block as read, then as decoded.
struct Block {
    enum class Kind { shots, infos };
    Kind kind = Kind::shots;
    qsizetype entries = 0;
    // Points into the input of the reader that found the block, so that input must live until
    // decode has run.
    QByteArrayView bytes;
    QList<kit::CameraItem> shots;
    QList<std::pair<QString, kit::ShotInfo>> infos;
    // Empty after a good decode, otherwise the reason for the failure. decoded looks at it once
    // all blocks are done.
    std::optional<QString> why;

    // Touches only this block's members, so different blocks may be decoded at the same time
    // without a lock.
    void decode()
    {
        Reader in(bytes);
        if (kind == Kind::shots) {
            // Starts afresh in each block, so no block depends on the one before it. A camera that
            // runs across a block's end is decoded once more.
            Reader::Recent camera;
            shots.reserve(entries);
            for (qsizetype n = 0; n < entries && !in.failed(); ++n)
                shots.append(readShot(in, camera));
        } else {
            InfoTexts recent;
            infos.reserve(entries);
            for (qsizetype n = 0; n < entries && !in.failed(); ++n) {
                QString key = in.text();
                infos.append({std::move(key), readInfo(in, recent)});
            }
        }
        // Leftover bytes mean that the entry count and the contents disagree, even if every entry
        // could be read.
        if (!in.failed() && !in.atEnd())
            in.fail("a block's bytes go on after its entries");
        if (in.failed())
            why = in.why();
    }
};

QList<Block> readBlocks(Reader& in, Block::Kind kind)
{
    QList<Block> blocks;
    for (qsizetype n = in.count(); n > 0 && !in.failed(); --n) {
        Block block;
        block.kind = kind;
        block.entries = in.count();
        block.bytes = in.raw(in.count());
        // The entry count was checked only against the whole input. Here it is held to the block's
        // own bytes, before decode reserves room for that many: 500 entries in 100 bytes fail.
        if (block.entries > block.bytes.size())
            in.fail("a count is larger than what follows");
        blocks.append(std::move(block));
    }
    return blocks;
}

// Decodes the blocks on a few threads of their own, the caller's among them.
void decodeSideBySide(QList<Block>& blocks)
{
    // Each call gets its own index and so its own block. The list must not be resized or shared
    // while this runs.
    kit::sideBySide(size_t(blocks.size()), 4, [&](size_t n) { blocks[qsizetype(n)].decode(); });
}

} // namespace

QByteArray LibrarySnapshot::encoded() const
{
    Writer out;
    writeKey(out, key);
    writeBlocks(out, rows.shots.size(), [&](Writer& block, qsizetype n) { writeShot(block, rows.shots.at(n)); });
    // A QHash has no access by number, so this iterator is carried along instead. It relies on
    // writeBlocks calling back exactly once per entry, in order and across block ends.
    auto info = rows.infos.cbegin();
    writeBlocks(out, rows.infos.size(), [&](Writer& block, qsizetype) {
        block.text(info.key());
        writeInfo(block, info.value());
        ++info;
    });
    // From here on the lists are written in one piece, and decoded reads them on one thread after
    // the blocks.
    out.count(rows.marks.size());
    for (auto mark = rows.marks.cbegin(); mark != rows.marks.cend(); ++mark) {
        out.text(mark.key());
        out.byte(mark->favorite ? 1 : 0);
        out.number32(uint32_t(mark->rating));
    }
    out.count(rows.uploads.size());
    for (const kit::AppDatabase::Upload& upload : rows.uploads) {
        out.text(upload.path);
        out.number(upload.size);
        out.text(upload.key);
        out.byte(uint8_t(upload.version));
    }
    out.count(linkedPaths.size());
    for (const QString& path : linkedPaths)
        out.text(path);
    return framed(snapshotMagic, out);
}

std::variant<LibrarySnapshot, QString> LibrarySnapshot::decoded(QByteArrayView bytes)
{
    const std::variant<QByteArrayView, QString> payload = payloadOf(snapshotMagic, bytes);
    if (const QString* why = std::get_if<QString>(&payload))
        return *why;
    Reader in(std::get<QByteArrayView>(payload));
    LibrarySnapshot snapshot;
    snapshot.key = readKey(in);
    QList<Block> blocks = readBlocks(in, Block::Kind::shots);
    blocks += readBlocks(in, Block::Kind::infos);
    // Checked before any block is decoded, since after a failure the block list may be incomplete
    // or hold empty views.
    if (in.failed())
        return in.why();
    decodeSideBySide(blocks);
    // The totals are added up first so that the list and the hash are each sized once and do not
    // grow block by block.
    qsizetype shots = 0;
    qsizetype infos = 0;
    for (const Block& block : std::as_const(blocks)) {
        if (block.why)
            return *block.why;
        shots += block.shots.size();
        infos += block.infos.size();
    }
    snapshot.rows.shots.reserve(shots);
    snapshot.rows.infos.reserve(infos);
    // Blocks are joined in file order, not in the order in which threads finished, so the shots
    // keep the order they were saved in.
    for (Block& block : blocks) {
        for (kit::CameraItem& shot : block.shots)
            snapshot.rows.shots.append(std::move(shot));
        for (auto& [key, info] : block.infos)
            snapshot.rows.infos.insert(std::move(key), std::move(info));
    }
    blocks.clear();
    qsizetype n = in.count();
    snapshot.rows.marks.reserve(n);
    for (; n > 0 && !in.failed(); --n) {
        QString key = in.text();
        kit::PhotoMark mark;
        mark.favorite = in.flag();
        // The rating was written as unsigned. A damaged 0xFFFFFFFF comes back as -1, which is why
        // the check has a lower bound too.
        mark.rating = int(in.number32());
        if (mark.rating < 0 || mark.rating > kit::PhotoMark::maxRating)
            in.fail("a rating is out of range");
        snapshot.rows.marks.insert(std::move(key), mark);
    }
    n = in.count();
    snapshot.rows.uploads.reserve(n);
    for (; n > 0 && !in.failed(); --n) {
        kit::AppDatabase::Upload upload;
        upload.path = in.text();
        upload.size = in.number();
        upload.key = in.text();
        upload.version = in.version();
        snapshot.rows.uploads.append(std::move(upload));
    }
    n = in.count();
    snapshot.linkedPaths.reserve(n);
    for (; n > 0 && !in.failed(); --n)
        snapshot.linkedPaths.insert(in.text());
    // The tail must use up the payload exactly. Only after this test is the snapshot handed out,
    // so a caller never gets one that is partly filled.
    if (!in.failed() && !in.atEnd())
        in.fail("bytes follow its end");
    if (in.failed())
        return in.why();
    return snapshot;
}

QByteArray LibrarySnapshot::encodedSeal(const Seal& seal)
{
    Writer out;
    writeKey(out, seal.key);
    out.signedNumber(seal.files.size);
    out.signedNumber(seal.files.modified);
    out.signedNumber(seal.files.logSize);
    out.signedNumber(seal.files.logModified);
    // The seal has a magic of its own, so a snapshot's bytes can never be decoded as a seal, nor a
    // seal's as a snapshot.
    return framed(sealMagic, out);
}

std::variant<LibrarySnapshot::Seal, QString> LibrarySnapshot::decodedSeal(QByteArrayView bytes)
{
    const std::variant<QByteArrayView, QString> payload = payloadOf(sealMagic, bytes);
    if (const QString* why = std::get_if<QString>(&payload))
        return *why;
    Reader in(std::get<QByteArrayView>(payload));
    Seal seal;
    seal.key = readKey(in);
    seal.files.size = in.signedNumber();
    seal.files.modified = in.signedNumber();
    seal.files.logSize = in.signedNumber();
    seal.files.logModified = in.signedNumber();
    if (!in.failed() && !in.atEnd())
        in.fail("bytes follow its end");
    if (in.failed())
        return in.why();
    return seal;
}

QString LibrarySnapshot::fileOf(const QString& folder, const QString& copy)
{
    // Only the last part of the copy's path names the file: "/data/trip" gives "trip.snapshot".
    // Two copies with the same last part share that file, and take tells them apart by the path in
    // the key.
    return folder + u'/' + QFileInfo(copy).fileName() + QStringLiteral(".snapshot");
}

QString LibrarySnapshot::sealOf(const QString& folder, const QString& copy)
{
    return folder + u'/' + QFileInfo(copy).fileName() + QStringLiteral(".seal");
}

std::optional<std::pair<uint64_t, uint64_t>> LibrarySnapshot::identityOf(const QString& copy)
{
    kit::assertMayBlock();
    struct stat status {};
    // Device and inode tell whether this is the very same file: a database put in its place under
    // the same name normally has another inode.
    if (::stat(QFile::encodeName(copy + u'/' + databaseFile).constData(), &status) != 0)
        return std::nullopt;
    return std::pair<uint64_t, uint64_t>(uint64_t(status.st_dev), uint64_t(status.st_ino));
}

std::optional<LibrarySnapshot::Files> LibrarySnapshot::filesOf(const QString& copy)
{
    kit::assertMayBlock();
    const QByteArray file = QFile::encodeName(copy + u'/' + databaseFile);
    const auto nanoseconds = [](const struct stat& status) {
        // Whole nanoseconds, so two writes within one second can still differ: 1 second and 5
        // nanoseconds give 1,000,000,005.
        return int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + int64_t(status.st_mtim.tv_nsec);
    };
    struct stat status {};
    if (::stat(file.constData(), &status) != 0)
        return std::nullopt;
    Files files;
    files.size = int64_t(status.st_size);
    files.modified = nanoseconds(status);
    // SQLite keeps recent commits in the "-wal" file, and the main file can stay unchanged while
    // that one grows, so both are recorded. With no log, its two fields keep their initial values.
    if (::stat((file + "-wal").constData(), &status) == 0) {
        files.logSize = int64_t(status.st_size);
        files.logModified = nanoseconds(status);
    } else if (errno != ENOENT) {
        // A log that is there but cannot be examined gives no result at all, so it is not mistaken
        // for an absent one.
        return std::nullopt;
    }
    return files;
}

void LibrarySnapshot::save(const QString& folder, const LibrarySnapshot& snapshot)
{
    writeWhole(fileOf(folder, snapshot.key.copy), snapshot.encoded());
}

void LibrarySnapshot::seal(const QString& folder, const Seal& seal)
{
    // The seal records the index files as they are when it is made, so it belongs after the last
    // write to the index. Any later write changes a size or time and makes take refuse the
    // snapshot.
    writeWhole(sealOf(folder, seal.key.copy), encodedSeal(seal));
}

void LibrarySnapshot::clearAtStart(const QString& folder)
{
    kit::assertMayBlock();
    // Takes the seals of all copies in the folder, not of one alone. The Hidden filter is needed
    // because the temporary names begin with a dot.
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("*.seal"), QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden))
        removeDurably(folder + u'/' + name);
}

std::optional<LibrarySnapshot> LibrarySnapshot::take(const QString& folder, const QString& copy)
{
    kit::assertMayBlock();
    const QString file = fileOf(folder, copy);
    const QString sealFile = sealOf(folder, copy);
    // Must be read before clearAtStart below, which deletes this very file.
    const std::optional<QByteArray> sealBytes = readWhole(sealFile);
    // Gone before this run can write anything: a run that ends without sealing leaves nothing
    // that vouches for the snapshot.
    clearAtStart(folder);
    const auto distrust = [&](const QString& why) {
        kit::appLog(QStringLiteral("The start snapshot ") + file + QStringLiteral(" is not used: ") + why
                    + QLatin1Char('.'));
        // A refused snapshot is deleted as well as logged, so the next start does not load and
        // refuse it again.
        removeDurably(file);
        return std::nullopt;
    };
    // Tested before the file is read into memory. A missing file has size 0, passes here and ends
    // quietly at the read below.
    if (const QFileInfo info(file); info.size() > largestFile)
        return distrust(QStringLiteral("its ") + QString::number(info.size())
                        + QStringLiteral(" bytes are more than a snapshot of this program's holds"));
    std::optional<QByteArray> bytes = readWhole(file);
    if (!bytes)
        return std::nullopt;
    std::variant<LibrarySnapshot, QString> decoded = LibrarySnapshot::decoded(*bytes);
    // The decoded texts are copies of their own, so the raw file can be dropped now and is not
    // held beside the rows.
    bytes.reset();
    if (const QString* why = std::get_if<QString>(&decoded))
        return distrust(*why);
    LibrarySnapshot& snapshot = std::get<LibrarySnapshot>(decoded);
    if (!sealBytes)
        return distrust(QStringLiteral("the run that wrote it did not end cleanly"));
    const std::variant<Seal, QString> sealed = decodedSeal(*sealBytes);
    if (const QString* why = std::get_if<QString>(&sealed))
        return distrust(QStringLiteral("its seal is damaged (") + *why + QLatin1Char(')'));
    const Seal& seal = std::get<Seal>(sealed);
    // Both must hold: the seal was made for this snapshot's state, and the index files are still
    // as sealed. If filesOf gives none, that counts as a difference.
    if (!(seal.key == snapshot.key) || filesOf(copy) != seal.files)
        return distrust(QStringLiteral("the index was written after it"));
    const std::optional<std::pair<uint64_t, uint64_t>> identity = identityOf(copy);
    // The key's path is compared with the cleaned form of the given one, so "/data/x/../trip"
    // matches a key holding "/data/trip".
    if (snapshot.key.copy != QDir::cleanPath(copy) || !identity
        || *identity != std::pair<uint64_t, uint64_t>(snapshot.key.device, snapshot.key.inode))
        return distrust(QStringLiteral("it is of another working copy"));
    // The name is a reference into the variant, so without the move every row would be copied.
    return std::move(snapshot);
}

} // namespace app
