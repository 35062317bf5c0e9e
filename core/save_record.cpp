#include "core/save_record.h"

namespace zeno {

namespace {

void PutWord(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v & 0xff);
  p[1] = static_cast<uint8_t>(v >> 8);
}
uint16_t GetWord(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

template <int N>
void PutText(uint8_t* p, const ShortText<N>& t) {
  p[0] = t.Length;
  for (int i = 0; i < N; ++i) p[1 + i] = static_cast<uint8_t>(t.Chars[i]);
}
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

void EncodeSector(const Sector& s, std::span<uint8_t, kRecord27> out) {
  uint8_t* p = out.data();
  std::fill(out.begin(), out.end(), 0);  // the reserved bytes stay zero
  PutCoord(p, s.Coord());
  p[7] = static_cast<uint8_t>(s.Owner);
  PutWord(p + 8, s.BattleFleets);
  PutWord(p + 10, s.WeaponsPlatforms);
  PutWord(p + 12, s.DefenseBases);
  p[14] = s.ResourceLevel;
  p[15] = s.ProductionLevel;
  p[16] = s.ProductionChoice;
  PutText(p + 17, s.ProductionCode);
  p[22] = static_cast<uint8_t>(s.HomeMark);
  PutText(p + 23, s.Name);
}

Sector DecodeSector(std::span<const uint8_t, kRecord27> in) {
  const uint8_t* p = in.data();
  Sector s;
  s.Row = p[0];
  s.Column = p[1];
  s.Level = p[2];
  s.Owner = static_cast<char>(p[7]);
  s.BattleFleets = GetWord(p + 8);
  s.WeaponsPlatforms = GetWord(p + 10);
  s.DefenseBases = GetWord(p + 12);
  s.ResourceLevel = p[14];
  s.ProductionLevel = p[15];
  s.ProductionChoice = p[16];
  s.ProductionCode = GetText<2>(p + 17);
  s.HomeMark = static_cast<char>(p[22]);
  s.Name = GetText<3>(p + 23);
  return s;
}

void EncodeMothership(const Mothership& m, std::span<uint8_t, kRecord27> out) {
  uint8_t* p = out.data();
  PutText(p, m.Name);
  PutCoord(p + 12, m.Origin);
  PutCoord(p + 15, m.Destination);
  p[18] = static_cast<uint8_t>(m.Race);
  p[19] = static_cast<uint8_t>(m.Status);
  p[20] = m.WarpTurn;
  PutWord(p + 21, m.BattleFleets);
  PutWord(p + 23, m.WeaponsPlatforms);
  PutWord(p + 25, static_cast<uint16_t>(m.ArrivalTurn));
}

Mothership DecodeMothership(std::span<const uint8_t, kRecord27> in) {
  const uint8_t* p = in.data();
  Mothership m;
  m.Name = GetText<11>(p);
  m.Origin = GetCoord(p + 12);
  m.Destination = GetCoord(p + 15);
  m.Race = static_cast<char>(p[18]);
  m.Status = static_cast<char>(p[19]);
  m.WarpTurn = p[20];
  m.BattleFleets = GetWord(p + 21);
  m.WeaponsPlatforms = GetWord(p + 23);
  m.ArrivalTurn = static_cast<int16_t>(GetWord(p + 25));
  return m;
}

SaveRecord EncodeSaveRecord(const GameState& g) {
  SaveRecord r{};
  PutWord(&r[kTurnNumberAt], static_cast<uint16_t>(g.TurnNumber));
  r[kPlayerCountAt] = g.PlayerCount;
  r[kCurrentPlayerAt] = g.CurrentPlayer;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    r[kPlanetCountAt + p - 1] = g.PlanetCount[p];
    r[kPlayerStatusAt + p - 1] = static_cast<uint8_t>(g.PlayerStatus[p]);
    for (int s = 1; s <= kShipSlots; ++s)
      EncodeMothership(g.Ships[p][s],
                       std::span<uint8_t, kRecord27>(&r[ShipOffset(p, s)], kRecord27));
  }
  for (int row = 1; row <= kRows; ++row)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l)
        EncodeSector(g.Sectors[row][c][l],
                     std::span<uint8_t, kRecord27>(&r[SectorOffset(row, c, l)], kRecord27));
  return r;
}

DecodedSave DecodeSaveRecord(const SaveRecord& r) {
  DecodedSave d;
  d.TurnNumber = static_cast<int16_t>(GetWord(&r[kTurnNumberAt]));
  d.PlayerCount = r[kPlayerCountAt];
  d.CurrentPlayer = r[kCurrentPlayerAt];
  for (int p = 1; p <= kMaxPlayers; ++p) {
    d.PlanetCount[p] = r[kPlanetCountAt + p - 1];
    d.PlayerStatus[p] = static_cast<char>(r[kPlayerStatusAt + p - 1]);
    for (int s = 1; s <= kShipSlots; ++s)
      d.Ships[p][s] =
          DecodeMothership(std::span<const uint8_t, kRecord27>(&r[ShipOffset(p, s)], kRecord27));
  }
  for (int row = 1; row <= kRows; ++row)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l)
        d.Sectors[row][c][l] = DecodeSector(
            std::span<const uint8_t, kRecord27>(&r[SectorOffset(row, c, l)], kRecord27));
  return d;
}

}  // namespace zeno
