/*
 * Checks the text map of a scene: a frame line, then a tab-separated line for each shown rectangle
 * with its name, centre, size, alpha, button state and text. Tests of the content write to a
 * string through Map, which sets up the camera and the sizes first. Tests of the file call Update,
 * which counts time towards the next write and reports failure by returning false.
 */
#include "frontend/desktop/ObjectMapWriter.h"

#include "platform/ReferenceScreen.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"
#include "support/TemporaryDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>

namespace {

using desktop::ObjectMapWriter;
using platform::GameObject;

class ObjectMapWriterTest : public testing_support::SceneFixture {
protected:
    GameObject& Box(const std::string& name, platform::Vector3 at, platform::Vector2 size,
                    GameObject* parent = nullptr) {
        GameObject& object = scene.CreateObject(name, parent);
        object.transform().SetLocalPosition(at);
        object.AddComponent<platform::UIRect>().SetSize(size);
        return object;
    }

    /// The scene drawn at `output` pixels in a window of `window` pixels, with the portrait reference
    /// fitted in (not turned, whatever the shape); the map's lines.
    std::string Map(ObjectMapWriter& writer, platform::Vector2 output, platform::Vector2 window) {
        scene.camera().SetScreenSize(static_cast<int>(output.x), static_cast<int>(output.y));
        scene.camera().FitReference(platform::REFERENCE_SCREEN.x, platform::REFERENCE_SCREEN.y);
        writer.SetSizes(output, window);
        std::ostringstream out;
        writer.Write(scene, out);
        return out.str();
    }

    // Tests reach this writer through Map, which writes to a stream, so its path is never opened.
    ObjectMapWriter writer{"unused"};
};

TEST_F(ObjectMapWriterTest, PlacesObjectsInWindowPixelsFromTheTopLeftThroughBarsAndDensity) {
    Box("box", {100.0F, 200.0F, 0.0F}, {80.0F, 40.0F});
    struct Case {
        const char* what;
        platform::Vector2 output, window;
        const char* line;
    };
    for (const Case& c : {
             // The reference is fitted at a scale of 0.625, which makes the 80 by 40 box 50 by 25.
             // Its centre lies at 225 + 100 * 0.625 = 287.5 across and, as y turns to point down,
             // at 400 - 200 * 0.625 = 275. Bars only move the middle: a width of 1000 gives 500 +
             // 62.5 = 562.5, a height of 1000 gives 500 - 125 = 375.
             Case{"the window's own shape", {450.0F, 800.0F}, {450.0F, 800.0F}, "box\t287.5\t275\t50\t25\t"},
             Case{"a display of twice the density",
                  {900.0F, 1600.0F},
                  {450.0F, 800.0F},
                  "box\t287.5\t275\t50\t25\t"},
             Case{"bars left and right", {1000.0F, 800.0F}, {1000.0F, 800.0F}, "box\t562.5\t275\t50\t25\t"},
             Case{"bars above and below", {450.0F, 1000.0F}, {450.0F, 1000.0F}, "box\t287.5\t375\t50\t25\t"},
         }) {
        SCOPED_TRACE(c.what);
        // The newline in front ties the match to the start of a line, and the tab after the height
        // keeps 25 from matching a longer number.
        EXPECT_NE(Map(writer, c.output, c.window).find(std::string("\n") + c.line), std::string::npos);
    }
}

TEST_F(ObjectMapWriterTest, ListsShownRectanglesWithAlphaButtonStateAndEscapedText) {
    // One step brings the scene to frame 1, the number in the map's first line.
    scene.Step(0.0F);
    GameObject& panel = Box("panel", {}, {720.0F, 1280.0F});
    // The group's alpha reaches its children, so both buttons are listed with 0.5 as well.
    panel.AddComponent<platform::UIGroup>().SetAlpha(0.5F);
    Box("offButton", {}, {10.0F, 10.0F}, &panel).AddComponent<platform::Button>().interactable = false;
    Box("onButton", {}, {10.0F, 10.0F}, &panel).AddComponent<platform::Button>();
    // Tabs separate fields and newlines separate objects, so these characters have to come out as
    // two-character escapes. The backslash is doubled to keep it apart from them.
    Box("label", {}, {10.0F, 10.0F}).AddComponent<platform::Text>().SetText("a\tb\r\nc\\d");
    GameObject& folded = Box("folded", {}, {10.0F, 10.0F});
    // A rectangle flattened to no height is still active, so it stays in the map with height 0.
    folded.transform().SetLocalScale({1.0F, 0.0F, 1.0F});
    GameObject& hidden = Box("hidden", {}, {10.0F, 10.0F});
    Box("hiddenChild", {}, {10.0F, 10.0F}, &hidden);
    // Switching off the parent also takes its child out of the map.
    hidden.SetActive(false);
    scene.CreateObject("noRectangle");

    const std::string map = Map(writer, {720.0F, 1280.0F}, {720.0F, 1280.0F});
    EXPECT_EQ(map, "frame 1\n"
                   "panel\t360\t640\t720\t1280\t0.5\t-\t\n"
                   "offButton\t360\t640\t10\t10\t0.5\t0\t\n"
                   "onButton\t360\t640\t10\t10\t0.5\t1\t\n"
                   "label\t360\t640\t10\t10\t1\t-\ta\\tb\\r\\nc\\\\d\n"
                   "folded\t360\t640\t10\t0\t1\t-\t\n");
}

TEST_F(ObjectMapWriterTest, RewritesTheWholeFileOncePerIntervalAndSaysWhenItCannot) {
    const testing_support::TemporaryDirectory directory{"soroban-map"};
    const std::string path = directory.path() + "/objects.tsv";
    ObjectMapWriter toFile{path};
    toFile.SetSizes({720.0F, 1280.0F}, {720.0F, 1280.0F});
    const auto read = [&path] {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };

    ASSERT_TRUE(toFile.Update(scene, 0.0F)); // The first frame writes at once.
    EXPECT_EQ(read(), "frame 0\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    Box("late", {}, {10.0F, 10.0F});
    // Half an interval is too short for a write, yet the result is true: it reports that nothing
    // failed, not that the file was written.
    ASSERT_TRUE(toFile.Update(scene, ObjectMapWriter::WRITE_INTERVAL * 0.5F));
    EXPECT_EQ(read(), "frame 0\n");
    // The two halves add up to a full interval, so this update writes the new box.
    ASSERT_TRUE(toFile.Update(scene, ObjectMapWriter::WRITE_INTERVAL * 0.5F));
    EXPECT_NE(read().find("late\t"), std::string::npos);

    // The folder does not exist, so the file cannot be created there.
    ObjectMapWriter nowhere{directory.path() + "/missing/objects.tsv"};
    EXPECT_FALSE(nowhere.Update(scene, 0.0F));
}

TEST_F(ObjectMapWriterTest, NothingPlantedBesideTheMapIsWrittenThroughOrLeftBehind) {
    const testing_support::TemporaryDirectory directory{"soroban-map"};
    const std::string path = directory.path() + "/objects.tsv";
    const std::string victim = directory.path() + "/victim";
    std::ofstream(victim) << "keep me";
    // The map may sit in a folder others can write to; a link at the name a writer would once use
    // for its partial file must not be followed.
    std::filesystem::create_symlink(victim, path + ".part");
    ObjectMapWriter toFile{path};
    for (int write = 0; write < 3; ++write) {
        ASSERT_TRUE(toFile.Update(scene, ObjectMapWriter::WRITE_INTERVAL));
    }
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");

    // A directory at the map's name: no write succeeds, and none leaves a file behind.
    const std::string blocked = directory.path() + "/blocked";
    std::filesystem::create_directory(blocked);
    ObjectMapWriter intoDirectory{blocked};
    for (int write = 0; write < 3; ++write) {
        EXPECT_FALSE(intoDirectory.Update(scene, ObjectMapWriter::WRITE_INTERVAL));
    }
    // The four entries are the victim, the link, the map and the blocked directory; a fifth would
    // be a leftover of one of the writes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 4);
}

} // namespace
