#pragma once

// Fakes of the services the model starts, each writing what it is asked into one shared journal,
// and a small real library in a temporary folder.

#include "Brimstow/CameraRuntime/CameraRuntime.h"
#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Runners/Workflows.h"
#include "Brimstow/VaultSession/Archive.h"
#include "Brimstow/VaultSession/CloudSync.h"

#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Storage/AppDatabase.h"

#include "support/RunTask.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace modeltest {

using Journal = std::shared_ptr<QStringList>;

struct FakeArchive : app::Archive {
    Journal journal;
    std::shared_ptr<kit::VaultLibrary> copy;
    bool other = false;
    bool writable = true;
    bool onShare = false;
    std::optional<QString> folder;
    std::optional<QString> cache;

    std::shared_ptr<kit::VaultLibrary> library() const override { return copy; }
    bool leaseIsOther() const override { return other; }
    bool isWritable() const override { return writable; }
    bool isOnShare() const override { return onShare; }
    std::optional<QString> url() const override { return folder; }
    std::optional<QString> cacheFolder() const override { return cache; }
    bool post(const QString& word) override
    {
        journal->append(QStringLiteral("vault ") + word);
        return true;
    }
};

struct FakeCloud : app::CloudSync {
    Journal journal;
    Hooks hooks;
    void install(Hooks installed) override
    {
        journal->append(QStringLiteral("cloud hooks"));
        hooks = std::move(installed);
    }
    bool post(const QString& word) override
    {
        journal->append(QStringLiteral("cloud ") + word);
        return true;
    }
};

struct FakePermissions : app::Permissions {
    Journal journal;
    bool bluetooth = false;
    std::function<void()> onBluetoothAllowed;
    std::function<void()> onRequestWiFi;
    void install(std::function<void()> bluetoothAllowed, std::function<void()> requestWiFi) override
    {
        journal->append(QStringLiteral("permission callbacks"));
        onBluetoothAllowed = std::move(bluetoothAllowed);
        onRequestWiFi = std::move(requestWiFi);
    }
    void refresh(bool allowHotspot) override
    {
        journal->append(QStringLiteral("permissions refresh ")
                        + (allowHotspot ? QStringLiteral("on") : QStringLiteral("off")));
    }
    bool bluetoothAllowed() const override { return bluetooth; }
    bool post(const QString& word) override
    {
        journal->append(QStringLiteral("permissions ") + word);
        return true;
    }
};

struct FakeNotifier : app::Notifier {
    void install(std::function<void(const QString&, const QString&)>) override {}
};

struct FakeRuntime : app::CameraRuntime {
    Journal journal;
    void setModel(app::AppModel*) override { journal->append(QStringLiteral("runner model")); }
    void startCameraSessions() override { journal->append(QStringLiteral("camera sessions")); }
    void start() override { journal->append(QStringLiteral("runner start")); }
    void startWatcher() override { journal->append(QStringLiteral("watcher")); }
    void createGlobal() override { journal->append(QStringLiteral("global run")); }
    bool postGlobal(const QString& word) override
    {
        journal->append(QStringLiteral("global ") + word);
        return true;
    }
    void broadcast(const QString& word) override { journal->append(QStringLiteral("cameras ") + word); }
};

// A working copy and an app database in a temporary folder, and the services built on them.
struct ModelWorld {
    QTemporaryDir dir;
    Journal journal = std::make_shared<QStringList>();
    std::shared_ptr<kit::AppDatabase> appDatabase;
    std::shared_ptr<kit::VaultLibrary> library;
    FakeArchive* archive = nullptr; // the one the model made, if any
    bool withVault = true;
    bool archiveFails = false;
    bool bluetooth = false;
    bool leaseIsOther = false;
    bool onShare = false;
    app::PairedCameras cameras;
    std::function<void()> libraryRead; // the model's seam after a reload's read

    ModelWorld()
    {
        appDatabase = kit::openAppDatabase(dir.filePath(QStringLiteral("app.sqlite")));
        library = kit::VaultLibrary::open(QStringLiteral("folder-T"), dir.filePath(QStringLiteral("copies")));
    }

    ~ModelWorld() { library->close(); }

    kit::LibraryDatabase& index() const { return library->database(); }
    QString settingsFile() const { return dir.filePath(QStringLiteral("prefs.conf")); }

    app::AppServices services()
    {
        if (withVault)
            appDatabase->saveVault(kit::AppDatabase::Folder {dir.filePath(QStringLiteral("vault")), {}, {}});
        app::AppServices services;
        services.settingsFile = settingsFile();
        services.loadCameras = [this] { return cameras; };
        services.openAppDatabase = [this] { return appDatabase; };
        services.makeArchive = [this](const kit::AppDatabase::Place&, std::shared_ptr<kit::AppDatabase>) {
            journal->append(QStringLiteral("archive"));
            if (archiveFails)
                throw kit::Error(QStringLiteral("no session"));
            auto made = std::make_unique<FakeArchive>();
            made->journal = journal;
            made->copy = library;
            made->other = leaseIsOther;
            made->onShare = onShare;
            archive = made.get();
            return std::unique_ptr<app::Archive>(std::move(made));
        };
        services.makePermissions = [this] {
            journal->append(QStringLiteral("permissions made"));
            auto made = std::make_unique<FakePermissions>();
            made->journal = journal;
            made->bluetooth = bluetooth;
            return std::unique_ptr<app::Permissions>(std::move(made));
        };
        services.makeCloudSync = [this] {
            journal->append(QStringLiteral("cloud made"));
            auto made = std::make_unique<FakeCloud>();
            made->journal = journal;
            return std::unique_ptr<app::CloudSync>(std::move(made));
        };
        services.makeRuntime = [this] {
            journal->append(QStringLiteral("runner made"));
            auto made = std::make_unique<FakeRuntime>();
            made->journal = journal;
            return std::unique_ptr<app::CameraRuntime>(std::move(made));
        };
        services.makeNotifier = [this] {
            journal->append(QStringLiteral("notifier made"));
            return std::unique_ptr<app::Notifier>(std::make_unique<FakeNotifier>());
        };
        services.libraryRead = [this] {
            if (libraryRead)
                libraryRead();
        };
        return services;
    }

    std::unique_ptr<app::AppModel> make()
    {
        app::AppServices made = services();
        return runTask([&] { return app::AppModel::make(std::move(made)); });
    }
};

} // namespace modeltest
