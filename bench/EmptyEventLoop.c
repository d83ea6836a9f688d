/* The floor of the app at rest: SDL opens the same window with the renderer the app would choose,
 * presents once and then only waits for events, presenting again when the window is uncovered,
 * until it is closed. */
#include "frontend/desktop/RendererChoice.h"

#include <SDL.h>
#include <stdio.h>

static void Present(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 237, 230, 214, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

int main(void) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "empty_event_loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Soroban", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != NULL ? soroban_create_window_renderer(window) : NULL;
    if (renderer == NULL) {
        fprintf(stderr, "empty_event_loop: %s\n", SDL_GetError());
        return 1;
    }
    Present(renderer);
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            Present(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
