/*
 * Picks a player's banner and unpacks its rows of hex digits into one palette index per byte.
 */
#include "assets/banners.h"

namespace zeno {

const BannerArt& BannerForPlayer(int player) {
  switch (player) {
    case 1:
      return kTerranBanner;
    case 2:
      return kGorreanBanner;
    case 3:
      return kOrionBanner;
    case 4:
      return kCentaurianBanner;
    default:
      return kTitleBanner;
  }
}

void DecodeBanner(const BannerArt& art, uint8_t* out) {
  for (int y = 0; y < kBannerHeight; ++y) {
    const char* row = art.rows[y];
    for (int x = 0; x < kBannerWidth; ++x) {
      // Digits sort below letters in ASCII, so one comparison splits them: 'c' gives 99 - 97 + 10
      // = 12.
      const char ch = row[x];
      *out++ = static_cast<uint8_t>(ch <= '9' ? ch - '0' : ch - 'a' + 10);
    }
  }
}

}  // namespace zeno
