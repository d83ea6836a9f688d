#pragma once

#include <string>

namespace desktop {

/// A cheap look at a font file before it is believed: a regular file (links followed, as installed
/// fonts often are links) that starts as a TrueType or OpenType font or collection does, whose table
/// directory lies inside the file and names a character map. A path that a damaged or forged cache
/// gives fails here instead of leaving every text undrawn. Never waits on a pipe or a device.
class FontFileCheck {
public:
    static bool LooksUsable(const std::string& path);
};

} // namespace desktop
