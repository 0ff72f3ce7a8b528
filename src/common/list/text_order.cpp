#include "common/list/text_order.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <optional>
#include <string>

#include "common/list/text_sort_key.h"

namespace veltrane {
namespace {

using TextOf = std::function<std::string_view(std::size_t)>;

// Below this many texts, ranking the distinct ones first does not pay.
constexpr std::size_t kRankedFrom = 1024;
// Ranking pays while the texts are at most this part distinct.
constexpr std::size_t kDistinctPart = 8;

// The distinct sort keys of many texts, each kept once, found by an open-addressed table.
class DistinctKeys {
 public:
  explicit DistinctKeys(std::size_t most) : m_most(most), m_slots(64, 0) {}

  /// The number of key among the distinct ones; none once more than the most were met.
  std::optional<std::uint32_t> Number(std::string_view key) {
    std::size_t slot = std::hash<std::string_view>{}(key) & (m_slots.size() - 1);
    while (m_slots[slot] != 0) {
      const std::uint32_t number = m_slots[slot] - 1;
      if (Key(number) == key) return number;
      slot = (slot + 1) & (m_slots.size() - 1);
    }
    if (m_ends.size() == m_most) return std::nullopt;
    m_keys += key;
    m_ends.push_back(m_keys.size());
    const auto number = static_cast<std::uint32_t>(m_ends.size() - 1);
    m_slots[slot] = number + 1;
    if (m_ends.size() * 2 > m_slots.size()) Grow();
    return number;
  }

  std::size_t Count() const { return m_ends.size(); }
  std::string_view Key(std::uint32_t number) const {
    const std::size_t begin = number == 0 ? 0 : m_ends[number - 1];
    return std::string_view(m_keys).substr(begin, m_ends[number] - begin);
  }

 private:
  void Grow() {
    std::vector<std::uint32_t> slots(m_slots.size() * 2, 0);
    for (std::uint32_t number = 0; number < m_ends.size(); ++number) {
      std::size_t slot = std::hash<std::string_view>{}(Key(number)) & (slots.size() - 1);
      while (slots[slot] != 0) slot = (slot + 1) & (slots.size() - 1);
      slots[slot] = number + 1;
    }
    m_slots = std::move(slots);
  }

  std::size_t m_most;
  std::string m_keys;  // side by side
  std::vector<std::size_t> m_ends;
  std::vector<std::uint32_t> m_slots;  // a key's number + 1; 0 for a free slot
};

// Lists repeat texts a great deal (a field name in every form): the distinct texts are sorted,
// and the texts then take their places by rank in one counting pass, in their order of coming.
// None when the texts repeat too little.
std::optional<std::vector<std::uint32_t>> RankedOrder(std::size_t count, const TextOf& textOf) {
  if (count < kRankedFrom) return std::nullopt;
  DistinctKeys distinct(count / kDistinctPart);
  std::vector<std::uint32_t> numbers(count);
  std::string key;
  for (std::size_t i = 0; i < count; ++i) {
    key.clear();
    AppendTextSortKey(key, textOf(i));
    const std::optional<std::uint32_t> number = distinct.Number(key);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  std::vector<std::uint32_t> byKey(distinct.Count());
  std::iota(byKey.begin(), byKey.end(), 0);
  std::sort(byKey.begin(), byKey.end(), [&](std::uint32_t a, std::uint32_t b) {
    return distinct.Key(a) < distinct.Key(b);
  });
  // starts[rank]: the first place of the texts of that rank.
  std::vector<std::uint32_t> rankOf(byKey.size());
  for (std::uint32_t rank = 0; rank < byKey.size(); ++rank) rankOf[byKey[rank]] = rank;
  std::vector<std::uint32_t> starts(byKey.size() + 1, 0);
  for (const std::uint32_t number : numbers) ++starts[rankOf[number] + 1];
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  std::vector<std::uint32_t> order(count);
  for (std::size_t i = 0; i < count; ++i) {
    order[starts[rankOf[numbers[i]]]++] = static_cast<std::uint32_t>(i);
  }
  return order;
}

// The keys lie side by side in one text, and the sort moves only each text's number with 12
// bytes of its key, from where the keys first differ (names often share a start), which decide
// most comparisons.
std::vector<std::uint32_t> KeyedOrder(std::size_t count, const TextOf& textOf) {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < count; ++i) bytes += textOf(i).size();
  std::string keys;
  keys.reserve(bytes);  // as long as the texts, when they are plain ASCII
  std::vector<std::size_t> ends(count);
  const auto key = [&](std::size_t i) {
    const std::size_t begin = i == 0 ? 0 : ends[i - 1];
    return std::string_view(keys).substr(begin, ends[i] - begin);
  };
  std::size_t shared = 0;  // the bytes every key starts with
  for (std::size_t i = 0; i < count; ++i) {
    AppendTextSortKey(keys, textOf(i));
    ends[i] = keys.size();
    const std::string_view first = key(0), next = key(i);
    if (i == 0) shared = first.size();
    shared = std::min(
        shared,
        static_cast<std::size_t>(
            std::mismatch(first.begin(), first.begin() + shared, next.begin(), next.end()).first -
            first.begin()));
  }
  struct Sorted {
    std::uint64_t high;  // 12 bytes of the key from where keys differ, the first highest
    std::uint32_t low;
    std::uint32_t index;
  };
  std::vector<Sorted> sorted(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view text = key(i);
    Sorted& entry = sorted[i];
    entry = {0, 0, static_cast<std::uint32_t>(i)};
    const auto byte = [&](std::size_t b) -> std::uint32_t {
      return shared + b < text.size() ? static_cast<unsigned char>(text[shared + b]) : 0u;
    };
    for (std::size_t b = 0; b < 8; ++b) entry.high = entry.high << 8 | byte(b);
    for (std::size_t b = 8; b < 12; ++b) entry.low = entry.low << 8 | byte(b);
  }
  std::sort(sorted.begin(), sorted.end(), [&](const Sorted& a, const Sorted& b) {
    if (a.high != b.high) return a.high < b.high;
    if (a.low != b.low) return a.low < b.low;
    const int compared = key(a.index).compare(key(b.index));
    return compared != 0 ? compared < 0 : a.index < b.index;
  });
  // The keys go before the order comes, so that the sort never needs more room than before.
  keys = std::string();
  ends = std::vector<std::size_t>();
  std::vector<std::uint32_t> order(count);
  for (std::size_t place = 0; place < count; ++place) order[place] = sorted[place].index;
  return order;
}

}  // namespace

std::vector<std::uint32_t> TextOrder(std::size_t count, const TextOf& textOf) {
  if (std::optional<std::vector<std::uint32_t>> ranked = RankedOrder(count, textOf)) {
    return std::move(*ranked);
  }
  return KeyedOrder(count, textOf);
}

}  // namespace veltrane
