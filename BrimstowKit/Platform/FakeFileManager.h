#pragma once

#include "BrimstowKit/Platform/FileManager.h"

#include <QList>

namespace kit {

// A file manager for tests: records what it was asked to show and open.
class FakeFileManager : public FileManager {
public:
    QCoro::Task<> reveal(QStringList paths) override
    {
        revealed.append(paths);
        co_return;
    }
    bool open(const QString& path) override
    {
        opened.append(path);
        return opens;
    }

    QList<QStringList> revealed;
    QStringList opened;
    bool opens = true;
};

} // namespace kit
