#pragma once

#include <QString>

#include <exception>

namespace kit {

// The camera ended the PTP/IP stream.
class CameraClosedConnection : public std::exception {
public:
    QString message() const { return QStringLiteral("Camera closed the PTP/IP connection."); }
    const char* what() const noexcept override { return "Camera closed the PTP/IP connection."; }
};

} // namespace kit
