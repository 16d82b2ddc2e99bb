#pragma once

#include "CameraMachine/Engine/Machine.h"
#include "CameraMachine/Engine/System.h"
#include "CameraMachine/Models/CameraAction.h"

#include <string>
#include <utility>
#include <vector>

namespace machine {

// The per-camera machine: how one paired camera is noticed, connected, worked, sent back to
// sleep and probed while it charges. It is pure data over the rule machine engine; the camera
// runtime keeps one state per paired camera and steps it.
struct CameraModel {
    // One node of a table-declared domain: id, display name, meaning.
    struct NodeSpec {
        std::string id;
        std::string name;
        std::string meaning;
    };

    CameraModel() = delete;

    // The declaration of the 31 domains with their home condition, origins, invariants and English
    // names. `shortLadder` keeps only two cooldown levels before the stop level (for checking the
    // ladder quickly); the application uses the full ladder.
    static System<CameraAction> system(bool shortLadder);

    // The machine compiled from system(false), built on first use (safe when two threads get
    // there together) and shared by every camera for the life of the process.
    static const Machine<CameraAction>& machine();

    // Declares one setting domain: "设置·" + name, English "setting" + english, start ON or OFF,
    // answering "打开" + name and "关闭" + name.
    static void settingDomain(System<CameraAction>& system, const std::string& name, const std::string& english,
                              bool on, const std::string& meaning);

    // ("L" + position from 1, minutes × 60) for each (name, minutes) of the ladder.
    static std::vector<std::pair<std::string, double>>
    ladderSeconds(const std::vector<std::pair<std::string, double>>& ladder);
    // The ids of the nodes, in order.
    static std::vector<std::string> ids(const std::vector<NodeSpec>& nodes);
    // (s, value) for each s, in order.
    static std::vector<std::pair<std::string, std::string>> pairs(const std::vector<std::string>& list,
                                                                  const std::string& value);
    // The list without "NONE" and "HANGUP", order kept.
    static std::vector<std::string> activePhases(const std::vector<std::string>& phases);
};

} // namespace machine
