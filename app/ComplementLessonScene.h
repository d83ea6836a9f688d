#pragma once

#include "platform/Vector.h"

#include <vector>

namespace platform {
class GameObject;
class Scene;
} // namespace platform
class ComplementLesson;
class LessonRecordData;
class Soroban;

namespace app {

/// The lessons list's rows, local to its panel: row 0 is "The beads", the complement lessons follow.
inline constexpr float LESSON_LIST_TOP_Y = 270.0F;
inline constexpr float LESSON_LIST_PITCH = 88.0F;
inline constexpr platform::Vector2 LESSON_LIST_BUTTON_SIZE{440.0F, 76.0F};
/// The done mark beside a row's button.
inline constexpr float LESSON_DONE_X = 280.0F;
inline constexpr platform::Vector2 LESSON_DONE_SIZE{120.0F, 56.0F};

constexpr float LessonRowY(int row) {
    return LESSON_LIST_TOP_Y - LESSON_LIST_PITCH * static_cast<float>(row);
}

/// Builds the complement lessons: on the list `list`, after "The beads", a "Lesson<stem>Button" and
/// its mark "Lesson<stem>Done" for each lesson; their shared panel "LessonComplementPanel" in the
/// practice window `window` holds "LessonComplementTitle", "LessonComplementCounter",
/// "LessonComplementSum", "LessonComplementStep", "LessonComplementFeedback",
/// "LessonComplementNextButton", "LessonComplementHandInButton" and "LessonComplementBackButton"
/// (back to the list). `marks` are the rods' wrong-rod marks.
ComplementLesson& BuildComplementLessons(platform::Scene& scene, platform::GameObject& window,
                                         platform::GameObject& list, Soroban& abacus, LessonRecordData& record,
                                         const std::vector<platform::GameObject*>& marks);

} // namespace app
