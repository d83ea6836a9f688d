#pragma once

#include "platform/Component.h"

#include <string>

/// The caption with the user's current grade in a test kind, written into the text label on its own
/// object in the app's language.
class GradeText : public platform::Component {
public:
    /// `grade` as GradeData::GetGrade gives it: 1..10, or 11 when no grade is passed.
    void SetGradeText(int grade);

    static std::string _setGradeText(int grade);
    static std::string _setGradeTextE(int grade);
};
