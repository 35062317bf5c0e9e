// The program afresh on a cleared graphics screen, with a test host whose
// keys a test sets, for the tests of the game screen's drawing and entry.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "draw/graphics.h"
#include "game/program_state.h"
#include "host/headless/headless_host.h"
#include "host/headless/key_script.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "support/game_fixture.h"
#include "support/picture_checks.h"

namespace zeno::testing {

class GameScreenTest : public ::testing::Test {
 protected:
  // Also called again by tests that start over within a loop.
  void SetUp() override {
    ResetProgramState();
    UseKeys("");
    OpenGraphicsScreen();
    SetGamePalette();
    SetTextJustify(HJustify::Centre, VJustify::Centre);
  }

  // Binds a new host whose keys are the script (see host/headless/key_script.h).
  HeadlessHost& UseKeys(std::string_view script) {
    KeyScriptResult parsed = ParseKeyScript(script);
    EXPECT_EQ(parsed.error, "");
    host_ = std::make_unique<HeadlessHost>(parsed.keys);
    BindHost(host_.get());
    return *host_;
  }
  HeadlessHost& host() { return *host_; }

  // MakeGame(players) as the game in memory.
  static void SetUpGame(int players) { Game = MakeGame(players); }

  static uint8_t Px(int x, int y) { return TheScreen().At(x, y); }
  static std::vector<uint8_t> Pixels() {
    const auto& p = TheScreen().pixels;
    return {p.begin(), p.end()};
  }
  // How many pixels of the rectangle have the colour.
  static int CountColour(int x1, int y1, int x2, int y2, uint8_t colour) {
    return testing::CountColour(ScreenPicture(), x1, y1, x2, y2, colour);
  }

 private:
  std::unique_ptr<HeadlessHost> host_;
};

}  // namespace zeno::testing
