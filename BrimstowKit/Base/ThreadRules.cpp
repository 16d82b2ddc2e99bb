/*
 * Ends the program through qFatal, naming the call that blocked.
 */
#include "BrimstowKit/Base/ThreadRules.h"

#include <QtGlobal>

namespace kit::detail {

void blockedOnMainThread(const char* call)
{
    qFatal("Blocking call on the main thread: %s. Hand it to offMain.", call);
}

} // namespace kit::detail
