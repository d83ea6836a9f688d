#include "ads/RateReqData.h"

#include "platform/Services.h"
#include "storage/ApolicationData.h"

#include <exception>

void RateReqData::Awake() {
    BASEPATH = ApolicationData::InitRootDirectory();
    try {
        _rateManageData = ApolicationData::Deserialize<RateManageData>(BASEPATH + RATEREQ_FILE);
    } catch (const std::exception&) {
        _rateManageData = RateManageData{};
        Save();
    }
}

void RateReqData::AddExecCount() {
    if (_rateManageData.rated || _rateManageData.ratereq) {
        return;
    }
    ++_rateManageData.execcount;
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
    _rateManageData.ratereq = false;
    Save();
}

// A failed write leaves the previous file in place and the new values in memory; the caller (a
// start or the pop-up's button) carries on.
void RateReqData::Save() {
    const std::string path = BASEPATH + RATEREQ_FILE;
    try {
        ApolicationData::Seialize(path, _rateManageData);
    } catch (const std::exception& error) {
        platform::Log("RateReqData: could not save " + path + ": " + error.what());
    }
}
