#pragma once

#include "CameraMachine/Engine/Domain.h"

#include <string>
#include <vector>

namespace machine {

// Completes a domain's answers: every node that has no move yet for one of `inputs` is
// declared to ignore it, with the note that `noteFor(input)` gives. Run after the domain's
// own moves, it never collides with one of them; afterwards every node answers every one of
// those inputs, so no step can stop on a node without an answer.
template<MachineAction A, class NoteFor>
void fillIgnores(Domain<A>& domain, const std::vector<std::string>& inputs, NoteFor noteFor)
{
    for (std::size_t n = 0; n < domain.nodes.size(); ++n) {
        const std::string id = domain.nodes[n].id;
        for (const std::string& input : inputs) {
            if (!domain.lookupMove(id, input))
                domain.ignore(id, input, noteFor(input));
        }
    }
}

// The same over the domain's whole alphabet.
template<MachineAction A, class NoteFor>
void fillIgnores(Domain<A>& domain, NoteFor noteFor)
{
    const std::vector<std::string> alphabet = domain.alphabet;
    fillIgnores(domain, alphabet, noteFor);
}

} // namespace machine
