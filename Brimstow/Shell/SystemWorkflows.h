#pragma once

#include <memory>

namespace kit {
class BluetoothCentral;
}

namespace app {

class AppModel;
class NetworkSetupFlow;
class PairingFlow;
class Permissions;

// The real workflows the application hands the model through its services, each working on the
// model it is made for and on the given Bluetooth central.

// The permissions on the system's services; the model hears when the local network was asked.
std::unique_ptr<Permissions> makeSystemPermissions(AppModel& model, bool localNetworkAsked,
                                                   kit::BluetoothCentral& central);
std::unique_ptr<PairingFlow> makePairingRunner(AppModel& model, kit::BluetoothCentral& central);
// Follows the camera runner's states, so that a borrowed link is given up once it goes.
std::unique_ptr<NetworkSetupFlow> makeSetupRunner(AppModel& model, kit::BluetoothCentral& central);

} // namespace app
