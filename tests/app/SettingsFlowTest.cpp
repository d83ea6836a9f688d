/*
 * Starts the app scene over a test data directory, changes settings by taps and drags, and checks
 * that a later start picks them up from the stored records. One Launch stands for one run of the
 * app: it owns the scene and the headless runner that steps it, and offers touches and lookups by
 * object name. The SettingsFlowTest fixture creates Launches and reads or writes the XML records
 * between them. A restart is one Launch destroyed at the end of its block and another built
 * afterwards, so a setting has to reach the second through the files.
 */
#include "AppSceneFixture.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanArea.h"
#include "ads/RateReqData.h"
#include "app/AbacusScene.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "storage/SettingData.h"
#include "ui/PopupWindow.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>

namespace {

using platform::Color32;
using platform::GameObject;
using platform::Vector3;

/// One start of the whole app, driven by touches.
struct Launch {
    // The frame stepped here lets the components wake, so the tests can look at the scene as soon
    // as the constructor returns.
    explicit Launch(const app::AppSceneOptions& options = {}) {
        app::BuildAppScene(scene, options);
        runner.Step();
    }

    // Throws instead of returning null, so the helpers below can use the result without a check
    // and a wrong name fails the test with that name in the message.
    GameObject& Object(const std::string& name) const {
        GameObject* found = scene.Find(name);
        if (found == nullptr) {
            throw std::runtime_error("no object " + name);
        }
        return *found;
    }
    // Returns a copy, so a position taken before a drag can be compared with the one after it.
    Vector3 At(const std::string& name) const { return Object(name).transform().position(); }
    float Alpha(const std::string& name) const { return platform::UIGroup::EffectiveAlpha(Object(name)); }
    // ASSERT_TRUE needs a function returning void. A missed tap leaves this helper early, but the
    // calling test goes on with the failure recorded.
    void Tap(const std::string& name) {
        ASSERT_TRUE(runner.Tap(name)) << name;
        runner.RunFor(0.6F); // Fades, folds and pop-ups end.
    }
    // Press and move get a frame apiece, so the scene sees the finger go down before it sees it
    // travel. Two more frames follow the release; unlike Tap, this does not wait for animations.
    void Drag(Vector3 from, Vector3 to) {
        const int finger = runner.PressWorld(from);
        runner.Step();
        runner.MoveWorld(finger, to);
        runner.Step();
        runner.Release(finger);
        runner.Step(2);
    }
    // The wait at the end of the first tap matters: the second button is on the menu which that
    // tap opens.
    void OpenSettingsMenu(const std::string& button) {
        Tap("SettingButton");
        Tap(button);
    }
    /// The colour every bead is drawn in; checks that they all share it.
    Color32 BeadColor() const {
        // A bead is an object with "Dama" in its name and an Image on it. Since all should share
        // one material, the first bead's drawn colour can stand for the rest. A bead that differs
        // is reported by name, and the colour is still returned.
        const auto* first = Object("Rod0Dama5").GetComponent<platform::Image>();
        for (const auto& object : scene.objects()) {
            const auto* image = object->GetComponent<platform::Image>();
            if (image != nullptr && object->name().find("Dama") != std::string::npos) {
                EXPECT_EQ(image->material(), first->material()) << object->name();
            }
        }
        return Color32::FromColor(first->DrawnColor());
    }
    int SorobanValue() const { return Object("Soroban").GetComponent<Soroban>()->GetValue(); }

    // Must stay declared before the runner: members are built in this order, and the runner is
    // constructed from the scene. They are destroyed the other way round, so the runner goes
    // first.
    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
};

class SettingsFlowTest : public testing_support::AppSceneFixture {
protected:
    // ApolicationData is used through static functions, so its base path would outlive a Launch;
    // it is reset before the next scene is built. The Launch lives on the heap, which keeps its
    // scene at one address for the runner made from it.
    std::unique_ptr<Launch> Start(const app::AppSceneOptions& options = {}) const {
        ApolicationData::ResetBasePathForTesting();
        return std::make_unique<Launch>(options);
    }
    // Reads the file and not the running app, so it shows what the next start will find.
    SettingData::LayoutSetting StoredLayout() const {
        return ApolicationData::Deserialize<SettingData::LayoutSetting>(
            (DataDir() / "LayoutSetting.xml").string());
    }
    // Has to be called before the Start that should load the layout. Creating the directories does
    // nothing when they already exist.
    void StoreLayout(const SettingData::LayoutSetting& layout) const {
        std::filesystem::create_directories(DataDir());
        ApolicationData::Seialize((DataDir() / "LayoutSetting.xml").string(), layout);
    }
    int Played(int clip) const {
        return static_cast<int>(std::count(services.audio.played.begin(), services.audio.played.end(), clip));
    }
};

TEST_F(SettingsFlowTest, AnAbacusMovedInTheLayoutMenuIsBackWhereItWasAfterARestart) {
    // Declared outside the block because the first app is gone after it, while the position is
    // still needed for the file and for the second start.
    Vector3 panel;
    {
        const auto app = Start();
        const Vector3 before = app->At("SorobanArea");
        app->OpenSettingsMenu("LayoutMenuButton");
        EXPECT_EQ(app->Alpha("SelectMenuWindow"), 0.0F);
        EXPECT_EQ(app->Alpha("LayoutSettingMenu"), 1.0F);
        // With the layout menu open, a press in the middle of the abacus takes hold of the whole
        // panel, which follows the finger one to one: 40 left and 60 up.
        app->Drag(before, before + Vector3{-40.0F, 60.0F, 0.0F});
        panel = app->At("SorobanArea");
        EXPECT_EQ(panel, (before + Vector3{-40.0F, 60.0F, 0.0F}));
        EXPECT_EQ(app->At("SorobanScaler1").XY(), panel.XY());
        EXPECT_EQ(app->SorobanValue(), 0); // The drag went to the panel, not to the beads.

        // The question window takes the test screens along.
        const Vector3 window = app->At("MainWindowLayout");
        // Both positions are taken before the drag, since it moves both objects.
        const Vector3 questions = app->At("AddSubQuestionWindow");
        app->Drag(window, window + Vector3{30.0F, 50.0F, 0.0F});
        EXPECT_EQ(app->At("MainWindowLayout"), (window + Vector3{30.0F, 50.0F, 0.0F}));
        EXPECT_EQ(app->At("AddSubQuestionWindow"), (questions + Vector3{30.0F, 50.0F, 0.0F}));
        app->Tap("LayoutCloseButton");
        EXPECT_EQ(app->Alpha("SelectMenuWindow"), 1.0F);
    }
    // The comparison is exact, so the coordinates must survive being written to XML and read back
    // without rounding.
    EXPECT_EQ(StoredLayout().sorobanPosi, panel.XY());
    const auto again = Start();
    EXPECT_EQ(again->At("SorobanArea"), panel);
    EXPECT_EQ(again->At("SorobanScaler1").XY(), panel.XY());
}

TEST_F(SettingsFlowTest, AQuestionWindowSwitchedOffStartsHidden) {
    {
        const auto app = Start();
        EXPECT_EQ(app->Alpha("MainWindowLayout"), 1.0F);
        app->OpenSettingsMenu("LayoutMenuButton");
        app->Tap("WindowVisibleSwitch");
        EXPECT_EQ(app->Alpha("MainWindowLayout"), 0.0F);
        app->Tap("LayoutCloseButton");
    }
    EXPECT_FALSE(StoredLayout().windowOnOff);
    const auto again = Start();
    EXPECT_EQ(again->Alpha("MainWindowLayout"), 0.0F);
    // Being transparent is not enough: a hidden window that still blocked raycasts would catch
    // touches meant for what lies behind it.
    EXPECT_FALSE(again->Object("MainWindowLayout").GetComponent<platform::UIGroup>()->blocksRaycasts);
}

TEST_F(SettingsFlowTest, TheSettingWindowMeasuresTheStoredLayoutAtStart) {
    struct Case {
        const char* what;
        platform::Vector2 abacusAt;
        platform::Vector2 windowAt;
        bool warned;
    };
    // A first start supplies the layout the scene is built with. Its app is destroyed when the
    // lambda returns, before the cases begin.
    const SettingData::LayoutSetting built = [this] {
        const auto app = Start();
        return StoredLayout();
    }();
    // The second and third cases change one position and keep the other, so the warning can be
    // traced to it. The last puts the window exactly where the abacus is.
    for (const Case& c :
         {Case{"as built", built.sorobanPosi, built.windowPosi, false},
          Case{"ones place off the right edge", {300.0F, built.sorobanPosi.y}, built.windowPosi, true},
          Case{"window over the rods", built.sorobanPosi, built.sorobanPosi, true}}) {
        SCOPED_TRACE(c.what);
        SettingData::LayoutSetting stored = built;
        stored.sorobanPosi = c.abacusAt;
        stored.windowPosi = c.windowAt;
        // Stored before the start, because the layout is measured while the app starts.
        StoreLayout(stored);
        const auto app = Start();
        EXPECT_EQ(app->Alpha("AddSubWarningText"), c.warned ? 1.0F : 0.0F);
        // The warning and the pass score take turns: one is fully visible when the other is
        // hidden.
        EXPECT_EQ(app->Alpha("AddSubPassTestScoreText"), c.warned ? 0.0F : 1.0F);
    }
}

TEST_F(SettingsFlowTest, AnAbacusLeftUnderTheButtonsRowIsMovedUpClearOfItAtStartAndAtDone) {
    // How far the rods' columns, where the beads run, reach into the row; negative when clear of it.
    auto depthUnderRow = [](const Launch& app) {
        const auto row = app.Object("MainWindowButtons").GetComponent<platform::UIRect>()->GetWorldCorners();
        float lowest = std::numeric_limits<float>::max();
        for (int rod = 0; rod < app::ABACUS_ROD_COUNT; ++rod) {
            const auto column = app.Object("Rod" + std::to_string(rod) + "Area")
                                    .GetComponent<platform::UIRect>()
                                    ->GetWorldCorners();
            // Corner 0 is at the bottom of a rectangle and corner 2 at the top, so this finds the
            // lowest bottom edge among the columns.
            lowest = std::min(lowest, column[0].y);
        }
        // With the row's top at 100, a column ending at 90 gives 10, and one ending at 110 gives
        // -10.
        return row[2].y - lowest;
    };
    SettingData::LayoutSetting stored = [this] {
        const auto app = Start();
        return StoredLayout();
    }();
    // Moving down and enlarging push the columns into the row. The sideways shift and the scale
    // also show, further on, that the correction changes the height alone.
    stored.sorobanPosi = stored.sorobanPosi + platform::Vector2{30.0F, -120.0F};
    stored.sorobanScale = {1.2F, 1.2F};
    StoreLayout(stored);
    const std::string file = Read(DataDir() / "LayoutSetting.xml");
    {
        const auto app = Start();
        EXPECT_NEAR(depthUnderRow(*app), -SorobanArea::BAR_CLEARANCE, 0.01F); // Just clear of it.
        EXPECT_GT(app->At("SorobanArea").y, stored.sorobanPosi.y);
        EXPECT_EQ(app->At("SorobanArea").x, stored.sorobanPosi.x);
        EXPECT_EQ(app->At("SorobanScaler1").XY(), app->At("SorobanArea").XY());
        EXPECT_EQ(app->Object("SorobanArea").transform().localScale().XY(), stored.sorobanScale);
        EXPECT_EQ(app->At("MainWindowLayout").XY(), stored.windowPosi);
        EXPECT_EQ(Read(DataDir() / "LayoutSetting.xml"), file); // Moved on screen, not in the record.

        app->OpenSettingsMenu("LayoutMenuButton");
        const Vector3 panel = app->At("SorobanArea");
        app->Drag(panel, panel + Vector3{0.0F, -90.0F, 0.0F});
        // Makes sure the drag really left the abacus under the row; otherwise the check after
        // closing the menu would prove nothing.
        ASSERT_GT(depthUnderRow(*app), 0.0F);
        app->Tap("LayoutCloseButton");
        EXPECT_NEAR(depthUnderRow(*app), -SorobanArea::BAR_CLEARANCE, 0.01F); // Just clear of it.
        // Closing the menu writes the corrected position, whereas the correction at the start left
        // the record untouched.
        EXPECT_EQ(StoredLayout().sorobanPosi, app->At("SorobanArea").XY());
    }
    // An abacus clear of the row stays where the user left it.
    stored = StoredLayout();
    stored.sorobanPosi.y += 50.0F;
    StoreLayout(stored);
    // The temporary app lives until the end of this statement, long enough for its position to be
    // read.
    EXPECT_EQ(Start()->At("SorobanArea").XY(), stored.sorobanPosi);
}

TEST_F(SettingsFlowTest, AColourChosenAndEditedReachesEveryBeadAndTheNextStart) {
    {
        const auto app = Start();
        app->OpenSettingsMenu("ColorMenuButton");
        app->Tap("ColorButton2");
        EXPECT_EQ(app->BeadColor(), (Color32{178, 34, 34, 255}));
        // Drag the green slider's handle to its right end.
        const auto* slider = app->Object("ColorSliderGreen").GetComponent<platform::Slider>();
        const auto corners = slider->gameObject().GetComponent<platform::UIRect>()->GetWorldCorners();
        const float y = (corners[0].y + corners[1].y) * 0.5F;
        // The handle's centre depends on the track's left edge, width and height and on the
        // present value, so the press lands on the handle wherever the swatch's green of 34 has
        // put it.
        const float handle =
            platform::Slider::HandleCentre(corners[0].x, corners[2].x - corners[0].x,
                                           corners[1].y - corners[0].y, slider->normalizedValue());
        // The finger goes 40 past the right end, and the slider stops at its maximum. Green turns
        // from 34 to 255 while red and blue keep their values.
        app->Drag({handle, y, 0.0F}, {corners[2].x + 40.0F, y, 0.0F});
        EXPECT_EQ(app->BeadColor(), (Color32{178, 255, 34, 255}));
        app->Tap("ColorSettingMenuCloseButton");
    }
    const auto stored =
        ApolicationData::Deserialize<SettingData::ColorSetting>((DataDir() / "ColorSetting.xml").string());
    EXPECT_EQ(stored.index, 2);
    ASSERT_EQ(stored.color.size(), 8U); // One entry a swatch, the two fixed palettes' included.
    EXPECT_EQ(stored.color[2], (Color32{178, 255, 34, 255}));

    // This scene is started without a runner stepping it, so the stored colour has to be on the
    // beads before a frame has run.
    platform::Scene scene;
    app::BuildAppScene(scene);
    scene.Start();
    EXPECT_EQ(Color32::FromColor(scene.Find("Rod7Dama1_2")->GetComponent<platform::Image>()->DrawnColor()),
              (Color32{178, 255, 34, 255}));
}

TEST_F(SettingsFlowTest, SoundSwitchedOffSilencesTheBeadsFromTheFirstFrame) {
    {
        const auto app = Start();
        app->OpenSettingsMenu("SoundMenuButton");
        app->Tap("SoundSwitch");
        app->Tap("SoundSettingMenuCloseButton");
    }
    // Drops the sounds of the first run, so what is recorded from here on belongs to the second.
    services.audio.played.clear();
    const auto app = Start();
    const Vector3 bead = app->At("Rod0Dama1_0");
    app->Drag(bead, bead + Vector3{0.0F, 40.0F, 0.0F});
    // Shows that the bead did move, so the silence is not just a touch that missed.
    EXPECT_EQ(app->SorobanValue(), 1);
    app->Tap("ResetSorobanButton");
    // Gives the clearing time to play out, so a sound late in it would be caught too.
    app->runner.RunFor(2.0F);
    EXPECT_TRUE(services.audio.played.empty());
}

TEST_F(SettingsFlowTest, TapToMoveSwitchedOnMovesTappedBeadsFromThenOnAndAfterARestart) {
    {
        const auto app = Start();
        app->Tap("Rod0Dama1_2");
        EXPECT_EQ(app->SorobanValue(), 0) << "off at first: a tap only clicks";
        app->Tap("SettingButton");
        EXPECT_FALSE(app->Object("TapToMoveSwitch").GetComponent<platform::Toggle>()->isOn());
        app->Tap("TapToMoveSwitch");
        app->Tap("SettingMenuCloseButton");
        app->Tap("Rod0Dama1_2");
        // Beads are numbered from 0, so "_2" is the third: it takes the two before it along, and
        // the rod reads 3.
        EXPECT_EQ(app->SorobanValue(), 3);
    }
    const auto app = Start();
    EXPECT_TRUE(app->Object("TapToMoveSwitch").GetComponent<platform::Toggle>()->isOn());
    app->Tap("Rod1Dama5");
    // The five-bead on rod 1, the tens, is worth 5 x 10.
    EXPECT_EQ(app->SorobanValue(), 50);
    app->Tap("SettingButton");
    app->Tap("TapToMoveSwitch");
    app->Tap("SettingMenuCloseButton");
    // If taps still moved beads, this one would change the 50.
    app->Tap("Rod1Dama5");
    EXPECT_EQ(app->SorobanValue(), 50) << "off again";
}

TEST_F(SettingsFlowTest, TheTenthStartAsksForARatingUntilTheUserAnswers) {
    for (int start = 1; start <= 9; ++start) {
        const auto app = Start();
        // Read after the first frame, since the window would open during the start itself.
        EXPECT_FALSE(app->Object("RatingWindow").GetComponent<PopupWindow>()->IsOpening) << start;
    }
    {
        const auto app = Start();
        EXPECT_TRUE(app->Object("RatingWindow").GetComponent<PopupWindow>()->IsOpening);
        app->runner.RunFor(0.6F);
        EXPECT_EQ(app->Alpha("RatingButtons"), 1.0F);
        app->Tap("RatingRateButton");
        EXPECT_EQ(app->Alpha("RatingBackGround"), 0.0F); // Closed: the desktop has no in-app review.
        EXPECT_NE(std::find(services.log.lines.begin(), services.log.lines.end(),
                            "Request Store Review is not supported"),
                  services.log.lines.end());
    }
    // The eleventh start. The answer given at the tenth is on record, so the question does not
    // come back.
    const auto later = Start();
    EXPECT_FALSE(later->Object("RatingWindow").GetComponent<PopupWindow>()->IsOpening);
    EXPECT_TRUE(later->Object("RateReqData").GetComponent<RateReqData>()->GetRated());
}

TEST_F(SettingsFlowTest, WithoutARatingToAskForTheStartsAreCountedButNothingOpens) {
    const app::AppSceneOptions noStore{.askForRating = false};
    for (int start = 1; start <= 11; ++start) {
        const auto app = Start(noStore);
        app->runner.RunFor(0.6F);
        EXPECT_FALSE(app->Object("RatingWindow").GetComponent<PopupWindow>()->IsOpening) << start;
        EXPECT_EQ(app->Alpha("RatingBackGround"), 0.0F) << start;
    }
    // The record went on as the desktop's does: due from the tenth start, never answered.
    const auto record = ApolicationData::Deserialize<RateReqData::RateManageData>((DataDir() / "RateReq.xml").string());
    // Eleven starts leave the count at 10: it stops once the request is due.
    EXPECT_EQ(record.execcount, 10);
    EXPECT_TRUE(record.ratereq);
    EXPECT_FALSE(record.rated);
    // The same records where the request may be asked open it at once.
    const auto desktop = Start();
    // The request was already due in the record, so this start opens the window without counting
    // up to ten again.
    EXPECT_TRUE(desktop->Object("RatingWindow").GetComponent<PopupWindow>()->IsOpening);
}

} // namespace
