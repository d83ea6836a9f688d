/*
 * Loads SDL2_ttf at run time and fills a table of its functions by name, once per process. Get and
 * LoadError both go through Load, so whichever is called first does the loading and the other
 * reads the same result.
 */
#include "frontend/desktop/TtfLibrary.h"

#include "frontend/desktop/SharedLibrary.h"

namespace desktop {
namespace {

using Loaded = LoadedFunctions<TtfLibrary>;

const Loaded& Load() {
    // A function-local static is initialised once even when several threads arrive together; the
    // others wait here until the loading is over.
    static const Loaded loaded("libSDL2_ttf-2.0.so.0", [](SharedLibrary& library, TtfLibrary& f) {
        library.Find(f.Init, "TTF_Init");
        library.Find(f.Quit, "TTF_Quit");
        library.Find(f.OpenFont, "TTF_OpenFont");
        library.Find(f.OpenFontRW, "TTF_OpenFontRW");
        library.Find(f.CloseFont, "TTF_CloseFont");
        library.Find(f.SetFontSize, "TTF_SetFontSize");
        library.Find(f.FontHeight, "TTF_FontHeight");
        library.Find(f.RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
        library.Find(f.LinkedVersion, "TTF_Linked_Version");
        library.Find(f.GetFreeTypeVersion, "TTF_GetFreeTypeVersion");
    });
    return loaded;
}

} // namespace

const TtfLibrary* TtfLibrary::Get() {
    const Loaded& loaded = Load();
    return loaded.complete ? &loaded.functions : nullptr;
}

std::string TtfLibrary::LoadError() {
    return Load().library.error();
}

std::mutex& TtfLibrary::Lifecycle() {
    static std::mutex lifecycle;
    return lifecycle;
}

} // namespace desktop
