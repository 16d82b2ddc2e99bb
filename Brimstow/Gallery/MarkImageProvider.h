#pragma once

#include <QHash>
#include <QImage>
#include <QQuickImageProvider>
#include <QString>

#include <mutex>

class QQmlEngine;

namespace app {

// The "mark" image provider: the small pictures every gallery tile draws the same way, each
// painted once and then handed out again, so that a tile draws a ready picture instead of
// building and rasterizing its shapes, and so that their soft shadows cost no layer per tile
// (a blur on the scene graph needs one, and the software renderer cannot draw it).
//   image://mark/tag/<pixel ratio>/<text>: the version tag, a white capsule with a checkmark and
//     the text, with its shadow, padded by `padding` points on every side.
//   image://mark/shadow/<pixel ratio>/<side>/<radius>/<opacity>/<shape>: the shadow of a shape
//     `side` points across, in black at `opacity` blurred by `radius` points, padded by three times
//     the radius on every side (so centred on the shape). The shape is "disc", "star" (the rating
//     star) or the path of a symbol file under qrc:/symbols/.
// Answered on any thread.
class MarkImageProvider : public QQuickImageProvider {
public:
    static constexpr const char* name = "mark";
    // The tag's margin around its capsule, in points, that holds its shadow.
    static constexpr int padding = 3;

    // Adds the provider to the engine, which owns it.
    static void install(QQmlEngine& engine);

    MarkImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QImage paint(const QString& id) const;

    std::mutex m_lock;
    QHash<QString, QImage> m_made;
};

} // namespace app
