#pragma once

#include "platform/Component.h"

#include <array>

namespace platform {
class GameObject;
}
class GradeData;

/// The state of each grade at a glance, over the grade buttons of one test kind: a lock on a grade
/// that cannot be taken yet (grades up to SettingWindow::LOCKED_FROM_GRADE need the next lower grade
/// passed) and a mark on a passed grade. A badge is shown by activating its object. The records are
/// looked at again whenever the kind's highest passed grade changes.
class GradeBadges : public platform::Component {
public:
    static constexpr int GRADE_COUNT = 10;

    /// The test-kind index the badges are for: 0 add/subtract, 1 multiplication, 2 division.
    int TestKind = 0;
    /// Holds GradeData.
    platform::GameObject* GradeData = nullptr;
    /// Entry g - 1 is grade g's lock, or null.
    std::array<platform::GameObject*, GRADE_COUNT> LockBadges{};
    /// Entry g - 1 is grade g's passed mark, or null.
    std::array<platform::GameObject*, GRADE_COUNT> PassedBadges{};

    void Start() override;
    void Update() override;
    bool AtRest() const override;
    /// Shows every badge as the records stand.
    void Refresh();

private:
    const ::GradeData* Records() const;

    /// The highest passed grade when the badges were last shown; none before the first time.
    int _shownGrade = -1;
};
