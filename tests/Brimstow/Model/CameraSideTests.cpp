// The model's side of the camera runner: what an opened session writes into the camera's record.
#include "ModelFakes.h"

#include "Brimstow/CameraRuntime/CameraRunnerModel.h"

#include "BrimstowKit/PTPSession/CameraEmulator.h"
#include "BrimstowKit/PTPSession/SessionSupport.h"

#include "support/RunTask.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

const QUuid paired("{aaaaaaaa-0000-0000-0000-000000000001}");

// The session's serial restores a known camera's profile and gives the record its folder; the
// record keeps the name it was paired under, which its Bluetooth link looks for. A session of a
// camera the list no longer holds records nothing and gives the model no session camera.
TEST(CameraSide, AnOpenedSessionCompletesTheRecordFromItsSerial)
{
    testsupport::CardFolder card;
    testsupport::CameraEmulator emulator({card.path()});
    auto session =
        std::make_shared<kit::PTPSession>(QStringLiteral("127.0.0.1"), emulator.port(), testsupport::testGUID);
    runTask([&] { return testsupport::connectSession(*session); });
    ASSERT_FALSE(session->serialNumber().isEmpty());
    ASSERT_NE(session->model(), QStringLiteral("ILCE-7M4"));

    struct Case {
        const char* name;
        bool known;  // the list has a profile of the session's serial
        bool listed; // the camera is in the list
        std::optional<QString> folder;
        std::optional<QString> nickname;
    };
    const QString profiled = QStringLiteral("Studio camera");
    const QString made = kit::cameraFolderName(session->model(), session->serialNumber(), paired);
    const Case cases[] = {
        {"known serial", true, true, QStringLiteral("ILCE-7M4-0001"), profiled},
        {"new serial", false, true, made, std::nullopt},
        {"removed camera", false, false, std::nullopt, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ModelWorld world;
        kit::CameraRecord record =
            kit::CameraRecord::make(QStringLiteral("ILCE-7M4"), paired, kit::CameraRecord::makePTPGUID());
        if (test.listed)
            world.cameras.cameras = {record};
        if (test.known)
            world.cameras.profiles = {
                {session->serialNumber(), profiled, QStringLiteral("ILCE-7M4-0001"), record.ptpGUID, {}, {}, {}}};
        auto model = world.make();
        model->cameraSide().sessionOpened(session, paired);
        const std::optional<kit::CameraRecord> after = model->cameraList().record(paired);
        ASSERT_EQ(after.has_value(), test.listed);
        if (after) {
            EXPECT_EQ(after->name, QStringLiteral("ILCE-7M4"));
            EXPECT_EQ(after->serial, session->serialNumber());
            EXPECT_EQ(after->folder, test.folder);
            EXPECT_EQ(after->nickname, test.nickname);
        }
        EXPECT_EQ(model->state().sessionCamera, test.listed ? std::optional(paired) : std::nullopt);
    }
}

} // namespace
