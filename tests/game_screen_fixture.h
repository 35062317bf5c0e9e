// A fresh game state, a cleared graphics screen and a test host with a key
// script, for the tests of the game screen's drawing and entry.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "host/headless_host.h"
#include "host/key_script.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "ui/graphics.h"

namespace zeno {

class GameScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game = GameState{};
    UseKeys("");
    OpenGraphicsScreen();
    SetWriteMode(WriteMode::Copy);
    SetThickLines(false);
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    ClearScreen();
  }
  void TearDown() override { BindHost(nullptr); }

  // Binds a new host whose keys are the script (see host/key_script.h).
  HeadlessHost& UseKeys(std::string_view script) {
    KeyScriptResult parsed = ParseKeyScript(script);
    EXPECT_EQ(parsed.error, "");
    host_ = std::make_unique<HeadlessHost>(parsed.keys);
    BindHost(host_.get());
    return *host_;
  }
  HeadlessHost& host() { return *host_; }

  // A game of `players` with every sector named and neutral, every player
  // alive and owning its home sector.
  static void SetUpGame(int players) {
    Game.PlayerCount = static_cast<uint8_t>(players);
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kColumns; ++c)
        for (int l = 1; l <= kLevels; ++l) {
          Sector& s = Game.Sectors[r][c][l];
          s.Row = static_cast<uint8_t>(r);
          s.Column = static_cast<uint8_t>(c);
          s.Level = static_cast<uint8_t>(l);
          s.Owner = kNeutral;
          s.HomeMark = kNeutral;
          s.Name.Assign(std::to_string(r) + std::to_string(c) + std::to_string(l));
          SetProductionChoice(s, kProduceBattleFleets);
        }
    for (int p = 1; p <= kMaxPlayers; ++p) Game.PlayerStatus[p] = 'a';
    for (int p = 1; p <= players; ++p) {
      Sector& home = Game.SectorAt(HomeSectorOf(players, p));
      home.Owner = OwnerCode(p);
      home.HomeMark = OwnerCode(p);
    }
  }

  static uint8_t Px(int x, int y) { return TheScreen().At(x, y); }
  static std::vector<uint8_t> Pixels() {
    const auto& p = TheScreen().pixels;
    return {p.begin(), p.end()};
  }
  // How many pixels of the rectangle have the colour.
  static int CountColour(int x1, int y1, int x2, int y2, uint8_t colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += Px(x, y) == colour;
    return n;
  }

 private:
  std::unique_ptr<HeadlessHost> host_;
};

}  // namespace zeno
