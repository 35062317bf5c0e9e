// Fixed tables indexed from 1, as the game counts rows, columns, levels,
// players and ship slots.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace zeno {

template <typename T, std::size_t N>
struct OneBased {
  std::array<T, N> items{};

  T& operator[](int i) {
    assert(i >= 1 && static_cast<std::size_t>(i) <= N);
    return items[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && static_cast<std::size_t>(i) <= N);
    return items[static_cast<std::size_t>(i - 1)];
  }
  static constexpr int size() { return static_cast<int>(N); }
  bool operator==(const OneBased&) const = default;
};

}  // namespace zeno
