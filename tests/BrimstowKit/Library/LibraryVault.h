#pragma once

#include "BrimstowKit/Vault/TempFolder.h"
#include "support/RunTask.h"

#include "BrimstowKit/Library/ThumbnailPacks.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/Vault.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace librarytest {

using namespace kit;

inline QCoro::Task<bool> holds()
{
    co_return true;
}

// A location that passes every call on to a folder vault and may step in before or after one.
class HookedLocation : public VaultLocation {
public:
    explicit HookedLocation(QString root) : folder(std::move(root)) {}

    FolderLocation folder;
    // Called with the operation's name ("read", "write", "put", "fetch", "remove", "list") and
    // path, before and after the operation (after only when it succeeded).
    std::function<void(const QString& operation, const QString& path)> before;
    std::function<void(const QString& operation, const QString& path)> after;

    QCoro::Task<std::optional<QByteArray>> read(QString path) override
    {
        step(before, "read", path);
        auto bytes = co_await folder.read(path);
        step(after, "read", path);
        co_return bytes;
    }
    QCoro::Task<> write(QByteArray bytes, QString path) override
    {
        step(before, "write", path);
        co_await folder.write(bytes, path);
        step(after, "write", path);
    }
    QCoro::Task<bool> writeNew(QByteArray bytes, QString path) override
    {
        step(before, "write", path);
        const bool written = co_await folder.writeNew(bytes, path);
        step(after, "write", path);
        co_return written;
    }
    QCoro::Task<> put(QString localFile, QString path) override
    {
        step(before, "put", path);
        co_await folder.put(localFile, path);
        step(after, "put", path);
    }
    QCoro::Task<> fetch(QString path, QString localFile) override
    {
        step(before, "fetch", path);
        co_await folder.fetch(path, localFile);
        step(after, "fetch", path);
    }
    QCoro::Task<> remove(QString path) override
    {
        step(before, "remove", path);
        co_await folder.remove(path);
        step(after, "remove", path);
    }
    QCoro::Task<QStringList> list(QString path) override
    {
        step(before, "list", path);
        auto names = co_await folder.list(path);
        step(after, "list", path);
        co_return names;
    }
    std::optional<QString> url(const QString& path) const override { return folder.url(path); }

private:
    // The hooks run on the main thread: they may block, as the test body does.
    static void step(const std::function<void(const QString&, const QString&)>& hook, const char* operation,
                     const QString& path)
    {
        if (hook) {
            const BlockingAllowed inHook;
            hook(QString::fromLatin1(operation), path);
        }
    }
};

// A folder vault and the working copies of two computers that use it.
struct TwoComputers : ::testing::Test {
    TempFolder temp;
    QString vault = temp.path("vault");
    HookedLocation location {vault};
    QString copies = temp.path("copies");
    std::shared_ptr<VaultLibrary> a;
    std::shared_ptr<VaultLibrary> b;

    TwoComputers()
    {
        Vault::open(vault);
        a = VaultLibrary::open("folder-A", copies);
        b = VaultLibrary::open("folder-B", copies);
    }
    ~TwoComputers() override
    {
        a->close();
        b->close();
    }

    // Records an imported shot and, when given, its loose thumbnail.
    static void shot(VaultLibrary& library, const QString& key, int64_t local = 1,
                     const std::optional<QByteArray>& thumbnail = std::nullopt)
    {
        library.database().addImported(key, {}, uint64_t(local), uint64_t(local), {{Version::still, key + ".JPG", 10}});
        if (thumbnail) {
            QDir().mkpath(library.thumbsFolder());
            QFile file(ThumbnailPacks::localFile(key, library.thumbsFolder()));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*thumbnail);
            library.database().markThumbnailLocal(key);
        }
    }

    bool publish(VaultLibrary& library, VaultLibrary::StillHolds stillHolds = holds)
    {
        return runTask([&] { return library.publish(location, stillHolds); });
    }
    VaultLibrary::Taken take(VaultLibrary& library)
    {
        return runTask([&] { return library.take(location); });
    }
    Vault::Manifest manifest() const { return *Vault::readManifest(vault); }
    QStringList keys(VaultLibrary& library) const
    {
        return library.database().texts("SELECT key FROM items ORDER BY key");
    }
    QStringList hidden(const QString& folder = ".brimstow") const { return temp.entries("vault/" + folder); }
    // The error text of a call that must fail.
    template<typename Call>
    static QString failure(Call call)
    {
        try {
            call();
        } catch (const std::exception& error) {
            return QString::fromUtf8(error.what());
        }
        return "<no failure>";
    }
};

} // namespace librarytest
