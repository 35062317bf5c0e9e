/*
 * Pins down the byte layout of a saved game and the way back from it. One sample state is encoded
 * and read at fixed offsets, then decoded, copied into a fresh game and encoded again to the same
 * bytes. A last test works on raw bytes instead, to separate the reserved ones from those that
 * carry fields. The tests share no state, so their order does not matter.
 */
#include "core/save_record.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zeno {
namespace {

// The state need not be one the rules reach: even the fourth slots are in flight here. Encoding
// and decoding carry values over without judging them; that is the job of CheckSavedGame.
GameState SampleState() {
  GameState g;
  g.TurnNumber = -2;
  g.PlayerCount = 3;
  g.CurrentPlayer = 2;
  for (int p = 1; p <= 4; ++p) {
    g.PlanetCount[p] = static_cast<uint8_t>(p * 3);
    g.PlayerStatus[p] = p == 2 ? 'x' : 'a';
    for (int s = 1; s <= 4; ++s) {
      Mothership& m = g.Ships[p][s];
      m.Name.Assign("GORREA II");
      m.Name.Chars[10] = 'Z';  // beyond the length: kept as it is
      m.Origin = {1, 2, 3};
      m.Destination = {5, 4, 1};
      m.Race = 'g';
      m.Status = 'l';
      m.WarpTurn = 4;
      // Two different bytes, so a swap would show: EF must come first in the record, then BE.
      m.BattleFleets = 0xBEEF;
      m.WeaponsPlatforms = 513;
      m.ArrivalTurn = -300;
    }
  }
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 5; ++c)
      for (int l = 1; l <= 3; ++l) {
        Sector& s = g.Sectors[r][c][l];
        s.Row = uint8_t(r), s.Column = uint8_t(c), s.Level = uint8_t(l);
        s.Owner = 'o';
        // Differs from sector to sector, so a record read at a neighbour's offset fails: row 2,
        // column 5, level 3 gives 2000 + 50 + 3 = 2053.
        s.BattleFleets = uint16_t(r * 1000 + c * 10 + l);
        s.WeaponsPlatforms = 65535;
        s.DefenseBases = 258;
        s.ResourceLevel = 7;
        s.ProductionLevel = 6;
        SetProductionChoice(s, 2);
        s.HomeMark = 'n';
        s.Name.Assign(std::to_string(r * 100 + c * 10 + l));
      }
  return g;
}

TEST(SaveRecord, FieldsLandAtTheirOffsetsLittleEndian) {
  SaveRecord r = EncodeSaveRecord(SampleState());
  EXPECT_EQ(r[0], 0);  // reserved
  EXPECT_EQ(r[11], 0xFE);
  EXPECT_EQ(r[12], 0xFF);  // -2
  EXPECT_EQ(r[13], 3);
  EXPECT_EQ(r[14], 2);
  EXPECT_EQ(r[15 + 3], 12);
  // Player 2, slot 3.
  size_t ship = 19 + 108 + 54;
  // Offset 181: 19 bytes of header, 108 for player 1's four ships of 27 bytes each, and 54 for the
  // two slots before the third.
  EXPECT_EQ(ship, ShipOffset(2, 3));
  EXPECT_EQ(r[ship], 9);  // name length
  EXPECT_EQ(r[ship + 1], 'G');
  EXPECT_EQ(r[ship + 11], 'Z');
  EXPECT_EQ(r[ship + 12], 1);
  EXPECT_EQ(r[ship + 17], 1);
  EXPECT_EQ(r[ship + 18], 'g');
  EXPECT_EQ(r[ship + 19], 'l');
  EXPECT_EQ(r[ship + 20], 4);
  EXPECT_EQ(r[ship + 21], 0xEF);
  EXPECT_EQ(r[ship + 22], 0xBE);
  EXPECT_EQ(r[ship + 25], 0xD4);  // -300 = 0xFED4
  EXPECT_EQ(r[ship + 26], 0xFE);
  // Row 2, column 5, level 3.
  size_t sector = 451 + 405 + 4 * 81 + 2 * 27;
  // Offset 1234: the ships end at 451, a row takes 405 bytes, a column 81 and a level 27.
  EXPECT_EQ(sector, SectorOffset(2, 5, 3));
  EXPECT_EQ(r[sector], 2);
  EXPECT_EQ(r[sector + 2], 3);
  for (int i = 3; i < 7; ++i) EXPECT_EQ(r[sector + i], 0);
  EXPECT_EQ(r[sector + 7], 'o');
  EXPECT_EQ(r[sector + 8] | r[sector + 9] << 8, 2053);
  EXPECT_EQ(r[sector + 14], 7);
  // Two different fields that happen to hold 2: the production choice, then the length of its
  // code, whose first letter follows.
  EXPECT_EQ(r[sector + 16], 2);
  EXPECT_EQ(r[sector + 17], 2);
  EXPECT_EQ(r[sector + 18], 'W');
  EXPECT_EQ(r[sector + 22], 'n');
  EXPECT_EQ(r[sector + 23], 3);
  EXPECT_EQ(std::string(&r[sector + 24], &r[sector + 27]), "253");
  EXPECT_EQ(r[2476 + 1], 'x');
  // The 75 sectors of 27 bytes take 2025 bytes from 451 on, so the player statuses start at 2476
  // with no gap.
  EXPECT_EQ(SectorOffset(5, 5, 3) + 27, 2476u);
}

TEST(SaveRecord, DecodeGivesBackEveryFieldAndEncodesToTheSameBytes) {
  GameState g = SampleState();
  SaveRecord r = EncodeSaveRecord(g);
  DecodedSave d = DecodeSaveRecord(r);
  EXPECT_EQ(d.TurnNumber, g.TurnNumber);
  EXPECT_EQ(d.PlayerCount, g.PlayerCount);
  EXPECT_EQ(d.CurrentPlayer, g.CurrentPlayer);
  EXPECT_EQ(d.PlanetCount, g.PlanetCount);
  EXPECT_EQ(d.Ships, g.Ships);
  EXPECT_EQ(d.Sectors, g.Sectors);
  EXPECT_EQ(d.PlayerStatus, g.PlayerStatus);

  // Encoding the copy compares whole records, so it also covers the 'Z' beyond the end of the ship
  // names.
  GameState back;
  CopySavedGame(d, back);
  EXPECT_EQ(EncodeSaveRecord(back), r);
}

// Each reserved byte, and nothing else, reaches the decoded reserved bytes:
// a record of ones but for its reserved bytes decodes to all zeros there, and
// the record of ones decodes to all ones.
TEST(SaveRecord, DecodeGathersExactlyTheReservedBytes) {
  SaveRecord ones;
  ones.fill(1);
  SaveRecord fields = ones;
  std::fill_n(fields.begin(), kHeaderReservedSize, 0);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) {
        auto sector = fields.begin() + static_cast<std::ptrdiff_t>(SectorOffset(r, c, l));
        std::fill_n(sector + kSectorReservedAt, kSectorReservedSize, 0);
        std::fill_n(sector + kSectorReserved2At, kSectorReserved2Size, 0);
      }
  // A 1 here would be a field's byte gathered by mistake; below, a 0 would be an entry that no
  // reserved byte reached.
  for (uint8_t b : DecodeSaveRecord(fields).Reserved) ASSERT_EQ(b, 0);
  for (uint8_t b : DecodeSaveRecord(ones).Reserved) ASSERT_EQ(b, 1);
}

}  // namespace
}  // namespace zeno
