// The window that plays the monitor: every frame on a 4:3 screen with sharp pixels, the
// overscan colour around it.
#pragma once

#include <SDL_render.h>
#include <SDL_video.h>

#include <memory>
#include <string>

#include "frontend/palette.h"
#include "frontend/shown_picture.h"
#include "frontend/view_geometry.h"
#include "platform/window.h"

namespace pc {
struct Frame;
}

namespace frontend {

class Screen {
 public:
  // Needs SDL's video subsystem. nullptr with `*error` set when no window can be made.
  static std::unique_ptr<Screen> open(const pc::WindowOptions& options, const std::string& title,
                                      std::string* error);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Draws `frame` when it looks different from what the window shows, or the window changed.
  void show(const pc::Frame& frame);
  // The window's content was lost (uncovered, restored) or the renderer dropped its textures:
  // the next frame is drawn in full.
  void invalidate() { shown_.forget(); }

 private:
  Screen(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  // (Re)makes `texture` at `w` x `h` when its size differs; false if SDL cannot.
  bool fit_texture(SDL_Texture*& texture, int& tex_w, int& tex_h, int w, int h, int access,
                   SDL_ScaleMode mode);
  // The frame (nullptr: no picture, only the border colour) in the window's layout `l`.
  void draw_with_renderer(const pc::Frame* frame, const Layout& l, const Palette& palette,
                          uint32_t border);
  void draw_on_surface(SDL_Surface* surface, const pc::Frame* frame, const Layout& l,
                       const Palette& palette, uint32_t border);

  SDL_Window* window_;
  // A GPU's renderer; nullptr where the CPU draws into the window's own surface.
  SDL_Renderer* renderer_;
  SDL_Texture* frame_ = nullptr;  // the frame, one texel per VGA pixel
  int frame_w_ = 0, frame_h_ = 0;
  SDL_Texture* scaled_ = nullptr;  // the frame enlarged by a whole number, hard edges
  int scaled_w_ = 0, scaled_h_ = 0;
  SDL_Surface* staging_ = nullptr;  // the same on the CPU, before a smooth step
  int out_w_ = 0, out_h_ = 0;       // the window's size in pixels when last drawn
  ShownPicture shown_;
};

}  // namespace frontend
