#include "BrimstowKit/CameraLink/CameraWatcher.h"

namespace kit {

CameraWatcher::CameraWatcher(Report report, BluetoothCentral& central) : m_central(central), m_report(std::move(report))
{
    connect(&m_central, &BluetoothCentral::advertised, this, &CameraWatcher::advertised);
}

CameraWatcher::~CameraWatcher() = default;

void CameraWatcher::watch(QSet<QUuid> identifiers)
{
    m_identifiers = std::move(identifiers);
    if (m_identifiers.isEmpty()) {
        m_scan.reset();
        return;
    }
    // The new hold is taken before the old one goes, so the scan runs on without a gap.
    std::unique_ptr<BluetoothScan> scan = m_central.startScan();
    m_scan = std::move(scan);
}

void CameraWatcher::stop()
{
    m_scan.reset();
}

void CameraWatcher::advertised(const BluetoothAdvertisement& advertisement)
{
    if (!m_scan || !m_identifiers.contains(advertisement.identifier)) {
        return;
    }
    if (!advertisement.manufacturerData || advertisement.manufacturerData->size() <= 2) {
        return;
    }
    // The company identifier is not examined: the layout decides.
    const std::optional<AdvertisementState> state = parseAdvertisement(advertisement.manufacturerData->sliced(2));
    if (!state) {
        return;
    }
    m_report(advertisement.identifier, *state);
}

} // namespace kit
