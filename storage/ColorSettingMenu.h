#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/EventSink.h"
#include "ui/MenuFade.h"

#include <limits>
#include <vector>

namespace platform {
class GameObject;
class Material;
} // namespace platform
class SettingData;
class SorobanColorButton;

/// The colour settings menu: a row of swatches, the first a fixed colour and every other editable
/// with red, green and blue sliders. The chosen colour goes to the beads' shared material at once,
/// also while a slider is dragged; closing the menu writes the palette and the choice.
///
/// At start, still hidden, it restores the saved palette and gives the beads the saved colour. A
/// palette shorter than the row of swatches (a file written by hand) takes the default palette's
/// colours for the swatches it lacks, and a saved choice that names no swatch chooses swatch 0.
class ColorSettingMenu : public platform::Component {
public:
    /// The swatches, each with a SorobanColorButton; position = palette index.
    std::vector<platform::GameObject*> ColorButtons;
    /// Red, green and blue, each with a platform::Slider ranging 0 to 255.
    std::vector<platform::GameObject*> ColorSlider;
    /// Holds the sliders; active only while an editable swatch is chosen.
    platform::GameObject* ColorSliderPanel = nullptr;
    /// Seconds.
    float windowChangeTime = 0.3F;
    /// The material every bead is drawn with.
    platform::Material* SorobanMaterial = nullptr;
    /// Swatch 0 and every swatch from this index on are fixed palettes: no sliders.
    int FixedSwatchesFrom = std::numeric_limits<int>::max();

    void Start() override;
    /// The menu's fade.
    void Update() override;
    bool AtRest() const override { return !_fade.isChanging; }

    void EnableWindow();
    /// Fades out and writes every swatch's colour and the choice.
    void OnClickCloseButton();
    /// Chooses swatch `index`; the one already chosen, or an index that names no swatch, changes
    /// nothing.
    void OnClickClolorButton(int index);
    /// Takes the sliders' colour for the chosen swatch and the beads.
    void OnSloderValueChanged();

    int SelectedIndex() const { return _selectedIndex; }
    /// Raised with the chosen swatch once the beads have its colour: at start and on every choice.
    platform::EventSink<int> onSwatchChosen() { return platform::EventSink{_onSwatchChosen}; }

private:
    SorobanColorButton* Swatch(int index) const;
    int SwatchCount() const { return static_cast<int>(ColorButtons.size()); }
    bool IsFixed(int index) const { return index == 0 || index >= FixedSwatchesFrom; }
    /// Shows the sliders on an editable swatch's colour, without raising their events; hides them on
    /// a fixed one.
    void ShowSliders(int index);
    void SetMaterial(platform::Color32 color);
    /// The saved palette with an entry for every swatch.
    std::vector<platform::Color32> CompletePalette(std::vector<platform::Color32> palette) const;

    MenuFade _fade;
    int _selectedIndex = 0;
    ::SettingData* _setting = nullptr;
    platform::Event<int> _onSwatchChosen;
};
