#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>

namespace desktop {

/// Finds font files through fontconfig. Loading fontconfig's configuration takes a good part of a
/// start, so its answer is kept in a small cache file between starts, the system's own Japanese
/// font at the places its packages put it is taken before fontconfig is asked, the lookup runs
/// once per process on a thread of its own, and its result is kept.
class FontLocator {
public:
    /// Where Debian's Japanese fonts put the system's Japanese sans-serif face, in order: the
    /// alternative that every Japanese gothic font package offers (which fontconfig picks as well
    /// with the packages' own configuration), then the smallest such package's own file.
    static constexpr std::array<const char*, 2> SYSTEM_FONTS{
        "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
        "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
    };

    /// Starts the lookup without waiting for it, so that it overlaps other start-up work.
    static void StartLookup();
    /// The file of the installed font that best matches a sans-serif face covering Japanese, or an
    /// empty string when fontconfig knows no font that has Japanese kana. Waits for the lookup.
    static std::string FindJapaneseFont();

    /// The lookup itself: the font named in `cacheFile` while that file is still there and looks like
    /// a usable font, else the first of `systemFonts` that looks like one, else fontconfig's answer;
    /// a font found afresh then replaces the cache (its directories made with mode 0700, the file
    /// 0600). An empty path leaves the cache out.
    static std::string LookUp(const std::filesystem::path& cacheFile,
                              std::span<const char* const> systemFonts = SYSTEM_FONTS);
    /// Another font after `failed` (the path FindJapaneseFont gave) could not be opened: fontconfig's
    /// answer, which replaces the cache, when it is another file that looks like a usable font; else
    /// an empty string, and the cache goes so that the next start asks again.
    static std::string FindAnotherAfter(const std::string& failed);
    /// The lookup of FindAnotherAfter, with the cache in `cacheFile` (empty: none).
    static std::string LookUpAfter(const std::string& failed, const std::filesystem::path& cacheFile);
    /// $XDG_CACHE_HOME/soroban/japanese-font, or ~/.cache/soroban/japanese-font; empty without either.
    static std::filesystem::path CacheFile();

private:
    static std::string AskFontconfig();
};

} // namespace desktop
