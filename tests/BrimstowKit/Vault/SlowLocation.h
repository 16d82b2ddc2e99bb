#pragma once

#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Vault/FolderLocation.h"

#include <QCoroTask>

#include <chrono>
#include <utility>

// A folder location whose next write is held back for a while before it is made, on the
// program's clock: a write that lands late, as on a slow share or a stalled disk.
class SlowLocation : public kit::VaultLocation {
public:
    explicit SlowLocation(QString root) : m_folder(std::move(root)) {}

    // Holds back the next write (write or writeNew) by `delay`.
    void delayNextWrite(std::chrono::milliseconds delay) { m_delay = delay; }

    QCoro::Task<std::optional<QByteArray>> read(QString path) override { return m_folder.read(std::move(path)); }
    QCoro::Task<> write(QByteArray bytes, QString path) override
    {
        co_await holdBack();
        co_await m_folder.write(std::move(bytes), std::move(path));
    }
    QCoro::Task<bool> writeNew(QByteArray bytes, QString path) override
    {
        co_await holdBack();
        co_return co_await m_folder.writeNew(std::move(bytes), std::move(path));
    }
    QCoro::Task<> put(QString localFile, QString path) override
    {
        return m_folder.put(std::move(localFile), std::move(path));
    }
    QCoro::Task<> fetch(QString path, QString localFile) override
    {
        return m_folder.fetch(std::move(path), std::move(localFile));
    }
    QCoro::Task<> remove(QString path) override { return m_folder.remove(std::move(path)); }
    QCoro::Task<QStringList> list(QString folder) override { return m_folder.list(std::move(folder)); }
    std::optional<QString> url(const QString& path) const override { return m_folder.url(path); }

private:
    QCoro::Task<> holdBack()
    {
        const std::chrono::milliseconds delay = std::exchange(m_delay, std::chrono::milliseconds(0));
        if (delay.count() > 0)
            co_await kit::sleepFor(delay);
    }

    kit::FolderLocation m_folder;
    std::chrono::milliseconds m_delay {0};
};
