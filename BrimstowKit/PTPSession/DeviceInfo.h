#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>

namespace kit {

// What a session keeps of the camera's GetDeviceInfo dataset.
struct DeviceInfo {
    QSet<uint16_t> supported;   // OperationsSupported, duplicates dropped
    QList<uint16_t> properties; // DevicePropertiesSupported as listed (logged only)
    QString model;              // as read
    QString serialNumber;       // spaces and tabs trimmed at both ends

    // Reads the fields up to the serial number; later bytes are not examined. A short dataset
    // fails with the dataset cursor's error.
    static DeviceInfo parse(const QByteArray& dataset);
};

} // namespace kit
