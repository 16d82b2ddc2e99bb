// Every test of this program keeps the application's own folders (data, caches, log) in a
// throw-away folder, named before anything reads them.
#include <QDir>

#include <cstdlib>

namespace {

struct IsolatedData {
    QString root;

    IsolatedData()
    {
        char pattern[] = "/tmp/brimstow-shots-tests-XXXXXX";
        root = QString::fromLocal8Bit(::mkdtemp(pattern));
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"})
            ::setenv(variable, QFile::encodeName(root + "/" + variable).constData(), 1);
    }
    ~IsolatedData() { QDir(root).removeRecursively(); }
};

const IsolatedData isolated;

} // namespace
