#pragma once

#include "platform/Component.h"
#include "practice/ComplementLessons.h"
#include "storage/RecordFields.h"

#include <string>
#include <tuple>

/// Which lessons the learner has finished, in its own record file.
class LessonRecordData : public platform::Component {
public:
    /// A file written before a lesson existed lacks its field, which then loads as not done.
    struct LessonProgress {
        bool beadsdone = false;
        bool fivesaddingdone = false;
        bool fivestakingawaydone = false;
        bool tensaddingdone = false;
        bool tenstakingawaydone = false;
        bool mixedaddingdone = false;
        bool mixedtakingawaydone = false;

        static constexpr const char* RECORD_NAME = "LessonProgress";
        static constexpr auto RecordFields() {
            return std::tuple{RecordField{"beadsdone", &LessonProgress::beadsdone},
                              RecordField{"fivesaddingdone", &LessonProgress::fivesaddingdone},
                              RecordField{"fivestakingawaydone", &LessonProgress::fivestakingawaydone},
                              RecordField{"tensaddingdone", &LessonProgress::tensaddingdone},
                              RecordField{"tenstakingawaydone", &LessonProgress::tenstakingawaydone},
                              RecordField{"mixedaddingdone", &LessonProgress::mixedaddingdone},
                              RecordField{"mixedtakingawaydone", &LessonProgress::mixedtakingawaydone}};
        }
        friend bool operator==(const LessonProgress&, const LessonProgress&) = default;
    };

    std::string BASEPATH;
    static inline const std::string LESSON_FILE = "/LessonProgress.xml";

    void Awake() override;

    bool IsBeadsDone() const { return _progress.beadsdone; }
    /// Marks "The beads" finished; saves only the first time.
    void SetBeadsDone();
    bool IsComplementDone(ComplementLessonKind kind) const;
    /// Marks a complement lesson finished; saves only the first time.
    void SetComplementDone(ComplementLessonKind kind);

    const LessonProgress& progress() const { return _progress; }

private:
    /// The flag of a complement lesson in the record.
    static bool LessonProgress::*DoneFlag(ComplementLessonKind kind);
    void MarkDone(bool LessonProgress::*flag);

    LessonProgress _progress;
};
