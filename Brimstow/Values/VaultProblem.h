#pragma once

#include <array>

namespace app {

// One problem of the open vault, shown with its repair and ignore actions.
enum class VaultProblem {
    notFound,    // the vault's folder is not at its place
    unreachable, // the vault on a network share cannot be reached
    noPassword,  // the vault on a share cannot be reached: no password is saved for it
    unchecked,   // the check against its folder failed, so its state is unknown
    noSpace,     // downloads stopped: the vault is full
    cannotWrite, // downloads stopped: the vault cannot be written
    thumbnails,  // some shots have no thumbnail
    damaged,     // some files of the vault are damaged
};
inline constexpr std::array<VaultProblem, 8> allVaultProblems {
    VaultProblem::notFound, VaultProblem::unreachable, VaultProblem::noPassword, VaultProblem::unchecked,
    VaultProblem::noSpace,  VaultProblem::cannotWrite, VaultProblem::thumbnails, VaultProblem::damaged};

} // namespace app
