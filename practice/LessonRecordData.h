#pragma once

#include "platform/Component.h"
#include "storage/RecordFields.h"

#include <string>
#include <tuple>

/// Which lessons the learner has finished, in its own record file.
class LessonRecordData : public platform::Component {
public:
    struct LessonProgress {
        bool beadsdone = false;

        static constexpr const char* RECORD_NAME = "LessonProgress";
        static constexpr auto RecordFields() {
            return std::tuple{RecordField{"beadsdone", &LessonProgress::beadsdone}};
        }
        friend bool operator==(const LessonProgress&, const LessonProgress&) = default;
    };

    std::string BASEPATH;
    static inline const std::string LESSON_FILE = "/LessonProgress.xml";

    void Awake() override;

    bool IsBeadsDone() const { return _progress.beadsdone; }
    /// Marks "The beads" finished; saves only the first time.
    void SetBeadsDone();

private:
    LessonProgress _progress;
};
