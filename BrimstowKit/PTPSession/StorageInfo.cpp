/*
 * Decodes a StorageInfo dataset by pulling its fields off one DatasetCursor, whose position
 * carries over from read to read, so the order of the reads is the wire layout itself.
 */
#include "BrimstowKit/PTPSession/StorageInfo.h"

#include "BrimstowKit/PTPSession/DatasetCursor.h"

namespace kit {

StorageInfo StorageInfo::fromDataset(const QByteArray& dataset)
{
    DatasetCursor cursor(dataset);
    StorageInfo info;
    info.storageType = cursor.readU16();
    info.filesystemType = cursor.readU16();
    info.accessCapability = cursor.readU16();
    info.maxCapacity = cursor.readU64();
    info.freeSpaceInBytes = cursor.readU64();
    info.freeSpaceInImages = cursor.readU32();
    info.storageDescription = cursor.readString();
    info.volumeLabel = cursor.readString();
    return info;
}

} // namespace kit
