#pragma once

#include "platform/Vector.h"

#include <functional>

namespace platform {
class GameObject;
class Scene;
} // namespace platform
class Soroban;

namespace app {

/// Builds the lessons in the practice window: "PracticeLessonsButton", at `openAt` and of `openSize` on the
/// modes' panel `modes`,
/// opens "LessonsPanel", the list, with "LessonBeadsButton" and its mark "LessonBeadsDone"; the
/// lesson's panel "LessonBeadsPanel" holds "LessonCounter", "LessonStepText", "LessonFeedback",
/// "LessonNextButton", "LessonHandInButton" and "LessonBackButton" (back to the list), and each rod
/// "Rod<i>" a hidden "Rod<i>WrongMark"; the complement lessons follow on the list (see
/// BuildComplementLessons). Their progress is on "LessonRecordData". Returns what closes the list and
/// every lesson's panel, for the window's closing.
std::function<void()> BuildLessons(platform::Scene& scene, platform::GameObject& window,
                                   platform::GameObject& modes, platform::Vector3 openAt,
                                   platform::Vector2 openSize, Soroban& abacus);

} // namespace app
