// The work behind the vault session's actions: finding the vault, the lease's take, renewal and
// give-back, writing the index back, and the check with its repair.
#include "Brimstow/Values/UserMessage.h"
#include "Brimstow/VaultSession/ArchiveSession.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Library/Consistency.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Remote/Rclone.h"
#include "BrimstowKit/Remote/RemoteStore.h"
#include "BrimstowKit/Shots/ShotTime.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/Vault.h"

#include "CameraMachine/Models/VaultWords.h"

#include <QDateTime>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace app {

namespace {

using Words = machine::VaultWords;
using In = machine::VaultWords::Inputs;

// Both callers test m_needsPassword before coming here, so one refused password gives one log line
// however many finds or lease tasks meet the same refusal.
void logRefusedPassword(const kit::RemoteConfig& config)
{
    kit::appLog(QStringLiteral("The share refused the saved password of ") + config.account()
                + QStringLiteral("; it is not tried again until it changes."));
}

bool withinHold(const kit::VaultLease& lease)
{
    // The comparison is strict and counts from the lease's last heartbeat. With a hold of, say,
    // 300 seconds and a heartbeat at 12:00:00, the lease is good through 12:04:59 and no longer at
    // 12:05:00. Both sides must be in the same time scale; QDateTime compares instants, so the
    // heartbeat's own zone does not matter.
    return QDateTime::currentDateTimeUtc() < lease.heartbeat.addSecs(kit::VaultLease::holdFor().count());
}

// A folder lying on its parent's device is no mount root. When its row has a remount address and
// it is not on a network volume either, it is the empty mount point of a volume that is gone, and
// what it holds is not the vault. Blocking.
bool isEmptyMountPoint(const QString& folder, const kit::VaultMounter& mounter)
{
    const kit::FileDescriptor root(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct ::stat self {
    }, parent {};
    // A folder that cannot be opened or examined counts as empty too, so an unreadable mount root
    // is treated as not found rather than as a vault without files. The parent is reached through
    // the open descriptor, so both readings concern the same folder even if the path is replaced
    // meanwhile.
    if (!root.isOpen() || ::fstat(root.get(), &self) != 0 || ::fstatat(root.get(), "..", &parent, 0) != 0)
        return true;
    // A mounted volume has a device number of its own: a folder on device 40 under a parent on
    // device 1 is a live mount, while 1 and 1 means a plain folder. A vault deeper inside a
    // mounted share also matches its parent's device, and the remount address is what tells that
    // case apart.
    return self.st_dev == parent.st_dev && !kit::Vault::remountURL(folder, mounter);
}

// The stored folder's vault, never made: the bookmark, then the stored path, each only when it
// holds a manifest; a mount root counts only while its volume is mounted.
std::optional<kit::Vault> locate(const kit::AppDatabase::Folder& folder, const kit::VaultMounter& mounter)
{
    std::optional<kit::Vault> found = kit::Vault::resolve(folder.bookmark, folder.path);
    // Only a row with a remount address is tested. An ordinary local folder shares its parent's
    // device as well and would wrongly be taken for an abandoned mount point.
    if (found && folder.remount && isEmptyMountPoint(found->root(), mounter))
        found.reset();
    return found;
}

struct Resolved {
    QString url;
    QString root;
    // The folder's row as it is to be recorded: its stored path, a fresh bookmark, and the
    // remount address of the volume it was found on (none for a local one).
    kit::AppDatabase::Folder row;
};

// Finds the vault of a folder place: where it is, else after mounting its volume again, else
// nowhere. Blocking.
std::optional<Resolved> resolveFolder(const kit::AppDatabase::Folder& folder, const kit::VaultMounter& mounter)
{
    std::optional<kit::Vault> found = locate(folder, mounter);
    // A successful mount does not prove that the vault is there, so the whole search runs again
    // afterwards and may still come back empty. A row without a remount address gets one search
    // only.
    if (!found && folder.remount && kit::Vault::mount(*folder.remount, mounter))
        found = locate(folder, mounter);
    if (!found)
        return std::nullopt;
    // The stored path is kept even when the bookmark led somewhere else; only the bookmark and the
    // remount address are refreshed. The caller compares this row with the stored one to decide
    // whether anything has to be saved.
    const kit::AppDatabase::Folder row {folder.path, kit::Vault::bookmark(found->url()),
                                        kit::Vault::remountURL(found->url(), mounter)};
    return Resolved {found->url(), found->root(), row};
}

} // namespace

// Runs as a static coroutine on a QPointer, because the session can be destroyed or switched to
// another vault during each wait. After a wait, self and the generation are checked before any
// member is touched. An outdated find ends silently; a current one that runs through posts either
// found or notFound.
QCoro::Task<> ArchiveSession::findTask(QPointer<ArchiveSession> self, std::uint64_t generation)
{
    if (!self)
        co_return;
    if (const auto* folder = std::get_if<kit::AppDatabase::Folder>(&self->m_place)) {
        // The place and the mounter are copied into the work, so the blocking search on the other
        // thread never reads the session.
        auto work = [folder = *folder, mounter = self->m_services.mounter] { return resolveFolder(folder, *mounter); };
        const std::optional<Resolved> found = co_await kit::offMain(std::move(work));
        if (!self || !self->m_generation.isCurrent(generation))
            co_return;
        if (!found) {
            self->postInput(In::notFound);
            co_return;
        }
        // The location object is replaced only when the address changed, so finding the same vault
        // again keeps the existing one and sends no signal. The members are set before the signal,
        // so its receivers already see the new place.
        if (self->m_url != found->url) {
            self->m_url = found->url;
            self->m_folder = std::make_shared<kit::FolderLocation>(found->root);
            emit self->urlChanged();
        }
        // Recorded only by a find that is still current, so that a find outrun by a vault switch
        // never writes its place over the new one.
        if (self->m_appDatabase && !(found->row == *folder)) {
            // The row and the database handle are captured by value, since the session may go away
            // while the save runs. A failure is caught inside the work and therefore cannot keep
            // the find from posting its result.
            auto save = [database = self->m_appDatabase, row = found->row] {
                try {
                    database->saveVault(row);
                } catch (const std::exception& error) {
                    // The old row stays; the vault is found all the same.
                    kit::appLog(QStringLiteral("Cannot save the place of the vault: ") + kit::errorText(error));
                }
            };
            co_await kit::offMain(std::move(save));
            if (!self || !self->m_generation.isCurrent(generation))
                co_return;
        }
        self->postInput(self->location() ? In::found : In::notFound);
        co_return;
    }

    const kit::RemoteConfig config = std::get<kit::AppDatabase::Cloud>(self->m_place).config;
    kit::SecretStore::Reading password;
    if (self->m_services.readPassword) {
        auto read = [reader = self->m_services.readPassword, account = config.account()] { return reader(account); };
        password = co_await kit::offMain(std::move(read));
    }
    if (!self || !self->m_generation.isCurrent(generation))
        co_return;
    if (password.status != kit::SecretStore::Status::found) {
        // Only a password known to be absent makes the session ask for one. A store that could not
        // be read for another reason also ends in notFound, but leaves the question unasked.
        if (password.status == kit::SecretStore::Status::absent)
            self->setNeedsPassword(true);
        self->postInput(In::notFound);
        co_return;
    }
    std::shared_ptr<kit::VaultLocation> store;
    // A password the server refuses is asked for again, as a missing one is; the connection
    // remembers the refusal, so the finds after this one make no logon with it.
    bool refused = false;
    if (self->m_services.connectShare) {
        // The callable is copied into this coroutine's frame, so it stays alive through the wait
        // even if the session that owned it is destroyed.
        auto connect = self->m_services.connectShare;
        try {
            store = co_await connect(config, password.secret);
            // Finding never makes a vault: a share without a readable manifest is not found.
            if (store && !co_await kit::Vault::readManifest(*store))
                store.reset();
        } catch (const kit::Rclone::Failure& failure) {
            refused = failure.cause() == kit::Rclone::Failure::Cause::signInRefused;
            // A refused password is logged once, where the session asks for it again.
            if (!refused)
                kit::appLog(QStringLiteral("Cannot reach the share of the vault: ") + kit::errorText(failure));
            store.reset();
        } catch (const std::exception& error) {
            kit::appLog(QStringLiteral("Cannot reach the share of the vault: ") + kit::errorText(error));
            store.reset();
        }
    }
    if (!self || !self->m_generation.isCurrent(generation))
        co_return;
    // This has to come before the flag is updated below: m_needsPassword still tells whether an
    // earlier attempt already reported the refusal.
    if (refused && !self->m_needsPassword)
        logRefusedPassword(config);
    self->setNeedsPassword(refused);
    if (!store) {
        self->postInput(In::notFound);
        co_return;
    }
    // The store is in place before the signal and the input go out, so whatever reacts to either
    // can use the share at once.
    self->m_store = std::move(store);
    emit self->storeChanged();
    self->postInput(In::found);
}

// Shared by the lease tasks and the check: a sign-in refusal met during any of them turns into a
// lost vault plus a request for the password, instead of an ordinary failure. A folder place has
// no account, so nothing happens for it.
void ArchiveSession::refuseSignIn()
{
    const auto* cloud = std::get_if<kit::AppDatabase::Cloud>(&m_place);
    if (!cloud)
        return;
    if (!m_needsPassword)
        logRefusedPassword(cloud->config);
    setNeedsPassword(true);
    // Unreachable now; looked for again at the next minute, the connection fails at once with the
    // refusal it remembers, without a logon.
    postInput(In::lost);
}

// The task gets the location and generation of this moment, so a later vault switch cannot
// redirect it to another vault. The cancellation source stays in m_leaseTask, through which the
// running task can be stopped.
void ArchiveSession::acquireLease()
{
    const std::shared_ptr<kit::VaultLocation> where = location();
    if (!where) {
        postInput(In::acquireFailed);
        return;
    }
    m_leaseTask = std::make_shared<kit::CancellationSource>();
    kit::spawn(takeTask, QPointer(this), where, m_generation.current(), m_leaseTask->token());
}

// Claims the lease first and takes the index second, so the index is read while this computer owns
// the vault. From a successful claim on, each way out either hands the lease to the session
// through m_claimed or releases it; a new exit must do the same, or other computers stay locked
// out until the lease expires.
QCoro::Task<> ArchiveSession::takeTask(QPointer<ArchiveSession> self, std::shared_ptr<kit::VaultLocation> location,
                                       std::uint64_t generation, kit::CancellationToken token)
{
    if (!self)
        co_return;
    // Made before the attempt, so that a cancelled attempt, which returns no claim, still knows
    // which lease to remove.
    const kit::VaultLease candidate = kit::VaultLease::fresh(self->m_services.holder);
    std::optional<kit::VaultLease::Claim> claim;
    bool cancelled = false;
    bool refused = false;
    try {
        claim = co_await kit::VaultLease::acquire(candidate, *location, token);
    } catch (const kit::CancellationError&) {
        cancelled = true;
    } catch (const std::exception& error) {
        refused = kit::Rclone::Failure::refusesSignIn(error);
        if (!refused)
            kit::appLog(QStringLiteral("Cannot take the lease of the vault: ") + kit::errorText(error));
    }
    if (cancelled) {
        // Stopped during the read-back wait: the lease written, if it is still there, goes again.
        co_await kit::VaultLease::release(candidate, *location);
        co_return;
    }
    const auto isStale = [&] { return !self || !self->m_generation.isCurrent(generation); };
    if (isStale()) {
        // Only a claim of our own is released. A claim of kind other describes the lease of
        // another computer, which must stay untouched.
        if (claim && claim->kind == kit::VaultLease::Claim::Kind::mine)
            co_await kit::VaultLease::release(claim->lease, *location);
        co_return;
    }
    if (refused) {
        self->refuseSignIn();
        co_return;
    }
    if (!claim) {
        self->postInput(In::acquireFailed);
        co_return;
    }
    if (claim->kind == kit::VaultLease::Claim::Kind::other) {
        // Compared with the state already known, so repeated attempts against the same holder do
        // not write the same line each time.
        if (!(self->m_lease == Lease::otherOf(claim->lease)))
            kit::appLog(QStringLiteral("The vault is in use on ") + claim->lease.name
                        + QStringLiteral("; it stays closed here."));
        self->m_holder = claim->lease;
        self->postInput(In::heldByOther);
        co_return;
    }

    // The lease and the library are copied here because the session may disappear during the next
    // wait, while both are still needed to finish and to release.
    const kit::VaultLease mine = claim->lease;
    const std::shared_ptr<kit::VaultLibrary> library = self->m_library;
    std::optional<kit::VaultLibrary::Taken> taken;
    try {
        taken = co_await library->take(*location);
    } catch (const std::exception& error) {
        refused = kit::Rclone::Failure::refusesSignIn(error);
        if (!refused)
            kit::appLog(QStringLiteral("Cannot take the index of the vault: ") + kit::errorText(error));
    }
    if (!taken) {
        // Without the index the lease is of no use, so it is released before the failure is
        // posted. The release is itself a wait, hence the new stale check before self is used.
        co_await kit::VaultLease::release(mine, *location);
        if (isStale())
            co_return;
        if (refused)
            self->refuseSignIn();
        else
            self->postInput(In::acquireFailed);
        co_return;
    }
    if (isStale()) {
        co_await kit::VaultLease::release(mine, *location);
        co_return;
    }
    // newerIndex is posted ahead of acquired, so the session learns of the replaced index before
    // it counts as the vault's owner. Handling the input can change or destroy the session, which
    // is why staleness is checked again right after it.
    if (taken->kind == kit::VaultLibrary::Taken::Kind::taken) {
        if (taken->dropped)
            kit::appLog(QStringLiteral("The vault was written from another computer; changes here were dropped."));
        self->postInput(In::newerIndex);
        if (isStale()) {
            co_await kit::VaultLease::release(mine, *location);
            co_return;
        }
    }
    // Fetching the index can take longer than the hold lasts. A lease that ran out meanwhile may
    // already belong to another computer, so it is not used: it is released and acquiredExpired is
    // posted.
    if (withinHold(mine)) {
        self->m_claimed = mine;
        self->postInput(In::acquired);
        co_return;
    }
    co_await kit::VaultLease::release(mine, *location);
    if (!isStale())
        self->postInput(In::acquiredExpired);
}

void ArchiveSession::renewLease()
{
    const std::shared_ptr<kit::VaultLocation> where = location();
    if (!m_held || !where) {
        postInput(In::renewFailed);
        return;
    }
    // A fresh source for each renewal lets this one be cancelled on its own. The held lease is
    // passed by value, so the task renews exactly the one held now.
    m_leaseTask = std::make_shared<kit::CancellationSource>();
    kit::spawn(renewTask, QPointer(this), where, *m_held, m_generation.current(), m_leaseTask->token());
}

QCoro::Task<> ArchiveSession::renewTask(QPointer<ArchiveSession> self, std::shared_ptr<kit::VaultLocation> location,
                                        kit::VaultLease held, std::uint64_t generation, kit::CancellationToken token)
{
    std::optional<kit::VaultLease::Claim> claim;
    bool refused = false;
    try {
        claim = co_await kit::VaultLease::renew(held, *location);
    } catch (const std::exception& error) {
        refused = kit::Rclone::Failure::refusesSignIn(error);
        if (!refused)
            kit::appLog(QStringLiteral("Cannot renew the lease of the vault: ") + kit::errorText(error));
    }
    // The token is not given to the renewal itself, which therefore runs to its end; cancelling
    // only makes the session ignore the outcome. The log line for an ordinary error is written
    // even then.
    if (!self || !self->m_generation.isCurrent(generation) || token.isCancelled())
        co_return;
    if (refused) {
        self->refuseSignIn();
        co_return;
    }
    if (!claim) {
        self->postInput(In::renewFailed);
        co_return;
    }
    if (claim->kind == kit::VaultLease::Claim::Kind::other) {
        kit::appLog(QStringLiteral("The vault was taken over by ") + claim->lease.name + QLatin1Char('.'));
        self->m_holder = claim->lease;
        self->postInput(In::takenOver);
        co_return;
    }
    // A renewal that answered too late is worth no more than a failed one, so the heartbeat is
    // measured again before the lease is accepted.
    if (!withinHold(claim->lease)) {
        self->postInput(In::renewFailed);
        co_return;
    }
    self->m_claimed = claim->lease;
    self->postInput(In::renewed);
}

// The guard for writing back while the session lives, asked by the library during publication. The
// cheap local tests come first, and the lease at the location is read only if they pass.
QCoro::Task<bool> ArchiveSession::stillHolds(QPointer<ArchiveSession> self, QString token,
                                             std::shared_ptr<kit::VaultLocation> location)
{
    if (!self)
        co_return false;
    // The giving state is accepted as well, so a write begun while the lease was held may still
    // finish while it is being given back.
    const std::string& lease = self->m_run->nodeName(Words::Domains::lease);
    if (lease != Words::Lease::mine && lease != Words::Lease::giving)
        co_return false;
    // The token ties the guard to one particular lease. If the session lost that lease and took a
    // new one, a write started under the old one is refused although the vault is held again.
    if (!self->m_held || self->m_held->token != token || !withinHold(*self->m_held))
        co_return false;
    const kit::VaultLease held = *self->m_held;
    co_return co_await kit::VaultLease::isCurrent(held, *location);
}

// The same question without a session, for the give-back, which works on copied values. A null
// givenUp means that nobody can call the work off; a set flag answers no without reading the
// location.
QCoro::Task<bool> ArchiveSession::leaseIsCurrent(kit::VaultLease lease, std::shared_ptr<kit::VaultLocation> location,
                                                 std::shared_ptr<const std::atomic<bool>> givenUp)
{
    if ((givenUp && *givenUp) || !withinHold(lease))
        co_return false;
    co_return co_await kit::VaultLease::isCurrent(lease, *location);
}

// Standard exceptions end here in a log line, so giveBack goes on to release the lease even when
// the index could not be written. The unwritten changes are not lost to the caller's knowledge:
// the library keeps reporting them through hasUnwrittenChanges.
QCoro::Task<> ArchiveSession::writeIndexBack(std::shared_ptr<kit::VaultLibrary> library,
                                             std::shared_ptr<kit::VaultLocation> location,
                                             kit::VaultLibrary::StillHolds guard, bool waitForLock)
{
    try {
        const bool wrote = waitForLock ? co_await library->publish(*location, std::move(guard))
                                       : co_await library->publishIfFree(*location, std::move(guard));
        if (wrote)
            kit::appLog(QStringLiteral("Wrote the index of the vault back."));
        else if (!waitForLock && library->hasUnwrittenChanges())
            // At quit a publication under way when the main thread stopped holds the writing lock.
            kit::appLog(QStringLiteral(
                "The index of the vault was not written back; its changes stay in this computer's copy."));
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Cannot write the index of the vault back: ") + kit::errorText(error));
    }
}

QCoro::Task<> ArchiveSession::giveBack(std::shared_ptr<kit::VaultLibrary> library,
                                       std::shared_ptr<kit::VaultLocation> location, kit::VaultLease lease,
                                       bool waitForLock, std::shared_ptr<const std::atomic<bool>> givenUp)
{
    kit::VaultLibrary::StillHolds guard = [lease, location, givenUp] {
        return leaseIsCurrent(lease, location, givenUp);
    };
    // The index is written before the release, because the guard demands a lease that is still
    // current. In the other order it would refuse the write.
    co_await writeIndexBack(library, location, std::move(guard), waitForLock);
    // Checked again after the write, which may have outlasted the wait at quit. The lease is then
    // left to expire.
    if (givenUp && *givenUp)
        co_return;
    co_await kit::VaultLease::release(lease, *location);
    kit::appLog(QStringLiteral("Gave the vault's lease back."));
}

void ArchiveSession::writeBack()
{
    // Without changes there is nothing to write, and without a held lease there is no right to
    // write. In both cases the call does nothing and may be repeated freely.
    if (!m_library->hasUnwrittenChanges() || !m_held)
        return;
    const std::shared_ptr<kit::VaultLocation> where = location();
    if (!where)
        return;
    QPointer<ArchiveSession> self(this);
    kit::VaultLibrary::StillHolds guard = [self, token = m_held->token, where] {
        return stillHolds(self, token, where);
    };
    kit::spawn(writeIndexBack, m_library, where, std::move(guard), true);
}

void ArchiveSession::giveBackLease()
{
    // The grant is revoked before the early return, so it ends even when there is no lease or no
    // reachable location.
    if (m_grant)
        m_grant->revoke();
    const std::shared_ptr<kit::VaultLocation> where = location();
    if (!m_held || !where)
        return;
    const kit::VaultLease held = *m_held;
    if (!m_waitOnLeave) {
        kit::spawn(giveBack, m_library, where, held, true, nullptr);
        return;
    }
    // Quitting: the main thread waits without its event loop, so the give-back runs on a thread
    // of its own on the values taken here, its waits done in place (InlineWork); the main thread
    // stops waiting after leaveWait, and the lease then goes stale for other computers.
    auto givenUp = std::make_shared<std::atomic<bool>>(false);
    // Everything is captured by value, givenUp as a shared pointer, because the worker can outlive
    // this function when the wait below runs out. It passes false for waitForLock: a publication
    // stuck on the stopped main thread would never free the lock.
    auto giving = [library = m_library, where, held, givenUp] {
        try {
            auto work = [&] { return giveBack(library, where, held, false, givenUp); };
            kit::runInline(work);
        } catch (const std::exception& error) {
            kit::appLog(QStringLiteral("Cannot give the lease of the vault back: ") + kit::errorText(error));
        }
    };
    if (!kit::finishInline(std::move(giving), leaveWait)) {
        // The worker may still be writing as the program quits: it stops at its next step.
        *givenUp = true;
        kit::appLog(QStringLiteral("Giving the lease of the vault back took too long; quitting without it."));
    }
}

// A snapshot of what the check needs, taken before the task starts, so that its work on other
// threads never reads the session. The shared pointers keep library and store alive; the mounter
// is a bare pointer and has to outlive the check.
struct ArchiveSession::CheckInputs {
    std::uint64_t generation = 0;
    kit::CancellationToken token;
    std::shared_ptr<kit::VaultLibrary> library;
    std::optional<QString> root; // the folder vault's resolved root
    bool expectMount = false;
    const kit::VaultMounter* mounter = nullptr;
    std::shared_ptr<kit::VaultLocation> store;
    std::function<QCoro::Task<QList<kit::Consistency::Listed>>(std::shared_ptr<kit::VaultLocation>)> listShare;
    std::map<QString, QString> cameraFolders;
};

void ArchiveSession::check()
{
    // An earlier run is cancelled before m_work is replaced, since its token could no longer be
    // reached afterwards.
    cancelWork();
    setFailure(std::nullopt);
    m_work = std::make_shared<kit::CancellationSource>();
    auto inputs = std::make_shared<CheckInputs>();
    inputs->generation = m_generation.current();
    inputs->token = m_work->token();
    inputs->library = m_library;
    if (m_folder)
        inputs->root = std::static_pointer_cast<kit::FolderLocation>(m_folder)->root();
    if (const auto* folder = std::get_if<kit::AppDatabase::Folder>(&m_place))
        inputs->expectMount = folder->remount.has_value();
    inputs->mounter = m_services.mounter;
    inputs->store = m_store;
    inputs->listShare = m_services.listShare;
    if (m_hooks.cameraFolders) {
        const QHash<QString, QString> folders = m_hooks.cameraFolders();
        for (auto folder = folders.begin(); folder != folders.end(); ++folder)
            inputs->cameraFolders.emplace(folder.key(), folder.value());
    }
    kit::spawn(checkTask, QPointer(this), std::move(inputs));
}

// Lists the vault's files, compares them with the records, confirms what seems missing, and
// repairs the difference. The state machine is asked between the steps, so the repair starts and
// reports only while it is in the repairing state.
QCoro::Task<> ArchiveSession::checkTask(QPointer<ArchiveSession> self, std::shared_ptr<CheckInputs> inputs)
{
    const auto isCurrent = [&] { return self && self->m_generation.isCurrent(inputs->generation); };
    // The reference stays valid across all waits because inputs, held by this coroutine, shares
    // ownership of the library.
    kit::LibraryDatabase& database = inputs->library->database();
    try {
        QList<kit::Consistency::Listed> listed;
        if (inputs->root) {
            // A folder on a network volume is no empty mount point, as in the find.
            auto list = [root = *inputs->root, expectMount = inputs->expectMount, mounter = inputs->mounter,
                         token = inputs->token] {
                const bool mountRoot = expectMount && !kit::Vault::remountURL(root, *mounter);
                return kit::Consistency::listVaultFiles(root, mountRoot, token);
            };
            listed = co_await kit::offMain(std::move(list));
        } else if (inputs->store && inputs->listShare) {
            listed = co_await inputs->listShare(inputs->store);
        } else if (const auto* files = dynamic_cast<const kit::FileListing*>(inputs->store.get())) {
            listed = co_await kit::Consistency::listRemoteFiles(*files);
        } else {
            // Nothing to list: the check still ends, as failed, so that nothing waits on it.
            const char* const why = inputs->store
                ? QT_TR_NOOP("The vault's share gives no listing of its files; there is nothing to check.")
                : QT_TR_NOOP("The vault has not been reached; there is nothing to check.");
            if (isCurrent())
                self->failCheck(QString::fromUtf8(why), tr(why));
            co_return;
        }
        auto readRecords = [&database] { return database.allBackups(); };
        const QList<kit::Consistency::Record> records = co_await kit::offMain(std::move(readRecords));
        const kit::Consistency::Diff found = kit::Consistency::diff(listed, records);
        kit::Consistency::Diff confirmed = found;
        // Repair forgets records, so for a folder each missing file is looked for once more first.
        // If 5 seem missing and 3 stay so, 3 are forgotten and the log tells of 2 kept. A share
        // goes by its listing alone.
        if (inputs->root) {
            auto recheck = [found, root = *inputs->root, token = inputs->token] {
                return kit::Consistency::recheckMissing(found, root, token);
            };
            confirmed = co_await kit::offMain(std::move(recheck));
        }
        if (!isCurrent() || inputs->token.isCancelled())
            co_return;
        kit::appLog(QStringLiteral("Checked the vault: ")
                    + kit::countedLine(listed.size(), QStringLiteral("1 file"), QStringLiteral("%1 files"))
                    + QStringLiteral(", ") + QString::number(confirmed.added.size()) + QStringLiteral(" to add, ")
                    + QString::number(confirmed.missing.size()) + QStringLiteral(" to forget."));
        if (confirmed.missing.size() < found.missing.size())
            kit::appLog(kit::countedLine(found.missing.size() - confirmed.missing.size(),
                                         QStringLiteral("Kept 1 record whose file is not known to be gone."),
                                         QStringLiteral("Kept %1 records whose files are not known to be gone.")));
        if (confirmed.isEmpty()) {
            self->postInput(In::listedSame);
            co_return;
        }
        // The state is read directly after the input, so this relies on postInput having moved the
        // machine by the time it returns. Without the repairing state, no record is changed.
        self->postInput(In::listedDiff);
        if (!self || self->m_run->nodeName(Words::Domains::check) != Words::Check::repairing)
            co_return;

        auto readItems = [&database] { return database.allItems(); };
        QList<kit::CameraItem> items = co_await kit::offMain(std::move(readItems));
        // The reader fetches shot times from wherever the files are: the folder, or parts of files
        // on the share. A store of another type gets a reader that reports failure for each file,
        // so the repair can still run.
        kit::ShotTime::Reader reader;
        if (inputs->root)
            reader = kit::ShotTime::folderReader(*inputs->root);
        else if (const auto* share = dynamic_cast<const kit::RemoteStore*>(inputs->store.get()))
            reader = kit::ShotTime::remoteReader(share->rangedRead());
        else
            reader = [](QString, kit::Version) -> QCoro::Task<kit::ShotTime::Read> {
                co_return kit::ShotTime::Failed {};
            };
        const kit::Consistency::Repaired repaired =
            co_await kit::Consistency::repair(confirmed.added, confirmed.missing, database, std::move(items),
                                              inputs->cameraFolders, std::move(reader), inputs->token);
        if (!isCurrent() || self->m_run->nodeName(Words::Domains::check) != Words::Check::repairing)
            co_return;
        kit::appLog(QStringLiteral("Repaired the vault: matched ") + QString::number(repaired.matched)
                    + QStringLiteral(", imported ") + QString::number(repaired.imported) + QStringLiteral(", forgot ")
                    + QString::number(repaired.forgotten) + QLatin1Char('.'));
        self->postInput(In::repaired);
        if (!self)
            co_return;
        self->postInput(In::writeBack);
        // Completing the shot times changes records after the repair was already reported and its
        // write-back requested. Hence the change hook and a second write-back, which carries the
        // later values to the vault.
        if (inputs->root && !confirmed.added.isEmpty()) {
            co_await kit::Consistency::completeShotTimes(*inputs->root, database, inputs->token);
            if (!isCurrent())
                co_return;
            call(self->m_hooks.onChange);
            // The hook runs outside code that may destroy the session, so self is tested again.
            if (self)
                self->postInput(In::writeBack);
        }
    } catch (const kit::CancellationError&) {
        // The check was cancelled with its session: it ends without a word.
    } catch (const kit::Consistency::FolderGone&) {
        if (isCurrent()) {
            kit::appLog(QStringLiteral("The vault folder is gone; nothing was checked."));
            self->postInput(In::folderGone);
        }
    } catch (const std::exception& error) {
        // A refused password is no failure of the check: it takes the path that asks for the
        // password again, and the user sees no check error.
        if (isCurrent() && kit::Rclone::Failure::refusesSignIn(error)) {
            self->refuseSignIn();
        } else if (isCurrent()) {
            // The log keeps the detailed description; the Vault panel shows the user's sentence.
            self->failCheck(kit::errorText(error), userMessage(error));
        }
    }
}

// Takes two texts, the detailed one for the log and the one for the user. The failure is set
// before the input is posted, so whoever reacts to checkFailed finds the message ready.
void ArchiveSession::failCheck(const QString& line, const QString& shown)
{
    kit::appLog(QStringLiteral("Cannot check the vault:") + line);
    setFailure(shown);
    postInput(In::checkFailed);
}

} // namespace app
