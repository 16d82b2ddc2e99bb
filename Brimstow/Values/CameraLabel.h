#pragma once

#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Log/AppLog.h"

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

// The text of an error for a log line: the kit's one.
using kit::errorText;

} // namespace app
