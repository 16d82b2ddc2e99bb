/*
 * Converts a node's status to and from text; both directions must use the same words to
 * round-trip.
 */
#include "CameraMachine/Engine/Node.h"

namespace machine {

std::string_view Node::rawValue(Status status)
{
    return status == Status::done ? "done" : "frontier";
}

std::optional<Node::Status> Node::statusFromRawValue(std::string_view text)
{
    if (text == "frontier")
        return Status::frontier;
    if (text == "done")
        return Status::done;
    return std::nullopt;
}

} // namespace machine
