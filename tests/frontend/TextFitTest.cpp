#include "frontend/desktop/OffscreenRenderer.h"
#include "frontend/headless/HeadlessRunner.h"
#include "frontend/headless/ScreenScript.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "support/TemporaryDirectory.h"
#include "tests/app/AppSceneFixture.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using headless::ScreenScript;

/// Every screen the app can be brought to, drawn in one language with the real font: no line of text
/// may run out of its object's rectangle (the rectangle the object map gives) or off the window, and
/// no block of lines may be taller than its rectangle.
class TextFitTest : public testing_support::AppSceneFixture,
                    public ::testing::WithParamInterface<platform::SystemLanguage> {
protected:
    TextFitTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        services.device.language = GetParam();
    }

    /// A pixel of slack for the rounding of a line's place to whole pixels.
    static constexpr int SLACK = 1;
};

TEST_P(TextFitTest, EveryTextOfEveryScreenFitsItsRectangleAndTheWindow) {
    for (const ScreenScript& screen : ScreenScript::All()) {
        SCOPED_TRACE(std::string(screen.name));
        testing_support::TemporaryDirectory data{"soroban-text-fit"};
        services.device.applicationDataPath = data.path();
        platform::Scene scene;
        StartApp(scene);
        desktop::OffscreenRenderer renderer;
        ASSERT_TRUE(renderer.ok()) << renderer.error();
        headless::HeadlessRunner runner(scene, renderer.width(), renderer.height());
        renderer.FitCamera(scene);
        std::string error;
        ASSERT_TRUE(ScreenScript::Run(runner, screen.steps, error)) << error;
        runner.Step();
        renderer.Render(scene);

        const render::DrawList& list = renderer.drawList();
        const auto& lines = renderer.drawnLines();
        int drawn = 0;
        for (std::size_t i = 0; i < list.commands().size(); ++i) {
            const render::DrawCommand& command = list.commands()[i];
            if (command.kind != render::CommandKind::Text || lines[i].w == 0) {
                continue;
            }
            ++drawn;
            const SDL_Rect& line = lines[i];
            const render::PixelRect& box = command.rect;
            const std::string text(list.TextOf(command));
            EXPECT_GE(line.x + SLACK, static_cast<int>(box.x)) << text << " starts left of its rectangle";
            EXPECT_LE(line.x + line.w, static_cast<int>(box.x + box.w) + SLACK)
                << text << " is " << line.w << " pixels wide in a rectangle of " << box.w;
            EXPECT_GE(line.x, 0) << text << " runs off the window's left edge";
            EXPECT_LE(line.x + line.w, renderer.width()) << text << " runs off the window's right edge";
        }
        EXPECT_GT(drawn, 0) << "no line was drawn: the font is missing";

        // Lines are stacked one font size apart from the top of a block centred on the rectangle.
        int blocks = 0;
        for (const auto& object : scene.objects()) {
            const auto* text = object->GetComponent<platform::Text>();
            const auto* rect = object->GetComponent<platform::UIRect>();
            if (text == nullptr || rect == nullptr || text->text().empty() || !object->activeInHierarchy() ||
                platform::UIGroup::EffectiveAlpha(*object) <= 0.0F) {
                continue;
            }
            ++blocks;
            const auto lineCount = 1 + std::count(text->text().begin(), text->text().end(), '\n');
            EXPECT_LE(text->fontSize() * static_cast<float>(lineCount), rect->size().y + 1.0F)
                << object->name() << ": " << lineCount << " lines of " << text->fontSize()
                << " in a rectangle " << rect->size().y << " high";
        }
        EXPECT_GT(blocks, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest,
                         ::testing::Values(platform::SystemLanguage::English,
                                           platform::SystemLanguage::Japanese),
                         [](const auto& info) {
                             return info.param == platform::SystemLanguage::Japanese ? "Japanese" : "English";
                         });

} // namespace
