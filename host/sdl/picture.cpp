/*
 * Puts a frame of 32-bit pixels on the screen in one of two ways, both placed by PlanFrame and
 * framed in black. One way keeps a copy of the frame in a texture, refreshes the changed part,
 * then redraws the entire window from it. The other scales the changed part straight into the
 * window's surface and sends just that rectangle, so it must remember what it drew last and falls
 * back to a full redraw when the surface, placement or frame size differs. The factory functions
 * at the end pick the way, and the caller keeps the renderer or window alive for as long as the
 * picture.
 */
#include "host/sdl/picture.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "host/sdl/frame_fit.h"
#include "host/sdl/frame_scale.h"

namespace zeno {

namespace {

// The frame in a texture; the card scales it into the window.
class Rendered final : public SdlPicture {
 public:
  explicit Rendered(SDL_Renderer* renderer) : renderer_(renderer) {}
  Rendered(const Rendered&) = delete;
  Rendered& operator=(const Rendered&) = delete;
  // Textures belong to their renderer, so this must run while the renderer still exists;
  // TearDownDisplay resets the picture before destroying it.
  ~Rendered() override {
    if (sharpTexture_ != nullptr) SDL_DestroyTexture(sharpTexture_);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  }

  void Show(const RgbImage& frame, const ScreenArea& changed) override {
    if (!Upload(frame, changed)) return;
    Draw(frame);
  }
  void Redraw(const RgbImage& frame) override {
    if (!Upload(frame, kWholeScreen)) return;
    Draw(frame);
  }
  // With no texture left, the next Upload creates one and sends the whole frame, whatever area it
  // is given.
  void Forget() override {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }

 private:
  // Brings the texture up to date with the frame where it changed (all of
  // it, when the texture is new).
  bool Upload(const RgbImage& frame, ScreenArea changed) {
    int width = 0;
    int height = 0;
    if (texture_ != nullptr) SDL_QueryTexture(texture_, nullptr, nullptr, &width, &height);
    if (texture_ == nullptr || width != frame.width || height != frame.height) {
      if (texture_ != nullptr) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                   frame.width, frame.height);
      if (texture_ == nullptr) return false;
      // A new texture has undefined contents, so the caller's smaller area is widened to the full
      // frame.
      changed = {0, 0, frame.width - 1, frame.height - 1};
    }
    // Areas may reach past the frame, and their right and bottom edges are inclusive, hence the
    // limits of width - 1 and height - 1.
    changed = {std::max(changed.left, 0), std::max(changed.top, 0),
               std::min(changed.right, frame.width - 1),
               std::min(changed.bottom, frame.height - 1)};
    // Nothing to send still counts as success, so the caller goes on to draw and present.
    if (changed.Empty()) return true;
    // Inclusive edges need the + 1: left 10 and right 19 make a part 10 pixels wide.
    const SDL_Rect part{changed.left, changed.top, changed.right - changed.left + 1,
                        changed.bottom - changed.top + 1};
    // Points at the part's first pixel inside the full frame: with a width of 640, top 2 and left
    // 5 give index 1285. The pitch passed below is that of a whole frame row, so SDL steps over
    // the pixels beside the part.
    const uint32_t* first =
        frame.pixels.data() + static_cast<size_t>(changed.top) * frame.width + changed.left;
    return SDL_UpdateTexture(texture_, &part, first, frame.width * 4) == 0;
  }

  void Draw(const RgbImage& frame) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return;
    const FramePlan plan = PlanFrame(width, height, frame.width, frame.height);
    const SDL_Rect destination{plan.rect.x, plan.rect.y, plan.rect.width, plan.rect.height};
    if (!DrawPicture(frame, destination, plan.sharpScale)) return;
    SDL_RenderPresent(renderer_);
  }

  // Clears the window to black and puts the picture into `destination`: at a
  // whole scale by repeating pixels; between whole scales enlarged to the
  // next whole scale first, then smoothed down.
  bool DrawPicture(const RgbImage& frame, const SDL_Rect& destination, int sharpScale) {
    SDL_Texture* source = texture_;
    // At sharpScale 2 a 640x480 frame is first enlarged to 1280x960. At 1 that step would be a
    // plain copy, so the texture is smoothed directly; at 0 it is copied with nearest sampling.
    if (sharpScale > 1) {
      const int width = frame.width * sharpScale;
      const int height = frame.height * sharpScale;
      int haveWidth = 0;
      int haveHeight = 0;
      if (sharpTexture_ != nullptr)
        SDL_QueryTexture(sharpTexture_, nullptr, nullptr, &haveWidth, &haveHeight);
      if (sharpTexture_ == nullptr || haveWidth != width || haveHeight != height) {
        if (sharpTexture_ != nullptr) SDL_DestroyTexture(sharpTexture_);
        sharpTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height);
      }
      // An earlier draw may have left this texture on linear sampling, which would blur the
      // enlargement.
      SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
      if (sharpTexture_ != nullptr && SDL_SetRenderTarget(renderer_, sharpTexture_) == 0) {
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        // Back to the window before the clear and final copy below, which would otherwise land in
        // the texture.
        SDL_SetRenderTarget(renderer_, nullptr);
        source = sharpTexture_;
      }
    }
    // A renderer without target textures smooths the picture alone.
    SDL_SetTextureScaleMode(source, sharpScale > 0 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // After a present the back buffer's contents are undefined, so the window is cleared and drawn
    // whole even for a small change.
    SDL_RenderClear(renderer_);
    return SDL_RenderCopy(renderer_, source, nullptr, &destination) == 0;
  }

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* sharpTexture_ = nullptr;  // the picture enlarged, before smoothing
};

// The frame scaled straight into the window's surface.
class Surfaced final : public SdlPicture {
 public:
  explicit Surfaced(SDL_Window* window) : window_(window) {}

  void Show(const RgbImage& frame, const ScreenArea& changed) override {
    // Asked for on every call, because SDL replaces the surface when the window is resized.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    const FramePlan plan = PlanFrame(surface->w, surface->h, frame.width, frame.height);
    // A new surface, or a picture placed anew, is drawn whole.
    if (surface != surface_ || surface->w != surfaceWidth_ || surface->h != surfaceHeight_ ||
        !(plan == plan_) || frame.width != frameWidth_ || frame.height != frameHeight_) {
      Redraw(frame);
      return;
    }
    const FrameRect part = WindowPartOf(plan, frame, changed);
    if (part.width <= 0 || part.height <= 0) return;
    if (!Fill(surface, frame, plan, part)) return;
    const SDL_Rect rect{part.x, part.y, part.width, part.height};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
  }

  void Redraw(const RgbImage& frame) override {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // Stored even when null, so that the next surface obtained differs from it and Show draws
    // everything.
    surface_ = surface;
    if (surface == nullptr) return;
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    frameWidth_ = frame.width;
    frameHeight_ = frame.height;
    plan_ = PlanFrame(surface->w, surface->h, frame.width, frame.height);
    // Show writes only inside the picture, so the black borders are laid down here.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (!Fill(surface, frame, plan_, plan_.rect)) return;
    SDL_UpdateWindowSurface(window_);
  }

 private:
  // Writes `part` of the window; straight into the surface where its pixels
  // are 0xRRGGBB words, else through a scratch copy converted to its format.
  bool Fill(SDL_Surface* surface, const RgbImage& frame, const FramePlan& plan,
            const FrameRect& part) {
    const SDL_PixelFormat& format = *surface->format;
    // Other layouts, such as 16-bit pixels or swapped red and blue, take the conversion path.
    const bool direct = format.BytesPerPixel == 4 && format.Rmask == 0xFF0000 &&
                        format.Gmask == 0x00FF00 && format.Bmask == 0x0000FF;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool ok = true;
    if (direct) {
      // The target's stride counts pixels, so the byte pitch is divided by 4: 2560 bytes are 640
      // pixels.
      ScaleFramePart(frame, plan, part,
                     {static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, 0, 0},
                     format.Amask);
    } else {
      scratch_.resize(static_cast<size_t>(part.width) * part.height);
      // The scratch copy holds just the part, so its origin is the part's corner and its stride
      // the part's width.
      ScaleFramePart(frame, plan, part, {scratch_.data(), part.width, part.x, part.y}, 0);
      // Byte address of the part's corner: at 2 bytes a pixel and a pitch of 1280, x 10 and y 3
      // give offset 3860.
      auto* target = static_cast<uint8_t*>(surface->pixels) +
                     static_cast<ptrdiff_t>(part.y) * surface->pitch +
                     static_cast<ptrdiff_t>(part.x) * format.BytesPerPixel;
      ok = SDL_ConvertPixels(part.width, part.height, SDL_PIXELFORMAT_RGB888, scratch_.data(),
                             part.width * 4, format.format, target, surface->pitch) == 0;
    }
    // Reached after a failed conversion too, so the lock is released before the caller updates the
    // window.
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return ok;
  }

  SDL_Window* window_;
  // What was drawn last: on another surface, or placed otherwise, all is drawn anew.
  SDL_Surface* surface_ = nullptr;
  int surfaceWidth_ = 0;
  int surfaceHeight_ = 0;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  FramePlan plan_;
  std::vector<uint32_t> scratch_;
};

}  // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  std::string name(glRenderer);
  // The cast to unsigned char matters, since tolower is undefined for negative char values.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* word : {"llvmpipe", "softpipe", "swrast", "software", "basic render driver"})
    if (name.find(word) != std::string::npos) return true;
  return false;
}

std::unique_ptr<SdlPicture> RendererPicture(SDL_Renderer* renderer) {
  return std::make_unique<Rendered>(renderer);
}

std::unique_ptr<SdlPicture> SurfacePicture(SDL_Window* window) {
  // SDL does not allow a window's surface to be combined with a renderer on the same window. On
  // null, MakeSurfaceWindow destroys the window and reports failure.
  if (SDL_GetWindowSurface(window) == nullptr) return nullptr;
  return std::make_unique<Surfaced>(window);
}

}  // namespace zeno
