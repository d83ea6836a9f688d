/*
 * Bundles the fakes with the scope that installs their addresses, so one object sets up a test's
 * services.
 */
#pragma once

#include "platform/fakes/FakeAudioOutput.h"
#include "platform/fakes/FakeClock.h"
#include "platform/fakes/FakeDevice.h"
#include "platform/fakes/FakeLog.h"
#include "platform/fakes/FakeRandom.h"
#include "platform/fakes/FakeReviewService.h"

namespace platform {

/// A full set of fakes, installed for the object's lifetime.
struct FakeServices {
    FakeDevice device;
    FakeLog log;
    FakeClock clock;
    FakeRandom random;
    FakeAudioOutput audio;
    FakeReviewService review;
    // Declared last because members are built in order and destroyed in reverse: the fakes outlive
    // the installation that points at them.
    ScopedServices installed{Services{.device = &device,
                                      .log = &log,
                                      .clock = &clock,
                                      .random = &random,
                                      .audio = &audio,
                                      .review = &review}};
};

} // namespace platform
