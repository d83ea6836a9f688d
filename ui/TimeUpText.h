#pragma once

/// What a question whose time ran out shows in place of its answer, in the app's language: the
/// answer box during the time-out pause and the question's row in the results say the same.
constexpr const char* TimeUpText(bool japanese) {
    return japanese ? "時間切れ" : "Time is up!";
}
