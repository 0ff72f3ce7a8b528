#pragma once
// The readable texts of qualifications (the Run If of workflow) for one search or export: the
// server formats each form and stored qualification once, and every object that has them takes
// the kept text. A search asks once for every row, so a row's two texts are found by a hash of
// both as the row holds them, without copying them. The keys and the texts lie side by side in
// one store of blocks, and the table's slots hold the rest, so that a search whose rows are
// nearly all different (escalations, each on its own form) keeps little besides the texts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arvocab/text_store.h"

namespace veltrane {

class QualificationTexts {
 public:
  /// The text kept for the form and the qualification; format() makes it the first time. Valid
  /// while the texts are.
  template <typename Format>
  std::string_view Get(std::string_view form, std::string_view qualification, Format format);

 private:
  using Ref = arapi::TextStore::Ref;
  static constexpr Ref kEmpty = arapi::TextStore::kNoText;
  // One key and its text: the key is the form and then the qualification, side by side. The
  // key's hash places the slot and lets a slot of another key be passed over without looking at
  // its key.
  struct Slot {
    Ref key = kEmpty;
    std::uint32_t formSize = 0;
    Ref text = 0;
    std::uint32_t hash = 0;
  };

  static std::uint32_t Hash(std::string_view form, std::string_view qualification);
  /// The slot of the key, or the empty slot where it belongs.
  std::size_t SlotOf(std::uint32_t hash, std::string_view form,
                     std::string_view qualification) const;
  std::string_view Add(std::uint32_t hash, std::string_view form, std::string_view qualification,
                       const std::string& text);
  void Grow();

  arapi::TextStore m_store;
  std::vector<Slot> m_slots;  // a power of two long, at most three quarters taken
  std::size_t m_count = 0;
};

template <typename Format>
std::string_view QualificationTexts::Get(std::string_view form, std::string_view qualification,
                                         Format format) {
  const std::uint32_t hash = Hash(form, qualification);
  if (!m_slots.empty()) {
    const Slot& slot = m_slots[SlotOf(hash, form, qualification)];
    if (slot.key != kEmpty) return m_store.View(slot.text);
  }
  return Add(hash, form, qualification, format());
}

}  // namespace veltrane
