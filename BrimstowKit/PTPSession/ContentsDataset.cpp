/*
 * Decodes one contents answer in a single forward pass over a DatasetCursor. The header gives one
 * slot for the whole answer; each content's ID and times are then copied into each of its files.
 * Fields that are not kept must still be skipped at their exact width, or every later read shifts.
 */
#include "BrimstowKit/PTPSession/ContentsDataset.h"

#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/PTPSession/DatasetCursor.h"

namespace kit {

QList<ContentFile> parseContentsDataset(const QByteArray& bytes)
{
    DatasetCursor cursor(bytes);
    const uint16_t version = cursor.readU16();
    if (version != 100)
        throw ProtocolError(QStringLiteral("Unsupported Sony contents version %1.").arg(version));
    cursor.skip(138);
    const uint32_t slot = cursor.readU32();
    const uint32_t contents = cursor.readU32();

    QList<ContentFile> files;
    // Every content record consumes bytes, so these loops end with the buffer whatever the
    // counts claim.
    for (uint32_t c = 0; c < contents; ++c) {
        const uint32_t type = cursor.readU32();
        if (type != 1 && type != 4 && type != 8 && type != 16)
            throw ProtocolError(QStringLiteral("Unsupported Sony content type %1.").arg(type));
        const uint32_t contentID = cursor.readU32();
        cursor.skip(20);
        const uint64_t created = cursor.readU64();
        cursor.skip(8);
        const uint64_t local = cursor.readU64();
        cursor.skip(20);
        // A block of variable length: its 32-bit byte count is read first, then that many bytes
        // are passed over.
        cursor.skip(cursor.readU32());
        const uint32_t fileCount = cursor.readU32();
        for (uint32_t f = 0; f < fileCount; ++f) {
            const uint16_t number = cursor.readU16();
            cursor.skip(2);
            QByteArrayView pathBytes = cursor.take(cursor.readU32());
            // The stated length may include a terminating NUL; the path ends at the first one,
            // though the cursor has passed all the bytes.
            if (const qsizetype zero = pathBytes.indexOf('\0'); zero >= 0)
                pathBytes = pathBytes.first(zero);
            ContentFile file;
            file.path = QString::fromUtf8(pathBytes);
            file.format = cursor.readU32();
            file.size = cursor.readU64();
            cursor.skip(32);
            // Each block is present only if the word before it is non-zero: words 1, 0, 1 consume
            // 4+8, 4 and 4+16 bytes, 36 in all.
            for (const qint64 block : {8, 76, 16}) {
                if (cursor.readU32() != 0)
                    cursor.skip(block);
            }
            // Slot 0x00010001, number 2 and content 5 give 0x0100000200000005. The number keeps
            // files of one content apart.
            file.uniqueID = (uint64_t(slot & 0xff) << 56) | (uint64_t(number) << 32) | contentID;
            file.slot = slot;
            file.contentID = contentID;
            file.created = created;
            file.local = local;
            files.append(std::move(file));
        }
    }
    if (cursor.remaining() > 0)
        throw ProtocolError(QStringLiteral("Sony contents dataset has %1 extra bytes.").arg(cursor.remaining()));
    return files;
}

} // namespace kit
