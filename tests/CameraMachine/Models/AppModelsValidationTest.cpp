/*
 * Holds the declarations of the app's machines to the engine's own checks. Seven models must
 * validate without a problem line. For the pairs tested, an input declared as coming from another
 * machine must be an action word which that machine can send. The sender's system and machine name
 * go in first, then the receiver's system, whose origins are searched for words the sender lacks.
 */
#include "CameraMachine/Models/CameraModel.h"
#include "CameraMachine/Models/ChannelModel.h"
#include "CameraMachine/Models/CloudModel.h"
#include "CameraMachine/Models/CloudWords.h"
#include "CameraMachine/Models/GlobalModel.h"
#include "CameraMachine/Models/GlobalWords.h"
#include "CameraMachine/Models/PairingModel.h"
#include "CameraMachine/Models/PairingWords.h"
#include "CameraMachine/Models/PermissionsModel.h"
#include "CameraMachine/Models/RelaunchModel.h"
#include "CameraMachine/Models/SetupModel.h"
#include "CameraMachine/Models/SetupWords.h"
#include "CameraMachine/Models/VaultModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace machine;

namespace {

using Lines = std::vector<std::string>;

// An empty list is the only pass, and a failure prints the problem lines themselves.
TEST(AppModelsValidation, EveryModelValidatesClean)
{
    EXPECT_EQ(VaultModel::system().validate(), Lines {});
    EXPECT_EQ(CloudModel::system().validate(), Lines {});
    EXPECT_EQ(RelaunchModel::system().validate(), Lines {});
    EXPECT_EQ(GlobalModel::system().validate(), Lines {});
    EXPECT_EQ(SetupModel::system().validate(), Lines {});
    EXPECT_EQ(PairingModel::system().validate(), Lines {});
    EXPECT_EQ(PermissionsModel::system().validate(), Lines {});
}

// An input that comes from another machine is the raw value of one of that machine's actions.
TEST(AppModelsValidation, InterfaceInputsAreSentByTheirMachines)
{
    // The name must be the one the receiver's origins carry, as origins that name another machine
    // are passed over.
    EXPECT_EQ(
        System<VaultAction>::interfaceProblems(CloudModel::system(), CloudWords::machineName, VaultModel::system()),
        Lines {});
    EXPECT_EQ(
        System<SetupAction>::interfaceProblems(PairingModel::system(), PairingWords::machineName, SetupModel::system()),
        Lines {});
}

// The words the app machines exchange with the camera and channel machines.
TEST(AppModelsValidation, CameraAndChannelMachinesHearTheAppMachines)
{
    // One camera declaration serves as the receiver in three checks and as the sender in the one
    // towards the global machine.
    const System<CameraAction> camera = CameraModel::system(false);
    EXPECT_EQ(System<CameraAction>::interfaceProblems(GlobalModel::system(), GlobalWords::machineName, camera),
              Lines {});
    EXPECT_EQ(System<CameraAction>::interfaceProblems(SetupModel::system(), SetupWords::machineName, camera), Lines {});
    EXPECT_EQ(System<CameraAction>::interfaceProblems(PairingModel::system(), PairingWords::machineName, camera),
              Lines {});
    EXPECT_EQ(System<ChannelAction>::interfaceProblems(GlobalModel::system(), GlobalWords::machineName,
                                                       ChannelModel::system()),
              Lines {});
    // Here the direction turns: the camera is the sender and the global machine declares the
    // inputs.
    EXPECT_EQ(System<GlobalAction>::interfaceProblems(camera, "相机", GlobalModel::system()), Lines {});
    // The camera runtime posts the vault domain's node names to every camera machine.
    for (const char* name : {GlobalWords::Vault::available, GlobalWords::Vault::unavailable})
        EXPECT_TRUE(CameraModel::machine().takes(name)) << name;
}

} // namespace
