#pragma once

#include <span>

/// One step of a lesson: its text, and the number the learner sets and hands in (-1 for a step that
/// only explains and goes on with "Next").
struct LessonStep {
    const char* japanese;
    const char* english;
    int target;
};

/// "The beads": what each bead is worth and where the ones rod is, then numbers to set, from one
/// digit to three.
std::span<const LessonStep> BeadsLessonSteps();
