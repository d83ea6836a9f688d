#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace headless {

class HeadlessRunner;

/// One scripted input on the way to a screen.
struct ScreenStep {
    enum class Action {
        Tap,        ///< Taps `object`, then lets the menus' fades and folds end.
        Wait,       ///< Runs `seconds` of frames.
        Answer,     ///< Answers every question left in the run of kind `object` ("AddSub", "Multi",
                    ///< "Div"): right, except those whose bit (1 << index) is set in `value`.
        Type,       ///< Types the digits of `value` on the keypad of kind `object`.
        UseUpQuota, ///< Counts tests until the day's quota is used up.
        OpenRating, ///< Opens the rating pop-up, as a start that finds the request due does.
        GiveStars,  ///< Gives add/subtract grade 10 `value` stars, as tests taken before would have.
        /// Types the total of the flash run just shown and hands it in.
        FlashAnswer,
        /// Sets every number left in a bead-setting round on the abacus and hands it in: right,
        /// except those whose bit (1 << index) is set in `value`.
        ReadingAnswers,
        /// Sets the carrying practice's column total on the abacus, one more when `value` is not 0,
        /// and hands it in.
        CarryAnswer,
        PastTests,  ///< Fills the test history with tests and a practice round of the last 30 days.
    };

    Action action = Action::Wait;
    std::string object;
    float seconds = 0.0F;
    int value = 0;

    static ScreenStep Tap(std::string object) { return Make(Action::Tap, std::move(object), 0.0F, 0); }
    static ScreenStep Wait(float seconds) { return Make(Action::Wait, {}, seconds, 0); }
    static ScreenStep Make(Action action, std::string object, float seconds, int value) {
        ScreenStep step;
        step.action = action;
        step.object = std::move(object);
        step.seconds = seconds;
        step.value = value;
        return step;
    }
};

/// A named screen of the app and the steps that bring a freshly started app scene to it.
struct ScreenScript {
    std::string_view name;
    std::vector<ScreenStep> steps;
    /// An object the screen shows; how a test tells that the steps arrived.
    std::string_view shows;

    /// Frames after a tap: long enough for the menus' fades and folds to end.
    static constexpr int TAP_SETTLE_FRAMES = 45;

    /// Every screen, in the order a user meets them.
    static std::span<const ScreenScript> All();
    /// The screen of that name; null when there is none.
    static const ScreenScript* Find(std::string_view name);
    /// The screens' names separated by `|`, for a usage line.
    static std::string Names();

    /// Runs the steps on a scene the runner steps (started on the first frame if it was not). On
    /// failure stops and says why in `error`.
    static bool Run(HeadlessRunner& runner, std::span<const ScreenStep> steps, std::string& error);
};

} // namespace headless
