#pragma once

#include "CameraMachine/Engine/Machine.h"
#include "CameraMachine/Engine/System.h"
#include "CameraMachine/Models/ChannelAction.h"

namespace machine {

// The channel machine of one camera session: who of the download work, the preview's video
// reads, the card listing and the closing holds the session's one command channel, how each
// winds down when the session is closed or lost, and when the session is over (its home).
struct ChannelModel {
    ChannelModel() = delete;

    // A fresh declaration on every call.
    static System<ChannelAction> system();

    // The machine compiled from system(), built once on first use (safe when two threads get
    // there together); every session's run copies it.
    static const Machine<ChannelAction>& machine();
};

} // namespace machine
