/*
 * Checks how the fitter and the layout group share one row: the fitter sets the panel's width from
 * what the layout prefers, and the layout then places the children inside that width. The tests
 * call the two by hand, fitter first, because positions are measured from the panel's edges and a
 * later resize would leave them wrong.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/Scene.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/UIRect.h"

#include <gtest/gtest.h>

namespace {

class RowTest : public ::testing::Test {
protected:
    RowTest() {
        auto& panel = scene.CreateObject("panel");
        rect = &panel.AddComponent<platform::UIRect>();
        rect->SetSize({500.0F, 60.0F});
        layout = &panel.AddComponent<platform::HorizontalLayoutGroup>();
        layout->paddingLeft = 5.0F;
        layout->paddingRight = 15.0F;
        layout->spacing = 2.0F;
        fitter = &panel.AddComponent<platform::ContentSizeFitter>();
        for (const float width : {10.0F, 20.0F, 30.0F}) {
            auto& cell = scene.CreateObject("cell", &panel);
            auto& cellRect = cell.AddComponent<platform::UIRect>();
            cellRect.SetSize({width, 40.0F});
            cells.push_back(&cell);
        }
    }

    // Gives the x of a cell's centre, which is why the expected values add half of a cell's width.
    float X(int cell) const { return cells[static_cast<std::size_t>(cell)]->transform().localPosition().x; }

    platform::Scene scene;
    platform::UIRect* rect = nullptr;
    platform::HorizontalLayoutGroup* layout = nullptr;
    platform::ContentSizeFitter* fitter = nullptr;
    std::vector<platform::GameObject*> cells;
};

TEST_F(RowTest, FitsTheActiveChildrenAndPlacesThemFromTheLeftEdge) {
    // An inactive child takes neither width nor spacing: 5 + 10 + 2 + 30 + 15 = 62, with one gap
    // instead of two.
    cells[1]->SetActive(false);
    fitter->SetLayoutHorizontal();
    layout->SetLayoutHorizontal();
    EXPECT_FLOAT_EQ(rect->size().x, 5.0F + 10.0F + 2.0F + 30.0F + 15.0F);
    // The panel's pivot is its centre: its left edge is at -31.
    EXPECT_FLOAT_EQ(X(0), -31.0F + 5.0F + 5.0F);
    // The third cell follows the first directly: -31 + 5 + 10 + 2 leaves its left side at -14, and
    // half of 30 puts its centre at 1.
    EXPECT_FLOAT_EQ(X(2), -31.0F + 5.0F + 10.0F + 2.0F + 15.0F);
    EXPECT_FLOAT_EQ(cells[2]->transform().localPosition().y, 0.0F);
}

TEST_F(RowTest, ReverseArrangementPutsTheFirstChildRightmost) {
    layout->reverseArrangement = true;
    layout->paddingLeft = layout->paddingRight = layout->spacing = 0.0F;
    // Scale counts towards the width, so this cell takes 60 and the row 90, from -45 to 45. From
    // the left come the third, second and first cells, with centres at -15, 25 and 40.
    cells[2]->transform().SetLocalScale({2.0F, 1.0F, 1.0F});
    fitter->SetLayoutHorizontal();
    layout->SetLayoutHorizontal();
    EXPECT_FLOAT_EQ(rect->size().x, 10.0F + 20.0F + 60.0F);
    EXPECT_FLOAT_EQ(X(2), -45.0F + 30.0F);
    EXPECT_FLOAT_EQ(X(1), -45.0F + 60.0F + 10.0F);
    EXPECT_FLOAT_EQ(X(0), 45.0F - 5.0F);
}

TEST_F(RowTest, AnUnconstrainedFitterKeepsTheSize) {
    fitter->horizontalFit = platform::ContentSizeFitter::FitMode::Unconstrained;
    fitter->SetLayoutHorizontal();
    EXPECT_FLOAT_EQ(rect->size().x, 500.0F);
    // The preferred width is still computed for all three cells with two gaps, 84, but it is not
    // applied.
    EXPECT_FLOAT_EQ(layout->PreferredWidth(), 5.0F + 60.0F + 4.0F + 15.0F);
}

} // namespace
