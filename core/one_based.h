// Fixed tables indexed from 1, as the game counts rows, columns, levels,
// players and ship slots.
#pragma once

#include <array>
#include <cstddef>

namespace zeno {

// An index outside a table is a fault in the program: it names the index and
// the table's size on stderr and stops the program at once, in every build,
// rather than reading or writing memory beside the table.
[[noreturn]] void OneBasedIndexFault(int index, std::size_t size);

template <typename T, std::size_t N>
struct OneBased {
  std::array<T, N> items{};

  T& operator[](int i) { return items[Offset(i)]; }
  const T& operator[](int i) const { return items[Offset(i)]; }
  static constexpr int size() { return static_cast<int>(N); }
  bool operator==(const OneBased&) const = default;

 private:
  static std::size_t Offset(int i) {
    if (i < 1 || static_cast<std::size_t>(i) > N) [[unlikely]]
      OneBasedIndexFault(i, N);
    return static_cast<std::size_t>(i - 1);
  }
};

}  // namespace zeno
