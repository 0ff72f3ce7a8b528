#pragma once
// Where each object's entries start in a list kept in the order of the objects' ids: the
// look-ups of a whole server find a row's entries by its id once for every row of a search.
// The server numbers its objects one after the other, so the ids mostly fill their range and
// one table over the range finds an id at one look; ids spread thinly are found by a hash.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace veltrane {

class IdPositions {
 public:
  /// Indexes a list of count entries whose ids idOf(i) ascend (an id may repeat).
  template <typename IdOf>
  void Build(std::size_t count, IdOf idOf);

  /// The place of the first entry of the id; none when the list has no entry of it.
  std::optional<std::size_t> First(int id) const;

 private:
  void Start(std::int64_t low, std::int64_t high, std::size_t count);
  void Place(int id, std::size_t position);

  static constexpr std::uint32_t kNone = 0xffffffffu;
  std::int64_t m_low = 0;
  bool m_dense = true;
  std::vector<std::uint32_t> m_first;  // by id - m_low, when dense
  std::unordered_map<int, std::uint32_t> m_sparse;
};

// The range is taken from every id, not only the first and the last: ids that do not ascend
// then find wrong places, but never a place outside the table.
template <typename IdOf>
void IdPositions::Build(std::size_t count, IdOf idOf) {
  std::int64_t low = 0;
  std::int64_t high = -1;
  for (std::size_t i = 0; i < count; ++i) {
    const std::int64_t id = idOf(i);
    if (i == 0 || id < low) low = id;
    if (i == 0 || id > high) high = id;
  }
  Start(low, high, count);
  for (std::size_t i = 0; i < count; ++i) {
    const int id = idOf(i);
    if (i == 0 || id != idOf(i - 1)) Place(id, i);
  }
}

}  // namespace veltrane
