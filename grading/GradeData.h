#pragma once

#include "platform/Component.h"
#include "storage/RecordFields.h"

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

class BuildTargetManager;

/// The user's standing in the graded tests: ten grade records for each test kind (0 add/subtract,
/// 1 multiplication, 2 division), each kind stored in its own file. Grades are 1 (highest) to 10
/// (lowest); the record of grade g sits at position g - 1.
class GradeData : public platform::Component {
public:
    struct AddSubGrade {
        int starcount = 0;
        bool isPassed = false;

        static constexpr const char* RECORD_NAME = "AddSubGrade";
        static constexpr auto RecordFields() {
            return std::tuple{RecordField{"starcount", &AddSubGrade::starcount},
                              RecordField{"isPassed", &AddSubGrade::isPassed}};
        }
        friend bool operator==(const AddSubGrade&, const AddSubGrade&) = default;
    };

    static constexpr int KIND_COUNT = 3;
    static constexpr int GRADE_COUNT = 10;
    static constexpr int STARS_TO_PASS = 3;
    /// The most records a kind's list keeps from a hand-edited file. Written out, even records with
    /// the longest values stay well within what a file may hold to be read at all (about 103 bytes
    /// a record against ApolicationData::MAX_RECORD_FILE_BYTES).
    static constexpr std::size_t MAX_KEPT_RECORDS = 8192;

    std::string BASEPATH;
    static inline const std::string ADDSUBGRADE_DATA_FILE = "/AddSubGrade.xml";
    static inline const std::string MULGRADE_DATA_FILE = "/MulGrade.xml";
    static inline const std::string DIVGRADE_DATA_FILE = "/DivGrade.xml";

private:
    std::array<std::string, KIND_COUNT> _savePath = {ADDSUBGRADE_DATA_FILE, MULGRADE_DATA_FILE,
                                                     DIVGRADE_DATA_FILE};

public:
    std::vector<AddSubGrade> DebugAddSubGradeData;
    bool IsDebugAddSubGradeData = false;
    std::vector<AddSubGrade> DebugMulGradeData;
    bool IsDebugMulGradeData = false;
    std::vector<AddSubGrade> DebugDivGradeData;
    bool IsDebugDivGradeData = false;

    /// Loads the three kinds' records, writing fresh ones for a kind whose file cannot be read.
    void Awake() override;

    /// The kind's live record list (at least ten records). For a kind outside 0..2, a list of ten
    /// empty records that belongs to no kind.
    std::vector<AddSubGrade>& GetGradeInfo(int index);
    /// The highest passed grade of the kind, or 11 when none is passed.
    int GetGrade(int index) const;
    /// Stars of the grade, 0..3; 0 for a kind or grade out of range.
    int GetGradeStar(int index, int grade) const;
    /// False for a kind or grade out of range.
    bool IsGradePassed(int index, int grade) const;
    /// One more star for a grade not yet passed; the third passes it and every lower grade. Saves the
    /// kind's file; a passed grade or an out-of-range call changes and writes nothing.
    void AddGradeStar(int index, int grade);
    /// Clears the stars of a grade not yet passed and saves the kind's file, also when it had no stars
    /// (a deleted file is written again); writes nothing when the grade is passed.
    void ResetGradeStar(int index, int grade);

private:
    /// The record of a grade, or null when the kind or the grade is out of range.
    AddSubGrade* Record(int index, int grade);
    const AddSubGrade* Record(int index, int grade) const;
    void Save(int index);

    // Declared first, as the live lists point into it from the start.
    std::array<std::vector<AddSubGrade>, KIND_COUNT> _loadedGradeData;
    // The live lists: each points at the loaded list of its kind or, when that kind's debug flag is
    // set, at the scene's debug list itself.
    std::array<std::vector<AddSubGrade>*, KIND_COUNT> _gradeData = {
        &_loadedGradeData[0], &_loadedGradeData[1], &_loadedGradeData[2]};
    BuildTargetManager* _buildTarget = nullptr;
    std::vector<AddSubGrade> _noKindGradeData;
};
