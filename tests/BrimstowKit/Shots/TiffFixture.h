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
    QByteArray value; // up to 4 bytes inline, else stored out of line
    bool rawField = false; // value is the four-byte field itself (an offset written by hand)
};

inline TiffEntry ascii(std::uint16_t tag, const QByteArray& text)
{
    QByteArray value = text;
    value.append('\0');
    return TiffEntry{tag, 2, std::uint32_t(value.size()), value};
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
        return TiffEntry{tag, type, 1, u16(v) + QByteArray(2, 0)};
    }
    TiffEntry long32(std::uint16_t tag, std::uint16_t type, std::uint32_t v) const
    {
        return TiffEntry{tag, type, 1, u32(v)};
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
            TiffEntry pointer{0x927C, 7, std::uint32_t(note.size()), u32(noteAt), true};
            exifEntries.push_back(pointer);
            QByteArray exifDir = directory(exifEntries, exifAt);
            return out + exifDir + note;
        }
        return out + probe;
    }

private:
    bool m_little;
};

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
