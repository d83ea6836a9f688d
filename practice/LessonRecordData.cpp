/*
 * Keeps a done flag for each lesson and saves the whole record when one is first set. Both setters
 * go through MarkDone, and the complement lessons find their flag through DoneFlag, for reading as
 * well as for setting. Awake must come first, since it sets the path and replaces the progress
 * held.
 */
#include "practice/LessonRecordData.h"

#include "storage/ApolicationData.h"
#include "storage/RecordFile.h"

#include <array>

void LessonRecordData::Awake() {
    BASEPATH = ApolicationData::InitRootDirectory();
    _progress = RecordFile::Load("LessonRecordData", BASEPATH + LESSON_FILE, LessonProgress{});
}

void LessonRecordData::SetBeadsDone() {
    MarkDone(&LessonProgress::beadsdone);
}

bool LessonRecordData::IsComplementDone(ComplementLessonKind kind) const {
    return _progress.*DoneFlag(kind);
}

void LessonRecordData::SetComplementDone(ComplementLessonKind kind) {
    MarkDone(DoneFlag(kind));
}

bool LessonRecordData::LessonProgress::*LessonRecordData::DoneFlag(ComplementLessonKind kind) {
    // In the order of ComplementLessonKind.
    static constexpr std::array<bool LessonProgress::*, COMPLEMENT_LESSON_COUNT> FLAGS{
        &LessonProgress::fivesaddingdone, &LessonProgress::fivestakingawaydone, &LessonProgress::tensaddingdone,
        &LessonProgress::tenstakingawaydone, &LessonProgress::mixedaddingdone, &LessonProgress::mixedtakingawaydone};
    // A kind outside the table makes at() throw std::out_of_range instead of reading past the end.
    return FLAGS.at(static_cast<std::size_t>(kind));
}

void LessonRecordData::MarkDone(bool LessonProgress::*flag) {
    if (_progress.*flag) {
        return;
    }
    _progress.*flag = true;
    RecordFile::Save("LessonRecordData", BASEPATH + LESSON_FILE, _progress);
}
