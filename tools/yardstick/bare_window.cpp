// The least that a game could do: one window, in which 200 sprites move at 60 frames a second.

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
  constexpr int kWidth = 480;
  constexpr int kHeight = 800;
  constexpr int kSprites = 200;
  constexpr int kSide = 44;  // a bubble's, in a window of this size

  SDL_Init(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* sprite = argc == 2 ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
  if (!sprite) {
    std::fprintf(stderr, "usage: bare_window PICTURE\n%s\n", SDL_GetError());
    return 1;
  }

  auto due = std::chrono::steady_clock::now();
  for (int frame = 0; !SDL_QuitRequested(); ++frame) {
    SDL_RenderClear(renderer);
    for (int i = 0; i < kSprites; ++i) {
      const SDL_Rect place{i % 10 * kSide + frame % 40, i / 10 * 38, kSide, kSide};
      SDL_RenderCopy(renderer, sprite, nullptr, &place);
    }
    SDL_RenderPresent(renderer);
    std::this_thread::sleep_until(due += std::chrono::nanoseconds(1'000'000'000 / 60));
  }
  return 0;
}
