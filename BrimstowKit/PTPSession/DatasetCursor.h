#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>

namespace kit {

// Reads a PTP dataset front to back: little-endian integers, arrays with a 32-bit count and PTP
// strings. Every read goes through take(), so a dataset that ends early fails with
// "Incomplete dataset at offset <offset>, need <n> bytes." and nothing reads past the buffer.
// Array counts come from the camera: an array is only ever as large as the bytes that back it.
class DatasetCursor {
public:
    explicit DatasetCursor(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    QByteArrayView take(qint64 count);
    void skip(qint64 count) { take(count); }

    uint8_t readU8();
    uint16_t readU16();
    uint32_t readU32();
    uint64_t readU64();
    QList<uint16_t> readU16Array();
    QList<uint32_t> readU32Array();
    QList<uint64_t> readU64Array();
    QString readString();

    qint64 offset() const { return m_offset; }
    qint64 remaining() const { return m_bytes.size() - m_offset; }

private:
    template<typename T>
    T readLittle();
    template<typename T>
    QList<T> readArray();

    QByteArray m_bytes; // shared, so the cursor never outlives what it reads
    qint64 m_offset = 0;
};

} // namespace kit
