#pragma once

#include <string>

namespace desktop {

/// Finds font files through fontconfig. Loading fontconfig's configuration takes a good part of a
/// start, so the lookup runs once per process, on a thread of its own, and its result is kept.
class FontLocator {
public:
    /// Starts the lookup without waiting for it, so that it overlaps other start-up work.
    static void StartLookup();
    /// The file of the installed font that best matches a sans-serif face covering Japanese, or an
    /// empty string when fontconfig knows no font that has Japanese kana. Waits for the lookup.
    static std::string FindJapaneseFont();

private:
    static std::string LookUp();
};

} // namespace desktop
