/*
 * Supplies the Bluetooth UUIDs of the camera's services and characteristics through accessor
 * functions generated by two macros. Service UUIDs are spelled out in full, while a
 * characteristic's is built by characteristic() from its four-digit code. Each accessor makes its
 * value on the first call and returns a reference to that same object afterwards.
 */
#include "BrimstowKit/CameraLink/SonyUUID.h"

#include <QRegularExpression>

namespace kit::SonyUUID {

// Function-local statics: made once, thread-safe, kept for the life of the process.
#define BRIMSTOW_SERVICE(name, text)                                                                                   \
    const QUuid& name()                                                                                                \
    {                                                                                                                  \
        static const QUuid uuid(QStringLiteral(text));                                                                 \
        return uuid;                                                                                                   \
    }

// The function's name is also its data: #code turns CC02 into text, and the u"" before it makes
// the joined literal UTF-16. A name that is not four hexadecimal digits would still compile but
// yield the null UUID.
#define BRIMSTOW_CHARACTERISTIC(code)                                                                                  \
    const QUuid& code()                                                                                                \
    {                                                                                                                  \
        static const QUuid uuid = characteristic(u"" #code);                                                           \
        return uuid;                                                                                                   \
    }

QUuid characteristic(QStringView code)
{
    // Static, so the pattern is built once and shared by all calls.
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9A-Fa-f]{4}$"));
    if (!fourDigits.match(code).hasMatch()) {
        return {};
    }
    // For example, "cc0a" gives 0000CC0A-0000-1000-8000-00805F9B34FB; lower-case digits are
    // accepted and lead to an equal UUID.
    return QUuid(QStringLiteral("0000") + code.toString().toUpper() + QStringLiteral("-0000-1000-8000-00805F9B34FB"));
}

// These do not lie on the Bluetooth base UUID, so characteristic() cannot build them. Each
// accessor declared in the header needs its line in this list, or a call to it fails at link time.
BRIMSTOW_SERVICE(serviceCC, "8000CC00-CC00-FFFF-FFFF-FFFFFFFFFFFF")
BRIMSTOW_SERVICE(serviceEE, "8000EE00-EE00-FFFF-FFFF-FFFFFFFFFFFF")
BRIMSTOW_SERVICE(serviceBB, "8000BB00-BB00-FFFF-FFFF-FFFFFFFFFFFF")
BRIMSTOW_SERVICE(serviceDD, "8000DD00-DD00-FFFF-FFFF-FFFFFFFFFFFF")

BRIMSTOW_CHARACTERISTIC(CC02)
BRIMSTOW_CHARACTERISTIC(CC06)
BRIMSTOW_CHARACTERISTIC(CC07)
BRIMSTOW_CHARACTERISTIC(CC08)
BRIMSTOW_CHARACTERISTIC(CC09)
BRIMSTOW_CHARACTERISTIC(CC0A)
BRIMSTOW_CHARACTERISTIC(CC0B)
BRIMSTOW_CHARACTERISTIC(CC10)
BRIMSTOW_CHARACTERISTIC(CC17)
BRIMSTOW_CHARACTERISTIC(CC71)
BRIMSTOW_CHARACTERISTIC(CC72)
BRIMSTOW_CHARACTERISTIC(CC73)
BRIMSTOW_CHARACTERISTIC(CC74)
BRIMSTOW_CHARACTERISTIC(CC75)
BRIMSTOW_CHARACTERISTIC(CC76)
BRIMSTOW_CHARACTERISTIC(CC77)
BRIMSTOW_CHARACTERISTIC(CCA8)
BRIMSTOW_CHARACTERISTIC(CCA9)
BRIMSTOW_CHARACTERISTIC(EE01)
BRIMSTOW_CHARACTERISTIC(EE03)
BRIMSTOW_CHARACTERISTIC(BB01)
BRIMSTOW_CHARACTERISTIC(BB03)
BRIMSTOW_CHARACTERISTIC(BB04)
BRIMSTOW_CHARACTERISTIC(BB08)
BRIMSTOW_CHARACTERISTIC(BB21)
BRIMSTOW_CHARACTERISTIC(BB23)
BRIMSTOW_CHARACTERISTIC(DD01)
BRIMSTOW_CHARACTERISTIC(DD21)
BRIMSTOW_CHARACTERISTIC(DD30)
BRIMSTOW_CHARACTERISTIC(DD31)
BRIMSTOW_CHARACTERISTIC(DD32)
BRIMSTOW_CHARACTERISTIC(DD33)

} // namespace kit::SonyUUID
