#pragma once

#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Remote/RemoteStore.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Vault/LeaseGrant.h"
#include "BrimstowKit/Vault/VaultLocation.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace app {

// The name of the place's working copy of the index, one per vault: a folder's path as a
// directory, or the share's location.
inline QString copyNameOf(const kit::AppDatabase::Place& place)
{
    if (const auto* folder = std::get_if<kit::AppDatabase::Folder>(&place)) {
        QString directory = folder->path;
        if (!directory.endsWith(QLatin1Char('/')))
            directory += QLatin1Char('/');
        return kit::folderCopyName(directory);
    }
    return kit::cloudCopyName(std::get<kit::AppDatabase::Cloud>(place).config);
}

// The folder of this computer's cache of a share's vault.
inline QString cacheFolderOf(const kit::RemoteConfig& config)
{
    return kit::AppPaths::caches() + QStringLiteral("/Cloud/") + kit::cloudCopyName(config);
}

// The session of the vault in use, as the model sees it: its working copy, its lease and its run.
// The session itself (place, lease, check) lives behind this interface.
class Archive {
public:
    // The state of the check of the vault against its folder.
    enum class Health { unknown, checking, consistent, repairing, failed };

    // What the session calls in the model.
    struct Hooks {
        std::function<void()> onChange;   // the library may have changed
        std::function<void()> onWritable; // the writability may have changed
        std::function<void()> onReady;    // the vault was checked and is ready
        // health(), reachable(), the lease, missed() or needsPassword() may have changed
        std::function<void()> onHealth;
        std::function<void()> onOpened;                         // opening() has just ended
        std::function<QHash<QString, QString>()> cameraFolders; // camera key -> vault sub-folder
    };

    virtual ~Archive() = default;

    virtual void install(Hooks hooks) = 0;

    // The working copy of the vault's index.
    virtual std::shared_ptr<kit::VaultLibrary> library() const = 0;
    // Another computer holds the vault's lease.
    virtual bool leaseIsOther() const = 0;
    // The name of the computer that holds the lease while it is another's; empty otherwise.
    virtual QString holderName() const = 0;
    // Why the last check of the vault failed, as the user reads it; none after a check that
    // did not fail.
    virtual std::optional<QString> failure() const = 0;
    // The vault is reachable and its lease is this computer's.
    virtual bool isWritable() const = 0;
    // The vault is on a share rather than in a folder.
    virtual bool isOnShare() const = 0;
    // Where the vault lives, as the app database stores it.
    virtual const kit::AppDatabase::Place& place() const = 0;
    // The same vault's place as chosen again (the same working copy), with its newer bookmark or
    // remount address; what the session does next uses it.
    virtual void setPlace(kit::AppDatabase::Place place) = 0;
    // The store of a reached vault on a share; none for a folder vault or before the share is
    // reached.
    virtual std::shared_ptr<kit::RemoteStore> remoteStore() const = 0;
    // The vault answers at its place; it is being looked for; it was looked for and not found.
    virtual bool reachable() const = 0;
    virtual bool finding() const = 0;
    virtual bool missed() const = 0;
    // The session is still finding the vault, taking its lease or reading it for the first time:
    // until then the working copy need not hold what the vault holds. It ends once, when the
    // vault is read and checked, or when it is not found, another computer holds it or its lease
    // cannot be taken.
    virtual bool opening() const = 0;
    // The vault on a share cannot be reached for want of a saved password.
    virtual bool needsPassword() const = 0;
    // The share refused the saved password to a call of the reached vault (it was changed on the
    // server): the vault is looked for again, and the password asked for as a refused find asks.
    virtual void refuseSignIn() = 0;
    // The stored folder path, or the share's host, share and path joined with "/".
    virtual QString locationText() const = 0;
    // The vault folder of a vault in a folder; none for a vault on a share.
    virtual std::optional<QString> url() const = 0;
    // This computer's cache folder of a vault on a share; none for a folder vault.
    virtual std::optional<QString> cacheFolder() const = 0;
    // The grant that file work off the main thread checks before each write of the vault; none
    // while this computer holds no lease.
    virtual std::shared_ptr<const kit::LeaseGrant> writeGrant() const = 0;
    // Where the vault's files are read and written: the found folder, else the reached share,
    // else none.
    virtual std::shared_ptr<kit::VaultLocation> location() const = 0;
    // The same store as remoteStore, as the file store that removals and thumbnails use; none for
    // a folder vault.
    virtual std::shared_ptr<kit::VaultStore> shareStore() const = 0;
    // Hands an input word to the vault's run; false when the run has stopped.
    virtual bool post(const QString& word) = 0;
    virtual Health health() const = 0;
    // After a sleep: the held lease's expiry when its hold time has passed, then the minute's input.
    virtual void wake() = 0;
    // Giving the lease back then blocks the calling thread until it is given back, or 30 s.
    virtual void setWaitOnLeave(bool wait) = 0;
};

} // namespace app
