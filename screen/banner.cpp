#include <array>
#include <cstdint>
#include <vector>

#include "assets/banners.h"
#include "core/game_state.h"
#include "draw/graphics.h"
#include "screen/layout.h"

namespace zeno {

void DrawBanner() {
  // Each banner is decoded once, on first use, and kept for the whole run.
  static std::array<std::vector<uint8_t>, kMaxPlayers + 1> decoded;
  const int current = Game.CurrentPlayer;
  const int player = current >= 1 && current <= kMaxPlayers ? current : 0;
  std::vector<uint8_t>& pixels = decoded[player];
  if (pixels.empty()) {
    pixels.resize(static_cast<size_t>(kBannerWidth) * kBannerHeight);
    DecodeBanner(BannerForPlayer(player), pixels.data());
  }
  PutImage(172, 398, Image{kBannerWidth, kBannerHeight, pixels.data()});
}

}  // namespace zeno
