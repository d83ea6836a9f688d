/*
 * Checks the components that put the app's language into selector items and button captions, and
 * the click sound of a selector. A test first calls MakeScene to set the device language and
 * create the controller and sound player, then builds its widgets and fills in their texts, and
 * only then starts the scene, which is when the texts are written.
 */
#include "ui/SelectorTextLocalization.h"

#include "platform/AudioSource.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/HorizontalSelector.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextButton.h"
#include "storage/SoundEffectMng.h"
#include "ui/Buttonlocalization.h"
#include "ui/LocalityController.h"

#include <gtest/gtest.h>

namespace {

using platform::SystemLanguage;

// Shared base of two suites. The aliases below give it two names, so the tests are reported under
// the component they check. The services are declared before the scene and so outlive it.
class LocalizedScene : public ::testing::Test {
protected:
    void MakeScene(SystemLanguage language) {
        services.device.language = language;
        scene.CreateObject("LocalityController").AddComponent<LocalityController>();
        auto& sound = scene.CreateObject("SoundEffectMng");
        // The audio source is put on the same object before the player that goes with it.
        sound.AddComponent<platform::AudioSource>();
        auto& player = sound.AddComponent<SoundEffectMng>();
        // Registers ids 0 to 7. The click test expects id 7, so a shorter list would leave that
        // sound without a clip.
        for (int id = 0; id < 8; ++id) {
            player.SoundEffectClips.push_back({id, "clip"});
        }
    }

    platform::FakeServices services;
    platform::Scene scene;
};

using SelectorTextLocalizationTest = LocalizedScene;

TEST_F(SelectorTextLocalizationTest, RetitlesTheItemsItHasTextsForAndRedraws) {
    MakeScene(SystemLanguage::Japanese);
    auto& object = scene.CreateObject("selector");
    auto& label = object.AddComponent<platform::Text>();
    auto& selector = object.AddComponent<platform::HorizontalSelector>();
    selector.items = {{"On"}, {"Off"}, {"Auto"}};
    selector.label = &label;
    auto& localization = object.AddComponent<SelectorTextLocalization>();
    // There is one title fewer than there are items, so the third item must keep its own "Auto".
    // TextE has three entries to show that the lengths of the two lists are independent.
    localization.TextJ = {"オン", "オフ"};
    localization.TextE = {"On", "Off", "Auto"};
    scene.Start();
    EXPECT_EQ(selector.items[0].itemTitle, "オン");
    EXPECT_EQ(selector.items[1].itemTitle, "オフ");
    EXPECT_EQ(selector.items[2].itemTitle, "Auto");
    // The label shows the new first title although no one calls Redraw here, so the component must
    // redraw after it has retitled the items.
    EXPECT_EQ(label.text(), "オン");
}

TEST_F(SelectorTextLocalizationTest, MoreTitlesThanItemsAreLeftOut) {
    MakeScene(SystemLanguage::English);
    auto& object = scene.CreateObject("selector");
    auto& selector = object.AddComponent<platform::HorizontalSelector>();
    selector.items = {{"a"}};
    auto& localization = object.AddComponent<SelectorTextLocalization>();
    // The surplus title must neither be written past the end of the items nor add a new one.
    localization.TextE = {"One", "Two"};
    scene.Start();
    ASSERT_EQ(selector.items.size(), 1U);
    EXPECT_EQ(selector.items[0].itemTitle, "One");
}

TEST_F(SelectorTextLocalizationTest, AChangeOfValueClicks) {
    MakeScene(SystemLanguage::English);
    auto& object = scene.CreateObject("selector");
    auto& selector = object.AddComponent<platform::HorizontalSelector>();
    selector.items = {{"a"}, {"b"}};
    auto& localization = object.AddComponent<SelectorTextLocalization>();
    // The sound is not automatic: the selector's change event has to be connected to
    // OnClickSelector.
    selector.onValueChanged.AddListener([&](int) { localization.OnClickSelector(); });
    scene.Start();
    selector.Next();
    // Exactly one entry means that starting the scene made no sound and the single Next made one.
    EXPECT_EQ(services.audio.played, std::vector<int>{7});
}

using ButtonlocalizationTest = LocalizedScene;

TEST_F(ButtonlocalizationTest, CaptionsATextButtonOrElseAButtonWithIcon) {
    MakeScene(SystemLanguage::Japanese);
    auto& textObject = scene.CreateObject("text");
    auto& textLabel = textObject.AddComponent<platform::Text>();
    auto& textButton = textObject.AddComponent<platform::TextButton>();
    textButton.label = &textLabel;
    auto& iconObject = scene.CreateObject("icon");
    auto& iconLabel = iconObject.AddComponent<platform::Text>();
    auto& iconButton = iconObject.AddComponent<platform::IconButton>();
    iconButton.label = &iconLabel;
    // This object has a label but neither kind of button. Its component must find nothing to
    // caption and leave the text alone.
    auto& plainObject = scene.CreateObject("plain");
    auto& plainLabel = plainObject.AddComponent<platform::Text>();
    plainLabel.SetText("scene");
    for (platform::GameObject* object : {&textObject, &iconObject, &plainObject}) {
        auto& localization = object->AddComponent<Buttonlocalization>();
        localization.ButtonTextJ = "閉じる";
        localization.ButtonTextE = "Close";
    }
    scene.Start();
    EXPECT_EQ(textButton.buttonText, "閉じる");
    // The caption has to reach the visible label as well as the button's stored text.
    EXPECT_EQ(textLabel.text(), "閉じる");
    EXPECT_EQ(iconButton.buttonText, "閉じる");
    EXPECT_EQ(iconLabel.text(), "閉じる");
    EXPECT_EQ(plainLabel.text(), "scene");
}

TEST_F(ButtonlocalizationTest, EnglishForAnyOtherLanguage) {
    MakeScene(SystemLanguage::ChineseSimplified);
    auto& object = scene.CreateObject("text");
    // No label is assigned, so the caption must be stored even when there is nothing to draw it
    // on.
    auto& button = object.AddComponent<platform::TextButton>();
    auto& localization = object.AddComponent<Buttonlocalization>();
    localization.ButtonTextJ = "閉じる";
    localization.ButtonTextE = "Close";
    scene.Start();
    EXPECT_EQ(button.buttonText, "Close");
}

} // namespace
