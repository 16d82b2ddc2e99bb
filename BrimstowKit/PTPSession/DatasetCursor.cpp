/*
 * Decodes dataset fields by advancing one offset through the held bytes. The integer, array and
 * string readers all end in take(), the one place that checks bounds and moves the offset. The two
 * templates are defined here because only the wrappers below instantiate them.
 */
#include "BrimstowKit/PTPSession/DatasetCursor.h"

#include "BrimstowKit/Base/ProtocolError.h"

namespace kit {

QByteArrayView DatasetCursor::take(qint64 count)
{
    // Checked before the offset moves, so a failed read leaves the cursor in place and the message
    // names where the read began.
    if (count < 0 || count > remaining())
        throw ProtocolError(QStringLiteral("Incomplete dataset at offset %1, need %2 bytes.").arg(m_offset).arg(count));
    // A view into m_bytes, not a copy: it must not outlive the bytes.
    const QByteArrayView piece = QByteArrayView(m_bytes).sliced(m_offset, count);
    m_offset += count;
    return piece;
}

template<typename T>
T DatasetCursor::readLittle()
{
    const QByteArrayView bytes = take(sizeof(T));
    T value = 0;
    // The bytes 34 12 give 0x1234. The uint8_t cast stops a byte from 0x80 up being sign-extended;
    // widening to T first lets a 64-bit value shift by up to 56.
    for (size_t i = 0; i < sizeof(T); ++i)
        value |= T(uint8_t(bytes[qsizetype(i)])) << (8 * i);
    return value;
}

uint8_t DatasetCursor::readU8()
{
    return readLittle<uint8_t>();
}
uint16_t DatasetCursor::readU16()
{
    return readLittle<uint16_t>();
}
uint32_t DatasetCursor::readU32()
{
    return readLittle<uint32_t>();
}
uint64_t DatasetCursor::readU64()
{
    return readLittle<uint64_t>();
}

template<typename T>
QList<T> DatasetCursor::readArray()
{
    const uint32_t count = readU32();
    QList<T> values;
    // Reserve only what the remaining bytes can hold: a huge count in a short answer must fail
    // on its first missing element, not allocate first.
    values.reserve(qsizetype(std::min<qint64>(count, remaining() / qint64(sizeof(T)))));
    for (uint32_t i = 0; i < count; ++i)
        values.append(readLittle<T>());
    return values;
}

QList<uint16_t> DatasetCursor::readU16Array()
{
    return readArray<uint16_t>();
}
QList<uint32_t> DatasetCursor::readU32Array()
{
    return readArray<uint32_t>();
}
QList<uint64_t> DatasetCursor::readU64Array()
{
    return readArray<uint64_t>();
}

QString DatasetCursor::readString()
{
    // The count is in 16-bit units, so a string has at most 255 units, or 510 bytes.
    const uint8_t units = readU8();
    const QByteArrayView bytes = take(qint64(units) * 2);
    // UTF-16 with every unpaired surrogate replaced by U+FFFD.
    QString text;
    text.reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
        const auto unit = [&](qsizetype k) {
            return char16_t(uint8_t(bytes[2 * k]) | (uint8_t(bytes[2 * k + 1]) << 8));
        };
        const char16_t u = unit(i);
        if (QChar::isHighSurrogate(u) && i + 1 < units && QChar::isLowSurrogate(unit(i + 1))) {
            text.append(QChar(u)).append(QChar(unit(i + 1)));
            // The low half is already appended; without this step it would be read again as
            // unpaired.
            ++i;
        } else if (QChar::isSurrogate(u)) {
            text.append(QChar(QChar::ReplacementCharacter));
        } else {
            text.append(QChar(u));
        }
    }
    // Only NULs at the ends go, such as a terminator; inner ones stay.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QChar(u'\0'))
        ++begin;
    while (end > begin && text[end - 1] == QChar(u'\0'))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace kit
