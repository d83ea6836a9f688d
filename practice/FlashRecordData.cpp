/*
 * Keeps the highest flash level passed in memory and in a record file. Awake must run before
 * SetPassedLevel, since it sets the BASEPATH that a save uses and replaces the record held.
 */
#include "practice/FlashRecordData.h"

#include "practice/FlashLevels.h"
#include "storage/ApolicationData.h"
#include "storage/RecordFile.h"

#include <algorithm>

void FlashRecordData::Awake() {
    BASEPATH = ApolicationData::InitRootDirectory();
    _flashRecord = RecordFile::Load("FlashRecordData", BASEPATH + FLASH_FILE, FlashRecord{});
    _flashRecord.passedlevel = std::clamp(_flashRecord.passedlevel, 0, FlashLevels::COUNT);
}

void FlashRecordData::SetPassedLevel(int level) {
    if (level < 1 || level > FlashLevels::COUNT || level <= _flashRecord.passedlevel) {
        return;
    }
    _flashRecord.passedlevel = level;
    RecordFile::Save("FlashRecordData", BASEPATH + FLASH_FILE, _flashRecord);
}
