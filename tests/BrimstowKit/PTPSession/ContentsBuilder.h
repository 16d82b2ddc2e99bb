/*
 * Writes the contents dataset and PTP strings from plain records, so that a test can state its
 * expected values apart from the code that reads them. The caller fills ContentRecord and
 * FileRecord, and contentsDataset lays them out in order, deriving the counts and lengths from the
 * records.
 */
#pragma once

// Builds camera answers byte by byte for the dataset tests, independent of the parsers.

#include "BrimstowKit/PTPSession/PTPPackets.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace testsupport {

struct FileRecord {
    uint16_t number = 1;
    QByteArray pathField; // the P bytes as sent
    uint32_t format = 0xb101;
    uint64_t size = 100;
    // A value other than zero announces an optional block, which the builder adds right after that
    // flag.
    uint32_t flags[3] = {0, 0, 0};
};

struct ContentRecord {
    uint32_t type = 1;
    uint32_t id = 1;
    uint64_t created = 0;
    uint64_t local = 0;
    uint32_t blockLength = 0;
    std::vector<FileRecord> files;
};

inline QByteArray contentsDataset(uint32_t slot, const std::vector<ContentRecord>& contents, uint16_t version = 100)
{
    QByteArray d;
    kit::appendU16(d, version);
    // The gaps get different non-zero fillers, so a field read at a wrong offset does not pass as
    // zero. The header takes 2 + 138 + 4 + 4 = 148 bytes.
    d.append(QByteArray(138, '\x55'));
    kit::appendU32(d, slot);
    kit::appendU32(d, uint32_t(contents.size()));
    for (const ContentRecord& c : contents) {
        kit::appendU32(d, c.type);
        kit::appendU32(d, c.id);
        d.append(QByteArray(20, '\x11'));
        kit::appendU64(d, c.created);
        d.append(QByteArray(8, '\x22'));
        kit::appendU64(d, c.local);
        d.append(QByteArray(20, '\x33'));
        kit::appendU32(d, c.blockLength);
        d.append(QByteArray(c.blockLength, '\x44'));
        kit::appendU32(d, uint32_t(c.files.size()));
        for (const FileRecord& f : c.files) {
            kit::appendU16(d, f.number);
            d.append(QByteArray(2, '\x66'));
            kit::appendU32(d, uint32_t(f.pathField.size()));
            d.append(f.pathField);
            kit::appendU32(d, f.format);
            kit::appendU64(d, f.size);
            d.append(QByteArray(32, '\x77'));
            const int blocks[3] = {8, 76, 16};
            for (int i = 0; i < 3; ++i) {
                kit::appendU32(d, f.flags[i]);
                if (f.flags[i])
                    d.append(QByteArray(blocks[i], '\x7f'));
            }
        }
    }
    return d;
}

inline QByteArray ptpString(const QString& text)
{
    QByteArray d;
    if (text.isEmpty()) {
        d.append('\0');
        return d;
    }
    // The count includes the closing NUL and must fit in one byte: "AB" becomes 03 41 00 42 00 00
    // 00.
    d.append(char(text.size() + 1));
    for (QChar c : text)
        kit::appendU16(d, c.unicode());
    kit::appendU16(d, 0);
    return d;
}

} // namespace testsupport
