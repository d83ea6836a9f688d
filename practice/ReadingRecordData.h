#pragma once

#include "platform/Component.h"
#include "practice/ReadingSetting.h"
#include "storage/RecordFields.h"

#include <string>
#include <tuple>
#include <vector>

/// Keeps the best score of bead reading for each setting played, in its own record file.
class ReadingRecordData : public platform::Component {
public:
    struct ReadingBest {
        bool setmode = false;
        int digits = 1;
        /// Tenths of a second the number showed; 0 in Set.
        int tenths = 0;
        /// Right answers out of ReadingRound::ITEMS.
        int best = 0;

        static constexpr const char* RECORD_NAME = "ReadingBest";
        static constexpr auto RecordFields() {
            return std::tuple{
                RecordField{"setmode", &ReadingBest::setmode}, RecordField{"digits", &ReadingBest::digits},
                RecordField{"tenths", &ReadingBest::tenths}, RecordField{"best", &ReadingBest::best}};
        }
        friend bool operator==(const ReadingBest&, const ReadingBest&) = default;
    };

    std::string BASEPATH;
    static inline const std::string READING_FILE = "/ReadingRecord.xml";

    /// Loads the record, keeping only entries of settings a round can have, one per setting (the
    /// higher best where a hand-edited file holds two), so the list stays within the settings there
    /// are.
    void Awake() override;

    /// The best score of the setting, or -1 before its first round.
    int GetBest(const ReadingSetting& setting) const;
    /// Records a round's score; saves only when it beats the setting's best or is its first.
    void SetScore(const ReadingSetting& setting, int score);
    const std::vector<ReadingBest>& bests() const { return _bests; }

private:
    ReadingBest* Find(const ReadingSetting& setting);

    std::vector<ReadingBest> _bests;
};
