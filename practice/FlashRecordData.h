#pragma once

#include "platform/Component.h"
#include "storage/RecordFields.h"

#include <string>
#include <tuple>

/// Keeps the highest level of the flash ladder passed, in its own record file.
class FlashRecordData : public platform::Component {
public:
    struct FlashRecord {
        /// 0 until a level is passed, then 1 to FlashLevels::COUNT.
        int passedlevel = 0;

        static constexpr const char* RECORD_NAME = "FlashRecord";
        static constexpr auto RecordFields() {
            return std::tuple{RecordField{"passedlevel", &FlashRecord::passedlevel}};
        }
        friend bool operator==(const FlashRecord&, const FlashRecord&) = default;
    };

    std::string BASEPATH;
    static inline const std::string FLASH_FILE = "/FlashRecord.xml";

    /// Loads the record; a level past the ladder's ends, as a hand-edited file may hold, counts as
    /// the nearest end.
    void Awake() override;

    int GetPassedLevel() const { return _flashRecord.passedlevel; }
    /// Records a level passed; saves only when it is higher than the highest so far. A level
    /// outside the ladder is ignored.
    void SetPassedLevel(int level);

private:
    FlashRecord _flashRecord;
};
