#include "CameraMachine/Models/CloudModel.h"
#include "CameraMachine/Models/CloudWords.h"
#include "CameraMachine/Models/GlobalModel.h"
#include "CameraMachine/Models/PairingModel.h"
#include "CameraMachine/Models/PairingWords.h"
#include "CameraMachine/Models/PermissionsModel.h"
#include "CameraMachine/Models/RelaunchModel.h"
#include "CameraMachine/Models/SetupModel.h"
#include "CameraMachine/Models/VaultModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace machine;

namespace {

using Lines = std::vector<std::string>;

TEST(AppModelsValidation, EveryModelValidatesClean)
{
  EXPECT_EQ(VaultModel::system().validate(), Lines{});
  EXPECT_EQ(CloudModel::system().validate(), Lines{});
  EXPECT_EQ(RelaunchModel::system().validate(), Lines{});
  EXPECT_EQ(GlobalModel::system().validate(), Lines{});
  EXPECT_EQ(SetupModel::system().validate(), Lines{});
  EXPECT_EQ(PairingModel::system().validate(), Lines{});
  EXPECT_EQ(PermissionsModel::system().validate(), Lines{});
}

// An input that comes from another machine is the raw value of one of that machine's actions.
TEST(AppModelsValidation, InterfaceInputsAreSentByTheirMachines)
{
  EXPECT_EQ(System<VaultAction>::interfaceProblems(CloudModel::system(), CloudWords::machineName,
                                                   VaultModel::system()),
            Lines{});
  EXPECT_EQ(System<SetupAction>::interfaceProblems(PairingModel::system(), PairingWords::machineName,
                                                   SetupModel::system()),
            Lines{});
}

} // namespace
