#include "app/QuestionWindowScene.h"

#include "abacus/MainWindowLayout.h"
#include "abacus/QuestionWindowDuringTest.h"
#include "app/SceneWidgets.h"
#include "app/TestKinds.h"
#include "app/TestRunScene.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/DivQuestionWindow.h"
#include "questions/MultiQuestionsWindow.h"
#include "questions/TestRun.h"

#include <array>

namespace app {
namespace {

using platform::GameObject;

// The face of the window shows where the questions will appear when no test runs: the colour of
// the test screens' window, with its name while the layout menu is open.
constexpr platform::Color32 FACE_COLOR{28, 64, 52, 255};
constexpr platform::Color32 FACE_INK{196, 214, 204, 255};
// The name sits in the face's top band (the face is about 774 high), where a running test shows its
// header row: the ready count-down in the middle of the face never meets it.
constexpr float CAPTION_Y = 330.0F;

} // namespace

GameObject& BuildQuestionWindow(platform::Scene& scene) {
    GameObject& window = Panel(scene, "MainWindowLayout", nullptr, {}, {});
    auto& face = window.AddComponent<platform::Image>();
    face.SetSprite(platform::Sprite::RoundedRect);
    face.SetColor(FACE_COLOR.ToColor());
    platform::Text& caption = Caption(scene, "MainWindowLayoutCaption", &window, {0.0F, CAPTION_Y, 0.0F},
                                      {600.0F, 60.0F}, 30.0F, FACE_INK, "問題ウィンドウ", "Question window");
    // Hidden but for the layout menu, which shows it: elsewhere the face lies under the test menu
    // or behind a test's count-down, where the name means nothing.
    auto& captionGroup = caption.gameObject().AddComponent<platform::UIGroup>();
    captionGroup.SetAlpha(0.0F);
    captionGroup.blocksRaycasts = false;
    return window;
}

void PutRunsInQuestionWindow(GameObject& window, const TestRunObjects& runs) {
    const TestRun* first = runs.addSubRun;
    const auto* area = first != nullptr && first->QuestionWindow != nullptr
                           ? first->QuestionWindow->GetComponent<platform::UIRect>()
                           : nullptr;
    if (area != nullptr) {
        const auto corners = area->GetWorldCorners();
        window.transform().SetPosition((corners[0] + corners[2]) * 0.5F);
        window.GetComponent<platform::UIRect>()->SetSize(
            {corners[2].x - corners[0].x, corners[2].y - corners[0].y});
    }
    auto& duringTest = window.AddComponent<QuestionWindowDuringTest>();
    for (TestRun* run : runs.byKind()) {
        if (run == nullptr) {
            continue;
        }
        platform::Transform& screen = run->gameObject().transform();
        const platform::Vector3 at = screen.position();
        screen.SetParent(&window.transform());
        screen.SetPosition(at);
        run->onOpenedRunEvent().AddListener([&duringTest] { duringTest.OnTestOpened(); });
        run->onClosedRunEvent().AddListener([&duringTest] { duringTest.OnTestClosed(); });
    }
}

MainWindowLayout& PlaceQuestionWindow(GameObject& window, GameObject& rateReqData, GameObject* ratingWindow) {
    auto& layout = window.AddComponent<MainWindowLayout>();
    layout.RateReqData = &rateReqData;
    layout.RatingWindow = ratingWindow;
    return layout;
}

} // namespace app
