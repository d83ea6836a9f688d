#pragma once

#include "app/MenuPalette.h"
#include "platform/Color.h"
#include "platform/Vector.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace platform {
class Button;
class GameObject;
class Scene;
class TextButton;
class UIGroup;
} // namespace platform

class PopupWindow;

namespace app {

/// Small builders of the scene's objects, the one set every part of the scene is made with.
/// Positions are local to the parent, in world units of the 720x1280 reference screen.

/// An object with a rectangle only, which takes the pointer when `takesTouches`.
platform::GameObject& Rect(platform::Scene& scene, std::string name, platform::GameObject* parent,
                           platform::Vector3 at, platform::Vector2 size, bool takesTouches = false);

/// Gives the object an image of the sprite in the colour.
platform::Image& Paint(platform::GameObject& object, platform::Sprite sprite, platform::Color32 color);

/// Gives the object a group that starts hidden and lets touches through, as Misc::SetObjectDisable
/// leaves it.
platform::UIGroup& HiddenGroup(platform::GameObject& object);

/// An object with its own show/hide group, and a rectangle that takes the pointer when `blocking`.
platform::GameObject& Panel(platform::Scene& scene, std::string name, platform::GameObject* parent,
                            platform::Vector3 at, platform::Vector2 size, bool blocking = true);

/// A shape that only decorates: hit tests look through it.
platform::GameObject& Decoration(platform::Scene& scene, std::string name, platform::GameObject* parent,
                                 platform::Vector3 at, platform::Vector2 size, platform::Sprite sprite,
                                 platform::Color32 color);

/// A page's face: "<prefix>Frame", the menus' edge colour over all of `size`, and "<prefix>Paper"
/// inside it, 6 units in from each side; both centred on `panel`.
void FramedPaper(platform::Scene& scene, const std::string& prefix, platform::GameObject& panel,
                 platform::Vector2 size);

/// A text label in both languages, written when first enabled; hit tests look through it.
platform::Text& Caption(platform::Scene& scene, std::string name, platform::GameObject* parent,
                        platform::Vector3 at, platform::Vector2 size, float fontSize, platform::Color32 color,
                        std::string japanese, std::string english);

/// A text label whose content the code writes; hit tests look through it.
platform::Text& Label(platform::Scene& scene, std::string name, platform::GameObject* parent,
                      platform::Vector3 at, platform::Vector2 size, float fontSize, platform::Color32 color,
                      platform::TextAlignment alignment = platform::TextAlignment::Center);

/// Writes the English text and has the label follow the app's language from then on.
void Localize(platform::Text& text, std::string japanese, std::string english);

/// A pressable rounded button with a caption in both languages (the caption object is `name` + "Text"),
/// shown faded while it cannot be pressed.
platform::Button& CaptionButton(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                                platform::Vector3 at, platform::Vector2 size, platform::Color32 face,
                                platform::Color32 ink, float fontSize, std::string japanese,
                                std::string english);

/// A pressable rounded button with a caption in both languages (`name` + "Text"), which the
/// button's own localizer writes.
platform::TextButton& TextButton(platform::Scene& scene, const std::string& name,
                                 platform::GameObject* parent, platform::Vector3 at, platform::Vector2 size,
                                 platform::Color32 color, platform::Color32 textColor, float fontSize,
                                 const std::string& japanese, const std::string& english);

/// Where a pop-up's parts sit and how its paper looks: the paper's height, the contents panel, the
/// separator line and the row of buttons; then the paper's centre height, its width and colour, the
/// width of the edge round it (none at 0) and the separator's width, which default to the centred
/// pop-ups' own.
struct PopupLayout {
    float paperHeight;
    float contentY;
    platform::Vector2 contentSize;
    float separatorY;
    float buttonsY;
    platform::Vector2 buttonsSize;
    float paperY = 40.0F;
    float paperWidth = 648.0F;
    platform::Color32 paper = MENU_PAPER;
    float edge = 6.0F;
    float separatorWidth = 580.0F;
};

/// The panels of a pop-up that its builder fills.
struct PopupParts {
    platform::GameObject& contents;
    platform::GameObject& buttons;
};

/// Builds a pop-up's frame under the object of `popup`, which has no group of its own, so that hiding
/// it at start leaves the parts to their own groups: a dimmed full-screen background holding the
/// paper and its edge, the contents panel, the separator line and the button row, named `prefix` +
/// "BackGround", "Paper", "Frame" (the edge), "Content", "Seperator" and "Buttons", and hands them to
/// `popup`.
PopupParts BuildPopupFrame(platform::Scene& scene, const std::string& prefix, PopupWindow& popup,
                           const PopupLayout& layout);

} // namespace app
