// The yardstick for starting up and for memory: an SDL window that shows one empty frame, says so, and
// leaves.
//   zelvor-bench-bare WIDTH HEIGHT

#include <SDL.h>

#include <cstdio>
#include <string>

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, std::stoi(arguments[1]), std::stoi(arguments[2]), 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return EXIT_FAILURE;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::puts("shown");
    std::fflush(stdout);
    SDL_Quit();
}
