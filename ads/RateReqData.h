#pragma once

#include "platform/Component.h"
#include "storage/RecordFields.h"

#include <string>
#include <tuple>

/// Counts the app's starts up to the rating request and remembers whether the user has answered it.
class RateReqData : public platform::Component {
public:
    struct RateManageData {
        /// The user has answered the request; it never comes again.
        bool rated = false;
        /// The request is due: the rating pop-up opens at every start.
        bool ratereq = false;
        int execcount = 0;

        static constexpr const char* RECORD_NAME = "RateManageData";
        static constexpr auto RecordFields() {
            return std::tuple{RecordField{"rated", &RateManageData::rated},
                              RecordField{"ratereq", &RateManageData::ratereq},
                              RecordField{"execcount", &RateManageData::execcount}};
        }
        friend bool operator==(const RateManageData&, const RateManageData&) = default;
    };

    static constexpr int REQUEST_COUNT = 10;

    std::string BASEPATH;
    static inline const std::string RATEREQ_FILE = "/RateReq.xml";

    void Awake() override;

    /// Counts one start until the request is due or answered; the tenth makes it due.
    void AddExecCount();
    bool GetRateReqFlg() const { return _rateManageData.ratereq; }
    /// Makes the request due at once.
    void SetRateReqFlg();
    /// The user has answered: no request ever again.
    void SetRated();
    bool GetRated() const { return _rateManageData.rated; }

private:
    void Save();

    RateManageData _rateManageData;
};
