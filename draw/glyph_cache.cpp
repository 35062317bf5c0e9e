#include "draw/glyph_cache.h"

#include <array>
#include <memory>
#include <vector>

namespace zeno {

namespace {

constexpr int kScratchSize = 2 * kGlyphReach + 1;
// Past this many bytes of masks the cache starts again when a new face comes:
// far more than the game's own texts take, a bound for any other use.
constexpr size_t kBudgetBytes = 2 << 20;

struct Face {
  GlyphFace key;
  std::array<GlyphSlot, 256> slots;
};

std::vector<std::unique_ptr<Face>> faces;
Face* lastFace = nullptr;
size_t keptBytes = 0;

}  // namespace

GlyphSlot& GlyphSlotOf(const GlyphFace& face, uint8_t ch) {
  if (lastFace && lastFace->key == face) return lastFace->slots[ch];
  for (const auto& f : faces)
    if (f->key == face) {
      lastFace = f.get();
      return f->slots[ch];
    }
  if (keptBytes > kBudgetBytes) {
    faces.clear();
    keptBytes = 0;
  }
  faces.push_back(std::make_unique<Face>());
  faces.back()->key = face;
  lastFace = faces.back().get();
  return lastFace->slots[ch];
}

Canvas ClearGlyphScratch() {
  static std::array<uint8_t, kScratchSize * kScratchSize> scratch;
  scratch.fill(0);
  return Canvas{scratch.data(), kScratchSize, kScratchSize};
}

void KeepGlyph(GlyphSlot& slot, PixelMask mask) {
  keptBytes += mask.Bytes();
  slot.mask = std::move(mask);
  slot.kept = true;
}

}  // namespace zeno
