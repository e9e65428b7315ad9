#include "frontend/screen.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include "frontend/palette.h"
#include "frontend/software_gl.h"
#include "frontend/view_geometry.h"
#include "platform/frame.h"

namespace frontend {
namespace {

// The texel layout of the palette's pixels with the alpha byte ignored: no blending, and the
// software renderer copies it to an X window's surface as it is.
constexpr Uint32 kTexelFormat = SDL_PIXELFORMAT_RGB888;

int initial_scale(const pc::WindowOptions& options) {
  if (options.scale > 0) return options.scale;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  constexpr int kDecorations = 64;  // title bar and frame, which the usable area still holds
  return fit_scale(usable.w, usable.h - kDecorations);
}

bool draws_with_software_gl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer's context is current once it is made.
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = get_string != nullptr ? get_string(GL_RENDERER) : nullptr;
  return name != nullptr && is_software_gl(reinterpret_cast<const char*>(name));
}

// SDL's first choice of renderer, unless that is OpenGL drawn by the CPU: then SDL's own
// software renderer on the window's plain surface, which costs a fraction of it. A renderer
// the user chose (SDL_RENDER_DRIVER) is kept.
SDL_Renderer* make_renderer(SDL_Window* window) {
  // No vsync: frames come at the programs' own 60 or 70 Hz, paced by virtual time.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (renderer != nullptr && (chosen || !draws_with_software_gl(renderer))) return renderer;
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  // Otherwise SDL would show the software renderer's surface through OpenGL after all.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

void fill(SDL_Renderer* renderer, const Rect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  const SDL_Rect rect{r.x, r.y, r.w, r.h};
  SDL_RenderFillRect(renderer, &rect);
}

}  // namespace

std::unique_ptr<Screen> Screen::open(const pc::WindowOptions& options, const std::string& title,
                                     std::string* error) {
  const int scale = initial_scale(options);
  // Hidden until its renderer is settled, which may take a second try.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kScreenWidth * scale, kScreenHeight * scale, flags);
  if (window == nullptr) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kScreenWidth, kScreenHeight);
  SDL_Renderer* renderer = make_renderer(window);
  if (renderer == nullptr) {
    *error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_ShowWindow(window);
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
  texture = SDL_CreateTexture(renderer_, kTexelFormat, access, w, h);
  tex_w = texture != nullptr ? w : 0;
  tex_h = texture != nullptr ? h : 0;
  if (texture != nullptr) {
    SDL_SetTextureScaleMode(texture, mode);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  }
  return texture != nullptr;
}

bool Screen::upload(const pc::Frame& frame, const Palette& palette) {
  if (frame.text_mode || frame.width <= 0 || frame.height <= 0 ||
      frame.pixels.size() != size_t(frame.width) * size_t(frame.height) ||
      !fit_texture(frame_, frame_w_, frame_h_, frame.width, frame.height, SDL_TEXTUREACCESS_STREAMING,
                   SDL_ScaleModeNearest))
    return false;
  void* texels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(frame_, nullptr, &texels, &pitch) != 0) return false;
  const size_t w = size_t(frame.width);
  for (int y = 0; y < frame.height; ++y)
    to_argb(std::span(frame.pixels).subspan(size_t(y) * w, w), palette,
            std::span(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(texels) + ptrdiff_t(y) * pitch), w));
  SDL_UnlockTexture(frame_);
  return true;
}

void Screen::show(const pc::Frame& frame) {
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  const bool resized = out_w != out_w_ || out_h != out_h_;
  out_w_ = out_w;
  out_h_ = out_h;
  const bool changed = shown_.update(frame);
  if (!changed && !resized) return;

  const Palette palette = argb_palette(frame.dac);
  if (changed) picture_ = upload(frame, palette);
  const uint32_t border = frame.text_mode ? 0xFF000000u : palette[frame.overscan];
  SDL_SetRenderDrawColor(renderer_, Uint8(border >> 16), Uint8(border >> 8), Uint8(border), 255);
  if (!picture_) {
    SDL_RenderClear(renderer_);  // a text screen is blank
    SDL_RenderPresent(renderer_);
    return;
  }
  const Layout l = layout(out_w, out_h, frame.width, frame.height);
  for (const Rect& r : l.borders) fill(renderer_, r);

  SDL_Texture* shown = frame_;
  // Where the screen is not a whole multiple of the frame, enlarge by a whole number with
  // hard edges first, so that the smooth last step only softens the seams between pixels.
  if (l.smooth && SDL_RenderTargetSupported(renderer_) &&
      fit_texture(scaled_, scaled_w_, scaled_h_, frame.width * l.prescale, frame.height * l.prescale,
                  SDL_TEXTUREACCESS_TARGET, SDL_ScaleModeLinear) &&
      SDL_SetRenderTarget(renderer_, scaled_) == 0) {
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    shown = scaled_;
  }
  const SDL_Rect dst{l.screen.x, l.screen.y, l.screen.w, l.screen.h};
  SDL_RenderCopy(renderer_, shown, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

}  // namespace frontend
