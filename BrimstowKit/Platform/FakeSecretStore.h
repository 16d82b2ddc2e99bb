#pragma once

#include "BrimstowKit/Platform/SecretStore.h"

#include <QHash>
#include <QStringList>

#include <mutex>

namespace kit {

// A secret store for tests: a table of secrets that can be made to answer nothing (locked), and
// the keys written and removed, in order.
class FakeSecretStore : public SecretStore {
public:
    Reading read(const QString& key) override
    {
        const std::scoped_lock lock(m_mutex);
        if (locked)
            return {};
        const auto found = secrets.constFind(key);
        return found == secrets.cend() ? Reading {Status::absent, {}} : Reading {Status::found, *found};
    }

    Writing write(const QString& key, const QString& secret) override
    {
        const std::scoped_lock lock(m_mutex);
        if (locked)
            return {false, lockedCode, QStringLiteral("locked")};
        secrets.insert(key, secret);
        written.append(key);
        return {true, 0, {}};
    }

    bool remove(const QString& key) override
    {
        const std::scoped_lock lock(m_mutex);
        if (locked)
            return false;
        secrets.remove(key);
        removed.append(key);
        return true;
    }

    QHash<QString, QString> secrets;
    QStringList written;
    QStringList removed;
    bool locked = false;
    // The error code a write answers while locked.
    int lockedCode = 4;

private:
    std::mutex m_mutex;
};

} // namespace kit
