#pragma once

namespace app {

// The model of the wizard that chooses an SMB share for a vault, as the application model holds
// it while the wizard is open.
class CloudSetup {
public:
    virtual ~CloudSetup() = default;
    // Stops and forgets the wizard's browser of SMB servers, when it runs one.
    virtual void cancelBrowser() = 0;
};

} // namespace app
