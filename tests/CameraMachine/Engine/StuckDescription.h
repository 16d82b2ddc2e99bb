#pragma once

// Runs engine work that is expected to fail and gives the Stuck description it failed with.
#include "CameraMachine/Engine/Stuck.h"

#include <functional>
#include <string>

inline std::string stuckDescription(const std::function<void()>& work)
{
    try {
        work();
    } catch (const machine::Stuck& stuck) {
        return stuck.description;
    }
    return "(no failure)";
}
