#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace app {

// What each of a tile's two pictures was last asked for: an address, empty for nothing. Kept in
// C++ properties rather than in properties of the tile's QML: a string property declared in QML
// holds its value on the script heap, so every request of every tile scrolled past made script
// garbage, and with it the collections of the script heap that stall the scrolling grid. The
// tile's compiled functions read and write them without the script engine (a method call would
// pass its arguments through script values). Main thread only.
class TilePictures : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Only the tile's functions use them, never a binding: they notify nothing.
    Q_PROPERTY(QString first MEMBER m_first FINAL)
    Q_PROPERTY(QString second MEMBER m_second FINAL)

public:
    explicit TilePictures(QObject* parent = nullptr);

private:
    QString m_first;
    QString m_second;
};

} // namespace app
