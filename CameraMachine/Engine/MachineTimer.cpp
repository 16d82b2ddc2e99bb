/*
 * Reads a timer's length against the state passed in, so a by-state length can differ between
 * calls.
 */
#include "CameraMachine/Engine/MachineTimer.h"

namespace machine {

double MachineTimer::seconds(const MachineState& current) const
{
    if (const double* fixed = std::get_if<double>(&length))
        return *fixed;
    const ByState& byState = std::get<ByState>(length);
    return byState.seconds.at(static_cast<size_t>(current.node(byState.domain)));
}

} // namespace machine
