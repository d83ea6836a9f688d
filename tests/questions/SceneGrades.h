#pragma once

#include <array>

namespace testing_support {

/// The add/subtract grade table of the scene, grade 1 first.
struct AddSubGrade {
    int grade, digits, line, qnum, signedqnum, signedlinenum;
};

inline constexpr std::array<AddSubGrade, 10> ADD_SUB_GRADES{{
    {1, 8, 10, 10, 5, 4},
    {2, 7, 10, 10, 5, 4},
    {3, 6, 10, 10, 5, 3},
    {4, 5, 10, 10, 5, 3},
    {5, 4, 10, 10, 5, 3},
    {6, 3, 10, 10, 5, 3},
    {7, 2, 10, 10, 5, 3},
    {8, 2, 8, 10, 5, 2},
    {9, 1, 8, 10, 5, 2},
    {10, 1, 8, 10, 0, 0},
}};

/// The question count of every multiplication grade in the scene.
inline constexpr int MUL_QNUM = 10;

} // namespace testing_support
