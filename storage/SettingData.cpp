/*
 * Holds the four setting records in memory, filled by Awake through RecordFile, and answers reads
 * from there. Layout, sound and touch changes are saved at once, while colour changes collect in
 * memory until SaveColorSetting writes them together.
 */
#include "storage/SettingData.h"

#include "platform/FindService.h"
#include "platform/Services.h"
#include "storage/ApolicationData.h"
#include "storage/RecordFile.h"

void SettingData::Awake() {
    // Must come before the loads, which put BASEPATH in front of each file name.
    BASEPATH = ApolicationData::InitRootDirectory();
    Load(LAYOUT_SETTING_FILE, _layoutsetting, LayoutSetting{});
    Load(SOUND_SETTING_FILE, _soundSetting, SoundSetting{});
    Load(COLOR_SETTING_FILE, _colorSettings, ColorSetting{DEFAULT_COLOR_SETTING, 0});
    Load(TOUCH_SETTING_FILE, _touchSetting, TouchSetting{});
    // So that a save never writes a file that the next start refuses as too large.
    if (_colorSettings.color.size() > MAX_KEPT_COLORS) {
        // Cuts the record in memory only; the file keeps its extra entries until the next colour
        // save.
        _colorSettings.color.resize(MAX_KEPT_COLORS);
    }
}

void SettingData::SaveLayoutSetting(const LayoutSetting& setting) {
    _layoutsetting = setting;
    Save(LAYOUT_SETTING_FILE, _layoutsetting);
}

void SettingData::SetColorSetting(int index, platform::Color32 color) {
    // The palette never grows here; a longer one has to be set with SetColorPalette first.
    if (index < 0 || static_cast<std::size_t>(index) >= _colorSettings.color.size()) {
        return;
    }
    _colorSettings.color[static_cast<std::size_t>(index)] = color;
}

void SettingData::SaveColorSetting() {
    Save(COLOR_SETTING_FILE, _colorSettings);
}

void SettingData::SetSoundSetting(bool enable) {
    _soundSetting.seonoff = enable;
    Save(SOUND_SETTING_FILE, _soundSetting);
}

void SettingData::SetVibeSetting(bool enable) {
    _soundSetting.vibeonoff = enable;
    Save(SOUND_SETTING_FILE, _soundSetting);
}

void SettingData::SetTapToMoveSetting(bool enable) {
    _touchSetting.taptomove = enable;
    Save(TOUCH_SETTING_FILE, _touchSetting);
}

SettingData* SettingData::Find(const platform::Component& consumer) {
    return platform::FindService<SettingData>(consumer, "SettingData");
}

template <typename T> void SettingData::Load(const std::string& file, T& record, const T& defaults) {
    record = RecordFile::Load("SettingData", BASEPATH + file, defaults);
}

template <typename T> void SettingData::Save(const std::string& file, const T& record) {
    // Failures end in the log, so callers get no sign of them and the new value stays in memory.
    RecordFile::Save("SettingData", BASEPATH + file, record);
}
