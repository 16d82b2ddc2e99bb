/*
 * Collects one machine's declarations and checks them against each other. The builders only record
 * text: a condition such as "D=N" or an input such as "D→N" stays a string until a lookup splits
 * it and resolves it through domainNamed and the domain's own node lookup. validate() runs
 * validateDomain on each domain first, then the checks that span domains: home, origins and
 * English names. Reports go into one list of lines, so a problem in one domain does not stop the
 * checks of the next. interfaceProblems compares two machines by action label and input text.
 */
#pragma once

#include "CameraMachine/Engine/DeclarationFault.h"
#include "CameraMachine/Engine/Domain.h"
#include "CameraMachine/Engine/Invariant.h"
#include "CameraMachine/Engine/MachineAction.h"
#include "CameraMachine/Engine/Origin.h"
#include "CameraMachine/Engine/SplitCondition.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace machine {

// One workflow machine as declared: its domains, where each input comes from, the inputs'
// English names, the invariants and the home conditions. Builders may be called in any
// order; references between declarations are resolved when the System is compiled or
// validated. A System owns its domains and hands out references to them, so it can be moved
// but not copied.
template<MachineAction A>
class System {
public:
    std::deque<Domain<A>> domains; // a deque keeps the references System::domain hands out
    std::map<std::string, Origin> origins;
    std::vector<Invariant> invariants;
    std::vector<std::string> home; // a state is home when every one of these holds
    std::map<std::string, std::string> englishInputs;

    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    System(System&&) = default;
    System& operator=(System&&) = default;

    // Builders. Each stops the program when it would declare something twice.

    Domain<A>& domain(std::string name, std::string english, std::string start, std::string meaning)
    {
        // Runs while name still holds its text, before it is moved from below. It compares display
        // names only; two domains with the same English name are accepted here and reported by
        // validate().
        if (domainNamed(name))
            declarationFault("System::domain: a domain " + name + " exists");
        return domains.emplace_back(std::move(name), std::move(english), std::move(start), std::move(meaning));
    }

    void english(const std::vector<std::pair<std::string, std::string>>& names)
    {
        for (const auto& [input, englishName] : names) {
            if (englishInputs.contains(input))
                declarationFault("System::english: the input " + input + " already has an English name");
            englishInputs.emplace(input, englishName);
        }
    }

    // during holds conditions under which the input can arrive, and from the name of the machine
    // that sends it. Whether they agree with kinds is left to validate(), so an origin may be
    // declared before the domains it mentions.
    void origin(std::string input, std::vector<Origin::Kind> kinds, std::vector<std::string> during = {},
                std::optional<std::string> from = std::nullopt)
    {
        if (origins.contains(input))
            declarationFault("System::origin: the input " + input + " already has an origin");
        origins.emplace(std::move(input), Origin {std::move(kinds), std::move(during), std::move(from)});
    }

    void invariant(std::string name, std::vector<std::string> when, std::vector<std::string> then)
    {
        invariants.push_back(Invariant {std::move(name), std::move(when), std::move(then)});
    }

    // Queries.

    const Domain<A>* domainNamed(std::string_view name) const
    {
        // Compares display names, not English ones. The pointer refers into domains and stays
        // valid while domains are only appended.
        for (const Domain<A>& each : domains)
            if (each.name == name)
                return &each;
        return nullptr;
    }

    // An entered-node input ("D→N" naming a domain and one of its nodes) reads as the domain's
    // english, "→" and the node's id; any other input as its declared English name, or none.
    std::optional<std::string> englishName(std::string_view input) const
    {
        // Two parts mean exactly one arrow. "A→B→C" gives three parts and falls through to the
        // declared names, as does an arrow text whose domain or node does not exist.
        const std::vector<std::string_view> parts = splitText(input, "→");
        if (parts.size() == 2) {
            if (const Domain<A>* domain = domainNamed(parts[0]))
                if (std::optional<std::string> id = domain->nodeIDNamed(parts[1]))
                    return domain->english + "→" + *id;
        }
        // The map looks up std::string keys, so the view is copied into a string first.
        const auto found = englishInputs.find(std::string(input));
        if (found == englishInputs.end())
            return std::nullopt;
        return found->second;
    }

    // Checks for model authors; nothing in the application runs them. Each returns one line
    // per problem, an empty list when there is none, and never fails.

    // Every reference resolves, node statuses agree with their moves, every done node is
    // reachable, and every input has a consistent origin and a lowerCamelCase English name.
    std::vector<std::string> validate() const;

    // The inputs `receiver` declares as coming from the machine `name` that `sender`'s actions
    // do not send.
    template<MachineAction B>
    static std::vector<std::string> interfaceProblems(const System<B>& sender, std::string_view name,
                                                      const System<A>& receiver);

private:
    // True when the condition has an operator, its domain exists and each node it lists belongs to
    // that domain.
    bool namesDomainStates(std::string_view condition) const;
    std::vector<std::string> systemInputs() const;
    void validateDomain(const Domain<A>& domain, std::vector<std::string>& lines) const;
};

// A text of ASCII letters and digits that starts with a lower-case ASCII letter.
bool isLowerCamelCase(std::string_view text);

template<MachineAction A>
bool System<A>::namesDomainStates(std::string_view condition) const
{
    const std::optional<SplitCondition> split = splitCondition(condition);
    if (!split)
        return false;
    const Domain<A>* domain = domainNamed(split->domain);
    if (!domain)
        return false;
    // splitCondition yields at least one node, so this cannot be true for want of nodes: "D∈"
    // leaves one empty name, which would itself have to be a node of D.
    return std::all_of(split->nodes.begin(), split->nodes.end(),
                       [&](const std::string& node) { return domain->nodeIDNamed(node).has_value(); });
}

// Every alphabet entry but the entered-node inputs, once each, sorted.
template<MachineAction A>
std::vector<std::string> System<A>::systemInputs() const
{
    // The set drops inputs that several domains share and sorts the rest; the binary search in
    // validate() depends on that order.
    std::set<std::string> inputs;
    for (const Domain<A>& domain : domains)
        for (const std::string& input : domain.alphabet)
            if (input.find("→") == std::string::npos)
                inputs.insert(input);
    return {inputs.begin(), inputs.end()};
}

// Appends the problems of one domain, each line starting with the domain's name in brackets. Other
// domains are reached by name, so the order in which domains were declared does not matter.
template<MachineAction A>
void System<A>::validateDomain(const Domain<A>& domain, std::vector<std::string>& lines) const
{
    const std::string prefix = "[" + domain.name + "] ";
    const auto report = [&](const std::string& line) { lines.push_back(prefix + line); };
    const auto inAlphabet = [&](const std::string& input) {
        return std::find(domain.alphabet.begin(), domain.alphabet.end(), input) != domain.alphabet.end();
    };
    const auto isNode = [&](const std::string& id) { return domain.nodeWithID(id) != nullptr; };

    // A move may have no target; then only its source and its input are checked.
    for (const Move<A>& move : domain.moves) {
        if (!isNode(move.source))
            report(move.source + ": moves from an undefined node");
        if (!inAlphabet(move.input))
            report(move.source + ": input " + move.input + " is not in the alphabet");
        if (move.target && !isNode(*move.target))
            report(move.source + " --" + move.input + "--> " + *move.target + ": undefined target");
    }

    for (const Node& node : domain.nodes) {
        const std::string label = domain.nodeLabel(node.id);
        // A done node has to answer every input of the alphabet. The missing ones are gathered
        // into one line, so a node that lacks a and b is reported once, as "does not answer a, b".
        if (node.status == Node::Status::done) {
            std::string unanswered;
            for (const std::string& input : domain.alphabet) {
                if (domain.lookupMove(node.id, input))
                    continue;
                if (!unanswered.empty())
                    unanswered += ", ";
                unanswered += input;
            }
            if (!unanswered.empty())
                report(label + ": marked done but does not answer " + unanswered);
        } else {
            // The opposite check: a node not marked done must be the source of no move and no
            // rule.
            const bool moves = std::any_of(domain.moves.begin(), domain.moves.end(),
                                           [&](const Move<A>& move) { return move.source == node.id; });
            const bool rules = std::any_of(domain.rules.begin(), domain.rules.end(),
                                           [&](const Rule<A>& rule) { return rule.source == node.id; });
            if (moves || rules)
                report(label + ": has moves but is still marked frontier");
        }
    }

    if (!isNode(domain.start))
        report("start " + domain.start + " is not a node");

    // The distances are keyed by node id, and a node without one was not reached from the start.
    // Nodes that are not done are exempt.
    const auto distances = domain.layers().distances;
    for (const Node& node : domain.nodes)
        if (node.status == Node::Status::done && !distances.contains(node.id))
            report(domain.nodeLabel(node.id) + ": unreachable from " + domain.start);

    for (const Rule<A>& rule : domain.rules) {
        const std::string name = "rule " + rule.source + "/" + rule.order;
        if (!isNode(rule.source))
            report(name + ": undefined node " + rule.source);
        if (!isNode(rule.target))
            report(name + ": undefined node " + rule.target);
        // Each check needs the result of the one before it, so a condition without an operator or
        // with an unknown domain skips the rest. Unknown nodes get a line each: "D∈x|y" with
        // neither known gives two lines.
        for (const std::string& condition : rule.when) {
            const std::optional<SplitCondition> split = splitCondition(condition);
            if (!split) {
                report(name + ": condition " + condition + " has none of =, ≠, ∈");
                continue;
            }
            const Domain<A>* named = domainNamed(split->domain);
            if (!named) {
                report(name + ": condition " + condition + " names no domain");
                continue;
            }
            for (const std::string& value : split->nodes)
                if (!named->nodeIDNamed(value))
                    report(name + ": condition " + condition + " names no state " + value + " of " + split->domain);
        }
        // An emit names its receiving domain, and the input has to be in that domain's own
        // alphabet; being known to some other domain is not enough.
        for (const Emit& emitting : rule.emits) {
            const Domain<A>* taker = domainNamed(emitting.domain);
            if (!taker
                || std::find(taker->alphabet.begin(), taker->alphabet.end(), emitting.input) == taker->alphabet.end())
                report(name + ": emits " + emitting.domain + "/" + emitting.input
                       + ", which that domain does not take");
        }
    }

    for (const std::string& input : domain.alphabet) {
        if (input.find("→") == std::string::npos)
            continue;
        // parts[1] is read only when named is set, and that requires exactly two parts.
        const std::vector<std::string_view> parts = splitText(input, "→");
        const Domain<A>* named = parts.size() == 2 ? domainNamed(parts[0]) : nullptr;
        if (!named || !named->nodeIDNamed(parts[1]))
            report("input " + input + " names no domain state");
    }

    for (const TimerSpec& timer : domain.timers) {
        if (!isNode(timer.state))
            report("timer on undefined node " + timer.state);
        if (!inAlphabet(timer.input))
            report("timer fires " + timer.input + ", which this domain does not take");
        // What a timer posts must be declared with the kind result, possibly among other kinds. An
        // input with no origin at all fails the same test and is also reported by validate().
        const auto origin = origins.find(timer.input);
        const bool result = origin != origins.end()
            && std::find(origin->second.kinds.begin(), origin->second.kinds.end(), Origin::Kind::result)
                != origin->second.kinds.end();
        if (!result)
            report("timer fires " + timer.input + ", which is not a 结果");
        // The pointer is null for a fixed length, which needs no check. Otherwise each node of the
        // domain that decides the length needs a time: with nodes L1 to L3 and times for L1 and
        // L2, one line reports L3.
        if (const TimerLength::ByState* byState = timer.length.stateLengths()) {
            const Domain<A>* lengthDomain = domainNamed(byState->domain);
            if (!lengthDomain) {
                report("timer length names no domain " + byState->domain);
                continue;
            }
            for (const Node& node : lengthDomain->nodes)
                if (!byState->seconds.contains(node.id))
                    report("timer length gives no time for " + byState->domain + " " + node.id);
        }
    }
}

template<MachineAction A>
std::vector<std::string> System<A>::validate() const
{
    std::vector<std::string> lines;
    for (const Domain<A>& domain : domains)
        validateDomain(domain, lines);

    if (home.empty())
        lines.push_back("[home] no home given: where the machine must be able to get back to");
    // Home conditions are resolved like those in an origin's during list; a text without an
    // operator and one with an unknown node give the same message.
    for (const std::string& condition : home)
        if (!namesDomainStates(condition))
            lines.push_back("[home] " + condition + " names no domain state");

    const std::vector<std::string> inputs = systemInputs();
    const auto hasKind = [](const Origin& origin, Origin::Kind kind) {
        return std::find(origin.kinds.begin(), origin.kinds.end(), kind) != origin.kinds.end();
    };
    for (const std::string& input : inputs) {
        const auto found = origins.find(input);
        if (found == origins.end()) {
            lines.push_back("[来源] " + input + ": no origin given");
            continue;
        }
        const Origin& origin = found->second;
        if (origin.kinds.empty())
            lines.push_back("[来源] " + input + ": no kinds");
        if (hasKind(origin, Origin::Kind::result) && origin.during.empty())
            lines.push_back("[来源] " + input + ": a result must say during which state it can arrive");
        // Both sides have to agree, so this reports an interface input that names no machine as
        // well as a machine named for an input without that kind. Further kinds beside interface
        // are allowed.
        if (hasKind(origin, Origin::Kind::interface) != origin.from.has_value())
            lines.push_back("[来源] " + input + ": an 接口 input, and only one, names the machine it comes from");
        for (const std::string& condition : origin.during)
            if (!namesDomainStates(condition))
                lines.push_back("[来源] " + input + ": during " + condition + " names no domain state");
    }
    const auto isInput = [&](const std::string& text) {
        return std::binary_search(inputs.begin(), inputs.end(), text);
    };
    // Looks the other way, from declared origins to alphabets, which catches an origin left behind
    // after its input was renamed or removed.
    for (const auto& [input, origin] : origins)
        if (!isInput(input))
            lines.push_back("[来源] " + input + ": origin given for an input no domain takes");

    // Domains and inputs keep separate registers; each keeps the latest holder of a name.
    std::map<std::string, std::string> domainHolders;
    for (const Domain<A>& domain : domains) {
        if (!isLowerCamelCase(domain.english))
            lines.push_back("[English] domain " + domain.name + ": " + domain.english
                            + " is not a lowerCamelCase word");
        const auto earlier = domainHolders.find(domain.english);
        if (earlier != domainHolders.end())
            lines.push_back("[English] " + domain.english + " names both " + earlier->second + " and " + domain.name);
        // Overwriting pairs each holder with the one just before it: domains a, b and c sharing
        // one name give "a and b", then "b and c".
        domainHolders[domain.english] = domain.name;
    }
    std::map<std::string, std::string> inputHolders;
    // Walks the inputs in sorted order, so of two inputs with one English name the earlier in that
    // order is named first in the report.
    for (const std::string& input : inputs) {
        const auto found = englishInputs.find(input);
        if (found == englishInputs.end()) {
            lines.push_back("[English] " + input + ": no English name given");
            continue;
        }
        const std::string& name = found->second;
        if (!isLowerCamelCase(name))
            lines.push_back("[English] " + input + ": " + name + " is not a lowerCamelCase word");
        const auto earlier = inputHolders.find(name);
        if (earlier != inputHolders.end())
            lines.push_back("[English] " + name + " names both " + earlier->second + " and " + input);
        inputHolders[name] = input;
    }
    for (const auto& [input, name] : englishInputs)
        if (!isInput(input))
            lines.push_back("[English] " + input + ": English name given for an input no domain takes");
    return lines;
}

// Sender and receiver may have different action types. What links them is text: the label of a
// sending action must equal the receiver's input exactly.
template<MachineAction A>
template<MachineAction B>
std::vector<std::string> System<A>::interfaceProblems(const System<B>& sender, std::string_view name,
                                                      const System<A>& receiver)
{
    // Labels are gathered from moves and from rules, since either can carry actions. An action
    // that exists in the type but is used by neither does not count as sent.
    std::set<std::string, std::less<>> labels;
    for (const Domain<B>& domain : sender.domains) {
        for (const Move<B>& move : domain.moves)
            for (const B action : move.actions)
                labels.emplace(actionLabel(action));
        for (const Rule<B>& rule : domain.rules)
            for (const B action : rule.actions)
                labels.emplace(actionLabel(action));
    }
    std::vector<std::string> lines;
    for (const auto& [input, origin] : receiver.origins) {
        const bool fromInterface =
            std::find(origin.kinds.begin(), origin.kinds.end(), Origin::Kind::interface) != origin.kinds.end();
        // An origin without a machine name never equals name, and inputs that come from other
        // machines are passed over.
        if (fromInterface && origin.from == name && !labels.contains(input))
            lines.push_back("[接口] " + input + ": no action of " + std::string(name) + " sends it");
    }
    return lines;
}

} // namespace machine
