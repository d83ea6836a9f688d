#include "frontend/desktop/TtfLibrary.h"

#include "frontend/desktop/SharedLibrary.h"

namespace desktop {
namespace {

struct Loaded {
    SharedLibrary library{"libSDL2_ttf-2.0.so.0"};
    TtfLibrary functions;
    bool complete = false;

    Loaded() {
        TtfLibrary& f = functions;
        f.Init = library.Find<decltype(f.Init)>("TTF_Init");
        f.Quit = library.Find<decltype(f.Quit)>("TTF_Quit");
        f.OpenFont = library.Find<decltype(f.OpenFont)>("TTF_OpenFont");
        f.OpenFontRW = library.Find<decltype(f.OpenFontRW)>("TTF_OpenFontRW");
        f.CloseFont = library.Find<decltype(f.CloseFont)>("TTF_CloseFont");
        f.SetFontSize = library.Find<decltype(f.SetFontSize)>("TTF_SetFontSize");
        f.FontHeight = library.Find<decltype(f.FontHeight)>("TTF_FontHeight");
        f.RenderUTF8_Blended = library.Find<decltype(f.RenderUTF8_Blended)>("TTF_RenderUTF8_Blended");
        f.LinkedVersion = library.Find<decltype(f.LinkedVersion)>("TTF_Linked_Version");
        f.GetFreeTypeVersion = library.Find<decltype(f.GetFreeTypeVersion)>("TTF_GetFreeTypeVersion");
        complete = library.error().empty();
    }
};

const Loaded& Load() {
    static const Loaded loaded;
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
