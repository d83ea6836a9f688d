/*
 * Writes the progress page from the grade records and the test history. OpenWindow recolours the
 * grade cells and rebuilds the chart before it enables the page, so each opening shows the records
 * as they are then. The chart's numbers come from ProgressChart::From; this code only turns them
 * into bar sizes, positions and labels. Cells, bars and labels without the needed component are
 * skipped one by one, so a partly wired page still shows the rest.
 */
#include "grading/ProgressWindow.h"

#include "grading/GradeData.h"
#include "grading/ProgressChart.h"
#include "grading/TestHistory.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "ui/LocalityController.h"
#include "ui/Misc.h"

#include <algorithm>
#include <string>

namespace {

template <typename T> T* ComponentOf(platform::GameObject* object) {
    return platform::ComponentOf<T>(object);
}

// Only 1 takes the singular in English: "0 days", "1 day", "2 days".
std::string Days(int days, bool japanese) {
    if (japanese) {
        return std::to_string(days) + "日";
    }
    return std::to_string(days) + (days == 1 ? " day" : " days");
}

} // namespace

void ProgressWindow::Start() {
    Misc::SetObjectDisable(gameObject());
}

void ProgressWindow::OpenWindow() {
    WriteGrades();
    WriteChart();
    Misc::SetObjectEnable(gameObject());
}

void ProgressWindow::CloseWindow() {
    Misc::SetObjectDisable(gameObject());
}

void ProgressWindow::WriteGrades() {
    // Without records the cells keep the colours they have.
    if (Grades == nullptr) {
        return;
    }
    for (int kind = 0; kind < static_cast<int>(GradeCells.size()); ++kind) {
        // Grades count from 1 and the cells from 0, so grade 1 is in cell 0.
        for (int grade = 1; grade <= static_cast<int>(GradeCells[0].size()); ++grade) {
            const GradeCell& cell =
                GradeCells[static_cast<std::size_t>(kind)][static_cast<std::size_t>(grade - 1)];
            const bool passed = Grades->IsGradePassed(kind, grade);
            if (auto* face = ComponentOf<platform::Image>(cell.face)) {
                face->SetColor((passed ? PassedFace : OpenFace).ToColor());
            }
            if (auto* number = ComponentOf<platform::Text>(cell.number)) {
                number->SetColor((passed ? PassedInk : OpenInk).ToColor());
            }
            const int stars = Grades->GetGradeStar(kind, grade);
            // Two stars colour the first two images as full and the third as empty. The empty ones
            // are written too, so a cell does not keep colours from an earlier opening.
            for (int i = 0; i < static_cast<int>(cell.stars.size()); ++i) {
                if (auto* star = ComponentOf<platform::Image>(cell.stars[static_cast<std::size_t>(i)])) {
                    star->SetColor((i < stars ? StarFull : StarEmpty).ToColor());
                }
            }
        }
    }
}

void ProgressWindow::WriteChart() {
    // Without a history the chart is built from no lines: the bars are hidden, the peak label is
    // cleared and both streaks read zero.
    static const std::vector<HistoryLine> NONE;
    const platform::DateTime today = platform::Engine().clock->Today();
    const ProgressChart chart = ProgressChart::From(History != nullptr ? History->Lines() : NONE, today);
    // The array has a fixed, non-zero length, so there is an element to dereference even when no
    // tests were taken.
    const int peak = *std::max_element(chart.testsPerDay.begin(), chart.testsPerDay.end());
    // Bars and days are paired by index from the oldest day; bars beyond the chart's days are left
    // untouched.
    const std::size_t shown = std::min(Bars.size(), chart.testsPerDay.size());
    for (std::size_t day = 0; day < shown; ++day) {
        platform::GameObject* bar = Bars[day];
        auto* rect = ComponentOf<platform::UIRect>(bar);
        if (rect == nullptr) {
            continue;
        }
        const int tests = chart.testsPerDay[day];
        // Scaled to the busiest day: with a peak of 4 and a full height of 100, a day with 3 tests
        // gets 75. A peak of 0 would divide by zero, so it gives no height.
        const float height =
            peak > 0 ? BarMaxHeight * static_cast<float>(tests) / static_cast<float>(peak) : 0.0F;
        rect->SetSize({rect->size().x, height});
        const platform::Vector3 at = bar->transform().localPosition();
        // The position is the bar's middle, so it goes up by half the height to keep the bottom on
        // the baseline: a bar of 75 on baseline 0 sits at 37.5.
        bar->transform().SetLocalPosition({at.x, BarBaseline + height * 0.5F, at.z});
        // Set both ways, so a bar hidden at an earlier opening comes back once its day has tests.
        bar->SetActive(tests > 0);
    }
    const bool japanese = LocalityController::IsJapaneseFor(*this);
    if (auto* label = ComponentOf<platform::Text>(PeakText)) {
        // Empty when there is no busiest day to name, which also clears the text of an earlier
        // opening.
        label->SetText(
            peak == 0 ? ""
                      : (japanese ? "最多 " + std::to_string(peak) + "回" : "most " + std::to_string(peak)));
    }
    if (auto* label = ComponentOf<platform::Text>(StreakText)) {
        label->SetText(japanese
                           ? "連続 " + Days(chart.streak, true) + "　最長 " + Days(chart.longestStreak, true)
                           : "Streak: " + Days(chart.streak, false) +
                                 "   Longest: " + Days(chart.longestStreak, false));
    }
}
