#pragma once
// A small random generator whose sequence is the same on every platform (the standard
// distributions are not): splitmix64. The generated servers and pictures draw from it.

#include <cstdint>
#include <vector>

namespace arserver {

class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : m_state(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  /// A number from 0 to n - 1 (0 when n is 0).
  std::uint32_t Below(std::uint32_t n) {
    return n == 0 ? 0 : static_cast<std::uint32_t>(Next() % n);
  }
  /// A number from low to high, both included.
  int Between(int low, int high) {
    return low + static_cast<int>(Below(static_cast<std::uint32_t>(high - low + 1)));
  }
  /// True once in n draws.
  bool OneIn(std::uint32_t n) { return Below(n) == 0; }
  /// One element of a list that is not empty.
  template <typename T>
  const T& Pick(const std::vector<T>& list) {
    return list[Below(static_cast<std::uint32_t>(list.size()))];
  }

 private:
  std::uint64_t m_state;
};

}  // namespace arserver
