#pragma once

#include "BrimstowKit/CameraLink/CameraList.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace kit {

class SecretStore;

// The paired-camera list on disk: "cameras.json" in the application's support folder, with the
// SSH passwords in the secret store, keyed by camera and by profile.
class CameraStore {
public:
    using LogLine = std::function<void(const QString&)>;

    // The support folder; computed, not created.
    static QString folder();

    // Never fails: a missing folder or file gives the empty list. A file that cannot be read or
    // is not the document is moved aside as cameras.json.unreadable-<UTC time> and an empty list
    // given; entries that do not decode are left out, and a copy of the file is kept under that
    // name. Each is logged. Passwords come from the file where it carries them, else from the
    // secret store; one the store cannot give is empty and remembered as unknown.
    static QCoro::Task<CameraList> load(QString folder, std::shared_ptr<SecretStore> secrets, LogLine log);
    // Stores each password that differs from what the store holds, then writes the file
    // atomically with mode 0600. Gives the list with its secret bookkeeping brought up to date;
    // throws SystemError when the folder or the file cannot be written. Passwords of cameras and
    // profiles no longer listed leave the store once the file is written. Loads and saves (on
    // the main thread) take turns in the order they are called.
    static QCoro::Task<CameraList> save(CameraList list, QString folder, std::shared_ptr<SecretStore> secrets);

    // The same, blocking, on the calling thread.
    static CameraList loadNow(const QString& folder, SecretStore& secrets, const LogLine& log,
                              const QDateTime& now = QDateTime::currentDateTimeUtc());
    static void saveNow(CameraList& list, const QString& folder, SecretStore& secrets);
};

} // namespace kit
