#pragma once

#include "Brimstow/Runners/MachineRun.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Async/Generation.h"
#include "BrimstowKit/Library/Consistency.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Platform/SecretStore.h"
#include "BrimstowKit/Platform/VaultMounter.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Vault/LeaseGrant.h"
#include "BrimstowKit/Vault/VaultLease.h"
#include "BrimstowKit/Vault/VaultLocation.h"

#include "CameraMachine/Models/VaultAction.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace app {

// What the vault session needs of the computer: who takes the lease, how a network volume is
// mounted again, how a share's password is read and how a share is reached.
struct ArchiveServices {
    // This computer as the lease's taker (VaultLease::thisComputer, read off the main thread).
    kit::VaultLease::Holder holder;
    const kit::VaultMounter* mounter = &kit::VaultMounter::standard();
    // Reads the saved password of a share's keychain account. Blocking: called off the main thread.
    std::function<kit::SecretStore::Reading(const QString& account)> readPassword;
    // Signs into a share and answers its vault location, or none; a sign-in the server refuses is
    // thrown as the library's failure of that cause. Empty until the remote bridge is built: a
    // share is then never reached.
    std::function<QCoro::Task<std::shared_ptr<kit::VaultLocation>>(kit::RemoteConfig, QString)> connectShare;
    // Lists the media files of a vault on a share; empty until the remote bridge is built.
    std::function<QCoro::Task<QList<kit::Consistency::Listed>>(std::shared_ptr<kit::VaultLocation>)> listShare;
};

// The session of the vault in use: it performs the vault machine's actions (finding the vault,
// taking, renewing and giving back its lease, adopting and writing back its index, checking and
// repairing it) and reports each outcome to the machine as an input word. It decides nothing of
// its own and never throws after construction. Main thread only.
class ArchiveSession final : public QObject, public Archive {
    Q_OBJECT

public:
    // Who holds the vault's lease as far as the machine knows.
    struct Lease {
        enum class Kind { checking, mine, other };
        Kind kind = Kind::checking;
        kit::VaultLease other; // for Kind::other

        static Lease checking() { return {}; }
        static Lease mine() { return {Kind::mine, {}}; }
        static Lease otherOf(kit::VaultLease lease) { return {Kind::other, std::move(lease)}; }
        bool operator==(const Lease& that) const
        {
            return kind == that.kind && (kind != Kind::other || other == that.other);
        }
    };

    // Opens the working copy of the place's index in `copies` (blocking: off the main thread).
    // Throws when it cannot be opened.
    static std::shared_ptr<kit::VaultLibrary> openLibrary(const kit::AppDatabase::Place& place, const QString& copies);

    // The session over an opened working copy, which it sets read-only. Nothing is posted: the
    // model posts "找" once the session is installed.
    ArchiveSession(kit::AppDatabase::Place place, std::shared_ptr<kit::VaultLibrary> library,
                   std::shared_ptr<kit::AppDatabase> appDatabase, ArchiveServices services);
    ~ArchiveSession() override;

    // Archive
    void install(Hooks hooks) override { m_hooks = std::move(hooks); }
    std::shared_ptr<kit::VaultLibrary> library() const override { return m_library; }
    bool leaseIsOther() const override { return m_lease.kind == Lease::Kind::other; }
    QString holderName() const override { return leaseIsOther() ? m_lease.other.name : QString(); }
    bool isWritable() const override;
    bool isOnShare() const override;
    std::optional<QString> url() const override { return m_url; }
    std::optional<QString> cacheFolder() const override;
    std::shared_ptr<const kit::LeaseGrant> writeGrant() const override { return m_grant; }
    std::shared_ptr<kit::VaultStore> shareStore() const override;
    bool post(const QString& word) override;
    Health health() const override { return m_health; }
    // After the computer wakes: the hold's end is noticed first, then the minute.
    void wake() override;
    // Giving the lease back at the end blocks the main thread until it is done (quitting).
    void setWaitOnLeave(bool wait) override { m_waitOnLeave = wait; }

    const kit::AppDatabase::Place& place() const override { return m_place; }
    void setPlace(kit::AppDatabase::Place place) override;
    std::shared_ptr<kit::RemoteStore> remoteStore() const override;
    bool reachable() const override { return m_reachable; }
    const Lease& lease() const { return m_lease; }
    bool needsPassword() const override { return m_needsPassword; }
    void refuseSignIn() override;
    bool finding() const override { return m_finding; }
    bool missed() const override { return m_missed; }
    bool opening() const override { return !m_opened; }
    std::optional<QString> failure() const override { return m_failure; }
    bool hasStore() const { return m_store != nullptr; }

    // Where the vault is read and written: the found folder, else the reached share, else none.
    std::shared_ptr<kit::VaultLocation> location() const override;
    // The stored folder path, or the share's host, share and path joined with "/".
    QString locationText() const override;

    const std::optional<kit::VaultLease>& held() const { return m_held; }
    const std::shared_ptr<kit::LeaseGrant>& grant() const { return m_grant; }
    MachineRun<machine::VaultAction>& run() { return *m_run; }
    const std::string& nodeName(std::string_view domain) const { return m_run->nodeName(domain); }

signals:
    void urlChanged();
    void storeChanged();
    void reachableChanged();
    void leaseChanged();
    void healthChanged();
    void needsPasswordChanged();
    void findingChanged();
    void missedChanged();
    void failureChanged();

private:
    using Actions = std::vector<machine::VaultAction>;

    void react(const Actions& actions);
    void applyBefore(machine::VaultAction action);
    void publishState();
    void perform(machine::VaultAction action);

    // Each returns whether the value changed.
    bool setReachable(bool value);
    bool setLease(Lease value);
    void setFailure(std::optional<QString> value);
    void setNeedsPassword(bool value);
    void postInput(const char* word);
    bool isLeft() const;

    void takeHold(const std::optional<kit::VaultLease>& claimed);
    void armHoldEnd();
    void disarmHoldEnd();

    void acquireLease();
    void renewLease();
    void writeBack();
    void giveBackLease();
    void check();
    void cancelLeaseTask();
    void cancelWork();

    static QCoro::Task<> findTask(QPointer<ArchiveSession> self, std::uint64_t generation);
    static QCoro::Task<> takeTask(QPointer<ArchiveSession> self, std::shared_ptr<kit::VaultLocation> location,
                                  std::uint64_t generation, kit::CancellationToken token);
    static QCoro::Task<> renewTask(QPointer<ArchiveSession> self, std::shared_ptr<kit::VaultLocation> location,
                                   kit::VaultLease held, std::uint64_t generation, kit::CancellationToken token);
    struct CheckInputs;
    static QCoro::Task<> checkTask(QPointer<ArchiveSession> self, std::shared_ptr<CheckInputs> inputs);
    // Ends the check as failed: `line` goes to the log, `shown` is the failure the user reads.
    void failCheck(const QString& line, const QString& shown);
    static QCoro::Task<bool> stillHolds(QPointer<ArchiveSession> self, QString token,
                                        std::shared_ptr<kit::VaultLocation> location);

public:
    // The longest the main thread waits for the lease to be given back at quit.
    static constexpr std::chrono::seconds leaveWait {30};

    // Publishes the working copy into the vault under the guard and logs the outcome; never throws.
    // Without waitForLock it writes only while the writing lock is free (publishIfFree).
    static QCoro::Task<> writeIndexBack(std::shared_ptr<kit::VaultLibrary> library,
                                        std::shared_ptr<kit::VaultLocation> location,
                                        kit::VaultLibrary::StillHolds guard, bool waitForLock);
    // Writes the index back under leaseIsCurrent, then releases the lease. Once `givenUp` is set
    // (the quitting main thread stopped waiting) it writes nothing more and leaves the lease.
    static QCoro::Task<> giveBack(std::shared_ptr<kit::VaultLibrary> library,
                                  std::shared_ptr<kit::VaultLocation> location, kit::VaultLease lease, bool waitForLock,
                                  std::shared_ptr<const std::atomic<bool>> givenUp);
    // The guard of the write-back that gives the lease back: not given up, the lease is within its
    // hold time and still in the vault's lease file. Touches no session state.
    static QCoro::Task<bool> leaseIsCurrent(kit::VaultLease lease, std::shared_ptr<kit::VaultLocation> location,
                                            std::shared_ptr<const std::atomic<bool>> givenUp);

private:
    static void call(const std::function<void()>& hook)
    {
        if (hook)
            hook();
    }

    kit::AppDatabase::Place m_place;
    Hooks m_hooks;
    bool m_waitOnLeave = false;
    std::shared_ptr<kit::VaultLibrary> m_library;
    std::shared_ptr<kit::AppDatabase> m_appDatabase;
    ArchiveServices m_services;

    std::optional<QString> m_url;                 // the found vault folder, as the user chose it
    std::shared_ptr<kit::VaultLocation> m_folder; // a location at the folder's resolved root
    std::shared_ptr<kit::VaultLocation> m_store;
    bool m_reachable = false;
    Lease m_lease;
    Health m_health = Health::unknown;
    bool m_needsPassword = false;
    bool m_finding = false;
    bool m_missed = false;
    // The first opening has ended (opening()); a lease has been asked for in it.
    bool m_opened = false;
    bool m_askedLease = false;
    std::optional<QString> m_failure;

    std::unique_ptr<MachineRun<machine::VaultAction>> m_run;

    std::optional<kit::VaultLease> m_held;
    std::optional<kit::VaultLease> m_holder;
    std::optional<kit::VaultLease> m_claimed;
    std::shared_ptr<kit::CancellationSource> m_leaseTask;
    std::shared_ptr<kit::CancellationSource> m_work;
    kit::Generation m_generation;
    std::shared_ptr<kit::LeaseGrant> m_grant;
    std::optional<kit::Clock::TimerID> m_holdEnd;
};

} // namespace app
