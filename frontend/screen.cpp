#include "frontend/screen.h"

#include <SDL.h>

#include "frontend/palette.h"
#include "frontend/view_geometry.h"
#include "platform/frame.h"

namespace frontend {
namespace {

int initial_scale(const pc::WindowOptions& options) {
  if (options.scale > 0) return options.scale;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  constexpr int kDecorations = 64;  // title bar and frame, which the usable area still holds
  return fit_scale(usable.w, usable.h - kDecorations);
}

}  // namespace

std::unique_ptr<Screen> Screen::open(const pc::WindowOptions& options, const std::string& title,
                                     std::string* error) {
  const int scale = initial_scale(options);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kScreenWidth * scale, kScreenHeight * scale, flags);
  if (window == nullptr) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kScreenWidth, kScreenHeight);
  // No vsync: frames come at the programs' own 60 or 70 Hz, paced by virtual time.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    *error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);
  return std::unique_ptr<Screen>(new Screen(window, renderer));
}

Screen::~Screen() {
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  if (frame_ != nullptr) SDL_DestroyTexture(frame_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

bool Screen::fit_texture(SDL_Texture*& texture, int& tex_w, int& tex_h, int w, int h, int access,
                         SDL_ScaleMode mode) {
  if (texture != nullptr && tex_w == w && tex_h == h) return true;
  if (texture != nullptr) SDL_DestroyTexture(texture);
  texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, w, h);
  tex_w = texture != nullptr ? w : 0;
  tex_h = texture != nullptr ? h : 0;
  if (texture != nullptr) SDL_SetTextureScaleMode(texture, mode);
  return texture != nullptr;
}

void Screen::show(const pc::Frame& frame) {
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  const Rect r = screen_rect(out_w, out_h);
  const SDL_Rect dst{r.x, r.y, r.w, r.h};

  const bool picture = !frame.text_mode && frame.width > 0 && frame.height > 0 &&
                       frame.pixels.size() == size_t(frame.width) * size_t(frame.height) &&
                       fit_texture(frame_, frame_w_, frame_h_, frame.width, frame.height,
                                   SDL_TEXTUREACCESS_STREAMING, SDL_ScaleModeNearest);
  const Palette palette = argb_palette(frame.dac);
  SDL_Texture* shown = nullptr;
  if (picture) {
    argb_.resize(frame.pixels.size());
    to_argb(frame.pixels, palette, argb_);
    SDL_UpdateTexture(frame_, nullptr, argb_.data(), frame.width * int(sizeof(uint32_t)));
    shown = frame_;
    // Enlarge by a whole number with hard edges first, so that the smooth last step to the
    // 4:3 screen only softens the seams between pixels.
    const int n = prescale(frame.width, frame.height, r);
    if (SDL_RenderTargetSupported(renderer_) &&
        fit_texture(scaled_, scaled_w_, scaled_h_, frame.width * n, frame.height * n,
                    SDL_TEXTUREACCESS_TARGET, SDL_ScaleModeLinear) &&
        SDL_SetRenderTarget(renderer_, scaled_) == 0) {
      SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
      SDL_SetRenderTarget(renderer_, nullptr);
      shown = scaled_;
    }
  }

  // The overscan border fills what the picture leaves free; a text screen is blank.
  const uint32_t border = frame.text_mode ? 0xFF000000u : palette[frame.overscan];
  SDL_SetRenderDrawColor(renderer_, Uint8(border >> 16), Uint8(border >> 8), Uint8(border), 255);
  SDL_RenderClear(renderer_);
  if (shown != nullptr) SDL_RenderCopy(renderer_, shown, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

}  // namespace frontend
