#pragma once

#include "CameraMachine/Engine/DeclarationFault.h"
#include "CameraMachine/Engine/MachineAction.h"
#include "CameraMachine/Engine/Move.h"
#include "CameraMachine/Engine/Node.h"
#include "CameraMachine/Engine/Rule.h"
#include "CameraMachine/Engine/TimerSpec.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace machine {

// One component state machine of a System: its nodes, the inputs it takes, its answers to
// them (moves and ignores), its derivation rules and its timers, with the texts that say
// what each piece means. A Domain lives inside the System that made it; System::domain hands
// out a reference to it, which is why it cannot be copied.
template<MachineAction A>
class Domain {
public:
    std::string name;    // display name, unique in the System
    std::string english; // lowerCamelCase word for logs
    std::string start;   // id of the node held when the machine starts
    std::string meaning;
    std::vector<std::string> alphabet;              // inputs taken, in declaration order
    std::map<std::string, std::string> sources;     // per input: who sends it, on which occasion
    std::map<std::string, std::string> derivations; // per input: when it is sent
    std::vector<Node> nodes;
    std::vector<Move<A>> moves;
    std::vector<Rule<A>> rules;
    std::vector<TimerSpec> timers;
    std::unordered_map<std::string, int> moveIndex; // move key -> position in moves

    Domain(std::string name, std::string english, std::string start, std::string meaning)
        : name(std::move(name)), english(std::move(english)), start(std::move(start)), meaning(std::move(meaning))
    {
    }
    Domain(const Domain&) = delete;
    Domain& operator=(const Domain&) = delete;
    Domain(Domain&&) = default;
    Domain& operator=(Domain&&) = default;

    // The key a move is found by: source id, NUL, input.
    static std::string moveKey(std::string_view source, std::string_view input)
    {
        std::string key;
        key.reserve(source.size() + 1 + input.size());
        key.append(source);
        key.push_back('\0');
        key.append(input);
        return key;
    }

    // Builders. Each stops the program when it would declare something twice.

    void input(std::string input, std::string source, std::string derivation)
    {
        if (std::find(alphabet.begin(), alphabet.end(), input) != alphabet.end())
            declarationFault("Domain::input: domain " + name + " already takes the input " + input);
        sources[input] = std::move(source);
        derivations[input] = std::move(derivation);
        alphabet.push_back(std::move(input));
    }

    void node(std::string id, std::string name, std::string meaning, Node::Status status)
    {
        if (nodeWithID(id))
            declarationFault("Domain::node: domain " + this->name + " already has a node " + id);
        nodes.push_back(Node {std::move(id), std::move(name), std::move(meaning), status});
    }

    // A move from `source` to `target` on `input`; no target declares an ignore.
    void move(std::string source, std::string input, std::optional<std::string> target, std::vector<A> actions = {})
    {
        addMove(Move<A> {std::move(source), std::move(input), std::move(target), std::move(actions), {}});
    }

    void ignore(std::string source, std::string input, std::string note)
    {
        addMove(Move<A> {std::move(source), std::move(input), std::nullopt, {}, std::move(note)});
    }

    void addMove(Move<A> move)
    {
        std::string key = moveKey(move.source, move.input);
        if (moveIndex.contains(key))
            declarationFault("Domain::addMove: domain " + name + " already answers " + move.input + " at "
                             + move.source);
        moveIndex.emplace(std::move(key), static_cast<int>(moves.size()));
        moves.push_back(std::move(move));
    }

    void timer(std::string state, TimerLength length, std::string input, bool restartsOnActivity)
    {
        timers.push_back(TimerSpec {name, std::move(state), std::move(length), std::move(input), restartsOnActivity});
    }

    void rule(std::string source, std::string order, std::string target, std::vector<std::string> when,
              std::vector<A> actions = {}, std::vector<Emit> emits = {})
    {
        for (const Rule<A>& existing : rules)
            if (existing.source == source && existing.order == order)
                declarationFault("Domain::rule: domain " + name + " already has the rule " + source + "/" + order);
        rules.push_back(Rule<A> {std::move(source), std::move(order), std::move(target), std::move(when),
                                 std::move(actions), std::move(emits)});
    }

    // Queries. None fails: what no declaration has gives none (or, for nodeLabel, the id).

    std::optional<std::string> nodeIDNamed(std::string_view nodeName) const
    {
        for (const Node& each : nodes)
            if (each.name == nodeName)
                return each.id;
        return std::nullopt;
    }

    const Node* nodeWithID(std::string_view id) const
    {
        for (const Node& each : nodes)
            if (each.id == id)
                return &each;
        return nullptr;
    }

    // The id, a space and the node's name; the id alone when no node has it.
    std::string nodeLabel(std::string_view id) const
    {
        if (const Node* found = nodeWithID(id))
            return found->id + " " + found->name;
        return std::string(id);
    }

    const Move<A>* lookupMove(std::string_view source, std::string_view input) const
    {
        const auto found = moveIndex.find(moveKey(source, input));
        if (found == moveIndex.end())
            return nullptr;
        return &moves[static_cast<size_t>(found->second)];
    }

    // The node ids by their distance from the start, following declared moves and rules
    // without evaluating conditions.
    struct Layers {
        std::vector<std::vector<std::string>> layers; // layer k: ids first reached at distance k
        std::map<std::string, int> distances;         // every reached id
    };

    Layers layers() const
    {
        Layers result;
        std::vector<std::string> discovered {start};
        result.distances.emplace(start, 0);
        std::deque<std::string> queue {start};
        const auto reach = [&](const std::string& id, int distance) {
            if (result.distances.emplace(id, distance).second) {
                discovered.push_back(id);
                queue.push_back(id);
            }
        };
        while (!queue.empty()) {
            const std::string id = queue.front();
            queue.pop_front();
            const int next = result.distances.at(id) + 1;
            for (const Move<A>& move : moves)
                if (move.source == id && move.target)
                    reach(*move.target, next);
            for (const Rule<A>& rule : rules)
                if (rule.source == id)
                    reach(rule.target, next);
        }
        for (const std::string& id : discovered) {
            const auto distance = static_cast<size_t>(result.distances.at(id));
            if (result.layers.size() <= distance)
                result.layers.resize(distance + 1);
            result.layers[distance].push_back(id);
        }
        return result;
    }
};

} // namespace machine
