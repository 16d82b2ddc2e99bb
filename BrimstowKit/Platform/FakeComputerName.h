#pragma once

#include "BrimstowKit/Platform/ComputerName.h"

namespace kit {

// A computer name for tests.
class FakeComputerName : public ComputerName {
public:
    explicit FakeComputerName(std::optional<QString> name) : m_name(std::move(name)) {}

    std::optional<QString> localizedName() const override { return m_name; }

private:
    std::optional<QString> m_name;
};

} // namespace kit
