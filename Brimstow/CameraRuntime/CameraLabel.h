#pragma once

#include <QString>
#include <QUuid>

#include <exception>

namespace app {

// The first 8 hexadecimal digits of the camera's UUID, upper case: how the log names a camera.
inline QString cameraShortID(const QUuid& camera)
{
    return camera.toString(QUuid::WithoutBraces).left(8).toUpper();
}

// "Camera " and the camera's short id: the start of every log line about one camera.
inline QString cameraPrefix(const QUuid& camera)
{
    return QStringLiteral("Camera ") + cameraShortID(camera);
}

// The text of an error for the log: an Error's what() is its message, and other errors have no
// better text.
inline QString errorText(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

} // namespace app
