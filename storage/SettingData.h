#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector.h"
#include "storage/RecordFields.h"

#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

/// The user's layout, sound, colour and touch settings, on the scene object "SettingData". Each group has
/// its own file, loaded at creation and written back only by the saving operations.
class SettingData : public platform::Component {
public:
    /// Positions and scales in the coordinates of the abacus panel and the question window.
    struct LayoutSetting {
        platform::Vector2 windowScale;
        platform::Vector2 windowPosi;
        platform::Vector2 sorobanScale;
        platform::Vector2 sorobanPosi;
        bool windowOnOff = false;
        /// False until the layout menu has taken the layout from the screen.
        bool isvaliddata = false;
        // The same layout for a screen wider than tall. A file without these fields reads them as
        // zero, with landscapeIsvaliddata false.
        platform::Vector2 landscapeWindowScale{};
        platform::Vector2 landscapeWindowPosi{};
        platform::Vector2 landscapeSorobanScale{};
        platform::Vector2 landscapeSorobanPosi{};
        bool landscapeWindowOnOff = false;
        /// False until a layout was stored in landscape: the scene's landscape arrangement applies.
        bool landscapeIsvaliddata = false;

        static constexpr const char* RECORD_NAME = "LayoutSetting";
        static constexpr auto RecordFields() {
            return std::tuple{RecordField{"windowScale", &LayoutSetting::windowScale},
                              RecordField{"windowPosi", &LayoutSetting::windowPosi},
                              RecordField{"sorobanScale", &LayoutSetting::sorobanScale},
                              RecordField{"sorobanPosi", &LayoutSetting::sorobanPosi},
                              RecordField{"windowOnOff", &LayoutSetting::windowOnOff},
                              RecordField{"isvaliddata", &LayoutSetting::isvaliddata},
                              RecordField{"landscapeWindowScale", &LayoutSetting::landscapeWindowScale},
                              RecordField{"landscapeWindowPosi", &LayoutSetting::landscapeWindowPosi},
                              RecordField{"landscapeSorobanScale", &LayoutSetting::landscapeSorobanScale},
                              RecordField{"landscapeSorobanPosi", &LayoutSetting::landscapeSorobanPosi},
                              RecordField{"landscapeWindowOnOff", &LayoutSetting::landscapeWindowOnOff},
                              RecordField{"landscapeIsvaliddata", &LayoutSetting::landscapeIsvaliddata}};
        }
        friend bool operator==(const LayoutSetting&, const LayoutSetting&) = default;
    };

    struct SoundSetting {
        bool seonoff = true;
        bool vibeonoff = true;

        static constexpr const char* RECORD_NAME = "SoundSetting";
        static constexpr auto RecordFields() {
            return std::tuple{RecordField{"seonoff", &SoundSetting::seonoff},
                              RecordField{"vibeonoff", &SoundSetting::vibeonoff}};
        }
        friend bool operator==(const SoundSetting&, const SoundSetting&) = default;
    };

    /// How the beads take touches. Its own record, so that the older records' files stay as they are.
    struct TouchSetting {
        bool taptomove = false;

        static constexpr const char* RECORD_NAME = "TouchSetting";
        static constexpr auto RecordFields() {
            return std::tuple{RecordField{"taptomove", &TouchSetting::taptomove}};
        }
        friend bool operator==(const TouchSetting&, const TouchSetting&) = default;
    };

    /// The bead palette, one entry per colour swatch, and the entry in use. A file written by hand
    /// may hold any number of entries and any index; readers check both against their swatches.
    struct ColorSetting {
        std::vector<platform::Color32> color;
        int index = 0;

        static constexpr const char* RECORD_NAME = "ColorSetting";
        static constexpr auto RecordFields() {
            return std::tuple{RecordField{"color", &ColorSetting::color},
                              RecordField{"index", &ColorSetting::index}};
        }
        friend bool operator==(const ColorSetting&, const ColorSetting&) = default;
    };

    /// The most palette entries kept from a hand-edited file. Written out, they stay well within what
    /// a file may hold to be read at all (at most 97 bytes an entry against
    /// ApolicationData::MAX_RECORD_FILE_BYTES).
    static constexpr std::size_t MAX_KEPT_COLORS = 8192;

    std::string BASEPATH;
    static inline const std::string LAYOUT_SETTING_FILE = "/LayoutSetting.xml";
    static inline const std::string SOUND_SETTING_FILE = "/SoundSetting.xml";
    static inline const std::string COLOR_SETTING_FILE = "/ColorSetting.xml";
    static inline const std::string TOUCH_SETTING_FILE = "/TouchSetting.xml";
    /// The palette a first start writes; entry 0 is the fixed colour. Scene data.
    std::vector<platform::Color32> DEFAULT_COLOR_SETTING;

    /// Loads the four groups independently; a group whose file cannot be read takes its defaults,
    /// which are written at once.
    void Awake() override;

    void SaveLayoutSetting(const LayoutSetting& setting);
    LayoutSetting GetLayoutSetting() const { return _layoutsetting; }

    /// Palette entry `index` := colour, in memory only; an index outside the palette is ignored.
    void SetColorSetting(int index, platform::Color32 color);
    /// Replaces the whole palette, in memory only: the colour menu completes a palette that has fewer
    /// entries than it has swatches.
    void SetColorPalette(std::vector<platform::Color32> palette) {
        _colorSettings.color = std::move(palette);
    }
    /// The entry in use, in memory only.
    void SetColorIndexSetting(int index) { _colorSettings.index = index; }
    void SaveColorSetting();
    /// A copy of the colour record.
    ColorSetting GetColorSetting() const { return _colorSettings; }

    /// Sound effects on or off; writes the whole sound record.
    void SetSoundSetting(bool enable);
    bool GetSoundSetting() const { return _soundSetting.seonoff; }
    /// Vibration on or off; writes the whole sound record.
    void SetVibeSetting(bool enable);
    bool GetVibeSetting() const { return _soundSetting.vibeonoff; }

    /// Taps on beads move them or not; writes the touch record.
    void SetTapToMoveSetting(bool enable);
    bool GetTapToMoveSetting() const { return _touchSetting.taptomove; }

    /// The scene's "SettingData", or null when the scene has none.
    static SettingData* Find(const platform::Component& consumer);

private:
    template <typename T> void Load(const std::string& file, T& record, const T& defaults);
    template <typename T> void Save(const std::string& file, const T& record);

    LayoutSetting _layoutsetting;
    SoundSetting _soundSetting;
    ColorSetting _colorSettings;
    TouchSetting _touchSetting;
};
