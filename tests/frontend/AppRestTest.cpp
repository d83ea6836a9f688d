#include "AppWalk.h"
#include "app/AppScene.h"
#include "frontend/headless/HeadlessRunner.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/SceneRenderer.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "storage/ApolicationData.h"
#include "support/TemporaryDirectory.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

/// One picture as a number: equal lists give equal numbers, and two that differ almost never do.
std::size_t Fingerprint(const render::DrawList& list) {
    std::string bytes;
    const auto put = [&bytes](const auto& value) {
        char raw[sizeof(value)];
        std::memcpy(raw, &value, sizeof(value));
        bytes.append(raw, sizeof(value));
    };
    put(list.targetWidth);
    put(list.targetHeight);
    for (const render::DrawCommand& command : list.commands()) {
        put(command.kind);
        put(command.rect.x), put(command.rect.y), put(command.rect.w), put(command.rect.h);
        put(command.color.r), put(command.color.g), put(command.color.b), put(command.color.a);
        put(command.sprite), put(command.filled), put(command.fillMethod), put(command.fillAmount);
        put(command.textSize), put(command.alignment);
        bytes.append(list.TextOf(command));
        bytes.push_back('\0');
    }
    return std::hash<std::string>{}(bytes);
}

/// What one walk through the app showed and kept.
struct Walk {
    /// The picture after every frame, stepped or left out.
    std::vector<std::size_t> frames;
    /// Each record file's content at the end.
    std::map<std::string, std::string> records;
    long framesLeftOut = 0;
};

/// The app's walk (testing_support::WalkThroughTheApp) from its first start on fresh records. With
/// `leaveOutRestFrames` the frames at which the scene is at rest are not stepped, as the window
/// leaves them out.
Walk WalkAndWatch(bool leaveOutRestFrames) {
    const testing_support::TemporaryDirectory root("soroban-rest");
    platform::FakeServices services;
    services.device.applicationDataPath = root.path();
    ApolicationData::ResetBasePathForTesting();
    Walk walk;
    {
        platform::Scene scene;
        headless::HeadlessRunner runner(scene);
        render::SceneRenderer renderer;
        render::DrawList list;
        runner.afterFrame = [&] {
            renderer.Build(scene, list);
            walk.frames.push_back(Fingerprint(list));
        };
        app::BuildAppScene(scene);
        runner.Step();
        runner.leaveOutRestFrames = leaveOutRestFrames;
        testing_support::WalkThroughTheApp(runner, scene);
        walk.framesLeftOut = runner.framesLeftOut();
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            walk.records[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>()};
        }
    }
    ApolicationData::ResetBasePathForTesting();
    return walk;
}

// A frame at rest changes nothing: leaving every such frame out shows the same picture at every
// frame of the walk and keeps the same records, while most of the walk's frames are left out.
TEST(AppRestTest, LeavingOutTheFramesAtRestChangesNothingShownOrKept) {
    const Walk stepped = WalkAndWatch(false);
    const Walk resting = WalkAndWatch(true);

    ASSERT_EQ(stepped.frames.size(), resting.frames.size());
    for (std::size_t i = 0; i < stepped.frames.size(); ++i) {
        ASSERT_EQ(stepped.frames[i], resting.frames[i]) << "first frame that differs: " << i;
    }
    EXPECT_EQ(stepped.records, resting.records);
    EXPECT_FALSE(resting.records.empty());
    EXPECT_EQ(stepped.framesLeftOut, 0);
    // The menus, the abacus after a drag and after the clearing, and the results all come to rest.
    EXPECT_GT(resting.framesLeftOut, 300)
        << "a component type with an Update that does not say when it is at rest (Component::AtRest) "
           "keeps the window from ever sleeping";
}

} // namespace
