#pragma once
// The readable texts of qualifications (the Run If of workflow) for one search or export: the
// server formats each form and stored qualification once, and every object that has them takes
// the kept text. A search asks once for every row, so a row's two texts are found by a hash of
// both as the row holds them, without copying them; the texts kept to compare with lie side by
// side in one store.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

class QualificationTexts {
 public:
  /// The text kept for the form and the qualification; format() makes it the first time. Valid
  /// until the next call.
  template <typename Format>
  const std::string& Get(std::string_view form, std::string_view qualification, Format format);

 private:
  struct Entry {
    std::size_t keyAt = 0;  // where the form and then the qualification stand in m_keys
    std::uint32_t formSize = 0;
    std::uint32_t qualificationSize = 0;
    std::string text;
  };
  // An entry's place + 1 (0: an empty slot) and the high half of its key's hash, so that a slot
  // of another key is passed over without looking at its entry.
  struct Slot {
    std::uint32_t place = 0;
    std::uint32_t tag = 0;
  };

  static std::uint64_t Hash(std::string_view form, std::string_view qualification);
  /// The slot of the entry of the texts, or the empty slot where it belongs.
  std::size_t SlotOf(std::uint64_t hash, std::string_view form,
                     std::string_view qualification) const;
  const std::string& Add(std::size_t slot, std::uint64_t hash, std::string_view form,
                         std::string_view qualification, std::string text);
  void Grow();

  std::vector<Entry> m_entries;
  std::vector<std::uint64_t> m_hashes;  // of the entries, in their order
  std::string m_keys;
  std::vector<Slot> m_slots;  // a power of two long
};

template <typename Format>
const std::string& QualificationTexts::Get(std::string_view form, std::string_view qualification,
                                           Format format) {
  const std::uint64_t hash = Hash(form, qualification);
  const std::size_t slot = SlotOf(hash, form, qualification);
  if (!m_slots.empty() && m_slots[slot].place != 0) {
    return m_entries[m_slots[slot].place - 1].text;
  }
  return Add(slot, hash, form, qualification, format());
}

}  // namespace veltrane
