/*
 * Checks that web::KeyOfName turns the browser's key names into platform keys, and gives an empty
 * optional for other names and for shortcuts.
 */
#include "frontend/web/PageKeys.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace {

using platform::Key;

TEST(PageKeys, TheBrowsersNamesOfTheKeysTheAppUsesMapAndShortcutsAndOtherKeysDoNot) {
    struct Case {
        std::string_view name;
        bool shortcut;
        std::optional<Key> expected;
    };
    // "7" stands here twice, so the shortcut flag alone decides its result. "77" and "Enter " show
    // that a name must match whole, not by its beginning.
    const Case cases[] = {
        {"0", false, Key::Digit0},
        {"7", false, Key::Digit7},
        {"Backspace", false, Key::Backspace},
        {"Delete", false, Key::Delete},
        {"Escape", false, Key::Escape},
        {"Enter", false, Key::Enter},
        {" ", false, Key::Space},
        {"ArrowLeft", false, Key::Left},
        {"ArrowRight", false, Key::Right},
        {"7", true, std::nullopt},
        {"ArrowUp", false, std::nullopt},
        {"a", false, std::nullopt},
        {"", false, std::nullopt},
        {"77", false, std::nullopt},
        {"Enter ", false, std::nullopt},
    };
    for (const Case& c : cases) {
        // The quotes keep an empty or blank name readable in a failure message.
        EXPECT_EQ(web::KeyOfName(c.name, c.shortcut), c.expected) << "\"" << c.name << "\" " << c.shortcut;
    }
}

} // namespace
