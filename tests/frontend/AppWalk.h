#pragma once

#include "abacus/Soroban.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/Scene.h"
#include "questions/AddSubQuestionsWindow.h"

#include <gtest/gtest.h>
#include <numeric>

namespace testing_support {

/// Walks a started app scene through the colour menu, a bead drag, a clearing, a timed test that
/// runs out with one answer given, its results and the multiplication tab, with the waits between
/// that let the screens come to rest.
inline void WalkThroughTheApp(headless::HeadlessRunner& runner, platform::Scene& scene) {
    const auto tap = [&](const char* name) {
        EXPECT_TRUE(runner.Tap(name)) << name;
        runner.RunFor(1.0F);
    };
    tap("SettingButton");
    tap("ColorMenuButton");
    tap("ColorButton3");
    tap("ColorSettingMenuCloseButton");
    tap("SettingMenuCloseButton");

    const platform::Vector3 bead = scene.Find("Rod4Dama1_1")->transform().position();
    const int finger = runner.PressWorld(bead + platform::Vector3{0.0F, -10.0F, 0.0F});
    runner.Step();
    runner.MoveWorld(finger, bead + platform::Vector3{0.0F, 60.0F, 0.0F});
    runner.Step(3);
    runner.Release(finger);
    runner.RunFor(1.0F);
    tap("ResetSorobanButton");
    runner.RunFor(2.0F);

    tap("AddSubStartButton");
    runner.RunFor(4.0F);
    auto* soroban = scene.Find("Soroban")->GetComponent<Soroban>();
    const auto& asked = scene.Find("AddSubQuestionsWindow")
                            ->GetComponent<AddSubQuestions::AddSubQuestionsWindow>()
                            ->doQuestionList();
    EXPECT_FALSE(asked.empty());
    if (!asked.empty()) {
        soroban->AddValue(std::accumulate(asked[0].question.begin(), asked[0].question.end(), 0), 0.0F);
    }
    runner.RunFor(1.0F);
    tap("AddSubAnswerArea");
    runner.RunFor(605.0F, 0.5F);
    runner.RunFor(8.0F);
    tap("AddSubResultCloseButton");
    tap("MultiTab");
    runner.RunFor(2.0F);
}

} // namespace testing_support
