#pragma once

#include "app/AppScene.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "storage/ApolicationData.h"
#include "support/TemporaryDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace testing_support {

/// The whole app scene on fake services, with its data in a fresh temporary directory.
class AppSceneFixture : public ::testing::Test {
protected:
    AppSceneFixture() {
        services.device.applicationDataPath = _root.path();
        ApolicationData::ResetBasePathForTesting();
    }
    ~AppSceneFixture() override { ApolicationData::ResetBasePathForTesting(); }

    /// Builds and starts a fresh app scene, as one start of the app does.
    void StartApp(platform::Scene& scene) {
        ApolicationData::ResetBasePathForTesting();
        app::BuildAppScene(scene);
        headless::HeadlessRunner(scene).Step();
    }

    std::filesystem::path DataDir() const { return std::filesystem::path(_root.path()) / "AppData"; }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    platform::FakeServices services;

private:
    TemporaryDirectory _root{"soroban-app"};
};

} // namespace testing_support
