#pragma once

#include "BrimstowKit/Platform/Trash.h"

#include <QStringList>

#include <utility>

namespace kit {

// A Trash for tests: answers every lookup with a fixed result and records the folders asked for.
class FakeTrash : public Trash {
public:
    explicit FakeTrash(Lookup answer) : m_answer(std::move(answer)) {}

    Lookup folderFor(const QString& path) const override
    {
        m_asked.append(path);
        return m_answer;
    }

    bool contains(const QString&) const override { return false; }

    const QStringList& asked() const { return m_asked; }

private:
    Lookup m_answer;
    mutable QStringList m_asked;
};

} // namespace kit
