/*
 * Small builders that rest on one another: Rect makes an object with a place and a size, Panel,
 * Decoration, Label and TextButton start from it and add components, and Caption is a Label with a
 * localizer attached. BuildPopupFrame combines them into a pop-up's frame and stores the parts in
 * the PopupWindow. The references returned are to objects and components that live in the scene,
 * not to copies. Later siblings are drawn over earlier ones, so the order of the calls decides
 * what covers what.
 */
#include "app/SceneWidgets.h"

#include "app/MenuPalette.h"
#include "platform/GameObject.h"
#include "platform/ReferenceScreen.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextButton.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "ui/ButtonDimmer.h"
#include "ui/Buttonlocalization.h"
#include "ui/PopupWindow.h"
#include "ui/TextLocalization.h"

#include <utility>

namespace app {

using platform::GameObject;

platform::GameObject& Rect(platform::Scene& scene, std::string name, platform::GameObject* parent,
                           platform::Vector3 at, platform::Vector2 size, bool takesTouches) {
    GameObject& object = scene.CreateObject(std::move(name), parent);
    object.transform().SetLocalPosition(at);
    auto& rect = object.AddComponent<platform::UIRect>();
    rect.SetSize(size);
    // Set in both cases, so the outcome does not depend on UIRect's default.
    rect.SetRaycastTarget(takesTouches);
    return object;
}

platform::Image& Paint(platform::GameObject& object, platform::Sprite sprite, platform::Color32 color) {
    auto& image = object.AddComponent<platform::Image>();
    image.SetSprite(sprite);
    image.SetColor(color.ToColor());
    return image;
}

// Alpha 0 only makes the object invisible; clearing blocksRaycasts is what lets touches reach
// whatever lies beneath.
platform::UIGroup& HiddenGroup(platform::GameObject& object) {
    auto& group = object.AddComponent<platform::UIGroup>();
    group.SetAlpha(0.0F);
    group.blocksRaycasts = false;
    return group;
}

platform::GameObject& Panel(platform::Scene& scene, std::string name, platform::GameObject* parent,
                            platform::Vector3 at, platform::Vector2 size, bool blocking) {
    GameObject& object = Rect(scene, std::move(name), parent, at, size, blocking);
    // With a group on its own object, the panel can be shown or hidden apart from its siblings.
    object.AddComponent<platform::UIGroup>();
    return object;
}

platform::GameObject& Decoration(platform::Scene& scene, std::string name, platform::GameObject* parent,
                                 platform::Vector3 at, platform::Vector2 size, platform::Sprite sprite,
                                 platform::Color32 color) {
    GameObject& object = Rect(scene, std::move(name), parent, at, size);
    Paint(object, sprite, color);
    return object;
}

void FramedPaper(platform::Scene& scene, const std::string& prefix, platform::GameObject& panel,
                 platform::Vector2 size) {
    // The frame goes first, so the paper covers its middle and leaves a rim. A size of 700x770
    // gives a paper of 688x758.
    Decoration(scene, prefix + "Frame", &panel, {}, size, platform::Sprite::RoundedRect, MENU_EDGE);
    Decoration(scene, prefix + "Paper", &panel, {}, {size.x - 12.0F, size.y - 12.0F},
               platform::Sprite::RoundedRect, MENU_PAPER);
}

platform::Text& Label(platform::Scene& scene, std::string name, platform::GameObject* parent,
                      platform::Vector3 at, platform::Vector2 size, float fontSize, platform::Color32 color,
                      platform::TextAlignment alignment) {
    // `takesTouches` stays false, so a label lying on a button does not catch the press meant for
    // the button.
    auto& text = Rect(scene, std::move(name), parent, at, size).AddComponent<platform::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color.ToColor());
    text.SetAlignment(alignment);
    return text;
}

void Localize(platform::Text& text, std::string japanese, std::string english) {
    // This has to come before the moves below, which leave `english` with no dependable content.
    // It also gives the label a text before the localizer first writes one.
    text.SetText(english);
    auto& localized = text.gameObject().AddComponent<TextLocalization>();
    localized.TextJ = std::move(japanese);
    localized.TextE = std::move(english);
}

platform::Text& Caption(platform::Scene& scene, std::string name, platform::GameObject* parent,
                        platform::Vector3 at, platform::Vector2 size, float fontSize, platform::Color32 color,
                        std::string japanese, std::string english) {
    platform::Text& text = Label(scene, std::move(name), parent, at, size, fontSize, color);
    Localize(text, std::move(japanese), std::move(english));
    return text;
}

// The object is not made with Rect, whose default turns touches off: the rectangle keeps UIRect's
// own setting. The caption is a child of the same size, so its text is centred on the whole face.
platform::Button& CaptionButton(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                                platform::Vector3 at, platform::Vector2 size, platform::Color32 face,
                                platform::Color32 ink, float fontSize, std::string japanese,
                                std::string english) {
    GameObject& object = scene.CreateObject(name, parent);
    object.transform().SetLocalPosition(at);
    object.AddComponent<platform::UIRect>().SetSize(size);
    auto& image = object.AddComponent<platform::Image>();
    image.SetSprite(platform::Sprite::RoundedRect);
    image.SetColor(face.ToColor());
    auto& button = object.AddComponent<platform::Button>();
    object.AddComponent<platform::UIGroup>();
    object.AddComponent<ButtonDimmer>();
    Caption(scene, name + "Text", &object, {}, size, fontSize, ink, std::move(japanese), std::move(english));
    return button;
}

platform::TextButton& TextButton(platform::Scene& scene, const std::string& name,
                                 platform::GameObject* parent, platform::Vector3 at, platform::Vector2 size,
                                 platform::Color32 color, platform::Color32 textColor, float fontSize,
                                 const std::string& japanese, const std::string& english) {
    GameObject& object = Rect(scene, name, parent, at, size, true);
    Paint(object, platform::Sprite::RoundedRect, color);
    // Its caption in the app's language comes from the button's localizer.
    auto& button = object.AddComponent<platform::TextButton>();
    // A Label and not a Caption, because Caption would attach a TextLocalization, a second writer
    // beside the Buttonlocalization added below.
    button.label = &Label(scene, name + "Text", &object, {}, size, fontSize, textColor);
    // The button's text and the label's get the same string, so the two agree until the localizer
    // runs.
    button.buttonText = english;
    button.label->SetText(english);
    auto& localized = object.AddComponent<Buttonlocalization>();
    localized.ButtonTextJ = japanese;
    localized.ButtonTextE = english;
    return button;
}

// The background, contents, separator and button row become siblings under the window, so each can
// be shown at its own moment. The frame and the paper are children of the background and appear
// with it. The background is centred on the window, so all the heights in `layout` count from the
// same origin.
PopupParts BuildPopupFrame(platform::Scene& scene, const std::string& prefix, PopupWindow& popup,
                           const PopupLayout& layout) {
    GameObject& window = popup.gameObject();
    const platform::Vector3 paperAt{0.0F, layout.paperY, 0.0F};
    // Takes touches over the whole screen, so presses do not reach what lies behind the pop-up.
    // The contents and button panels below take none themselves, so a press between their buttons
    // lands here.
    GameObject& background = Panel(scene, prefix + "BackGround", &window, {}, platform::REFERENCE_SCREEN);
    Paint(background, platform::Sprite::Rect, DIM_BACKGROUND);
    // The edge is added on both sides: a paper of 648x448 with the default edge of 6 gets a frame
    // of 660x460. At 0 no frame object is made at all.
    if (layout.edge > 0.0F) {
        Decoration(scene, prefix + "Frame", &background, paperAt,
                   {layout.paperWidth + 2.0F * layout.edge, layout.paperHeight + 2.0F * layout.edge},
                   platform::Sprite::RoundedRect, MENU_EDGE);
    }
    Decoration(scene, prefix + "Paper", &background, paperAt, {layout.paperWidth, layout.paperHeight},
               platform::Sprite::RoundedRect, layout.paper);
    GameObject& contents = Panel(scene, prefix + "Content", &window, {0.0F, layout.contentY, 0.0F},
                                 layout.contentSize, /*blocking=*/false);
    GameObject& separator =
        Decoration(scene, prefix + "Seperator", &window, {0.0F, layout.separatorY, 0.0F},
                   {layout.separatorWidth, 4.0F}, platform::Sprite::Rect, MENU_EDGE);
    GameObject& buttons = Panel(scene, prefix + "Buttons", &window, {0.0F, layout.buttonsY, 0.0F},
                                layout.buttonsSize, /*blocking=*/false);
    popup.BackGround = &background;
    popup.Seperator = &separator;
    // The assignment replaces the whole list, which then holds this one panel.
    popup.Contents = {&contents};
    popup.ButtonContent = &buttons;
    return {contents, buttons};
}

} // namespace app
