/*
 * Fills the settings window with three menu buttons and the tap switch, and builds what the
 * buttons open: the colour and sound menus over the same content, and the layout overlay, which
 * stands outside that window. The menus are made before their buttons are wired, because the
 * listeners keep pointers to them. Opening the layout folds the settings and the test menu away
 * and shows the question window's name; the overlay's done button hides the name and opens the
 * test menu again. Some objects are found by name, so their builders must have run already.
 */
#include "app/SettingMenusScene.h"

#include "abacus/LayoutSettingMenu.h"
#include "abacus/MainWindowLayout.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanArea.h"
#include "app/AbacusScene.h"
#include "app/BeadPalettes.h"
#include "app/MenuPalette.h"
#include "app/MenuScene.h"
#include "app/SceneWidgets.h"
#include "grading/SettingWindow.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRect.h"
#include "storage/ColorSettingMenu.h"
#include "storage/SelectMenuWindow.h"
#include "storage/SorobanColorButton.h"
#include "storage/SoundSettingMenu.h"
#include "storage/SwatchHighlight.h"
#include "storage/TapToMoveSwitch.h"
#include "ui/SetShownIfPresent.h"
#include "ui/SliderValueText.h"

#include <string>

namespace app {
namespace {

using platform::GameObject;
using platform::Sprite;
using platform::Vector2;
using platform::Vector3;

// The settings window's content is 700x770; its title sits 335 above the centre, its close button
// 325 below. The menus cover the whole content, their own close buttons over the window's.
constexpr Vector2 CONTENT_SIZE{700.0F, 770.0F};
constexpr float TITLE_Y = 335.0F;
constexpr float CLOSE_Y = -325.0F;
constexpr Vector2 CLOSE_SIZE{240.0F, 68.0F};
// Index 0 is the layout button, 1 the colour button and 2 the sound button. A step of 110 between
// buttons 80 tall leaves gaps of 30.
constexpr float OPEN_BUTTON_Y[3] = {200.0F, 90.0F, -20.0F};
constexpr Vector2 OPEN_BUTTON_SIZE{420.0F, 80.0F};

// Eight swatches in a row, the plain colours and then the two fixed palettes; only the chosen one is
// drawn at full size.
constexpr int SWATCHES = 8;
constexpr float SWATCH_Y = 200.0F;
// Eight swatches have their centres from -294 to 294. With a chosen ring 84 wide at either end the
// row reaches 336 from the centre, inside the content's half width of 350.
constexpr float SWATCH_PITCH = 84.0F;
constexpr Vector2 SWATCH_SIZE{78.0F, 78.0F};
constexpr float SWATCH_DESELECTED = 0.6F;
// The chosen ring reaches 42 from its centre, while the neighbour's outline starts at 84 - 39 =
// 45, so the two never touch.
constexpr Vector2 SWATCH_CHOSEN_SIZE{84.0F, 84.0F};
constexpr platform::Color32 SWATCH_RING = DARK_WOOD;
constexpr platform::Color32 SWATCH_OUTLINE{232, 224, 208, 255};
// The red, green and blue sliders, 0 to 255 in whole steps.
constexpr float SLIDERS_Y = -20.0F;
constexpr float SLIDER_PITCH = 90.0F;
constexpr float SLIDER_LABEL_X = -260.0F;
// The slider spans -170 to 230, between its label, which ends at -200, and its value, which starts
// at 245. A wider slider would run into one of them.
constexpr float SLIDER_X = 30.0F;
constexpr Vector2 SLIDER_SIZE{400.0F, 44.0F};
// Each slider's value, 0 to 255, at its right.
constexpr float SLIDER_VALUE_X = 290.0F;
constexpr Vector2 SLIDER_VALUE_SIZE{90.0F, 50.0F};

constexpr float SOUND_ROW_Y = 150.0F;
// The tap switch sits on the settings window itself, below its three menu buttons.
constexpr float TAP_ROW_Y = -140.0F;
constexpr Vector2 SWITCH_SIZE{120.0F, 60.0F};

// The layout overlay takes the strip below the abacus, over the clear and settings buttons.
constexpr float OVERLAY_Y = -530.0F;
// Spans -625 to -435, which leaves 15 units above the bottom of the 1280-high reference screen.
constexpr Vector2 OVERLAY_SIZE{700.0F, 190.0F};
constexpr float OVERLAY_HINT_Y = 55.0F;
constexpr float OVERLAY_ROW_Y = -30.0F;
// In the overlay's row the label ends at -160, the switch takes -150 to -30, reset 15 to 165 and
// done 185 to 335, so there is little room for anything wider.
constexpr Vector2 OVERLAY_BUTTON_SIZE{150.0F, 64.0F};

struct ColourName {
    const char* japanese;
    const char* english;
};
// The order fixes both the rows from top to bottom and the order of the menu's slider list. The
// English names also become part of the object names, such as "ColorSliderRed", so rewording one
// renames its objects.
constexpr ColourName CHANNELS[3] = {{"赤", "Red"}, {"緑", "Green"}, {"青", "Blue"}};

/// A menu panel over the settings content, with its paper, its title and its close button.
GameObject& MenuPanel(platform::Scene& scene, const std::string& name, GameObject& content,
                      const char* titleJ, const char* titleE, platform::Button*& close) {
    // Panel takes touches by default, so while this menu is open, presses do not reach the
    // settings buttons beneath it.
    GameObject& panel = Panel(scene, name, &content, {}, CONTENT_SIZE);
    Decoration(scene, name + "Paper", &panel, {}, {CONTENT_SIZE.x - 12.0F, CONTENT_SIZE.y - 12.0F},
               Sprite::RoundedRect, MENU_PAPER);
    Caption(scene, name + "Title", &panel, {0.0F, TITLE_Y, 0.0F}, {600.0F, 50.0F}, 36.0F, MENU_INK, titleJ,
            titleE);
    // Handed back through the parameter because the component that answers the press is added to
    // the panel by the caller, after this function returns.
    close = &CaptionButton(scene, name + "CloseButton", &panel, {0.0F, CLOSE_Y, 0.0F}, CLOSE_SIZE,
                           MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 30.0F, "閉じる", "Close");
    return panel;
}

platform::Toggle& Switch(platform::Scene& scene, const std::string& name, GameObject& parent, Vector3 at) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.transform().SetLocalPosition(at);
    object.AddComponent<platform::UIRect>().SetSize(SWITCH_SIZE);
    auto& toggle = object.AddComponent<platform::Toggle>();
    // Starts on, set without notifying. The callers add their listeners after this function
    // returns, so the starting position is not mistaken for a choice by the user.
    toggle.SetIsOn(true, platform::Notify::No);
    return toggle;
}

ColorSettingMenu& BuildColorMenu(platform::Scene& scene, GameObject& content, platform::Material& beads) {
    platform::Button* close = nullptr;
    GameObject& panel = MenuPanel(scene, "ColorSettingMenu", content, "玉の色", "Bead colour", close);
    auto& menu = panel.AddComponent<ColorSettingMenu>();
    // The menu keeps a pointer to the shared material, not a copy, so the material must outlive
    // it.
    menu.SorobanMaterial = &beads;
    close->onClick.AddListener([&menu] { menu.OnClickCloseButton(); });

    for (int i = 0; i < SWATCHES; ++i) {
        const std::string name = "ColorButton" + std::to_string(i);
        // Centres the row on 0: index 0 gives (0 - 3.5) * 84 = -294 and index 7 gives 294.
        const float x = (static_cast<float>(i) - (SWATCHES - 1) * 0.5F) * SWATCH_PITCH;
        GameObject& swatchObject = scene.CreateObject(name, &panel);
        swatchObject.transform().SetLocalPosition({x, SWATCH_Y, 0.0F});
        swatchObject.AddComponent<platform::UIRect>().SetSize(SWATCH_SIZE);
        // A thin outline shows every swatch's bounds; the chosen one also wears a thick ring around
        // its grown colour.
        Decoration(scene, name + "Ring", &swatchObject, {}, SWATCH_SIZE, Sprite::Ring, SWATCH_OUTLINE);
        // The rings are made before the colour image, so the image is drawn over them. This one is
        // handed to SwatchHighlight below, while the thin outline is left alone.
        GameObject& chosenRing = Decoration(scene, name + "ChosenRing", &swatchObject, {}, SWATCH_CHOSEN_SIZE,
                                            Sprite::Ring, SWATCH_RING);
        GameObject& image =
            Decoration(scene, name + "Img", &swatchObject, {}, {SWATCH_SIZE.x - 12.0F, SWATCH_SIZE.y - 12.0F},
                       Sprite::Circle, MENU_PAPER);
        // The scale goes on the inner image and not on the swatch object, so the outline and the
        // swatch's rectangle keep their size. The image is 66 wide and shows at 66 * 0.6 = 39.6.
        image.transform().SetLocalScale({SWATCH_DESELECTED, SWATCH_DESELECTED, 1.0F});
        auto& swatch = swatchObject.AddComponent<SorobanColorButton>();
        swatchObject.AddComponent<SwatchHighlight>().Ring = &chosenRing;
        // The index is the swatch's place in the row, and the swatches are added to ColorButtons
        // in the same order. The two have to stay in step, because the click event reports an
        // index and not an object.
        swatch.PaletIndex = i;
        swatch.DeselectedScale = SWATCH_DESELECTED;
        swatch.ButtonImg = &image;
        swatch.onClickButtopnEvent().AddListener([&menu](int index) { menu.OnClickClolorButton(index); });
        menu.ColorButtons.push_back(&swatchObject);
    }

    GameObject& sliders = scene.CreateObject("ColorSliderPanel", &panel);
    sliders.transform().SetLocalPosition({0.0F, SLIDERS_Y, 0.0F});
    menu.ColorSliderPanel = &sliders;
    for (int c = 0; c < 3; ++c) {
        // Puts red at 90, green at 0 and blue at -90 inside the slider panel, which is 70, -20 and
        // -110 in the menu.
        const float y = SLIDER_PITCH * (1.0F - static_cast<float>(c));
        Caption(scene, std::string("ColorSliderLabel") + CHANNELS[c].english, &sliders,
                {SLIDER_LABEL_X, y, 0.0F}, {120.0F, 50.0F}, 28.0F, MENU_INK, CHANNELS[c].japanese,
                CHANNELS[c].english);
        GameObject& sliderObject =
            scene.CreateObject(std::string("ColorSlider") + CHANNELS[c].english, &sliders);
        sliderObject.transform().SetLocalPosition({SLIDER_X, y, 0.0F});
        sliderObject.AddComponent<platform::UIRect>().SetSize(SLIDER_SIZE);
        auto& slider = sliderObject.AddComponent<platform::Slider>();
        slider.SetRange(0.0F, 255.0F);
        slider.SetWholeNumbers(true);
        // Added after the range and the whole steps are set, so nothing those calls may announce
        // reaches a menu whose slider list is still being filled. The new value is dropped: the
        // menu is told only that some slider moved.
        slider.onValueChanged.AddListener([&menu](float) { menu.OnSloderValueChanged(); });
        menu.ColorSlider.push_back(&sliderObject);
        platform::Text& value = Label(scene, std::string("ColorSliderValue") + CHANNELS[c].english, &sliders,
                                      {SLIDER_VALUE_X, y, 0.0F}, SLIDER_VALUE_SIZE, 28.0F, MENU_INK);
        value.SetAlignment(platform::TextAlignment::Right);
        // The number follows its slider through this component, which sits on the label and points
        // at the slider's object, so the menu itself has no part in writing it.
        value.gameObject().AddComponent<SliderValueText>().Slider = &sliderObject;
    }
    return menu;
}

SoundSettingMenu& BuildSoundMenu(platform::Scene& scene, GameObject& content) {
    platform::Button* close = nullptr;
    GameObject& panel = MenuPanel(scene, "SoundSettingMenu", content, "効果音", "Sound", close);
    auto& menu = panel.AddComponent<SoundSettingMenu>();
    close->onClick.AddListener([&menu] { menu.OnClickCloseButton(); });
    Caption(scene, "SoundSwitchLabel", &panel, {-110.0F, SOUND_ROW_Y, 0.0F}, {360.0F, 60.0F}, 30.0F, MENU_INK,
            "効果音を鳴らす", "Sound effects");
    platform::Toggle& toggle = Switch(scene, "SoundSwitch", panel, {180.0F, SOUND_ROW_Y, 0.0F});
    // Turning on and turning off are separate events, so both need a listener; with one missing,
    // the menu would hear of changes in one direction only.
    toggle.onTurnedOn.AddListener([&menu] { menu.OnClickOnSwitch(); });
    toggle.onTurnedOff.AddListener([&menu] { menu.OnClickOffSwitch(); });
    menu.SoundSwitch = &toggle.gameObject();
    return menu;
}

TapToMoveSwitch& BuildTapToMoveRow(platform::Scene& scene, GameObject& content, const AbacusObjects& abacus) {
    Caption(scene, "TapToMoveSwitchLabel", &content, {-80.0F, TAP_ROW_Y, 0.0F}, {400.0F, 60.0F}, 30.0F,
            MENU_INK, "タップで玉を動かす", "Tap to move beads");
    platform::Toggle& toggle = Switch(scene, "TapToMoveSwitch", content, {220.0F, TAP_ROW_Y, 0.0F});
    // The component sits on the settings content itself, not on the switch or on a menu panel,
    // since this row has no panel of its own.
    auto& tap = content.AddComponent<TapToMoveSwitch>();
    tap.Switch = &toggle.gameObject();
    toggle.onTurnedOn.AddListener([&tap] { tap.OnClickOnSwitch(); });
    toggle.onTurnedOff.AddListener([&tap] { tap.OnClickOffSwitch(); });
    // Without a Soroban the row is still built, but its changes reach no abacus. The listener
    // copies the pointer, because the local variable is gone by the time the switch is pressed.
    if (auto* soroban = platform::ComponentOf<Soroban>(abacus.soroban)) {
        tap.onChanged().AddListener([soroban](bool on) { soroban->SetTapToMove(on); });
    }
    return tap;
}

LayoutSettingMenu& BuildLayoutOverlay(platform::Scene& scene, const AbacusObjects& abacus,
                                      GameObject& questionWindow, const MenuObjects& menus) {
    // Made at the scene's root and not under the settings content, so it can stay on screen when
    // the settings window folds away.
    GameObject& overlay = Panel(scene, "LayoutSettingMenu", nullptr, {0.0F, OVERLAY_Y, 0.0F}, OVERLAY_SIZE);
    Decoration(scene, "LayoutSettingMenuFrame", &overlay, {}, OVERLAY_SIZE, Sprite::RoundedRect, MENU_EDGE);
    Decoration(scene, "LayoutSettingMenuPaper", &overlay, {},
               {OVERLAY_SIZE.x - 10.0F, OVERLAY_SIZE.y - 10.0F}, Sprite::RoundedRect, MENU_PAPER);
    auto& menu = overlay.AddComponent<LayoutSettingMenu>();
    menu.MainWindowLayout = &questionWindow;
    menu.SorobanArea = abacus.panel;
    // The settings and clear buttons' row would hide the beads of the rods beneath it.
    menu.KeepClearOf = scene.Find("MainWindowButtons");

    Caption(scene, "LayoutSettingMenuHint", &overlay, {0.0F, OVERLAY_HINT_Y, 0.0F}, {660.0F, 44.0F}, 24.0F,
            MENU_INK, "指で動かし、2本の指で大きさを変えます", "Drag to move, pinch to resize");
    Caption(scene, "WindowVisibleSwitchLabel", &overlay, {-250.0F, OVERLAY_ROW_Y, 0.0F}, {180.0F, 60.0F},
            24.0F, MENU_INK, "問題ウィンドウ", "Questions");
    platform::Toggle& toggle = Switch(scene, "WindowVisibleSwitch", overlay, {-90.0F, OVERLAY_ROW_Y, 0.0F});
    toggle.onTurnedOn.AddListener([&menu] { menu.OnClickOnSwitch(); });
    toggle.onTurnedOff.AddListener([&menu] { menu.OnClickOffSwitch(); });
    menu.WindowVisibleSwitch = &toggle.gameObject();

    // Looked up once here and copied into the reset listener, which checks it for null when it
    // runs. The question window's placement cannot be handled this way, because it does not exist
    // yet.
    auto* panel = platform::ComponentOf<SorobanArea>(abacus.panel);
    platform::Button& reset =
        CaptionButton(scene, "LayoutSetDefaultButton", &overlay, {90.0F, OVERLAY_ROW_Y, 0.0F},
                      OVERLAY_BUTTON_SIZE, MENU_BUTTON, MENU_INK, 26.0F, "元に戻す", "Reset");
    // The question window gets its placement after this is built: it is looked up when pressed.
    reset.onClick.AddListener([&menu, panel, &questionWindow] {
        menu.OnClickSetDefault();
        if (panel != nullptr) {
            panel->SetDefault();
        }
        if (auto* placed = questionWindow.GetComponent<MainWindowLayout>()) {
            placed->SetDefault();
        }
        // Comes last, when the abacus panel and the question window are already back at their
        // defaults, so it does not work from the places they were dragged to.
        menu.PlaceDefault();
    });

    auto* selectMenu = platform::ComponentOf<SelectMenuWindow>(menus.selectMenu);
    platform::Button& done =
        CaptionButton(scene, "LayoutCloseButton", &overlay, {260.0F, OVERLAY_ROW_Y, 0.0F},
                      OVERLAY_BUTTON_SIZE, MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 26.0F, "完了", "Done");
    GameObject* caption = scene.Find("MainWindowLayoutCaption");
    // The listener runs long after this function has returned, so it copies the pointers and the
    // list of settings windows instead of referring to `menus`, which is only a parameter here.
    done.onClick.AddListener([&menu, selectMenu, caption, windows = menus.settingWindows] {
        menu.OnClickCloseButton();
        // Takes back what the layout button did on opening: the name it showed is hidden, and the
        // test menu it closed is opened again.
        SetShownIfPresent(caption, false);
        if (selectMenu != nullptr) {
            selectMenu->OpenWindow();
        }
        // Each settings window is told that its menu has closed, whichever of them the layout was
        // opened from. The entries are used without a check, so the list must not hold null.
        for (SettingWindow* setting : windows) {
            setting->OnClickSettingMenuCloseButton();
        }
    });
    return menu;
}

} // namespace

SettingMenusObjects BuildSettingMenus(platform::Scene& scene, const AbacusObjects& abacus,
                                      GameObject& questionWindow, const MenuObjects& menus) {
    SettingMenusObjects made;
    GameObject* content = scene.Find("SettingMenuButtons");
    GameObject* closeObject = scene.Find("SettingMenuCloseButton");
    // Both objects must have been made before this call. If either is missing, nothing is built or
    // wired, and the caller gets the result as it was constructed.
    if (content == nullptr || closeObject == nullptr) {
        return made;
    }

    platform::Button& layoutButton =
        CaptionButton(scene, "LayoutMenuButton", content, {0.0F, OPEN_BUTTON_Y[0], 0.0F}, OPEN_BUTTON_SIZE,
                      MENU_BUTTON, MENU_INK, 30.0F, "レイアウト", "Layout");
    platform::Button& colorButton =
        CaptionButton(scene, "ColorMenuButton", content, {0.0F, OPEN_BUTTON_Y[1], 0.0F}, OPEN_BUTTON_SIZE,
                      MENU_BUTTON, MENU_INK, 30.0F, "玉の色", "Bead colour");
    platform::Button& soundButton =
        CaptionButton(scene, "SoundMenuButton", content, {0.0F, OPEN_BUTTON_Y[2], 0.0F}, OPEN_BUTTON_SIZE,
                      MENU_BUTTON, MENU_INK, 30.0F, "効果音", "Sound");

    // Before the menus, which cover it when they open.
    made.tapToMove = &BuildTapToMoveRow(scene, *content, abacus);
    // The material is dereferenced here, so `abacus.beadMaterial` must be set before this call.
    made.color = &BuildColorMenu(scene, *content, *abacus.beadMaterial);
    // Needs the finished colour menu, so it has to follow BuildColorMenu.
    WireBeadPalettes(scene, *made.color, abacus);
    made.sound = &BuildSoundMenu(scene, *content);
    made.layout = &BuildLayoutOverlay(scene, abacus, questionWindow, menus);
    // Copies the menu's pointer out of `made`, which is a local variable; a captured reference to
    // it could be left dangling once this function has returned.
    colorButton.onClick.AddListener([menu = made.color] { menu->EnableWindow(); });
    soundButton.onClick.AddListener([menu = made.sound] { menu->EnableWindow(); });
    // May be null, as may the caption below; both are checked when the button is pressed, so the
    // layout still opens without them.
    auto* selectMenu = platform::ComponentOf<SelectMenuWindow>(menus.selectMenu);
    GameObject* caption = scene.Find("MainWindowLayoutCaption");
    layoutButton.onClick.AddListener(
        [menu = made.layout, closeSettings = menus.closeSettings, selectMenu, caption] {
            // The settings window folds away as its close button folds it, and the test menu makes way
            // for the question window beneath it, which shows its name while it can be moved.
            if (closeSettings) {
                closeSettings();
            }
            if (selectMenu != nullptr) {
                selectMenu->CloseWindow();
            }
            SetShownIfPresent(caption, true);
            // The overlay opens last, after the settings window and the test menu have been told
            // to close and the name is showing.
            menu->EnableWindow();
        });
    // There is one overlay for all the settings windows, and each gets a pointer to the same
    // object.
    for (SettingWindow* setting : menus.settingWindows) {
        setting->LayoutSettingMenu = &made.layout->gameObject();
    }
    return made;
}

} // namespace app
