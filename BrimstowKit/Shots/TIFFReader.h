#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace kit {

// A small reader of the TIFF structure that EXIF data uses, over one block of bytes. Every
// read is bounds-checked against the block: offsets or counts that point outside it give no
// value, never a read outside the data.
class TIFFReader {
public:
    struct Entry {
        std::uint16_t type = 0;
        std::uint32_t count = 0;
        qsizetype field = 0; // index in bytes of the entry's four-byte value field
    };
    using Directory = std::unordered_map<std::uint16_t, Entry>;

    static constexpr std::uint16_t exifPointerTag = 0x8769;

    TIFFReader(QByteArray bytes, qsizetype base, bool little);

    // A reader over the first TIFF header in the data (at its start, or after "Exif\0\0").
    static std::optional<TIFFReader> locate(QByteArray bytes);

    static bool isHeader(const QByteArray& bytes, qsizetype index);
    static std::optional<qsizetype> headerOffset(const QByteArray& bytes);

    const QByteArray& bytes() const { return m_bytes; }
    qsizetype base() const { return m_base; }
    bool little() const { return m_little; }

    std::optional<std::uint16_t> uint16(qint64 at) const;
    std::optional<std::uint32_t> uint32(qint64 at) const;
    Directory directory(qint64 offset) const;
    std::optional<QByteArray> slice(qint64 offset, qint64 count) const;
    std::optional<QString> text(const Entry& entry) const;
    std::optional<qint64> number(const Entry& entry) const;
    // The text of the directory's entry with this tag, or nothing when it is missing.
    std::optional<QString> text(const Directory& directory, std::uint16_t tag) const;

    // The first image directory, or nothing when it is empty.
    std::optional<Directory> firstDirectory() const;
    // The EXIF directory that the first image directory points to, or nothing when there is
    // no pointer or the directory there is empty.
    std::optional<Directory> exifDirectory() const;

    // The EXIF OffsetTimeOriginal text of the data, or nothing when absent or empty.
    static std::optional<QString> offsetTimeOriginal(const QByteArray& data);

    // Trims spaces, tabs and other space separators (not line breaks) from both ends, the way
    // metadata texts are cleaned before use.
    static QString trimSpaces(const QString& text);

private:
    QByteArray m_bytes;
    qsizetype m_base = 0;
    bool m_little = true;
};

} // namespace kit
