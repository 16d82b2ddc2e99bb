#include "Brimstow/Shell/BrimstowApp.h"

#include "Brimstow/CameraRuntime/CameraAdapter.h"
#include "Brimstow/CameraRuntime/PairedCameraRunner.h"
#include "Brimstow/Gallery/MarkImageProvider.h"
#include "Brimstow/Gallery/ThumbnailCache.h"
#include "Brimstow/Gallery/ThumbnailImageProvider.h"
#include "Brimstow/Map/TileSource.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelSettings.h"
#include "Brimstow/Runners/NotificationCentre.h"
#include "Brimstow/Runners/RelaunchRunner.h"
#include "Brimstow/Settings/CloudSetupModel.h"
#include "Brimstow/Shell/AboutModel.h"
#include "Brimstow/Shell/AllocatorUpkeep.h"
#include "Brimstow/Shell/AppIcon.h"
#include "Brimstow/Shell/BuildInfo.h"
#include "Brimstow/Shell/LanguageChoice.h"
#include "Brimstow/Shell/LoginItem.h"
#include "Brimstow/Shell/MainWindowPlacement.h"
#include "Brimstow/Shell/MenuBarItem.h"
#include "Brimstow/Shell/SettingsMigration.h"
#include "Brimstow/Shell/ShellSettings.h"
#include "Brimstow/Shell/SingleInstance.h"
#include "Brimstow/Shell/SystemWorkflows.h"
#include "Brimstow/Transfers/Downloads.h"
#include "Brimstow/Values/UserMessage.h"
#include "Brimstow/VaultSession/ArchiveSession.h"
#include "Brimstow/VaultSession/CloudEngine.h"

#include "BrimstowKit/Async/AsyncMutex.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/SettingsWriter.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Async/TimeLimit.h"
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/CameraLink/CameraSearch.h"
#include "BrimstowKit/CameraLink/CameraStore.h"
#include "BrimstowKit/CameraLink/CameraWatcher.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Platform/BluetoothCentral.h"
#include "BrimstowKit/Platform/DesktopFileManager.h"
#include "BrimstowKit/Platform/DesktopSystemEvents.h"
#include "BrimstowKit/Platform/InstanceLock.h"
#include "BrimstowKit/Platform/NotificationService.h"
#include "BrimstowKit/Platform/SecretStore.h"
#include "BrimstowKit/Platform/ServiceBrowser.h"
#include "BrimstowKit/Platform/StoreVersion.h"
#include "BrimstowKit/Platform/Trash.h"
#include "BrimstowKit/Platform/WiFiNetwork.h"
#include "BrimstowKit/Remote/RemotePasswords.h"
#include "BrimstowKit/Remote/RemoteStore.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Transfer/SSHTunnel.h"
#include "BrimstowKit/Vault/VaultLease.h"
#include "BrimstowKit/Video/VideoLoader.h"

#include "CameraMachine/Models/RelaunchWords.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

namespace app {

namespace {

QCoro::Task<std::unique_ptr<Archive>> openSession(kit::AppDatabase::Place place,
                                                  std::shared_ptr<kit::AppDatabase> appDatabase)
{
    auto open = [place] {
        std::pair<std::shared_ptr<kit::VaultLibrary>, kit::VaultLease::Holder> opened {
            ArchiveSession::openLibrary(place, kit::copiesDirectory()), kit::VaultLease::thisComputer()};
        return opened;
    };
    auto [library, holder] = co_await kit::offMain(std::move(open));
    ArchiveServices services;
    services.holder = std::move(holder);
    // Share passwords live under their own keyring service, where choosing the share saved them.
    services.readPassword = [](const QString& account) { return kit::RemotePasswords::keyring()->read(account); };
    services.connectShare = [](kit::RemoteConfig config,
                               QString password) -> QCoro::Task<std::shared_ptr<kit::VaultLocation>> {
        kit::RemoteStore store = co_await kit::RemoteStore::signIn(std::move(config), std::move(password));
        co_return std::make_shared<kit::RemoteStore>(std::move(store));
    };
    co_return std::make_unique<ArchiveSession>(std::move(place), std::move(library), std::move(appDatabase),
                                               std::move(services));
}

// Signs into the share with the password and answers the share's store.
QCoro::Task<std::shared_ptr<kit::VaultLocation>> openRemoteStore(kit::RemoteConfig config, QString password)
{
    kit::RemoteStore store = co_await kit::RemoteStore::open(std::move(config), std::move(password));
    co_return std::make_shared<kit::RemoteStore>(std::move(store));
}

// The keyring of the shares' passwords, made on first use and kept for the life of the process
// (the model outlives the application object).
kit::SecretStore& sharePasswords()
{
    static const std::unique_ptr<kit::SecretStore> keyring = kit::RemotePasswords::keyring();
    return *keyring;
}

// The camera runner on the system's Bluetooth, Wi-Fi, LAN search and SSH login.
std::unique_ptr<PairedCameraRunner> makeCameraRunner()
{
    // Kept for the life of the process, as the runner that uses it is.
    static kit::NetworkManagerWiFi* const wifi = new kit::NetworkManagerWiFi();
    CameraAdapterServices transports;
    transports.central = &kit::BluetoothCentral::system();
    transports.wifi = wifi;
    CameraRunnerServices services;
    services.transport = std::make_unique<CameraAdapter>(std::move(transports));
    services.search = kit::CameraSearch::search;
    services.canLogIn = [](QString host, kit::SSHCredentials credentials, double timeout) {
        return kit::SSHTunnel::canLogIn(std::move(host), std::move(credentials), timeout);
    };
    return std::make_unique<PairedCameraRunner>(std::move(services));
}

// The system's folder panel, modal over the application.
QCoro::Task<std::optional<QString>> chooseFolder(std::optional<QString> start)
{
    const QString chosen = QFileDialog::getExistingDirectory(nullptr, QString(), start.value_or(QString()));
    co_return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
}

QUrl mainWindowURL()
{
    return QUrl(QStringLiteral("qrc:/Brimstow/Shell/MainWindow.qml"));
}

// Centres a small window in the visible area of its screen.
void centre(QQuickWindow& window)
{
    if (QScreen* screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        window.setPosition(area.center() - QPoint(window.width() / 2, window.height() / 2));
    }
}

// The store's answer for this build, logged: a newer version's page, or why there is none.
QCoro::Task<> lookUpStore(QUrl endpoint)
{
    const QString country = QLocale::territoryToCode(QLocale::system().territory());
    try {
        const std::optional<QUrl> newer = co_await kit::StoreVersion::newerVersionURL(
            endpoint, QStringLiteral(BRIMSTOW_VERSION), kit::AppPaths::appID(), kit::StoreVersion::regionCode(country),
            kit::StoreVersion::fetchOverHTTP);
        if (newer)
            kit::appLog(QStringLiteral("A newer version is in the store: ") + newer->toString());
    } catch (const std::exception& error) {
        kit::appLog(QStringLiteral("Cannot look up the store's version: ") + kit::errorText(error));
    }
}

} // namespace

BrimstowApp::BrimstowApp(bool launchedAtLogin) : m_launchedAtLogin(launchedAtLogin)
{
}

BrimstowApp::~BrimstowApp()
{
    m_mainWindowType.reset();
    m_engine.reset();
    // The model lives until the process ends: the quit has already left its vault (its own
    // observer of the quit), and the end of the process closes its files, which closing them
    // here would do on the main thread.
    (void)m_model.release();
}

AppServices BrimstowApp::services()
{
    AppServices services;
    services.settings = m_settingsWriter;
    services.loadCameras = [] {
        const std::unique_ptr<kit::SecretStore> keyring = kit::SecretStore::keyring();
        return kit::CameraStore::loadNow(kit::CameraStore::folder(), *keyring,
                                         [](const QString& line) { kit::appLog(line); });
    };
    services.saveCameras = [](const kit::CameraList& list) {
        const std::unique_ptr<kit::SecretStore> keyring = kit::SecretStore::keyring();
        kit::CameraList saved = list;
        kit::CameraStore::saveNow(saved, kit::CameraStore::folder(), *keyring);
    };
    services.openAppDatabase = []() -> std::shared_ptr<kit::AppDatabase> {
        try {
            return kit::openAppDatabase(kit::AppDatabase::defaultURL());
        } catch (const std::exception& error) {
            kit::appLog(QStringLiteral("Cannot open the app database: ") + kit::errorText(error));
            return nullptr;
        }
    };
    services.makeArchive = openSession;
    services.evictThumbnails = [](uint64_t id) { ThumbnailCache::shared().evict(id); };
    services.snapshotFolder = kit::AppPaths::caches() + QStringLiteral("/Snapshots");
    services.makeRuntime = [] { return std::unique_ptr<CameraRuntime>(makeCameraRunner()); };
    services.makeCloudSync = [] { return std::unique_ptr<CloudSync>(std::make_unique<CloudEngine>()); };
    services.remotePosterFrame = [](Archive& vault, QString path, quint64 size, int edge) -> QCoro::Task<RemoteFrame> {
        std::shared_ptr<kit::RemoteStore> store = vault.remoteStore();
        // A vault without its share now: the thumbnail waits for the next try.
        if (!store)
            co_return RemoteFrame {QImage(), true};
        const QString name = QFileInfo(path).fileName();
        std::unique_ptr<kit::VideoLoader> loader = kit::VideoLoader::forRemote(std::move(store), std::move(path), size);
        // A share that stops answering must not hold the thumbnail run (nor a pool thread) for as
        // long as the library retries: past the limit of a fetch of the same size the loader goes,
        // which ends the decoding, and the thumbnail waits for the next try.
        const std::chrono::seconds limit = AppModel::shareFetchLimit(size);
        auto decode = [reading = QPointer<kit::VideoLoader>(loader.get()), edge] {
            return kit::VideoLoader::posterFrame(reading, edge);
        };
        auto abandon = [&loader] { loader.reset(); };
        QImage image;
        try {
            image = co_await kit::withTimeLimit(double(limit.count()),
                                                QStringLiteral("no answer within ") + QString::number(limit.count())
                                                    + QStringLiteral(" seconds"),
                                                std::move(decode), std::move(abandon));
        } catch (const kit::Error& error) {
            kit::appLog(QStringLiteral("Cannot read the first frame of ") + name + QStringLiteral(" from the share: ")
                        + kit::errorText(error));
            co_return RemoteFrame {QImage(), true};
        }
        co_return RemoteFrame {std::move(image), loader->hasFailed()};
    };
    services.makeDownloadSide = [](AppModel& model) {
        return std::unique_ptr<DownloadSide>(std::make_unique<Downloads>(model));
    };
    services.makePermissions = [](AppModel& model, bool localNetworkAsked) {
        return makeSystemPermissions(model, localNetworkAsked, kit::BluetoothCentral::system());
    };
    services.makePairingFlow = [](AppModel& model) {
        return makePairingRunner(model, kit::BluetoothCentral::system());
    };
    services.makeNetworkSetupFlow = [](AppModel& model) {
        return makeSetupRunner(model, kit::BluetoothCentral::system());
    };
    if (!m_notifications)
        m_notifications = std::make_unique<kit::FreedesktopNotifications>();
    kit::FreedesktopNotifications* notifications = m_notifications.get();
    services.makeNotifier = [notifications] {
        return std::unique_ptr<Notifier>(std::make_unique<NotificationCentre>(*notifications));
    };
    // SIGTERM and the session's end quit as "Quit Brimstow" does.
    services.makeSystemEvents = [app = QPointer<BrimstowApp>(this)] {
        return std::unique_ptr<kit::SystemEvents>(
            std::make_unique<kit::DesktopSystemEvents>(QDBusConnection::systemBus(), [app] {
                if (app)
                    app->quit();
            }));
    };
    services.makeFileManager = [] {
        return std::unique_ptr<kit::FileManager>(std::make_unique<kit::DesktopFileManager>());
    };
    services.makeWatcher = [](kit::CameraWatcher::Report report) {
        return std::make_unique<kit::CameraWatcher>(std::move(report), kit::BluetoothCentral::system());
    };
    services.makeCloudSetup = [](std::optional<kit::RemoteConfig> config, uint64_t cacheLimit) {
        CloudSetupModel::Services wizard;
        wizard.secrets = sharePasswords;
        wizard.userMessage = [](const std::exception& error) { return userMessage(error); };
        wizard.makeBrowser = [](QString type) { return std::make_unique<kit::ServiceBrowser>(std::move(type)); };
        return std::unique_ptr<CloudSetup>(
            std::make_unique<CloudSetupModel>(std::move(config), cacheLimit, std::move(wizard)));
    };
    services.openShare = openRemoteStore;
    services.secrets = sharePasswords;
    services.trash = &kit::Trash::standard();
    services.chooseFolder = chooseFolder;
    services.userMessage = [](const std::exception& error) { return userMessage(error); };
    return services;
}

QCoro::Task<> BrimstowApp::start(QPointer<BrimstowApp> self)
{
    std::unique_ptr<SingleInstance> instance =
        co_await SingleInstance::ensureSingleInstance(kit::InstanceLock::defaultPath());
    if (!self)
        co_return;
    if (!instance) {
        QCoreApplication::exit(0);
        co_return;
    }
    self->m_instance = std::move(instance);
    // Before the model's own end: a copy started while this one quits waits for it.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, self->m_instance.get(),
            &SingleInstance::endNow);
    connect(self->m_instance.get(), &SingleInstance::showRequested, self.get(), &BrimstowApp::showMainWindow);
    self->m_relaunch = std::make_unique<RelaunchRunner>(
        RelaunchRunner::systemServices(self->m_instance->lock(), QCoreApplication::applicationFilePath()));

    auto migrate = [] {
        migrateSettings(modelSettingsFile(), kit::AppPaths::sandboxPreferences());
        return ShellSettings::read(modelSettingsFile());
    };
    ShellSettings::Stored stored = co_await kit::offMain(std::move(migrate));
    if (!self)
        co_return;
    self->m_settingsWriter = std::make_shared<kit::SettingsWriter>(modelSettingsFile());
    self->m_settings = std::make_unique<ShellSettings>(self->m_settingsWriter, std::move(stored));
    // Before any window or QML engine is made, and before the model, whose texts it translates.
    self->m_settings->appLanguage().apply();
    self->m_language = std::make_unique<LanguageChoice>(*self->m_settings, [runner = self->m_relaunch.get()] {
        runner->stepper().post(machine::RelaunchWords::Inputs::relaunch);
    });
    self->m_about = std::make_unique<AboutModel>(*self->m_settings);
    self->m_tiles = std::make_unique<TileSource>(TileSource::Templates::read(modelSettingsFile()),
                                                 kit::AppPaths::caches() + QStringLiteral("/tiles"),
                                                 QByteArrayLiteral("Brimstow/" BRIMSTOW_VERSION));
    connect(self->m_about.get(), &AboutModel::acknowledgementsRequested, self.get(),
            [app = self.get()] { app->openWindow(QStringLiteral("acknowledgements")); });
    connect(self->m_settings.get(), &ShellSettings::appIconChanged, self.get(), &BrimstowApp::applyAppIcon);
    // The alternate design is drawn afresh in the desktop's look whenever the application becomes active.
    connect(qApp, &QGuiApplication::applicationStateChanged, self.get(),
            [app = self.get()](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive && app->m_settings->appIcon() == AppIcon::tokyo)
                    app->applyAppIcon();
            });

    // Compiled while the model reads the library, which leaves the main thread idle.
    self->compileMainWindow();
    std::unique_ptr<AppModel> model = co_await AppModel::make(self->services());
    if (!self)
        co_return;
    self->m_model = std::move(model);
    self->m_allocator = std::make_unique<AllocatorUpkeep>(*self->m_model);
    // The fly-in takes its picture from the decoded thumbnails.
    self->m_model->flightGeometry().largestCached = [](uint64_t id) {
        return ThumbnailCache::shared().largestCached(id);
    };

    co_await LoginItem::defaultLoginItemOnce(LoginItem::standard(), self->m_settingsWriter);
    if (!self)
        co_return;
    co_await mainWindowCompiled(self);
    if (!self)
        co_return;
    self->applyAppIcon();
    self->installMenuBarItem();
    self->showMainWindow();
    // Started by the login item: the window closes on the next turn and the tray item stays.
    // Without a tray host the window stays open, as closing it would quit.
    if (self->m_launchedAtLogin && self->m_menuBarItem) {
        QTimer::singleShot(0, self.get(), [app = self.get()] {
            if (app->m_window)
                app->m_window->close();
            kit::appLog(QStringLiteral("Started at login: the window is closed and the tray item stays."));
        });
    }
    self->lookUpStoreVersion();
}

void BrimstowApp::quit()
{
    if (m_quitting)
        return;
    m_quitting = true;
    kit::appLog(QStringLiteral("Quitting."));
    QCoreApplication::quit();
}

void BrimstowApp::applyAppIcon()
{
    const QIcon icon = AppIcons::image(m_settings->appIcon());
    QApplication::setWindowIcon(icon);
    if (m_menuBarItem)
        m_menuBarItem->setIcon(icon);
}

void BrimstowApp::installMenuBarItem()
{
    if (!MenuBarItem::available()) {
        kit::appLog(QStringLiteral("The desktop has no tray: closing the window quits."));
        return;
    }
    MenuBarItem::Actions actions;
    actions.cameraName = [model = QPointer<AppModel>(m_model.get())] {
        return model ? model->activeCameraName() : QString();
    };
    // Whether the entry is there: one look at one file, each time the menu opens.
    actions.loginItemOn = [] { return LoginItem::standard().isEnabled(); };
    actions.setLoginItem = &LoginItem::setStandardLater;
    actions.showMainWindow = [this] { showMainWindow(); };
    actions.quit = [this] { quit(); };
    m_menuBarItem = std::make_unique<MenuBarItem>(std::move(actions), AppIcons::image(m_settings->appIcon()));
}

void BrimstowApp::lookUpStoreVersion()
{
    if (!m_settings->storeEndpoint().isEmpty())
        kit::spawn(lookUpStore, m_settings->storeEndpoint());
}

QQmlApplicationEngine& BrimstowApp::engine()
{
    if (!m_engine) {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // The application's QML module lives under the resource prefix "/".
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        MarkImageProvider::install(*m_engine);
        // Made before the model, whose window it compiles meanwhile: the model is asked at each request.
        ThumbnailImageProvider::install(*m_engine,
                                        [app = QPointer<BrimstowApp>(this)] { return app ? app->model() : nullptr; });
    }
    return *m_engine;
}

void BrimstowApp::compileMainWindow()
{
    m_mainWindowType = std::make_unique<QQmlComponent>(&engine(), mainWindowURL(), QQmlComponent::Asynchronous);
}

QCoro::Task<> BrimstowApp::mainWindowCompiled(QPointer<BrimstowApp> self)
{
    if (!self->m_mainWindowType || !self->m_mainWindowType->isLoading())
        co_return;
    const kit::OneShot<> compiled;
    connect(
        self->m_mainWindowType.get(), &QQmlComponent::statusChanged, self.get(),
        [done = compiled.completion()]() mutable { done.complete(); }, Qt::SingleShotConnection);
    co_await compiled.wait();
    if (self && self->m_mainWindowType && self->m_mainWindowType->isError())
        kit::appLog(QStringLiteral("The main window could not be compiled: ")
                    + self->m_mainWindowType->errorString().trimmed());
}

void BrimstowApp::openWindow(const QString& scene)
{
    const bool about = scene == QLatin1String("about");
    QPointer<QQuickWindow>& window = about ? m_aboutWindow : m_acknowledgementsWindow;
    if (!m_about || (!about && scene != QLatin1String("acknowledgements")))
        return;
    if (!window) {
        const QString file = about ? QStringLiteral("AboutWindow.qml") : QStringLiteral("AcknowledgementsWindow.qml");
        QQmlComponent component(&engine(), QUrl(QStringLiteral("qrc:/Brimstow/Shell/") + file));
        QObject* made =
            component.createWithInitialProperties({{QStringLiteral("about"), QVariant::fromValue(m_about.get())}});
        window = qobject_cast<QQuickWindow*>(made);
        if (!window) {
            kit::appLog(QStringLiteral("The window “%1” could not be made: %2").arg(scene, component.errorString()));
            delete made;
            return;
        }
        // The window exists only while it is open.
        connect(window, &QWindow::visibleChanged, window, [w = window.data()](bool visible) {
            if (!visible)
                w->deleteLater();
        });
        centre(*window);
        if (about)
            m_about->resetTaps();
    }
    window->show();
    window->raise();
    window->requestActivate();
}

void BrimstowApp::showMainWindow()
{
    // Until the start has the model and the compiled window, which it then shows.
    if (!m_model || (m_mainWindowType && m_mainWindowType->isLoading()))
        return;
    if (!m_window) {
        QVariantMap initial {{QStringLiteral("model"), QVariant::fromValue(m_model.get())},
                             {QStringLiteral("app"), QVariant::fromValue<QObject*>(this)},
                             {QStringLiteral("shell"), QVariant::fromValue(m_settings.get())},
                             {QStringLiteral("tiles"), QVariant::fromValue(m_tiles.get())},
                             {QStringLiteral("language"), QVariant::fromValue(m_language.get())}};
        // Made at its place and size, so that the gallery is laid out and built once, for its
        // real width, rather than for the window's default size first.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect placed = mainWindowPlacement(screen->availableGeometry()).toRect();
            initial.insert(QStringLiteral("x"), placed.x());
            initial.insert(QStringLiteral("y"), placed.y());
            initial.insert(QStringLiteral("width"), placed.width());
            initial.insert(QStringLiteral("height"), placed.height());
        }
        engine().setInitialProperties(initial);
        m_engine->load(mainWindowURL());
        const QList<QObject*> roots = m_engine->rootObjects();
        m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
        if (!m_window) {
            kit::appLog(QStringLiteral("The main window could not be made."));
            return;
        }
        // Without a tray item nothing would keep the application reachable: closing quits.
        connect(m_window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible && !m_menuBarItem)
                quit();
        });
    }
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
    applyAppIcon();
}

} // namespace app
