#pragma once

#include <QStringList>

#include <QCoroTask>

namespace kit {

// The desktop's file manager and default applications.
class FileManager {
public:
    virtual ~FileManager() = default;

    // Shows the files (absolute paths) selected in the file manager. Never throws.
    virtual QCoro::Task<> reveal(QStringList paths) = 0;
    // Opens the file (an absolute path) in the application the desktop chose for it; false when
    // the desktop cannot.
    virtual bool open(const QString& path) = 0;
};

} // namespace kit
