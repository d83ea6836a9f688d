#include "frontend/desktop/DesktopApp.h"

#include "abacus/Soroban.h"
#include "abacus/sorobanDama1.h"
#include "app/AppScene.h"
#include "frontend/desktop/QuitSignals.h"
#include "frontend/desktop/RendererChoice.h"
#include "frontend/desktop/WindowTitle.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "storage/ApolicationData.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>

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

TEST_F(DesktopAppTest, AtRestStepsNoFrameAndAnswersTheNextPressInTheNextFrame) {
    desktop::DesktopApp window;
    std::string error;
    ASSERT_TRUE(window.Open(error)) << error;
    window.Run(scene, 60);
    const long stepped = window.framesStepped();
    const long sceneFrames = scene.frameCount();
    window.Run(scene, 10);
    EXPECT_EQ(window.framesStepped(), stepped);
    EXPECT_EQ(scene.frameCount(), sceneFrames);

    // The press lands on a bead, in window coordinates (origin top-left); the window is drawn at its
    // own size on a driver without a screen.
    auto* bead = scene.Find("Rod4Dama1_1")->GetComponent<sorobanDama1>();
    const platform::Vector3 at = scene.camera().WorldToScreenPoint(bead->transform().position());
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = static_cast<Sint32>(at.x);
    press.button.y = static_cast<Sint32>(static_cast<float>(desktop::DesktopApp::DEFAULT_HEIGHT) - at.y);
    ASSERT_EQ(SDL_PushEvent(&press), 1) << SDL_GetError();
    window.Run(scene, 1);
    EXPECT_EQ(window.framesStepped(), stepped + 1);
    EXPECT_TRUE(bead->isSelected());
}

TEST_F(DesktopAppTest, AQuitSignalEndsAWindowAsleepAtRest) {
    desktop::QuitSignals::Install();
    desktop::DesktopApp window;
    std::string error;
    ASSERT_TRUE(window.Open(error)) << error;
    window.Run(scene, 60);
    // No frame limit: at rest the window sleeps until an event comes, and the signal must be one.
    std::thread signaller([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(getpid(), SIGTERM);
    });
    const auto start = std::chrono::steady_clock::now();
    window.Run(scene);
    const auto took = std::chrono::steady_clock::now() - start;
    signaller.join();
    EXPECT_TRUE(desktop::QuitSignals::Raised());
    desktop::QuitSignals::ForgetForTesting();
    EXPECT_LT(took, std::chrono::seconds(3));
}

TEST_F(DesktopAppTest, OpensWhereItWasLeftAndKeepsThatThroughFullScreen) {
    desktop::DesktopApp window;
    const desktop::WindowState left{40, 50, 500, 700, false};
    window.RestoreState(left);
    std::string error;
    ASSERT_TRUE(window.Open(error)) << error;
    EXPECT_EQ(window.State(), left);

    // F11 as a user presses it, then once more.
    for (const bool full : {true, false}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F11;
        key.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&key);
        window.Run(scene, 1);
        EXPECT_EQ(window.fullscreen(), full);
        EXPECT_EQ(window.State(), left);
    }
}

TEST(DesktopWindowTitle, NamesTheAppInTheLanguageOfItsTexts) {
    EXPECT_EQ(desktop::WindowTitle(platform::SystemLanguage::Japanese), "そろばん");
    EXPECT_EQ(desktop::WindowTitle(platform::SystemLanguage::English), "Soroban");
    EXPECT_EQ(desktop::WindowTitle(platform::SystemLanguage::Unknown), "Soroban");
}

// Where no GPU can draw, GL would be one more software rasterizer, and the costliest part of the
// start; the window draws without it. The driver without a screen that offers GL is used, so that
// the accelerated renderer would have loaded it.
TEST(DesktopRendererChoiceTest, WithoutAGpuTheWindowDrawsInSoftwareAndLoadsNoGl) {
    if (soroban_has_gpu_render_node() != 0) {
        GTEST_SKIP() << "this machine has a GPU render node";
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    unsetenv("SDL_RENDER_DRIVER");
    desktop::DesktopApp window;
    std::string error;
    ASSERT_TRUE(window.Open(error)) << error;
    EXPECT_EQ(window.rendererName(), "software");

    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        for (const char* gl : {"libGL", "libEGL", "libgallium", "_dri.so"}) {
            EXPECT_EQ(line.find(gl), std::string::npos) << line;
        }
    }
}

} // namespace
