/*
 * Turns the game state into the flat record and back. Encoding and decoding walk the same players,
 * ships and sectors and take each position from the same offset constants, so the two directions
 * have to change together. Decoding fills a DecodedSave apart from the game in memory and keeps
 * the reserved bytes, which lets CheckSavedGame judge the whole record first. CopySavedGame checks
 * nothing itself, so a load has to run that check before it copies into the live game.
 */
#include "core/save_record.h"

#include <algorithm>

namespace zeno {

namespace {

// The low byte goes first whatever the machine's own byte order: 2480 (0x09B0) is stored as B0 09.
void PutWord(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v & 0xff);
  p[1] = static_cast<uint8_t>(v >> 8);
}
uint16_t GetWord(const uint8_t* p) {
  // The bytes widen to int before the shift, so the high one keeps its bits: B0 09 gives 176 +
  // 2304 = 2480.
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Writes all N characters whatever the length says, N + 1 bytes in all, so what lies beyond the
// text survives too.
template <int N>
void PutText(uint8_t* p, const ShortText<N>& t) {
  p[0] = t.Length;
  for (int i = 0; i < N; ++i) p[1 + i] = static_cast<uint8_t>(t.Chars[i]);
}
// The length is taken as read, even above N; CheckSavedGame compares length, text and the zeros
// after it.
template <int N>
ShortText<N> GetText(const uint8_t* p) {
  ShortText<N> t;
  t.Length = p[0];
  for (int i = 0; i < N; ++i) t.Chars[i] = static_cast<char>(p[1 + i]);
  return t;
}

void PutCoord(uint8_t* p, SectorCoord c) {
  p[0] = c.Row;
  p[1] = c.Column;
  p[2] = c.Level;
}
SectorCoord GetCoord(const uint8_t* p) {
  return {p[0], p[1], p[2]};
}

}  // namespace

void EncodeSector(const Sector& s, std::span<uint8_t, kSectorRecordSize> out) {
  uint8_t* p = out.data();
  std::fill(out.begin(), out.end(), 0);  // the reserved bytes stay zero
  PutCoord(p + kSectorCoordAt, s.Coord());
  p[kSectorOwnerAt] = static_cast<uint8_t>(s.Owner);
  PutWord(p + kSectorFleetsAt, s.BattleFleets);
  PutWord(p + kSectorWeaponsAt, s.WeaponsPlatforms);
  PutWord(p + kSectorBasesAt, s.DefenseBases);
  p[kSectorResourceAt] = s.ResourceLevel;
  p[kSectorProductionLevelAt] = s.ProductionLevel;
  p[kSectorChoiceAt] = s.ProductionChoice;
  PutText(p + kSectorCodeAt, s.ProductionCode);
  p[kSectorHomeMarkAt] = static_cast<uint8_t>(s.HomeMark);
  PutText(p + kSectorNameAt, s.Name);
}

// The two reserved runs have no member in Sector; DecodeSaveRecord collects them separately.
Sector DecodeSector(std::span<const uint8_t, kSectorRecordSize> in) {
  const uint8_t* p = in.data();
  Sector s;
  const SectorCoord c = GetCoord(p + kSectorCoordAt);
  s.Row = c.Row;
  s.Column = c.Column;
  s.Level = c.Level;
  s.Owner = static_cast<char>(p[kSectorOwnerAt]);
  s.BattleFleets = GetWord(p + kSectorFleetsAt);
  s.WeaponsPlatforms = GetWord(p + kSectorWeaponsAt);
  s.DefenseBases = GetWord(p + kSectorBasesAt);
  s.ResourceLevel = p[kSectorResourceAt];
  s.ProductionLevel = p[kSectorProductionLevelAt];
  s.ProductionChoice = p[kSectorChoiceAt];
  // The capacities given to GetText must match the TextSize used in the layout, or neighbouring
  // fields would be read as text.
  s.ProductionCode = GetText<2>(p + kSectorCodeAt);
  s.HomeMark = static_cast<char>(p[kSectorHomeMarkAt]);
  s.Name = GetText<3>(p + kSectorNameAt);
  return s;
}

// No zero fill is needed here, unlike for a sector: the fields cover all 27 bytes without a gap.
void EncodeMothership(const Mothership& m, std::span<uint8_t, kShipRecordSize> out) {
  uint8_t* p = out.data();
  PutText(p + kShipNameAt, m.Name);
  PutCoord(p + kShipOriginAt, m.Origin);
  PutCoord(p + kShipDestinationAt, m.Destination);
  p[kShipRaceAt] = static_cast<uint8_t>(m.Race);
  p[kShipStatusAt] = static_cast<uint8_t>(m.Status);
  p[kShipWarpTurnAt] = m.WarpTurn;
  PutWord(p + kShipFleetsAt, m.BattleFleets);
  PutWord(p + kShipWeaponsAt, m.WeaponsPlatforms);
  PutWord(p + kShipArrivalTurnAt, static_cast<uint16_t>(m.ArrivalTurn));
}

Mothership DecodeMothership(std::span<const uint8_t, kShipRecordSize> in) {
  const uint8_t* p = in.data();
  Mothership m;
  m.Name = GetText<11>(p + kShipNameAt);
  m.Origin = GetCoord(p + kShipOriginAt);
  m.Destination = GetCoord(p + kShipDestinationAt);
  m.Race = static_cast<char>(p[kShipRaceAt]);
  m.Status = static_cast<char>(p[kShipStatusAt]);
  m.WarpTurn = p[kShipWarpTurnAt];
  m.BattleFleets = GetWord(p + kShipFleetsAt);
  m.WeaponsPlatforms = GetWord(p + kShipWeaponsAt);
  // The cast brings the sign back: an arrival turn of -1 is stored as FF FF and returns as -1.
  m.ArrivalTurn = static_cast<int16_t>(GetWord(p + kShipArrivalTurnAt));
  return m;
}

SaveRecord EncodeSaveRecord(const GameState& g) {
  // Starts as zeros, which leaves the header's reserved bytes at zero.
  SaveRecord r{};
  PutWord(&r[kTurnNumberAt], static_cast<uint16_t>(g.TurnNumber));
  r[kPlayerCountAt] = g.PlayerCount;
  r[kCurrentPlayerAt] = g.CurrentPlayer;
  // Players not in play are written as well. The state counts players from 1 and the record from
  // 0, hence p - 1.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    r[kPlanetCountAt + p - 1] = g.PlanetCount[p];
    r[kPlayerStatusAt + p - 1] = static_cast<uint8_t>(g.PlayerStatus[p]);
    for (int s = 1; s <= kShipSlots; ++s)
      EncodeMothership(g.Ships[p][s],
                       std::span<uint8_t, kShipRecordSize>(&r[ShipOffset(p, s)], kShipRecordSize));
  }
  for (int row = 1; row <= kRows; ++row)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l)
        EncodeSector(g.Sectors[row][c][l], std::span<uint8_t, kSectorRecordSize>(
                                               &r[SectorOffset(row, c, l)], kSectorRecordSize));
  return r;
}

DecodedSave DecodeSaveRecord(const SaveRecord& r) {
  DecodedSave d;
  auto reserved = d.Reserved.begin();
  // Each call moves `reserved` on, so the order of the calls fixes the order of the bytes: 11 from
  // the header, then 4 and 2 for each of 75 sectors, 461 in all, which just fills the array.
  auto copyReserved = [&](size_t at, size_t size) {
    reserved = std::copy_n(r.begin() + static_cast<std::ptrdiff_t>(at), size, reserved);
  };
  copyReserved(0, kHeaderReservedSize);
  d.TurnNumber = static_cast<int16_t>(GetWord(&r[kTurnNumberAt]));
  d.PlayerCount = r[kPlayerCountAt];
  d.CurrentPlayer = r[kCurrentPlayerAt];
  for (int p = 1; p <= kMaxPlayers; ++p) {
    d.PlanetCount[p] = r[kPlanetCountAt + p - 1];
    d.PlayerStatus[p] = static_cast<char>(r[kPlayerStatusAt + p - 1]);
    for (int s = 1; s <= kShipSlots; ++s)
      d.Ships[p][s] = DecodeMothership(
          std::span<const uint8_t, kShipRecordSize>(&r[ShipOffset(p, s)], kShipRecordSize));
  }
  for (int row = 1; row <= kRows; ++row)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) {
        const size_t at = SectorOffset(row, c, l);
        d.Sectors[row][c][l] =
            DecodeSector(std::span<const uint8_t, kSectorRecordSize>(&r[at], kSectorRecordSize));
        copyReserved(at + kSectorReservedAt, kSectorReservedSize);
        copyReserved(at + kSectorReserved2At, kSectorReserved2Size);
      }
  return d;
}

// A member newly added to the record needs a line here too, or it would keep its value from before
// the load.
void CopySavedGame(const DecodedSave& save, GameState& state) {
  state.TurnNumber = save.TurnNumber;
  state.PlayerCount = save.PlayerCount;
  state.CurrentPlayer = save.CurrentPlayer;
  state.PlanetCount = save.PlanetCount;
  state.Ships = save.Ships;
  state.Sectors = save.Sectors;
  state.PlayerStatus = save.PlayerStatus;
}

}  // namespace zeno
