#include "frontend/desktop/FontconfigLibrary.h"

#include "frontend/desktop/SharedLibrary.h"
#include "platform/Services.h"

#include <string>

namespace desktop {
namespace {

struct Loaded {
    SharedLibrary library{"libfontconfig.so.1"};
    FontconfigLibrary functions;
    bool complete = false;

    Loaded() {
        FontconfigLibrary& f = functions;
        f.InitLoadConfigAndFonts =
            library.Find<decltype(f.InitLoadConfigAndFonts)>("FcInitLoadConfigAndFonts");
        f.ConfigDestroy = library.Find<decltype(f.ConfigDestroy)>("FcConfigDestroy");
        f.NameParse = library.Find<decltype(f.NameParse)>("FcNameParse");
        f.ConfigSubstitute = library.Find<decltype(f.ConfigSubstitute)>("FcConfigSubstitute");
        f.DefaultSubstitute = library.Find<decltype(f.DefaultSubstitute)>("FcDefaultSubstitute");
        f.FontMatch = library.Find<decltype(f.FontMatch)>("FcFontMatch");
        f.PatternGetCharSet = library.Find<decltype(f.PatternGetCharSet)>("FcPatternGetCharSet");
        f.PatternGetString = library.Find<decltype(f.PatternGetString)>("FcPatternGetString");
        f.CharSetHasChar = library.Find<decltype(f.CharSetHasChar)>("FcCharSetHasChar");
        f.PatternDestroy = library.Find<decltype(f.PatternDestroy)>("FcPatternDestroy");
        complete = library.error().empty();
        if (!complete) {
            platform::Log("text: fontconfig cannot be loaded (" + library.error() + ")");
        }
    }
};

} // namespace

const FontconfigLibrary* FontconfigLibrary::Get() {
    static const Loaded loaded;
    return loaded.complete ? &loaded.functions : nullptr;
}

} // namespace desktop
