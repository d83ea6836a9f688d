#include "practice/LessonRecordData.h"

#include "storage/ApolicationData.h"
#include "storage/RecordFile.h"

void LessonRecordData::Awake() {
    BASEPATH = ApolicationData::InitRootDirectory();
    _progress = RecordFile::Load("LessonRecordData", BASEPATH + LESSON_FILE, LessonProgress{});
}

void LessonRecordData::SetBeadsDone() {
    if (_progress.beadsdone) {
        return;
    }
    _progress.beadsdone = true;
    RecordFile::Save("LessonRecordData", BASEPATH + LESSON_FILE, _progress);
}
