#pragma once

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace kit {

// One paired camera as the application keeps it.
struct CameraRecord {
    QUuid id;                        // the camera's Bluetooth identifier
    QString name;                    // the camera's model name
    std::optional<QString> nickname; // the name the user gave it
    QString cameraKey;               // the key its shots are recorded under in a vault's index
    std::optional<QString> folder;   // its sub-folder of the vault, when it has one

    friend bool operator==(const CameraRecord&, const CameraRecord&) = default;
};

// The paired cameras in the user's order, and the one the application works with.
struct CameraList {
    QList<CameraRecord> records;
    std::optional<QUuid> active;

    const CameraRecord* record(const QUuid& id) const;
    const CameraRecord* record(const QString& cameraKey) const;
    // The record of the active camera; none without an active camera or when no record carries it.
    const CameraRecord* activeRecord() const;
    // Takes the record out. When it was the active camera, the record that takes its place, or
    // else the last one, becomes active; none when the list becomes empty.
    void remove(const QUuid& id);

    // The nickname, else the model name; with raw, the model name.
    static QString displayName(const CameraRecord& record, bool raw = false);

    friend bool operator==(const CameraList&, const CameraList&) = default;
};

} // namespace kit
