/*
 * Binds the fontconfig functions the font lookup needs at run time, by name, and hands them out as
 * one table, or null when the table is not complete. Callers therefore test a single pointer
 * instead of each function.
 */
#include "frontend/desktop/FontconfigLibrary.h"

#include "frontend/desktop/SharedLibrary.h"
#include "platform/Services.h"

#include <string>

namespace desktop {

const FontconfigLibrary* FontconfigLibrary::Get() {
    static const LoadedFunctions<FontconfigLibrary> loaded(
        "libfontconfig.so.1", [](SharedLibrary& library, FontconfigLibrary& f) {
            library.Find(f.InitLoadConfigAndFonts, "FcInitLoadConfigAndFonts");
            library.Find(f.ConfigDestroy, "FcConfigDestroy");
            library.Find(f.NameParse, "FcNameParse");
            library.Find(f.ConfigSubstitute, "FcConfigSubstitute");
            library.Find(f.DefaultSubstitute, "FcDefaultSubstitute");
            library.Find(f.FontMatch, "FcFontMatch");
            library.Find(f.PatternGetCharSet, "FcPatternGetCharSet");
            library.Find(f.PatternGetString, "FcPatternGetString");
            library.Find(f.CharSetHasChar, "FcCharSetHasChar");
            library.Find(f.PatternDestroy, "FcPatternDestroy");
            if (!library.error().empty()) {
                platform::Log("text: fontconfig cannot be loaded (" + library.error() + ")");
            }
        });
    // The static is initialised once, even when threads call together, so the outcome holds for
    // the whole process: a failed load is not tried again.
    return loaded.complete ? &loaded.functions : nullptr;
}

} // namespace desktop
