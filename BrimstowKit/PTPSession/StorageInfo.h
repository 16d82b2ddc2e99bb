#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kit {

// The standard PTP StorageInfo dataset of one storage (card).
struct StorageInfo {
    uint16_t storageType = 0;
    uint16_t filesystemType = 0;
    uint16_t accessCapability = 0;
    uint64_t maxCapacity = 0;
    uint64_t freeSpaceInBytes = 0;
    uint32_t freeSpaceInImages = 0;
    QString storageDescription;
    QString volumeLabel;

    // Reads the fields in order; bytes after the volume label are ignored. A short dataset fails
    // with the dataset cursor's error.
    static StorageInfo fromDataset(const QByteArray& dataset);

    friend bool operator==(const StorageInfo&, const StorageInfo&) = default;
};

} // namespace kit
