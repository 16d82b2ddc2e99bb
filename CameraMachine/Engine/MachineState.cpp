/*
 * Stops node and setNode on a negative index before it reaches a shift.
 */
#include "CameraMachine/Engine/MachineState.h"

#include "CameraMachine/Engine/DeclarationFault.h"

namespace machine {

void MachineState::negativeIndex()
{
    preconditionFailure("MachineState: a domain or node index is negative");
}

} // namespace machine
