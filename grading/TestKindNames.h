#pragma once

#include "grading/GradeData.h"

#include <array>

/// A kind of test as the app names it: the prefix of its objects' names and its name in each
/// language, in the kind order of the grade records.
struct TestKindName {
    const char* prefix;
    const char* japanese;
    const char* english;
};

inline constexpr std::array<TestKindName, GradeData::KIND_COUNT> TEST_KIND_NAMES{{
    {"AddSub", "たし算・ひき算", "Add & Subtract"},
    {"Multi", "かけ算", "Multiplication"},
    {"Div", "わり算", "Division"},
}};
