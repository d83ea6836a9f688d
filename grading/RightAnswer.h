#pragma once

#include "questions/DoQuestionList.h"

#include <optional>
#include <span>
#include <vector>

/// The correct answer of an asked question of test kind `testKind` (0 add/subtract: the sum of the
/// lines; 1 multiplication: the product of the two operands; 2 division: their whole quotient), or
/// nullopt when there is none an int can hold (too few operands, a zero divisor, an overflow, an
/// unknown kind).
std::optional<int> RightAnswer(int testKind, std::span<const int> question);

/// How many of the asked questions of a test of kind `testKind` carry their correct answer.
int CountRight(int testKind, const std::vector<DoQuestionList>& questions);
