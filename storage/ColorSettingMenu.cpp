/*
 * Keeps the swatches, the sliders, the beads' material and the stored colour record in step. Start
 * takes a copy of the record from SettingData, fills it up to one entry per swatch and gives the
 * colours to the swatches, which hold the working colours from then on. Clicks and slider moves
 * leave SettingData alone; OnClickCloseButton copies the swatches back and saves once, provided
 * Start has found _setting.
 */
#include "storage/ColorSettingMenu.h"

#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/SetActiveIfPresent.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIGroup.h"
#include "storage/SettingData.h"
#include "storage/SorobanColorButton.h"
#include "ui/MenuFade.h"
#include "ui/Misc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::size_t RED = 0;
constexpr std::size_t GREEN = 1;
constexpr std::size_t BLUE = 2;

/// A slider's value truncated toward zero to a whole byte.
std::uint8_t ByteOf(const platform::Slider& slider) {
    const float value = std::trunc(slider.value());
    // The clamp comes before the cast because converting a float outside the byte's range is
    // undefined: 127.9 gives 127, 300 gives 255 and -4 gives 0.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 255.0F));
}

} // namespace

SorobanColorButton* ColorSettingMenu::Swatch(int index) const {
    if (index < 0 || index >= SwatchCount()) {
        return nullptr;
    }
    platform::GameObject* holder = ColorButtons[static_cast<std::size_t>(index)];
    return platform::ComponentOf<SorobanColorButton>(holder);
}

void ColorSettingMenu::SetMaterial(platform::Color32 color) {
    if (SorobanMaterial != nullptr) {
        SorobanMaterial->SetColor(color.ToColor());
    }
}

void ColorSettingMenu::ShowSliders(int index) {
    platform::SetActiveIfPresent(ColorSliderPanel, !IsFixed(index));
    const SorobanColorButton* swatch = Swatch(index);
    if (IsFixed(index) || swatch == nullptr) {
        return;
    }
    const platform::Color32 color = swatch->GetColor();
    const std::uint8_t channels[] = {color.r, color.g, color.b};
    for (std::size_t c = 0; c < ColorSlider.size() && c < 3; ++c) {
        platform::GameObject* holder = ColorSlider[c];
        if (auto* slider = platform::ComponentOf<platform::Slider>(holder)) {
            // Set without notice because OnSloderValueChanged reads all the sliders: called
            // halfway through this loop, it would mix the new swatch's channels with the previous
            // one's and store the mixture in the swatch.
            slider->SetValue(static_cast<float>(channels[c]), platform::Notify::No);
        }
    }
}

// Only appends, so a palette as long as the row or longer comes back unchanged. With 3 saved
// entries, 4 defaults and 5 swatches, entry 3 comes from the defaults and entry 4 from its own
// swatch.
std::vector<platform::Color32>
ColorSettingMenu::CompletePalette(std::vector<platform::Color32> palette) const {
    // The conditional yields a temporary vector, whose life the reference extends to the end of
    // the function.
    const std::vector<platform::Color32>& defaults =
        _setting != nullptr ? _setting->DEFAULT_COLOR_SETTING : std::vector<platform::Color32>{};
    for (std::size_t i = palette.size(); i < ColorButtons.size(); ++i) {
        const SorobanColorButton* swatch = Swatch(static_cast<int>(i));
        // Past the default palette too, the swatch keeps its colour from the scene.
        palette.push_back(i < defaults.size()
                              ? defaults[i]
                              : (swatch != nullptr ? swatch->GetColor() : platform::Color32{}));
    }
    return palette;
}

void ColorSettingMenu::Start() {
    Misc::SetObjectDisable(gameObject());
    _selectedIndex = 0;
    // Swatch 0 is chosen with its scene colour first, so that the menu has a usable choice when no
    // SettingData is found and the early return below is taken.
    if (SorobanColorButton* first = Swatch(0)) {
        first->SetSelected();
        SetMaterial(first->GetColor());
    }
    platform::SetActiveIfPresent(ColorSliderPanel, false);
    _setting = SettingData::Find(*this);
    if (_setting == nullptr) {
        _onSwatchChosen.Invoke(_selectedIndex);
        return;
    }
    const SettingData::ColorSetting saved = _setting->GetColorSetting();
    const std::vector<platform::Color32> palette = CompletePalette(saved.color);
    // The sizes differ only when entries were added. SettingData needs the longer palette before
    // the menu closes, since SetColorSetting ignores an index beyond the palette; no file is
    // written here.
    if (palette.size() != saved.color.size()) {
        _setting->SetColorPalette(palette);
    }
    const int chosen = saved.index >= 0 && saved.index < SwatchCount() ? saved.index : 0;
    for (int i = 0; i < SwatchCount(); ++i) {
        SorobanColorButton* swatch = Swatch(i);
        if (swatch == nullptr) {
            continue;
        }
        // The colour goes in first, as ShowSliders and SetMaterial below take it back from the
        // swatch.
        swatch->SetColor(palette[static_cast<std::size_t>(i)]);
        swatch->SetDeSelected();
        if (i == chosen) {
            ShowSliders(i);
            SetMaterial(swatch->GetColor());
            swatch->SetSelected();
            _selectedIndex = chosen;
        }
    }
    _onSwatchChosen.Invoke(_selectedIndex);
}

void ColorSettingMenu::Update() {
    _fade.Step(platform::ComponentOf<platform::UIGroup>(&gameObject()), windowChangeTime, DeltaTime());
}

void ColorSettingMenu::EnableWindow() {
    _fade.FadeIn();
}

void ColorSettingMenu::OnClickCloseButton() {
    _fade.FadeOut(platform::ComponentOf<platform::UIGroup>(&gameObject()));
    if (_setting == nullptr) {
        return;
    }
    for (int i = 0; i < SwatchCount(); ++i) {
        if (const SorobanColorButton* swatch = Swatch(i)) {
            _setting->SetColorSetting(i, swatch->GetColor());
        }
    }
    _setting->SetColorIndexSetting(_selectedIndex);
    _setting->SaveColorSetting();
}

void ColorSettingMenu::OnClickClolorButton(int index) {
    SorobanColorButton* chosen = Swatch(index);
    if (index == _selectedIndex || chosen == nullptr) {
        return;
    }
    for (int i = 0; i < SwatchCount(); ++i) {
        if (SorobanColorButton* swatch = Swatch(i)) {
            swatch->SetDeSelected();
        }
    }
    chosen->SetSelected();
    _selectedIndex = index;
    ShowSliders(index);
    SetMaterial(chosen->GetColor());
    // Raised last, so that a listener asking for SelectedIndex already gets the new choice.
    _onSwatchChosen.Invoke(index);
}

void ColorSettingMenu::OnSloderValueChanged() {
    std::uint8_t channels[3] = {0, 0, 0};
    for (std::size_t c = 0; c < ColorSlider.size() && c < 3; ++c) {
        platform::GameObject* holder = ColorSlider[c];
        if (const auto* slider = platform::ComponentOf<platform::Slider>(holder)) {
            // A channel without a slider stays 0.
            channels[c] = ByteOf(*slider);
        }
    }
    const platform::Color32 color{channels[RED], channels[GREEN], channels[BLUE], 255};
    SetMaterial(color);
    if (SorobanColorButton* swatch = Swatch(_selectedIndex)) {
        swatch->SetColor(color);
    }
}
