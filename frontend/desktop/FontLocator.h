#pragma once

#include <string>

namespace desktop {

/// Finds font files through fontconfig.
class FontLocator {
public:
    /// The file of the installed font that best matches a sans-serif face covering Japanese, or an
    /// empty string when fontconfig knows no font that has Japanese kana.
    static std::string FindJapaneseFont();
};

} // namespace desktop
