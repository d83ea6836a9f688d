/*
 * Checks the assembled app scene on fake services: its record files, the clear button, the
 * language of its texts and the drawing order. StartApp builds a scene and runs its first frame,
 * in which the records are loaded or created. A second scene on the same data directory therefore
 * acts as a later start of the app. The device language has to be set before StartApp, since the
 * texts follow from it.
 */
#include "app/AppScene.h"

#include "abacus/Soroban.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ui/Text.h"
#include "tests/app/AppSceneFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const RECORD_FILES[] = {"AddSubGrade.xml",   "MulGrade.xml",     "DivGrade.xml",
                                    "LayoutSetting.xml", "SoundSetting.xml", "ColorSetting.xml",
                                    "RewardMng.xml",     "RateReq.xml"};

using AppSceneTest = testing_support::AppSceneFixture;

TEST_F(AppSceneTest, TheFirstStartCreatesEveryRecordFileAndALaterStartKeepsThem) {
    {
        // The inner block destroys the first scene before its files are checked, as if the app had
        // been closed.
        platform::Scene scene;
        StartApp(scene);
    }
    for (const char* file : RECORD_FILES) {
        EXPECT_TRUE(fs::exists(DataDir() / file)) << file;
    }
    EXPECT_FALSE(fs::exists(DataDir() / "PermissionTest.xml")); // The probe is for Android only.

    const std::string grades = Read(DataDir() / "AddSubGrade.xml");
    // The time is kept as well as the text, because rewriting equal contents would pass a
    // comparison of text alone.
    const auto written = fs::last_write_time(DataDir() / "AddSubGrade.xml");
    {
        platform::Scene scene;
        StartApp(scene);
    }
    EXPECT_EQ(Read(DataDir() / "AddSubGrade.xml"), grades);
    EXPECT_EQ(fs::last_write_time(DataDir() / "AddSubGrade.xml"), written);
}

TEST_F(AppSceneTest, ADamagedRecordIsReplacedByDefaultsAndTheOthersAreUntouched) {
    {
        platform::Scene scene;
        StartApp(scene);
    }
    const std::string colours = Read(DataDir() / "ColorSetting.xml");
    // The document breaks off inside a value. The temporary stream closes at the end of this
    // statement, so the file is complete on disk before the next start reads it.
    std::ofstream(DataDir() / "SoundSetting.xml", std::ios::binary) << "<SoundSetting><seonoff>tr";
    {
        platform::Scene scene;
        StartApp(scene);
    }
    // The replacement is a whole default record, in which this switch is on.
    EXPECT_NE(Read(DataDir() / "SoundSetting.xml").find("<seonoff>true</seonoff>"), std::string::npos);
    EXPECT_EQ(Read(DataDir() / "ColorSetting.xml"), colours);
}

TEST_F(AppSceneTest, TheClearButtonSweepsTheAbacusBackToZero) {
    platform::Scene scene;
    StartApp(scene);
    headless::HeadlessRunner runner(scene);
    platform::GameObject* abacus = scene.Find("Soroban");
    ASSERT_NE(abacus, nullptr);
    auto* soroban = abacus->GetComponent<Soroban>();
    ASSERT_NE(soroban, nullptr);
    soroban->AddValue(1234, 0.0F);
    // The beads need time to move before the value can be read.
    runner.RunFor(1.0F);
    ASSERT_EQ(soroban->GetValue(), 1234);

    // Drops the sounds made while the number was set, so that only those of the sweep are
    // compared.
    services.audio.played.clear();
    ASSERT_TRUE(runner.Tap("ResetSorobanButton"));
    // The tap only begins the sweep; the value is back at zero once the animation has run.
    EXPECT_TRUE(soroban->isGohasanPlaying());
    runner.RunFor(2.0F);
    EXPECT_FALSE(soroban->isGohasanPlaying());
    EXPECT_EQ(soroban->GetValue(), 0);
    EXPECT_EQ(services.audio.played, std::vector<int>{1}); // The sweep's sound; the beads stay silent.
}

TEST_F(AppSceneTest, TheClearButtonSpeaksTheSystemLanguage) {
    struct Case {
        platform::SystemLanguage language;
        const char* caption;
    };
    // Korean has no caption of its own here and gets the English one.
    for (const Case c : {Case{platform::SystemLanguage::Japanese, "ご破算"},
                         Case{platform::SystemLanguage::English, "Clear"},
                         Case{platform::SystemLanguage::Korean, "Clear"}}) {
        services.device.language = c.language;
        platform::Scene scene;
        StartApp(scene);
        platform::GameObject* label = scene.Find("ResetSorobanButtonText");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<platform::Text>()->text(), c.caption);
    }
}

TEST_F(AppSceneTest, ThePlaceholderAdvertsSpeakTheSystemLanguage) {
    struct Case {
        platform::SystemLanguage language;
        const char *banner, *note, *rewardedTitle;
    };
    for (const Case c :
         {Case{platform::SystemLanguage::Japanese, "広告（ローカルの仮表示）", "ローカルの仮表示です。何も読み込みません",
               "リワード広告"},
          Case{platform::SystemLanguage::English, "Advertisement (local placeholder)",
               "Local placeholder: nothing is fetched", "Rewarded advert"}}) {
        services.device.language = c.language;
        platform::Scene scene;
        StartApp(scene);
        // The fixture installs no ad network of its own, so the placeholder's labels are part of
        // the scene.
        const auto text = [&scene](const char* name) {
            return scene.Find(name)->GetComponent<platform::Text>()->text();
        };
        EXPECT_EQ(text("AdBannerLabel"), c.banner);
        EXPECT_EQ(text("AdFullScreenNote"), c.note);
        // This title is read from the network's own texts and not from a label on screen.
        EXPECT_EQ(scene.Find("AdNetwork")->GetComponent<platform::LocalAdNetwork>()->texts().rewardedTitle,
                  c.rewardedTitle);
    }
}

} // namespace

namespace {

TEST_F(AppSceneTest, PopUpsAreDrawnOverTheMainButtons) {
    platform::Scene scene;
    StartApp(scene);
    const auto& order = scene.DrawOrder();
    // Gives the place of an object in the drawing order. A higher number is drawn later and so
    // lies on top.
    const auto at = [&order, &scene](const char* name) {
        return std::find(order.begin(), order.end(), scene.Find(name)) - order.begin();
    };
    for (const char* popUp : {"AddSubResultBackGround", "MultiResultBackGround", "DivResultBackGround",
                              "RewardNoticeBackGround", "RatingBackGround"}) {
        EXPECT_LT(at("SettingButton"), at(popUp)) << popUp;
        EXPECT_LT(at("ResetSorobanButton"), at(popUp)) << popUp;
    }
}

} // namespace
