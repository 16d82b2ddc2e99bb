/*
 * Adds entries to the flat table, growing it first when the new entry would fill more than three
 * quarters.
 */
#include "CameraMachine/Engine/VisitedStates.h"

#include "CameraMachine/Engine/DeclarationFault.h"

#include <bit>

namespace machine {

void VisitedStates::add(const MachineState& state, std::int32_t index)
{
    if (index < 0)
        preconditionFailure("VisitedStates: an index is negative");
    // With 1024 slots the 769th entry grows the table, as 4 * 769 exceeds 3 * 1024. Entries are
    // placed anew because shift changes their slots.
    if (4 * (count + 1) > 3 * table.size()) {
        std::vector<Slot> old = std::move(table);
        table.assign(old.empty() ? 1024 : 2 * old.size(), Slot {});
        shift = 64 - std::countr_zero(table.size());
        for (const Slot& slot : old)
            if (slot.index != -1)
                place(slot.state, slot.index);
    }
    place(state, index);
    ++count;
}

void VisitedStates::place(const MachineState& state, std::int32_t index)
{
    std::size_t k = slotOf(state);
    while (table[k].index != -1)
        k = (k + 1) & (table.size() - 1);
    table[k] = Slot {state, index};
}

} // namespace machine
