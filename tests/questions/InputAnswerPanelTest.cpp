#include "questions/InputAnswerPanel.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

constexpr int DEL = InputAnswerPanel::DELETE_BUTTON;
constexpr int CLR = InputAnswerPanel::CLEAR_BUTTON;

TEST(InputAnswerPanel, TypesUpToTheDigitLimitDeletesAndClears) {
    struct Case {
        int maxDigit;
        std::vector<int> presses;
        int value;
    };
    const Case cases[] = {
        {3, {1, 2, 3, 4}, 123},     // the fourth digit is beyond the limit
        {3, {1, 2, 3, 4, DEL}, 12}, // delete drops the last digit
        {3, {0, 0, 7}, 7},          // zeros on an empty value leave 0
        {3, {5, DEL, DEL}, 0},      // deleting past the first digit stays at 0
        {3, {9, 8, CLR, 4}, 4},     // clear starts again
        {3, {1, -3, 10, 2}, 12},    // other values are no buttons
        {1, {9, 9}, 9},
        {0, {5}, 0},                                     // no digits at all
        {10, {2, 1, 4, 7, 4, 8, 3, 6, 4, 9}, 214748364}, // ten digits would leave the int range
    };
    for (const Case& c : cases) {
        InputAnswerPanel keypad;
        keypad.SetMaxDigit(c.maxDigit);
        for (const int press : c.presses) {
            keypad.OnClickButton(press);
        }
        EXPECT_EQ(keypad.GetValue(), c.value)
            << "limit " << c.maxDigit << ", " << c.presses.size() << " presses";
    }
}

TEST(InputAnswerPanel, ResetAndStartReturnToZeroAndTheButtonsFollowEnableAndDisable) {
    platform::Scene scene;
    auto& object = scene.CreateObject("keypad");
    auto& keypad = object.AddComponent<InputAnswerPanel>();
    std::vector<platform::Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto& key = scene.CreateObject("key" + std::to_string(i), &object);
        buttons.push_back(&key.AddComponent<platform::Button>());
        keypad.InputButtons.push_back(&key);
    }
    keypad.InputButtons.push_back(nullptr); // A button the scene left out is passed over.
    keypad.SetMaxDigit(4);
    keypad.OnClickButton(7);
    scene.Start();
    EXPECT_EQ(keypad.GetValue(), 0);
    keypad.OnClickButton(7);
    keypad.Reset();
    EXPECT_EQ(keypad.GetValue(), 0);

    keypad.SetDisable();
    for (const auto* button : buttons) {
        EXPECT_FALSE(button->interactable);
    }
    keypad.SetEnable();
    for (const auto* button : buttons) {
        EXPECT_TRUE(button->interactable);
    }
}

} // namespace
