#pragma once

#include "BrimstowKit/Values/RemoteConfig.h"

#include <QString>

#include <functional>
#include <optional>

namespace app {

// The model of the wizard that chooses an SMB share for a vault, as the application model holds
// it while the wizard is open.
class CloudSetup {
public:
    // What the chosen destination folder holds.
    enum class Kind { vault, empty, other, unknown };

    virtual ~CloudSetup() = default;
    // Stops and forgets the wizard's browser of SMB servers, when it runs one.
    virtual void cancelBrowser() = 0;

    // The kind of the chosen destination folder; none while none is chosen.
    virtual std::optional<Kind> chosenKind() const = 0;
    // The share and folder chosen, with the user name trimmed.
    virtual kit::RemoteConfig remoteConfig() const = 0;
    // The typed password when there is one, else the saved one, else the empty text.
    virtual QString passwordToUse() const = 0;
    // The size of this computer's cache of the vault, in GB of 2^30 bytes.
    virtual double cacheGB() const = 0;
    // The wizard's last step is saving the vault; the wizard's view observes it through
    // observeSaving, called after each change.
    bool saving() const { return m_saving; }
    void setSaving(bool saving)
    {
        if (saving == m_saving)
            return;
        m_saving = saving;
        if (m_savingChanged)
            m_savingChanged();
    }
    void observeSaving(std::function<void()> changed) { m_savingChanged = std::move(changed); }

private:
    bool m_saving = false;
    std::function<void()> m_savingChanged;
};

} // namespace app
