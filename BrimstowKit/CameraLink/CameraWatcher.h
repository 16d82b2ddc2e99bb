#pragma once

#include "BrimstowKit/CameraLink/BluetoothRecords.h"
#include "BrimstowKit/Platform/BluetoothCentral.h"

#include <QObject>
#include <QSet>
#include <QUuid>

#include <functional>
#include <memory>

namespace kit {

// Hears the paired cameras advertise: while it watches a non-empty set of identifiers it holds
// the central's shared scan (which reports every advertisement, repeats included, and resumes
// by itself when Bluetooth comes back on), decodes each advertisement of a camera in the set and
// reports it. Holding the shared scan, rather than a scan of its own, keeps a link's scan from
// stopping the watcher's. Main thread only.
class CameraWatcher : public QObject {
    Q_OBJECT
public:
    using Report = std::function<void(QUuid, AdvertisementState)>;

    explicit CameraWatcher(Report report, BluetoothCentral& central = BluetoothCentral::system());
    ~CameraWatcher() override;

    // Reports the cameras of `identifiers` from now on; an empty set stops the scan.
    void watch(QSet<QUuid> identifiers);
    void stop();

private:
    void advertised(const BluetoothAdvertisement& advertisement);

    BluetoothCentral& m_central;
    Report m_report;
    QSet<QUuid> m_identifiers;
    std::unique_ptr<BluetoothScan> m_scan;
};

} // namespace kit
