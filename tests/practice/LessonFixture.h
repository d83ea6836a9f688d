#pragma once

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "practice/LessonRecordData.h"
#include "storage/ApolicationData.h"
#include "support/TemporaryDirectory.h"
#include "tests/abacus/AbacusFixture.h"

#include <string>
#include <vector>

namespace lesson_test {

/// A lesson component of type `Lesson` on an abacus of four rods, with its texts, a mark under each
/// rod and its record in a fresh directory.
template <typename Lesson>
class LessonFixture : public abacus_test::AbacusFixture {
protected:
    LessonFixture() {
        services.device.applicationDataPath = data.path();
        ApolicationData::ResetBasePathForTesting();
        // Named by its type, so that the calls below are not taken for dependent ones.
        platform::Scene& objects = scene;
        platform::GameObject& object = objects.CreateObject("Lesson");
        lesson = &object.AddComponent<Lesson>();
        record = &objects.CreateObject("LessonRecordData").AddComponent<LessonRecordData>();
        lesson->StepText = &objects.CreateObject("Step", &object).AddComponent<platform::Text>();
        lesson->FeedbackText = &objects.CreateObject("Feedback", &object).AddComponent<platform::Text>();
        BuildAbacus(4);
        lesson->Abacus = soroban;
        lesson->Record = record;
        for (int i = 0; i < soroban->DigitNum; ++i) {
            lesson->WrongRodMarks.push_back(&objects.CreateObject("mark" + std::to_string(i), &object));
        }
    }
    ~LessonFixture() override { ApolicationData::ResetBasePathForTesting(); }

    /// The rods whose mark shows.
    std::vector<int> Marked() const {
        std::vector<int> marked;
        for (std::size_t i = 0; i < lesson->WrongRodMarks.size(); ++i) {
            if (lesson->WrongRodMarks[i]->activeSelf()) {
                marked.push_back(static_cast<int>(i));
            }
        }
        return marked;
    }
    std::string Feedback() const { return lesson->FeedbackText->text(); }

    testing_support::TemporaryDirectory data{"soroban-lesson"};
    Lesson* lesson = nullptr;
    LessonRecordData* record = nullptr;
};

} // namespace lesson_test
