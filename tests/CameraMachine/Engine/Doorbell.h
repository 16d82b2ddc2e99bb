#pragma once

// A five-domain test machine whose steps cascade through entered-node inputs, rules and emits.
#include "CameraMachine/Engine/Machine.h"
#include "TestAction.h"

// Domains (english): 门 door, 灯 light, 铃 bell, 猫 cat, 计数 counter.
// Pushing opens the door and rings, the open door lights the light, the light sets the bell
// ringing, the ringing wakes the cat; wind shuts the door, the shut door stops the bell by a
// rule, which calms the cat and emits a count.
inline machine::System<TestAction> doorbellSystem()
{
    using machine::Node;
    using machine::Origin;
    constexpr auto done = Node::Status::done;
    machine::System<TestAction> system;

    auto& door = system.domain("门", "door", "SHUT", "门开没开。");
    door.input("推", "用户 / 推门", "");
    door.input("风", "环境 / 起风", "");
    door.node("SHUT", "关着", "", done);
    door.node("OPEN", "开着", "", done);
    door.move("SHUT", "推", "OPEN", {TestAction::ring});
    door.move("OPEN", "推", "OPEN", {TestAction::log});
    door.ignore("SHUT", "风", "关着的门不怕风");
    door.move("OPEN", "风", "SHUT");

    auto& light = system.domain("灯", "light", "DARK", "");
    light.input("推", "用户 / 推门", "");
    light.input("门→开着", "引擎", "");
    light.input("风", "环境 / 起风", "");
    light.node("DARK", "暗", "", done);
    light.node("LIT", "亮", "", done);
    light.ignore("DARK", "推", "");
    light.move("LIT", "推", "DARK");
    light.move("DARK", "门→开着", "LIT", {TestAction::send});
    light.ignore("LIT", "门→开着", "");
    light.ignore("DARK", "风", "");
    light.move("LIT", "风", "DARK");

    auto& bell = system.domain("铃", "bell", "IDLE", "");
    bell.input("灯→亮", "引擎", "");
    bell.node("IDLE", "静", "", done);
    bell.node("RINGING", "响", "", done);
    bell.move("IDLE", "灯→亮", "RINGING");
    bell.ignore("RINGING", "灯→亮", "");
    bell.rule("RINGING", "1", "IDLE", {"门=关着"}, {TestAction::log}, {{"计数", "记"}});

    auto& cat = system.domain("猫", "cat", "SLEEP", "");
    cat.input("铃→响", "引擎", "");
    cat.input("铃→静", "引擎", "");
    cat.node("SLEEP", "睡", "", done);
    cat.node("AWAKE", "醒", "", Node::Status::frontier); // has no answer to 铃→响 yet
    cat.move("SLEEP", "铃→响", "AWAKE");
    cat.ignore("SLEEP", "铃→静", "");
    cat.move("AWAKE", "铃→静", "SLEEP", {TestAction::log});

    auto& counter = system.domain("计数", "counter", "ZERO", "");
    counter.input("记", "铃 / 停", "");
    counter.node("ZERO", "零", "", done);
    counter.node("ONE", "一", "", done);
    counter.move("ZERO", "记", "ONE", {TestAction::send});
    counter.ignore("ONE", "记", "");

    system.english({{"推", "push"}, {"风", "wind"}, {"记", "count"}});
    system.origin("推", {Origin::Kind::environment});
    system.origin("风", {Origin::Kind::environment, Origin::Kind::result}, {"门=开着"});
    system.origin("记", {Origin::Kind::action});
    system.home = {"门=关着", "铃=静"};
    return system;
}
