#pragma once

#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Vault/FolderLocation.h"

#include <QCoroTask>

#include <chrono>
#include <utility>

// A folder location whose next write is held back for a while before it is made, and whose next
// read's reply is held back after the file was read, on the program's clock: a write that lands
// late and a reply that tells of the file as it was a while ago, as on a slow share or a stalled
// disk.
class SlowLocation : public kit::VaultLocation {
public:
    explicit SlowLocation(QString root) : m_folder(std::move(root)) {}

    // Holds back the next write (write or writeNew) by `delay`.
    void delayNextWrite(std::chrono::milliseconds delay) { m_delay = delay; }
    // Holds back the reply of the next read by `delay`; the file is read at once.
    void delayNextRead(std::chrono::milliseconds delay) { m_readDelay = delay; }

    QCoro::Task<std::optional<QByteArray>> read(QString path) override
    {
        std::optional<QByteArray> bytes = co_await m_folder.read(std::move(path));
        co_await holdBack(m_readDelay);
        co_return bytes;
    }
    QCoro::Task<> write(QByteArray bytes, QString path) override
    {
        co_await holdBack(m_delay);
        co_await m_folder.write(std::move(bytes), std::move(path));
    }
    QCoro::Task<bool> writeNew(QByteArray bytes, QString path) override
    {
        co_await holdBack(m_delay);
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
    static QCoro::Task<> holdBack(std::chrono::milliseconds& next)
    {
        const std::chrono::milliseconds delay = std::exchange(next, std::chrono::milliseconds(0));
        if (delay.count() > 0)
            co_await kit::sleepFor(delay);
    }

    kit::FolderLocation m_folder;
    std::chrono::milliseconds m_delay {0};
    std::chrono::milliseconds m_readDelay {0};
};
