#pragma once

// A computer left as the views not built yet would leave it after pairing: the camera's record
// in its camera list (the SSH password in the keyring), its vault chosen, the automatic import
// on; and what the scripted camera says over Bluetooth to match.

#include "RunningApp.h"

#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/CameraLink/CameraStore.h"
#include "BrimstowKit/Platform/SecretStore.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Transfer/SSHServer.h"

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QStringList>
#include <QUuid>

#include <memory>

namespace road {

// The camera's "powered on" advertisement.
inline const QByteArray poweredOn = QByteArray::fromHex("2d01030005000000214000232000");

// The credentials record the camera reports over Bluetooth: texts each after its length.
inline QByteArray credentialsRecord(const QStringList& texts)
{
    QByteArray record = QByteArray::fromHex("10000000");
    for (const QString& text : texts)
        record += char(text.toUtf8().size()) + text.toUtf8();
    return record;
}

// The same record for the camera's SSH server, as the scripted camera's "value CC17" command.
inline QString credentialsCommand(const testsupport::SSHServer& server)
{
    return QStringLiteral("value CC17 ")
        + QString::fromLatin1(credentialsRecord({server.user(), server.password(), server.fingerprint}).toHex());
}

// Writes the pairing of camera `identifier`, whose SSH server is `server`, into `computer`, with
// `place` as its vault.
inline void pair(const Computer& computer, const kit::AppDatabase::Place& place, const QUuid& identifier,
                 const testsupport::SSHServer& server)
{
    QDir().mkpath(computer.support());
    kit::CameraRecord record =
        kit::CameraRecord::make(QStringLiteral("ILCE-7M4"), identifier, kit::CameraRecord::makePTPGUID());
    record.serial = QStringLiteral("00000000EMU0001");
    record.ssh = kit::SSHCredentials {server.user(), server.password(), server.fingerprint};
    kit::CameraList list;
    list.cameras = {record};
    list.active = identifier;
    const std::unique_ptr<kit::SecretStore> keyring = kit::SecretStore::keyring();
    kit::CameraStore::saveNow(list, computer.support(), *keyring);
    kit::openAppDatabase(computer.support() + QStringLiteral("/app.sqlite"))->saveVault(place);
    QDir().mkpath(QFileInfo(computer.preferences()).path());
    QSettings settings(computer.preferences(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("autoImport"), true);
    settings.sync();
}

} // namespace road
