#pragma once

#include "app/AppScene.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "storage/ApolicationData.h"

#include <cstdlib>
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
        std::string pattern = (std::filesystem::temp_directory_path() / "soroban-app-XXXXXX").string();
        _root = mkdtemp(pattern.data());
        services.device.applicationDataPath = _root;
        ApolicationData::ResetBasePathForTesting();
    }
    ~AppSceneFixture() override {
        ApolicationData::ResetBasePathForTesting();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    /// Builds and starts a fresh app scene, as one start of the app does.
    void StartApp(platform::Scene& scene) {
        ApolicationData::ResetBasePathForTesting();
        app::BuildAppScene(scene);
        headless::HeadlessRunner(scene).Step();
    }

    std::filesystem::path DataDir() const { return std::filesystem::path(_root) / "AppData"; }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    platform::FakeServices services;

private:
    std::string _root;
};

} // namespace testing_support
