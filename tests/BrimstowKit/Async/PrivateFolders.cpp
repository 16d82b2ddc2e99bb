// Points the XDG base folders of this test program at a folder of its own before anything reads
// them, so the log and the application's folders never touch the real user's.
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

struct PrivateFolders {
    QTemporaryDir root;

    PrivateFolders()
    {
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"}) {
            qputenv(variable, QDir(root.path()).filePath(QString::fromLatin1(variable)).toLocal8Bit());
        }
    }
};

const PrivateFolders privateFolders;

} // namespace
