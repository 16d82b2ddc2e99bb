/*
 * Finds the vendor's maker note inside a photo's EXIF directory and reads the picture style and
 * its adjustments from it. Both read overloads load at most readLimit bytes from the start of the
 * file and pass them to parse, which does no file access itself. A missing directory, note or
 * style gives no result, while a missing adjustment just leaves its field empty.
 */
#include "BrimstowKit/Shots/CreativeLook.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Shots/TIFFReader.h"

#include <QFile>
#include <QHash>

#include <cerrno>
#include <unistd.h>

namespace kit {

namespace {

constexpr std::uint16_t makerNoteTag = 0x927C;
constexpr std::uint16_t styleTag = 0xB020;

QString lookCode(const QString& style)
{
    static const QHash<QString, QString> codes = {
        {QStringLiteral("Standard"), QStringLiteral("ST")}, {QStringLiteral("Portrait"), QStringLiteral("PT")},
        {QStringLiteral("Neutral"), QStringLiteral("NT")},  {QStringLiteral("Vivid"), QStringLiteral("VV")},
        {QStringLiteral("Sepia"), QStringLiteral("SE")},
    };
    // A style outside the table is kept as its own text.
    return codes.value(style, style);
}

} // namespace

std::optional<CreativeLook> CreativeLook::parse(const QByteArray& data)
{
    const auto reader = TIFFReader::locate(data);
    if (!reader)
        return std::nullopt;
    const auto exif = reader->exifDirectory();
    if (!exif)
        return std::nullopt;
    const auto note = exif->find(makerNoteTag);
    if (note == exif->end())
        return std::nullopt;
    // The note is too long to sit in its directory entry, so the entry's field holds the position
    // of the note's data.
    const auto offset = reader->uint32(note->second.field);
    if (!offset)
        return std::nullopt;
    qint64 start = *offset;
    // Some notes begin with a 12-byte header before their directory: a note at 1000 then has its
    // directory at 1012.
    if (reader->slice(start, 9) == QByteArray("SONY DSC "))
        start += 12;
    const TIFFReader::Directory maker = reader->directory(start);
    if (maker.empty())
        return std::nullopt;
    const auto text = reader->text(maker, styleTag);
    // Keeps the rule that look is never empty in a returned result.
    if (!text || text->isEmpty())
        return std::nullopt;

    const auto number = [&](std::uint16_t tag) -> std::optional<qint64> {
        const auto entry = maker.find(tag);
        return entry == maker.end() ? std::nullopt : reader->number(entry->second);
    };
    CreativeLook result;
    result.look = lookCode(*text);
    result.contrast = number(0x2004);
    result.saturation = number(0x2005);
    result.sharpness = number(0x2006);
    result.shadows = number(0x2032);
    result.highlights = number(0x2033);
    result.fade = number(0x2034);
    result.sharpnessRange = number(0x2035);
    result.clarity = number(0x2036);
    return result;
}

std::optional<CreativeLook> CreativeLook::read(const QString& path)
{
    assertMayBlock();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.read(readLimit);
    if (data.isEmpty())
        return std::nullopt;
    return parse(data);
}

std::optional<CreativeLook> CreativeLook::read(int descriptor)
{
    assertMayBlock();
    QByteArray data(readLimit, Qt::Uninitialized);
    qint64 filled = 0;
    // pread may deliver less than asked, so the loop goes on until the buffer is full or the file
    // ends. filled serves as both buffer position and file offset, and an interrupted call is
    // repeated with it unchanged.
    while (filled < readLimit) {
        const ssize_t got = ::pread(descriptor, data.data() + filled, std::size_t(readLimit - filled), filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += got;
    }
    if (filled == 0)
        return std::nullopt;
    // Cuts off the uninitialized tail when the file is shorter than readLimit, so parse sees file
    // bytes only.
    data.truncate(filled);
    return parse(data);
}

} // namespace kit
