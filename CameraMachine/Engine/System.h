#pragma once

#include "CameraMachine/Engine/DeclarationFault.h"
#include "CameraMachine/Engine/Domain.h"
#include "CameraMachine/Engine/Invariant.h"
#include "CameraMachine/Engine/MachineAction.h"
#include "CameraMachine/Engine/Origin.h"
#include "CameraMachine/Engine/SplitCondition.h"

#include <deque>
#include <map>
#include <optional>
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
template <MachineAction A>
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

  void origin(std::string input, std::vector<Origin::Kind> kinds, std::vector<std::string> during = {},
              std::optional<std::string> from = std::nullopt)
  {
    if (origins.contains(input))
      declarationFault("System::origin: the input " + input + " already has an origin");
    origins.emplace(std::move(input), Origin{std::move(kinds), std::move(during), std::move(from)});
  }

  void invariant(std::string name, std::vector<std::string> when, std::vector<std::string> then)
  {
    invariants.push_back(Invariant{std::move(name), std::move(when), std::move(then)});
  }

  // Queries.

  const Domain<A>* domainNamed(std::string_view name) const
  {
    for (const Domain<A>& each : domains)
      if (each.name == name)
        return &each;
    return nullptr;
  }

  // An entered-node input ("D→N" naming a domain and one of its nodes) reads as the domain's
  // english, "→" and the node's id; any other input as its declared English name, or none.
  std::optional<std::string> englishName(std::string_view input) const
  {
    const std::vector<std::string_view> parts = splitText(input, "→");
    if (parts.size() == 2) {
      if (const Domain<A>* domain = domainNamed(parts[0]))
        if (std::optional<std::string> id = domain->nodeIDNamed(parts[1]))
          return domain->english + "→" + *id;
    }
    const auto found = englishInputs.find(std::string(input));
    if (found == englishInputs.end())
      return std::nullopt;
    return found->second;
  }
};

} // namespace machine
