/*
 * Finds a TIFF header inside a block of bytes and reads directories, texts and integers relative
 * to it. Locating the header fixes the base and the byte order that later reads depend on. Offsets
 * stored in the data count from that base, while the integer reads and an entry's field use
 * indexes into the whole block, so directory and slice add the base. offsetTimeOriginal runs the
 * full path: header, first directory, EXIF directory, entry, trimmed text.
 */
#include "BrimstowKit/Shots/TIFFReader.h"

namespace kit {

namespace {

// The cast keeps a byte such as 0x9C from widening to a negative number where char is signed.
// Callers check the index first.
unsigned char byteAt(const QByteArray& bytes, qsizetype index)
{
    return static_cast<unsigned char>(bytes[index]);
}

// A tab is a control character outside Separator_Space, so it needs its own test.
bool isSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

TIFFReader::TIFFReader(QByteArray bytes, qsizetype base, bool little)
    : m_bytes(std::move(bytes)), m_base(base), m_little(little)
{
}

bool TIFFReader::isHeader(const QByteArray& bytes, qsizetype index)
{
    // For a block under four bytes the right side is negative, so even index 0 is refused.
    if (index < 0 || index > bytes.size() - 4)
        return false;
    const char* p = bytes.constData() + index;
    return (p[0] == 0x49 && p[1] == 0x49 && p[2] == 0x2A && p[3] == 0x00)
        || (p[0] == 0x4D && p[1] == 0x4D && p[2] == 0x00 && p[3] == 0x2A);
}

std::optional<qsizetype> TIFFReader::headerOffset(const QByteArray& bytes)
{
    if (isHeader(bytes, 0))
        return 0;
    if (bytes.size() < 10)
        return std::nullopt;
    static const char signature[6] = {'E', 'x', 'i', 'f', 0, 0};
    const char* data = bytes.constData();
    // Ten bytes are the six of the signature plus the four of a header. A signature with no header
    // behind it does not end the search.
    for (qsizetype i = 0; i + 10 <= bytes.size(); ++i) {
        if (data[i] != 'E')
            continue;
        if (std::equal(signature, signature + 6, data + i) && isHeader(bytes, i + 6))
            return i + 6;
    }
    return std::nullopt;
}

std::optional<TIFFReader> TIFFReader::locate(QByteArray bytes)
{
    const auto base = headerOffset(bytes);
    if (!base)
        return std::nullopt;
    // Must be read before the next line moves the bytes away.
    const bool little = byteAt(bytes, *base) == 0x49;
    return TIFFReader(std::move(bytes), *base, little);
}

std::optional<std::uint16_t> TIFFReader::uint16(qint64 at) const
{
    // Subtracting from the size, not adding to the index, keeps a huge index from overflowing.
    if (at < 0 || at > qint64(m_bytes.size()) - 2)
        return std::nullopt;
    const unsigned a = byteAt(m_bytes, at), b = byteAt(m_bytes, at + 1);
    // Bytes 01 02 give 0x0201 (513) in little-endian order and 0x0102 (258) in big-endian order.
    return std::uint16_t(m_little ? (b << 8 | a) : (a << 8 | b));
}

std::optional<std::uint32_t> TIFFReader::uint32(qint64 at) const
{
    if (at < 0 || at > qint64(m_bytes.size()) - 4)
        return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t byte = byteAt(m_bytes, at + (m_little ? 3 - i : i));
        value = value << 8 | byte;
    }
    return value;
}

TIFFReader::Directory TIFFReader::directory(qint64 offset) const
{
    Directory entries;
    // Offset 0 means no directory; firstDirectory relies on this when its offset cannot be read.
    if (offset == 0)
        return entries;
    const qint64 start = qint64(m_base) + offset;
    const auto count = uint16(start);
    if (!count)
        return entries;
    const qint64 size = m_bytes.size();
    for (qint64 i = 0; i < *count; ++i) {
        const qint64 at = start + 2 + 12 * i;
        // A cut-off directory keeps the entries that fit whole. This check also makes the
        // dereferences below valid.
        if (at + 12 > size)
            break;
        // A repeated tag replaces the earlier entry.
        entries[*uint16(at)] = Entry {*uint16(at + 2), *uint32(at + 4), qsizetype(at + 8)};
    }
    return entries;
}

std::optional<QByteArray> TIFFReader::slice(qint64 offset, qint64 count) const
{
    const qint64 start = qint64(m_base) + offset;
    if (offset < 0 || count < 0 || start > qint64(m_bytes.size()) - count)
        return std::nullopt;
    return m_bytes.mid(start, count);
}

std::optional<QString> TIFFReader::text(const Entry& entry) const
{
    if (entry.type != 2 || entry.count > 255)
        return std::nullopt;
    QByteArray characters;
    // Up to four bytes sit in the field itself; beyond that the field holds an offset. "+02:00"
    // with its closing zero counts 7, so it is fetched through slice.
    if (entry.count <= 4) {
        if (entry.field < 0 || entry.field + qint64(entry.count) > m_bytes.size())
            return std::nullopt;
        characters = m_bytes.mid(entry.field, entry.count);
    } else {
        const auto offset = uint32(entry.field);
        if (!offset)
            return std::nullopt;
        const auto found = slice(*offset, entry.count);
        if (!found)
            return std::nullopt;
        characters = *found;
    }
    const qsizetype zero = characters.indexOf('\0');
    if (zero >= 0)
        characters.truncate(zero);
    return trimSpaces(QString::fromUtf8(characters));
}

std::optional<qint64> TIFFReader::number(const Entry& entry) const
{
    switch (entry.type) {
    case 3:
        if (const auto v = uint16(entry.field))
            return qint64(*v);
        return std::nullopt;
    case 4:
        if (const auto v = uint32(entry.field))
            return qint64(*v);
        return std::nullopt;
    case 8:
        // The signed cast turns 0xFFFF into -1, where type 3 gives 65535.
        if (const auto v = uint16(entry.field))
            return qint64(std::int16_t(*v));
        return std::nullopt;
    case 9:
        if (const auto v = uint32(entry.field))
            return qint64(std::int32_t(*v));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<QString> TIFFReader::text(const Directory& directory, std::uint16_t tag) const
{
    const auto entry = directory.find(tag);
    if (entry == directory.end())
        return std::nullopt;
    return text(entry->second);
}

std::optional<TIFFReader::Directory> TIFFReader::firstDirectory() const
{
    Directory first = directory(uint32(qint64(m_base) + 4).value_or(0));
    if (first.empty())
        return std::nullopt;
    return first;
}

std::optional<TIFFReader::Directory> TIFFReader::exifDirectory() const
{
    const auto first = firstDirectory();
    if (!first)
        return std::nullopt;
    const auto pointer = first->find(exifPointerTag);
    if (pointer == first->end())
        return std::nullopt;
    const auto offset = uint32(pointer->second.field);
    if (!offset)
        return std::nullopt;
    Directory exif = directory(*offset);
    if (exif.empty())
        return std::nullopt;
    return exif;
}

std::optional<QString> TIFFReader::offsetTimeOriginal(const QByteArray& data)
{
    const auto reader = locate(data);
    if (!reader)
        return std::nullopt;
    const auto exif = reader->exifDirectory();
    if (!exif)
        return std::nullopt;
    auto text = reader->text(*exif, 0x9011);
    // Text of spaces alone is already trimmed to empty, so it counts as absent.
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

QString TIFFReader::trimSpaces(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace kit
