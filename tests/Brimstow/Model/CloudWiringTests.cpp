#include "ModelFakes.h"

#include "Brimstow/VaultSession/CloudEngine.h"

#include "CameraMachine/Models/CloudWords.h"

#include "support/PrivateBus.h"

#include <gtest/gtest.h>

using namespace modeltest;

// The real upload engine the services name is wired to the model's app database and started over
// once the model is made.
TEST(CloudWiring, TheRealEngineIsWiredToTheModel)
{
    ModelWorld world;
    world.appDatabase->addUploads({{"CAM/A.ARW", 10, "K", kit::Version::raw}});
    app::AppServices services = world.services();
    services.makeCloudSync = [] { return std::unique_ptr<app::CloudSync>(std::make_unique<app::CloudEngine>()); };
    auto model = runTask([&] { return app::AppModel::make(std::move(services)); });
    auto* engine = dynamic_cast<app::CloudEngine*>(&model->cloudSync());
    ASSERT_NE(engine, nullptr);
    // A folder vault: the round only counts the rows and the run rests.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return engine->run().nodeName(machine::CloudWords::Domains::upload) == machine::CloudWords::Upload::nap;
    }));
    EXPECT_EQ(engine->pendingUploads(), 1);
}
