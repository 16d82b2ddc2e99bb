#pragma once

namespace road {

// GLib's shared connections to the session and system buses (libsecret under qtkeychain, GIO's
// network monitor) end the process with SIGTERM when their bus goes away; after this call they do
// not, so that a test may end its private buses while it runs.
void outliveTheBuses();

} // namespace road
