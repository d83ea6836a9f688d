#pragma once

#include <fontconfig/fontconfig.h>

namespace desktop {

/// The fontconfig functions the font lookup calls, from the library loaded on the lookup's first
/// call: a start that finds its font in the lookup's own cache never loads it.
struct FontconfigLibrary {
    decltype(&::FcInitLoadConfigAndFonts) InitLoadConfigAndFonts = nullptr;
    decltype(&::FcConfigDestroy) ConfigDestroy = nullptr;
    decltype(&::FcNameParse) NameParse = nullptr;
    decltype(&::FcConfigSubstitute) ConfigSubstitute = nullptr;
    decltype(&::FcDefaultSubstitute) DefaultSubstitute = nullptr;
    decltype(&::FcFontMatch) FontMatch = nullptr;
    decltype(&::FcPatternGetCharSet) PatternGetCharSet = nullptr;
    decltype(&::FcPatternGetString) PatternGetString = nullptr;
    decltype(&::FcCharSetHasChar) CharSetHasChar = nullptr;
    decltype(&::FcPatternDestroy) PatternDestroy = nullptr;

    /// The library, loaded by the first call from any thread; null when it or a function of it is
    /// missing.
    static const FontconfigLibrary* Get();
};

} // namespace desktop
