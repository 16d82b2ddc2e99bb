/*
 * Drives a wizard through server, login, share, folder and confirm, keeping the choice made on
 * each page and the answers of the SMB server to it. Slow work runs in static coroutines that hold
 * a QPointer to the model and, after each wait, check that their answer is still wanted: sign-ins
 * by a generation number, listings and the typed address by a cancellation token. A choice on an
 * early page clears what depends on it, so a new host or user drops the shares, the folders and
 * the sign-in. QML reads plain values derived from this state and reads them again on changed().
 */
#include "Brimstow/Settings/CloudSetupModel.h"

#include "Brimstow/Values/ByteCountText.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Remote/RemotePasswords.h"
#include "BrimstowKit/Remote/SMBBrowser.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include <pwd.h>
#include <unistd.h>

namespace app {

namespace {

constexpr double probeLimit = 3;   // seconds for each probe of port 445
constexpr double resolveLimit = 4; // seconds for resolving a found service
// The time the login page stays up with its successful result before signedIn() turns to the share
// page.
constexpr auto shareDelay = std::chrono::milliseconds(400);
// How many folders of one listing are checked at once.
constexpr int checksAtOnce = 8;
const QString smbService = QStringLiteral("_smb._tcp");

// Blanks and tabs off both ends; line breaks stay.
QString trimmed(const QString& value)
{
    qsizetype start = 0;
    qsizetype end = value.size();
    while (start < end && (value[start] == u' ' || value[start] == u'\t'))
        ++start;
    while (end > start && (value[end - 1] == u' ' || value[end - 1] == u'\t'))
        --end;
    return value.mid(start, end - start);
}

// The name of the effective user from the password database, or USER when there is no entry. The
// text is copied at once because getpwuid() returns storage that a later call may overwrite.
QString loginName()
{
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::fromLocal8Bit(qgetenv("USER"));
}

// The words QML compares with. An empty text means that nothing has been probed, which differs
// from "failed".
QString probeText(std::optional<CloudSetupModel::Probe> probe)
{
    if (!probe)
        return {};
    switch (*probe) {
    case CloudSetupModel::Probe::checking:
        return QStringLiteral("checking");
    case CloudSetupModel::Probe::ok:
        return QStringLiteral("ok");
    case CloudSetupModel::Probe::failed:
        return QStringLiteral("failed");
    }
    return {};
}

QString kindText(std::optional<CloudSetup::Kind> kind)
{
    if (!kind)
        return {};
    switch (*kind) {
    case CloudSetup::Kind::vault:
        return QStringLiteral("vault");
    case CloudSetup::Kind::empty:
        return QStringLiteral("empty");
    case CloudSetup::Kind::other:
        return QStringLiteral("other");
    case CloudSetup::Kind::unknown:
        return QStringLiteral("unknown");
    }
    return {};
}

// No kind means the check has not answered yet, and unknown means it could not tell; neither may
// be chosen. A folder with other contents may.
bool choosable(std::optional<CloudSetup::Kind> kind)
{
    return kind && *kind != CloudSetup::Kind::unknown;
}

QVariantMap folderValue(const CloudSetupModel::Folder& folder)
{
    return {{QStringLiteral("name"), folder.name},
            {QStringLiteral("kind"), kindText(folder.kind)},
            {QStringLiteral("openable"), folder.openable}};
}

QString joined(const QStringList& pieces)
{
    return pieces.join(QLatin1Char('/'));
}

} // namespace

// With a saved configuration the wizard opens on the last page and rebuilds the earlier ones from
// it, then probes the server and signs in by itself. Without one only the user name is filled in.
// A limit of 0 leaves the default cache size, and any other is cut to whole units of 2^30 bytes.
CloudSetupModel::CloudSetupModel(std::optional<kit::RemoteConfig> saved, uint64_t cacheLimit, Services services,
                                 QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_saved(std::move(saved))
{
    setUser(loginName());
    if (cacheLimit != 0)
        m_cacheGB = double(cacheLimit >> 30);
    observeSaving([this] { emit changed(); });
    if (!m_saved)
        return;
    // Host and user come before share and path, because both setters call clearShares() and would
    // wipe them.
    setHost(m_saved->host);
    setUser(m_saved->user);
    m_share = m_saved->share;
    // The last piece is the chosen folder and the ones before it are the way there: "a/b/c" gives
    // the crumbs a, b and the folder c. An empty path means that the top of the share itself was
    // chosen.
    const QStringList pieces = m_saved->path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    m_crumbs = pieces.mid(0, std::max<qsizetype>(0, pieces.size() - 1));
    m_folder = pieces.isEmpty() ? QString() : pieces.last();
    m_choseCurrent = pieces.isEmpty();
    m_step = Step::confirm;
    QString name = m_saved->host;
    // Makes the name match the one the browser finds, so that foundServers() does not list the
    // saved server a second time.
    name.remove(QStringLiteral(".local"));
    m_servers.append({name, m_saved->host, Probe::checking, std::nullopt});
    emit changed();
    kit::spawn(probeServer, QPointer(this), m_servers.first());
    // False keeps the wizard on the confirm page after a successful sign-in.
    signIn(false);
}

CloudSetupModel::~CloudSetupModel()
{
    // Answers still under way land on nothing; a listing is told to stop.
    if (m_folderTask)
        m_folderTask->cancel();
    if (m_manualTask)
        m_manualTask->cancel();
}

// Servers and the typed address.

void CloudSetupModel::startBrowsing()
{
    // A second call while a browser runs changes nothing, so its signal is connected once per
    // browser.
    if (m_browser || !m_services.makeBrowser)
        return;
    m_browser = m_services.makeBrowser(smbService);
    connect(m_browser.get(), &kit::ServiceBrowser::servicesChanged, this,
            [this] { foundServers(m_browser->services()); });
    // Takes what the browser already knows, without waiting for its next signal.
    foundServers(m_browser->services());
}

void CloudSetupModel::cancelBrowser()
{
    // The servers found so far stay listed, and startBrowsing() can make a new browser later.
    m_browser.reset();
}

// Only adds servers: one that vanishes from the network stays listed. Each batch is sorted by
// name, but new entries go after those of earlier batches, so rows already shown do not move.
void CloudSetupModel::foundServers(const QList<kit::ServiceBrowser::Service>& services)
{
    QList<kit::ServiceBrowser::Service> sorted = services;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const kit::ServiceBrowser::Service& service : sorted) {
        const bool listed = std::any_of(m_servers.cbegin(), m_servers.cend(),
                                        [&](const Server& server) { return server.name == service.name; });
        if (listed)
            continue;
        // The ".local" name asks for mDNS, which the system resolver may lack: the probe falls back
        // to the address Avahi resolves.
        const QString host = service.name.contains(QLatin1Char('.')) ? service.name : service.name + ".local";
        m_servers.append({service.name, host, Probe::checking, service});
        emit changed();
        kit::spawn(probeServer, QPointer(this), m_servers.last());
    }
}

// Static, with its arguments by value, so that the coroutine owns what it needs while it is
// suspended and the model may be destroyed meanwhile. The address is tried only if the name failed
// and the entry came from the browser; a server from the saved configuration has no service to
// resolve. If the address fails too, it is still the host that is reported.
QCoro::Task<> CloudSetupModel::probeServer(QPointer<CloudSetupModel> self, Server server)
{
    QString host = server.host;
    Probe probe = co_await kit::SMBBrowser::reachable(host, probeLimit) ? Probe::ok : Probe::failed;
    if (probe == Probe::failed && server.service) {
        if (const std::optional<QString> address =
                co_await kit::ServiceBrowser::resolve(*server.service, resolveLimit)) {
            host = *address;
            probe = co_await kit::SMBBrowser::reachable(host, probeLimit) ? Probe::ok : Probe::failed;
        }
    }
    if (self)
        self->applyServerProbe(server.name, host, probe);
}

void CloudSetupModel::applyServerProbe(const QString& name, const QString& host, Probe probe)
{
    // Looked up again by name, since the list may have grown during the probe and the coroutine
    // holds only a copy of the entry.
    const auto entry =
        std::find_if(m_servers.begin(), m_servers.end(), [&](const Server& server) { return server.name == name; });
    if (entry == m_servers.end())
        return;
    // A chosen server stays chosen when its address replaces its name.
    if (m_host == entry->host)
        setHost(host);
    entry->host = host;
    entry->probe = probe;
    emit changed();
}

// Each edit cancels the probe of the edit before it and makes the trimmed text the host at once,
// before it is known to be reachable. An extra blank at the end starts a new probe but leaves the
// host, and with it the sign-in, alone. Clearing the field leaves no host and no probe.
void CloudSetupModel::setManual(const QString& manual)
{
    if (manual == m_manual)
        return;
    m_manual = manual;
    if (m_manualTask)
        m_manualTask->cancel();
    m_manualTask.reset();
    const QString address = trimmed(manual);
    setHost(address);
    if (address.isEmpty()) {
        m_manualProbe.reset();
    } else {
        m_manualProbe = Probe::checking;
        m_manualTask = std::make_unique<kit::CancellationSource>();
        kit::spawn(probeManual, QPointer(this), address, m_manualTask->token());
    }
    emit changed();
}

QCoro::Task<> CloudSetupModel::probeManual(QPointer<CloudSetupModel> self, QString address,
                                           kit::CancellationToken token)
{
    // Probed only once the typing has paused.
    try {
        co_await kit::sleepFor(
            std::chrono::duration_cast<kit::BootTime::duration>(std::chrono::duration<double>(probeDelay)), token);
    } catch (const kit::CancellationError&) {
        co_return;
    }
    if (token.isCancelled())
        co_return;
    const bool ok = co_await kit::SMBBrowser::reachable(address, probeLimit);
    // Cancelling does not interrupt the probe itself, so its answer is dropped here when the text
    // has changed since.
    if (!self || token.isCancelled() || trimmed(self->m_manual) != address)
        co_return;
    self->m_manualProbe = ok ? Probe::ok : Probe::failed;
    emit self->changed();
}

// The credentials and the sign-in.

void CloudSetupModel::setHost(const QString& host)
{
    // Setting the same host again must keep the sign-in and the shares, so it returns before they
    // are cleared.
    if (host == m_host)
        return;
    // Stored before the password is requested, because the reader takes the account from the
    // current fields.
    m_host = host;
    clearShares();
    resetSignIn();
    requestSavedPassword();
    emit changed();
}

void CloudSetupModel::setUser(const QString& user)
{
    if (user == m_user)
        return;
    m_user = user;
    clearShares();
    resetSignIn();
    requestSavedPassword();
    emit changed();
}

void CloudSetupModel::setPassword(const QString& password)
{
    if (password == m_password)
        return;
    m_password = password;
    // The shares and folders stay, since they belong to the server and user, not to the password.
    // The saved password is not read again either.
    resetSignIn();
    emit changed();
}

void CloudSetupModel::setCacheGB(double gigabytes)
{
    if (gigabytes == m_cacheGB)
        return;
    m_cacheGB = gigabytes;
    emit changed();
}

QString CloudSetupModel::cacheLimitText() const
{
    // Whole GB of 2^30 bytes, as the vault keeps the limit.
    const double whole = std::clamp(std::floor(m_cacheGB), 0.0, double(std::numeric_limits<uint64_t>::max() >> 30));
    return byteCountText(uint64_t(whole) << 30);
}

void CloudSetupModel::resetSignIn()
{
    // Makes a sign-in under way outdated: signedIn() compares its own number with this one after
    // its waits and then ends without touching the model.
    ++m_signInGeneration;
    m_login.reset();
    m_loginRefused = false;
}

// Puts everything below the server back to its start and cancels a listing under way. It emits
// nothing, so the caller has to emit changed().
void CloudSetupModel::clearShares()
{
    if (m_folderTask)
        m_folderTask->cancel();
    m_folderTask.reset();
    m_shares.clear();
    m_share.clear();
    m_crumbs.clear();
    m_current.reset();
    m_folders.clear();
    m_folder.clear();
    m_choseCurrent = false;
}

void CloudSetupModel::requestSavedPassword()
{
    // One read at a time: the read under way reads again when the account changed while it ran.
    if (m_reading || !m_services.secrets)
        return;
    m_reading = true;
    kit::spawn(readSavedPassword, QPointer(this));
}

// Reads the saved password of the current account and repeats while the account differs from the
// one it read for. m_reading stays true through the repeats, which keeps requestSavedPassword()
// from starting a second reader.
QCoro::Task<> CloudSetupModel::readSavedPassword(QPointer<CloudSetupModel> self)
{
    while (self) {
        const QString account = self->remoteConfig().account();
        std::function<kit::SecretStore&()> secrets = self->m_services.secrets;
        // Captures copies and not the model, which may be destroyed while the read runs.
        auto read = [secrets, account] { return kit::RemotePasswords::load(secrets(), account); };
        const std::optional<QString> found = co_await kit::offMain(std::move(read));
        if (!self)
            co_return;
        if (self->remoteConfig().account() != account)
            continue;
        self->m_reading = false;
        // The list is emptied before the waiters are called, so one that registers again cannot
        // change the list being walked.
        for (const kit::Completion<bool>& waiter : std::exchange(self->m_readWaiters, {}))
            waiter.complete(true);
        if (found != self->m_savedPassword) {
            self->m_savedPassword = found;
            emit self->changed();
        }
        co_return;
    }
}

// True when no read is under way or it ended in time, false when the wait ran out. The timer lives
// in the coroutine's frame and goes away with it.
QCoro::Task<bool> CloudSetupModel::savedPasswordRead(QPointer<CloudSetupModel> self)
{
    if (!self || !self->m_reading)
        co_return true;
    // Whichever ends first, the read or the wait, answers; a slow read goes on by itself.
    const kit::OneShot<bool> answered;
    const auto completion = answered.completion();
    self->m_readWaiters.push_back(completion);
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer); // a coarse timer may end the wait 5 % early
    QObject::connect(&limit, &QTimer::timeout, &limit, [completion] { completion.complete(false); });
    limit.start(std::chrono::milliseconds(qint64(keyringWait * 1000)));
    co_return co_await answered.wait();
}

void CloudSetupModel::signIn(bool advance)
{
    // The new number outdates an earlier attempt, so when the button is pressed twice only the
    // last answer counts.
    const int64_t generation = ++m_signInGeneration;
    m_login = Probe::checking;
    m_loginRefused = false;
    emit changed();
    kit::spawn(signedIn, QPointer(this), advance, generation);
}

// Settles which password to use, signs in and stores the shares. With advance it then turns the
// page. A typed password wins and needs no keyring. The generation is compared again after each
// wait, because an edit of host, user or password outdates the attempt.
QCoro::Task<> CloudSetupModel::signedIn(QPointer<CloudSetupModel> self, bool advance, int64_t generation)
{
    if (!self || self->m_signInGeneration != generation)
        co_return;
    QString password = self->m_password;
    if (password.isEmpty()) {
        // Without a typed password: the saved one as the latest read of the keyring finds it,
        // waiting for that read no longer than the keyring wait, after which it counts as absent.
        const bool read = co_await savedPasswordRead(self);
        if (!self || self->m_signInGeneration != generation)
            co_return;
        // The read did not finish in time, so a password left from an earlier read may belong to
        // another account and must not be sent.
        if (!read && self->m_savedPassword) {
            self->m_savedPassword.reset();
            emit self->changed();
        }
        password = self->passwordToUse();
    }
    if (password.isEmpty()) {
        // A logon with no password is a refused logon the server counts against the account, so
        // none is tried. The sign-in the user asked for says what that refusal would say; the one
        // the wizard starts by itself ends quietly.
        if (advance)
            self->showSignInFailure(
                kit::SMBBrowser::SignInFailure(true, false, QStringLiteral("No password to sign in with.")));
        else
            self->m_login.reset();
        emit self->changed();
        co_return;
    }
    const QString host = self->m_host;
    const QString user = trimmed(self->m_user);
    try {
        QStringList shares = co_await kit::SMBBrowser::signIn(host, user, password);
        if (!self || self->m_signInGeneration != generation)
            co_return;
        self->m_shares = std::move(shares);
        self->m_login = Probe::ok;
        emit self->changed();
        // A share is already chosen when the wizard began from a saved configuration. Its folders
        // are loaded here, since the confirm page needs the kind of the chosen folder.
        if (!self->m_share.isEmpty() && !self->m_current)
            self->loadFolders();
    } catch (const std::exception& error) {
        // A failure of an outdated attempt is neither logged nor shown, as it would cover the
        // state of the newer one.
        if (!self || self->m_signInGeneration != generation)
            co_return;
        kit::appLog(QStringLiteral("SMB sign-in to ") + host + QStringLiteral(" failed: ") + kit::errorText(error));
        self->showSignInFailure(error);
        emit self->changed();
        co_return;
    }
    if (!advance)
        co_return;
    co_await kit::sleepFor(shareDelay);
    // The user may have changed page or edited the account during the delay; the wizard must not
    // jump forward then.
    if (self && self->m_step == Step::login && self->m_signInGeneration == generation)
        self->setStep(Step::share);
}

void CloudSetupModel::showSignInFailure(const std::exception& error)
{
    // Only a SignInFailure can say that the server refused the account. Other errors, such as a
    // lost connection, count as failed but not refused. The callers emit changed().
    const auto* failure = dynamic_cast<const kit::SMBBrowser::SignInFailure*>(&error);
    m_login = Probe::failed;
    m_loginRefused = failure && failure->refused;
    m_loginMessage = m_services.userMessage ? m_services.userMessage(error) : kit::errorText(error);
}

// The pages.

void CloudSetupModel::setStep(Step step)
{
    if (step == m_step)
        return;
    m_step = step;
    emit changed();
}

void CloudSetupModel::next()
{
    switch (m_step) {
    case Step::server:
        setStep(Step::login);
        break;
    case Step::login:
        signIn(true);
        break;
    case Step::share:
        setStep(Step::folder);
        // The listing may already be there from the sign-in or an earlier visit. It is loaded only
        // when no folder is current, which chooseShare() and clearShares() bring about.
        if (!m_current)
            loadFolders();
        break;
    case Step::folder:
        setStep(Step::confirm);
        break;
    case Step::confirm:
        break;
    }
}

bool CloudSetupModel::back()
{
    if (m_step == Step::server)
        return false;
    // Relies on the Step values counting up by one in page order.
    setStep(Step(int(m_step) - 1));
    return true;
}

void CloudSetupModel::go(int step)
{
    // The number comes from outside the enum, so it is checked before the cast. Reaching the
    // folder page this way needs the same loading as in next().
    if (step < int(Step::server) || step > int(Step::confirm))
        return;
    setStep(Step(step));
    if (m_step == Step::folder && !m_current)
        loadFolders();
}

// Derived values.

QString CloudSetupModel::path() const
{
    // With the crumbs a, b and the folder c this gives "a/b/c". It gives "a/b" both when the
    // current folder is chosen and when nothing is, so ask chosenKind() whether there is a choice.
    QStringList pieces = m_crumbs;
    if (!m_choseCurrent && !m_folder.isEmpty())
        pieces.append(m_folder);
    return joined(pieces);
}

kit::RemoteConfig CloudSetupModel::remoteConfig() const
{
    return {QStringLiteral("smb"), m_host, m_share, path(), trimmed(m_user)};
}

// The share without a folder. Listings and new folders pass their path separately, and
// madeFolder() compares this value so that another selected folder does not count as another
// place.
kit::RemoteConfig CloudSetupModel::topOfShare() const
{
    kit::RemoteConfig config = remoteConfig();
    config.path.clear();
    return config;
}

QString CloudSetupModel::passwordToUse() const
{
    if (!m_password.isEmpty())
        return m_password;
    return m_savedPassword.value_or(QString());
}

// Nothing while the folder's check is under way, when no folder is chosen, or when the chosen name
// is not in the listing. A saved folder that no longer exists therefore cannot be confirmed.
std::optional<CloudSetup::Kind> CloudSetupModel::chosenKind() const
{
    if (m_choseCurrent)
        return m_current ? m_current->kind : std::nullopt;
    for (const Folder& entry : m_folders) {
        if (entry.name == m_folder)
            return entry.kind;
    }
    return std::nullopt;
}

std::optional<CloudSetupModel::Probe> CloudSetupModel::hostProbe() const
{
    // The typed address is asked first, so its own probe counts even when a listed server has the
    // same host.
    if (m_host == trimmed(m_manual))
        return m_manualProbe;
    for (const Server& server : m_servers) {
        if (server.host == m_host)
            return server.probe;
    }
    return std::nullopt;
}

// The condition each page sets for going on. On the login page a failed attempt does not block, so
// the user can try again, but a running one does.
bool CloudSetupModel::canContinue() const
{
    switch (m_step) {
    case Step::server:
        return hostProbe() == Probe::ok;
    case Step::login:
        return !m_user.isEmpty() && (!m_password.isEmpty() || m_savedPassword) && m_login != Probe::checking;
    case Step::share:
        // Only a share the server listed: a saved one is offered again once the sign-in lists it.
        return !m_share.isEmpty() && m_shares.contains(m_share);
    case Step::folder:
        return choosable(chosenKind());
    case Step::confirm:
        return m_login == Probe::ok && choosable(chosenKind()) && !saving();
    }
    return false;
}

// Share and folders.

void CloudSetupModel::chooseShare(const QString& name)
{
    if (name == m_share)
        return;
    m_share = name;
    m_crumbs.clear();
    m_folder.clear();
    m_choseCurrent = false;
    m_current.reset();
    m_folders.clear();
    emit changed();
}

void CloudSetupModel::loadFolders()
{
    if (m_folderTask)
        m_folderTask->cancel();
    // A new source for each listing: the old token stays cancelled, so late answers for the
    // previous folder cannot reach the new list. m_folder is kept on purpose, which lets a saved
    // choice find its row again once the listing arrives.
    m_folderTask = std::make_unique<kit::CancellationSource>();
    m_current = Folder {m_crumbs.isEmpty() ? m_share : m_crumbs.last(), std::nullopt, false};
    m_folders.clear();
    emit changed();
    kit::spawn(listFolders, QPointer(this), topOfShare(), passwordToUse(), joined(m_crumbs), m_folderTask->token());
}

// Shows the names first, without kinds, and then has each folder checked. If the listing fails,
// the current folder becomes unknown and the list stays empty, so nothing can be chosen.
QCoro::Task<> CloudSetupModel::listFolders(QPointer<CloudSetupModel> self, kit::RemoteConfig location, QString password,
                                           QString path, kit::CancellationToken token)
{
    QStringList names;
    try {
        names = co_await kit::SMBBrowser::folders(location, password, path);
    } catch (const std::exception&) {
        if (self && !token.isCancelled() && self->m_current) {
            self->m_current->kind = Kind::unknown;
            emit self->changed();
        }
        co_return;
    }
    if (!self || token.isCancelled())
        co_return;
    auto jobs = std::make_shared<QList<std::pair<QString, QString>>>();
    // The folder being shown is checked as well and comes first; its empty name tells it from the
    // rows. For the path "a/b" a row "c" adds the job {"c", "a/b/c"}.
    jobs->append({QString(), path});
    for (const QString& name : std::as_const(names)) {
        self->m_folders.append({name, std::nullopt, false});
        jobs->append({name, path.isEmpty() ? name : path + QLatin1Char('/') + name});
    }
    emit self->changed();
    // Each checker takes the next job when its answer is in, so at most this many run at once.
    for (int i = 0; i < std::min<qsizetype>(checksAtOnce, jobs->size()); ++i)
        kit::spawn(checkFolders, self, location, password, jobs, token);
}

QCoro::Task<> CloudSetupModel::checkFolders(QPointer<CloudSetupModel> self, kit::RemoteConfig location,
                                            QString password, std::shared_ptr<QList<std::pair<QString, QString>>> jobs,
                                            kit::CancellationToken token)
{
    // The checkers share one list. No wait lies between the test for empty and takeFirst(), so on
    // one thread two of them cannot take the same job.
    while (!jobs->isEmpty() && !token.isCancelled()) {
        const auto [name, full] = jobs->takeFirst();
        kit::RemoteConfig folder = location;
        folder.path = full;
        const std::optional<kit::SMBBrowser::Contents> contents = co_await kit::SMBBrowser::contents(folder, password);
        if (!self || token.isCancelled())
            co_return;
        // Stays unknown when the contents could not be read, which makes the folder neither
        // choosable nor openable.
        Kind kind = Kind::unknown;
        if (contents)
            kind = *contents == kit::SMBBrowser::Contents::vault ? Kind::vault
                : *contents == kit::SMBBrowser::Contents::empty  ? Kind::empty
                                                                 : Kind::other;
        if (name.isEmpty()) {
            if (self->m_current)
                self->m_current->kind = kind;
        } else {
            for (Folder& entry : self->m_folders) {
                if (entry.name == name) {
                    entry.kind = kind;
                    // An empty folder can be chosen, but there is nothing inside it to open.
                    entry.openable = kind == Kind::vault || kind == Kind::other;
                    break;
                }
            }
        }
        emit self->changed();
    }
}

void CloudSetupModel::open(const QString& name)
{
    m_crumbs.append(name);
    // The old choice named a row of the folder being left, so it is dropped before the new
    // listing.
    m_folder.clear();
    m_choseCurrent = false;
    loadFolders();
}

void CloudSetupModel::goUp(int count)
{
    // The count is the number of crumbs to keep: from a, b, c a count of 1 leads to a, and 0 to
    // the top of the share. A count of 3 is where the user already is, so nothing is loaded again.
    if (count < 0 || count >= m_crumbs.size())
        return;
    m_crumbs = m_crumbs.mid(0, count);
    m_folder.clear();
    m_choseCurrent = false;
    loadFolders();
}

void CloudSetupModel::choose(const QString& name)
{
    for (const Folder& entry : std::as_const(m_folders)) {
        if (entry.name != name)
            continue;
        // A row whose check is pending or failed is ignored, and the earlier choice stays.
        if (choosable(entry.kind)) {
            m_folder = name;
            m_choseCurrent = false;
            emit changed();
        }
        return;
    }
}

void CloudSetupModel::chooseCurrent()
{
    if (!m_current || !choosable(m_current->kind))
        return;
    // m_folder and m_choseCurrent exclude each other; a name left here would still look selected.
    m_folder.clear();
    m_choseCurrent = true;
    emit changed();
}

// Counts from 2 until a name is free: with "New Folder" and "New Folder 2" taken it gives "New
// Folder 3". The list is finite, so the loop ends.
QString CloudSetupModel::newFolderName(const QList<Folder>& taken)
{
    auto listed = [&](const QString& name) {
        return std::any_of(taken.cbegin(), taken.cend(), [&](const Folder& entry) { return entry.name == name; });
    };
    QString name = tr("New Folder");
    for (int n = 2; listed(name); ++n)
        //: the name of a new folder when "New Folder" is taken; the number stays in plain digits
        name = tr("New Folder %1").arg(n);
    return name;
}

void CloudSetupModel::newFolder()
{
    // Parent and place are fixed now, because the user may move to another folder before the
    // server answers.
    const QString parent = joined(m_crumbs);
    const QString place = m_share + QLatin1Char('/') + parent;
    const QString name = newFolderName(m_folders);
    const QString full = parent.isEmpty() ? name : parent + QLatin1Char('/') + name;
    kit::spawn(madeFolder, QPointer(this), topOfShare(), passwordToUse(), name, full, place);
}

QCoro::Task<> CloudSetupModel::madeFolder(QPointer<CloudSetupModel> self, kit::RemoteConfig location, QString password,
                                          QString name, QString full, QString place)
{
    try {
        co_await kit::SMBBrowser::makeFolder(location, password, full);
    } catch (const std::exception& error) {
        // The failure goes to the log only; the model and its listing stay as they were.
        kit::appLog(QStringLiteral("Cannot make ") + name + QStringLiteral(" on the share: ") + kit::errorText(error));
        co_return;
    }
    // The answer belongs to the folder shown only on the same server, user and share.
    if (!self || self->topOfShare() != location || self->m_share + QLatin1Char('/') + joined(self->m_crumbs) != place)
        co_return;
    // A listing that was loaded meanwhile may already contain the new folder, and a second row
    // with the same name must not appear.
    const bool listed = std::any_of(self->m_folders.cbegin(), self->m_folders.cend(),
                                    [&](const Folder& entry) { return entry.name == name; });
    if (listed)
        co_return;
    // Entered as empty without a check, since it was just made. This kind is also what lets
    // choose() accept it on the next line.
    self->m_folders.append({name, Kind::empty, false});
    self->choose(name);
    emit self->changed();
}

bool CloudSetupModel::isSaved(const QString& name) const
{
    // An empty name stands for the current folder itself, as it does in the jobs of
    // checkFolders().
    return isSaved(name.isEmpty() ? std::nullopt : std::optional<QString>(name));
}

bool CloudSetupModel::isSaved(const std::optional<QString>& name) const
{
    // Host and share must match before the paths are compared; the user plays no part. With the
    // saved path "a/b", the crumb a and the name b match.
    if (!m_saved || m_saved->host != m_host || m_saved->share != m_share)
        return false;
    QStringList pieces = m_crumbs;
    if (name)
        pieces.append(*name);
    return m_saved->path == joined(pieces);
}

// What QML reads.

QVariantList CloudSetupModel::serversValue() const
{
    QVariantList values;
    for (const Server& server : m_servers)
        values.append(QVariantMap {{QStringLiteral("name"), server.name},
                                   {QStringLiteral("host"), server.host},
                                   {QStringLiteral("probe"), probeText(server.probe)}});
    return values;
}

QString CloudSetupModel::manualProbeValue() const
{
    return probeText(m_manualProbe);
}

QString CloudSetupModel::loginValue() const
{
    return probeText(m_login);
}

QVariant CloudSetupModel::currentValue() const
{
    // An invalid QVariant reaches QML as undefined, which tells it that no folder has been loaded
    // yet.
    return m_current ? QVariant(folderValue(*m_current)) : QVariant();
}

QVariantList CloudSetupModel::foldersValue() const
{
    QVariantList values;
    for (const Folder& folder : m_folders)
        values.append(folderValue(folder));
    return values;
}

QString CloudSetupModel::chosenKindValue() const
{
    return kindText(chosenKind());
}

QString CloudSetupModel::hostProbeValue() const
{
    return probeText(hostProbe());
}

} // namespace app
