#include "grading/GradeData.h"

#include "platform/Services.h"
#include "storage/ApolicationData.h"
#include "storage/RecordFile.h"
#include "ui/BuildTargetManager.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* OWNER = "GradeData";

// A list that parses but is short (a hand-edited file, a scene's debug list) is filled up with
// empty records so that every reader of grades 1 to 10 stays in range; records beyond the tenth
// are kept and written back, but belong to no grade, up to the bound that keeps the written file
// within what the next start reads.
void FitToGrades(std::vector<GradeData::AddSubGrade>& list) {
    if (list.size() < static_cast<std::size_t>(GradeData::GRADE_COUNT)) {
        list.resize(GradeData::GRADE_COUNT);
    }
    if (list.size() > GradeData::MAX_KEPT_RECORDS) {
        list.resize(GradeData::MAX_KEPT_RECORDS);
    }
}

} // namespace

void GradeData::Awake() {
    BASEPATH = ApolicationData::InitRootDirectory();
    _buildTarget = BuildTargetManager::Find(*this);
    if (_buildTarget != nullptr && _buildTarget->ReleaseBuild) {
        IsDebugAddSubGradeData = false;
        IsDebugMulGradeData = false;
        IsDebugDivGradeData = false;
    }

    const std::array<std::vector<AddSubGrade>*, KIND_COUNT> debugLists = {
        &DebugAddSubGradeData, &DebugMulGradeData, &DebugDivGradeData};
    const std::array<bool, KIND_COUNT> debugFlags = {IsDebugAddSubGradeData, IsDebugMulGradeData,
                                                     IsDebugDivGradeData};
    for (int index = 0; index < KIND_COUNT; ++index) {
        const auto kind = static_cast<std::size_t>(index);
        std::vector<AddSubGrade>& loaded = _loadedGradeData[kind];
        _gradeData[kind] = &loaded;
        loaded = RecordFile::Load(OWNER, BASEPATH + _savePath[kind], std::vector<AddSubGrade>(GRADE_COUNT));
        FitToGrades(loaded);
        if (debugFlags[kind]) {
            FitToGrades(*debugLists[kind]);
            _gradeData[kind] = debugLists[kind];
            Save(index);
        }
    }
}

std::vector<GradeData::AddSubGrade>& GradeData::GetGradeInfo(int index) {
    if (index < 0 || index >= KIND_COUNT) {
        // Made afresh at every call, so that what an earlier caller did to it does not show.
        _noKindGradeData.assign(GRADE_COUNT, AddSubGrade{});
        return _noKindGradeData;
    }
    return *_gradeData[static_cast<std::size_t>(index)];
}

int GradeData::GetGrade(int index) const {
    for (int grade = 1; grade <= GRADE_COUNT; ++grade) {
        const AddSubGrade* record = Record(index, grade);
        if (record != nullptr && record->isPassed) {
            return grade;
        }
    }
    return GRADE_COUNT + 1;
}

int GradeData::GetGradeStar(int index, int grade) const {
    const AddSubGrade* record = Record(index, grade);
    return record != nullptr ? std::clamp(record->starcount, 0, STARS_TO_PASS) : 0;
}

bool GradeData::IsGradePassed(int index, int grade) const {
    const AddSubGrade* record = Record(index, grade);
    return record != nullptr && record->isPassed;
}

void GradeData::AddGradeStar(int index, int grade) {
    AddSubGrade* record = Record(index, grade);
    if (record == nullptr || record->isPassed) {
        return;
    }
    // A hand-edited count outside 0..2 counts as the nearest value in range, so that the third star
    // still passes the grade.
    if (record->starcount >= STARS_TO_PASS - 1) {
        *record = {STARS_TO_PASS, true};
        for (int lower = grade + 1; lower <= GRADE_COUNT; ++lower) {
            AddSubGrade* next = Record(index, lower);
            if (!next->isPassed) {
                *next = {STARS_TO_PASS, true};
            }
        }
    } else {
        record->starcount = std::max(record->starcount, 0) + 1;
    }
    Save(index);
}

void GradeData::ResetGradeStar(int index, int grade) {
    AddSubGrade* record = Record(index, grade);
    if (record == nullptr || record->isPassed) {
        return;
    }
    record->starcount = 0;
    Save(index);
}

GradeData::AddSubGrade* GradeData::Record(int index, int grade) {
    return const_cast<AddSubGrade*>(static_cast<const GradeData&>(*this).Record(index, grade));
}

const GradeData::AddSubGrade* GradeData::Record(int index, int grade) const {
    if (index < 0 || index >= KIND_COUNT || grade < 1 || grade > GRADE_COUNT) {
        return nullptr;
    }
    const std::vector<AddSubGrade>& list = *_gradeData[static_cast<std::size_t>(index)];
    const auto position = static_cast<std::size_t>(grade - 1);
    return position < list.size() ? &list[position] : nullptr;
}

void GradeData::Save(int index) {
    const auto kind = static_cast<std::size_t>(index);
    RecordFile::Save(OWNER, BASEPATH + _savePath[kind], *_gradeData[kind]);
}
