#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <memory>

namespace kit {

class AsyncMutex;

// The one writer of the application's settings file: every key goes through it, one write at a
// time in the order asked for, each off the main thread through PrivateSettings (the file mode
// 0600 in a private folder). A write that fails is logged and lost; the values already in the
// file stay. Shared by everything that writes the file; main thread.
class SettingsWriter {
public:
    explicit SettingsWriter(QString file);

    const QString& file() const { return m_file; }

    // Writes `key` in the background (removes it when `value` is invalid), after every write
    // asked for before.
    void store(QString key, QVariant value) const;
    // The same, resolving once it is in the file.
    QCoro::Task<> write(QString key, QVariant value) const;
    // Resolves once every write asked for so far is in the file.
    QCoro::Task<> written() const;

private:
    QString m_file;
    std::shared_ptr<AsyncMutex> m_lock;
};

} // namespace kit
