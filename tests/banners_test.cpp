/*
 * Checks the banner pictures as text rows, as decoded pixels and as the choice made for a player
 * number. One table of cases drives the tests, and each failure is traced to its banner's name.
 */
#include "assets/banners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "screen/colours.h"

namespace zeno {
namespace {

// Player 0 marks the title, which gets the width check instead of the count of white pixels at the
// top and is left out of the lookup by player.
struct BannerCase {
  const char* name;
  const BannerArt* art;
  int player;
  uint8_t field;
  std::vector<uint8_t> details;  // colours the picture must use besides the field
};

const std::vector<BannerCase>& Banners() {
  static const std::vector<BannerCase> cases = {
      {"title", &kTitleBanner, 0, kBlack, {kWhite}},
      {"Terran", &kTerranBanner, 1, kBlue, {kWhite, kLightGrey, kLightRed, kBlack, kDarkGrey}},
      {"Gorrean", &kGorreanBanner, 2, kRed, {kWhite, kLightGrey, kDarkGrey, kYellow}},
      {"Orion", &kOrionBanner, 3, kMagenta, {kWhite, kLightGrey, kRed}},
      {"Centaurian",
       &kCentaurianBanner,
       4,
       kGreen,
       {kWhite, kLightGreen, kLightCyan, kLightRed, kLightMagenta, kYellow}},
  };
  return cases;
}

std::vector<uint8_t> Decoded(const BannerArt& art) {
  // The fill 0xff is no hex digit's value, as those end at 15, so a pixel the decoder leaves
  // unwritten fails the comparison with its digit.
  std::vector<uint8_t> pixels(kBannerWidth * kBannerHeight, 0xff);
  DecodeBanner(art, pixels.data());
  return pixels;
}

TEST(BannersTest, EveryRowHoldsOneLowerCaseHexDigitPerPixel) {
  for (const BannerCase& banner : Banners()) {
    SCOPED_TRACE(banner.name);
    for (int y = 0; y < kBannerHeight; ++y) {
      const char* row = banner.art->rows[y];
      // Asserted first, because strlen on a null row would crash the test run.
      ASSERT_NE(row, nullptr) << "row " << y;
      ASSERT_EQ(std::strlen(row), size_t{kBannerWidth}) << "row " << y;
      // strspn stops at the first character outside the set, so it reaches the full width only
      // when the whole row is lower-case hex.
      EXPECT_EQ(std::strspn(row, "0123456789abcdef"), size_t{kBannerWidth}) << "row " << y;
    }
  }
}

TEST(BannersTest, DecodesToTheFieldColourAndThePictureColours) {
  for (const BannerCase& banner : Banners()) {
    SCOPED_TRACE(banner.name);
    const std::vector<uint8_t> pixels = Decoded(*banner.art);
    auto at = [&](int x, int y) { return pixels[y * kBannerWidth + x]; };
    for (auto [x, y] : {std::pair{0, 0},
                        {kBannerWidth - 1, 0},
                        {0, kBannerHeight - 1},
                        {kBannerWidth - 1, kBannerHeight - 1}})
      EXPECT_EQ(at(x, y), banner.field) << "corner " << x << "," << y;
    // Every pixel decodes to the value of its digit, in row order.
    for (int y = 0; y < kBannerHeight; ++y)
      for (int x = 0; x < kBannerWidth; ++x) {
        // strtol reads a string, so the digit gets its own terminator; without it the following
        // digits would be read too. 'a' gives 10.
        const char digit[2] = {banner.art->rows[y][x], '\0'};
        ASSERT_EQ(at(x, y), std::strtol(digit, nullptr, 16)) << x << "," << y;
      }
    for (uint8_t colour : banner.details)
      EXPECT_NE(std::find(pixels.begin(), pixels.end(), colour), pixels.end())
          << "colour " << int{colour};
  }
}

TEST(BannersTest, RaceNamesRunAlongTheTopAndTheTitleSpansTheWidth) {
  for (const BannerCase& banner : Banners()) {
    SCOPED_TRACE(banner.name);
    const std::vector<uint8_t> pixels = Decoded(*banner.art);
    // The starting values lie outside the picture, so a title without white fails both edge
    // checks.
    int first = kBannerWidth, last = -1, top_white = 0;
    for (int y = 0; y < kBannerHeight; ++y)
      for (int x = 0; x < kBannerWidth; ++x)
        if (pixels[y * kBannerWidth + x] == kWhite) {
          first = std::min(first, x);
          last = std::max(last, x);
          if (y < 13) ++top_white;
        }
    if (banner.player == 0) {
      // White must appear within the first 12 columns and, by the next check, within the last 12.
      EXPECT_LT(first, 12);
      EXPECT_GT(last, kBannerWidth - 13);
    } else {
      EXPECT_GT(top_white, 300) << "white capitals in the top rows";
    }
  }
}

TEST(BannersTest, EachPlayerGetsTheirRaceAndAnyoneElseTheTitle) {
  for (const BannerCase& banner : Banners()) {
    if (banner.player != 0) {
      // Addresses are compared, so the lookup must return the very picture object, not an equal
      // copy.
      EXPECT_EQ(&BannerForPlayer(banner.player), banner.art) << banner.name;
    }
  }
  // Covers zero, the number just past the last player, a negative and a large one.
  for (int nobody : {0, 5, -1, 205}) EXPECT_EQ(&BannerForPlayer(nobody), &kTitleBanner) << nobody;
}

}  // namespace
}  // namespace zeno
