/*
 * Checks that one forced layout pass both fits a row to its children and places them, without the
 * scene being started or stepped.
 */
#include "platform/ui/Canvas.h"

#include "platform/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/UIRect.h"

#include <gtest/gtest.h>

namespace {

TEST(Canvas, ForcingTheLayoutFitsRowsToTheirChildrenAndSkipsInactiveOnes) {
    platform::Scene scene;
    auto& row = scene.CreateObject("row");
    auto& rect = row.AddComponent<platform::UIRect>();
    rect.SetSize({500.0F, 60.0F});
    rect.SetPivot({0.0F, 0.5F});
    row.AddComponent<platform::HorizontalLayoutGroup>().spacing = 10.0F;
    row.AddComponent<platform::ContentSizeFitter>();
    platform::GameObject* cells[2] = {&scene.CreateObject("a", &row), &scene.CreateObject("b", &row)};
    for (platform::GameObject* cell : cells) {
        cell->AddComponent<platform::UIRect>().SetSize({40.0F, 40.0F});
    }
    // This row has no children, so a fit would replace its width. Keeping 123 proves that the pass
    // left the inactive object alone.
    auto& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    auto& hiddenRect = hidden.AddComponent<platform::UIRect>();
    hiddenRect.SetSize({123.0F, 60.0F});
    hidden.AddComponent<platform::ContentSizeFitter>();
    hidden.AddComponent<platform::HorizontalLayoutGroup>();

    platform::Canvas::ForceUpdateCanvases(scene);
    // Two cells of 40 and one gap of 10 give 90, replacing the initial 500.
    EXPECT_EQ(rect.size().x, 90.0F);
    EXPECT_LT(cells[0]->transform().localPosition().x, cells[1]->transform().localPosition().x);
    EXPECT_EQ(hiddenRect.size().x, 123.0F);
}

} // namespace
