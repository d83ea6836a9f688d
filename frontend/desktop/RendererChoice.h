/* Which SDL renderer the window draws with; plain C, so that the start benchmark's minimal window
 * makes the same choice as the app.
 *
 * Without a GPU render node, GL is Mesa's software rasterizer: it draws this app's frames no faster
 * than SDL's own software renderer, yet loads some 80 MB of driver and takes most of the start. There
 * the window draws with the software renderer straight into the window's own framebuffer (shared
 * memory under X11), and GL is never loaded. A renderer named in SDL_RENDER_DRIVER is left to SDL. */
#ifndef SOROBAN_FRONTEND_DESKTOP_RENDERER_CHOICE_H
#define SOROBAN_FRONTEND_DESKTOP_RENDERER_CHOICE_H

/* C has no nullptr and needs its (void) and its own headers. */
/* NOLINTBEGIN(modernize-use-nullptr,modernize-redundant-void-arg,modernize-deprecated-headers) */
#include <SDL.h>
#include <dirent.h>
#include <string.h>

/* Nonzero when some /dev/dri/renderD* node is there to draw with. */
static inline int soroban_has_gpu_render_node(void) {
    DIR* dri = opendir("/dev/dri");
    if (dri == NULL) {
        return 0;
    }
    int found = 0;
    for (const struct dirent* entry = readdir(dri); entry != NULL && !found; entry = readdir(dri)) {
        found = strncmp(entry->d_name, "renderD", 7) == 0;
    }
    closedir(dri);
    return found;
}

/* Makes the window's renderer as chosen above; call after SDL_CreateWindow. NULL when none can be
 * made, with SDL_GetError saying why. */
static inline SDL_Renderer* soroban_create_window_renderer(SDL_Window* window) {
    const char* named = SDL_getenv("SDL_RENDER_DRIVER");
    if ((named == NULL || *named == '\0') && !soroban_has_gpu_render_node()) {
        /* Else the software renderer would still present through a GL texture. */
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        /* A video driver that gives windows no framebuffer of their own still has GL. */
        if (software != NULL) {
            return software;
        }
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return renderer != NULL ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

/* NOLINTEND(modernize-use-nullptr,modernize-redundant-void-arg,modernize-deprecated-headers) */

#endif
