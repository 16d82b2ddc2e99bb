#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace app {

// What each of a tile's two pictures (0 and 1) was last asked for: an address, empty for nothing.
// Kept here rather than in properties of the tile's QML: a string property declared in QML holds
// its value on the script heap, so every request of every tile scrolled past made script garbage
// and, with it, the script heap's collections that stall the scrolling grid. Main thread only.
class TilePictures : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TilePictures(QObject* parent = nullptr);

    // Whether picture `index` was last asked for `address`; never for an index other than 0 or 1.
    Q_INVOKABLE bool holds(int index, const QString& address) const;
    // Picture `index` was asked for `address` (empty: it was given up); an index other than 0 or
    // 1 changes nothing.
    Q_INVOKABLE void setAsked(int index, const QString& address);

private:
    std::array<QString, 2> m_asked;
};

} // namespace app
