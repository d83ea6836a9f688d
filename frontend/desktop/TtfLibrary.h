#pragma once

#include <SDL_ttf.h>
#include <mutex>
#include <string>

namespace desktop {

/// The SDL2_ttf functions this program calls, from the library loaded when text is first needed:
/// with FreeType, HarfBuzz and GLib under it, it is the largest part of what the program would
/// otherwise load before its first line of code runs, and a text thread loads it while the window
/// opens.
struct TtfLibrary {
    decltype(&::TTF_Init) Init = nullptr;
    decltype(&::TTF_Quit) Quit = nullptr;
    decltype(&::TTF_OpenFont) OpenFont = nullptr;
    decltype(&::TTF_OpenFontRW) OpenFontRW = nullptr;
    decltype(&::TTF_CloseFont) CloseFont = nullptr;
    decltype(&::TTF_SetFontSize) SetFontSize = nullptr;
    decltype(&::TTF_FontHeight) FontHeight = nullptr;
    decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
    decltype(&::TTF_Linked_Version) LinkedVersion = nullptr;
    decltype(&::TTF_GetFreeTypeVersion) GetFreeTypeVersion = nullptr;

    /// The library, loaded by the first call from any thread; null when it or a function of it is
    /// missing, with LoadError() saying why.
    static const TtfLibrary* Get();
    static std::string LoadError();
    /// Held around Init, Quit and the opening and closing of fonts: SDL2_ttf keeps one FreeType
    /// library for all fonts, and FreeType makes and frees the faces of a library one at a time.
    static std::mutex& Lifecycle();
};

} // namespace desktop
