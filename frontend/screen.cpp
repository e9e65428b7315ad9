#include "frontend/screen.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include "frontend/direct_rendering.h"
#include "frontend/palette.h"
#include "frontend/software_gl.h"
#include "frontend/view_geometry.h"
#include "platform/frame.h"

namespace frontend {
namespace {

// The palette's pixels with the alpha byte ignored (no blending): the layout of an X
// window's surface, so that they are written into it as they are.
constexpr Uint32 kTexelFormat = SDL_PIXELFORMAT_RGB888;

int initial_scale(const pc::WindowOptions& options) {
  if (options.scale > 0) return options.scale;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  constexpr int kDecorations = 64;  // title bar and frame, which the usable area still holds
  return fit_scale(usable.w, usable.h - kDecorations);
}

bool draws_on_cpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  if (SDL_strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer's context is current once it is made.
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = get_string != nullptr ? get_string(GL_RENDERER) : nullptr;
  return name != nullptr && is_software_gl(reinterpret_cast<const char*>(name));
}

// SDL's first choice of renderer where it draws on a GPU, or the one the user chose
// (SDL_RENDER_DRIVER); nullptr where drawing is left to the CPU: the window's plain surface
// then costs a fraction of any renderer.
SDL_Renderer* make_renderer(SDL_Window* window) {
  const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  // No vsync: frames come at the programs' own 60 or 70 Hz, paced by virtual time.
  SDL_Renderer* renderer =
      chosen || may_have_gpu_gl(window) ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (renderer != nullptr && (chosen || !draws_on_cpu(renderer))) return renderer;
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  // Otherwise SDL would show the window's surface through OpenGL after all.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return nullptr;
}

SDL_Rect sdl_rect(const Rect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

}  // namespace

std::unique_ptr<Screen> Screen::open(const pc::WindowOptions& options, const std::string& title,
                                     std::string* error) {
  const int scale = initial_scale(options);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       kScreenWidth * scale, kScreenHeight * scale, flags);
  if (window == nullptr) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kScreenWidth, kScreenHeight);
  SDL_Renderer* renderer = make_renderer(window);
  if (renderer == nullptr && SDL_GetWindowSurface(window) == nullptr) {
    *error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);
  return std::unique_ptr<Screen>(new Screen(window, renderer));
}

Screen::~Screen() {
  if (staging_ != nullptr) SDL_FreeSurface(staging_);
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  if (frame_ != nullptr) SDL_DestroyTexture(frame_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

bool Screen::fit_texture(SDL_Texture*& texture, int& tex_w, int& tex_h, int w, int h, int access,
                         SDL_ScaleMode mode) {
  if (texture != nullptr && tex_w == w && tex_h == h) return true;
  if (texture != nullptr) SDL_DestroyTexture(texture);
  texture = SDL_CreateTexture(renderer_, kTexelFormat, access, w, h);
  tex_w = texture != nullptr ? w : 0;
  tex_h = texture != nullptr ? h : 0;
  if (texture != nullptr) {
    SDL_SetTextureScaleMode(texture, mode);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  }
  return texture != nullptr;
}

void Screen::show(const pc::Frame& frame) {
  SDL_Surface* surface = renderer_ != nullptr ? nullptr : SDL_GetWindowSurface(window_);
  int out_w = 0, out_h = 0;
  if (surface != nullptr) {
    out_w = surface->w;
    out_h = surface->h;
  } else if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &out_w, &out_h) != 0) {
    return;
  }
  const bool resized = out_w != out_w_ || out_h != out_h_;
  out_w_ = out_w;
  out_h_ = out_h;
  if (!shown_.update(frame) && !resized) return;

  const bool picture = !frame.text_mode && frame.width > 0 && frame.height > 0 &&
                       frame.pixels.size() == size_t(frame.width) * size_t(frame.height);
  const Layout l = layout(out_w, out_h, frame.width, frame.height);
  const Palette palette = argb_palette(frame.dac);
  // The overscan border fills what the picture leaves free; a text screen is blank.
  const uint32_t border = frame.text_mode ? 0xFF000000u : palette[frame.overscan];
  if (surface != nullptr) draw_on_surface(surface, picture ? &frame : nullptr, l, palette, border);
  else draw_with_renderer(picture ? &frame : nullptr, l, palette, border);
}

void Screen::draw_with_renderer(const pc::Frame* frame, const Layout& l, const Palette& palette,
                                uint32_t border) {
  SDL_SetRenderDrawColor(renderer_, Uint8(border >> 16), Uint8(border >> 8), Uint8(border), 255);
  void* texels = nullptr;
  int pitch = 0;
  if (frame == nullptr ||
      !fit_texture(frame_, frame_w_, frame_h_, frame->width, frame->height,
                   SDL_TEXTUREACCESS_STREAMING, SDL_ScaleModeNearest) ||
      SDL_LockTexture(frame_, nullptr, &texels, &pitch) != 0) {
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return;
  }
  to_argb_scaled(frame->pixels, frame->width, palette, 1, static_cast<uint8_t*>(texels), pitch);
  SDL_UnlockTexture(frame_);
  for (const Rect& r : l.borders) {
    const SDL_Rect rect = sdl_rect(r);
    if (r.w > 0) SDL_RenderFillRect(renderer_, &rect);
  }
  SDL_Texture* shown = frame_;
  // Where the screen is not a whole multiple of the frame, enlarge by a whole number with
  // hard edges first, so that the smooth last step only softens the seams between pixels.
  if (l.smooth && SDL_RenderTargetSupported(renderer_) &&
      fit_texture(scaled_, scaled_w_, scaled_h_, frame->width * l.prescale,
                  frame->height * l.prescale, SDL_TEXTUREACCESS_TARGET, SDL_ScaleModeLinear) &&
      SDL_SetRenderTarget(renderer_, scaled_) == 0) {
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    shown = scaled_;
  }
  const SDL_Rect dst = sdl_rect(l.screen);
  SDL_RenderCopy(renderer_, shown, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

void Screen::draw_on_surface(SDL_Surface* surface, const pc::Frame* frame, const Layout& l,
                             const Palette& palette, uint32_t border) {
  const Uint32 colour =
      SDL_MapRGB(surface->format, Uint8(border >> 16), Uint8(border >> 8), Uint8(border));
  if (frame == nullptr) {
    SDL_FillRect(surface, nullptr, colour);
    SDL_UpdateWindowSurface(window_);
    return;
  }
  for (const Rect& r : l.borders) {
    const SDL_Rect rect = sdl_rect(r);
    if (r.w > 0) SDL_FillRect(surface, &rect, colour);
  }
  const bool same_layout = surface->format->format == kTexelFormat;
  SDL_Rect dst = sdl_rect(l.screen);
  const int n = l.prescale;
  if (same_layout && !l.smooth) {
    // A whole multiple: the pixels go through the palette straight into the window, once.
    auto* at = static_cast<uint8_t*>(surface->pixels) + ptrdiff_t(dst.y) * surface->pitch +
               ptrdiff_t(dst.x) * int(sizeof(uint32_t));
    to_argb_scaled(frame->pixels, frame->width, palette, n, at, surface->pitch);
  } else {
    const int w = frame->width * n, h = frame->height * n;
    if (staging_ == nullptr || staging_->w != w || staging_->h != h) {
      if (staging_ != nullptr) SDL_FreeSurface(staging_);
      staging_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kTexelFormat);
      if (staging_ == nullptr) return;
    }
    to_argb_scaled(frame->pixels, frame->width, palette, n, static_cast<uint8_t*>(staging_->pixels),
                   staging_->pitch);
    // Hard edges first, then the smooth last step; a window of another pixel layout gets
    // SDL's converting copy instead.
    if (same_layout) SDL_SoftStretchLinear(staging_, nullptr, surface, &dst);
    else SDL_BlitScaled(staging_, nullptr, surface, &dst);
  }
  SDL_UpdateWindowSurface(window_);
}

}  // namespace frontend
