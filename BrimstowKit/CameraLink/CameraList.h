#pragma once

#include "BrimstowKit/CameraLink/BluetoothRecords.h"
#include "BrimstowKit/Values/SSHCredentials.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace kit {

// The text without its leading "0" characters: two serials with equal keys are one camera.
QString serialKey(const QString& serial);
// 36 upper-case hexadecimal digits and dashes.
QString uuidText(const QUuid& uuid);

// One paired camera.
struct CameraRecord {
    QString name; // as advertised when paired; the model code the catalogue looks up
    QUuid identifier;
    QString ptpGUID; // 32 lower-case hexadecimal digits
    std::optional<QString> serial;
    std::optional<QString> nickname;
    std::optional<QString> folder;
    std::optional<BatteryReading> battery;
    std::optional<SSHCredentials> ssh;

    static CameraRecord make(QString name, QUuid identifier, QString ptpGUID, std::optional<QString> folder = {});
    static QString makePTPGUID();

    const QUuid& id() const { return identifier; }
    // The serial key, or the identifier's text when that is empty.
    QString cameraKey() const;
    // The path of a file of this camera in the vault: below its folder when it has one.
    QString vaultPath(const QString& path) const;

    friend bool operator==(const CameraRecord&, const CameraRecord&) = default;
};

// The settings of one serial number, kept when its camera is forgotten and paired again.
struct CameraProfile {
    QString serial;
    std::optional<QString> nickname;
    std::optional<QString> folder;
    QString ptpGUID;
    std::optional<SSHCredentials> ssh;
    std::vector<QUuid> identifiers;
    QDateTime modified;

    friend bool operator==(const CameraProfile&, const CameraProfile&) = default;
};

// The paired cameras, the active one and the profiles; a plain value owned by one caller.
struct CameraList {
    std::optional<QUuid> active;
    std::vector<CameraRecord> cameras;
    std::vector<CameraProfile> profiles;

    // The passwords as the secret store holds them, by item key, as last read or written; no
    // value where the store could not be read. Saving writes a password only where it differs,
    // and never over one it could not read.
    QHash<QString, std::optional<QString>> storedSecrets;

    std::optional<CameraRecord> activeRecord() const;
    std::optional<CameraRecord> record(const QUuid& id) const;
    std::optional<CameraRecord> record(const QString& cameraKey) const;
    std::optional<CameraProfile> profile(const QString& serial) const;
    QString displayName(const CameraRecord& record, bool raw = false) const;

    void add(const QString& name, const QUuid& identifier);
    void remove(const QUuid& id, const QDateTime& now = QDateTime::currentDateTimeUtc());
    void updateRecord(const QUuid& id, const std::function<void(CameraRecord&)>& change);
    void applySessionInfo(const QUuid& id, const QString& model, const QString& serial);
    void rename(const QUuid& id, const QString& nickname);
    // Brings the profiles up to date with the records; the serials of those added or changed.
    QStringList refreshProfiles(const QDateTime& modified);

    // The three fields of the document; the secret bookkeeping is not part of it.
    friend bool operator==(const CameraList& a, const CameraList& b)
    {
        return a.active == b.active && a.cameras == b.cameras && a.profiles == b.profiles;
    }
};

// The vault folder name of a camera: the model's folder-safe text ("Camera" when empty), "-" and
// the serial key of the serial's folder-safe text, or the identifier's first four characters.
QString cameraFolderName(const QString& model, const QString& serial, const QUuid& identifier);

// The secret-store keys of a record's and of a profile's SSH password.
QString recordSecretKey(const CameraRecord& record);
QString profileSecretKey(const CameraProfile& profile);

// The document's JSON form. Decoding takes records and profiles one by one: an entry that does
// not decode is left out and counted in `dropped`; a document without its object or its
// "cameras" array throws nlohmann's error. Passwords are never encoded.
struct DecodedCameraList {
    CameraList list;
    int dropped = 0;
    // The secret keys of the credentials that carried their password in the file.
    QStringList passwordsInFile;
};
DecodedCameraList decodeCameraList(const nlohmann::json& json);
nlohmann::json encodeCameraList(const CameraList& list);

} // namespace kit
