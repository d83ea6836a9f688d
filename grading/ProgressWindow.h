#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "ui/Palette.h"

#include <array>
#include <vector>

namespace platform {
class GameObject;
}
class GradeData;
class TestHistory;

/// The progress page: for each test kind its ten grades, each a face with its number (dark once
/// passed) and three stars; the tests finished on each of the last 30 days as bars growing up from
/// one baseline, the busiest day reaching the full height and a day without tests showing none; and
/// the current and the longest streak of days with a test or a practice round. Written from the
/// records whenever it opens; shown and hidden at once.
class ProgressWindow : public platform::Component {
public:
    struct GradeCell {
        /// An Image: the grade's face.
        platform::GameObject* face = nullptr;
        /// A Text: the grade's number.
        platform::GameObject* number = nullptr;
        std::array<platform::GameObject*, 3> stars{};
    };

    GradeData* Grades = nullptr;
    TestHistory* History = nullptr;
    /// Kind by kind (0 add/subtract, 1 multiplication, 2 division), grade 1 first.
    std::array<std::array<GradeCell, 10>, 3> GradeCells{};
    /// One bar per day, the oldest first; each an Image with a UIRect whose height the page sets.
    std::vector<platform::GameObject*> Bars;
    /// World units: the bars' common bottom (local y) and the busiest day's height.
    float BarBaseline = 0.0F;
    float BarMaxHeight = 100.0F;
    /// A Text over the chart naming the busiest day's count.
    platform::GameObject* PeakText = nullptr;
    /// A Text: "Streak: 3 days · Longest: 5 days".
    platform::GameObject* StreakText = nullptr;

    platform::Color32 PassedFace = palette::DARK_WOOD;
    platform::Color32 PassedInk = palette::LIGHT_INK;
    platform::Color32 OpenFace = palette::PALE_WOOD;
    platform::Color32 OpenInk = palette::DARK_WOOD;
    platform::Color32 StarFull = palette::STAR_FULL;
    platform::Color32 StarEmpty = palette::STAR_EMPTY;

    void Start() override;

    /// Writes the page from the records as they stand and shows it.
    void OpenWindow();
    void CloseWindow();

private:
    void WriteGrades();
    void WriteChart();
};
