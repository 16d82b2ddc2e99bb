#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace app {

// The desktop's clipboard, as the views write it. Main thread only.
class Pasteboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Replaces the clipboard's content by the text alone.
    Q_INVOKABLE static void copyText(const QString& text);
    // Puts the files on the clipboard: as a file list (text/uri-list) for the file manager to
    // paste, and their paths as text, one a line, with no line feed at the end.
    Q_INVOKABLE static void copyFiles(const QStringList& files);
};

} // namespace app
