/*
 * Moves a cursor through the galaxy's rows, columns and levels, and turns typed keys into commands
 * and numbers, checking each result against worked cases. Stepping and free movement need just a
 * coordinate, but movement between own sectors and the home sector depend on the shared Game, so
 * its players and owners are set before the call. The tests that read keys first hand the fixture
 * a script, then look at the value returned, at Game.LastKey and at the keys left over. What was
 * drawn is checked by counting or comparing pixels in the message strip at the bottom of the
 * screen, whose colour follows the current player.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "core/sector_order.h"
#include "screen/colours.h"
#include "screen/key_entry.h"
#include "screen/message_line.h"
#include "support/game_screen_fixture.h"

namespace zeno {
namespace {

using namespace testing;

// Keyboard scan codes, which arrive as a second key after a 0. The code for Up, 72, is also the
// letter H, which the command key test relies on.
constexpr int kUp = 72, kDown = 80, kLeft = 75, kRight = 77;

// The casts are needed because braces refuse to narrow an int variable to the coordinate's byte
// fields.
SectorCoord At(int r, int c, int l) {
  return {static_cast<uint8_t>(r), static_cast<uint8_t>(c), static_cast<uint8_t>(l)};
}

class CursorTest : public GameScreenTest {};

TEST_F(CursorTest, StepOrderRunsLevelFastestAndWrapsBothWays) {
  SectorCoord c = At(1, 1, 1);
  for (int r = 1; r <= kRows; ++r)
    for (int col = 1; col <= kColumns; ++col)
      for (int l = 1; l <= kLevels; ++l) {
        // Stops at the first wrong step, since c carries on from sector to sector and each later
        // comparison would fail too.
        ASSERT_EQ(c, At(r, col, l));
        CursorNext(c);
        // The step back is made on a copy, so the walk itself goes on from the next sector.
        SectorCoord back = c;
        CursorPrev(back);
        EXPECT_EQ(back, At(r, col, l)) << "CursorPrev undoes CursorNext";
      }
  // One step for each sector of the galaxy has brought the cursor round to where it began.
  EXPECT_EQ(c, At(1, 1, 1));

  // Each pair is checked both ways. A full level carries into the column and a full column into
  // the row, so 2,5,3 is followed by 3,1,1.
  const std::tuple<SectorCoord, SectorCoord> nexts[] = {
      {At(5, 5, 3), At(1, 1, 1)}, {At(2, 5, 3), At(3, 1, 1)}, {At(1, 1, 3), At(1, 2, 1)}};
  for (auto [from, to] : nexts) {
    SectorCoord n = from, p = to;
    CursorNext(n);
    CursorPrev(p);
    EXPECT_EQ(n, to);
    EXPECT_EQ(p, from);
  }
}

TEST_F(CursorTest, FreeNavigationWrapsRowsAndStepsSideways) {
  struct Case {
    SectorCoord from;
    int scan;
    SectorCoord to;
  };
  // Up and Down change the row alone and wrap within the same column and level, while Left and
  // Right are the single steps of the test above, so Left from 1,1,1 lands on 5,5,3. Codes other
  // than the four arrows leave the cursor where it was.
  const Case cases[] = {
      {At(1, 3, 2), kUp, At(5, 3, 2)},   {At(4, 3, 2), kUp, At(3, 3, 2)},
      {At(5, 2, 3), kDown, At(1, 2, 3)}, {At(2, 2, 3), kDown, At(3, 2, 3)},
      {At(1, 1, 1), kLeft, At(5, 5, 3)}, {At(2, 5, 3), kRight, At(3, 1, 1)},
      {At(3, 3, 3), 71, At(3, 3, 3)},    {At(3, 3, 3), 'A', At(3, 3, 3)},
  };
  for (const Case& c : cases) {
    SectorCoord cursor = c.from;
    FreeNavigate(cursor, c.scan);
    EXPECT_EQ(cursor, c.to) << "scan " << c.scan;
  }
}

TEST_F(CursorTest, OwnSectorNavigationLandsOnlyOnThePlayersSectors) {
  SetUpGame(2);
  Game.CurrentPlayer = 1;  // home 1,1,1
  for (SectorCoord s : {At(2, 4, 2), At(3, 1, 1), At(3, 5, 3), At(5, 2, 1)})
    Game.SectorAt(s).Owner = 't';
  // Another owner's sector between 3,1,1 and 3,5,3, which Right has to pass over.
  Game.SectorAt(At(3, 3, 3)).Owner = 'g';

  struct Case {
    SectorCoord from;
    int scan;
    SectorCoord to;
  };
  // The column and level are not kept: Up from 3,1,1 searches back from 2,5,3 and finds 2,4,2. A
  // row without an own sector is passed over, so Down from 3,5,3 goes through row 4 to 5,2,1.
  const Case cases[] = {
      // Up: the last own sector at or before the end of the row above.
      {At(3, 1, 1), kUp, At(2, 4, 2)},
      {At(2, 4, 2), kUp, At(1, 1, 1)},
      {At(1, 1, 1), kUp, At(5, 2, 1)},  // row 1 looks from the end of row 5
      // Down: the first own sector at or after the start of the row below.
      {At(1, 1, 1), kDown, At(2, 4, 2)},
      {At(2, 4, 2), kDown, At(3, 1, 1)},
      {At(3, 5, 3), kDown, At(5, 2, 1)},
      {At(5, 2, 1), kDown, At(1, 1, 1)},
      // Left and Right: at least one step, wrapping round the galaxy.
      {At(3, 1, 1), kLeft, At(2, 4, 2)},
      {At(1, 1, 1), kLeft, At(5, 2, 1)},
      {At(3, 1, 1), kRight, At(3, 5, 3)},
      {At(5, 2, 1), kRight, At(1, 1, 1)},
      {At(3, 1, 1), 71, At(3, 1, 1)},
  };
  for (const Case& c : cases) {
    SectorCoord cursor = c.from;
    OwnSectorNavigate(cursor, c.scan);
    // The casts make the byte fields print as numbers and not as characters.
    EXPECT_EQ(cursor, c.to) << int(c.from.Row) << int(c.from.Column) << int(c.from.Level)
                            << " scan " << c.scan;
  }
}

TEST_F(CursorTest, OwnSectorNavigationWithOneOrNoSector) {
  SetUpGame(4);
  Game.CurrentPlayer = 3;  // owns only its home 5,1,3
  // With a single own sector the search comes round to its starting point in all four directions.
  for (int scan : {kUp, kDown, kLeft, kRight}) {
    SectorCoord cursor = At(5, 1, 3);
    OwnSectorNavigate(cursor, scan);
    EXPECT_EQ(cursor, At(5, 1, 3)) << "scan " << scan;
  }
  // Home rebelled and nothing else left: every search gives up, the cursor stays.
  Game.SectorAt(At(5, 1, 3)).Owner = kNeutral;
  // The start is a sector the player doesn't own, so a search that finds nothing must put the
  // cursor back as well as end.
  for (int scan : {kUp, kDown, kLeft, kRight}) {
    SectorCoord cursor = At(2, 2, 2);
    OwnSectorNavigate(cursor, scan);
    EXPECT_EQ(cursor, At(2, 2, 2)) << "scan " << scan;
  }
}

TEST_F(CursorTest, HomeSectorByPlayerCount) {
  // Indexed by players less two, then player less one. The shorter rows leave slots that the loops
  // below don't reach.
  const SectorCoord homes[3][4] = {
      {At(1, 1, 1), At(5, 5, 3)},
      {At(2, 1, 1), At(2, 5, 3), At(5, 3, 2)},
      {At(1, 1, 1), At(1, 5, 3), At(5, 1, 3), At(5, 5, 1)},
  };
  for (int players = 2; players <= 4; ++players)
    for (int p = 1; p <= players; ++p) {
      // HomeSector takes no arguments and reads both of these from Game, so they are set before
      // each call.
      Game.PlayerCount = static_cast<uint8_t>(players);
      Game.CurrentPlayer = static_cast<uint8_t>(p);
      EXPECT_EQ(HomeSector(), homes[players - 2][p - 1]) << players << " players, player " << p;
    }
}

TEST_F(CursorTest, SectorDistanceIsTheManhattanDistance) {
  // The differences in row, column and level are added, without the wrap that movement has: 1,1,1
  // to 5,5,3 is 4 + 4 + 2 = 10, and 2,5,3 to 5,3,2 is 3 + 2 + 1 = 6.
  const std::tuple<SectorCoord, SectorCoord, int> cases[] = {
      {At(1, 1, 1), At(5, 5, 3), 10}, {At(5, 5, 3), At(1, 1, 1), 10}, {At(3, 2, 1), At(3, 2, 1), 0},
      {At(2, 5, 3), At(5, 3, 2), 6},  {At(1, 5, 1), At(5, 1, 3), 10},
  };
  for (auto [a, b, d] : cases) EXPECT_EQ(SectorDistance(a, b), d);
}

TEST_F(CursorTest, ReadCommandKeyUpperCasesAndClearsThePrompt) {
  // Two keys in the script but three reads, because the arrow comes as a 0 and then its scan code.
  UseKeys("q{UP}");
  Game.CurrentPlayer = 2;
  ShowMessage("PROMPT");
  ReadCommandKey();
  EXPECT_EQ(Game.LastKey, 'Q');
  // The strip is 624 pixels wide and 14 high, so this count means that each of its pixels has the
  // background colour and no letter is left.
  EXPECT_EQ(CountColour(7, 461, 630, 474, kRed), 624 * 14) << "prompt cleared";
  ReadCommandKey();
  EXPECT_EQ(Game.LastKey, 0) << "an arrow first gives 0";
  ReadCommandKey();
  EXPECT_EQ(Game.LastKey, 'H') << "then its scan code, read as a letter";
}

// A typed entry: the keys, the value, whether the notice showed.
struct NumberCase {
  const char* keys;
  int16_t value;
  bool invalid;
};

TEST_F(CursorTest, ReadNumberConvertsOrGivesZeroAfterTheNotice) {
  // The value is kept in 16 bits without a notice on overflow: 99999 less 65536 is 34463, which
  // reads as -31073. A dollar sign starts a hexadecimal number, so $1F is 16 + 15 = 31. Blanks are
  // accepted before the digits but not after, and backspace doesn't erase: it spoils the entry
  // like any other stray character.
  const NumberCase cases[] = {
      {"{ENTER}", 0, true},
      {"12345678{ENTER}", 12345, false},  // only five characters are kept
      {"-3{ENTER}", -3, false},
      {"+42{ENTER}", 42, false},
      {"7a{ENTER}", 0, true},
      {"99999{ENTER}", static_cast<int16_t>(34463), false},
      {"$1F{ENTER}", 31, false},
      {"$1f{ENTER}", 31, false},  // keys are upper-cased
      {"  12{ENTER}", 12, false},
      {"12 {ENTER}", 0, true},
      {"-{ENTER}", 0, true},
      {"${ENTER}", 0, true},
      {"1{BS}2{ENTER}", 0, true},
      {"{UP}{ENTER}", 0, true},
      {"00007{ENTER}", 7, false},
  };
  for (const NumberCase& c : cases) {
    // The framework calls this once per test, so it is repeated by hand to start each case from a
    // fresh fixture.
    SetUp();
    SetUpGame(2);
    Game.CurrentPlayer = 1;
    // A refused entry needs one more key to dismiss the notice; without it the script would run
    // out there.
    std::string script = std::string(c.keys) + (c.invalid ? "x" : "");
    HeadlessHost& host = UseKeys(script);
    // Starts at a value no case expects, so a 0 shows that ReadNumber really stored it.
    int16_t value = 99;
    ReadNumber(value, 200, 467);
    EXPECT_EQ(value, c.value) << c.keys;
    bool notice = false;
    for (const TraceEvent& e : host.trace())
      notice |= e.kind == TraceEvent::Kind::Message && e.text == "INVALID ENTRY";
    EXPECT_EQ(notice, c.invalid) << c.keys;
    EXPECT_EQ(host.keys_left(), 0u) << c.keys << ": the notice takes one key";
    // The last key is still Enter after a refused entry, so the key that dismisses the notice is
    // not recorded.
    EXPECT_EQ(Game.LastKey, 13) << c.keys;
  }
}

TEST_F(CursorTest, ReadNumberEchoesEveryKeySixPixelsApart) {
  SetUpGame(2);
  Game.CurrentPlayer = 1;
  // The strip is cleared first so that white pixels found later can come from the echo alone.
  ClearMessageLine();
  UseKeys("12345678{ENTER}");
  SetColor(kWhite);
  SetTextStyle(TextFont::Small, 0);
  int16_t value = 0;
  ReadNumber(value, 100, 467);
  EXPECT_EQ(value, 12345);
  // Eight characters, each in its own 6-pixel column around x = 100 + 6 i.
  for (int i = 0; i < 8; ++i)
    EXPECT_GT(CountColour(100 + 6 * i - 2, 461, 100 + 6 * i + 2, 474, kWhite), 0) << "char " << i;
  // The eighth character is centred on x = 142, so the search for strays starts at 147, just past
  // its column.
  EXPECT_EQ(CountColour(100 + 6 * 8 - 1, 461, 200, 474, kWhite), 0) << "nothing after the eighth";
}

TEST_F(CursorTest, InvalidEntryNoticeWaitsForOneKeyAndClearsTheStrip) {
  SetUpGame(3);
  Game.CurrentPlayer = 3;
  HeadlessHost& host = UseKeys("z");
  ShowInvalidEntry();
  EXPECT_EQ(host.keys_left(), 0u);
  // With player 3 to move the cleared strip is magenta, and the full count shows that the notice
  // left nothing behind.
  EXPECT_EQ(CountColour(7, 461, 630, 474, kMagenta), 624 * 14);
}

TEST_F(CursorTest, InvalidEntryNoticeIsDrawnTwoPixelsLeftOfTheMessageCentre) {
  SetUpGame(2);
  Game.CurrentPlayer = 1;
  SetTextStyle(TextFont::Small, 0);
  ShowMessage("INVALID ENTRY");
  // Kept as a copy, because the notice is about to be drawn on the same screen.
  const std::vector<uint8_t> message = Pixels();
  // Stop the notice before it clears the strip by leaving it no key.
  UseKeys("");
  EXPECT_THROW(ShowInvalidEntry(), ProgramExit);
  for (int y = 461; y <= 474; ++y)
    for (int x = 9; x <= 628; ++x) {
      const bool shown = message[y * kScreenWidth + x] == kWhite;
      // The notice is expected one line lower as well as two pixels to the left of the same text
      // shown as a message.
      const int sy = y + 1, sx = x - 2;
      EXPECT_EQ(Px(sx, sy) == kWhite, shown) << sx << "," << sy;
    }
}

}  // namespace
}  // namespace zeno
