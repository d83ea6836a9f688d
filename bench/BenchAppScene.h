#pragma once

#include "app/AppScene.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "storage/ApolicationData.h"
#include "support/TemporaryDirectory.h"

namespace bench_support {

/// Fake device services with the app's records in a fresh temporary directory, removed afterwards.
/// One instance serves every scene a benchmark builds, so that they all log to the same place.
class BenchServices {
public:
    BenchServices() {
        services.device.applicationDataPath = _directory.path();
        ApolicationData::ResetBasePathForTesting();
    }
    ~BenchServices() { ApolicationData::ResetBasePathForTesting(); }
    BenchServices(const BenchServices&) = delete;
    BenchServices& operator=(const BenchServices&) = delete;

    platform::FakeServices services;

private:
    testing_support::TemporaryDirectory _directory{"soroban-bench"};
};

/// The whole app scene on a 720x1280 screen, started and stepped past its first frames.
struct BenchAppScene {
    BenchAppScene() {
        app::BuildAppScene(scene);
        runner.Step(2);
    }
    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
};

} // namespace bench_support
