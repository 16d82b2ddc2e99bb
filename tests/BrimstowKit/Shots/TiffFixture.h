#pragma once

// Builds small TIFF-structured blocks byte by byte: an image directory that points to an EXIF
// directory, optionally with a vendor maker note. Values longer than four bytes go after the
// directory that holds them, with offsets counted from the TIFF header.

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace fixture {

struct TiffEntry {
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    QByteArray value;      // up to 4 bytes inline, else stored out of line
    bool rawField = false; // value is the four-byte field itself (an offset written by hand)
};

inline TiffEntry ascii(std::uint16_t tag, const QByteArray& text)
{
    QByteArray value = text;
    value.append('\0');
    return TiffEntry {tag, 2, std::uint32_t(value.size()), value};
}

class TiffBuilder {
public:
    explicit TiffBuilder(bool little = true) : m_little(little) {}

    QByteArray u16(std::uint16_t v) const
    {
        QByteArray b(2, 0);
        b[m_little ? 0 : 1] = char(v & 0xFF);
        b[m_little ? 1 : 0] = char(v >> 8);
        return b;
    }
    QByteArray u32(std::uint32_t v) const
    {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i)
            b[m_little ? i : 3 - i] = char((v >> (8 * i)) & 0xFF);
        return b;
    }
    TiffEntry short16(std::uint16_t tag, std::uint16_t type, std::uint16_t v) const
    {
        return TiffEntry {tag, type, 1, u16(v) + QByteArray(2, 0)};
    }
    TiffEntry long32(std::uint16_t tag, std::uint16_t type, std::uint32_t v) const
    {
        return TiffEntry {tag, type, 1, u32(v)};
    }

    // A directory placed at absolute offset `at` (from the header), its out-of-line data after it.
    QByteArray directory(const std::vector<TiffEntry>& entries, std::uint32_t at) const
    {
        QByteArray head = u16(std::uint16_t(entries.size()));
        QByteArray data;
        const std::uint32_t dataStart = at + 2 + 12 * std::uint32_t(entries.size()) + 4;
        for (const TiffEntry& e : entries) {
            head += u16(e.tag) + u16(e.type) + u32(e.count);
            if (e.rawField || e.value.size() <= 4) {
                QByteArray field = e.value.left(4);
                field.append(QByteArray(4 - field.size(), 0));
                head += field;
            } else {
                head += u32(dataStart + std::uint32_t(data.size()));
                data += e.value;
                if (data.size() % 2)
                    data.append('\0');
            }
        }
        head += u32(0);
        return head + data;
    }

    // Header, image directory with the EXIF pointer, EXIF directory, and the maker note (its
    // directory, optionally after the vendor's 12-byte header) referenced by tag 0x927C.
    QByteArray exif(std::vector<TiffEntry> exifEntries, const std::vector<TiffEntry>* makerNote = nullptr,
                    bool vendorHeader = true) const
    {
        QByteArray out = m_little ? QByteArray("II\x2A\0", 4) : QByteArray("MM\0\x2A", 4);
        out += u32(8);
        const std::uint32_t exifAt = 8 + 2 + 12 + 4;
        out += directory({long32(0x8769, 4, exifAt)}, 8);
        // The maker note's blob is placed after the EXIF directory; its offset depends on the
        // EXIF directory's size, which does not depend on the offset itself.
        QByteArray probe = directory(exifEntries, exifAt);
        const std::uint32_t exifSize = std::uint32_t(probe.size()) + (makerNote ? 12 : 0);
        if (makerNote) {
            const std::uint32_t noteAt = exifAt + exifSize;
            QByteArray note;
            if (vendorHeader)
                note = QByteArray("SONY DSC \0\0\0", 12);
            note += directory(*makerNote, noteAt + std::uint32_t(note.size()));
            TiffEntry pointer {0x927C, 7, std::uint32_t(note.size()), u32(noteAt), true};
            exifEntries.push_back(pointer);
            QByteArray exifDir = directory(exifEntries, exifAt);
            return out + exifDir + note;
        }
        return out + probe;
    }

private:
    bool m_little;
};

// A raw file as cameras write them, small: one colour-filter image (red, green / green, blue;
// 16 bits a sample, uncompressed) in the first directory with the camera's make and model and
// an orientation, and an embedded JPEG preview in the second directory where one is given. Its
// top-left quarter is red, the rest grey. As a DNG it carries the tags that make it one: version,
// the colour matrix of linear sRGB and the white level.
struct RawContent {
    QByteArray make = "SONY", model = "ILCE-7M3";
    int width = 64, height = 48;
    std::uint16_t orientation = 1;
    bool dng = false;
    QByteArray jpegPreview;
    std::uint16_t grey = 4000, red = 12000, low = 600;   // sample values
    std::uint32_t declaredWidth = 0, declaredHeight = 0; // a size the directory claims instead
};

inline QByteArray rawFile(const RawContent& raw)
{
    const TiffBuilder b;
    QByteArray samples;
    for (int y = 0; y < raw.height; ++y)
        for (int x = 0; x < raw.width; ++x) {
            const bool redArea = x < raw.width / 4 && y < raw.height / 4;
            const bool redSite = y % 2 == 0 && x % 2 == 0;
            samples += b.u16(redArea ? (redSite ? raw.red : raw.low) : raw.grey);
        }
    auto shorts = [&](std::initializer_list<std::uint16_t> values) {
        QByteArray out;
        for (std::uint16_t v : values)
            out += b.u16(v);
        return out;
    };
    // The first directory, its strip and preview offsets given.
    auto first = [&](std::uint32_t stripAt, std::uint32_t secondAt) {
        std::vector<TiffEntry> e = {
            b.long32(254, 4, 0),
            b.long32(256, 4, raw.declaredWidth ? raw.declaredWidth : std::uint32_t(raw.width)),
            b.long32(257, 4, raw.declaredHeight ? raw.declaredHeight : std::uint32_t(raw.height)),
            b.short16(258, 3, 16),
            b.short16(259, 3, 1),
            b.short16(262, 3, 32803), // colour filter array
            ascii(271, raw.make),
            ascii(272, raw.model),
            b.long32(273, 4, stripAt),
            b.short16(274, 3, raw.orientation),
            b.short16(277, 3, 1),
            b.long32(278, 4, std::uint32_t(raw.height)),
            b.long32(279, 4, std::uint32_t(samples.size())),
            b.short16(284, 3, 1),
            TiffEntry {33421, 3, 2, shorts({2, 2})},
            TiffEntry {33422, 1, 4, QByteArray("\0\1\1\2", 4)},
        };
        if (raw.dng) {
            QByteArray matrix; // XYZ to linear sRGB, in ten-thousandths
            for (int v : {32406, -15372, -4986, -9689, 18758, 415, 557, -2040, 10570})
                matrix += b.u32(std::uint32_t(v)) + b.u32(10000);
            e.push_back(TiffEntry {50706, 1, 4, QByteArray("\1\4\0\0", 4)});
            e.push_back(ascii(50708, raw.make + ' ' + raw.model));
            e.push_back(b.long32(50717, 4, 65535));
            e.push_back(TiffEntry {50721, 10, 9, matrix});
            e.push_back(b.short16(50778, 3, 21)); // D65
        }
        QByteArray directory = b.directory(e, 8);
        const qsizetype next = 2 + 12 * qsizetype(e.size());
        directory.replace(next, 4, b.u32(secondAt));
        return directory;
    };
    const std::uint32_t firstSize = std::uint32_t(first(0, 0).size());
    QByteArray second;
    const std::uint32_t secondAt = raw.jpegPreview.isEmpty() ? 0 : 8 + firstSize;
    if (!raw.jpegPreview.isEmpty()) {
        const std::uint32_t previewAt = secondAt + 2 + 3 * 12 + 4;
        second = b.directory({b.short16(259, 3, 6), b.long32(513, 4, previewAt),
                              b.long32(514, 4, std::uint32_t(raw.jpegPreview.size()))},
                             secondAt)
            + raw.jpegPreview;
        if (second.size() % 2)
            second.append('\0');
    }
    const std::uint32_t stripAt = 8 + firstSize + std::uint32_t(second.size());
    QByteArray out("II\x2A\0", 4);
    out += b.u32(8);
    return out + first(stripAt, secondAt) + second + samples;
}

// A JPEG-style wrapper: start of image, APP1 marker and length, "Exif\0\0", then the TIFF block.
inline QByteArray inApp1(const QByteArray& tiff)
{
    QByteArray out("\xFF\xD8\xFF\xE1", 4);
    const int length = int(tiff.size()) + 8;
    out.append(char(length >> 8)).append(char(length & 0xFF));
    out += QByteArray("Exif\0\0", 6);
    return out + tiff;
}

} // namespace fixture
