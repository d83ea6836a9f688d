#pragma once

#include "frontend/headless/HeadlessRunner.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"

#include <gtest/gtest.h>

namespace testing_support {

/// A fresh scene with fakes for every device service and a headless runner on a 720x1280 screen,
/// whose camera shows world units one to one with pixels, centred on the world origin.
class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() { scene.camera().AimAtReferenceScreen(); }

    platform::FakeServices services;
    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
};

} // namespace testing_support
