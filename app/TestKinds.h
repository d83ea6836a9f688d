#pragma once

#include "grading/GradeData.h"

namespace app {

/// How many kinds of test there are: addition and subtraction, multiplication and division, in that
/// order, the kind index of the grade records. The menu's tabs, the setting windows, the runs and
/// their result windows are one of each.
inline constexpr int TEST_KIND_COUNT = GradeData::KIND_COUNT;

} // namespace app
