#include "frontend/desktop/FontLocator.h"

#include <fontconfig/fontconfig.h>
#include <future>
#include <mutex>

namespace desktop {
namespace {

std::once_flag started;
std::shared_future<std::string> lookup;

} // namespace

void FontLocator::StartLookup() {
    std::call_once(started, [] { lookup = std::async(std::launch::async, &FontLocator::LookUp).share(); });
}

std::string FontLocator::FindJapaneseFont() {
    StartLookup();
    return lookup.get();
}

std::string FontLocator::LookUp() {
    // A configuration of our own, released below, rather than fontconfig's process-wide one.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return {};
    }
    std::string path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja"));
    if (pattern == nullptr) {
        FcConfigDestroy(config);
        return {};
    }
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        FcCharSet* charset = nullptr;
        // The best match may still be a Latin-only font when nothing Japanese is installed.
        const bool hasKana = FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
                             FcCharSetHasChar(charset, 0x3042) == FcTrue &&
                             FcCharSetHasChar(charset, 0x6F22) == FcTrue;
        if (hasKana && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            path = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

} // namespace desktop
