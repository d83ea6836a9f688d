#pragma once

#include <string>

/// The English ordinal of a grade as the captions write it: "1st", "2nd", "3rd", otherwise the
/// number followed by "th" ("4th", "10th", "11th").
inline std::string GradeOrdinal(int grade) {
    switch (grade) {
    case 1:
        return "1st";
    case 2:
        return "2nd";
    case 3:
        return "3rd";
    default:
        return std::to_string(grade) + "th";
    }
}
