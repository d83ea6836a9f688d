/*
 * Checks how the app settles on Japanese or English and how labels and object groups follow that
 * choice. The controller combines the fake device's language with the debug flag for forced
 * English and publishes IsJapanese; the localization components pick their Japanese or English
 * content when the scene starts. The services are declared before the scene in each test, so they
 * outlive it.
 */
#include "ui/LocalityController.h"

#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "ui/BuildTargetManager.h"
#include "ui/ObjectLocalization.h"
#include "ui/TextLocalization.h"

#include <gtest/gtest.h>

namespace {

using platform::SystemLanguage;

// The debug settings a case gives to BuildTargetManager. The defaults are a development build
// without forced English.
struct Flags {
    bool release = false;
    bool forceEnglish = false;
};

/// Builds a scene whose controller is created after its reader, as the language must not depend on
/// the order of creation.
LocalityController& MakeController(platform::Scene& scene, Flags flags) {
    // The flags are assigned before the controller exists, and both objects are in place before
    // the caller starts the scene.
    auto& buildTarget = scene.CreateObject("BuildTargetManager").AddComponent<BuildTargetManager>();
    buildTarget.ReleaseBuild = flags.release;
    buildTarget.DebugForceEnglish = flags.forceEnglish;
    return scene.CreateObject("LocalityController").AddComponent<LocalityController>();
}

TEST(LocalityController, JapaneseOnlyForAJapaneseSystemWithoutForcedEnglish) {
    struct Case {
        SystemLanguage language;
        Flags flags;
        bool japanese;
    };
    // The third row differs from the second only by the release flag: a release build ignores
    // forced English, so the Japanese system language wins again. The Chinese, Korean and unknown
    // systems all fall to English.
    const Case cases[] = {
        {SystemLanguage::Japanese, {}, true},
        {SystemLanguage::Japanese, {false, true}, false},
        {SystemLanguage::Japanese, {true, true}, true},
        {SystemLanguage::English, {}, false},
        {SystemLanguage::Chinese, {}, false},
        {SystemLanguage::ChineseSimplified, {}, false},
        {SystemLanguage::ChineseTraditional, {}, false},
        {SystemLanguage::Korean, {}, false},
        {SystemLanguage::Unknown, {}, false},
    };
    for (const Case& c : cases) {
        platform::FakeServices services;
        services.device.language = c.language;
        platform::Scene scene;
        LocalityController& locality = MakeController(scene, c.flags);
        scene.Start();
        EXPECT_EQ(locality.IsJapanese, c.japanese) << static_cast<int>(c.language) << c.flags.forceEnglish;
        // The reported system language stays the device's own, even in the row where English is
        // forced.
        EXPECT_EQ(locality.SytemLang, c.language);
    }
}

TEST(LocalityController, TheChoiceHoldsWhenTheSystemLanguageChangesLater) {
    platform::FakeServices services;
    services.device.language = SystemLanguage::Japanese;
    platform::Scene scene;
    LocalityController& locality = MakeController(scene, {});
    scene.Start();
    // The language is read at start and then kept. A step after the change gives the controller a
    // chance to react, and it must not.
    services.device.language = SystemLanguage::English;
    scene.Step(0.1F);
    EXPECT_TRUE(locality.IsJapanese);
}

// The device is Japanese here, so English shows that the reader does not consult the device itself
// when no controller is found.
TEST(LocalityController, ReadersWithoutAControllerWriteEnglish) {
    platform::FakeServices services;
    services.device.language = SystemLanguage::Japanese;
    platform::Scene scene;
    auto& label = scene.CreateObject("label").AddComponent<platform::Text>();
    auto& text = label.gameObject().AddComponent<TextLocalization>();
    text.TextJ = "日本語";
    text.TextE = "English";
    scene.Start();
    EXPECT_EQ(label.text(), "English");
}

TEST(TextLocalization, WritesTheAppsLanguageIntoTheLabel) {
    for (const bool japanese : {true, false}) {
        platform::FakeServices services;
        services.device.language = japanese ? SystemLanguage::Japanese : SystemLanguage::English;
        platform::Scene scene;
        auto& label = scene.CreateObject("label").AddComponent<platform::Text>();
        auto& text = label.gameObject().AddComponent<TextLocalization>();
        text.TextJ = "合格\n8問以上";
        text.TextE = "Pass\n8 or more";
        // The controller is created after the label's component, so the text is right only if the
        // choice is made before the component reads it, whatever the creation order.
        MakeController(scene, {});
        scene.Start();
        EXPECT_EQ(label.text(), japanese ? text.TextJ : text.TextE);
    }
}

TEST(ObjectLocalization, ShowsOneLanguagesPartsAndHidesTheOthers) {
    for (const bool japanese : {true, false}) {
        platform::FakeServices services;
        // Korean stands for the languages that are not Japanese and must show the English parts.
        services.device.language = japanese ? SystemLanguage::Japanese : SystemLanguage::Korean;
        platform::Scene scene;
        MakeController(scene, {});
        auto& j = scene.CreateObject("j").AddComponent<platform::UIGroup>();
        auto& e = scene.CreateObject("e").AddComponent<platform::UIGroup>();
        auto& localization = scene.CreateObject("parts").AddComponent<ObjectLocalization>();
        localization.ObjectJ = {&j.gameObject()};
        // A null entry in the list must be skipped without stopping the scene's start.
        localization.ObjectE = {&e.gameObject(), nullptr};
        scene.Start();
        EXPECT_EQ(j.alpha(), japanese ? 1.0F : 0.0F);
        // Hidden parts must also stop blocking raycasts, otherwise they would catch input meant
        // for the visible ones.
        EXPECT_EQ(j.blocksRaycasts, japanese);
        EXPECT_EQ(e.alpha(), japanese ? 0.0F : 1.0F);
        EXPECT_EQ(e.blocksRaycasts, !japanese);
    }
}

} // namespace
