#pragma once

namespace platform {
class Scene;
}

namespace web {

class WebApp;
class WebFileSystem;

/// What the page's tests may read of the running app (window.sorobanTest in js/pre.js): the
/// abacus's value, where objects are on the page, frame counts and times, saves. Nothing in it
/// changes the app.
struct TestHookView {
    const platform::Scene* scene = nullptr;
    const WebApp* app = nullptr;
    const WebFileSystem* files = nullptr;
};

/// Makes the view readable through the exported soroban_test_* functions, for the life of the page.
void InstallTestHook(const TestHookView& view);

} // namespace web
