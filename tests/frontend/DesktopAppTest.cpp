#include "frontend/desktop/DesktopApp.h"

#include "abacus/Soroban.h"
#include "app/AppScene.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "storage/ApolicationData.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

class DesktopAppTest : public ::testing::Test {
protected:
    DesktopAppTest() {
        // A driver without a screen, asked for by name: the window opens but shows nothing.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string pattern = (std::filesystem::temp_directory_path() / "soroban-window-XXXXXX").string();
        directory = mkdtemp(pattern.data());
        services.device.applicationDataPath = directory.string();
        ApolicationData::ResetBasePathForTesting();
        app::BuildAppScene(scene);
    }
    ~DesktopAppTest() override {
        ApolicationData::ResetBasePathForTesting();
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }

    std::filesystem::path directory;
    platform::FakeServices services;
    platform::Scene scene;
};

TEST_F(DesktopAppTest, DrawsOnlyFramesThatDifferFromTheOneOnScreen) {
    desktop::DesktopApp window;
    std::string error;
    ASSERT_TRUE(window.Open(error)) << error;
    window.Run(scene, 1);
    EXPECT_EQ(window.framesDrawn(), 1);
    ASSERT_TRUE(window.firstPresented().has_value());

    // Let anything the first screen animates come to rest, then nothing is drawn.
    window.Run(scene, 60);
    const int atRest = window.framesDrawn();
    window.Run(scene, 10);
    EXPECT_EQ(window.framesDrawn(), atRest);

    // Beads on the move are drawn every frame they move.
    scene.Find("Soroban")->GetComponent<Soroban>()->AddValue(5, 0.05F);
    window.Run(scene, 5);
    EXPECT_GE(window.framesDrawn(), atRest + 3);
}

} // namespace
