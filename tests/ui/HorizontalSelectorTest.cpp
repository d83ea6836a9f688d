/*
 * Checks the selector's index, its label and its change event together, with looping on and off.
 * The fixture wires the label, items and listener before scene.Start(), and the first title is
 * then shown without a notification.
 */
#include "platform/ui/HorizontalSelector.h"

#include "platform/Scene.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Notify = platform::HorizontalSelector::Notify;

class HorizontalSelectorTest : public ::testing::Test {
protected:
    HorizontalSelectorTest() {
        auto& object = scene.CreateObject("selector");
        label = &object.AddComponent<platform::Text>();
        selector = &object.AddComponent<platform::HorizontalSelector>();
        selector->items = {{"a"}, {"b"}, {"c"}};
        selector->label = label;
        selector->onValueChanged.AddListener([this](int index) { changes.push_back(index); });
        scene.Start();
    }

    platform::Scene scene;
    platform::Text* label = nullptr;
    platform::HorizontalSelector* selector = nullptr;
    std::vector<int> changes;
};

// Previous from 0 wraps to 2, then two Next calls give 0 and 1, so the listener receives 2, 0, 1.
TEST_F(HorizontalSelectorTest, StepsWrapAroundAndNotifyEachChange) {
    EXPECT_EQ(label->text(), "a");
    selector->Previous();
    EXPECT_EQ(selector->index(), 2);
    EXPECT_EQ(label->text(), "c");
    selector->Next();
    selector->Next();
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(label->text(), "b");
}

TEST_F(HorizontalSelectorTest, WithoutLoopingTheEndsStopAndStayQuiet) {
    selector->loopSelection = false;
    selector->Previous();
    EXPECT_EQ(selector->index(), 0);
    // With looping off, an index past the end is clamped to the last item, 9 to 2. That is the
    // only real change here, so it is the only one notified.
    selector->SetIndex(9, Notify::Yes);
    EXPECT_EQ(selector->index(), 2);
    selector->Next();
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(HorizontalSelectorTest, SetIndexNotifiesOnlyWhenAskedAndRedrawShowsNewTitles) {
    selector->SetIndex(1, Notify::No);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(label->text(), "b");
    // Editing an item does not touch the label. The caller has to call Redraw to show the new
    // title.
    selector->items[1].itemTitle = "B";
    EXPECT_EQ(label->text(), "b");
    selector->Redraw();
    EXPECT_EQ(label->text(), "B");
}

} // namespace
