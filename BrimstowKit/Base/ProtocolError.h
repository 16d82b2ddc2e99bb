#pragma once

#include "BrimstowKit/Base/Error.h"

namespace kit {

// The error of the camera link, the camera transfer and the storage layers.
class ProtocolError : public Error {
public:
    using Error::Error;
};

} // namespace kit
