/* The floor of the app's start: SDL opens the same window with the renderer the app would choose,
 * clears it and presents once. With --print-first-frame-time it prints when it presented, as the app does. */
#include "frontend/desktop/RendererChoice.h"

#include <SDL.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

int main(int argc, char** argv) {
    const int print = argc > 1 && strcmp(argv[1], "--print-first-frame-time") == 0;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Soroban", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == NULL) {
        fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = soroban_create_window_renderer(window);
    if (renderer == NULL) {
        fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 237, 230, 214, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    struct timespec presented;
    clock_gettime(CLOCK_REALTIME, &presented);
    if (print) {
        printf("first frame presented %lld\n", (long long)presented.tv_sec * 1000000LL + presented.tv_nsec / 1000);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
