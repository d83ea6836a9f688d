#pragma once

#include <string>

namespace platform {

/// A sound clip known to the audio output by its id; the name is for logs and tests.
struct AudioClip {
    int id = -1;
    std::string name;
};

} // namespace platform
