#include "app/KeysScene.h"

#include "app/KeyRouter.h"
#include "grading/SelectGrade.h"
#include "grading/TestKindNames.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "questions/AnswerArea.h"
#include "ui/PopupWindow.h"

#include <string>
#include <vector>

namespace app {
namespace {

using platform::GameObject;
using platform::Key;

/// The keypads: the test kinds' and the flash practice's.
constexpr const char* KEYPAD_PREFIXES[] = {"Multi", "Div", "Flash", "Reading", "Anzan"};
/// The keypad key of each digit: keys 0-8 hold 7 8 9 / 4 5 6 / 1 2 3, key 10 holds 0.
constexpr int KEY_OF_DIGIT[10] = {10, 6, 7, 8, 3, 4, 5, 0, 1, 2};
constexpr int CLEAR_KEY = 9;
constexpr int DELETE_KEY = 11;

/// The advert's close button, made after the router: the advert is drawn over everything, so its
/// network is made last.
constexpr const char* ADVERT_CLOSE_BUTTON = "AdClose";
/// The close buttons Escape presses after the advert's, topmost first: the pop-ups cover
/// everything, the settings' menus cover the settings window.
constexpr const char* CLOSE_BUTTONS[] = {
    "QuitTestCloseButton",     "RatingLaterButton",           "RewardNoticeCloseButton",
    "AddSubResultCloseButton", "MultiResultCloseButton",      "DivResultCloseButton",
    "LayoutCloseButton",       "ColorSettingMenuCloseButton", "SoundSettingMenuCloseButton",
    "SettingMenuCloseButton",  "NotebookCloseButton",         "ProgressCloseButton",
    "PracticeCloseButton",
};

void Click(GameObject& object) {
    if (auto* button = object.GetComponent<platform::Button>()) {
        button->Submit();
    }
}

/// The pop-ups, whose buttons take no tap while they open or close.
constexpr const char* POPUPS[] = {"QuitTestWindow",     "RatingWindow",      "RewardNoticeWindow",
                                  "AddSubResultWindow", "MultiResultWindow", "DivResultWindow"};

/// Keys wait for a pop-up that opens or closes: its background lets taps through to what lies under
/// it until it is fully shown, and a key meant for the pop-up must not land there instead.
void HoldWhilePopupsMove(platform::Scene& scene, KeyRouter& router) {
    std::vector<PopupWindow*> popups;
    for (const char* name : POPUPS) {
        if (GameObject* object = scene.Find(name)) {
            if (auto* popup = object->GetComponent<PopupWindow>()) {
                popups.push_back(popup);
            }
        }
    }
    router.HoldWhile([popups] {
        for (const PopupWindow* popup : popups) {
            if (popup->IsOpening || popup->IsClosing) {
                return true;
            }
        }
        return false;
    });
}

void BindKeypads(platform::Scene& scene, KeyRouter& router) {
    for (const std::string prefix : KEYPAD_PREFIXES) {
        const auto key = [&](int index) {
            return scene.Find(prefix + "Key" + std::to_string(index));
        };
        for (int digit = 0; digit <= 9; ++digit) {
            router.BindButton(platform::DigitKey(digit), key(KEY_OF_DIGIT[digit]));
        }
        router.BindButton(Key::Backspace, key(DELETE_KEY));
        router.BindButton(Key::Delete, key(CLEAR_KEY));
    }
}

void BindAnswerAreas(platform::Scene& scene, KeyRouter& router) {
    for (const TestKindName& kind : TEST_KIND_NAMES) {
        const std::string prefix = kind.prefix;
        GameObject* area = scene.Find(prefix + "AnswerArea");
        if (area == nullptr || area->GetComponent<AnswerArea>() == nullptr) {
            continue;
        }
        for (const Key key : {Key::Enter, Key::Space}) {
            router.Bind(
                key, [area] { return area; },
                [](GameObject& object) { object.GetComponent<AnswerArea>()->HandIn(); });
        }
    }
}

/// The arrows move the choice along the grade buttons as they read, 10th on the left to 1st on the
/// right: a tap on the grade beside the chosen one.
void BindGradeArrows(platform::Scene& scene, KeyRouter& router) {
    for (const TestKindName& kind : TEST_KIND_NAMES) {
        const std::string prefix = kind.prefix;
        GameObject* holder = scene.Find(prefix + "SelectGrade");
        auto* select = platform::ComponentOf<SelectGrade>(holder);
        if (select == nullptr) {
            continue;
        }
        struct Arrow {
            Key key;
            /// Grades the arrow moves the choice by.
            int step;
        };
        for (const Arrow arrow : {Arrow{Key::Left, 1}, Arrow{Key::Right, -1}}) {
            const int step = arrow.step;
            router.Bind(
                arrow.key,
                [select, step]() -> GameObject* {
                    const int grade = select->selectedGrade() + step;
                    if (grade < 1 || grade > SelectGrade::GRADE_COUNT) {
                        return nullptr;
                    }
                    return select->GradeButton[static_cast<std::size_t>(grade - 1)];
                },
                Click);
        }
        router.BindButton(Key::Enter, scene.Find(prefix + "StartButton"));
    }
}

} // namespace

void BuildKeys(platform::Scene& scene) {
    auto& router = scene.CreateObject("KeyRouter").AddComponent<KeyRouter>();
    HoldWhilePopupsMove(scene, router);
    // Escape closes what is open before it clears the keypad beneath.
    router.Bind(
        Key::Escape, [&scene] { return scene.Find(ADVERT_CLOSE_BUTTON); }, Click);
    for (const char* name : CLOSE_BUTTONS) {
        router.BindButton(Key::Escape, scene.Find(name));
    }
    BindKeypads(scene, router);
    for (const std::string prefix : KEYPAD_PREFIXES) {
        router.BindButton(Key::Escape, scene.Find(prefix + "Key" + std::to_string(CLEAR_KEY)));
    }
    // Enter answers the quit pop-up with its own button, which it covers the answer area with.
    router.BindButton(Key::Enter, scene.Find("QuitTestConfirmButton"));
    // Enter goes on to a practice round's next question, whose feedback covers the answer area.
    router.BindButton(Key::Enter, scene.Find("NotebookNextButton"));
    BindAnswerAreas(scene, router);
    // The practice's keypads hand their numbers in with their enter keys, a number set on the
    // abacus goes in with its hand-in button, and the practice's settings start a run.
    for (const char* name : {"FlashKeyEnter", "ReadingKeyEnter", "AnzanKeyEnter", "ReadingHandIn",
                             "CarryHandIn", "CarryNextButton", "FlashStartButton", "ReadingStartButton",
                             "AnzanStartButton", "CarryStartButton"}) {
        router.BindButton(Key::Enter, scene.Find(name));
    }
    BindGradeArrows(scene, router);
}

} // namespace app
