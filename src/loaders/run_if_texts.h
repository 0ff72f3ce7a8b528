#pragma once
// The readable Run If texts of one search: the server formats each form and qualification once,
// and every row that has them takes the kept text. A search asks once for every row, so a row's
// two texts are found by a hash of both as the row holds them, without copying them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

class RunIfTexts {
 public:
  /// The text kept for the form and the qualification; format() makes it the first time. Valid
  /// until the next call.
  template <typename Format>
  const std::string& Get(std::string_view form, std::string_view qualification, Format format);

 private:
  struct Entry {
    std::uint64_t hash = 0;
    std::size_t formSize = 0;
    std::string key;  // the form, then the qualification
    std::string text;
  };

  static std::uint64_t Hash(std::string_view form, std::string_view qualification);
  /// The slot of the entry of the texts, or the empty slot where it belongs.
  std::size_t SlotOf(std::uint64_t hash, std::string_view form,
                     std::string_view qualification) const;
  const std::string& Add(std::size_t slot, std::uint64_t hash, std::string_view form,
                         std::string_view qualification, std::string text);
  void Grow();

  std::vector<Entry> m_entries;
  std::vector<std::uint32_t> m_slots;  // an entry's place + 1, 0 for none; a power of two long
};

template <typename Format>
const std::string& RunIfTexts::Get(std::string_view form, std::string_view qualification,
                                   Format format) {
  const std::uint64_t hash = Hash(form, qualification);
  const std::size_t slot = SlotOf(hash, form, qualification);
  if (!m_slots.empty() && m_slots[slot] != 0) return m_entries[m_slots[slot] - 1].text;
  return Add(slot, hash, form, qualification, format());
}

}  // namespace veltrane
