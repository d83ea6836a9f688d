/*
 * Lays out the progress page and connects it to the test menu. The building functions create the
 * grade cells, stars, bars and labels and store pointers to them in the page's ProgressWindow,
 * which also receives its sources, the grade data and the test history. The page and the menu take
 * turns: the menu's entry closes the menu and opens the page, and "Back" does the reverse. The
 * records for a download are read only when its button is clicked.
 */
#include "app/ProgressScene.h"

#include "app/LearningRecordsScene.h"
#include "app/MenuPalette.h"
#include "app/MenuScene.h"
#include "app/SceneWidgets.h"
#include "app/TestKinds.h"
#include "grading/GradeData.h"
#include "grading/ProgressChart.h"
#include "grading/ProgressWindow.h"
#include "grading/RecordsCsv.h"
#include "grading/RecordsExport.h"
#include "grading/TestKindNames.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "storage/ApolicationData.h"
#include "storage/RecordError.h"
#include "storage/SelectMenuWindow.h"
#include "ui/LocalityController.h"

#include <string>

namespace app {
namespace {

using platform::GameObject;
using platform::Sprite;
using platform::Vector2;
using platform::Vector3;

constexpr float TITLE_Y = 340.0F;

// Each kind: its name, then its grades from 10th on the left to 1st on the right, stars below.
constexpr float KIND_Y = 284.0F;
// A kind's block reaches 40 + 30 + 8 = 78 below its name's centre, and the next name's box starts
// at 104 - 16 = 88, which leaves 10 between them. A third kind ends at 284 - 208 - 78 = -2, just
// above the chart's title; a fourth would run into it.
constexpr float KIND_PITCH = 104.0F;
constexpr float CELL_DROP = 40.0F;
// Ten cells take 9 * 64 + 58 = 634, just inside the 640 of the name above them.
constexpr float CELL_PITCH = 64.0F;
constexpr Vector2 CELL_SIZE{58.0F, 40.0F};
constexpr float STAR_DROP = 30.0F;
// Three stars take 2 * 17 + 16 = 50, so they stay within the width of their cell.
constexpr float STAR_PITCH = 17.0F;
constexpr Vector2 STAR_SIZE{16.0F, 16.0F};

// The chart of the last 30 days, today on the right.
constexpr float CHART_TITLE_Y = -26.0F;
constexpr float BAR_BASELINE = -200.0F;
// A full bar ends at -200 + 130 = -70, right below the peak label, whose box runs from -69 to -43
// under the chart's title. A greater height needs both moved.
constexpr float BAR_MAX_HEIGHT = 130.0F;
constexpr float BAR_PITCH = 20.0F;
constexpr float BAR_WIDTH = 14.0F;
constexpr platform::Color32 BAR_COLOR = MENU_ACCENT;
constexpr platform::Color32 AXIS_COLOR = DARK_WOOD;
constexpr float DAY_LABEL_Y = -218.0F;
constexpr float STREAK_Y = -256.0F;
constexpr float BUTTONS_Y = -320.0F;
constexpr Vector2 BUTTON_SIZE{260.0F, 66.0F};
constexpr float BUTTONS_X = 150.0F;

// The test menu's entry to the page: right of its start button (local to the menu).
constexpr Vector3 MENU_ENTRY_AT{242.0F, -320.0F, 0.0F};
constexpr Vector2 MENU_ENTRY_SIZE{196.0F, 66.0F};

// Fills window.GradeCells, indexed by kind and then by grade - 1, so grade 1 is at index 0
// although it stands furthest right.
void BuildGrades(platform::Scene& scene, GameObject& page, ProgressWindow& window) {
    for (int kind = 0; kind < TEST_KIND_COUNT; ++kind) {
        const float y = KIND_Y - KIND_PITCH * static_cast<float>(kind);
        const std::string prefix = std::string("Progress") + TEST_KIND_NAMES[kind].prefix;
        Caption(scene, prefix + "Name", &page, {0.0F, y, 0.0F}, {640.0F, 32.0F}, 24.0F, MENU_INK,
                TEST_KIND_NAMES[kind].japanese, TEST_KIND_NAMES[kind].english);
        for (int grade = 1; grade <= 10; ++grade) {
            // Grade 1 lands at 4.5 * 64 = 288 and grade 10 at -4.5 * 64 = -288, which centres the
            // row on the page.
            const float x = (4.5F - static_cast<float>(grade - 1)) * CELL_PITCH;
            const std::string name = prefix + "Grade" + std::to_string(grade);
            ProgressWindow::GradeCell& cell =
                window.GradeCells[static_cast<std::size_t>(kind)][static_cast<std::size_t>(grade - 1)];
            cell.face = &Decoration(scene, name, &page, {x, y - CELL_DROP, 0.0F}, CELL_SIZE,
                                    Sprite::RoundedRect, MENU_BUTTON);
            // The number is a child of the face, so it needs no offset and goes where the face
            // goes. The stars below are children of the page and need the full position.
            cell.number =
                &Label(scene, name + "Number", cell.face, {}, CELL_SIZE, 22.0F, MENU_INK).gameObject();
            cell.number->GetComponent<platform::Text>()->SetText(std::to_string(grade));
            // Star 0 is the left one and star 2 the right one; all start in the empty colour.
            for (int i = 0; i < 3; ++i) {
                const Vector3 at{x + STAR_PITCH * static_cast<float>(i - 1), y - CELL_DROP - STAR_DROP, 0.0F};
                cell.stars[static_cast<std::size_t>(i)] = &Decoration(
                    scene, name + "Star" + std::to_string(i), &page, at, STAR_SIZE, Sprite::Star, STAR_EMPTY);
            }
        }
    }
}

void BuildChart(platform::Scene& scene, GameObject& page, ProgressWindow& window) {
    Caption(scene, "ProgressChartTitle", &page, {0.0F, CHART_TITLE_Y, 0.0F}, {640.0F, 32.0F}, 24.0F, MENU_INK,
            "この30日のテスト", "Tests in the last 30 days");
    // With 30 days the chart is 30 * 20 = 600 wide; the axis and the labels at both ends take
    // their places from this span.
    const float span = BAR_PITCH * static_cast<float>(ProgressChart::DAYS);
    // The axis is 2 high and centred 1 below the baseline, so its upper edge is where the bars
    // stand.
    Decoration(scene, "ProgressChartAxis", &page, {0.0F, BAR_BASELINE - 1.0F, 0.0F}, {span + 8.0F, 2.0F},
               Sprite::Rect, AXIS_COLOR);
    for (int day = 0; day < ProgressChart::DAYS; ++day) {
        // Day 0 lands at -14.5 * 20 = -290 and day 29 at 290.
        const float x =
            (static_cast<float>(day) - static_cast<float>(ProgressChart::DAYS - 1) * 0.5F) * BAR_PITCH;
        // The bars start with no height and are added from the oldest day to today, so the index
        // in Bars is the day's place in the chart. The window gets the baseline and the full
        // height along with them.
        window.Bars.push_back(&Decoration(scene, "ProgressBar" + std::to_string(day), &page,
                                          {x, BAR_BASELINE, 0.0F}, {BAR_WIDTH, 0.0F}, Sprite::Rect,
                                          BAR_COLOR));
    }
    window.BarBaseline = BAR_BASELINE;
    window.BarMaxHeight = BAR_MAX_HEIGHT;
    window.PeakText = &Label(scene, "ProgressPeakText", &page,
                             {-span * 0.5F + 60.0F, BAR_BASELINE + BAR_MAX_HEIGHT + 14.0F, 0.0F},
                             {120.0F, 26.0F}, 18.0F, MENU_INK)
                           .gameObject();
    // The label's centre lies half its width inside the chart's end, so with left alignment its
    // text starts at the chart's left edge, -300. The label for today mirrors this on the right.
    platform::Text& ago =
        Caption(scene, "ProgressChartFrom", &page, {-span * 0.5F + 80.0F, DAY_LABEL_Y, 0.0F}, {160.0F, 26.0F},
                18.0F, MENU_INK, "30日前", "30 days ago");
    ago.SetAlignment(platform::TextAlignment::Left);
    platform::Text& today =
        Caption(scene, "ProgressChartToday", &page, {span * 0.5F - 80.0F, DAY_LABEL_Y, 0.0F}, {160.0F, 26.0F},
                18.0F, MENU_INK, "今日", "today");
    today.SetAlignment(platform::TextAlignment::Right);
    window.StreakText =
        &Label(scene, "ProgressStreakText", &page, {0.0F, STREAK_Y, 0.0F}, {640.0F, 34.0F}, 24.0F, MENU_INK)
             .gameObject();
}

} // namespace

/// The records of the data directory as CSV, in the page's language, handed to `offer`; a record that
/// cannot be read is one line in the log and no download.
void OfferRecords(const ProgressWindow& window, const std::function<void(const std::string&)>& offer) {
    try {
        // The records are read and converted before `offer` is called, so a record that fails
        // leaves `offer` uncalled. Only RecordError is caught here; other exceptions go on to the
        // caller.
        offer(RecordsCsv(RecordsExport::Read(ApolicationData::InitRootDirectory()),
                         LocalityController::IsJapaneseFor(window)));
    } catch (const RecordError& error) {
        platform::Log(std::string("ProgressWindow: no CSV of the records: ") + error.what());
    }
}

void BuildProgress(platform::Scene& scene, const MenuObjects& menus, const LearningRecords& records,
                   const std::function<void(const std::string& csv)>& offerDownload) {
    auto* selectMenu = platform::ComponentOf<SelectMenuWindow>(menus.selectMenu);
    GameObject& page = Panel(scene, "ProgressWindow", nullptr, {0.0F, TEST_MENU_Y, 0.0F}, TEST_MENU_SIZE);
    auto& window = page.AddComponent<ProgressWindow>();
    // The grade data is looked up by name once, while the page is built, so its object has to be
    // in the scene by then.
    GameObject* grades = scene.Find("GradeData");
    window.Grades = platform::ComponentOf<GradeData>(grades);
    window.History = records.history;
    FramedPaper(scene, "Progress", page, TEST_MENU_SIZE);
    Caption(scene, "ProgressTitle", &page, {0.0F, TITLE_Y, 0.0F}, {640.0F, 44.0F}, 32.0F, MENU_INK, "きろく",
            "Progress");
    BuildGrades(scene, page, window);
    BuildChart(scene, page, window);

    // With a download the two buttons share the row; without, "Back" sits in its middle.
    const float closeX = offerDownload ? -BUTTONS_X : 0.0F;
    platform::Button& close =
        CaptionButton(scene, "ProgressCloseButton", &page, {closeX, BUTTONS_Y, 0.0F}, BUTTON_SIZE,
                      MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 30.0F, "もどる", "Back");
    // `selectMenu` may be null, in which case "Back" just closes the page.
    close.onClick.AddListener([&window, selectMenu] {
        window.CloseWindow();
        if (selectMenu != nullptr) {
            selectMenu->OpenWindow();
        }
    });
    // An empty function, the default argument, means that no download button is made.
    if (offerDownload) {
        platform::Button& download =
            CaptionButton(scene, "ProgressDownloadButton", &page, {BUTTONS_X, BUTTONS_Y, 0.0F}, BUTTON_SIZE,
                          MENU_ACCENT, MENU_LIGHT_INK, 28.0F, "CSVで保存", "Save as CSV");
        // The listener copies `offerDownload`, since the parameter is a reference and its default
        // is a temporary that is gone after the call. `window` is held by reference and has to
        // live as long as the button.
        download.onClick.AddListener([&window, offerDownload] { OfferRecords(window, offerDownload); });
    }
    // Without a menu object the page is still built, but nothing here opens it.
    if (menus.selectMenu != nullptr) {
        platform::Button& entry =
            CaptionButton(scene, "ProgressButton", menus.selectMenu, MENU_ENTRY_AT, MENU_ENTRY_SIZE,
                          MENU_BUTTON, MENU_INK, 24.0F, "きろく", "Progress");
        // The menu closes before the page opens, as both cover the same area. If the menu object
        // has no SelectMenuWindow, the page opens all the same.
        entry.onClick.AddListener([&window, selectMenu] {
            if (selectMenu != nullptr) {
                selectMenu->CloseWindow();
            }
            window.OpenWindow();
        });
    }
}

} // namespace app
