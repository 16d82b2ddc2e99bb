#pragma once

#include "BrimstowKit/Platform/ComputerName.h"

namespace kit {

// The host's pretty name, as hostnamectl shows it: PRETTY_HOSTNAME in /etc/machine-info, else
// the host name.
class HostComputerName : public ComputerName {
public:
    explicit HostComputerName(QString machineInfo = QStringLiteral("/etc/machine-info"));

    std::optional<QString> localizedName() const override;

private:
    QString m_machineInfo;
};

} // namespace kit
