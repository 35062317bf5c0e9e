// The game rules of arrivals, rebellions and eliminations run in-process on a
// hand-made game state, with a test host that supplies the keys and records
// the messages.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "draw/graphics.h"
#include "game/program_state.h"
#include "host/headless/headless_host.h"
#include "host/headless/key_script.h"
#include "platform/platform.h"
#include "support/game_fixture.h"

namespace zeno::testing {

class InProcessGame : public ::testing::Test {
 protected:
  // Starts the program afresh with `state` as the game, `player` current and
  // the sound setting, on the graphics screen, with a host whose keys are
  // `keys` and whose clock starts at `clock` (hundredths since midnight).
  void Begin(const GameState& state, int player, std::string_view keys, bool sound = false,
             uint32_t clock = 0) {
    ResetProgramState();
    Game = state;
    Game.CurrentPlayer = static_cast<uint8_t>(player);
    Game.SoundFlag = sound ? 'y' : 'n';
    KeyScriptResult parsed = ParseKeyScript(keys);
    ASSERT_EQ(parsed.error, "");
    host_ = std::make_unique<HeadlessHost>(parsed.keys, clock);
    BindHost(host_.get());
    OpenGraphicsScreen();
    SetTextJustify(HJustify::Centre, VJustify::Centre);
  }

  // Runs `step`; false when it asked for more keys than the script holds.
  static bool Completes(const std::function<void()>& step) {
    try {
      step();
      return true;
    } catch (const ProgramExit&) {
      return false;
    }
  }

  Messages Shown() const {
    Messages out;
    for (const TraceEvent& e : host_->trace())
      if (e.kind == TraceEvent::Kind::Message) out.push_back(e.text);
    return out;
  }
  size_t KeysLeft() const { return host_->keys_left(); }
  HeadlessHost& host() { return *host_; }

 private:
  std::unique_ptr<HeadlessHost> host_;
};

}  // namespace zeno::testing
