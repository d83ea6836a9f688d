/*
 * Holds the rating-request record in memory and writes it back whole after each change; Awake must
 * run first, since it sets the path and loads the record.
 */
#include "ads/RateReqData.h"

#include "ads/SaturatingIncrement.h"
#include "platform/Services.h"
#include "storage/ApolicationData.h"
#include "storage/RecordFile.h"

void RateReqData::Awake() {
    BASEPATH = ApolicationData::InitRootDirectory();
    _rateManageData = RecordFile::Load("RateReqData", BASEPATH + RATEREQ_FILE, RateManageData{});
}

void RateReqData::AddExecCount() {
    if (_rateManageData.rated || _rateManageData.ratereq) {
        return;
    }
    SaturatingIncrement(_rateManageData.execcount);
    // A loaded count already above 10 makes the request due too.
    if (_rateManageData.execcount >= REQUEST_COUNT) {
        _rateManageData.ratereq = true;
    }
    Save();
}

void RateReqData::SetRateReqFlg() {
    _rateManageData.execcount = 0;
    _rateManageData.ratereq = true;
    Save();
}

void RateReqData::SetRated() {
    _rateManageData.rated = true;
    // The pop-up's flag goes down, while rated keeps AddExecCount from raising it again.
    _rateManageData.ratereq = false;
    Save();
}

void RateReqData::Save() {
    RecordFile::Save("RateReqData", BASEPATH + RATEREQ_FILE, _rateManageData);
}
