// How the frame reaches the window, in one of two ways.
//
// Through an SDL renderer, where a graphics card draws: the changed part of
// the frame is uploaded to a texture, which the card scales into the window.
//
// Straight into the window's surface, where drawing would be done by the
// processor anyway (no graphics card, or OpenGL only as a software
// rasteriser, which would spend far more time on each frame than the game
// does): only the window's pixels that show the changed part are made, by our
// own scaling, and only they are sent to the display.
//
// Both place the picture by the same plan (frame_fit.h), black around it.
#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "draw/render.h"
#include "platform/screen.h"

namespace zeno {

class SdlPicture {
 public:
  virtual ~SdlPicture() = default;

  // Shows `frame`, which differs from the frame shown last only in `changed`
  // (in the frame's own pixels).
  virtual void Show(const RgbImage& frame, const ScreenArea& changed) = 0;
  // Shows all of `frame` again, whatever was shown before: the window was
  // uncovered, resized or restored, or a frame was not shown.
  virtual void Redraw(const RgbImage& frame) = 0;
  // The graphics card has lost what it held: everything is sent again.
  virtual void Forget() {}
};

// Whether OpenGL's renderer string (GL_RENDERER) names a rasteriser that
// runs on the processor: Mesa's llvmpipe, softpipe and swrast, and the like.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// `renderer` stays the caller's.
std::unique_ptr<SdlPicture> RendererPicture(SDL_Renderer* renderer);
// Null when the window has no surface to draw on.
std::unique_ptr<SdlPicture> SurfacePicture(SDL_Window* window);

}  // namespace zeno
