/*
 * Runs the app scene without a window at 720 by 1280 and 1280 by 720 and checks that the abacus
 * panel keeps a separate place for each orientation. A Start builds the scene and owns its runner;
 * a test turns it by resizing, drags the panel through the layout menu and compares positions. Two
 * Starts within one test share the fixture's data directory, so the second must find what the
 * first one stored. Landscape defaults are read from the scene's own LayoutSettingMenu, so the
 * expectations follow a change of those values.
 */
#include "AppSceneFixture.h"
#include "abacus/LayoutSettingMenu.h"
#include "abacus/MainWindowLayout.h"
#include "abacus/SorobanArea.h"
#include "platform/GameObject.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using platform::Vector2;

/// The layout menu used in each orientation, across starts of the app.
class LayoutPerOrientationFlowTest : public testing_support::AppSceneFixture {
protected:
    /// A start of the app on a screen of that size.
    struct Start {
        // The scene is built first and resized afterwards, so the size reaches objects that
        // already exist. The step lets the new size take effect before a test reads a position.
        Start(LayoutPerOrientationFlowTest& test, int width, int height) {
            test.StartApp(scene);
            runner.Resize(width, height);
            runner.Step();
        }
        void Turn(int width, int height) {
            runner.Resize(width, height);
            runner.Step();
        }
        // A missed tap fails the test but returns from this helper only, so the caller carries on.
        // The 0.6 seconds give a window time to open or close before the next tap.
        void Tap(const std::string& name) {
            ASSERT_TRUE(runner.Tap(name)) << name;
            runner.RunFor(0.6F);
        }
        SorobanArea& Panel() const { return *scene.Find("SorobanArea")->GetComponent<SorobanArea>(); }
        MainWindowLayout& Window() const {
            return *scene.Find("MainWindowLayout")->GetComponent<MainWindowLayout>();
        }
        // Returned by value, so a test can keep a position and compare with it after the panel has
        // moved.
        Vector2 PanelAt() const { return Panel().GetLayoutPosi().XY(); }
        /// Opens the layout menu, drags the abacus panel by `by` world units with one finger and
        /// closes the menu.
        void MovePanel(Vector2 by) {
            Tap("SettingButton");
            Tap("LayoutMenuButton");
            // The start is kept because every move is worked out from it, not from where the panel
            // has got to; otherwise the steps would add up. With `by` at (-40, 60) the finger
            // stands at offsets (-10, 15), (-20, 30), (-30, 45) and (-40, 60).
            const platform::Vector3 from = Panel().GetLayoutPosi();
            const int finger = runner.PressWorld(from);
            runner.Step();
            for (int step = 1; step <= 4; ++step) {
                const float k = static_cast<float>(step) / 4.0F;
                runner.MoveWorld(finger, {from.x + by.x * k, from.y + by.y * k, from.z});
                runner.Step();
            }
            runner.Release(finger);
            // The release gets frames of its own, apart from the tap that closes the menu.
            runner.Step(2);
            Tap("LayoutCloseButton");
        }

        // Declared before the runner, which is built from it and must be destroyed first.
        platform::Scene scene;
        headless::HeadlessRunner runner{scene};
    };

    std::filesystem::path LayoutFile() const { return DataDir() / "LayoutSetting.xml"; }
};

// Allows half a unit on each axis. Both axes are checked even when the first one is off.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5F);
    EXPECT_NEAR(actual.y, expected.y, 0.5F);
}

TEST_F(LayoutPerOrientationFlowTest, ALayoutStoredInEachOrientationComesBackInItAfterARestart) {
    Vector2 portraitAt;
    Vector2 landscapeAt;
    {
        // The enclosing block destroys this scene and its runner before the second start is built,
        // so the two never exist side by side.
        Start first(*this, 720, 1280);
        const Vector2 built = first.PanelAt();
        first.MovePanel({-40.0F, 60.0F});
        portraitAt = first.PanelAt();
        ExpectNear(portraitAt, {built.x - 40.0F, built.y + 60.0F});
        first.Turn(1280, 720);
        // Measured after the turn, since the landscape drag has to be compared with where
        // landscape puts the panel, not with the portrait place.
        const Vector2 landscapeDefault = first.PanelAt();
        first.MovePanel({-30.0F, -20.0F});
        landscapeAt = first.PanelAt();
        ExpectNear(landscapeAt, {landscapeDefault.x - 30.0F, landscapeDefault.y - 20.0F});
        // The portrait layout was kept as stored while the landscape one was made.
        first.Turn(720, 1280);
        ExpectNear(first.PanelAt(), portraitAt);
    }
    {
        // This start begins in landscape, the opposite of the first, so both stored places are
        // checked: one on starting, the other on turning.
        Start turned(*this, 1280, 720);
        ExpectNear(turned.PanelAt(), landscapeAt);
        turned.Turn(720, 1280);
        ExpectNear(turned.PanelAt(), portraitAt);
    }
}

TEST_F(LayoutPerOrientationFlowTest, TheResetInLandscapeBringsBackTheLandscapeArrangement) {
    Start app(*this, 1280, 720);
    const Vector2 arranged = app.PanelAt();
    app.Tap("SettingButton");
    app.Tap("LayoutMenuButton");
    // Moves and shrinks the panel directly while the menu is open, so the reset has both a
    // position and a scale to bring back.
    app.Panel().PlaceLayout({arranged.x - 100.0F, arranged.y + 50.0F, 0.0F}, {0.5F, 0.5F, 1.0F});
    app.Tap("LayoutSetDefaultButton");
    ExpectNear(app.PanelAt(), arranged);
    const LayoutSettingMenu::Arrangement& landscape =
        app.scene.Find("LayoutSettingMenu")->GetComponent<LayoutSettingMenu>()->LandscapeDefault;
    ExpectNear(app.Panel().GetLayoutScale().XY(), landscape.sorobanScale);
}

TEST_F(LayoutPerOrientationFlowTest,
       ALayoutFileWithoutLandscapeValuesLoadsAsBeforeAndStartsLandscapeFromItsDefault) {
    // A file as the app wrote it before there was a landscape arrangement.
    const std::string stored = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                               "<LayoutSetting xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                               "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
                               "  <windowScale>\n    <x>0.85</x>\n    <y>0.85</y>\n  </windowScale>\n"
                               "  <windowPosi>\n    <x>-12.5</x>\n    <y>300.25</y>\n  </windowPosi>\n"
                               "  <sorobanScale>\n    <x>0.9</x>\n    <y>0.9</y>\n  </sorobanScale>\n"
                               "  <sorobanPosi>\n    <x>10</x>\n    <y>-250</y>\n  </sorobanPosi>\n"
                               "  <windowOnOff>true</windowOnOff>\n"
                               "  <isvaliddata>true</isvaliddata>\n"
                               "</LayoutSetting>\n";
    std::filesystem::create_directories(DataDir());
    // Written before the Start, because the scene loads its layout as it comes up. Binary mode
    // keeps the line ends as they are for the exact comparison below, and the unnamed stream
    // closes the file at the end of this statement.
    std::ofstream(LayoutFile(), std::ios::binary) << stored;

    Start app(*this, 720, 1280);
    ExpectNear(app.PanelAt(), {10.0F, -250.0F});
    ExpectNear(app.Panel().GetLayoutScale().XY(), {0.9F, 0.9F});
    ExpectNear(app.Window().GetLayoutPosi().XY(), {-12.5F, 300.25F});

    app.Turn(1280, 720);
    // The file holds nothing for landscape, so each value checked here has to come from the
    // default, not from the portrait numbers such as (10, -250).
    const LayoutSettingMenu::Arrangement& landscape =
        app.scene.Find("LayoutSettingMenu")->GetComponent<LayoutSettingMenu>()->LandscapeDefault;
    ExpectNear(app.PanelAt(), landscape.sorobanPosi);
    ExpectNear(app.Panel().GetLayoutScale().XY(), landscape.sorobanScale);
    ExpectNear(app.Window().GetLayoutPosi().XY(), landscape.windowPosi);
    EXPECT_EQ(Read(LayoutFile()), stored) << "turning the screen writes nothing";

    // Back in portrait the stored layout is as it was, scale included.
    app.Turn(720, 1280);
    ExpectNear(app.PanelAt(), {10.0F, -250.0F});
    ExpectNear(app.Panel().GetLayoutScale().XY(), {0.9F, 0.9F});
}

} // namespace
