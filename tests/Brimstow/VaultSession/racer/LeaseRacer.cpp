// One process of the lease race: a vault session on the vault folder, with a data folder of its
// own (its holder id and working copy), with the lease's live time shortened. The minute
// ticker is stood in for by a tick every renewal period. While the session is writable it adds a
// shot to its working copy every 100 ms, as the model's writers do, the grant checked just before;
// after every fifth it asks for a write-back and waits until the copy has nothing unwritten. It
// appends to its journal, one line each:
//   "<ms> write <holder id> <token> <key> <1 when the lease file carries the token, else 0>"
//   "<ms> published <holder id> <key>,<key>,..." (the working copy has nothing unwritten)
// Usage: LeaseRacer <vault folder> <data folder> <name> <journal file> <lease live seconds>
#include "Brimstow/VaultSession/ArchiveSession.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/VaultLease.h"

#include "CameraMachine/Models/VaultWords.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>
#include <utility>

namespace {

using In = machine::VaultWords::Inputs;

struct Racer {
    QString vault;
    QString data;
    QString name;
    QString journal;
    kit::VaultLease::HolderFile holder;
    std::unique_ptr<app::ArchiveSession> session;
    bool busy = false;
    int written = 0;
    int unpublished = 0; // shots added since the last publication
    bool writeBackAsked = false;
};

void note(const QString& journal, const QString& line)
{
    QFile file(journal);
    if (file.open(QIODevice::Append))
        file.write((QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char(' ') + line + QLatin1Char('\n'))
                       .toUtf8());
}

QCoro::Task<> publishedStep(Racer* racer);

// Adds shots in rounds of five, each round then written back and waited for.
QCoro::Task<> writeStep(Racer* racer)
{
    if (racer->busy || !racer->session->isWritable() || !racer->session->held())
        co_return;
    if (racer->unpublished >= 5) {
        if (!std::exchange(racer->writeBackAsked, true))
            racer->session->post(QString::fromUtf8(In::writeBack));
        co_await publishedStep(racer);
        co_return;
    }
    racer->busy = true;
    ++racer->unpublished;
    const QString key = racer->name + QLatin1Char('-') + QString::number(++racer->written);
    auto work = [library = racer->session->library(), grant = racer->session->grant(),
                 token = racer->session->held()->token, vault = racer->vault, journal = racer->journal,
                 id = racer->holder.id, key] {
        if (!grant || !grant->isValid())
            return;
        const std::optional<QByteArray> bytes = kit::FolderLocation(vault).readNow(kit::VaultLease::file);
        const bool carries = bytes && kit::VaultLease::decode(*bytes).token == token;
        note(journal,
             QStringLiteral("write ") + id + QLatin1Char(' ') + token + QLatin1Char(' ') + key
                 + (carries ? QStringLiteral(" 1") : QStringLiteral(" 0")));
        library->database().addImported(key, {}, 1, 1, {{kit::Version::still, key + QStringLiteral(".JPG"), 10}});
    };
    try {
        co_await kit::offMain(std::move(work));
    } catch (const std::exception& error) {
        note(racer->journal, QStringLiteral("error ") + QString::fromUtf8(error.what()));
    }
    racer->busy = false;
}

QCoro::Task<> publishedStep(Racer* racer)
{
    if (racer->busy || !racer->session->isWritable())
        co_return;
    racer->busy = true;
    auto work = [library = racer->session->library(), journal = racer->journal, id = racer->holder.id] {
        if (library->hasUnwrittenChanges())
            return false;
        QStringList keys;
        for (const kit::CameraItem& item : library->database().allItems())
            keys.append(item.key);
        note(journal, QStringLiteral("published ") + id + QLatin1Char(' ') + keys.join(QLatin1Char(',')));
        return true;
    };
    if (co_await kit::offMain(std::move(work))) {
        racer->unpublished = 0;
        racer->writeBackAsked = false;
    }
    racer->busy = false;
}

QCoro::Task<> start(Racer* racer)
{
    auto prepare = [data = racer->data, vault = racer->vault] {
        kit::VaultLease::HolderFile holder = kit::VaultLease::readOrMakeHolderID(data);
        const kit::AppDatabase::Place place = kit::AppDatabase::Folder {vault, std::nullopt, std::nullopt};
        return std::pair {std::move(holder), app::ArchiveSession::openLibrary(place, data + QStringLiteral("/copies"))};
    };
    auto [holder, library] = co_await kit::offMain(std::move(prepare));
    racer->holder = std::move(holder);
    app::ArchiveServices services;
    services.holder = {racer->holder.id, racer->name};
    racer->session = std::make_unique<app::ArchiveSession>(
        kit::AppDatabase::Folder {racer->vault, std::nullopt, std::nullopt}, library, nullptr, std::move(services));
    note(racer->journal, QStringLiteral("started ") + racer->holder.id);
    racer->session->post(QString::fromUtf8(In::find));

    auto* ticker = new QTimer(QCoreApplication::instance());
    QObject::connect(ticker, &QTimer::timeout, [racer] {
        racer->session->post(QString::fromUtf8(In::tick));
        // A write-back that found nothing to write, or was refused, is asked for again.
        racer->writeBackAsked = false;
    });
    ticker->start(std::chrono::milliseconds(kit::VaultLease::renewalPeriod()));
    auto* writer = new QTimer(QCoreApplication::instance());
    QObject::connect(writer, &QTimer::timeout, [racer] { kit::spawn(writeStep, racer); });
    writer->start(100);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 6)
        return 2;
    bool number = false;
    const int live = arguments[5].toInt(&number);
    if (!number)
        return 2;
    try {
        kit::VaultLease::setLiveFor(std::chrono::seconds(live));
    } catch (const std::exception&) {
        return 2;
    }
    Racer racer;
    racer.vault = arguments[1];
    racer.data = arguments[2];
    racer.name = arguments[3];
    racer.journal = arguments[4];
    kit::spawn(start, &racer);
    return kit::endProgram(application.exec(), std::chrono::seconds(10));
}
