#pragma once

// What the application's QML tests build their models from (import BrimstowTest): a model over
// the model tests' fakes in a given state, or over real vault sessions, with the folders a test
// chooses from, and screenshots written where $BRIMSTOW_SCREENSHOTS says (under Xvfb). The state
// "tiles" holds shots of every kind of status mark, and a stand-in for the thumbnails' image
// provider answers the tiles' pictures.

#include "Brimstow/Gallery/ThumbnailCache.h"
#include "Brimstow/Gallery/TileValues.h"
#include "Brimstow/Map/TileSource.h"
#include "Brimstow/Model/ModelFakes.h"
#include "Brimstow/Model/Shots.h"
#include "Brimstow/Preview/VideoPlayback.h"
#include "Brimstow/Runners/SystemPermissions.h"
#include "Brimstow/Settings/CloudSetupModel.h"
#include "Brimstow/Shell/AboutModel.h"
#include "Brimstow/Shell/LanguageChoice.h"
#include "Brimstow/Shell/ShellSettings.h"

#include "Brimstow/Shell/SystemWorkflows.h"
#include "Brimstow/VaultSession/ArchiveSession.h"
#include "BrimstowKit/Async/SettingsWriter.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Platform/FakeNotificationService.h"
#include "BrimstowKit/Platform/FakeWiFiNetwork.h"
#include "BrimstowKit/Shots/XMPSidecar.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Video/VideoLoader.h"

#include "CameraMachine/Models/CameraWords.h"

#include "support/RunTask.h"
#include "support/TileServer.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMetaMethod>
#include <QMimeData>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QuickTestWorld : public QObject {
    struct Leftovers {
        ~Leftovers()
        {
            kit::BlockingAllowed blocking;
            about.reset();
            language.reset();
            settings.reset();
            model.reset();
            world.reset();
        }
        std::unique_ptr<modeltest::ModelWorld> world;
        std::unique_ptr<app::AppModel> model;
        std::unique_ptr<app::ShellSettings> settings;
        std::unique_ptr<app::AboutModel> about;
        std::unique_ptr<app::LanguageChoice> language;
    };

    Q_OBJECT
    Q_PROPERTY(QString folder READ folder CONSTANT)

public:
    // The model outlives the world until the next test makes its own (or the run ends): the views
    // a test made over it are destroyed with the world, and would otherwise see it go first.
    ~QuickTestWorld() override
    {
        // The shell's settings writes go to this world's folder, which goes with the world.
        if (m_settings) {
            kit::BlockingAllowed blocking;
            runTask([this] { return m_settings->written(); });
        }
        if (m_path)
            qputenv("PATH", *m_path);
        auto left = std::make_unique<Leftovers>();
        left->model = std::move(m_model);
        left->world = std::move(m_world);
        left->settings = std::move(m_settings);
        left->about = std::move(m_about);
        left->language = std::move(m_language);
        leftovers().push_back(std::move(left));
    }

    QString folder() const { return m_folders.path(); }

    // The model the last world made, while it lives: the one whose shots the thumbnail provider
    // shows.
    static app::AppModel* current() { return latest().data(); }

    // Deletes the models of the worlds gone; the test run's end calls it.
    static void clearLeftovers() { std::exchange(leftovers(), {}).clear(); }

    // The model in a state: "noVault", "emptyVault", "withShots", "manyShots" (3,000 shots over 60
    // days of 30 to 70 each, newest on 1 May 2024), "tiles", "unreachable", "realSessions" (no
    // vault yet; a chosen folder opens a real vault session), "noBluetooth" (an empty vault on a
    // computer without Bluetooth, paired by the real pairing runner), or "systemPermissions" (an
    // empty vault whose permissions are the system's over the fake Bluetooth adapter and
    // notification server, the local network answering the probe).
    Q_INVOKABLE app::AppModel* make(const QString& state)
    {
        clearLeftovers();
        kit::BlockingAllowed blocking;
        m_world = std::make_unique<modeltest::ModelWorld>();
        m_world->withVault = state != QStringLiteral("noVault") && state != QStringLiteral("realSessions");
        if (state == QStringLiteral("withShots")) {
            for (const char* key : {"A", "B", "C"}) {
                const QString name = QString::fromLatin1(key);
                m_world->index().addImported(name, QString(), modeltest::wallClock(2024, 5, 1),
                                             modeltest::wallClock(2024, 5, 1),
                                             {{kit::Version::still, name + QStringLiteral(".JPG"), 5}});
                m_world->index().recordBackup(name, kit::Version::still, name + QStringLiteral(".JPG"), 5);
            }
        }
        if (state == QStringLiteral("manyShots")) {
            m_world->index().transaction([this] {
                int made = 0;
                for (int day = 0; day < 60; ++day) {
                    const int count = day == 59 ? 3000 - made : 30 + (day * 17) % 41;
                    addDay(QDate(2024, 5, 1).addDays(-day), QStringLiteral("S"), made, count);
                    made += count;
                }
            });
        }
        if (state == QStringLiteral("tiles"))
            addTileShots();
        app::AppServices services = m_world->services();
        // The share wizard with no keyring and no servers nearby: addresses are typed.
        services.makeCloudSetup = [](std::optional<kit::RemoteConfig> config, uint64_t cacheLimit) {
            return std::unique_ptr<app::CloudSetup>(std::make_unique<app::CloudSetupModel>(
                std::move(config), cacheLimit, app::CloudSetupModel::Services {}));
        };
        if (state == QStringLiteral("noBluetooth")) {
            m_world->central.powerNow = kit::BluetoothPower::unsupported;
            services.makePairingFlow = [this](app::AppModel& model) {
                return app::makePairingRunner(model, m_world->central);
            };
        }
        if (state == QStringLiteral("systemPermissions")) {
            services.makePermissions = [this](app::AppModel&, bool localNetworkAsked) {
                app::PermissionsRunner::Services system;
                system.central = &m_world->central;
                m_notifications = std::make_shared<kit::FakeNotificationService>();
                m_notifications->silent = !m_notificationServer;
                system.notifications = m_notifications;
                system.wifi = std::make_shared<kit::FakeWiFiNetwork>();
                system.probe = [] { return machine::PermissionsWords::Inputs::probeSent; };
                system.markLocalNetworkAsked = [] {};
                return std::make_unique<app::SystemPermissions>(std::move(system), localNetworkAsked);
            };
        }
        if (state == QStringLiteral("realSessions")) {
            const QString copies = m_world->dir.filePath(QStringLiteral("copies"));
            services.makeArchive = [copies](kit::AppDatabase::Place place, std::shared_ptr<kit::AppDatabase> database) {
                return realSession(copies, std::move(place), std::move(database));
            };
        }
        if (!ran([&] { m_model = runTask([&] { return app::AppModel::make(std::move(services)); }); }))
            return nullptr;
        if (state == QStringLiteral("unreachable") && m_world->archive) {
            m_world->archive->answers = false;
            m_world->archive->notFound = true;
        }
        if (state == QStringLiteral("tiles") && m_world->archive)
            m_world->archive->folder = vaultFolder();
        // As the application does: the fly-in takes its picture from the decoded thumbnails.
        m_model->flightGeometry().largestCached = [](uint64_t id) {
            return app::ThumbnailCache::shared().largestCached(id);
        };
        // The world owns it: a QObject handed to QML without a parent would be the engine's.
        QQmlEngine::setObjectOwnership(m_model.get(), QQmlEngine::CppOwnership);
        latest() = m_model.get();
        return m_model.get();
    }

    // The About window's model over the shell's settings in this world's folder, as a first start
    // leaves them.
    Q_INVOKABLE app::AboutModel* about()
    {
        m_about = std::make_unique<app::AboutModel>(shellSettings());
        QQmlEngine::setObjectOwnership(m_about.get(), QQmlEngine::CppOwnership);
        return m_about.get();
    }

    // The language picker over the shell's settings in this world's folder, with `stored` as the
    // settings' language list (none: the key absent); its restarts are counted in `relaunches`.
    Q_INVOKABLE app::LanguageChoice* language(const QStringList& stored = {})
    {
        if (!stored.isEmpty()) {
            kit::BlockingAllowed blocking;
            QSettings(shellSettingsFile(), QSettings::IniFormat).setValue(app::AppLanguage::settingsKey, stored);
        }
        m_language = std::make_unique<app::LanguageChoice>(shellSettings(), [this] { ++m_relaunches; });
        QQmlEngine::setObjectOwnership(m_language.get(), QQmlEngine::CppOwnership);
        return m_language.get();
    }
    Q_INVOKABLE int relaunches() const { return m_relaunches; }
    // The language list in the shell's settings file as another process reads it: empty when the
    // key is absent.
    Q_INVOKABLE QString storedLanguages() const
    {
        QFile file(shellSettingsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith(app::AppLanguage::settingsKey.toUtf8() + '='))
                return QString::fromUtf8(line.mid(app::AppLanguage::settingsKey.size() + 1));
        return {};
    }

    // Gives the shot "A" of a "withShots" world its still file in a vault folder, a picture of
    // width × height pixels; answers the shot's id as text.
    Q_INVOKABLE QString pictureOfA(int width, int height)
    {
        inVaultFolder(QStringLiteral("A.JPG"), width, height);
        return QString::number(kit::CameraItem::idFor(QStringLiteral("A")));
    }

    // Puts a file named `fileName` into the vault's folder (made the vault's folder on first use):
    // a red JPEG of width × height pixels, or, with no size, a text that is no picture. Answers
    // its path.
    Q_INVOKABLE QString inVaultFolder(const QString& fileName, int width, int height)
    {
        kit::BlockingAllowed blocking;
        const QString vault = reachVault();
        const QString path = vault + QLatin1Char('/') + fileName;
        if (width > 0 && height > 0) {
            QImage picture(width, height, QImage::Format_RGB32);
            picture.fill(Qt::red);
            picture.save(path, "JPEG");
        } else {
            QFile text(path);
            if (text.open(QIODevice::WriteOnly))
                text.write("not a picture");
        }
        return path;
    }

    // The window's zoom commands: "in", "out" or "default".
    Q_INVOKABLE void zoomCommand(const QString& command)
    {
        if (command == QStringLiteral("in"))
            m_model->zoomIn();
        else if (command == QStringLiteral("out"))
            m_model->zoomOut();
        else
            m_model->defaultSize();
    }

    // The shots (decimal ids) waiting for the confirmation of their deletion from the library.
    Q_INVOKABLE QStringList pendingDeletion() const
    {
        QStringList ids;
        for (const uint64_t id : m_model->state().pendingItemDeletion.value_or(app::ItemIDs()))
            ids.append(QString::number(id));
        return ids;
    }

    // The files the file manager was last asked to show; empty when it was asked for none.
    Q_INVOKABLE QStringList revealed() const
    {
        return m_world->files && !m_world->files->revealed.isEmpty() ? m_world->files->revealed.last() : QStringList();
    }

    // What the clipboard holds: its text, and the files of its file list.
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE QStringList clipboardFiles() const
    {
        QStringList files;
        if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
            for (const QUrl& url : data->urls())
                files.append(url.toLocalFile());
        }
        return files;
    }

    // The vault's folder is reached, so that every shot's file has a path for its tile to ask a
    // picture of (the stand-in pictures answer without the file); answers the folder.
    Q_INVOKABLE QString reachVault()
    {
        kit::BlockingAllowed blocking;
        const QString vault = m_world->dir.filePath(QStringLiteral("vault"));
        QDir().mkpath(vault);
        m_world->archive->folder = vault;
        return vault;
    }

    // Makes the folder (and its parents) below `folder`; answers its path.
    Q_INVOKABLE QString makeFolder(const QString& relative)
    {
        const QString path = m_folders.filePath(relative);
        QDir().mkpath(path);
        return path;
    }

    // Writes a JPEG of a picture of width × height pixels at `path` (its folders made), whatever
    // the name says; answers whether it could.
    Q_INVOKABLE bool writePicture(const QString& path, int width, int height) const
    {
        kit::BlockingAllowed blocking;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        return picture.save(path, "JPEG");
    }

    static bool runTool(const QString& program, const QStringList& arguments)
    {
        kit::BlockingAllowed blocking;
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    // Writes a JPEG of 300 × 200 pixels at `path` and tags it with exiftool's arguments
    // ("-FNumber=2.8"); answers whether both worked.
    Q_INVOKABLE bool writeTaggedPhoto(const QString& path, const QStringList& tags) const
    {
        if (!writePicture(path, 300, 200))
            return false;
        return runTool(QStringLiteral("exiftool"),
                       QStringList {"-q", "-overwrite_original"} + tags + QStringList {path});
    }

    // Writes a clip of `seconds` seconds of 160 × 120 frames with ffmpeg; answers whether it could.
    Q_INVOKABLE bool writeClip(const QString& path, int seconds) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString source = QStringLiteral("testsrc=duration=%1:size=160x120:rate=10").arg(seconds);
        return runTool(QStringLiteral("ffmpeg"),
                       {"-v", "error", "-y", "-f", "lavfi", "-i", source, "-pix_fmt", "yuv420p", path});
    }

    // Plays the file through the player as the preview does; false when it cannot be opened.
    Q_INVOKABLE bool play(app::VideoPlayback* playback, const QString& path) const
    {
        std::unique_ptr<kit::VideoLoader> loader = kit::VideoLoader::forFile(path);
        if (!playback || !loader)
            return false;
        playback->play(std::move(loader));
        return true;
    }

    // Writes the text as the file at `path` (its folders made); answers whether it could.
    Q_INVOKABLE bool writeText(const QString& path, const QString& text) const
    {
        kit::BlockingAllowed blocking;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    }

    // A file's bytes read as UTF-8; empty when it cannot be read.
    Q_INVOKABLE QString readText(const QString& path) const
    {
        kit::BlockingAllowed blocking;
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    Q_INVOKABLE bool isVault(const QString& path) const
    {
        kit::BlockingAllowed blocking;
        return kit::Vault::isVault(path);
    }

    // The vault in use is the folder at `path`, and its session has found it.
    Q_INVOKABLE bool reached(const QString& path) const
    {
        const app::Archive* vault = m_model ? m_model->vault() : nullptr;
        const auto* folder = vault ? std::get_if<kit::AppDatabase::Folder>(&vault->place()) : nullptr;
        return folder && QDir::cleanPath(folder->path) == QDir::cleanPath(path) && vault->reachable();
    }

    // Adds `count` shots taken on the day (yyyy-MM-dd) to the library and reads it again.
    Q_INVOKABLE void addShots(const QString& day, int count)
    {
        {
            kit::BlockingAllowed blocking;
            m_world->index().transaction(
                [&] { addDay(QDate::fromString(day, Qt::ISODate), QStringLiteral("N") + day, 0, count); });
        }
        ran([&] { runTask([&] { return m_model->reloadLibrary(); }); });
    }

    // The shot (its decimal id) is the one previewed.
    Q_INVOKABLE void preview(const QString& id) { m_model->setPreviewID(id.toULongLong()); }
    // The decimal id of the shot previewed; empty when none is.
    Q_INVOKABLE QString previewed() const
    {
        const std::optional<uint64_t> id = m_model->state().previewID;
        return id ? QString::number(*id) : QString();
    }

    // The ids (decimal) the current grid recorded as on screen.
    Q_INVOKABLE QStringList onScreen() const
    {
        QStringList ids;
        for (uint64_t id : m_model->state().onScreen)
            ids.append(QString::number(id));
        return ids;
    }

    // Whether the grid of the scope (0 favourites, 1 every shot) rests at its top, for the model.
    Q_INVOKABLE bool gridAtTop(int scope) const { return m_model->state().gridsAtTop.contains(app::Scope(scope)); }

    // The decimal id of the shot at a position of the scope's listing.
    Q_INVOKABLE QString shotAt(int scope, int position) const
    {
        return QString::number(m_model->listing(app::Scope(scope)).shown.at(position).id);
    }

    // What the tile of the shot shows, by role name, as the tile pool hands it to a tile.
    Q_INVOKABLE QVariantMap tileValues(const QString& id) const
    {
        QVariantMap values;
        const QVariantList roles = app::TileValues::of(*m_model, id.toULongLong()).roles();
        const QList<QByteArray> names = app::TileValues::roleNames();
        for (qsizetype role = 0; role < names.size(); ++role)
            values.insert(QString::fromUtf8(names.at(role)), roles.at(role));
        return values;
    }

    // Gives shots of the vault listing photo information: each {position, and any of model, lens,
    // look, aperture, exposure, iso, focal}; the other shots keep theirs.
    Q_INVOKABLE void setShotInfos(const QVariantList& shots)
    {
        QHash<uint64_t, kit::ShotInfo> infos = m_model->state().shotInfo;
        for (const QVariant& entry : shots) {
            const QVariantMap shot = entry.toMap();
            kit::ShotInfo& info = infos[shotAt(1, shot.value(QStringLiteral("position")).toInt()).toULongLong()];
            const auto text = [&](const char* key, std::optional<QString>& field) {
                if (shot.contains(QLatin1String(key)))
                    field = shot.value(QLatin1String(key)).toString();
            };
            const auto number = [&](const char* key, std::optional<double>& field) {
                if (shot.contains(QLatin1String(key)))
                    field = shot.value(QLatin1String(key)).toDouble();
            };
            text("model", info.model);
            text("lens", info.lens);
            text("look", info.look);
            number("aperture", info.aperture);
            number("exposure", info.exposure);
            number("focal", info.focal);
            if (shot.contains(QStringLiteral("iso")))
                info.iso = shot.value(QStringLiteral("iso")).toLongLong();
        }
        ran([&] { runTask([&] { return m_model->setShotInfo(std::move(infos)); }); });
    }

    // Adds a paired camera advertising `name` (a catalogued model's by default), so that the window
    // shows the camera's state rather than the pairing prompt; answers its identifier as text.
    Q_INVOKABLE QString pairCamera(const QString& name = QStringLiteral("ILCE-7M4"))
    {
        kit::CameraList list = m_model->cameraList();
        const QUuid camera = QUuid::createUuid();
        list.cameras.push_back(modeltest::pairedCamera(camera, name, QStringLiteral("42")));
        m_model->setCameraList(std::move(list));
        return camera.toString();
    }

    // Makes the camera the active one.
    Q_INVOKABLE void setActive(const QString& camera) { m_model->setActiveCamera(QUuid::fromString(camera)); }

    // The camera's stored battery reading: `percent` undefined for none; `pluggedIn` true, false or
    // undefined for a camera that did not say.
    Q_INVOKABLE void setBattery(const QString& camera, const QVariant& percent, const QVariant& pluggedIn)
    {
        std::optional<kit::BatteryReading> reading;
        if (percent.isValid() && !percent.isNull())
            reading = kit::BatteryReading {
                percent.toLongLong(),
                pluggedIn.isValid() && !pluggedIn.isNull() ? std::optional<bool>(pluggedIn.toBool()) : std::nullopt,
                QDateTime::currentDateTimeUtc()};
        kit::CameraList list = m_model->cameraList();
        list.updateRecord(QUuid::fromString(camera),
                          [&reading](kit::CameraRecord& record) { record.battery = reading; });
        m_model->setCameraList(std::move(list));
    }

    // The active camera's information as read over Bluetooth; an empty firmware for none.
    Q_INVOKABLE void setFirmware(const QString& firmware)
    {
        m_model->setInfo(firmware.isEmpty() ? std::nullopt
                                            : std::optional<kit::CameraInfo>(kit::CameraInfo {{}, firmware, {}}));
    }

    // Puts `count` shots of `bytes` bytes each on the active camera's card and reads the library
    // again.
    Q_INVOKABLE void addCardShots(int count, double bytes)
    {
        const QString camera = m_model->cameraList().activeRecord()->cameraKey();
        {
            kit::BlockingAllowed blocking;
            m_world->index().transaction([&] {
                for (int n = 0; n < count; ++n) {
                    const QString key = QStringLiteral("card") + QString::number(n);
                    m_world->index().recordCardShot(key, camera,
                                                    modeltest::shot(key, modeltest::wallClock(2024, 5, 1),
                                                                    {{kit::Version::raw, "DSC.ARW", uint64_t(bytes)}},
                                                                    camera));
                }
            });
        }
        ran([&] { runTask([&] { return m_model->reloadLibrary(); }); });
    }

    // The camera runner holds the camera (tracked) in the nodes given by domain, and with the
    // failure unless it is empty; the views hear of it as of the runner's own changes.
    Q_INVOKABLE void setCameraNodes(const QString& camera, const QVariantMap& nodes, const QString& failure)
    {
        modeltest::FakeRuntime& runner = *m_world->runtime;
        const QUuid identifier = QUuid::fromString(camera);
        QHash<QString, QString>& held = runner.nodes[identifier];
        held.clear();
        for (auto node = nodes.cbegin(); node != nodes.cend(); ++node)
            held.insert(node.key(), node.value().toString());
        if (!runner.tracked.contains(identifier))
            runner.tracked.append(identifier);
        if (failure.isEmpty())
            runner.failures.remove(identifier);
        else
            runner.failures.insert(identifier, failure);
        runner.onStates();
    }

    // The pairing step: "searching", "confirming", "found", "failed", "staleBond", or "" for none,
    // with its name or message.
    Q_INVOKABLE void setPairing(const QString& step, const QString& text)
    {
        using Kind = app::PairingStep::Kind;
        static const QHash<QString, Kind> kinds {{QStringLiteral("searching"), Kind::searching},
                                                 {QStringLiteral("confirming"), Kind::confirming},
                                                 {QStringLiteral("found"), Kind::found},
                                                 {QStringLiteral("failed"), Kind::failed},
                                                 {QStringLiteral("staleBond"), Kind::staleBond}};
        m_model->setPairing(kinds.contains(step) ? std::optional(app::PairingStep {kinds.value(step), text})
                                                 : std::nullopt);
    }

    // The camera in network setup and its setup: {step: "networks"|"joining"|"remote"|
    // "waitingForCamera"|"notFound", editing (absent: no row open), network, networks: [{ssid, tail
    // (hex)}], scanning, failed, failure: "wrongPassword"|"notFound"|"other"}; an empty camera
    // ends the setup.
    Q_INVOKABLE void setNetworkSetup(const QString& camera, const QVariantMap& setup)
    {
        if (camera.isEmpty()) {
            m_model->setNetworkSetup(std::nullopt);
            m_model->setSetupCamera(std::nullopt);
            return;
        }
        using Kind = app::NetworkSetup::Step::Kind;
        static const QHash<QString, Kind> steps {{QStringLiteral("networks"), Kind::networks},
                                                 {QStringLiteral("joining"), Kind::joining},
                                                 {QStringLiteral("remote"), Kind::remote},
                                                 {QStringLiteral("waitingForCamera"), Kind::waitingForCamera},
                                                 {QStringLiteral("notFound"), Kind::notFound}};
        using Failure = app::NetworkSetup::Failure;
        static const QHash<QString, Failure> failures {{QStringLiteral("wrongPassword"), Failure::wrongPassword},
                                                       {QStringLiteral("notFound"), Failure::notFound},
                                                       {QStringLiteral("other"), Failure::other}};
        app::NetworkSetup value;
        value.step.kind = steps.value(setup.value(QStringLiteral("step")).toString(), Kind::networks);
        if (setup.contains(QStringLiteral("editing")))
            value.step.editing = setup.value(QStringLiteral("editing")).toString();
        value.step.network = setup.value(QStringLiteral("network")).toString();
        for (const QVariant& network : setup.value(QStringLiteral("networks")).toList()) {
            const QVariantMap entry = network.toMap();
            value.networks.append({entry.value(QStringLiteral("ssid")).toString(),
                                   QByteArray::fromHex(entry.value(QStringLiteral("tail")).toString().toLatin1())});
        }
        value.scanning = setup.value(QStringLiteral("scanning")).toBool();
        if (setup.contains(QStringLiteral("failed")))
            value.failed = setup.value(QStringLiteral("failed")).toString();
        if (failures.contains(setup.value(QStringLiteral("failure")).toString()))
            value.failure = failures.value(setup.value(QStringLiteral("failure")).toString());
        m_model->setSetupCamera(QUuid::fromString(camera));
        m_model->setNetworkSetup(std::move(value));
    }

    // The words and calls the model's fakes noted, in order; emptied by each call.
    Q_INVOKABLE QStringList takeJournal() { return std::exchange(*m_world->journal, {}); }

    // Makes the folder the vault in use, as choosing it in the vault page does.
    Q_INVOKABLE void useVault(const QString& folder) { m_model->useVaultFolder(folder); }

    // Removes the camera as a confirmed unpairing does.
    Q_INVOKABLE void removeCamera(const QString& camera) { m_model->removeCamera(QUuid::fromString(camera), true); }

    // The camera (its identifier as text) whose unpairing waits for the user's confirmation; empty
    // when none does.
    Q_INVOKABLE QString pendingRemoval() const
    {
        const std::optional<QUuid> camera = m_model->state().pendingCameraRemoval;
        return camera ? camera->toString() : QString();
    }

    // Renames the camera as the model's other callers do.
    Q_INVOKABLE void renameCamera(const QString& camera, const QString& name)
    {
        m_model->renameCamera(QUuid::fromString(camera), name);
    }

    // The camera's nickname as the model holds it; "(none)" when it has none.
    Q_INVOKABLE QString nickname(const QString& camera) const
    {
        const std::optional<kit::CameraRecord> record = m_model->cameraList().record(QUuid::fromString(camera));
        return record && record->nickname ? *record->nickname : QStringLiteral("(none)");
    }

    // Opens the Manage sheet on a page the way the model's callers do (the command no view calls).
    Q_INVOKABLE void openManage(int tab) { m_model->openManage(app::ManageTab(tab)); }

    // The names of everything below `item` in the accessibility tree that a screen reader meets:
    // Qt keeps a hidden item in the tree marked invisible, and screen readers pass over it and
    // what it holds.
    Q_INVOKABLE QStringList accessibleNames(QQuickItem* item) const
    {
        QStringList names;
        const std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
            for (int i = 0; node && i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                if (!child || child->state().invisible)
                    continue;
                if (const QString name = child->text(QAccessible::Name); !name.isEmpty())
                    names.append(name);
                visit(child);
            }
        };
        visit(QAccessible::queryAccessibleInterface(item));
        return names;
    }

    // Whether the fake notification server of "systemPermissions" answers; before make(), for
    // the model's first read.
    Q_INVOKABLE void setNotificationServer(bool answers)
    {
        m_notificationServer = answers;
        if (m_notifications)
            m_notifications->silent = !answers;
    }

    // Leaves this world's programs to an empty folder, so that no settings application is found
    // (and none is started); the search path comes back when the world goes.
    Q_INVOKABLE void hideSettingsApplications()
    {
        if (!m_path)
            m_path = qgetenv("PATH");
        qputenv("PATH", makeFolder(QStringLiteral("no-programs")).toLocal8Bit());
    }

    // The camera runner's camera node of a paired camera ("AWAY", "ON", "OFF", "WOKEN"), as when
    // the camera is heard or lost; the model hears of it as of a runner's change.
    Q_INVOKABLE void setCameraNode(const QString& camera, const QString& node)
    {
        const QUuid id = QUuid::fromString(camera);
        m_world->runtime->nodes[id][QString::fromUtf8(machine::CameraWords::Domains::camera)] = node;
        if (!m_world->runtime->tracked.contains(id))
            m_world->runtime->tracked.append(id);
        if (m_world->runtime->onStates)
            m_world->runtime->onStates();
    }

    // The camera runner asks whether to connect to a camera just switched on (true), or no
    // longer asks.
    Q_INVOKABLE void askToConnect(const QString& camera, bool asking)
    {
        setRunnerNode(camera, machine::CameraWords::Domains::user, asking ? machine::CameraWords::User::asking : "");
    }
    // The camera runner could not switch a camera woken for a backup off again (true), or did.
    Q_INVOKABLE void leaveOn(const QString& camera, bool stuck)
    {
        setRunnerNode(camera, machine::CameraWords::Domains::debt, stuck ? machine::CameraWords::Debt::stuck : "");
    }
    void setRunnerNode(const QString& camera, const char* domain, const char* node)
    {
        const QUuid id = QUuid::fromString(camera);
        m_world->runtime->nodes[id][QString::fromUtf8(domain)] = QString::fromUtf8(node);
        if (!m_world->runtime->tracked.contains(id))
            m_world->runtime->tracked.append(id);
        if (m_world->runtime->onStates)
            m_world->runtime->onStates();
    }
    // How many times the model asked the permissions for the Wi-Fi approval on its own.
    Q_INVOKABLE int approvalRequests() const
    {
        const QString asked =
            QStringLiteral("permissions ") + QString::fromUtf8(machine::PermissionsWords::Inputs::autoRequestApproval);
        return int(m_world->journal->count(asked));
    }
    // Whether the grid of a scope rests at its top, as the grid reports it.
    Q_INVOKABLE void setGridAtTop(int scope, bool atTop)
    {
        std::set<app::Scope> scopes = m_model->state().gridsAtTop;
        if (atTop)
            scopes.insert(app::Scope(scope));
        else
            scopes.erase(app::Scope(scope));
        m_model->setGridsAtTop(std::move(scopes));
    }
    // Asks to remove the local files of these shots (by key), some no longer on the camera.
    Q_INVOKABLE void askRemoval(const QStringList& keys) { m_model->setPendingRemoval(idsOf(keys)); }
    Q_INVOKABLE bool removalPending() const { return m_model->state().pendingRemoval.has_value(); }
    // Asks to delete files for good where there is no Trash: one job for each key.
    Q_INVOKABLE void askPermanentDeletion(const QStringList& keys)
    {
        QList<kit::FileJob> jobs;
        for (const QString& key : keys) {
            kit::FileJob job;
            job.id = kit::CameraItem::idFor(key);
            job.key = key;
            job.name = key;
            job.path = key + QStringLiteral(".ARW");
            jobs.append(std::move(job));
        }
        m_model->setPendingPermanentDeletion(std::move(jobs));
    }
    Q_INVOKABLE bool permanentPending() const { return m_model->state().pendingPermanentDeletion.has_value(); }

    // Asks the model for the Wi-Fi approval as the permissions do; the answer, once given, is
    // read with wifiApprovalAnswer (undefined until then).
    Q_INVOKABLE void askWiFiApproval()
    {
        m_wifiAnswer = {};
        kit::spawn(answerOf, QPointer<app::AppModel>(m_model.get()), QPointer<QuickTestWorld>(this));
    }
    Q_INVOKABLE QVariant wifiApprovalAnswer() const { return m_wifiAnswer; }

    // The gallery's filter: the default one, or with the least rating a shot must have.
    Q_INVOKABLE void setMinRating(int rating)
    {
        app::GalleryFilter filter;
        filter.minRating = rating;
        m_model->setFilter(filter);
    }

    // The first and last day of the filter's custom date range (ISO dates in GMT); empty for none.
    Q_INVOKABLE QStringList filterDays() const
    {
        const app::GalleryFilter::Days& days = m_model->state().filter.days;
        if (days.kind != app::GalleryFilter::Days::Kind::custom)
            return {};
        return {days.from.toUTC().date().toString(Qt::ISODate), days.to.toUTC().date().toString(Qt::ISODate)};
    }

    // Switches the fake Bluetooth adapter on or off.
    Q_INVOKABLE void setBluetoothOn(bool on)
    {
        m_world->central.setPower(on ? kit::BluetoothPower::poweredOn : kit::BluetoothPower::poweredOff);
    }

    // The shared thumbnail cache's cost bound, in bytes, which the current page's grid sets.
    Q_INVOKABLE double thumbnailBound() const { return double(app::ThumbnailCache::shared().memory().costBound()); }
    // Puts a bound read with thumbnailBound back, for a test that changed it through a grid.
    Q_INVOKABLE void setThumbnailBound(double bytes) const
    {
        app::ThumbnailCache::shared().memory().setCostBound(int64_t(bytes));
    }

    // How many connections the signals of the screen that `item`'s window is on have: what items
    // reading the screen (its pixel ratio, its geometry) join.
    Q_INVOKABLE int screenWatchers(QQuickItem* item) const
    {
        const QScreen* screen = item && item->window() ? item->window()->screen() : nullptr;
        if (!screen)
            return -1;
        // receivers() is protected: reached through a member pointer taken in a derived class.
        struct Receivers : QObject {
            static int of(const QObject* sender, const char* signal)
            {
                return (sender->*(&Receivers::receivers))(signal);
            }
        };
        int connections = 0;
        const QMetaObject* type = screen->metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < type->methodCount(); ++i) {
            const QMetaMethod method = type->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                connections += Receivers::of(screen, QByteArray("2" + method.methodSignature()).constData());
        }
        return connections;
    }

    // Writes the window of `item` as <name>.png where $BRIMSTOW_SCREENSHOTS says; nothing without it.
    Q_INVOKABLE bool screenshot(QQuickItem* item, const QString& name) const
    {
        const QString folder = qEnvironmentVariable("BRIMSTOW_SCREENSHOTS");
        if (folder.isEmpty() || !item || !item->window())
            return false;
        kit::BlockingAllowed blocking;
        QDir().mkpath(folder);
        return item->window()->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // The decimal id of the shot whose vault file is named `fileName`; empty while the model holds
    // none.
    Q_INVOKABLE QString shotWithFile(const QString& fileName) const
    {
        for (const kit::CameraItem& shot : m_model->state().items)
            for (const auto& [version, path] : shot.localPaths)
                if (QFileInfo(path).fileName() == fileName)
                    return QString::number(shot.id);
        return {};
    }

    // The decimal id of the shot with `key`, as the views take it.
    Q_INVOKABLE static QString shotId(const QString& key) { return QString::number(kit::CameraItem::idFor(key)); }

    // The download status of a shot: "syncing" or "queued" with the fraction done, or "idle".
    Q_INVOKABLE void setStatus(const QString& key, const QString& status, double fraction)
    {
        const uint64_t id = kit::CameraItem::idFor(key);
        const auto done = uint64_t(fraction * double(shotBytes));
        if (status == QStringLiteral("syncing")) {
            m_model->setCurrent(app::ActiveDownload {id, key, done, shotBytes});
            return;
        }
        if (m_model->state().current && m_model->state().current->id == id)
            m_model->setCurrent(std::nullopt);
        QHash<uint64_t, app::Versions> queue = m_model->state().queue;
        QHash<uint64_t, uint64_t> partial = m_model->state().partial;
        queue.remove(id);
        partial.remove(id);
        if (status == QStringLiteral("queued")) {
            queue.insert(id, {kit::Version::still});
            if (done > 0)
                partial.insert(id, done);
        }
        m_model->setQueue(std::move(queue));
        m_model->setPartial(std::move(partial));
    }

    // The file being downloaded with the bytes received of its total (0: not known yet).
    Q_INVOKABLE void setDownloading(const QString& key, double received, double total)
    {
        m_model->setCurrent(
            app::ActiveDownload {kit::CameraItem::idFor(key), key, uint64_t(received), uint64_t(total)});
    }

    // The measured download rate in bytes per second (0 or less: none measured).
    Q_INVOKABLE void setRate(double bytesPerSecond) { m_model->setBytesPerSecond(bytesPerSecond); }
    // The vault on a share, in the folder `path` of it, with `pending` uploads waiting, or back in
    // its folder; the views hear of it as the upload engine reports its progress.
    Q_INVOKABLE void setVaultOnShare(bool onShare, int pending, const QString& path = QStringLiteral("Vault"))
    {
        if (onShare) {
            kit::AppDatabase::Cloud cloud;
            cloud.config = {QStringLiteral("smb"), QStringLiteral("nas.local"), QStringLiteral("Photos"), path,
                            QStringLiteral("me")};
            m_world->archive->at = cloud;
        } else {
            m_world->archive->at = kit::AppDatabase::Folder {};
        }
        m_world->cloud->waitingUploads = pending;
        m_world->cloud->onProgress();
    }
    // The upload engine's transfers: the file fetched to be shown, and the file uploaded with
    // the round's files done and in all; an empty name is none, a fraction below 0 unknown.
    Q_INVOKABLE void setCloudTransfers(const QString& fetched, double fetchedFraction, const QString& uploaded,
                                       int done, int total, double uploadedFraction)
    {
        modeltest::FakeCloud& cloud = *m_world->cloud;
        cloud.fetching = fetched.isEmpty() ? QStringList() : QStringList {fetched};
        cloud.fractions.clear();
        if (!fetched.isEmpty() && fetchedFraction >= 0)
            cloud.fractions.insert(fetched, fetchedFraction);
        if (!uploaded.isEmpty() && uploadedFraction >= 0)
            cloud.fractions.insert(uploaded, uploadedFraction);
        cloud.upload =
            uploaded.isEmpty() ? std::nullopt : std::optional<app::CloudSync::Transfer>({uploaded, done, total});
        cloud.onProgress();
    }

    // Whether the app-wide workflow holds the downloads (after a stop).
    Q_INVOKABLE void setHeld(bool held) { m_model->setDownloadsHeld(held); }

    // The versions of a shot in the vault as the model holds them: "raw", "still", "video".
    Q_INVOKABLE void setInVault(const QString& key, const QStringList& versions)
    {
        app::Versions held;
        for (const QString& version : versions)
            if (const std::optional<kit::Version> known = kit::versionFromRaw(version))
                held.insert(*known);
        QHash<uint64_t, app::Versions> synced = m_model->state().synced;
        synced.insert(kit::CameraItem::idFor(key), held);
        m_model->setSynced(std::move(synced));
    }

    Q_INVOKABLE void setFailure(const QString& key, const QString& text)
    {
        QHash<uint64_t, QString> failures = m_model->state().failures;
        if (text.isEmpty())
            failures.remove(kit::CameraItem::idFor(key));
        else
            failures.insert(kit::CameraItem::idFor(key), text);
        m_model->setFailures(std::move(failures));
    }

    Q_INVOKABLE void setDamaged(const QString& key, bool damaged)
    {
        app::ItemIDs ids = m_model->state().damaged;
        if (damaged)
            ids.insert(kit::CameraItem::idFor(key));
        else
            ids.remove(kit::CameraItem::idFor(key));
        m_model->setDamaged(std::move(ids));
    }

    Q_INVOKABLE void setRevision(const QString& key, int revision)
    {
        QHash<uint64_t, int> revisions = m_model->state().thumbnailRevision;
        revisions.insert(kit::CameraItem::idFor(key), revision);
        m_model->setThumbnailRevision(std::move(revisions));
    }

    // Another computer takes the vault's lease (false) or gives it back; the vault tells the
    // model through its hook, as the session does.
    Q_INVOKABLE void setWritable(bool writable)
    {
        if (!m_world->archive)
            return;
        m_world->archive->writable = writable;
        if (m_world->archive->hooks.onWritable)
            m_world->archive->hooks.onWritable();
    }

    // Selects the shots of these keys (or ids of shots the library lacks, in decimal).
    Q_INVOKABLE void select(const QStringList& keys) { m_model->setSelection(idsOf(keys)); }
    Q_INVOKABLE bool inLibrary(const QString& key) const
    {
        return m_model->state().byID.contains(kit::CameraItem::idFor(key));
    }
    Q_INVOKABLE int selectedCount() const { return int(m_model->state().selection.size()); }
    // The new shots the Library menu offers, by key or decimal id as in select().
    Q_INVOKABLE void setNewItems(const QStringList& keys) { m_model->setNewItems(idsOf(keys)); }
    static app::ItemIDs idsOf(const QStringList& keys)
    {
        app::ItemIDs ids;
        for (const QString& key : keys) {
            bool number = false;
            const uint64_t id = key.toULongLong(&number);
            ids.insert(number ? id : kit::CameraItem::idFor(key));
        }
        return ids;
    }
    // A backup report of `outcome` (done, paused, incomplete in this order) that saved these shots.
    Q_INVOKABLE void reportBackup(int outcome, const QStringList& saved)
    {
        app::BackupReport report;
        report.camera = QStringLiteral("ILCE-7M4");
        report.outcome = app::BackupReport::Outcome(outcome);
        report.savedIDs = idsOf(saved);
        report.saved = report.savedIDs.size();
        m_model->setBackupReport(std::move(report));
    }
    Q_INVOKABLE bool reportPending() const { return m_model->state().backupReport.has_value(); }
    // Downloads stopped: for want of space (0) or of write access (1).
    Q_INVOKABLE void stopDownloads(int why) { m_model->setDownloadStopAlert(app::DownloadStop(why)); }
    Q_INVOKABLE bool stopPending() const { return m_model->state().downloadStopAlert.has_value(); }
    // Asks to unpair a camera (its UUID), as the Camera menu does.
    Q_INVOKABLE void askUnpair(const QString& camera) { m_model->removeCamera(QUuid(camera), false); }
    Q_INVOKABLE bool unpairPending() const { return m_model->state().pendingCameraRemoval.has_value(); }

    // The marks of a shot as the library index holds them: {favorite, rating}.
    Q_INVOKABLE QVariantMap indexMarks(const QString& key) const
    {
        kit::BlockingAllowed blocking;
        const kit::PhotoMark mark = m_world->index().allMarks().value(key);
        return {{QStringLiteral("favorite"), mark.favorite}, {QStringLiteral("rating"), mark.rating}};
    }

    // The text of the rating sidecar beside a vault file; empty when there is none.
    Q_INVOKABLE QString sidecar(const QString& vaultPath) const
    {
        kit::BlockingAllowed blocking;
        QFile file(kit::XMPSidecar::sidecarPath(vaultFolder() + QLatin1Char('/') + vaultPath));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Answers the pictures of "image://thumbnail/<id>/<px>/<key>" with a grey square of px pixels,
    // none for the shots named undecodable, and records every address asked.
    Q_INVOKABLE void standInPictures(const QStringList& undecodable)
    {
        QQmlEngine* engine = qmlEngine(this);
        if (!engine)
            return;
        auto* pictures = new StandInPictures;
        for (const QString& key : undecodable)
            pictures->undecodable.insert(shotId(key));
        m_pictures = pictures->asked;
        engine->removeImageProvider(QStringLiteral("thumbnail"));
        engine->addImageProvider(QStringLiteral("thumbnail"), pictures);
    }

    Q_INVOKABLE QStringList askedPictures() const
    {
        if (!m_pictures)
            return {};
        QMutexLocker lock(&m_pictures->mutex);
        return m_pictures->addresses;
    }

    // Adds a shot of a day at a place under `key`; answers its decimal id.
    Q_INVOKABLE QString addPlacedShot(const QString& key, const QString& day, double latitude, double longitude)
    {
        {
            kit::BlockingAllowed blocking;
            m_world->index().transaction([&] { addDay(QDate::fromString(day, Qt::ISODate), key, 0, 1); });
            kit::ShotInfo info;
            info.latitude = latitude;
            info.longitude = longitude;
            m_world->index().saveShotInfo(info, key + QLatin1Char('0'));
        }
        ran([&] { runTask([&] { return m_model->reloadLibrary(); }); });
        return QString::number(kit::CameraItem::idFor(key + QLatin1Char('0')));
    }
    // The decimal ids of a scope's listing (0 favourites, 1 every shot), in order.
    Q_INVOKABLE QStringList listed(int scope) const
    {
        QStringList ids;
        for (const auto& shown : m_model->listing(app::Scope(scope)).shown)
            ids.append(QString::number(shown.id));
        return ids;
    }
    // The filter's area as {south, north, west, east}; empty without one.
    Q_INVOKABLE QVariantMap filterArea() const
    {
        const app::GalleryFilter::Location& location = m_model->state().filter.location;
        if (location.kind != app::GalleryFilter::Location::Kind::region)
            return {};
        return {{QStringLiteral("south"), location.area.south},
                {QStringLiteral("north"), location.area.north},
                {QStringLiteral("west"), location.area.west},
                {QStringLiteral("east"), location.area.east}};
    }

    // A tile source over a loopback tile server of the world's own, with a cache of its own.
    Q_INVOKABLE app::TileSource* tileSource()
    {
        if (!m_tileServer) {
            m_tileServer = std::make_unique<testsupport::TileServer>();
            app::TileSource::Templates templates;
            templates.standard = m_tileServer->urlTemplate();
            m_tileSource =
                new app::TileSource(templates, m_folders.filePath(QStringLiteral("tiles")), "Brimstow/test", this);
        }
        return m_tileSource;
    }
    // A tile source over the same server whose tiles are all missing (404), with its own cache.
    Q_INVOKABLE app::TileSource* missingTileSource()
    {
        tileSource();
        app::TileSource::Templates templates;
        templates.standard = m_tileServer->urlTemplate().replace(QStringLiteral(".png"), QStringLiteral(".jpg"));
        return new app::TileSource(templates, m_folders.filePath(QStringLiteral("missing")), "Brimstow/test", this);
    }
    // A tile source over the same server that offers its tiles as imagery too.
    Q_INVOKABLE app::TileSource* imageryTileSource()
    {
        tileSource();
        app::TileSource::Templates templates;
        templates.standard = m_tileServer->urlTemplate();
        templates.imagery = m_tileServer->urlTemplate();
        templates.imageryAttribution = QStringLiteral("Imagery of the tests");
        return new app::TileSource(templates, m_folders.filePath(QStringLiteral("imagery")), "Brimstow/test", this);
    }
    // How many tiles the world's server was asked for.
    Q_INVOKABLE int tileRequests() const { return m_tileServer ? int(m_tileServer->asked().size()) : 0; }
    // The fill of the server's tile.
    Q_INVOKABLE QColor tileFill(int zoom, int x, int y) const
    {
        return testsupport::TileServer::tile({zoom, x, y}).pixelColor(128, 128);
    }

    Q_INVOKABLE QList<int> askedSides() const
    {
        if (!m_pictures)
            return {};
        QMutexLocker lock(&m_pictures->mutex);
        return m_pictures->sides;
    }

private:
    QString shellSettingsFile() const { return m_folders.filePath(QStringLiteral("config/app.brimstow.conf")); }
    // The shell's settings in this world's folder, read once.
    app::ShellSettings& shellSettings()
    {
        if (!m_settings) {
            kit::BlockingAllowed blocking;
            m_settings =
                std::make_unique<app::ShellSettings>(std::make_shared<kit::SettingsWriter>(shellSettingsFile()),
                                                     app::ShellSettings::read(shellSettingsFile()));
        }
        return *m_settings;
    }
    // Runs `run`; an error it throws fails the calling QML test with the error's text.
    bool ran(const std::function<void()>& run)
    {
        try {
            run();
            return true;
        } catch (const std::exception& error) {
            if (QQmlEngine* engine = qmlEngine(this))
                engine->throwError(QString::fromUtf8(error.what()));
            else
                qFatal("%s", error.what());
            return false;
        }
    }

    // Shots numbered from `first`, a minute apart from noon down, each with a still in the vault.
    void addDay(const QDate& day, const QString& prefix, int first, int count)
    {
        for (int n = 0; n < count; ++n) {
            const QString key = prefix + QString::number(first + n);
            const uint64_t local = modeltest::wallClock(day.year(), day.month(), day.day(), 12) - uint64_t(n) * 60'000;
            m_world->index().addImported(key, QString(), local, local,
                                         {{kit::Version::still, key + QStringLiteral(".JPG"), 5}});
            m_world->index().recordBackup(key, kit::Version::still, key + QStringLiteral(".JPG"), 5);
        }
    }

    static constexpr uint64_t shotBytes = 1000;

    struct Asked {
        QMutex mutex;
        QStringList addresses;
        QList<int> sides; // the side of the drawn size asked with each address, 0 for none
    };

    struct StandInPictures : QQuickImageProvider {
        StandInPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}
        // Like the application's provider, a drawn size smaller than the address's pixel size
        // is what comes back.
        QImage requestImage(const QString& address, QSize* size, const QSize& drawn) override
        {
            {
                QMutexLocker lock(&asked->mutex);
                asked->addresses.append(address);
                asked->sides.append(drawn.isValid() ? drawn.width() : 0);
            }
            const QStringList parts = address.split(QLatin1Char('/'));
            if (parts.size() != 3 || undecodable.contains(parts[0]))
                return {};
            const int pixels = drawn.isValid() ? std::min(parts[1].toInt(), drawn.width()) : parts[1].toInt();
            QImage image(pixels, pixels, QImage::Format_RGB32);
            image.fill(Qt::gray);
            if (size)
                *size = image.size();
            return image;
        }
        QSet<QString> undecodable;
        std::shared_ptr<Asked> asked = std::make_shared<Asked>();
    };

    QString vaultFolder() const { return m_world->dir.filePath(QStringLiteral("vault")); }

    // A photo with its JPEG in the vault, a video in the vault, a RAW+HEIF pair in the vault, a
    // pair with only its RAW in the vault, and a photo whose JPEG is recorded in the vault but not
    // on this computer; each file of shotBytes.
    void addTileShots()
    {
        struct Shot {
            const char* key;
            QList<std::pair<kit::Version, const char*>> files;
            QList<kit::Version> inVault;
        };
        const QList<Shot> shots {
            {"photo", {{kit::Version::still, "photo.JPG"}}, {kit::Version::still}},
            {"video", {{kit::Version::video, "video.MP4"}}, {kit::Version::video}},
            {"pair",
             {{kit::Version::raw, "pair.ARW"}, {kit::Version::still, "pair.HIF"}},
             {kit::Version::raw, kit::Version::still}},
            {"rawonly",
             {{kit::Version::raw, "rawonly.ARW"}, {kit::Version::still, "rawonly.JPG"}},
             {kit::Version::raw}},
            {"card", {{kit::Version::still, "card.JPG"}}, {kit::Version::still}},
        };
        QDir().mkpath(vaultFolder());
        for (const Shot& shot : shots) {
            const QString key = QString::fromLatin1(shot.key);
            QList<kit::LibraryDatabase::ImportedFile> files;
            for (const auto& [version, name] : shot.files)
                files.append({version, QString::fromLatin1(name), shotBytes});
            m_world->index().addImported(key, QString(), modeltest::wallClock(2024, 5, 1),
                                         modeltest::wallClock(2024, 5, 1), files);
            for (const auto& [version, name] : shot.files) {
                if (!shot.inVault.contains(version))
                    continue;
                const QString path = QString::fromLatin1(name);
                m_world->index().recordBackup(key, version, path, shotBytes);
                if (key == QStringLiteral("card"))
                    continue;
                QFile file(vaultFolder() + QLatin1Char('/') + path);
                if (file.open(QIODevice::WriteOnly))
                    file.write(QByteArray(qsizetype(shotBytes), 'x'));
            }
        }
    }

    static QPointer<app::AppModel>& latest()
    {
        static QPointer<app::AppModel> model;
        return model;
    }

    static std::vector<std::unique_ptr<Leftovers>>& leftovers()
    {
        static std::vector<std::unique_ptr<Leftovers>> left;
        return left;
    }

    static QCoro::Task<std::unique_ptr<app::Archive>> realSession(QString copies, kit::AppDatabase::Place place,
                                                                  std::shared_ptr<kit::AppDatabase> database)
    {
        auto open = [place, copies] { return app::ArchiveSession::openLibrary(place, copies); };
        std::shared_ptr<kit::VaultLibrary> library = co_await kit::offMain(std::move(open));
        app::ArchiveServices services;
        services.holder = {QStringLiteral("holder-quick"), QStringLiteral("quick")};
        co_return std::make_unique<app::ArchiveSession>(std::move(place), std::move(library), std::move(database),
                                                        std::move(services));
    }

    static QCoro::Task<> answerOf(QPointer<app::AppModel> model, QPointer<QuickTestWorld> world)
    {
        if (!model)
            co_return;
        const bool proceed = co_await model->askWiFiApproval();
        if (world)
            world->m_wifiAnswer = proceed;
    }

    QTemporaryDir m_folders;
    std::shared_ptr<Asked> m_pictures;
    std::unique_ptr<modeltest::ModelWorld> m_world;
    std::unique_ptr<app::AppModel> m_model;
    std::unique_ptr<app::ShellSettings> m_settings;
    std::unique_ptr<app::AboutModel> m_about;
    std::unique_ptr<app::LanguageChoice> m_language;
    int m_relaunches = 0;
    std::unique_ptr<testsupport::TileServer> m_tileServer;
    app::TileSource* m_tileSource = nullptr;
    bool m_notificationServer = true;
    std::shared_ptr<kit::FakeNotificationService> m_notifications;
    std::optional<QByteArray> m_path;
    QVariant m_wifiAnswer;
};
