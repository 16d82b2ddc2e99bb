// Runs upload rounds of one vault on a share until it is killed, for the tests that kill it:
//   CloudUploader <app database> <working copies folder> <share> <vault path> <user>
// The share is on 127.0.0.1; its password comes from the keyring of the session bus in the
// environment. Prints "ready" once the first round has started.
#include "../ShareArchive.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Remote/RemotePasswords.h"

#include "CameraMachine/Models/CloudWords.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

namespace {

QCoro::Task<> start(cloudtest::ShareArchive* archive, app::CloudEngine* engine, QString password)
{
    const kit::RemoteStore store = co_await kit::RemoteStore::open(archive->config(), std::move(password));
    archive->store = std::make_shared<kit::RemoteStore>(store);
    engine->post(QString::fromUtf8(machine::CloudWords::Inputs::restart));
    std::printf("ready\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: CloudUploader APPDB COPIES SHARE PATH USER\n");
        return 2;
    }
    const QStringList args = application.arguments();
    const kit::RemoteConfig config {"smb", "127.0.0.1", args[3], args[4], args[5]};
    cloudtest::ShareArchive archive;
    std::optional<QString> password;
    {
        const kit::BlockingAllowed settingUp;
        archive.where = kit::AppDatabase::Cloud {config, 1ull << 40};
        archive.copy = kit::VaultLibrary::open(kit::cloudCopyName(config), args[2]);
        archive.copy->setReadOnly(false);
        std::unique_ptr<kit::SecretStore> secrets = kit::RemotePasswords::keyring();
        password = kit::RemotePasswords::load(*secrets, config.account());
    }
    if (!password) {
        std::fprintf(stderr, "no password in the keyring\n");
        return 1;
    }
    std::shared_ptr<kit::AppDatabase> appDatabase;
    {
        const kit::BlockingAllowed settingUp;
        appDatabase = kit::openAppDatabase(args[1]);
    }
    app::CloudEngine engine;
    app::CloudSync::Hooks hooks;
    hooks.vault = [&archive]() -> app::Archive* { return &archive; };
    hooks.appDatabase = appDatabase;
    engine.install(std::move(hooks));
    kit::spawn(start, &archive, &engine, *password);
    return kit::endProgram(application.exec(), std::chrono::seconds(10));
}
