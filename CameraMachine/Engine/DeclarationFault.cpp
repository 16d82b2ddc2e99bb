/*
 * Both kinds of fault end here in one message line on stderr and an abort.
 */
#include "CameraMachine/Engine/DeclarationFault.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace machine {

namespace {
[[noreturn]] void stop(std::string_view kind, std::string_view message)
{
    // The views need not end in NUL, which fputs requires, so they are copied.
    std::string line(kind);
    line.append(message);
    line.push_back('\n');
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::abort();
}
} // namespace

void declarationFault(std::string_view message)
{
    stop("Machine declaration fault: ", message);
}

void preconditionFailure(std::string_view message)
{
    stop("Machine precondition failed: ", message);
}

} // namespace machine
