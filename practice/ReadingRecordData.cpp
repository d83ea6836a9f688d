/*
 * Holds the best scores as a list with one entry per setting, and writes the whole list on each
 * save. Entries are matched by rebuilding their ReadingSetting with SettingOf. Awake sets the path
 * that SetScore saves to, so it must run first.
 */
#include "practice/ReadingRecordData.h"

#include "practice/ReadingRound.h"
#include "storage/ApolicationData.h"
#include "storage/RecordFile.h"

#include <algorithm>

namespace {

ReadingSetting SettingOf(const ReadingRecordData::ReadingBest& entry) {
    return {entry.setmode, entry.digits, entry.tenths};
}

} // namespace

void ReadingRecordData::Awake() {
    BASEPATH = ApolicationData::InitRootDirectory();
    const auto loaded =
        RecordFile::Load("ReadingRecordData", BASEPATH + READING_FILE, std::vector<ReadingBest>{});
    for (const ReadingBest& entry : loaded) {
        const ReadingSetting setting = SettingOf(entry);
        // Clamped leaves a valid setting as it is, so a difference means some value was out of
        // range.
        if (setting.Clamped() != setting || entry.best < 0 || entry.best > ReadingRound::ITEMS) {
            continue;
        }
        // Find searches the entries accepted so far: bests of 6 and 8 for one setting leave a
        // single 8.
        if (ReadingBest* same = Find(setting)) {
            same->best = std::max(same->best, entry.best);
        } else {
            _bests.push_back(entry);
        }
    }
}

int ReadingRecordData::GetBest(const ReadingSetting& setting) const {
    for (const ReadingBest& entry : _bests) {
        if (SettingOf(entry) == setting) {
            return entry.best;
        }
    }
    return -1;
}

void ReadingRecordData::SetScore(const ReadingSetting& setting, int score) {
    if (setting.Clamped() != setting || score < 0 || score > ReadingRound::ITEMS) {
        return;
    }
    if (ReadingBest* same = Find(setting)) {
        if (score <= same->best) {
            return;
        }
        same->best = score;
    } else {
        // The values must follow the field order of ReadingBest.
        _bests.push_back({setting.setMode, setting.digits, setting.tenths, score});
    }
    RecordFile::Save("ReadingRecordData", BASEPATH + READING_FILE, _bests);
}

// The pointer is good only until _bests grows, since push_back may move the entries.
ReadingRecordData::ReadingBest* ReadingRecordData::Find(const ReadingSetting& setting) {
    for (ReadingBest& entry : _bests) {
        if (SettingOf(entry) == setting) {
            return &entry;
        }
    }
    return nullptr;
}
