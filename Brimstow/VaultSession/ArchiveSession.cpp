/*
 * Carries out the actions of the vault's state machine and turns the machine's nodes into the
 * values that the model and the views read. An input word goes to the run, which calls react with
 * the resulting actions; react first adjusts the hold and the grant, then publishes the nodes,
 * then starts the work and calls the hooks. The hold, the grant and the library's read-only flag
 * change together: promote opens writing and demote closes it. A timer at the hold's end posts the
 * expiry as an input, so a lapsed lease passes through the machine like other events.
 */
#include "Brimstow/VaultSession/ArchiveSession.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Vault/FolderLocation.h"

#include "CameraMachine/Models/VaultModel.h"
#include "CameraMachine/Models/VaultWords.h"

#include <QDateTime>
#include <QStringList>

#include <chrono>

namespace app {

namespace {

using machine::VaultAction;
using Words = machine::VaultWords;

// A share's place has no folder path; the static empty string gives the returned reference
// something that outlives the call.
const QString& folderPath(const kit::AppDatabase::Place& place)
{
    static const QString none;
    const auto* folder = std::get_if<kit::AppDatabase::Folder>(&place);
    return folder ? folder->path : none;
}

} // namespace

// The copy is found by a name derived from the place. A folder stored as "/a/b" or "/a/b/" opens
// the same copy, because copyNameOf adds the missing slash first.
std::shared_ptr<kit::VaultLibrary> ArchiveSession::openLibrary(const kit::AppDatabase::Place& place,
                                                               const QString& copies)
{
    kit::assertMayBlock();
    return kit::VaultLibrary::open(copyNameOf(place), copies);
}

ArchiveSession::ArchiveSession(kit::AppDatabase::Place place, std::shared_ptr<kit::VaultLibrary> library,
                               std::shared_ptr<kit::AppDatabase> appDatabase, ArchiveServices services)
    : m_place(std::move(place)), m_library(std::move(library)), m_appDatabase(std::move(appDatabase)),
      m_services(std::move(services))
{
    Q_ASSERT(kit::isMainThread());
    m_run = std::make_unique<MachineRun<VaultAction>>(machine::VaultModel::machine(), QStringLiteral("Vault"));
    // Promote lifts this once the lease is this computer's, and demote sets it again.
    m_library->setReadOnly(true);
    // Each is looked up once here: a machine without them stops the program.
    m_run->domainIndex(Words::Domains::place);
    m_run->domainIndex(Words::Domains::lease);
    m_run->domainIndex(Words::Domains::check);
    m_run->unlogged.insert(Words::Domains::leaseTask);
    // The run keeps the function below, so it captures a QPointer, which turns null with the
    // session's end; a later call then does nothing.
    QPointer<ArchiveSession> self(this);
    m_run->react = [self](const Actions& actions, machine::MachineState, machine::MachineState) {
        if (self)
            self->react(actions);
    };
}

ArchiveSession::~ArchiveSession()
{
    disarmHoldEnd();
    m_run->stop();
}

bool ArchiveSession::isOnShare() const
{
    return std::holds_alternative<kit::AppDatabase::Cloud>(m_place);
}

std::optional<QString> ArchiveSession::cacheFolder() const
{
    Q_ASSERT(kit::isMainThread());
    const auto* cloud = std::get_if<kit::AppDatabase::Cloud>(&m_place);
    if (!cloud)
        return std::nullopt;
    return cacheFolderOf(cloud->config);
}

bool ArchiveSession::post(const QString& word)
{
    return m_run->post(word.toStdString());
}

void ArchiveSession::postInput(const char* word)
{
    m_run->post(word);
}

bool ArchiveSession::isLeft() const
{
    return m_run->nodeName(Words::Domains::place) == Words::Place::left;
}

// Writing needs all of it at once: the vault answers, the lease is this computer's, its grant is
// neither revoked nor past the hold's end, and the vault has not been left.
bool ArchiveSession::isWritable() const
{
    return m_reachable && m_lease.kind == Lease::Kind::mine && m_grant && m_grant->isValid() && !isLeft();
}

// The cast gives null both when no store is set and when the store is another kind of location, so
// callers must be ready for none.
std::shared_ptr<kit::RemoteStore> ArchiveSession::remoteStore() const
{
    Q_ASSERT(kit::isMainThread());
    return std::dynamic_pointer_cast<kit::RemoteStore>(m_store);
}

std::shared_ptr<kit::VaultLocation> ArchiveSession::location() const
{
    Q_ASSERT(kit::isMainThread());
    if (m_folder)
        return m_folder;
    return m_store;
}

void ArchiveSession::setPlace(kit::AppDatabase::Place place)
{
    Q_ASSERT(kit::isMainThread());
    // Copy names are compared, not places: a newer bookmark or address may differ, but a place
    // with another working copy would no longer match m_library.
    Q_ASSERT(copyNameOf(place) == copyNameOf(m_place));
    m_place = std::move(place);
}

std::shared_ptr<kit::VaultStore> ArchiveSession::shareStore() const
{
    return remoteStore();
}

QString ArchiveSession::locationText() const
{
    Q_ASSERT(kit::isMainThread());
    // Empty parts are left out: host "nas", share "media" and an empty path give "nas/media",
    // without a trailing slash.
    if (const auto* cloud = std::get_if<kit::AppDatabase::Cloud>(&m_place)) {
        QStringList parts;
        for (const QString& part : {cloud->config.host, cloud->config.share, cloud->config.path})
            if (!part.isEmpty())
                parts.append(part);
        return parts.join(QLatin1Char('/'));
    }
    return folderPath(m_place);
}

void ArchiveSession::wake()
{
    // The machine may still count the lease as this computer's although the grant ran out during
    // the sleep. The expiry is posted ahead of the tick so that the minute's input does not come
    // before the news of the lapsed hold.
    if (m_run->nodeName(Words::Domains::lease) == Words::Lease::mine && !(m_grant && m_grant->isValid()))
        postInput(Words::Inputs::expired);
    postInput(Words::Inputs::tick);
}

// Writability depends on this value, hence onWritable. The call of onHealth is left to
// publishState, which uses the returned flag to gather several changes into one call.
bool ArchiveSession::setReachable(bool value)
{
    if (value == m_reachable)
        return false;
    m_reachable = value;
    emit reachableChanged();
    call(m_hooks.onWritable);
    return true;
}

bool ArchiveSession::setLease(Lease value)
{
    if (value == m_lease)
        return false;
    m_lease = std::move(value);
    emit leaseChanged();
    call(m_hooks.onWritable);
    return true;
}

void ArchiveSession::setFailure(std::optional<QString> value)
{
    m_failure = std::move(value);
    emit failureChanged();
}

// Calls onHealth itself, since this value is not among those publishState gathers.
void ArchiveSession::setNeedsPassword(bool value)
{
    if (m_needsPassword == value)
        return;
    m_needsPassword = value;
    emit needsPasswordChanged();
    call(m_hooks.onHealth);
}

// Three passes over one batch: applyBefore for all actions, then publishState, then perform for
// all. A listener that asks isWritable during the publishing thus finds the grant already made or
// withdrawn, and work starts only when the published values agree with the machine.
void ArchiveSession::react(const Actions& actions)
{
    const bool wasOpening = opening();
    for (const VaultAction action : actions)
        applyBefore(action);
    publishState();
    for (const VaultAction action : actions)
        perform(action);
    // After the actions: the model reads the library as the last of them left it.
    if (wasOpening && !opening())
        call(m_hooks.onOpened);
}

void ArchiveSession::publishState()
{
    const std::string& place = m_run->nodeName(Words::Domains::place);
    // A vault that was left keeps its last published values, which is why isWritable tests isLeft
    // separately.
    if (place == Words::Place::left)
        return;
    const bool finding = place == Words::Place::finding || place == Words::Place::refinding;
    if (finding != m_finding) {
        m_finding = finding;
        emit findingChanged();
    }
    // What the views show of the vault: one call of onHealth for all that changed here.
    bool shown = false;
    // Refinding counts as finding and as missed: a vault that was not found stays marked so while
    // it is looked for again.
    const bool missed = place == Words::Place::refinding || place == Words::Place::missed;
    if (missed != m_missed) {
        m_missed = missed;
        emit missedChanged();
        shown = true;
    }
    // The setter stands left of the || here and below; on the right it would be skipped once shown
    // is true.
    shown = setReachable(place == Words::Place::found) || shown;

    const std::string& lease = m_run->nodeName(Words::Domains::lease);
    if (lease == Words::Lease::mine)
        shown = setLease(Lease::mine()) || shown;
    else if (lease == Words::Lease::other) {
        // Without the holder's lease there is nothing to show as the other's, so the published
        // lease stays as it was.
        if (m_holder)
            shown = setLease(Lease::otherOf(*m_holder)) || shown;
    } else
        shown = setLease(Lease::checking()) || shown;

    const std::string& check = m_run->nodeName(Words::Domains::check);
    Health health = Health::unknown;
    if (check == Words::Check::checking)
        health = Health::checking;
    else if (check == Words::Check::repairing)
        health = Health::repairing;
    else if (check == Words::Check::consistent)
        health = Health::consistent;
    else if (check == Words::Check::failed)
        health = Health::failed;
    if (health != m_health) {
        m_health = health;
        emit healthChanged();
        shown = true;
    }
    if (shown)
        call(m_hooks.onHealth);

    // The first opening ends with the first check of a vault whose lease is this computer's, or
    // as soon as that cannot come: the vault is not found, another computer holds it, or the
    // lease asked for was not taken.
    const std::string& task = m_run->nodeName(Words::Domains::leaseTask);
    // Remembered across calls, because no lease task with the lease still at checking is also the
    // state before one was asked for. Only after an acquire does that pair mean the lease was not
    // taken.
    if (task == Words::LeaseTask::acquire)
        m_askedLease = true;
    const bool leaseRefused = m_askedLease && task == Words::LeaseTask::none && lease == Words::Lease::checking;
    if (missed || lease == Words::Lease::other || health == Health::consistent || health == Health::failed
        || leaseRefused)
        m_opened = true;
}

void ArchiveSession::applyBefore(VaultAction action)
{
    switch (action) {
    case VaultAction::drop:
        kit::appLog(QStringLiteral("The vault is not reachable."));
        if (m_store) {
            m_store.reset();
            emit storeChanged();
        }
        // A find is started with the generation current at that moment; advancing it lets a result
        // that comes late be told from a current one.
        m_generation.advance();
        cancelLeaseTask();
        m_leaseTask.reset();
        break;
    case VaultAction::retire:
        m_generation.advance();
        cancelLeaseTask();
        cancelWork();
        break;
    case VaultAction::promote:
        // The hold comes first because the grant is built from it; the library is opened for
        // writing last, when the grant exists.
        takeHold(m_claimed);
        m_grant = std::make_shared<kit::LeaseGrant>(m_held.value_or(kit::VaultLease {}));
        m_library->setReadOnly(false);
        break;
    case VaultAction::renewed:
        takeHold(m_claimed);
        // The existing grant is extended, not replaced, so file work that already holds it through
        // writeGrant keeps the same object.
        if (m_grant && m_held)
            m_grant->renewed(*m_held);
        break;
    case VaultAction::demote:
        m_held.reset();
        disarmHoldEnd();
        if (m_grant) {
            // Others may share this grant through writeGrant. Dropping the pointer alone would
            // tell them nothing, so it is revoked first.
            m_grant->revoke();
            m_grant.reset();
        }
        cancelWork();
        m_library->setReadOnly(true);
        break;
    default:
        break;
    }
}

void ArchiveSession::perform(VaultAction action)
{
    switch (action) {
    case VaultAction::find:
        // The task gets a QPointer instead of this, as the session may be destroyed while the task
        // is suspended.
        kit::spawn(findTask, QPointer(this), m_generation.current());
        break;
    case VaultAction::reached:
        kit::appLog(QStringLiteral("The vault is available at ") + locationText() + QLatin1Char('.'));
        call(m_hooks.onChange);
        break;
    case VaultAction::acquire:
        acquireLease();
        break;
    case VaultAction::renew:
        renewLease();
        break;
    case VaultAction::promote:
        kit::appLog(QStringLiteral("Holding the lease of the vault."));
        break;
    case VaultAction::close:
    case VaultAction::open:
    case VaultAction::refresh:
        call(m_hooks.onChange);
        break;
    case VaultAction::writeBack:
        writeBack();
        break;
    case VaultAction::giveBack:
        giveBackLease();
        break;
    case VaultAction::check:
        check();
        break;
    case VaultAction::ready:
        call(m_hooks.onReady);
        break;
    // The first four did their work in applyBefore, ahead of the publishing.
    case VaultAction::drop:
    case VaultAction::retire:
    case VaultAction::demote:
    case VaultAction::renewed:
    case VaultAction::repair: // the running check sees the check domain at "修复中" and repairs
        break;
    }
}

void ArchiveSession::cancelLeaseTask()
{
    if (m_leaseTask)
        m_leaseTask->cancel();
}

void ArchiveSession::cancelWork()
{
    if (m_work)
        m_work->cancel();
}

// The hold lasts VaultLease::holdFor after the lease's heartbeat; its end is noticed by a timer
// of its own, so that writing stops on time whatever the minute ticker does.
void ArchiveSession::takeHold(const std::optional<kit::VaultLease>& claimed)
{
    m_held = claimed;
    armHoldEnd();
}

void ArchiveSession::armHoldEnd()
{
    disarmHoldEnd();
    kit::Clock& clock = kit::Clock::current();
    // The heartbeat is a time of day, while the timer runs on the kit's clock, so the end is
    // turned into a remaining span. If holdFor were 60 s and the heartbeat 45 s old, 15 s would be
    // left. A hold already past, or none, gives 0, and the expiry is due at once.
    std::chrono::milliseconds left {0};
    if (m_held) {
        const QDateTime end = m_held->heartbeat.addSecs(kit::VaultLease::holdFor().count());
        left = std::chrono::milliseconds(std::max<qint64>(0, QDateTime::currentDateTimeUtc().msecsTo(end)));
    }
    QPointer<ArchiveSession> self(this);
    m_holdEnd = clock.arm(clock.now() + left, [self] {
        if (!self)
            return;
        // This timer has fired, so its id is forgotten before the input is posted; a demote that
        // follows then finds nothing to disarm.
        self->m_holdEnd.reset();
        self->postInput(Words::Inputs::expired);
    });
}

void ArchiveSession::disarmHoldEnd()
{
    if (m_holdEnd)
        kit::Clock::current().disarm(*m_holdEnd);
    m_holdEnd.reset();
}

} // namespace app
