/*
 * Gives the engine tests a three-value action type and, through its ActionTraits specialisation,
 * the word for each value, two in Chinese and one in English.
 */
#pragma once

// The action type of the engine's test machines.
#include "CameraMachine/Engine/MachineAction.h"

#include <string_view>

enum class TestAction { ring, log, send };

template<>
struct machine::ActionTraits<TestAction> {
    static std::string_view label(TestAction action)
    {
        switch (action) {
        case TestAction::ring:
            return "响铃";
        case TestAction::log:
            return "记下";
        case TestAction::send:
            return "send";
        }
        return {};
    }
};
