/*
 * Decides where a shot's versions go in the vault. On the main thread it gathers the natural
 * paths, the paths already known and the uploads that claim names, then one hop off that thread
 * walks the candidate names, and the answer becomes a PathChoice back on the main thread. The
 * model or its vault can change during each wait, so the code compares the vault session before it
 * touches the model again. A shot that is skipped also gets a failure text and a log line.
 */
#include "Brimstow/Transfers/Placement.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/QueueStore.h"
#include "Brimstow/Transfers/FailureText.h"
#include "Brimstow/Values/CameraLabel.h"
#include "Brimstow/VaultSession/Archive.h"

#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Shots/CloudPlacement.h"
#include "BrimstowKit/Shots/StemChoice.h"
#include "BrimstowKit/Vault/Vault.h"

#include <QPointer>

#include <exception>

namespace app {

namespace {

// The root and path are taken by value because the coroutine can outlive the caller's strings;
// both then move into the probe.
QCoro::Task<kit::StemChoice::Occupant> folderOccupant(QString root, QString path)
{
    auto probe = [root = std::move(root), path = std::move(path)] {
        return kit::StemChoice::probeOccupant(path, root);
    };
    const kit::StemChoice::Occupant occupant = co_await kit::offMain(std::move(probe));
    co_return occupant;
}

// Stands in for the folder probe when the vault is on a share: each name is reported free on disk,
// so the records and the uploads decide alone.
QCoro::Task<kit::StemChoice::Occupant> nothingThere(QString)
{
    co_return kit::StemChoice::Occupant::none();
}

// The StemChoice answer, or the error text of a failed look-up.
struct Answer {
    std::optional<kit::StemChoice::Choice> choice;
    // Filled only when the walk threw; choice is then empty.
    QString error;
};

// The whole walk over the candidate names runs in one hop off the main thread: its look-ups and
// probes are done in place there (InlineWork), so a file costs one hop however many names it tries.
QCoro::Task<Answer> chooseStem(kit::CameraItem shot, kit::StemChoice::Paths natural, kit::StemChoice::Paths known,
                               std::shared_ptr<kit::VaultLibrary> library, QList<kit::AppDatabase::Upload> uploads,
                               QString root, bool onShare)
{
    // The walk owns copies of all it needs, so it reads nothing of the model while it is off the
    // main thread.
    auto walk = [shot = std::move(shot), natural = std::move(natural), known = std::move(known),
                 library = std::move(library), uploads = std::move(uploads), root = std::move(root),
                 onShare]() -> Answer {
        // A name counts as claimed by the index or by the listed uploads, so a file whose row is
        // not written yet still holds its name.
        kit::StemChoice::RecordsHook records = [library, uploads](const QString& stem) {
            return kit::CloudPlacement::stemRecords(stem, library->database(), uploads);
        };
        kit::StemChoice::OccupantHook occupant;
        if (onShare)
            occupant = nothingThere;
        else
            occupant = [root](QString path) { return folderOccupant(root, std::move(path)); };
        kit::ShotTime::Reader time = kit::ShotTime::folderReader(root);
        Answer answer;
        try {
            // Capturing by reference is enough here, because runInline returns the finished choice
            // before these locals go out of scope.
            auto choose = [&] { return kit::StemChoice::choose(shot, natural, known, records, occupant, time); };
            answer.choice = kit::runInline(choose);
        } catch (const std::exception& error) {
            // The error travels back as text, which lets the caller log it and answer cannotChoose
            // instead of throwing.
            answer.error = errorText(error);
        }
        return answer;
    };
    Answer answer = co_await kit::offMain(std::move(walk));
    co_return answer;
}

} // namespace

std::optional<QString> Placement::cameraFolderPath(const kit::ContentFile& file, const kit::CameraRecord& camera)
{
    try {
        return camera.vaultPath(kit::safePathComponents(file.path));
    } catch (const std::exception&) {
        // A refused camera path has no place; the download logs the version it skips for it.
        return std::nullopt;
    }
}

// A version whose camera path is refused is left out, so the map can be smaller than shot.files.
// With two files and one refused path it has one entry; with both refused it is empty.
std::map<kit::Version, QString> Placement::naturalPaths(const kit::CameraItem& shot, const kit::CameraRecord& camera)
{
    std::map<kit::Version, QString> paths;
    for (const auto& [version, file] : shot.files) {
        if (std::optional<QString> path = cameraFolderPath(file, camera))
            paths.emplace(version, std::move(*path));
    }
    return paths;
}

QCoro::Task<PathChoice> Placement::choosePaths(kit::CameraItem shot, kit::CameraRecord camera, Archive* vault,
                                               QString root, QList<kit::AppDatabase::Upload> named)
{
    Q_ASSERT(kit::isMainThread());
    QPointer<AppModel> model(&m_model);
    // The session number identifies the vault these paths are chosen for; a different number after
    // a wait means the answer belongs to a vault no longer open.
    const uint64_t generation = m_model.vaultSession();
    // After each wait: the model is gone, or the vault is no longer the open one.
    const auto replaced = [&model, generation] { return !model || model->vaultSession() != generation; };
    const std::map<kit::Version, QString> natural = naturalPaths(shot, camera);
    // Paths waiting in the model win over the shot's own record. If localPaths has a version at
    // a/1.jpg and waiting has it at a/2.jpg, known holds a/2.jpg; versions that are not waiting
    // keep their local path.
    std::map<kit::Version, QString> known = shot.localPaths;
    for (const auto& [version, path] : m_model.state().waiting.value(shot.id))
        known.insert_or_assign(version, path);
    // The vault pointer is used only before the first wait. The shared library pointer keeps the
    // index alive for the walk.
    const std::shared_ptr<kit::VaultLibrary> library = vault->library();
    const bool onShare = vault->isOnShare();
    // A file named before its row is in the index is another shot's as its row will say, not a
    // file no record claims that this shot could take for its own or be refused by.
    QList<kit::AppDatabase::Upload> uploads = std::move(named);
    if (onShare) {
        std::optional<QList<kit::AppDatabase::Upload>> pending = co_await m_model.queueStore().pendingUploads();
        if (replaced())
            co_return PathChoice {PathChoice::Kind::replaced, {}};
        // A read that failed gives no value and adds nothing; the rows passed in by the caller
        // still count.
        uploads += pending.value_or(QList<kit::AppDatabase::Upload> {});
    }
    // The shot and the natural paths are copied, not moved, because the log lines and the
    // comparison below still need them.
    const Answer answer = co_await chooseStem(shot, natural, known, library, std::move(uploads), root, onShare);
    if (replaced())
        co_return PathChoice {PathChoice::Kind::replaced, {}};
    const QString name = shot.name();
    // Shared by the answers that give the shot up. The user sees the same conflict text for each,
    // while the log line tells the cases apart.
    const auto skip = [&](const QString& line) {
        QHash<uint64_t, QString> failures = m_model.state().failures;
        failures.insert(shot.id, text(FailureText::conflict));
        m_model.setFailures(std::move(failures));
        kit::appLog(line);
        return PathChoice {PathChoice::Kind::skip, {}};
    };
    if (!answer.choice) {
        kit::appLog(QStringLiteral("Cannot choose where ") + name + QStringLiteral(" goes in the vault: ")
                    + answer.error);
        co_return PathChoice {PathChoice::Kind::cannotChoose, {}};
    }
    const kit::StemChoice::Choice& choice = *answer.choice;
    switch (choice.kind) {
    case kit::StemChoice::Choice::Kind::paths: {
        // The chosen paths are stored with a weak pointer to the vault they were chosen in, which
        // turns null when that vault object is destroyed.
        m_model.setChosenPath(shot.id,
                              std::make_shared<const ChosenPaths>(ChosenPaths {
                                  QPointer<QObject>(dynamic_cast<QObject*>(m_model.vault())), choice.paths}));
        // Logs one line per shot at most, for the first version that is not at its natural path or
        // has none. If the first of two versions is at its place and the second is not, the line
        // names the second's path. The break leaves this loop, not the switch.
        for (const auto& [version, path] : choice.paths) {
            const auto own = natural.find(version);
            if (own == natural.end() || own->second != path) {
                kit::appLog(name + QStringLiteral(" goes to ") + path
                            + QStringLiteral(": another photo holds its place."));
                break;
            }
        }
        co_return PathChoice {PathChoice::Kind::paths, choice.paths};
    }
    // An unclear probe may only mean that the whole vault has gone away. The root is checked
    // first, so that a lost vault gives unreachable and leaves no failure on the shot.
    case kit::StemChoice::Choice::Kind::unsure: {
        auto isVault = [root] { return kit::Vault::isVault(root); };
        const bool stillVault = co_await kit::offMain(std::move(isVault));
        if (replaced())
            co_return PathChoice {PathChoice::Kind::replaced, {}};
        if (!stillVault)
            co_return PathChoice {PathChoice::Kind::unreachable, {}};
        co_return skip(QStringLiteral("Skipped ") + name + QStringLiteral(": cannot tell what is at ") + choice.path
                       + QStringLiteral("."));
    }
    case kit::StemChoice::Choice::Kind::failed:
        co_return skip(QStringLiteral("Skipped ") + name + QStringLiteral(": ") + choice.path
                       + QStringLiteral(" holds its own file of another size, or another photo shares its name."));
    case kit::StemChoice::Choice::Kind::full:
        co_return skip(QStringLiteral("Skipped ") + name
                       + QStringLiteral(": other photos hold every name it could take."));
    // The shot is neither failed nor given a path: no failure text is set, only the log tells of
    // it.
    case kit::StemChoice::Choice::Kind::wait:
        kit::appLog(name
                    + QStringLiteral(" waits: an imported photo at its place may be it; the next card read tells."));
        co_return PathChoice {PathChoice::Kind::wait, {}};
    }
    // Reached only if the kind is none of the cases above, since each of them returns.
    co_return PathChoice {};
}

} // namespace app
