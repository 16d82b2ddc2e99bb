#pragma once

#include "BrimstowKit/Values/Version.h"

#include <QString>

#include <map>

namespace app {

// Where the versions of a shot go in the vault, as the download engine acts on it.
struct PathChoice {
    enum class Kind {
        paths,        // download each version to its path
        skip,         // nothing of the shot is downloaded; its failure text is set
        cannotChoose, // the choice failed with an error (logged); the vault cannot be written now
        unreachable,  // the vault folder no longer holds a vault
        wait,         // the next card listing tells whether an imported photo is this shot
        replaced,     // another vault was opened meanwhile: nothing is done
    };
    Kind kind = Kind::cannotChoose;
    std::map<kit::Version, QString> paths; // for paths

    friend bool operator==(const PathChoice&, const PathChoice&) = default;
};

} // namespace app
