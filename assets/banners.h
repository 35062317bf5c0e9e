// The five banner images shown in the banner slot: the title and one per race.
#pragma once

#include <cstdint>

namespace zeno {

constexpr int kBannerWidth = 243, kBannerHeight = 51;

// Row strings of one hex digit per pixel (palette index).
struct BannerArt {
  const char* const* rows;
};

extern const BannerArt kTitleBanner, kTerranBanner, kGorreanBanner, kOrionBanner, kCentaurianBanner;

// The banner for a current player: 1..4 the races, anything else the title.
const BannerArt& BannerForPlayer(int player);

// Decodes a banner into 243*51 palette indices (row by row).
void DecodeBanner(const BannerArt& art, uint8_t* out);

// True when every row is kBannerWidth lower-case hex digits; each banner file
// checks its rows with this at compile time.
constexpr bool IsBannerArt(const char* const (&rows)[kBannerHeight]) {
  for (const char* row : rows) {
    int length = 0;
    for (; row[length] != '\0'; ++length) {
      const char ch = row[length];
      if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
    }
    if (length != kBannerWidth) return false;
  }
  return true;
}

}  // namespace zeno
